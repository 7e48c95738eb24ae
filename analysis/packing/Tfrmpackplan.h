#pragma once
// Packing Plan: the RWO lines of a week's SL delivery notices, moved into the
// plan of a day with each stage's SAH, planned and packed quantities.
#include "platform/ui/forms.h"

class ClientDataSet;
class QDate;
class DataGrid;
class DataPipeline;
class DataSource;
class Report;
namespace Ui {
class Tfrmpackplan;
}

class Tfrmpackplan : public TForm {
    Q_OBJECT
public:
    explicit Tfrmpackplan(QWidget* parent = nullptr);
    ~Tfrmpackplan() override;
    Ui::Tfrmpackplan* ui;
    ClientDataSet* Query1;   // notice lines
    ClientDataSet* Query2;   // plan lines
    DataSource* DataSource1;
    DataSource* DataSource2;
    DataGrid* DBGridEh1;
    DataGrid* DBGridEh2;
    DataPipeline* ppDBPipeline1;
    Report* ppReport1;

public slots:
    void SpinEdit1Change();
    void ComboBox1Change();
    void SpeedButton1Click();   // >
    void SpeedButton2Click();   // >>
    void SpeedButton3Click();   // <
    void SpeedButton4Click();   // <<
    void BitBtn2Click();        // Preview

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildReport();
    void reloadPlan();
};

extern FormVar<Tfrmpackplan> frmpackplan;

// The year and week the plan opens on for a day: the calendar year with the
// day's ISO 8601 week (1 January 2021 gives 2021, week 53).
struct PackPlanWeek {
    int year;
    int week;
};
PackPlanWeek PackPlanWeekOf(const QDate& d);
