/*
 * Prints a split of each plant's divisions under the plant total, then closes the plant list with
 * a comparison summary. The constructor creates the labels and hooks plantBlock to the plant
 * footer and otherData to the summary of the sub-report. Both find their figures through the
 * report's shared lookup on Query5, so each result is used up before the next is opened. The main
 * rows supply the run stamp and the plant rows the plant, and the options have to be set before
 * printing because they choose the queries and the captions.
 */
#include "capacity/custsum/Tfrmnewcap_custupdated3.h"
#include "ui_Tfrmnewcap_custupdated3.h"

#include "capacity/custsum/custsum_sql.h"
#include "capacity/custsum/custsumreport.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"

FormVar<Tfrmnewcap_custupdated3> frmnewcap_custupdated3;

Tfrmnewcap_custupdated3::Tfrmnewcap_custupdated3(QWidget* parent)
    : CustSumLayout(parent, "Tfrmnewcap_custupdated3", false)
{
    Ui::Tfrmnewcap_custupdated3 ui;
    ui.setupUi(this);
    CustSumReport& r = *rpt;
    r.report->DocumentTitle = QStringLiteral("Customer Sales Order Summary");
    // the plant block below the plant total
    ReportBand* b = r.plantFooter;
    // The block starts at 4.6, just below the plant total line, and 1 puts each division's name on
    // the middle of its three lines. The last group of the sub-report is the plant, so the grand
    // total restarts for each plant.
    b->Height = r.divisionBlock(b, 4.6, 1, r.sub->Groups().back());
    // This replaces the handler that the shared report put on the same footer, so plantShare has
    // to be called here or the plant's percentage would not be filled.
    b->BeforePrint = [this] {
        rpt->plantShare();
        plantBlock();
    };
    ReportBand* s = r.subSummary;
    s->Height = r.summaryRows(s, {{"otle001", nullptr}, {"otitle007", "r"}, {"otitle001", "x"}, {"otle002", nullptr},
                                  {"otitle002", "y"}, {"otitle003", "z"}});
    // The summary band has its own handler here because its figures cover the whole choice of
    // plants, not the plant of one footer.
    s->BeforePrint = [this] { otherData(); };
}

// Group A counts as chosen when its index is zero or more; otherwise the layout treats the run as
// group B.
bool Tfrmnewcap_custupdated3::groupA() const { return rpt->options.xh[1] >= 0; }

bool Tfrmnewcap_custupdated3::value() const { return rpt->options.xh[1] == 1; }

// The plant block of the plant of the sub-report's group: the projection's
// outstanding per division (SP O/S), the rest of each division's figures as CWO.
void Tfrmnewcap_custupdated3::plantBlock()
{
    CustSumReport& r = *rpt;
    // The plant comes from the plant rows, while the stamp comes from the main rows, so both
    // datasets must be open.
    const QString plant = r.groupPlant();
    const QDateTime tm = r.stamp();
    const double total = r.plantTotal(plant);
    std::array<std::array<double, 13>, 4> sp{};
    for (size_t d = 0; d < 4; ++d) {
        const QString p = QLatin1String(kCustSumCellPrefix[d]);
        for (int k = 1; k <= 12; ++k) {
            // The same labels serve each plant in turn. Setting them to zero first keeps the
            // figures of the plant before from showing where this plant has no row for a division.
            r.setCell(CustSumReport::cellName(p + QLatin1Char('x'), k, 2), QStringLiteral("0"));
            r.setCell(CustSumReport::cellName(p + QLatin1Char('y'), k, 2), QStringLiteral("0"));
        }
        for (int k = 1; k <= 13; ++k)
            r.setCell(CustSumReport::cellName(p, k, 3), QStringLiteral("0"));
        r.setCell(CustSumReport::cellName(p, 14, 3), QStringLiteral("0.00"));
    }
    // The first bound value differs: the value query reads one run by its stamp, while the two
    // quantity queries read by report year.
    if (value())
        r.open(custsum_sql::sql("outstandingValue"), {tm, plant});
    else
        r.open(groupA() ? custsum_sql::sql("outstandingA") : custsum_sql::sql("outstandingB"), {r.options.year, plant});
    for (; !Query5->Eof(); Query5->Next()) {
        const int d = CustSumReport::divisionIndex(Query5->FieldByName(QStringLiteral("grp"))->AsString());
        // These texts return no ttl column, so slot 12 stays zero and is not used. A division
        // outside the known four is passed over.
        if (d >= 0)
            sp[size_t(d)] = CustSumReport::months(Query5, "x");
    }
    std::array<double, 12> spAll{};
    for (size_t d = 0; d < 4; ++d)
        for (int k = 0; k < 12; ++k) {
            r.setCell(CustSumReport::cellName(QLatin1String(kCustSumCellPrefix[d]) + QLatin1Char('x'), k + 1, 2),
                      CustSumQty(sp[d][size_t(k)]));
            spAll[size_t(k)] += sp[d][size_t(k)];
        }
    r.open(custsum_sql::sql("plantMonths"), {tm, plant});
    const std::array<double, 13> m = CustSumReport::months(Query5, "m");
    for (int k = 0; k < 12; ++k) {
        r.setCell(CustSumReport::cellName(QStringLiteral("tx"), k + 1, 2), CustSumQty(spAll[size_t(k)]));
        // What is not outstanding counts as CWO: 900 in the run with 250 outstanding gives 650.
        // Unlike in the second layout, the CWO is the remainder here and is not read from a table.
        r.setCell(CustSumReport::cellName(QStringLiteral("ty"), k + 1, 2), CustSumQty(m[size_t(k)] - spAll[size_t(k)]));
    }
    // Needs the outstanding read above, because each division's CWO line is its quantity less that
    // figure. The percentage is the division's part of this plant's total.
    r.open(custsum_sql::sql("divMonths"), {tm, plant});
    for (; !Query5->Eof(); Query5->Next()) {
        const int d = CustSumReport::divisionIndex(Query5->FieldByName(QStringLiteral("grp"))->AsString());
        if (d < 0)
            continue;
        const QString p = QLatin1String(kCustSumCellPrefix[size_t(d)]);
        const std::array<double, 13> g = CustSumReport::months(Query5, "m", true);
        for (int k = 0; k < 12; ++k) {
            r.setCell(CustSumReport::cellName(p, k + 1, 3), CustSumQty(g[size_t(k)]));
            r.setCell(CustSumReport::cellName(p + QLatin1Char('y'), k + 1, 2), CustSumQty(g[size_t(k)] - sp[size_t(d)][size_t(k)]));
        }
        r.setCell(CustSumReport::cellName(p, 13, 3), CustSumQty(g[12]));
        r.setCell(CustSumReport::cellName(p, 14, 3), CustSumReport::share(g[12], total, QStringLiteral("#,0.00")));
    }
}

