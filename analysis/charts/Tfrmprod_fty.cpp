#include "analysis/charts/Tfrmprod_fty.h"
#include "ui_Tfrmprod_fty.h"

#include "analysis/charts/anachart_sql.h"

FormVar<Tfrmprod_fty> frmprod_fty;

Tfrmprod_fty::Tfrmprod_fty(QWidget* parent) : AnalysisForm(parent, QStringLiteral("frmprod_fty"), true)
{
    ui = new Ui::Tfrmprod_fty;
    ui->setupUi(this);
    DBChart1->resize(793, 329);
    buildReport();
    setUpCriteria();
}

Tfrmprod_fty::~Tfrmprod_fty() { delete ui; }

void Tfrmprod_fty::buildReport()
{
    double below = 0;
    BuildAnalysisPage(ppReport1, QStringLiteral("Productivity Eff% in"), 153, QSizeF(231, 100), below);
}

void Tfrmprod_fty::BitBtn1Click()
{
    const QString fty = factory();
    const int y1 = spinValue("SpinEdit1"), m1 = spinValue("SpinEdit2");
    const int y2 = spinValue("SpinEdit3"), m2 = spinValue("SpinEdit4");
    AnalysisRunSteps s;
    s.procedure = anachart_sql::sql("prodFty");
    s.criteria = {y1, m1, y2, m2, fty};
    s.rows = anachart_sql::sql("prodFtyRows");
    s.chartSpec = {QStringLiteral("fty"), QStringLiteral("mn"), QStringLiteral("pe"), QSize(793, 329), QStringLiteral("addrpt4")};
    s.subTitles = [&] {
        ppReport1->Component<ReportLabel>(QStringLiteral("sub1"))->Caption =
            AnalysisScopeTitle(QString(), fty, QStringLiteral("< SL & KB & FJ >"));
        ppReport1->Component<ReportLabel>(QStringLiteral("sub2"))->Caption =
            QStringLiteral("[ %1/%2 - %3/%4 ]").arg(y1).arg(m1).arg(y2).arg(m2);
    };
    run(s);
}
