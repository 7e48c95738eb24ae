#pragma once
// The report-only forms of the chart runs: four charts drawn off screen, the
// period table of the run and its totals. Format 1 (Tfrmeffchart): 13 periods
// of default and opt perf efficiency and a second page of CsT and overall
// efficiency; format 2 (Tfrmeffchart1): 8 periods with the GAI output.
#include "achievement/lineeff/Tfrmlineeff.h"
#include "achievement/lineeff/effchartparts.h"
#include "platform/ui/forms.h"

#include <QDate>
#include <QDateTime>

class ClientDataSet;
class DBChart;
class Report;

// What the chart run hands to the report form.
struct EffChartRun {
    QDateTime tm;
    PeriodInput period;          // kind and the typed years, weeks or months
    QDate from, to;
    LineEffSelection sel;
    QString plantLabel;
    QString title;
    AxisBounds dbxl, eff2, eff1, eff;
};

// The report's title for a selection.
QString EffChartTitle(const LineEffSelection& s);

// The GAI output of format 2: the output at default efficiency, given the
// actual output at opt perf efficiency; empty when the opt perf is 0 or less.
QString DefaultGaiOutput(double actual, double defaultEff, double optPerf);

class EffChartForm : public TForm {
    Q_OBJECT
public:
    EffChartForm(int format, QWidget* parent);
    ~EffChartForm() override;
    int format() const { return format_; }
    int periods() const { return format_ == 1 ? 13 : 8; }

    ClientDataSet* Query1;     // line_shjs_eff01 of the run
    ClientDataSet* Query2;     // unit rows of line_shjs_eff0
    ClientDataSet* Query4;     // the target row
    ClientDataSet* Query5;     // scratch of the footer
    DBChart* DBChart1;         // Chase Back Eff %
    DBChart* DBChart2;         // Opt Perf(NoT) Eff %
    DBChart* DBChart3;         // Default(NoT) Eff %
    DBChart* DBChart4;         // Overall Eff %
    Report* ppReport1;
    QDate DateEdit1, DateEdit2;

    // Opens the run's rows, draws and saves the charts, sets the labels, reads
    // the footer and prints.
    void printRun(const EffChartRun& run);

private:
    void buildReport();
    void drawCharts(const EffChartRun& run);
    void setLabels(const EffChartRun& run);
    void readFooter(const EffChartRun& run);
    int format_;
};

class Tfrmeffchart : public EffChartForm {
    Q_OBJECT
public:
    explicit Tfrmeffchart(QWidget* parent = nullptr) : EffChartForm(1, parent) {}
};

class Tfrmeffchart1 : public EffChartForm {
    Q_OBJECT
public:
    explicit Tfrmeffchart1(QWidget* parent = nullptr) : EffChartForm(2, parent) {}
};

extern FormVar<Tfrmeffchart> frmeffchart;
extern FormVar<Tfrmeffchart1> frmeffchart1;