// The run set against the other time base and the projection's outstanding
// against the projection, for the chosen plant (every plant when none).
void Tfrmnewcap_custupdated3::otherData()
{
    CustSumReport& r = *rpt;
    const QString scope = r.options.plantPattern();
    const QDateTime tm = r.stamp();
    const double total = r.plantTotal(scope);
    const bool a = groupA();
    // The captions are set at print time because they name the other time base first and the run's
    // own second, which depends on the group chosen.
    r.setCell(QStringLiteral("otle001"), a ? QStringLiteral("A) Qty on Grp B time vs Grp A time ") : QStringLiteral("A) Qty on Grp A time vs Grp B time "));
    r.setCell(QStringLiteral("otitle007"), a ? QStringLiteral("1. Qty on STD time of Grp B (for ref) ") : QStringLiteral("1. Qty on STD time of Grp A (for ref) "));
    r.setCell(QStringLiteral("otitle001"), a ? QStringLiteral("2. Qty Diff on STD time of Grp A Vs Grp B *(A-B) ")
                                             : QStringLiteral("2. Qty Diff on STD time of Grp B Vs Grp A *(B-A) "));
    r.setCell(QStringLiteral("otle002"), a ? QStringLiteral("B) Qty on Grp A's time on different aspect ") : QStringLiteral("B) Qty on Grp B's time on different aspect "));
    r.setCell(QStringLiteral("otitle002"), a ? QStringLiteral("1. Qty of Sales Proj's outstanding of Grp A's time ")
                                             : QStringLiteral("1. Qty of Sales Proj's outstanding of Grp B's time "));
    r.setCell(QStringLiteral("otitle003"), a ? QStringLiteral("2. % of Sales Proj's outstanding of Grp A's time ")
                                             : QStringLiteral("2. % of Sales Proj's outstanding of Grp B's time "));
    for (const char* p : {"r", "x", "y", "z"})
        for (int k = 1; k <= 14; ++k)
            r.setCell(CustSumReport::cellName(QLatin1String(p), k, 3), QString());

    // The comparison is made for runs over all divisions; for a single division these two rows
    // stay blank. A run of 700 against 650 on the other time base gives a difference of 50, and
    // x014 shows it as a percentage of the run's total.
    if (r.options.allDivisions()) {
        r.open(custsum_sql::sql("plantMonths"), {tm, scope}, QStringLiteral("tbl_cap_custqty_vs"));
        const std::array<double, 13> ref = CustSumReport::months(Query5, "m", true);
        r.open(custsum_sql::sql("plantMonths"), {tm, scope});
        const std::array<double, 13> c = CustSumReport::months(Query5, "m", true);
        for (int k = 0; k < 13; ++k) {
            r.setCell(CustSumReport::cellName(QStringLiteral("r"), k + 1, 3), CustSumQty(ref[size_t(k)]));
            r.setCell(CustSumReport::cellName(QStringLiteral("x"), k + 1, 3), CustSumQty(c[size_t(k)] - ref[size_t(k)]));
        }
        r.setCell(QStringLiteral("x014"), CustSumReport::share(c[12] - ref[12], total, QStringLiteral("#,0.00")));
    }

    std::array<double, 12> y{};
    // The rows come one per division and are added up by month, since the summary shows one
    // outstanding figure for the chosen plants together.
    r.open(a ? custsum_sql::sql("outstandingA") : custsum_sql::sql("outstandingB"), {r.options.year, scope});
    const bool any = !Query5->IsEmpty();
    for (; !Query5->Eof(); Query5->Next()) {
        const std::array<double, 13> v = CustSumReport::months(Query5, "x");
        for (int k = 0; k < 12; ++k)
            y[size_t(k)] += v[size_t(k)];
    }
    double ySum = 0;
    for (double v : y)
        ySum += v;
    // Without any outstanding rows group A leaves the line blank, while group B prints zeros.
    if (any || !a) {
        for (int k = 0; k < 12; ++k)
            r.setCell(CustSumReport::cellName(QStringLiteral("y"), k + 1, 3), CustSumQty(y[size_t(k)]));
        r.setCell(QStringLiteral("y013"), CustSumQty(ySum));
    }
    // A shift of 0 sets each month against the projection of the same month. Group A uses the
    // projection over w1 to w6; group B uses the one that also adds w0 and w7.
    r.projectionShares(a ? custsum_sql::sql("projFw") : custsum_sql::sql("projAll"), 0, y);
}
