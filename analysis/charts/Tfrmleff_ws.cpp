/*
 * Prints the efficiency page by workshop, or by line once a workshop is chosen. The button passes
 * both procedures to runByDates, which picks one, runs it under a new stamp and previews the
 * report; the header band then fills the grid from that stamp's rows.
 */
#include "analysis/charts/Tfrmleff_ws.h"
#include "ui_Tfrmleff_ws.h"

#include "analysis/charts/anachart_sql.h"

FormVar<Tfrmleff_ws> frmleff_ws;

namespace {
// The first caption needs the fixed name t001, since runByDates rewrites it to "Line # " or back
// to "Workshop " on each run.
const AnalysisGrid kLeffWsGrid{{{QStringLiteral("t001"), QStringLiteral("Workshop "), QStringLiteral("ws")},
                          {QString(), QStringLiteral("Default Eff % "), QStringLiteral("x")},
                          {QString(), QStringLiteral("Opt Perf Eff % "), QStringLiteral("y")},
                          {QString(), QStringLiteral("Difference "), QStringLiteral("z")},
                          {QString(), QStringLiteral("Difference (%) "), QStringLiteral("w")}},
                         11};
}

Tfrmleff_ws::Tfrmleff_ws(QWidget* parent) : AnalysisForm(parent, QStringLiteral("frmleff_ws"), true)
{
    ui = new Ui::Tfrmleff_ws;
    ui->setupUi(this);
    DBChart1->resize(737, 313);
    buildReport();
    setUpCriteria();
}

Tfrmleff_ws::~Tfrmleff_ws() { delete ui; }

void Tfrmleff_ws::buildReport()
{
    double below = 0;
    ReportBand* h = BuildAnalysisPage(ppReport1, QStringLiteral("Line Eff% (by Ws) "), 178, QSizeF(234, 92), below);
    AddAnalysisGrid(h, below, kLeffWsGrid);
    h->BeforePrint = [this] { ppHeaderBand1BeforePrint(); };
}

void Tfrmleff_ws::BitBtn1Click()
{
    runByDates({anachart_sql::sql("leffWs"), anachart_sql::sql("leffWsLines"), anachart_sql::sql("leffRows"),
                QStringLiteral("< SL & KB & FJ >"), true},
               {QStringLiteral("typ"), QStringLiteral("cust"), QStringLiteral("eff"), QSize(737, 313), QStringLiteral("addrpt1")});
}

// The query's distinct folds rows that differ only in columns it leaves out, such as typ, so they
// take one grid column instead of several.
void Tfrmleff_ws::ppHeaderBand1BeforePrint() { fillEffGrid(kLeffWsGrid, anachart_sql::sql("leffGrid")); }

void Tfrmleff_ws::applySetUp(const ChartDatesSetUp& s)
{
    SetBoxText(*ui->ComboBox1, s.factory);
    ui->DateEdit1->setDate2(s.from);
    ui->DateEdit2->setDate2(s.to);
}
