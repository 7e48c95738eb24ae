/*
 * Builds and prints the customer sales order summary in one of several variants, picked from five
 * radio groups that act as a single choice. The Preview click makes a run stamp, runs the build
 * procedure of the chosen item and passes on to one of three print paths: this form's own report,
 * or the report of one of two layout forms created on demand. Each path copies the form's options
 * into its report, opens the run's rows by stamp and plant, sets the titles and prints. Level-off
 * runs read another table and add booking figures to the footers.
 */
#include "capacity/custsum/Tfrmnewcap_custupdated.h"
#include "ui_Tfrmnewcap_custupdated.h"

#include "capacity/custsum/Tfrmnewcap_custupdated2.h"
#include "capacity/custsum/Tfrmnewcap_custupdated3.h"
#include "capacity/custsum/custsum_sql.h"
#include "capacity/custsum/custsumreport.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmnewcap_custupdated> frmnewcap_custupdated;

namespace {
const QString kCustSumNoData = QStringLiteral("There is not any data for this report!");
const QString kCustSumTimeA = QStringLiteral(" - Time is based on Delivery date of CP's Sales Projection and CWO (customer dependent)");
const QString kCustSumTimeB = QStringLiteral(
    " - Time is based on T3 (std ahead) & aT3 date of CP's Sales Projection and CWO (customer dependent)");
const QString kCustSumTimeC = QStringLiteral(
    " - Time is based on Factory Work (FW) start date of CP's Sales Projection and CWO (customer dependent)");
const QString kCustSumBooking = QStringLiteral("No. of Booking (ttl/complete):- ");

// The build of each item of xh1..xh5 and the option code it passes.
struct CustSumChoice {
    // A pointer into the compile-time SQL table; slots without an initialiser below are null.
    const SqlText* build;
    const char* code;
};
// The first index is the radio group, the second the item's position in it, so entries must keep
// the order of the radio items and a new item needs its own entry. For example, the third item of
// xh1 runs build11 with code "11". Both items of xh2 pass "4" and differ only in the build.
const CustSumChoice kCustSumChoices[5][6] = {
    {{&custsum_sql::sql("build2"), "2"}, {&custsum_sql::sql("build3"), "3"}, {&custsum_sql::sql("build11"), "11"},
     {&custsum_sql::sql("build1"), "1"}},
    {{&custsum_sql::sql("build4"), "4"}, {&custsum_sql::sql("buildValue"), "4"}},
    {{&custsum_sql::sql("build6"), "6"}, {&custsum_sql::sql("build7"), "7"}, {&custsum_sql::sql("build12"), "12"},
     {&custsum_sql::sql("build5"), "5"}, {&custsum_sql::sql("build10"), "10"}, {&custsum_sql::sql("build8"), "8"}},
    {{&custsum_sql::sql("build9"), "9"}},
    {{&custsum_sql::sql("buildFw"), "13"}},
};

// Font colour of a booking figure.
QColor custSumBookingColour(int ttl, int cfmd)
{
    // With nothing confirmed the figure stays black. Otherwise it is green once the confirmed
    // count reaches the total and red while it lags: 5/5 is green, 5/3 red, 5/0 black.
    if (cfmd <= 0)
        return Qt::black;
    return ttl <= cfmd ? QColor(Qt::darkGreen) : QColor(Qt::red);
}

// Opens a run's plant rows and main rows; false (and the message) when there is none.
bool custSumOpenRun(const CustSumReport& r, ClientDataSet* q2, ClientDataSet* q3, const QDateTime& tm, const QString& rows,
             const QString& plants)
{
    // Both queries take the plant pattern from the report's options, so the caller must set those
    // first. Only the main rows decide whether there is something to print.
    q3->OpenWith(plants, {tm, r.options.plantPattern()});
    q2->OpenWith(rows, {tm, r.options.plantPattern()});
    if (q2->IsEmpty()) {
        ShowMessage(kCustSumNoData);
        return false;
    }
    return true;
}
} // namespace

