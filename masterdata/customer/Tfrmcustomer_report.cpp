/*
 * Lays out and runs two cycle-time prints. previewformat2 opens the remarks in Query10, takes the
 * layout from cycleTimeReport and prints the rows already listed in the form's own Query2.
 * previewformat1_1 leaves that list alone: it opens rows for the same filters in the Query2 of
 * Tfrmcustprint002 and prints with the layout of that form. Both layouts can be reused from an
 * earlier print, so whatever depends on the filters or the rows is set again on each run, after
 * the layout is fetched and before mdr::run.
 */
#include "masterdata/customer/Tfrmcustomer.h"

#include "masterdata/common/mdreport.h"
#include "masterdata/customer/Tfrmcustprint002.h"
#include "masterdata/customer/custprint.h"
#include "platform/report/report.h"

namespace {

// Printed in this order below the remarks. A further note needs another 4 units of height in the
// summary band.
const char* const kNotes[] = {
    "* 2a & 3a is at same time in process , will take longer time for total CT",
    "* 6a is include 5a , will take 6a for total CT",
    "* Use 6a (standard def of 1st RWO fty start ex-fty CT ) for total CT",
    "* Total CT (working days) = 1a + 2a/3a +4a + 6a",
    "* Total CT (Calendar days) = 1a + 2b/3b + 4a + 6b",
    "* 5a including Lamination, Mat'l inspection, Fabric relaxation, Cutting, Moulding, Ironing, Padprint, Picking,...... etc, all b4 sewing operation",
};

// The customer block of the total cycle-time print: caption and value label.
struct CustomerValue {
    // Fixed text, laid in a label of its own whose name is the value label's name plus "_c".
    const char* caption;
    // Name under which previewformat2 finds the value label again.
    const char* label;
    // Field of the form's Query2 that supplies the value.
    const char* field;
};
const CustomerValue kCustomerBlock[] = {
    {"Customer ", "fcust001", "fcust"},
    {"Agent ", "agt001", "agt"},
    {"Incoterms ", "etd001", "etd"},
    {"Payment Terms ", "aetd001", "aetd"},
    {"Acceptable overship% ", "osp001", "osp"},
};

} // namespace

// "Customer Profile - Total Cycle Time of Order Processing and Operation
// Control": the listed rows in the list's order, the remarks of their
// customers and the notes.
Report* Tfrmcustomer::cycleTimeReport()
{
    bool fresh = false;
    Report* r = customer::cycleReport(
        this, QStringLiteral("ppReport7"), DataSource2,
        QStringLiteral("Customer Profile - Total Cycle Time of Order Processing and Operation Control"), 58, &fresh);
    // A report that is not fresh already has its bands filled; going on would add each label and
    // column a second time.
    if (!fresh)
        return r;
    ReportBand* h = r->Header();
    mdr::label(h, QStringLiteral("ppLabel2"), QStringLiteral("Version   2.6.0"), 224, 10, 30);
    // The five lines stand at 14, 18, 22, 26 and 30.
    double y = 14;
    for (const CustomerValue& c : kCustomerBlock) {
        mdr::label(h, QLatin1String(c.label) + QStringLiteral("_c"), QLatin1String(c.caption), 0, y, 32);
        // Laid without text, because the layout outlives a single print; previewformat2 fills it.
        mdr::label(h, QLatin1String(c.label), QString(), 32, y, 150);
        y += 4;
    }
    ReportBand* d = r->Detail();
    d->Height = 4.5;
    // The part after the semicolon formats negative numbers, so 1234.5 prints as 1,234.5 and -2 as
    // -2.0. The mask of ordday has a third part, which prints N/A for zero.
    const char* n1 = "#,0.0;-#,0.0";
    const char* n0 = "#,0;-#,0";
    customer::layColumns(h, d, 36, 17,
                         {{"Fty", "", "tplant", 9, ""},
                          {"Cust's Proj Code", "", "pgrp", 13, ""},
                          {"Transit Dest. Code", "", "cust", 15, ""},
                          {"Brand Code", "", "lst2", 13, ""},
                          {"Brand Name", "", "lst2d", 25, ""},
                          {"Country", "", "addr", 12, ""},
                          {"Port of Loading", "", "portl", 13, ""},
                          {"Order Enquiry vs Confirm days", "1a", "ordday", 11, "#,0.0;-#,0.0;'N/A'"},
                          {"Sample Process days (Pre-production stage)\nWorking days", "2a*", "psp1", 12, n1},
                          {"Sample Process days (Pre-production stage)\nCalendar days", "2b", "psp2", 12, n1},
                          {"Mat'l Process days (incl lab dip to bulk s/s app)\nWorking days", "3a*", "mpur1", 12, n1},
                          {"Mat'l Process days (incl lab dip to bulk s/s app)\nCalendar days", "3b", "mpur2", 12, n1},
                          {"RWO's 1st Station vs FW Start CT\nWorking days", "4a", "frst", 11, n1},
                          {"RWO's FW vs LW Start CT\nWorking days", "5a*", "lstr", 11, n1},
                          {"Def Std of 1st RWO's FW Start vs Ex-fty CT\nWorking days", "6a", "yszq1", 12, n1},
                          {"Def Std of 1st RWO's FW Start vs Ex-fty CT\nCalendar days", "6b", "yszq01", 12, n1},
                          {"Sample Process days (production stage)\nWorking days", "8a", "sp1", 11, n1},
                          {"Total CT (Initial)\nWorking days", "9a", "tct1", 10, n1},
                          {"Total CT (Initial)\nCalendar days", "9b", "tct2", 10, n1},
                          {"Total CT (Flow/Repeat)\nWorking days", "10a", "tct1_r", 11, n1},
                          {"Total CT (Flow/Repeat)\nCalendar days", "10b", "tct2_r", 11, n1},
                          {"Total Qty of 1st RWO", "", "rqty", 12, n0},
                          {"Total Lines need", "", "rline", 9, n0}});

    // Summary: the remarks, then the notes.
    ReportBand* s = r->Summary();
    // Leaves room for the last note, which starts at 31.
    s->Height = 36;
    auto* sub = s->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 1, 280, 5);
    // The remarks are a list of their own, independent of the cycle-time rows, hence a second
    // pipeline. It is tied to the Query10 object, so a reused report shows whatever previewformat2
    // last opened there.
    auto* remarks = new DataPipeline(r, QStringLiteral("ppDBPipeline2"));
    remarks->setDataSet(Query10);
    Report* sr = sub->SubReport();
    sr->setPipeline(remarks);
    sr->Title()->Height = 5;
    mdr::label(sr->Title(), QStringLiteral("ppLabel40"), QStringLiteral("Division "), 0, 0, 20, 8, true);
    mdr::label(sr->Title(), QStringLiteral("ppLabel41"), QStringLiteral("Customer "), 20, 0, 25, 8, true);
    mdr::label(sr->Title(), QStringLiteral("ppLabel42"), QStringLiteral("Remarks "), 45, 0, 230, 8, true);
    sr->Detail()->Height = 4.5;
    mdr::text(sr->Detail(), QStringLiteral("ppDBText40"), QStringLiteral("team"), 0, 0.5, 20);
    mdr::text(sr->Detail(), QStringLiteral("ppDBText41"), QStringLiteral("cust"), 20, 0.5, 25);
    mdr::text(sr->Detail(), QStringLiteral("ppDBText42"), QStringLiteral("remarks"), 45, 0.5, 230);
    // Stays on the subreport for all notes: each one shifts with the remarks, not with the note
    // before it, and keeps its own distance through ny.
    ReportComponent* prev = sub;
    double ny = 7;
    // Each call moves ny down by 4: the heading stands at 7, the six notes at 11, 15, 19, 23, 27
    // and 31.
    auto note = [&](const QString& name, const QString& text, bool bold) {
        ReportLabel* l = mdr::label(s, name, text, 0, ny, 280, 7, bold);
        l->ShiftRelativeTo = prev;
        ny += 4;
    };
    note(QStringLiteral("ppLabel50"), QStringLiteral("Notepad: - "), true);
    // Continues the numbering after the heading ppLabel50, giving ppLabel51 to ppLabel56.
    int i = 0;
    for (const char* n : kNotes)
        note(QStringLiteral("ppLabel%1").arg(51 + i++), QLatin1String(n), false);
    return r;
}

