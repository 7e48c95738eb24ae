/*
 * Lays out and prints the factory and workshop profiles. Each printReport() asks
 * mdp::profileReport for the report on the chosen source and adds bands only when the report is
 * newly made; later prints reuse the layout. profBlock draws the framed staff counts and
 * profFooter the signature lines and the remark, for both reports. At the end mdp::printProfile
 * sets the sub-title and runs the print. Positions are fixed numbers, so a row added to a block
 * means moving what lies under it and raising the band height.
 */
#include "masterdata/profiles/Tfrmfprofile.h"
#include "masterdata/profiles/Tfrmwprofile.h"

#include "masterdata/common/mdreport.h"
#include "masterdata/profiles/profilecommon.h"
#include "platform/data/clientdataset.h"

namespace {
const char* const fpRemark =
    "  factory profile is major for those staff involve products operation function, excl. sample, semi-products (cut panel and molded cups)";
const char* const wpRemark =
    "workshop profile is major for those staff involve products operation function, excl. sample, semi-products (cut panel and molded cups)";

// A framed block of counts: caption, then rows of (label, field).
void profBlock(ReportBand* d, const QString& id, const QString& caption, double top,
               const std::vector<std::vector<std::pair<QString, QString>>>& rows)
{
    // The height grows by 5 a row on a base of 6: three rows give 21, so a block at 12 ends at 33
    // and the next can start at 34.
    auto* frame = d->add<ReportShape>(id + QStringLiteral("_frame"), 2, top, 196, 6 + 5.0 * rows.size());
    frame->Pen = true;
    mdr::label(d, id + QStringLiteral("_cap"), caption, 4, top + 1, 30, 8, true);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
            // A cell is 54 wide, a label of 36 and a figure of 14 with a small gap after it. The
            // third column starts at 144 and its figure ends at 194, inside the frame's right edge
            // at 198, so a fourth column would not fit. The third row of a block at 12 lies at 23.
            const double x = 36 + c * 54, y = top + 1 + r * 5;
            mdr::label(d, id + QStringLiteral("_l%1%2").arg(r).arg(c), rows[r][c].first, x, y, 36);
            // Names are made of the block's id, row and column, such as st_t02, so two blocks in
            // one band need different ids.
            mdr::text(d, id + QStringLiteral("_t%1%2").arg(r).arg(c), rows[r][c].second, x + 36, y, 14, QStringLiteral("#,0;-#,0"),
                      TextAlign::Right);
        }
}

// `pt` sizes only the two signature labels; the remark and its heading stay at 9.
void profFooter(Report* r, const QString& remark, double pt)
{
    ReportBand* f = r->Footer();
    f->Height = 22;
    mdr::label(f, QStringLiteral("ppLabel90"), QStringLiteral("Prepared by  "), 4, 1, 24, pt);
    auto* l1 = f->add<ReportLine>(QStringLiteral("ppLine90"), 28, 6, 60, 1);
    l1->LinePosition = ReportLine::TopEdge;
    mdr::label(f, QStringLiteral("ppLabel91"), QStringLiteral("Approved by  "), 104, 1, 24, pt);
    f->add<ReportLine>(QStringLiteral("ppLine91"), 128, 6, 60, 1);
    // The frame runs from 9 to 20, which leaves it within the footer height of 22 and leaves room
    // for the remark label, from 10 to 19.
    f->add<ReportShape>(QStringLiteral("ppShape90"), 2, 9, 196, 11);
    mdr::label(f, QStringLiteral("ppLabel92"), QStringLiteral("Remarks : -  "), 4, 10, 22, 9);
    ReportLabel* rm = mdr::label(f, QStringLiteral("ppLabel93"), QString::fromLatin1(remark.toLatin1()), 26, 10, 170, 9);
    // The remark is too long for one line, so it wraps within the fixed height set next.
    rm->WordWrap = true;
    rm->Height = 9;
}
}