Tfrmnewcap_custupdated::Tfrmnewcap_custupdated(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_custupdated)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query5 = FormKit::dataSet(this, "Query5");
    // The starting values are set before the radio groups are connected below, so choosing the
    // default item of xh3 does not set off xhClick.
    ui->SpinEdit1->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    ui->SpinEdit1->setValue2(QDate::currentDate().year());
    ui->ComboBox1->setEditText(QStringLiteral("ALL"));
    ui->xh3->setItemIndex(1);
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_custupdated::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
    RadioGroup* groups[5] = {ui->xh1, ui->xh2, ui->xh3, ui->xh4, ui->xh5};
    for (int g = 0; g < 5; ++g)
        connect(groups[g], &RadioGroup::itemIndexChanged, this, [this, g](int i) {
            // Clearing a group also signals a change, with index -1. Without this test the cleared
            // group would in turn clear the item the user has just picked.
            if (i >= 0)
                xhClick(g);
        });
    // Comes last because the report is built on the four data sets created above.
    buildReport();
}

Tfrmnewcap_custupdated::~Tfrmnewcap_custupdated() { delete ui; }

void Tfrmnewcap_custupdated::FormShow()
{
    // Each showing puts the year and factory back to their defaults, whatever was chosen before.
    ui->SpinEdit1->setValue2(QDate::currentDate().year());
    ui->ComboBox2->setEditText(QStringLiteral("CHINA"));
}

void Tfrmnewcap_custupdated::FormClose(CloseAction& action)
{
    action = CloseAction::Free;
    // the layout forms go with it; the next build makes them afresh
    frmnewcap_custupdated2.release();
    frmnewcap_custupdated3.release();
}

void Tfrmnewcap_custupdated::xhClick(int group)
{
    // Keeps at most one group with a chosen item, which lets the Preview click find the choice by
    // looking for the first index that is not negative.
    RadioGroup* groups[5] = {ui->xh1, ui->xh2, ui->xh3, ui->xh4, ui->xh5};
    for (int g = 0; g < 5; ++g)
        if (g != group && groups[g]->ItemIndex() >= 0)
            groups[g]->setItemIndex(-1);
}

// Takes a snapshot of the form's choices; the print paths call it again just before opening their
// rows, so the report carries the current values.
CustSumOptions Tfrmnewcap_custupdated::options() const
{
    CustSumOptions o;
    o.year = ui->SpinEdit1->Value();
    o.division = ui->ComboBox1->currentText();
    o.xh = {ui->xh1->ItemIndex(), ui->xh2->ItemIndex(), ui->xh3->ItemIndex(), ui->xh4->ItemIndex(), ui->xh5->ItemIndex()};
    const QString fty = ui->ComboBox2->currentText().trimmed();
    // An empty factory stays empty and means no plant restriction, "CHINA" becomes "SL", and any
    // other text becomes "CL".
    o.plant = fty.isEmpty() ? QString() : fty == QLatin1String("CHINA") ? QStringLiteral("SL") : QStringLiteral("CL");
    return o;
}

// The third item of xh3, which runs build12. It decides the table read by printOwn and whether the
// booking rows are filled and visible.
bool Tfrmnewcap_custupdated::levelOff() const { return ui->xh3->ItemIndex() == 2; }

// The second item of xh1 or of xh3, the choices for which the summary adds the previous-year and
// future quantities to the notepad.
bool Tfrmnewcap_custupdated::cwoOnly() const { return ui->xh1->ItemIndex() == 1 || ui->xh3->ItemIndex() == 1; }

