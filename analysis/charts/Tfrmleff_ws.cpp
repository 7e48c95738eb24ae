#include "analysis/charts/Tfrmleff_ws.h"
#include "ui_Tfrmleff_ws.h"

#include "analysis/charts/anachart_sql.h"

FormVar<Tfrmleff_ws> frmleff_ws;

namespace {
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
    const QString shop = workshop();
    const QString fty = factory();
    const QDate d1 = firstDay();
    const QDate d2 = lastDay();
    AnalysisRunSteps s;
    s.procedure = shop.isEmpty() ? anachart_sql::sql("leffWs") : anachart_sql::sql("leffWsLines");
    s.criteria = {d1, d2, shop.isEmpty() ? fty : shop};
    s.rows = anachart_sql::sql("leffRows");
    s.chartSpec = {QStringLiteral("typ"), QStringLiteral("cust"), QStringLiteral("eff"), QSize(737, 313), QStringLiteral("addrpt1")};
    s.subTitles = [&] {
        ppReport1->Component<ReportLabel>(QStringLiteral("sub1"))->Caption =
            AnalysisScopeTitle(shop, fty, QStringLiteral("< SL & KB & FJ >"));
        ppReport1->Component<ReportLabel>(QStringLiteral("t001"))->Caption =
            shop.isEmpty() ? QStringLiteral("Workshop ") : QStringLiteral("Line # ");
        ppReport1->Component<ReportLabel>(QStringLiteral("sub2"))->Caption = AnalysisDateRangeTitle(d1, d2);
    };
    run(s);
}

void Tfrmleff_ws::ppHeaderBand1BeforePrint() { fillEffGrid(kLeffWsGrid, anachart_sql::sql("leffGrid")); }