void Tfrmcustomer::previewformat2()
{
    // One copy of the filters serves the remarks, the status in the title and the customer block,
    // so these agree within a print.
    const customer::CycleFilter f = cycleFilter();
    customer::openRemarks(*Query10, f);
    Report* r = cycleTimeReport();
    // With a closed or empty list no field is read: the division and the customer values stay
    // blank, and the report still runs.
    const bool row = Query2->Active() && !Query2->IsEmpty();
    const QString grp = row ? Query2->FieldByName(QStringLiteral("grp"))->AsString() : QString();
    // cycleTimeReport does not add title001 itself, so the report must come from cycleReport with
    // that label in place.
    r->Component<ReportLabel>(QStringLiteral("title001"))->Caption =
        QStringLiteral("- Division ") + grp + QStringLiteral(" / Status: ") + f.statusName();
    // The values come from the one row on which Query2 stands. Without a customer in the filter
    // the list may mix customers, and one row's agent or terms would not speak for the rest, so
    // the values are hidden.
    const bool shown = !f.name.isEmpty();
    for (const CustomerValue& c : kCustomerBlock) {
        auto* l = r->Component<ReportLabel>(QLatin1String(c.label));
        l->Caption = row ? Query2->FieldByName(QLatin1String(c.field))->AsString() : QString();
        // Set in both directions, since a reused report keeps the state of the print before.
        l->Visible = shown;
    }
    mdr::run(r, QString());
}

void Tfrmcustomer::previewformat1_1()
{
    const customer::CycleFilter f = cycleFilter();
    Tfrmcustprint002* p = CreateForm(frmcustprint002, FormOwner::None, ShowAs::None);
    customer::openCycleTimes(*p->Query2, f);
    // No print without rows, or when cust is null in the row the query opens on. This has to come
    // before the title, which reads grp from that row.
    if (p->Query2->IsEmpty() || p->Query2->FieldByName(QStringLiteral("cust"))->IsNull())
        return;
    Report* r = p->ppReport2();
    r->Component<ReportLabel>(QStringLiteral("cust03"))->Caption = f.name;
    r->Component<ReportLabel>(QStringLiteral("title001"))->Caption =
        QStringLiteral(" - Division ") + p->Query2->FieldByName(QStringLiteral("grp"))->AsString()
        + QStringLiteral(" / Status: ") + f.statusName();
    // As in previewformat2, customer details appear just when the filter names a customer. Here
    // the agent and terms are data texts, so they are hidden but not filled.
    const bool shown = !f.name.isEmpty();
    r->Component<ReportLabel>(QStringLiteral("cust03"))->Visible = shown;
    // These names, like cust03, must match the ones laid in Tfrmcustprint002::ppReport2.
    for (const char* t : {"ppDBText16", "ppDBText20", "ppDBText21", "ppDBText5"})
        r->Component<ReportDBText>(QLatin1String(t))->Visible = shown;
    // Starts the print from the first row, whose agent and terms the customer line shows.
    p->Query2->First();
    mdr::run(r, QString());
}
