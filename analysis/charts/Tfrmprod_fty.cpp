/*
 * Prints productivity per factory over a range of months as a chart alone. With no grid on the
 * page there is no print handler, and everything shown comes from the run that the button starts.
 */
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
    // Here the months are the X labels and each factory is a line. The second text is empty, as
    // there is no procedure for a single workshop.
    runByMonths({anachart_sql::sql("prodFty"), QString(), anachart_sql::sql("prodFtyRows"), QStringLiteral("< SL & KB & FJ >"), false},
                {QStringLiteral("fty"), QStringLiteral("mn"), QStringLiteral("pe"), QSize(793, 329), QStringLiteral("addrpt4")},
                QStringLiteral("[ %1/%2 - %3/%4 ]"));
}

void Tfrmprod_fty::applySetUp(const ChartMonthsSetUp& s)
{
    SetBoxText(*ui->ComboBox1, s.factory);
    // The odd-numbered boxes hold the years and the even-numbered ones the months, the same
    // pairing that runByMonths reads.
    ui->SpinEdit1->setValue2(s.yearFrom);
    ui->SpinEdit3->setValue2(s.yearTo);
    ui->SpinEdit2->setValue2(s.monthFrom);
    ui->SpinEdit4->setValue2(s.monthTo);
}
