#pragma once
// Factory calendar (tplant_wk52): eight calendar options per plant, one row
// per day, edited row by row; option names, month remarks, weekly subtotals
// and the two-column print.
#include "platform/ui/forms.h"

#include <QDate>

class ClientDataSet;
class DataSource;
class QAction;
class RadioGroup;
class Report;
class TsiLang;
class WriteDescription;
namespace Ui { class Tfrmftycalendar; }

// How a factory calendar day and an option name are written.
const WriteDescription& factoryDayWrite();
const WriteDescription& optionNameWrite();

class Tfrmftycalendar : public TForm {
    Q_OBJECT
public:
    explicit Tfrmftycalendar(QWidget* parent = nullptr);
    ~Tfrmftycalendar() override;
    Ui::Tfrmftycalendar* ui;
    ClientDataSet* Query1;         // the loaded days
    ClientDataSet* Query2;         // option names, scratch
    ClientDataSet* ClientDataSet1; // the weekly subtotals procedure
    ClientDataSet* Query3;         // month summary of the print
    DataSource* DataSource1;
    QAction* ModifyCalendar1;              // F12
    QAction* ChangeCalendardescription1;   // Ctrl+Alt+U
    TsiLang* siLang1;
    Report* ppReport1 = nullptr;

    // The visible option group and its chosen option (1 to 8).
    RadioGroup* optionGroup() const;
    int chosenOption() const;
    // The plant the loads and the print use ("KBT" reads "KB").
    QString plantCode() const;
    // Prints the loaded rows to the preview, or to a PDF when a file is given.
    void printCalendar(const QString& pdfFile = QString());

public slots:
    void ComboBox1Change();            // called by the maintenance hub as well
    void SpeedButton1Click();          // load
    void BitBtn1Click();               // save
    void BitBtn2Click();               // preview
    void BitBtn3Click();               // remarks
    void ModifyCalendar1Click();       // F12: weekly subtotals
    void ChangeCalendardescription1Click();

public:
    void Query1AfterOpen();
    void Query1AfterPost();
    void sectionChange();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildGrid();
    void buildReport();
    void monthSummary();
    QDate fromDate() const;
    QDate toDate() const;
    bool mayEdit_ = false;
};

extern FormVar<Tfrmftycalendar> frmftycalendar;
