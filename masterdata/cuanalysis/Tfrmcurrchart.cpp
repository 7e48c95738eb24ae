/*
 * Has the server build one set of analysis rows under a time stamp, then reads that set back and
 * draws four charts from it. The stamp tm joins the steps: each query after the build passes it,
 * and the print step uses it again. Query1 serves the build, the totals and the axis ranges in
 * turn, while Query2 to Query6 stay open after the build, Query5 as the source of the report's
 * rows.
 */
#include "masterdata/cuanalysis/Tfrmcurrchart.h"
#include "ui_Tfrmcurrchart.h"
#include "ui_CuOptions.h"

#include "masterdata/cuanalysis/cuanalysis_sql.h"
#include "masterdata/cuanalysis/curules.h"
#include "platform/chart/dbchart.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmcurrchart> frmcurrchart;

namespace {
// Series colours by position: green, navy, olive, purple, teal, red, lime,
// blue, aqua, yellow, fuchsia, maroon, money green.
const QColor kSeriesColours[] = {
    QColor(0, 128, 0), QColor(0, 0, 128), QColor(128, 128, 0), QColor(128, 0, 128), QColor(0, 128, 128),
    QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(0, 255, 255), QColor(255, 255, 0),
    QColor(255, 0, 255), QColor(128, 0, 0), QColor(192, 220, 192)};
// Worked out from the table, so a colour added there also moves the bounds checks.
constexpr int kColours = int(sizeof kSeriesColours / sizeof kSeriesColours[0]);
}

Tfrmcurrchart::Tfrmcurrchart(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmcurrchart)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    Query5 = FormKit::dataSet(this, "Query5");
    Query6 = FormKit::dataSet(this, "Query6");
    // The report's pipeline is bound to Query5, so the datasets must be made first.
    buildReport();
    FormKit::wire(this, {{"BitBtn1", &Tfrmcurrchart::BitBtn1Click}, {"BitBtn2", &Tfrmcurrchart::BitBtn2Click}});
}

Tfrmcurrchart::~Tfrmcurrchart() { delete ui; }

CuOptions* Tfrmcurrchart::Options() const { return ui->Options; }

