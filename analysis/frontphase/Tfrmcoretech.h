#pragma once
// Core tech: the day's records of the core-technique workshop per QN,
// operation and worker: hours, output, difference, efficiency, pay and hours
// lost; opens the scheduling and the reports.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataGrid;
class DataSource;
class Field;
namespace Ui {
class Tfrmcoretech;
}

class Tfrmcoretech : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcoretech(QWidget* parent = nullptr);
    ~Tfrmcoretech() override;
    Ui::Tfrmcoretech* ui;
    ClientDataSet* Query1;
    DataSource* DataSource1;
    DataGrid* DBGridEh1;

    // The day of the date box again.
    void loadDay();

public slots:
    void BitBtn1Click();   // Schedule
    void BitBtn2Click();   // Copy
    void BitBtn3Click();   // Save
    void BitBtn4Click();   // Preview
    void DateEdit1Change();

protected:
    void FormShow() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildGrid();
    void querycsectchange();
    void queryshchange();
    void Query1AfterPost();
    void DBGridEh1Enter();
};

extern FormVar<Tfrmcoretech> frmcoretech;
