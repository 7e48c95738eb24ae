#pragma once
// Head-count control: one record per factory, day and mode with the on-line
// WF captured from the line plans, the counts of WFPC and HR, their
// differences, the two confirmations and the "HDL Report".
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

#include <QDate>

class ClientDataSet;
class DataPipeline;
class DataSource;
class Report;
namespace Ui { class Tfrmnewcap_wf; }

class Tfrmnewcap_wf : public TForm, public SetUpBy<HeadCountSetUp> {
    Q_OBJECT
public:
    void applySetUp(const HeadCountSetUp& s) override;
    explicit Tfrmnewcap_wf(QWidget* parent = nullptr);
    ~Tfrmnewcap_wf() override;
    Ui::Tfrmnewcap_wf* ui;
    ClientDataSet* Query1;     // the records (grid)
    ClientDataSet* Query2;     // look-up, rights, detail procedure
    ClientDataSet* Query3;     // insert and update
    ClientDataSet* Query4;     // the report's records
    ClientDataSet* ROQuery1;   // the capture procedure
    DataSource* DataSource1;
    DataSource* DataSource4;
    DataPipeline* ppBDEPipeline1;
    Report* ppReport1;

    // The mode every read and write filters or fills (Label4).
    QString mode() const;
    // The period as loaded: an empty From is 2011-01-01, an empty To the
    // last day of next year.
    QDate fromDate() const;
    QDate toDate() const;
    // The factory of new rows and of the row filter ("KBT" is KB).
    QString factory() const;

public slots:
    void BitBtn11Click();   // OK: load
    void BitBtn1Click();    // New
    void BitBtn2Click();    // Detail
    void BitBtn3Click();    // Save
    void BitBtn4Click();    // Notepad
    void BitBtn8Click();    // Monitor Plus On-duty WF
    void BitBtn5Click();    // Recruit/Resign
    void BitBtn6Click();    // Confirm
    void BitBtn7Click();    // Rules
    void BitBtn9Click();    // Preview

public:
    void Query1AfterOpen();
    void Query1NewRecord();
    void Query1AfterPost();
    void QueryOndutyWFChange();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildGrid();
    void buildReport();
    void confirmAs(const QString& field);
};

extern FormVar<Tfrmnewcap_wf> frmnewcap_wf;
