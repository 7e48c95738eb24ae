/*
 * Fills the figures of the run block and the other data summary just before the run's footer
 * prints. The constructor lays out the labels under fixed names and hooks divisionBlock to the
 * footer; that method reads the run through the report's lookups and writes each figure by label
 * name. The lookups share Query5, and opening one replaces the result of the one before, so a
 * result is copied into an array or walked to its end before the next is opened. The main rows
 * must already be open, because the run stamp is read from them.
 */
#include "capacity/custsum/Tfrmnewcap_custupdated2.h"
#include "ui_Tfrmnewcap_custupdated2.h"

#include "capacity/custsum/custsum_sql.h"
#include "capacity/custsum/custsumreport.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"

FormVar<Tfrmnewcap_custupdated2> frmnewcap_custupdated2;

Tfrmnewcap_custupdated2::Tfrmnewcap_custupdated2(QWidget* parent)
    : CustSumLayout(parent, "Tfrmnewcap_custupdated2", true)
{
    Ui::Tfrmnewcap_custupdated2 ui;
    ui.setupUi(this);
    CustSumReport& r = *rpt;
    r.report->DocumentTitle = QStringLiteral("Customer Sales Order Summary for CP");
    // the run's block, worked out before its footer prints, with the summary's rows
    ReportBand* b = r.tmFooter;
    // The true passed to the base class adds a run group outside the plant group, so front() is
    // the run and the grand total adds up the plants printed. The block starts 1 below the band's
    // top, and 0 puts each division's name on the first of its three lines. The returned bottom
    // edge becomes the band height.
    b->Height = r.divisionBlock(b, 1, 0, r.sub->Groups().front());
    b->BeforePrint = [this] { divisionBlock(); };
    ReportBand* s = r.subSummary;
    // Each pair is a caption label and the prefix of its figure cells; a null prefix makes a
    // heading without figures. divisionBlock writes to these same names, so a name changed here
    // must change there too.
    s->Height = r.summaryRows(s, {{"otle003", nullptr}, {"otitle008", "m"}, {"otitle009", "n"}, {"otle001", nullptr},
                                  {"otitle007", "r"}, {"otitle001", "x"}, {"otle002", nullptr}, {"otitle002", "y"},
                                  {"otitle003", "z"}});
}