void Tfrmnewcap_custupdated::BitBtn1Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    // Kept in a member because the print methods called below select their rows by it.
    runStamp = NewRunStamp();
    const CustSumOptions o = options();
    // The xh5 choice has a build and a layout of its own and skips the division handling below.
    if (o.xh[4] >= 0) {
        Query1->ExecuteWith(custsum_sql::sql("buildFw"), {runStamp, o.year, QStringLiteral("13")});
        printSecond();
        return;
    }
    int group = -1;
    for (int g = 0; g < 4 && group < 0; ++g)
        if (o.xh[size_t(g)] >= 0)
            group = g;
    // Nothing chosen in any group: the click ends before a build runs.
    if (group < 0)
        return;
    const CustSumChoice& c = kCustSumChoices[group][o.xh[size_t(group)]];
    // True for the second item of xh2, the one that builds values instead of quantities.
    const bool value = group == 1 && o.xh[1] == 1;
    // A single division goes through one shared procedure that tells the variants apart by code
    // alone. Since both xh2 items carry "4", the value item has to pass "V4" here.
    if (!o.allDivisions())
        // the value item builds values for the division too
        Query1->ExecuteWith(custsum_sql::sql("buildDivision"),
                            {runStamp, o.year, value ? QStringLiteral("V4") : QString::fromLatin1(c.code), o.division});
    else
        Query1->ExecuteWith(*c.build, {runStamp, o.year, QLatin1String(c.code)});
    // Groups count from 0, so xh2 and xh4 print through the third layout, while xh1 and xh3 use
    // this form's own report.
    if (group == 1 || group == 3)
        printThird(value);
    else
        printOwn();
}

void Tfrmnewcap_custupdated::printOwn()
{
    rpt->options = options();
    // The table name is put into the SQL text with arg, as a table cannot be a bound parameter, so
    // it must be set before the rows are opened.
    rpt->table = levelOff() ? QStringLiteral("tbl_cap_custqty_lvl") : QStringLiteral("tbl_cap_custqty");
    if (!custSumOpenRun(*rpt, Query2, Query3, runStamp, custsum_sql::sql("rows").arg(rpt->table),
                 custsum_sql::sql("plants").arg(rpt->table)))
        return;
    const bool groupA = ui->xh1->ItemIndex() >= 0;
    RadioGroup* g = groupA ? ui->xh1 : ui->xh3;
    const QString item = g->Items().value(g->ItemIndex());
    rpt->setTitles(QStringLiteral("Customer Sales Order Summary "),
                   groupA ? QStringLiteral("(Group Time's A)") : QStringLiteral("(Group Time's B)"), groupA ? kCustSumTimeA : kCustSumTimeB,
                   QStringLiteral("Partly  "), QStringLiteral(" - ") + item);
    // The note depends on the exact caption of the radio item, so rewording that caption on the
    // form would drop it. Other items clear the cell, which may still hold the note of an earlier
    // print.
    rpt->setCell(QStringLiteral("tips002"),
                 item == QLatin1String("Qty is solely on Sales Projection")
                     ? QStringLiteral("PS: -  Sales Projection should incl. Level-off qty, Sales Projection = Level-off Qty "
                                      "+ CWO + Projection's outstanding ")
                     : QString());
    const bool lvl = levelOff();
    // The booking row sits at 5.6 in the footer. The band is taller when that row shows and
    // shorter otherwise, so no blank strip is left under each division.
    rpt->divFooter->Height = lvl ? 10.32 : 6.61;
    for (const QString& n : {QStringLiteral("bking"), QStringLiteral("bking0")})
        rpt->label(n)->Visible = lvl;
    // The report object is reused between prints, so visibility is set both ways rather than only
    // switched on.
    for (int k = 1; k <= 12; ++k) {
        rpt->label(CustSumReport::cellName(QStringLiteral("bk"), k, 3))->Visible = lvl;
        rpt->label(CustSumReport::cellName(QStringLiteral("bk0"), k, 3))->Visible = lvl;
    }
    rpt->report->Print();
}

