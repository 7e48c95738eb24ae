#include "masterdata/plc/Tfrmftylearn.h"

#include "masterdata/common/mdreport.h"
#include "platform/data/clientdataset.h"

// Start-phase report: the grid's rows grouped by product group, with the
// default cycle time spread over the phases it touches.
void Tfrmftylearn::printReport(const QString& pdfFile)
{
    bool fresh = false;
    Report* r = mdr::makeReport(this, QStringLiteral("ppReport1"), QPageSize::A4, QPageLayout::Landscape, DataSource1, &fresh);
    if (fresh) {
        r->Passes = PassSetting::TwoPass;
        ReportBand* h = r->Header();
        h->Height = 32.544;
        mdr::label(h, QStringLiteral("ppLabel2"), QStringLiteral("段學始段設定 (新款) "), 80, 0, 80, 16, false, TextAlign::Right);
        mdr::label(h, QStringLiteral("title002"), title002, 162, 0, 30, 16);
        mdr::printedAndPage(h, 284, 2, QStringLiteral("打印日期 "), QStringLiteral("頁碼 "));
        const double y = 18;
        mdr::label(h, QStringLiteral("hdFty"), QStringLiteral("廠 "), 0.794, y, 6, 7);
        mdr::label(h, QStringLiteral("hdCust"), QStringLiteral("工程號 "), 6.35, y, 10, 6);
        mdr::label(h, QStringLiteral("hdPtyp"), QStringLiteral("產品 "), 16.933, y, 7, 7);
        mdr::label(h, QStringLiteral("hdFlr"), QStringLiteral("段學 "), 24.606, y, 7, 7);
        mdr::label(h, QStringLiteral("hdCt"), QStringLiteral("預設時限 (Default CT) "), 32.279, y - 5, 28, 7);
        mdr::label(h, QStringLiteral("hdCt1"), QStringLiteral("始點 "), 32.279, y, 8, 7);
        mdr::label(h, QStringLiteral("hdCt2"), QStringLiteral("終點 "), 40.5, y, 8, 7);
        mdr::label(h, QStringLiteral("hdTr"), QStringLiteral("總節 "), 48.948, y, 10, 7);
        mdr::label(h, QStringLiteral("hdLe"), QStringLiteral("計劃性 "), 61.913, y, 12, 7);
        mdr::label(h, QStringLiteral("hdGrade"), QStringLiteral("評級 "), 74.877, y, 7, 7);
        mdr::label(h, QStringLiteral("hdAppr"), QStringLiteral("批核 (只用於新款) "), 82.021, y - 5, 28, 7);
        mdr::label(h, QStringLiteral("hdRank"), QStringLiteral("確定人 "), 82.021, y, 14, 7);
        mdr::label(h, QStringLiteral("hdEdt"), QStringLiteral("有效日期 "), 98.161, y, 13, 7);
        mdr::label(h, QStringLiteral("hdLr"), QStringLiteral("每段節時 "), 111.919, y - 5, 40, 7);
        mdr::label(h, QStringLiteral("hdLe2"), QStringLiteral("每段拉效率%  "), 191.030, y - 5, 40, 7);
        static const char* zh[10] = {"第一 ", "第二 ", "第三 ", "第四 ", "第五 ", "第六 ", "第七 ", "第八 ", "第九 ", "第十 "};
        for (int i = 0; i < 10; ++i) {
            mdr::label(h, QStringLiteral("hdLr%1").arg(i + 1), QString::fromUtf8(zh[i]), 111.919 + i * 7.9, y, 7.9, 6);
            mdr::label(h, QStringLiteral("hdLe%1").arg(i + 1), QString::fromUtf8(zh[i]), 191.030 + i * 9.2, y, 9.2, 6);
        }
        ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("sr"));
        g->KeepTogether = true;
        g->Header()->Height = 4.233;
        g->Footer()->Height = 0;
        ReportLabel* sr = mdr::label(g->Header(), QStringLiteral("sr001"), QString(), 13.758, 0, 53.975, 8, false, TextAlign::Center);
        g->Header()->BeforePrint = [this, sr] { sr->Caption = groupCaption(Query1->FieldByName(QStringLiteral("sr"))->Value()); };
        ReportBand* d = r->Detail();
        d->Height = 5.556;
        mdr::text(d, QStringLiteral("dTplant"), QStringLiteral("TPLANT"), 0.794, 0.5, 5.5);
        mdr::text(d, QStringLiteral("dCust"), QStringLiteral("CUST"), 6.35, 0.5, 10.5);
        mdr::text(d, QStringLiteral("dPtyp"), QStringLiteral("PTYP"), 16.933, 0.5, 7.5);
        mdr::text(d, QStringLiteral("dFlr"), QStringLiteral("FLR"), 24.606, 0.5, 7, QStringLiteral("#0"), TextAlign::Right);
        mdr::text(d, QStringLiteral("dFlr2"), QStringLiteral("FLR"), 32.279, 0.5, 7.5, QStringLiteral("#0"), TextAlign::Right);
        mdr::text(d, QStringLiteral("dTlr"), QStringLiteral("TLR"), 40.1, 0.5, 8.5, QStringLiteral("#,0.00;-#,0.00"), TextAlign::Right);
        mdr::text(d, QStringLiteral("dTr"), QStringLiteral("TR"), 48.948, 0.5, 12, QStringLiteral("#,0;-#,0"), TextAlign::Right);
        mdr::text(d, QStringLiteral("dLe"), QStringLiteral("LE"), 61.913, 0.5, 12, QStringLiteral("0.00"), TextAlign::Right, 7);
        mdr::text(d, QStringLiteral("dGrade"), QStringLiteral("GRADE"), 74.877, 0.5, 7, QStringLiteral("0"));
        mdr::text(d, QStringLiteral("dRank"), QStringLiteral("RANK"), 82.021, 0.5, 16);
        mdr::text(d, QStringLiteral("dEdt"), QStringLiteral("EDT"), 98.161, 0.5, 13.5, QStringLiteral("yy-mm-dd"));
        for (int i = 0; i < 10; ++i) {
            mdr::label(d, QStringLiteral("lr%1").arg(i + 1, 3, 10, QLatin1Char('0')), QString(), 111.919 + i * 7.9, 0.5, 7.5, 7, false, TextAlign::Right);
            mdr::label(d, QStringLiteral("le%1").arg(i + 1, 3, 10, QLatin1Char('0')), QString(), 191.030 + i * 9.2, 0.5, 9, 7, false, TextAlign::Right);
        }
        d->BeforePrint = [this, r] {
            QVariant lr[10], le[10];
            for (int i = 0; i < 10; ++i) {
                lr[i] = Query1->FieldByName(QStringLiteral("lr%1").arg(i + 1))->Value();
                le[i] = Query1->FieldByName(QStringLiteral("le%1").arg(i + 1))->Value();
            }
            const PhaseCells c = phaseCells(Query1->FieldByName(QStringLiteral("flr"))->Value(),
                                            Query1->FieldByName(QStringLiteral("tlr"))->Value(),
                                            Query1->FieldByName(QStringLiteral("tr"))->Value(), lr, le);
            for (int i = 0; i < 10; ++i) {
                r->Component<ReportLabel>(QStringLiteral("lr%1").arg(i + 1, 3, 10, QLatin1Char('0')))->Caption = c.lr[i];
                r->Component<ReportLabel>(QStringLiteral("le%1").arg(i + 1, 3, 10, QLatin1Char('0')))->Caption = c.le[i];
            }
        };
    }
    r->Component<ReportLabel>(QStringLiteral("title002"))->Caption = title002;
    lastReportFile = pdfFile;
    mdr::run(r, pdfFile);
}
