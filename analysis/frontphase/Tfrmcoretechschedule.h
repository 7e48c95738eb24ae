#pragma once
// Scheduling for core tech: open QNs of the board put into the core-tech
// workshop from a start date, and taken out again while they have no output.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataGrid;
class DataSource;
namespace Ui {
class Tfrmcoretechschedule;
}

class Tfrmcoretechschedule : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcoretechschedule(QWidget* parent = nullptr);
    ~Tfrmcoretechschedule() override;
    Ui::Tfrmcoretechschedule* ui;
    ClientDataSet* Query1;   // candidates
    ClientDataSet* Query2;   // scheduled on the start date
    DataSource* DataSource1;
    DataSource* DataSource2;
    DataGrid* DBGridEh1;
    DataGrid* DBGridEh2;

    void openscheduled();

public slots:
    void Edit1Change();
    void SpeedButton1Click();   // ">"
    void SpeedButton2Click();   // "<"

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmcoretechschedule> frmcoretechschedule;

// Opens (or reuses) the scheduling with today as the start date.
Tfrmcoretechschedule* OpenCoreTechSchedule();