void Tfrmnewcap_custupdated::printThird(bool value)
{
    // The layout form is created at the first print that needs it and kept for later ones until
    // FormClose releases it. It is not shown here; only its data sets and report are used.
    if (!frmnewcap_custupdated3)
        frmnewcap_custupdated3 = new Tfrmnewcap_custupdated3(nullptr);
    Tfrmnewcap_custupdated3* f = frmnewcap_custupdated3;
    // Has to come before the rows are opened, since the plant pattern is read from these options.
    f->rpt->options = options();
    if (!custSumOpenRun(*f->rpt, f->Query2, f->Query3, runStamp, custsum_sql::sql("rowsPositive"),
                 custsum_sql::sql("plantsPositive")))
        return;
    // This path serves xh2 and xh4 only, so when xh2 has no item the choice is xh4 and the titles
    // are those of group B.
    const bool groupA = ui->xh2->ItemIndex() >= 0;
    f->rpt->setTitles(QStringLiteral("Customer Sales Order Summary "),
                      groupA ? QStringLiteral("(Group Time's A)") : QStringLiteral("(Group Time's B)"),
                      groupA ? kCustSumTimeA : kCustSumTimeB, QString(),
                      value ? QStringLiteral(" - Value is based on Sales Projection's outstanding & CWO (HK$)")
                            : QStringLiteral(" - Qty is based on Sales Projection's outstanding & CWO"));
    // Set on every print, because a value run hides the summary and a later quantity run on the
    // same form has to bring it back.
    f->rpt->subSummary->Visible = !value;
    f->rpt->report->Print();
}

void Tfrmnewcap_custupdated::printSecond()
{
    if (!frmnewcap_custupdated2)
        frmnewcap_custupdated2 = new Tfrmnewcap_custupdated2(nullptr);
    Tfrmnewcap_custupdated2* f = frmnewcap_custupdated2;
    f->rpt->options = options();
    // The table name comes from the layout form's own report object, unlike printOwn, which
    // chooses it here.
    if (!custSumOpenRun(*f->rpt, f->Query2, f->Query3, runStamp, custsum_sql::sql("rows").arg(f->rpt->table),
                 custsum_sql::sql("plants").arg(f->rpt->table)))
        return;
    f->rpt->setTitles(QStringLiteral("Customer Sales Order Summary for CP "), QStringLiteral("(Group Time's C)"), kCustSumTimeC,
                      QString(), QStringLiteral(" - Qty is based on Sales Projection's outstanding & CWO "));
    f->rpt->report->Print();
}

// ---- this form's report ----------------------------------------------------

void Tfrmnewcap_custupdated::buildReport()
{
    rpt = std::make_unique<CustSumReport>(this, Query1, Query2, Query3, Query5, false);
    CustSumReport& r = *rpt;
    r.report->DocumentTitle = QStringLiteral("Customer Sales Order Summary");

    // the division footer's booking row
    r.cell(r.divFooter, QStringLiteral("bking"), 0, 5.6, kCustSumBooking, false)->Width = r.cols.left(CustSumReport::kMonth1);
    r.cellRow(r.divFooter, QStringLiteral("bk"), 3, 5.6);
    // Keeps a copy of the handler the report already has. The replacement calls it first, so the
    // footer's usual work still happens, and adds the bookings only for level-off runs.
    const auto shared = r.divFooter->BeforePrint;
    r.divFooter->BeforePrint = [this, shared] {
        shared();
        if (levelOff())
            divisionBookings();
    };

    // the sub-report's summary: division sub-totals, bookings, grand total, notepad
    ReportBand* s = r.subSummary;
    s->Height = 48.4;
    r.cell(s, QStringLiteral("ppLabel11"), 0, 1, QStringLiteral("Sub-total by Division: - "), false)->Width = 40;
    auto* box = s->add<ReportShape>(QStringLiteral("ppShape3"), 0, 5.2, r.report->contentWidth(), 17);
    box->BrushColor = Qt::transparent;
    for (int d = 0; d < 4; ++d) {
        // The four rows start at 5.6, 9.6, 13.6 and 17.6, inside the frame that runs from 5.2 to
        // 22.2.
        const double top = 5.6 + d * 4;
        r.cell(s, QStringLiteral("ppLabelDiv%1").arg(d), 1, top, QLatin1String(kCustSumDivisions[d]) + QStringLiteral("   "), false);
        // Names and cell prefixes are matched by position in two arrays; summary() relies on the
        // same pairing when it fills these rows.
        r.cellRow(s, QLatin1String(kCustSumCellPrefix[d]), 3, top, CustSumReport::kSubTotal);
    }
    r.cell(s, QStringLiteral("bking0"), 0, 23, kCustSumBooking, false)->Width = r.cols.left(CustSumReport::kMonth1);
    for (int k = 1; k <= 12; ++k)
        r.cell(s, CustSumReport::cellName(QStringLiteral("bk0"), k, 3), CustSumReport::kMonth1 + size_t(k - 1), 23);
    r.cell(s, QStringLiteral("ppLabel12"), 0, 28, QStringLiteral("Grand Total : - "), false)->Width = 30;
    r.sums(s, 28, 60, nullptr, r.pipe3, CustSumReport::kTotal);
    r.cell(s, QStringLiteral("ppLabel13"), CustSumReport::kShare, 28, QStringLiteral("100.00"));
    // The seventh character tells the two notes apart: "tips001" goes at 34 and "tips002" at 39.
    // Both are widened to the full page because they hold sentences, not figures.
    for (const char* n : {"tips001", "tips002"}) {
        ReportLabel* l = r.cell(s, QLatin1String(n), 0, n[6] == '1' ? 34 : 39);
        l->Alignment = TextAlign::Left;
        l->Width = r.report->contentWidth();
    }
    s->BeforePrint = [this] { summary(); };
}

