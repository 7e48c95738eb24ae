#pragma once
// The hidden chart form of the capacity utilisation analysis: its "OK" has the
// server build one run (sp_gen_wk52chart_new) and draws the four charts; its
// "Preview" prints the run with the chart pictures (landscape report).
#include "platform/ui/forms.h"

#include <QDateTime>

class ClientDataSet;
class CuOptions;
class DataPipeline;
class Report;
namespace Ui { class Tfrmcurrchart; }

class Tfrmcurrchart : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcurrchart(QWidget* parent = nullptr);
    ~Tfrmcurrchart() override;
    Ui::Tfrmcurrchart* ui;
    ClientDataSet* Query1;   // the build, totals and ranges
    ClientDataSet* Query2;   // bars of the DCU charts
    ClientDataSet* Query3;   // lines of the DCU charts
    ClientDataSet* Query4;   // the loss pie
    ClientDataSet* Query5;   // the report's rows (wk52_tmp_02)
    ClientDataSet* Query6;   // the sect-hour chart
    DataPipeline* ppDBPipeline1;
    Report* ppReport1;
    QDateTime tm;            // run stamp of the last build
    CuOptions* Options() const;   // the option controls

public slots:
    void BitBtn1Click();   // "OK": build
    void BitBtn2Click();   // "Preview": print

private:
    void buildReport();
    void drawDcuChart(class DBChart* chart);
    QStringList headings_;
};

extern FormVar<Tfrmcurrchart> frmcurrchart;