// The division block, grand total and other data summary of the run for the
// chosen plant (every plant when none): group C figures against the same
// run on delivery time (A) and stock-in time (B), the CWO part capped at each
// division's quantity, and the outstanding against the projection of the
// next month.
void Tfrmnewcap_custupdated2::divisionBlock()
{
    CustSumReport& r = *rpt;
    const QString scope = r.options.plantPattern();
    const QDateTime tm = r.stamp();
    const double total = r.plantTotal(scope);
    static const char* const captions[9][2] = {
        {"otle003", "A) Qty on Grp A time vs Grp C time "},
        {"otitle008", "1. Qty on STD time of Grp A (for ref) "},
        {"otitle009", "2. Qty Diff on STD time of Grp C Vs Grp A *(C-A) "},
        {"otle001", "B) Qty on Grp B time vs Grp C time "},
        {"otitle007", "1. Qty on STD time of Grp B (for ref) "},
        {"otitle001", "2. Qty Diff on STD time of Grp C Vs Grp B *(C-B) "},
        {"otle002", "C) Qty on Grp C's time on different aspect "},
        {"otitle002", "1. Qty of Sales Proj's outstanding of Grp C's time "},
        {"otitle003", "2. % of Sales Proj's outstanding of Grp C's time "},
    };
    for (const auto& c : captions)
        r.setCell(QLatin1String(c[0]), QLatin1String(c[1]));
    // A label keeps its caption until it is set again, so the cells are blanked first; those not
    // filled below then print empty.
    for (const char* p : {"m", "n", "r", "x", "y", "z"})
        for (int k = 1; k <= 14; ++k)
            r.setCell(CustSumReport::cellName(QLatin1String(p), k, 3), QString());

    r.open(custsum_sql::sql("plantMonths"), {tm, scope});
    // Slots 0 to 11 are the months and slot 12 is the ttl column. The copy has to be taken now,
    // since the comparisons below reopen Query5.
    const std::array<double, 13> c = CustSumReport::months(Query5, "m", true);
    const auto& o = r.options.xh;
    // An index of zero or more means that an option of that group is chosen. When the choice is
    // option 4 or 5 of the third group, or the run is for one division, the comparison rows stay
    // blank.
    const bool filled = (o[0] >= 0 || o[1] >= 0 || (o[2] >= 0 && o[2] != 4 && o[2] != 5) || o[3] >= 0 || o[4] >= 0) &&
                        r.options.allDivisions();
    if (filled) {
        const struct {
            const char* table;
            const char* ref;
            const char* diff;
        } sections[2] = {{"tbl_cap_custqty_1", "m", "n"}, {"tbl_cap_custqty_vs", "r", "x"}};
        // The same query runs on each comparison table, for the same stamp and plants. With 500 in
        // the run and 420 in the table for March, the reference cell shows 420 and the difference
        // cell 80.
        for (const auto& sec : sections) {
            r.open(custsum_sql::sql("plantMonths"), {tm, scope}, QLatin1String(sec.table));
            const std::array<double, 13> ref = CustSumReport::months(Query5, "m", true);
            for (int k = 0; k < 13; ++k) {
                r.setCell(CustSumReport::cellName(QLatin1String(sec.ref), k + 1, 3), CustSumQty(ref[size_t(k)]));
                r.setCell(CustSumReport::cellName(QLatin1String(sec.diff), k + 1, 3), CustSumQty(c[size_t(k)] - ref[size_t(k)]));
            }
            r.setCell(CustSumReport::cellName(QLatin1String(sec.diff), 14, 3),
                      CustSumReport::share(c[12] - ref[12], total, QStringLiteral("#,0.00")));
        }
    }

    // the division and grand-total lines
    for (const char* p : kCustSumCellPrefix) {
        const QString q = QLatin1String(p);
        for (int k = 1; k <= 14; ++k)
            r.setCell(CustSumReport::cellName(q, k, 3), QString());
        for (int k = 1; k <= 12; ++k) {
            r.setCell(CustSumReport::cellName(q + QLatin1Char('x'), k, 2), QString());
            r.setCell(CustSumReport::cellName(q + QLatin1Char('y'), k, 2), QString());
        }
    }
    // Starts at zero so that a division without a CWO row counts as none. These rows must be read
    // before the division rows, which cap them.
    std::array<std::array<double, 13>, 4> cwo{};
    r.open(custsum_sql::sql("rwoMonths"), {tm, scope});
    for (; !Query5->Eof(); Query5->Next()) {
        const int d = CustSumReport::divisionIndex(Query5->FieldByName(QStringLiteral("grp"))->AsString());
        if (d >= 0)
            cwo[size_t(d)] = CustSumReport::months(Query5, "x");
    }
    r.open(custsum_sql::sql("divMonths"), {tm, scope});
    for (; !Query5->Eof(); Query5->Next()) {
        const int d = CustSumReport::divisionIndex(Query5->FieldByName(QStringLiteral("grp"))->AsString());
        if (d < 0)
            continue;
        const QString p = QLatin1String(kCustSumCellPrefix[size_t(d)]);
        const std::array<double, 13> g = CustSumReport::months(Query5, "m", true);
        for (int k = 0; k < 12; ++k) {
            r.setCell(CustSumReport::cellName(p, k + 1, 3), CustSumQty(g[size_t(k)]));
            // The capped value is written back because the CWO lines and the grand total below are
            // built from it. With a quantity of 300, a CWO of 350 becomes 300 and leaves 0
            // outstanding; a CWO of 120 leaves 180.
            cwo[size_t(d)][size_t(k)] = std::min(cwo[size_t(d)][size_t(k)], g[size_t(k)]);
            r.setCell(CustSumReport::cellName(p + QLatin1Char('x'), k + 1, 2), CustSumQty(g[size_t(k)] - cwo[size_t(d)][size_t(k)]));
        }
        r.setCell(CustSumReport::cellName(p, 13, 3), CustSumQty(g[12]));
        r.setCell(CustSumReport::cellName(p, 14, 3), CustSumReport::share(g[12], total, QStringLiteral("#,0.00")));
    }
    std::array<double, 12> sp{};
    double spSum = 0;
    for (int k = 0; k < 12; ++k) {
        double w = 0;
        for (size_t d = 0; d < 4; ++d) {
            r.setCell(CustSumReport::cellName(QLatin1String(kCustSumCellPrefix[d]) + QLatin1Char('y'), k + 1, 2),
                      CustSumQty(cwo[d][size_t(k)]));
            w += cwo[d][size_t(k)];
        }
        // The outstanding of the month is the run's own total less the capped CWOs of the four
        // divisions: 1000 in the run and 640 in CWOs give 360. The same figure goes to the grand
        // total line and to the summary row.
        sp[size_t(k)] = c[size_t(k)] - w;
        spSum += sp[size_t(k)];
        r.setCell(CustSumReport::cellName(QStringLiteral("ty"), k + 1, 2), CustSumQty(w));
        r.setCell(CustSumReport::cellName(QStringLiteral("tx"), k + 1, 2), CustSumQty(sp[size_t(k)]));
        r.setCell(CustSumReport::cellName(QStringLiteral("y"), k + 1, 3), CustSumQty(sp[size_t(k)]));
    }
    r.setCell(QStringLiteral("y013"), CustSumQty(spSum));

    // the projection of month j stands against the front-work month j - 1
    r.projectionShares(custsum_sql::sql("projFw"), 1, sp);
}
