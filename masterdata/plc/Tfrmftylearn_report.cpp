/*
 * Builds and runs the printed start-phase report. The header, group and detail bands are laid out
 * when makeReport hands back a fresh report; a later print skips to the last lines, which refresh
 * the title and run the kept layout again. Data reaches the page in two ways: bound texts name a
 * column and read through DataSource1, while the group caption and the twenty phase cells are
 * filled by BeforePrint handlers that read Query1 directly. Both must stand on the same row while
 * the report runs.
 */
#include "masterdata/plc/Tfrmftylearn.h"

#include "masterdata/common/mdreport.h"
#include "platform/data/clientdataset.h"

#include <utility>
#include <vector>

// Start-phase report: the grid's rows grouped by product group, with the
// default cycle time spread over the phases it touches.
void Tfrmftylearn::printReport(const QString& pdfFile)
{
    // Guards the layout block below. If it ran again on a kept report, the same labels, rules and
    // handlers would be added a second time.
    bool fresh = false;
    Report* r = mdr::makeReport(this, QStringLiteral("ppReport1"), QPageSize::A4, QPageLayout::Landscape, DataSource1, &fresh);
    if (fresh) {
        r->Passes = PassSetting::TwoPass;
        ReportBand* h = r->Header();
        h->Height = 32.544;
        mdr::label(h, QStringLiteral("ppLabel2"), QStringLiteral("段學始段設定 (新款) "), 80, 0, 80, 16, false, TextAlign::Right);
        mdr::label(h, QStringLiteral("title002"), title002, 162, 0, 30, 16);
        mdr::printedAndPage(h, 284, 2, QStringLiteral("打印日期 "), QStringLiteral("頁碼 "));
        // Column titles in a box: single titles over the full height, band
        // titles over a rule with their sub-titles below it.
        const double bt = 12, by = 18, bh = 20.5, right = 283.03;
        mdr::box(h, QStringLiteral("hdBox"), 0, bt, right, bh);
        // Places one column title, inset by 0.3 on both sides. The height runs from top to 0.5
        // above the bottom of the box: a full-height title at 13 gets 12 + 20.5 - 13 - 0.5 = 19, a
        // sub-title at 19 gets 13.
        auto title = [&](const char* name, const char* text, double x, double top, double w, double pt) {
            ReportLabel* l = mdr::label(h, QLatin1String(name), QString::fromUtf8(text), x + 0.3, top, w - 0.6, pt, false,
                                        TextAlign::Center);
            l->Height = bt + bh - top - 0.5;
            return l;
        };
        title("hdFty", "廠 ", 0.794, bt + 1, 5.5, 7);
        title("hdCust", "工程號 \n(選擇客  \n戶用)  ", 6.35, bt + 1, 10.583, 6);
        title("hdPtyp", "產品 \n類 ", 16.933, bt + 1, 7.673, 7);
        title("hdFlr", "段學 \n始段 \n設定 ", 24.606, bt + 1, 7.673, 7);
        title("hdCt", "預設時限 (Default CT) ", 32.279, bt + 1, 29.634, 7);
        title("hdCt1", "始點 ", 32.279, by + 1, 8.221, 7);
        title("hdCt2", "終點 ", 40.5, by + 1, 8.448, 7);
        title("hdTr", "總節 \n時數 ", 48.948, by + 1, 12.965, 7);
        title("hdLe", "計劃性 \n安排效率 \n(加權平均)", 61.913, bt + 1, 12.964, 7);
        title("hdGrade", "評級 ", 74.877, bt + 1, 7.144, 7);
        title("hdAppr", "批核 (只用於新款) ", 82.021, bt + 1, 29.898, 7);
        title("hdRank", "確定人 ", 82.021, by + 1, 16.14, 7);
        title("hdEdt", "有效日期 ", 98.161, by + 1, 13.758, 7);
        title("hdLr", "每段節時 ", 111.919, bt + 1, 79.111, 7);
        title("hdLe2", "每段拉效率%  ", 191.030, bt + 1, right - 191.030, 7);
        static const char* zh[10] = {"第一 ", "第二 ", "第三 ", "第四 ", "第五 ", "第六 ", "第七 ", "第八 ", "第九 ", "第十 "};
        for (int i = 0; i < 10; ++i) {
            const QByteArray t = QByteArray(zh[i]) + "\n  段  ";
            // The temporary byte array lives until the end of this statement, long enough for
            // title to build its own string from the pointer.
            title(QStringLiteral("hdLr%1").arg(i + 1).toLatin1().constData(), t.constData(), 111.919 + i * 7.9, by + 1, 7.9, 6);
            title(QStringLiteral("hdLe%1").arg(i + 1).toLatin1().constData(), t.constData(), 191.030 + i * 9.2, by + 1, 9.2, 6);
        }
        // Rules under the band titles and between the columns.
        for (auto [x, w] : {std::pair{32.279, 29.634}, {82.021, 29.898}, {111.919, 79.111}, {191.030, right - 191.030}}) {
            // The whole part of x keeps the names apart: hdRule32, hdRule82, hdRule111 and
            // hdRule191.
            auto* l = h->add<ReportLine>(QStringLiteral("hdRule%1").arg(int(x)), x, by, w, 0.3);
            l->LinePosition = ReportLine::TopEdge;
        }
        // Column borders shared by header and detail. True marks a border between sub-titles; in
        // the header it starts at the band rule (18) and not at the top of the box (12), while in
        // the detail rows the flag makes no difference.
        std::vector<std::pair<double, bool>> rules = {{6.35, false}, {16.933, false}, {24.606, false}, {32.279, false},
                                                      {40.5, true}, {48.948, true}, {61.913, false}, {74.877, false},
                                                      {82.021, false}, {98.161, true}, {111.919, false}, {191.030, false}};
        // Nine inner borders split each block into ten cells. The steps must match those of the
        // titles and the detail labels; 191.030 + 10 * 9.2 = 283.03 is the right edge of the box.
        for (int i = 1; i < 10; ++i) {
            rules.push_back({111.919 + i * 7.9, true});
            rules.push_back({191.030 + i * 9.2, true});
        }
        int n = 0;
        for (auto [x, sub] : rules)
            mdr::vline(h, QStringLiteral("hdCol%1").arg(++n), x, sub ? by : bt, sub ? bt + bh - by : bh);
        ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("sr"));
        g->KeepTogether = true;
        g->Header()->Height = 4.233;
        g->Footer()->Height = 0;
        ReportLabel* sr = mdr::label(g->Header(), QStringLiteral("sr001"), QString(), 13.758, 0, 53.975, 8, false, TextAlign::Center);
        // The caption comes from the row Query1 stands on when the band prints, so the label
        // itself is created empty.
        g->Header()->BeforePrint = [this, sr] { sr->Caption = groupCaption(Query1->FieldByName(QStringLiteral("sr"))->Value()); };
        ReportBand* d = r->Detail();
        d->Height = 5.556;
        mdr::box(d, QStringLiteral("dBox"), 0, 0, right, 5.556);
        n = 0;
        for (auto [x, sub] : rules)
            mdr::vline(d, QStringLiteral("dCol%1").arg(++n), x, 0, 5.556);
        mdr::text(d, QStringLiteral("dTplant"), QStringLiteral("TPLANT"), 0.794, 0.5, 5.5);
        mdr::text(d, QStringLiteral("dCust"), QStringLiteral("CUST"), 6.35, 0.5, 10.5);
        mdr::text(d, QStringLiteral("dPtyp"), QStringLiteral("PTYP"), 16.933, 0.5, 7.5);
        mdr::text(d, QStringLiteral("dFlr"), QStringLiteral("FLR"), 24.606, 0.5, 7, QStringLiteral("#0"), TextAlign::Right);
        // FLR is printed twice: in its own column and again as the start of the default cycle time
        // range that TLR closes.
        mdr::text(d, QStringLiteral("dFlr2"), QStringLiteral("FLR"), 32.279, 0.5, 7.5, QStringLiteral("#0"), TextAlign::Right);
        mdr::text(d, QStringLiteral("dTlr"), QStringLiteral("TLR"), 40.1, 0.5, 8.5, QStringLiteral("#,0.00;-#,0.00"), TextAlign::Right);
        mdr::text(d, QStringLiteral("dTr"), QStringLiteral("TR"), 48.948, 0.5, 12, QStringLiteral("#,0;-#,0"), TextAlign::Right);
        mdr::text(d, QStringLiteral("dLe"), QStringLiteral("LE"), 61.913, 0.5, 12, QStringLiteral("0.00"), TextAlign::Right, 7);
        mdr::text(d, QStringLiteral("dGrade"), QStringLiteral("GRADE"), 74.877, 0.5, 7, QStringLiteral("0"));
        mdr::text(d, QStringLiteral("dRank"), QStringLiteral("RANK"), 82.021, 0.5, 16);
        mdr::text(d, QStringLiteral("dEdt"), QStringLiteral("EDT"), 98.161, 0.5, 13.5, QStringLiteral("yy-mm-dd"));
        for (int i = 0; i < 10; ++i) {
            // Names are padded to three digits, lr001 to lr010, and the handler below finds the
            // labels by the same pattern, so both must change together.
            mdr::label(d, QStringLiteral("lr%1").arg(i + 1, 3, 10, QLatin1Char('0')), QString(), 111.919 + i * 7.9, 0.5, 7.5, 7, false, TextAlign::Right);
            mdr::label(d, QStringLiteral("le%1").arg(i + 1, 3, 10, QLatin1Char('0')), QString(), 191.030 + i * 9.2, 0.5, 9, 7, false, TextAlign::Right);
        }
        // The ten hours and ten efficiencies go to phaseCells in one call with flr, tlr and tr,
        // since the labels are worked out for the row as a whole.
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
    // Set on every print, because a kept report still carries the caption it was built with or
    // last given.
    r->Component<ReportLabel>(QStringLiteral("title002"))->Caption = title002;
    lastReportFile = pdfFile;
    mdr::run(r, pdfFile);
}
