#include "capacity/custsum/Tfrmnewcap_custupdated2.h"

#include "capacity/custsum/custsum_sql.h"
#include "capacity/custsum/custsumreport.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmnewcap_custupdated2> frmnewcap_custupdated2;


Tfrmnewcap_custupdated2::Tfrmnewcap_custupdated2(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("Tfrmnewcap_custupdated2"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query5 = FormKit::dataSet(this, "Query5");
    rpt = std::make_unique<CustSumReport>(this, Query1, Query2, Query3, Query5, true);
    CustSumReport& r = *rpt;
    r.report->DocumentTitle = QStringLiteral("Customer Sales Order Summary for CP");

    // The run's block: divisions A-D and the grand total, each as SP O/S, CWO, Total.
    ReportBand* b = r.tmFooter;
    double top = 1;
    r.cell(b, QStringLiteral("ppLabel14"), 1, top, QStringLiteral("Sub-total by Division: - "), false)->Width = 40;
    const auto line = [&](const QString& caption, const QString& name) {
        top += CustSumReport::kLine;
        r.cell(b, name, 1, top, caption, false);
    };
    for (size_t d = 0; d < 4; ++d) {
        const QString p = QLatin1String(kCustSumCellPrefix[d]);
        line(QStringLiteral("SP O/S "), QStringLiteral("ppLabelSp%1").arg(d));
        r.cell(b, QStringLiteral("ppLabelDiv%1").arg(d), 0, top, QLatin1String(kCustSumDivisions[d]) + QStringLiteral("   "), false);
        r.cellRow(b, p + QLatin1Char('x'), 2, top);
        line(QStringLiteral("CWO "), QStringLiteral("ppLabelCwo%1").arg(d));
        r.cellRow(b, p + QLatin1Char('y'), 2, top);
        line(QStringLiteral("Total "), QStringLiteral("ppLabelTtl%1").arg(d));
        r.cellRow(b, p, 3, top, CustSumReport::kSubTotal);
    }
    line(QStringLiteral("SP O/S "), QStringLiteral("ppLabel15"));
    r.cell(b, QStringLiteral("ppLabel18"), 0, top, QStringLiteral("Grand Total * : - "), false)->Width = r.cols.left(1) + 14;
    r.cellRow(b, QStringLiteral("tx"), 2, top);
    line(QStringLiteral("CWO "), QStringLiteral("ppLabel16"));
    r.cellRow(b, QStringLiteral("ty"), 2, top);
    line(QStringLiteral("Total "), QStringLiteral("ppLabel19"));
    for (int k = 0; k <= 12; ++k) {
        const size_t col = k < 12 ? CustSumReport::kMonth1 + size_t(k) : CustSumReport::kTotal;
        auto* c = b->add<ReportDBCalc>(QStringLiteral("ppDBCalc%1").arg(27 + k), r.cols.left(col), top, r.cols.width(col) - 0.6, 3.5);
        c->DataField = k < 12 ? QStringLiteral("M%1").arg(k + 1) : QStringLiteral("TTL");
        c->DisplayFormat = QStringLiteral("#,0;-#,0");
        c->DataPipeline = r.pipe3;
        c->ResetGroup = r.sub->Groups().front();
        c->Font = r.label(QStringLiteral("pt002"))->Font;
        c->Alignment = TextAlign::Right;
    }
    r.cell(b, QStringLiteral("ppLabel24"), CustSumReport::kShare, top, QStringLiteral("100.00"));
    b->Height = top + 4.5;
    // the block is worked out before its footer prints, with the summary's rows
    b->BeforePrint = [this] { divisionBlock(); };

    // The other data summary: sections A to C.
    ReportBand* s = r.subSummary;
    r.cell(s, QStringLiteral("ppLabel17"), 0, 1, QStringLiteral("Other data summary: - "), false)->Width = 40;
    const struct {
        const char* caption;
        const char* prefix;
    } rows[9] = {{"otle003", nullptr}, {"otitle008", "m"}, {"otitle009", "n"}, {"otle001", nullptr}, {"otitle007", "r"},
                 {"otitle001", "x"},   {"otle002", nullptr}, {"otitle002", "y"}, {"otitle003", "z"}};
    double y = 1;
    for (const auto& row : rows) {
        y += CustSumReport::kLine;
        ReportLabel* c = r.cell(s, QLatin1String(row.caption), 0, y, QString(), false);
        c->Width = r.cols.left(CustSumReport::kMonth1);
        if (!row.prefix) {
            c->Font.setUnderline(true);
            c->Width = 120;
        } else {
            r.cellRow(s, QLatin1String(row.prefix), 3, y, CustSumReport::kTotal);
        }
    }
    s->Height = y + 5;
}

Tfrmnewcap_custupdated2::~Tfrmnewcap_custupdated2() = default;

void Tfrmnewcap_custupdated2::FormClose(CloseAction& action) { action = CloseAction::Free; }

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
    for (const char* p : {"m", "n", "r", "x", "y", "z"})
        for (int k = 1; k <= 14; ++k)
            r.setCell(CustSumReport::cellName(QLatin1String(p), k, 3), QString());

    r.open(custsum_sql::sql("plantMonths"), {tm, scope});
    const std::array<double, 13> c = CustSumReport::months(Query5, "m", true);
    const auto& o = r.options.xh;
    const bool filled = (o[0] >= 0 || o[1] >= 0 || (o[2] >= 0 && o[2] != 4 && o[2] != 5) || o[3] >= 0 || o[4] >= 0) &&
                        r.options.allDivisions();
    if (filled) {
        const struct {
            const char* table;
            const char* ref;
            const char* diff;
        } sections[2] = {{"tbl_cap_custqty_1", "m", "n"}, {"tbl_cap_custqty_vs", "r", "x"}};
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
        sp[size_t(k)] = c[size_t(k)] - w;
        spSum += sp[size_t(k)];
        r.setCell(CustSumReport::cellName(QStringLiteral("ty"), k + 1, 2), CustSumQty(w));
        r.setCell(CustSumReport::cellName(QStringLiteral("tx"), k + 1, 2), CustSumQty(sp[size_t(k)]));
        r.setCell(CustSumReport::cellName(QStringLiteral("y"), k + 1, 3), CustSumQty(sp[size_t(k)]));
    }
    r.setCell(QStringLiteral("y013"), CustSumQty(spSum));

    // the projection of month j stands against the front-work month j - 1
    std::array<double, 12> proj{};
    r.open(custsum_sql::sql("projFw"), {r.options.year, scope});
    for (; !Query5->Eof(); Query5->Next()) {
        const int m = Query5->FieldByName(QStringLiteral("m1"))->AsInteger();
        if (m >= 2 && m <= 12)
            proj[size_t(m - 2)] = Query5->FieldByName(QStringLiteral("x1"))->AsFloat();
    }
    double projSum = 0;
    for (int k = 0; k < 12; ++k) {
        projSum += proj[size_t(k)];
        if (proj[size_t(k)] > 0)
            r.setCell(CustSumReport::cellName(QStringLiteral("z"), k + 1, 3),
                      FormatFloat(QStringLiteral("#0.00"), sp[size_t(k)] * 100 / proj[size_t(k)]));
    }
    if (projSum > 0)
        r.setCell(QStringLiteral("z014"), FormatFloat(QStringLiteral("#0.00"), spSum * 100 / projSum));
}