// Factory profile: one detail band per plant of the pipeline's rows.
void Tfrmfprofile::printReport(const QString& pdfFile)
{
    bool fresh = false;
    // `pipeline` is set by the print buttons before they call this. A direct call without it
    // prints the rows of DataSource1.
    Report* r = mdp::profileReport(this, pipeline ? pipeline : DataSource1, QStringLiteral("Factory Profile  "), 55, 56, fresh);
    // Building the bands again on a reused report would add every component a second time under
    // the same name.
    if (fresh) {
        ReportBand* d = r->Detail();
        // The two blocks take 12 to 33 and 34 to 55, and the balance line sits at 56, so 62 holds
        // them all.
        d->Height = 62;
        mdr::label(d, QStringLiteral("ppLabel2"), QStringLiteral("Factory "), 2, 1, 16);
        mdr::text(d, QStringLiteral("dTplant"), QStringLiteral("TPLANT"), 18, 1, 20);
        // The label is kept in a variable because its caption depends on the plant and is replaced
        // before each band prints; this text is only the starting value.
        ReportLabel* mgr = mdr::label(d, QStringLiteral("mgr001"), QStringLiteral("Factory Manager "), 60, 1, 40);
        mdr::text(d, QStringLiteral("dFtymgr"), QStringLiteral("FTYMGR"), 100, 1, 40);
        mdr::label(d, QStringLiteral("ppLabel3"), QStringLiteral("Supporting Staff  "), 2, 7, 40, 8, true);
        profBlock(d, QStringLiteral("st"), QStringLiteral("Stationed "), 12,
                  {{{"IE Office  ", "WF7"}, {"QC Office ", "WF10"}, {"Products technician   ", "WF22"}},
                   {{"Costing IE  ", "WF41"}, {"Final QC(products) ", "WF42"}, {"Superintendent   ", "WF45"}},
                   {{"On-Site IE  ", "WF43"}, {"Sample QC  ", "WF44"}}});
        profBlock(d, QStringLiteral("cu"), QStringLiteral("Current "), 34,
                  {{{"IE Office  ", "WF23"}, {"QC Office ", "WF24"}, {"Products technician   ", "WF25"}},
                   {{"Costing IE  ", "WF401"}, {"Final QC(products) ", "WF402"}, {"Superintendent   ", "WF405"}},
                   {{"On-Site IE  ", "WF403"}, {"Sample QC  ", "WF404"}}});
        mdr::label(d, QStringLiteral("ppLabel4"), QStringLiteral("Over / Shortage (+/-)   "), 2, 56, 40);
        // The format shows the sign on both sides: 3 over prints as +3 and 2 short as -2.
        mdr::text(d, QStringLiteral("dWf29"), QStringLiteral("WF29"), 42, 56, 20, QStringLiteral("+#,0;-#,0"), TextAlign::Right);
        // Reads the plant from the row being printed, not from the form's Query1. The captured
        // pointers are the report and a label of that report, and managerCaption is static, so the
        // form itself is not captured.
        d->BeforePrint = [r, mgr] {
            const QString plant = r->Pipeline()->Value(QStringLiteral("tplant")).toString();
            mgr->Caption = managerCaption(plant);
        };
        profFooter(r, QString::fromUtf8(fpRemark), 10);
    }
    mdp::printProfile(r, title001, lastReportFile, pdfFile);
}

// Workshop profile: one detail band per workshop, each plant on a new page.
void Tfrmwprofile::printReport(const QString& pdfFile)
{
    bool fresh = false;
    Report* r = mdp::profileReport(this, pipeline ? pipeline : DataSource1, QStringLiteral("Workshop Profile  "), 60, 62, fresh);
    if (fresh) {
        // The group breaks when TPLANT changes from one row to the next, so it relies on the
        // tplant;tshop order that the form's constructor gives both datasets.
        ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("TPLANT"));
        g->NewPage = true;
        // The group is there only for its page break, so its own bands take no space.
        g->Header()->Height = 0;
        g->Footer()->Height = 0;
        ReportBand* d = r->Detail();
        // Lower than the factory band because each block has two rows and is 16 high: 12 to 28 and
        // 29 to 45, with the balance directly under them at 45.
        d->Height = 50;
        mdr::label(d, QStringLiteral("ppLabel2"), QStringLiteral("Factory "), 2, 1, 14);
        mdr::text(d, QStringLiteral("dTplant"), QStringLiteral("TPLANT"), 16, 1, 14);
        mdr::label(d, QStringLiteral("ppLabel3"), QStringLiteral("Workshop "), 34, 1, 16);
        mdr::text(d, QStringLiteral("dTshop"), QStringLiteral("TSHOP"), 50, 1, 14);
        mdr::label(d, QStringLiteral("ppLabel4"), QStringLiteral("Workshop Supervisor  "), 70, 1, 34);
        mdr::text(d, QStringLiteral("dShpmgr"), QStringLiteral("SHPMGR"), 104, 1, 40);
        mdr::label(d, QStringLiteral("ppLabel5"), QStringLiteral("Supporting Staff  "), 2, 7, 40, 8, true);
        profBlock(d, QStringLiteral("st"), QStringLiteral("Stationed "), 12,
                  {{{"Supervisor   ", "WF12"}, {"Assistant Supervisor   ", "WF15"}, {"Line QC - Leader(products)  ", "WF26"}},
                   {{"Mobile QC (WIP)  ", "WF14"}, {"Sewing M/C Mechanic   ", "WF13"}, {"Operator Assistant   ", "WF16"}}});
        profBlock(d, QStringLiteral("cu"), QStringLiteral("Current "), 29,
                  {{{"Supervisor   ", "WF17"}, {"Assistant Supervisor   ", "WF20"}, {"Line QC - Leader(products)  ", "WF27"}},
                   {{"Mobile QC (WIP)  ", "WF19"}, {"Sewing M/C Mechanic   ", "WF18"}, {"Operator Assistant   ", "WF21"}}});
        mdr::label(d, QStringLiteral("ppLabel6"), QStringLiteral("Over / Shortage (+/-)   "), 2, 45, 40);
        mdr::text(d, QStringLiteral("dWf28"), QStringLiteral("WF28"), 42, 45, 20, QStringLiteral("+#,0;-#,0"), TextAlign::Right);
        profFooter(r, QString::fromUtf8(wpRemark), 9);
    }
    mdp::printProfile(r, title001, lastReportFile, pdfFile);
}
