/*
 * Prints one page that sets two efficiencies of each key customer side by side, as a chart over a
 * grid. The constructor lays the report out once; each press of the button then hands the SQL
 * texts and the chart's fields to runByDates, which stamps a new run and previews it. While the
 * header band prints, its handler reads the rows of that stamp and fills the grid.
 */
#include "analysis/charts/Tfrmleff_cust.h"
#include "ui_Tfrmleff_cust.h"

#include "analysis/charts/anachart_sql.h"

FormVar<Tfrmleff_cust> frmleff_cust;

namespace {
// The prefixes must stay ws, x, y, z and w, because FillEffColumn finds the cells by them: column
// 3 of the second row is x003.
const AnalysisGrid kLeffCustGrid{{{QString(), QString(), QStringLiteral("ws")},
                          {QString(), QStringLiteral("Default target "), QStringLiteral("x")},
                          {QString(), QStringLiteral("Opt perf eff% "), QStringLiteral("y")},
                          {QString(), QStringLiteral("Difference "), QStringLiteral("z")},
                          {QString(), QStringLiteral("Difference (%)  "), QStringLiteral("w")}},
                         12};
}

Tfrmleff_cust::Tfrmleff_cust(QWidget* parent) : AnalysisForm(parent, QStringLiteral("frmleff_cust"), true)
{
    ui = new Ui::Tfrmleff_cust;
    ui->setupUi(this);
    DBChart1->resize(737, 289);
    buildReport();
    setUpCriteria();
}

Tfrmleff_cust::~Tfrmleff_cust() { delete ui; }

void Tfrmleff_cust::buildReport()
{
    double below = 0;
    ReportBand* h = BuildAnalysisPage(ppReport1, QStringLiteral("Line Eff% (by Key Customers) "), 156, QSizeF(223, 91), below);
    AddAnalysisGrid(h, below, kLeffCustGrid);
    h->BeforePrint = [this] { ppHeaderBand1BeforePrint(); };
}

void Tfrmleff_cust::BitBtn1Click()
{
    // The second text is empty because this chart has no procedure for a single workshop, so
    // workshop() must come back empty here.
    runByDates({anachart_sql::sql("leffCust"), QString(), anachart_sql::sql("leffCustRows"), QStringLiteral("< SL & FJ & GG >"), false},
               {QStringLiteral("typ"), QStringLiteral("cust"), QStringLiteral("eff"), QSize(737, 289), QStringLiteral("addrpt2")});
}

void Tfrmleff_cust::ppHeaderBand1BeforePrint() { fillEffGrid(kLeffCustGrid, anachart_sql::sql("leffCustGrid")); }

void Tfrmleff_cust::applySetUp(const ChartDatesSetUp& s)
{
    SetBoxText(*ui->ComboBox1, s.factory);
    ui->DateEdit1->setDate2(s.from);
    ui->DateEdit2->setDate2(s.to);
}