// The booking row of a division: its level-off bookings of each month.
void Tfrmnewcap_custupdated::divisionBookings()
{
    // Plant, division and year come from the row being printed, not from the form, so each footer
    // shows its own division's bookings.
    const QString plant = rpt->rowPlant();
    const QString grp = Query2->FieldByName(QStringLiteral("grp"))->AsString();
    const int yr = Query2->FieldByName(QStringLiteral("yr"))->AsInteger();
    for (int k = 1; k <= 12; ++k) {
        ReportLabel* l = rpt->label(CustSumReport::cellName(QStringLiteral("bk"), k, 3));
        // Cleared first, so a month without bookings does not repeat the figure of the division
        // printed before.
        l->Caption.clear();
        // One query per month, twelve for each footer. Query1 can be reused because the build it
        // ran has finished by the time the report prints.
        Query1->OpenWith(custsum_sql::sql("booking"), {plant, grp, yr, k});
        // A sum over no rows can come back as a single null row, so both cases are tested.
        if (!Query1->IsEmpty() && !Query1->FieldByName(QStringLiteral("ttl"))->IsNull()) {
            const int t = Query1->FieldByName(QStringLiteral("ttl"))->AsInteger();
            const int c = Query1->FieldByName(QStringLiteral("cfmd"))->AsInteger();
            // Total first, then the confirmed count, as in "5/3".
            l->Caption = QStringLiteral("%1/%2").arg(t).arg(c);
            l->FontColor = custSumBookingColour(t, c);
        }
    }
}

