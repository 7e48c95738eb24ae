/*
 * Lays out and runs the learning curve list from the rows Query5 holds, reached through
 * DataSource5. The caller must open Query5 and fill title001, hdrFty, hdrWs and hdrLine first, as
 * nothing is loaded here. The layout is made once, for a fresh report, and kept for later prints;
 * header captions are set anew on each call. Row values come from bound texts and check boxes,
 * except for the total of section hours, which a handler adds up while the row prints.
 */
#include "masterdata/plc/Tfrmlearn.h"

#include "masterdata/common/mdreport.h"
#include "platform/data/clientdataset.h"

// Learning curves of a line or a factory with the line adaptability.
void Tfrmlearn::printReport(const QString& pdfFile)
{
    bool fresh = false;
    Report* r = mdr::makeReport(this, QStringLiteral("ppReport1"), QPageSize::A4, QPageLayout::Landscape, DataSource5, &fresh);
    // A kept report already has its bands and handlers, so just a fresh one is laid out.
    if (fresh) {
        ReportBand* h = r->Header();
        h->Height = 30;
        mdr::label(h, QStringLiteral("ppLabel1"), QStringLiteral("Learning curve setup of Opt perf eff. for prod'n line with line adaptability"), 0, 0, 200, 14, true);
        mdr::label(h, QStringLiteral("title001"), title001, 205, 0, 20, 14, true);
        mdr::label(h, QStringLiteral("ppLabel2"), QStringLiteral("Factory: "), 0, 9, 16);
        // Left empty here, like ws001 and line001 below; the captions are put in by name at the
        // end of the method, for new and kept reports alike.
        mdr::label(h, QStringLiteral("fty001"), QString(), 16, 9, 16);
        mdr::label(h, QStringLiteral("ppLabel3"), QStringLiteral("Workshop: "), 34, 9, 16);
        mdr::label(h, QStringLiteral("ws001"), QString(), 50, 9, 16);
        mdr::label(h, QStringLiteral("ppLabel4"), QStringLiteral("Line: "), 68, 9, 10);
        mdr::label(h, QStringLiteral("line001"), QString(), 78, 9, 16);
        mdr::printedAndPage(h, 284, 0, QStringLiteral("Printed on "), QStringLiteral("Page "));
        mdr::label(h, QStringLiteral("ppLabel5"), QStringLiteral("Version"), 224, 10, 12);
        mdr::label(h, QStringLiteral("ppLabel6"), QStringLiteral("2.3.8"), 246, 10, 12);
        // Baseline of the column titles. The two band titles sit 4 above it and the "Fm" and "To"
        // sub-titles 4 below.
        const double y = 20;
        mdr::label(h, QStringLiteral("hd1"), QStringLiteral("Line  "), 0, y, 12);
        mdr::label(h, QStringLiteral("hd2"), QStringLiteral("Project \n Code "), 12, y, 16);
        mdr::label(h, QStringLiteral("hd3"), QStringLiteral("W/A \nSAH "), 28, y, 12);
        mdr::label(h, QStringLiteral("hd4"), QStringLiteral("Prod \n Code "), 40, y, 12);
        mdr::label(h, QStringLiteral("hd5"), QStringLiteral("GSD \nOn-std %   "), 52, y, 12, 7);
        mdr::label(h, QStringLiteral("hd6"), QStringLiteral("LB \nOn-std %  "), 64, y, 12, 7);
        mdr::label(h, QStringLiteral("hd7"), QStringLiteral("Adaptability "), 76, y, 16);
        mdr::label(h, QStringLiteral("hd8"), QStringLiteral("Sect Hr by Phase  "), 93, y - 4, 40);
        mdr::label(h, QStringLiteral("hd9"), QStringLiteral("Opt perf % by Phase  "), 163, y - 4, 40);
        static const char* ord[10] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};
        // Ten columns 7 wide run from 93 to 163, where the ten efficiency columns 8.5 wide begin;
        // those end at 248, just before the phase columns at 249. The detail loop uses the same
        // steps, so a new width has to go into both loops and must still fit these limits.
        for (int i = 0; i < 10; ++i) {
            mdr::label(h, QStringLiteral("hdlr%1").arg(i + 1), QLatin1String(ord[i]), 93 + i * 7, y, 7, 7);
            mdr::label(h, QStringLiteral("hdle%1").arg(i + 1), QLatin1String(ord[i]), 163 + i * 8.5, y, 8.5, 7);
        }
        mdr::label(h, QStringLiteral("hd10"), QStringLiteral("Phase "), 249, y, 12);
        mdr::label(h, QStringLiteral("hd10a"), QStringLiteral("Fm "), 249, y + 4, 5);
        mdr::label(h, QStringLiteral("hd10b"), QStringLiteral("To "), 254, y + 4, 6);
        mdr::label(h, QStringLiteral("hd11"), QStringLiteral("Total \nSect Hr"), 262, y, 10);
        mdr::label(h, QStringLiteral("hd12"), QStringLiteral("W/ave. "), 273, y, 12);
        ReportBand* d = r->Detail();
        d->Height = 5;
        mdr::text(d, QStringLiteral("dLine"), QStringLiteral("PLINE"), 0, 0.5, 12);
        // The primary-customer tick shares the project code column with its text: the box takes 12
        // to 15 and the code starts at 16. The product code column is split the same way at 40 and
        // 44.
        auto* pc = d->add<ReportCheckBox>(QStringLiteral("dPcust"), 12, 0.5, 3, 3);
        pc->DataField = QStringLiteral("PCUST");
        mdr::text(d, QStringLiteral("dCust"), QStringLiteral("CUST"), 16, 0.5, 12);
        mdr::text(d, QStringLiteral("dCsah"), QStringLiteral("CSAH"), 28, 0.5, 11, QStringLiteral("0.0000"), TextAlign::Right);
        auto* pp = d->add<ReportCheckBox>(QStringLiteral("dPptyp"), 40, 0.5, 3, 3);
        pp->DataField = QStringLiteral("PPTYP");
        mdr::text(d, QStringLiteral("dPtyp"), QStringLiteral("PTYP"), 44, 0.5, 8);
        mdr::text(d, QStringLiteral("dLeff"), QStringLiteral("LEFF"), 52, 0.5, 12, QStringLiteral("0.00"), TextAlign::Right);
        mdr::text(d, QStringLiteral("dYsjhl"), QStringLiteral("YSJHL"), 64, 0.5, 12, QStringLiteral("0.00"), TextAlign::Right);
        mdr::text(d, QStringLiteral("dAdpt"), QStringLiteral("ADPT"), 76, 0.5, 14, QStringLiteral("0.00"), TextAlign::Right);
        for (int i = 0; i < 10; ++i) {
            // The field name is built from the index, so i = 0 prints LR1 and i = 9 prints LR10.
            mdr::text(d, QStringLiteral("dlr%1").arg(i + 1), QStringLiteral("LR%1").arg(i + 1), 93 + i * 7, 0.5, 7, QStringLiteral("#0"), TextAlign::Right, 7);
            mdr::text(d, QStringLiteral("dle%1").arg(i + 1), QStringLiteral("LE%1").arg(i + 1), 163 + i * 8.5, 0.5, 8.5, QStringLiteral("0.00"), TextAlign::Right, 7);
        }
        // Fixed text and not data: each row is shown as running from phase 1 to phase 10, which
        // agrees with the total beside it, since that adds up all ten phases.
        mdr::label(d, QStringLiteral("dFm"), QStringLiteral("1 "), 249, 0.5, 5);
        mdr::label(d, QStringLiteral("dTo"), QStringLiteral("10 "), 254, 0.5, 6);
        ReportLabel* tot = mdr::label(d, QStringLiteral("ttl001"), QString(), 262, 0.5, 10, 8, false, TextAlign::Right);
        mdr::text(d, QStringLiteral("dLae"), QStringLiteral("LAE"), 273, 0.5, 12, QStringLiteral("0.00"), TextAlign::Right);
        // Adds the ten section hours of the row Query5 stands on. Hours of 20, 60, 80, 100, 100
        // and five times 120 print as 960. The sum is rounded once at the end, so fractions in
        // single phases still count together.
        d->BeforePrint = [this, tot] {
            double s = 0;
            for (int i = 1; i <= 10; ++i)
                s += Query5->FieldByName(QStringLiteral("lr%1").arg(i))->AsFloat();
            tot->Caption = QString::number(qRound64(s));
        };
    }
    // These four run on every print; a kept report would otherwise show the factory and line of
    // the earlier one.
    r->Component<ReportLabel>(QStringLiteral("title001"))->Caption = title001;
    r->Component<ReportLabel>(QStringLiteral("fty001"))->Caption = hdrFty;
    r->Component<ReportLabel>(QStringLiteral("ws001"))->Caption = hdrWs;
    r->Component<ReportLabel>(QStringLiteral("line001"))->Caption = hdrLine;
    // Empty for a preview, so the field tells whether the last print went to a file and to which
    // one.
    lastReportFile = pdfFile;
    mdr::run(r, pdfFile);
}
