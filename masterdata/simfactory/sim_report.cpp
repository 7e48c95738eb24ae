/*
 * Builds and runs the landscape A4 report of the simulated factory. The bands and their components
 * are laid out when makeReport sets fresh; the steps after that block run on each call and renew
 * the field choices and header texts from the form's controls and Query5. The two parts are tied
 * by component names, so a name changed in the layout must be changed in the lookups below it too.
 */
#include "masterdata/simfactory/Tfrmsimfactory.h"
#include "ui_Tfrmsimfactory.h"

#include "masterdata/common/mdreport.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"

// The run of the simulated factory, one line per simulation row.
void Tfrmsimfactory::printReport(const QString& pdfFile)
{
    // Index 1 selects the second column of each pair, SECT2 or WF2; another index, including no
    // selection, falls back to SECT1 or WF1.
    const bool cal = ui->xh1->ItemIndex() == 1;
    const bool prof = ui->xh2->ItemIndex() == 1;
    bool fresh = false;
    Report* r = mdr::makeReport(this, QStringLiteral("ppReport1"), QPageSize::A4, QPageLayout::Landscape, DataSource2, &fresh);
    if (fresh) {
        ReportBand* h = r->Header();
        h->Height = 34;
        mdr::label(h, QStringLiteral("ppLabel1"), QStringLiteral("Capacity Planning (Sim Factory)   "), 0, 0, 120, 16, true);
        const char* caps[8] = {"Factory ", "Customer ", "Prod Code ", "Ref Period From ", "To ", "Sim Period From ", "To ", "Version"};
        const char* vals[8] = {"fty001", "cust001", "prod001", "dt001", "dt002", "wk001", "wk002", "ver001"};
        for (int i = 0; i < 8; ++i) {
            // Four captions to a row, 60 apart, with rows 5 apart: i = 5 gives x = 60 and y = 15.
            // Its value starts 26 further on, at 86, and with a width of 30 ends at 116, before
            // the next caption at 120.
            const double x = (i % 4) * 60, y = 10 + (i / 4) * 5;
            mdr::label(h, QStringLiteral("hcap%1").arg(i), QLatin1String(caps[i]), x, y, 26);
            mdr::label(h, QLatin1String(vals[i]), QString(), x + 26, y, 30);
        }
        mdr::printedAndPage(h, 284, 0);
        const double y = 22;
        const char* heads[] = {"Ws", "Line ", "Adaptability ", "Reference SHV ", "Reference Capacity Lost ", "Reference Eff% ",
                               "Sect Hr ", "WF", "New Style ", "Repeated Style ", "Small Order ", "Big Order ",
                               "Default  SHV  ", "Default  Capacity Utilization ", "Default  Eff%  ", "Capacity  "};
        // Left edges of the 16 headings, which must stay in step with heads. A heading is as wide
        // as the gap to the next edge, so the third gets 38 - 22 = 16 and the last 284 - 262 = 22.
        // The detail and summary cells repeat these positions as plain numbers, so moving a column
        // means changing them as well.
        const double xs[] = {0, 10, 22, 38, 54, 70, 84, 98, 112, 136, 160, 184, 208, 224, 244, 262};
        for (int i = 0; i < 16; ++i) {
            ReportLabel* l = mdr::label(h, QStringLiteral("hd%1").arg(i), QLatin1String(heads[i]), xs[i], y, (i < 15 ? xs[i + 1] : 284) - xs[i], 6);
            l->WordWrap = true;
            // Leaves room for wrapped captions: from y = 22 they end at 32, inside the band's 34.
            l->Height = 10;
        }
        ReportBand* d = r->Detail();
        d->Height = 5;
        mdr::text(d, QStringLiteral("dTshop"), QStringLiteral("TSHOP"), 0, 0.5, 10);
        mdr::text(d, QStringLiteral("dPline"), QStringLiteral("PLINE"), 10, 0.5, 12);
        mdr::text(d, QStringLiteral("dAdpt"), QStringLiteral("ADPT"), 22, 0.5, 15, QStringLiteral("#,0.00;-#,0.00"), TextAlign::Right);
        mdr::text(d, QStringLiteral("dRefsah"), QStringLiteral("REFSAH"), 38, 0.5, 15, QStringLiteral("#,0.0000;-#,0.0000"), TextAlign::Right);
        mdr::text(d, QStringLiteral("dReflst"), QStringLiteral("REFLST"), 54, 0.5, 15, QStringLiteral("#,0.00;-#,0.00"), TextAlign::Right);
        mdr::text(d, QStringLiteral("dRefeff"), QStringLiteral("REFEFF"), 70, 0.5, 13, QStringLiteral("#,0.00;-#,0.00"), TextAlign::Right);
        mdr::text(d, QStringLiteral("sect001"), QStringLiteral("SECT2"), 84, 0.5, 13, QStringLiteral("#,0;-#,0"), TextAlign::Right);
        mdr::text(d, QStringLiteral("wf001"), QStringLiteral("WF1"), 98, 0.5, 13, QStringLiteral("#,0.00;-#,0.00"), TextAlign::Right);
        for (int k = 1; k <= 4; ++k) {
            // Each of the four groups takes 24, split into three cells of 8. For k = 3 they start
            // at 160, 168 and 176, under Small Order, and end at 184, where Big Order begins.
            const double x = 112 + (k - 1) * 24;
            mdr::text(d, QStringLiteral("dRatio%1").arg(k), QStringLiteral("RATIO%1").arg(k), x, 0.5, 8, QStringLiteral("#,0;-#,0"), TextAlign::Right);
            mdr::text(d, QStringLiteral("dFlr%1").arg(k), QStringLiteral("FLR%1").arg(k), x + 8, 0.5, 8, QStringLiteral("#,0;-#,0"), TextAlign::Right);
            mdr::text(d, QStringLiteral("dTlr%1").arg(k), QStringLiteral("TLR%1").arg(k), x + 16, 0.5, 8, QStringLiteral("#,0;-#,0"), TextAlign::Right);
        }
        mdr::text(d, QStringLiteral("dPsah"), QStringLiteral("PSAH"), 208, 0.5, 15, QStringLiteral("#,0.0000;-#,0.0000"), TextAlign::Right);
        mdr::text(d, QStringLiteral("dPeff"), QStringLiteral("PEFF"), 224, 0.5, 19, QStringLiteral("#,0.00;-#,0.00"), TextAlign::Right);
        mdr::text(d, QStringLiteral("dLeff"), QStringLiteral("LEFF"), 244, 0.5, 17, QStringLiteral("#,0.00;-#,0.00"), TextAlign::Right);
        mdr::text(d, QStringLiteral("dCap"), QStringLiteral("CAP"), 262, 0.5, 20, QStringLiteral("#,0;-#,0"), TextAlign::Right);
        ReportBand* s = r->Summary();
        s->Height = 6;
        mdr::label(s, QStringLiteral("ppLabel90"), QStringLiteral("Total: "), 0, 1, 10, 8, true);
        auto calc = [&](const char* name, const QString& field, double x, double w, const QString& fmt, ReportDBCalc::CalcKind k) {
            auto* c = s->add<ReportDBCalc>(QLatin1String(name), x, 1, w, 4);
            c->DataField = field;
            c->DisplayFormat = fmt;
            c->DBCalcType = k;
            c->Alignment = TextAlign::Right;
            return c;
        };
        // The totals sit at the x of the columns they belong to; the first counts lines by PLINE
        // instead of summing.
        calc("cnt001", QStringLiteral("PLINE"), 10, 12, QStringLiteral("#,0"), ReportDBCalc::Count);
        calc("sect002", QStringLiteral("SECT2"), 84, 13, QStringLiteral("#,0;-#,0"), ReportDBCalc::Sum);
        calc("wf002", QStringLiteral("WF1"), 98, 13, QStringLiteral("#,0.00;-#,0.00"), ReportDBCalc::Sum);
        calc("cap002", QStringLiteral("CAP"), 262, 20, QStringLiteral("#,0;-#,0"), ReportDBCalc::Sum);
    }
    // The detail cell and its total are switched together, or the total would sum another column
    // than the one printed above it. This stays outside the fresh block because the choice on the
    // form can change between prints.
    r->Component<ReportDBText>(QStringLiteral("sect001"))->DataField = cal ? QStringLiteral("SECT2") : QStringLiteral("SECT1");
    r->Component<ReportDBCalc>(QStringLiteral("sect002"))->DataField = cal ? QStringLiteral("SECT2") : QStringLiteral("SECT1");
    r->Component<ReportDBText>(QStringLiteral("wf001"))->DataField = prof ? QStringLiteral("WF2") : QStringLiteral("WF1");
    r->Component<ReportDBCalc>(QStringLiteral("wf002"))->DataField = prof ? QStringLiteral("WF2") : QStringLiteral("WF1");
    r->Component<ReportLabel>(QStringLiteral("fty001"))->Caption = ui->ComboBox1->currentText();
    r->Component<ReportLabel>(QStringLiteral("cust001"))->Caption = ui->ComboBox2->currentText();
    r->Component<ReportLabel>(QStringLiteral("prod001"))->Caption = ui->ComboBox3->currentText();
    r->Component<ReportLabel>(QStringLiteral("dt001"))->Caption = ui->DateEdit1->text();
    r->Component<ReportLabel>(QStringLiteral("dt002"))->Caption = ui->DateEdit2->text();
    // Year and week are joined without padding: 2024 and 5 give 2024-5.
    r->Component<ReportLabel>(QStringLiteral("wk001"))->Caption = QStringLiteral("%1-%2").arg(ui->SpinEdit1->Value()).arg(ui->SpinEdit2->Value());
    r->Component<ReportLabel>(QStringLiteral("wk002"))->Caption = QStringLiteral("%1-%2").arg(ui->SpinEdit3->Value()).arg(ui->SpinEdit4->Value());
    // Taken from the row Query5 stands on, not from a control.
    r->Component<ReportLabel>(QStringLiteral("ver001"))->Caption = Query5->FieldByName(QStringLiteral("ver"))->AsString();
    lastReportFile = pdfFile;
    mdr::run(r, pdfFile);
}