// The summary of the plant list. Its figures cover the plant chosen on the
// form (every plant of the run when none).
void Tfrmnewcap_custupdated::summary()
{
    CustSumReport& r = *rpt;
    const QDateTime tm = r.stamp();
    const QString scope = r.options.plantPattern();
    // The base for the divisions' percentage shares below, taken over the same plant scope as
    // their figures.
    const double total = r.plantTotal(scope);
    const int yr = r.options.year;
    if (levelOff()) {
        // The booking query needs one definite plant, so without a choice on the form the plant of
        // the current row is used.
        const QString plant = r.options.plant.isEmpty() ? r.rowPlant() : r.options.plant;
        for (int k = 1; k <= 12; ++k) {
            ReportLabel* l = r.label(CustSumReport::cellName(QStringLiteral("bk0"), k, 3));
            l->Caption.clear();
            Query5->OpenWith(custsum_sql::sql("bookingSum"), {plant, yr, k});
            if (!Query5->IsEmpty() && !Query5->FieldByName(QStringLiteral("ttl"))->IsNull()) {
                const int t = Query5->FieldByName(QStringLiteral("ttl"))->AsInteger();
                const int c = Query5->FieldByName(QStringLiteral("cfmd"))->AsInteger();
                l->Caption = QStringLiteral("%1/%2").arg(t).arg(c);
                l->FontColor = custSumBookingColour(t, c);
            }
        }
    }
    QString tips = QStringLiteral("Notepad: -  ");
    // The two extra quantities are added only for runs over all divisions; their queries take the
    // year and plant scope but no division.
    if (cwoOnly() && r.options.allDivisions()) {
        Query5->OpenWith(custsum_sql::sql("cwoPrevious"), {yr, yr, yr, scope});
        if (!Query5->IsEmpty() && !Query5->FieldByName(QStringLiteral("x1"))->IsNull())
            tips += QStringLiteral("  Go to previous year: ") + CustSumQty(Query5->FieldByName(QStringLiteral("x1"))->AsFloat()) +
                    QStringLiteral(" pcs");
        Query5->OpenWith(custsum_sql::sql("cwoFuture"), {yr, yr, yr, scope});
        if (!Query5->IsEmpty() && !Query5->FieldByName(QStringLiteral("x1"))->IsNull())
            tips += QStringLiteral("  go to future: ") + CustSumQty(Query5->FieldByName(QStringLiteral("x1"))->AsFloat()) +
                    QStringLiteral(" pcs");
    }
    // All 14 cells of each division are blanked first: twelve months, the total in 13 and the
    // share in 14. A division without a row in this run then prints empty instead of keeping old
    // figures.
    for (const char* p : kCustSumCellPrefix)
        for (int k = 1; k <= 14; ++k)
            r.setCell(CustSumReport::cellName(QLatin1String(p), k, 3), QString());
    r.open(custsum_sql::sql("divMonths"), {tm, scope});
    for (; !Query5->Eof(); Query5->Next()) {
        const QString grp = Query5->FieldByName(QStringLiteral("grp"))->AsString();
        const auto it = std::find(kCustSumDivisions.begin(), kCustSumDivisions.end(), grp);
        // A division not in the fixed list has no row in the layout and is passed over.
        if (it == kCustSumDivisions.end())
            continue;
        // The position found in the division list picks the cell prefix, which leads to that
        // division's row of cells.
        const QString p = QLatin1String(kCustSumCellPrefix[size_t(it - kCustSumDivisions.begin())]);
        for (int k = 1; k <= 12; ++k)
            r.setCell(CustSumReport::cellName(p, k, 3), CustSumQty(Query5->FieldByName(QStringLiteral("m%1").arg(k))->AsFloat()));
        const double ttl = Query5->FieldByName(QStringLiteral("ttl"))->AsFloat();
        r.setCell(CustSumReport::cellName(p, 13, 3), CustSumQty(ttl));
        r.setCell(CustSumReport::cellName(p, 14, 3), CustSumReport::share(ttl, total, QStringLiteral("#,0.00")));
    }
    // factory balancing: SL and KB, each of the two plants' total of the run
    double sl = 0, kb = 0;
    // Bound to the stamp alone, without the plant scope, so both plants are compared even when the
    // form is limited to one.
    r.open(custsum_sql::sql("plantShares"), {tm});
    for (; !Query5->Eof(); Query5->Next()) {
        const QString plant = Query5->FieldByName(QStringLiteral("tplant"))->AsString();
        if (plant == QLatin1String("SL"))
            sl = Query5->FieldByName(QStringLiteral("ttl"))->AsFloat();
        else if (plant == QLatin1String("KB"))
            kb = Query5->FieldByName(QStringLiteral("ttl"))->AsFloat();
    }
    // A combined total under 1 gives "0.00%" and avoids dividing by zero. With 300 for SL and 100
    // for KB the results are 75.00% and 25.00%.
    const auto pct = [&](double v) {
        return (sl + kb < 1 ? QStringLiteral("0.00") : FormatFloat(QStringLiteral("#,0.00"), v * 100 / (sl + kb))) +
               QStringLiteral("%");
    };
    tips += QStringLiteral("      Factory's Order Balancing of year %1:- SL Vs KB = ").arg(yr) + pct(sl) + QStringLiteral(" Vs ") +
            pct(kb);
    // Written last, once the optional quantities and the balancing text have all been appended.
    r.setCell(QStringLiteral("tips001"), tips);
}