void Tfrmcurrchart::BitBtn1Click()
{
    CuOptions* o = ui->Options;
    const QString fty = o->factory(), ws = o->workshop();
    // Leaves before anything is changed, so the charts and the stamp of an earlier build stay as
    // they were.
    if (fty.isEmpty() && ws.isEmpty()) {
        ShowMessage(QStringLiteral("Please select factory or workshop first!"));
        return;
    }
    WaitCursor wait;
    // One stamp for the whole run. Taking the time again for a later query would give a value that
    // differs from the one the build was called with.
    tm = QDateTime::currentDateTime();
    const CuOptions::Kind kind = o->kind();
    const Ui::CuOptions& u = *o->ui;
    const bool weekly = kind == CuOptions::Weekly, monthly = kind == CuOptions::Monthly;
    // Edits of a kind not chosen go to the server as 0: a weekly run sends four week values and
    // four zeros, a daily run eight zeros. The two dates do not pass through this switch and are
    // sent for all kinds.
    auto v = [](bool on, const SpinEdit* s) { return on ? s->Value() : 0; };
    Query1->ExecuteWith(cuanalysis_sql::sql("build"),
                        {tm, fty, ws, v(weekly, u.SpinEdit1), v(weekly, u.SpinEdit2), v(weekly, u.SpinEdit3),
                         v(weekly, u.SpinEdit4), v(monthly, u.SpinEdit5), v(monthly, u.SpinEdit6), v(monthly, u.SpinEdit7),
                         v(monthly, u.SpinEdit8), u.DateEdit1->Date(), u.DateEdit2->Date()});

    const QString title = weekly ? QStringLiteral("Weekly DCU %") : monthly ? QStringLiteral("Monthly DCU %") : QStringLiteral("Daily DCU %");
    for (DBChart* c : {ui->DBChart1, ui->DBChart2, ui->DBChart3, ui->DBChart4}) {
        // A second build on the same form would otherwise add its series to those of the first.
        c->Clear();
        c->SetTitle(QString());
    }
    ui->DBChart1->SetTitle(QStringLiteral("Sect Hr Comparison"));
    ui->DBChart2->SetTitle(title);
    ui->DBChart3->SetTitle(title);

    // Totals of the whole: the pie's title.
    double c = 0, n = 0;
    Query1->OpenWith(cuanalysis_sql::sql("totals"), {tm});
    if (!Query1->IsEmpty())
        for (int k = 1; k <= 12; ++k) {
            // Field names carry two digits, so k = 3 reads ct03 and t03. Without a row both sums
            // stay 0 and go to lossText as they are.
            c += Query1->FieldByName(QStringLiteral("ct%1").arg(k, 2, 10, QLatin1Char('0')))->AsFloat();
            n += Query1->FieldByName(QStringLiteral("t%1").arg(k, 2, 10, QLatin1Char('0')))->AsFloat();
        }
    ui->DBChart4->SetTitle(fty.isEmpty()
                               ? QStringLiteral("Pie Chart of Capacity Loss - %1  %2").arg(ws, curules::lossText(c, n))
                               : QStringLiteral("Pie Chart of Capacity Loss - %1 Factory  %2").arg(fty, curules::lossText(c, n)));

    // The rows: bars and lines of both DCU charts, the pie, the report, the sect-hour chart.
    const QString whole = ws.isEmpty() ? fty + QStringLiteral(" Fty") : ws;
    Query2->OpenWith(cuanalysis_sql::sql("bars"), {tm, whole});
    Query3->OpenWith(cuanalysis_sql::sql("lines"), {tm});
    Query4->OpenWith(cuanalysis_sql::sql("losses"), {tm});
    Query5->OpenWith(cuanalysis_sql::sql("rows"), {tm});
    Query6->OpenWith(cuanalysis_sql::sql("kinds"), {tm, whole});
    drawDcuChart(ui->DBChart2);
    drawDcuChart(ui->DBChart3);
    ui->DBChart1->AddSeriesFromDataSet(*Query6, QStringLiteral("tshop"), QStringLiteral("cu"), QStringLiteral("typ"),
                                       ChartSeriesKind::Bar);
    // Both limits are needed: there may be fewer series than colours, or more, and those beyond
    // the table keep the colour they have.
    for (int i = 0; i < ui->DBChart1->SeriesCount() && i < kColours; ++i)
        ui->DBChart1->SetSeriesColor(i, kSeriesColours[i]);
    QStringList causes;
    std::vector<double> lost;
    // Causes without lost sections have no slice.
    for (Query4->First(); !Query4->Eof(); Query4->Next())
        if (Query4->FieldByName(QStringLiteral("p0"))->AsFloat() > 0) {
            // Names and values are added in pairs, so the same index in both lists means the same
            // slice.
            causes << Query4->FieldByName(QStringLiteral("desc1"))->AsString();
            lost.push_back(Query4->FieldByName(QStringLiteral("p0"))->AsFloat());
        }
    ui->DBChart4->AddPie(QString(), causes, lost);

    // Vertical axes.
    Query1->OpenWith(cuanalysis_sql::sql("dcuRange"), {tm});
    // The values are copied into locals before the next OpenWith replaces the row they come from.
    const double dmin = Query1->FieldByName(QStringLiteral("x5"))->AsFloat(), dmax = Query1->FieldByName(QStringLiteral("x6"))->AsFloat();
    Query1->OpenWith(cuanalysis_sql::sql("cuRange"), {tm});
    const double cmin = Query1->FieldByName(QStringLiteral("x1"))->AsFloat(), cmax = Query1->FieldByName(QStringLiteral("x2"))->AsFloat();
    Query1->Close();
    // Both DCU charts show the same figures and so share one scale.
    for (DBChart* d : {ui->DBChart2, ui->DBChart3})
        d->SetLeftAxis(curules::axisLower(dmin), curules::axisUpper(dmax));
    ui->DBChart1->SetLeftAxis(curules::axisLower(cmin), curules::axisUpper(cmax));
}

// The DCU chart: a line per whole (5 wide), then bars per workshop or line.
void Tfrmcurrchart::drawDcuChart(DBChart* chart)
{
    // Both charts draw the same rows and differ only in the label column. The print later picks
    // one of them by the period kind.
    const QString label = chart == ui->DBChart2 ? QStringLiteral("yno") : QStringLiteral("wkno");
    chart->AddSeriesFromDataSet(*Query3, label, QStringLiteral("dcu"), QStringLiteral("tshop"), ChartSeriesKind::Line);
    // Counted between the two calls, so it holds the line series alone, without the bars.
    const int lines = chart->SeriesCount();
    chart->AddSeriesFromDataSet(*Query2, label, QStringLiteral("dcu"), QStringLiteral("tshop"), ChartSeriesKind::Bar);
    for (int i = 0; i < chart->SeriesCount(); ++i) {
        if (i == 0 && lines > 0)
            chart->SetSeriesColor(i, chart->SeriesColor(i), 5);
        else if (i - 1 < kColours)
            chart->SetSeriesColor(i, kSeriesColours[i - 1], 1);
    }
}
