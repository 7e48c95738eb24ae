#pragma once
// Stationed workforce pool: the worker register (tblswfid) and skills (tblswfop).
#include "platform/ui/forms.h"
#include "platform/data/sqltext.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmswfpool; }

class Tfrmswfpool : public TForm {
    Q_OBJECT
public:
    explicit Tfrmswfpool(QWidget* parent = nullptr);
    ~Tfrmswfpool() override;
    Ui::Tfrmswfpool* ui;
    ClientDataSet* Query1;    // workers
    ClientDataSet* query5;    // skills of the current worker
    ClientDataSet* Query2;    // look-ups, worker delete, work-type order
    ClientDataSet* Query3;    // worker insert/update, skill look-ups, skill delete
    ClientDataSet* Query4;    // skill insert/update
    ClientDataSet* Query6;    // IDc summary
    ClientDataSet* Query7;    // pool list
    DataSource* DataSource1;
    DataSource* DataSource2;
    DataSource* DataSource6;
    DataSource* DataSource7;

    bool canWrite() const { return canWrite_; }
    // Report state.
    QString rptTitle, rptFactory, rptWorkshop, rptLine, rptSubtitle;
    QString printToFile;
    QString lastReportFile;

public slots:
    void ComboBox1Change();
    void Edit2Change();
    void BitBtn1Click();   // AddNew
    void BitBtn2Click();   // Delete
    void BitBtn3Click();   // Save
    void BitBtn4Click();   // Preview
    void BitBtn5Click();   // Alteration
    void BitBtn8Click();   // IDc Summary
    void BitBtn9Click();   // WF Card
public:
    void openLeave();      // ellipsis of "Line|Current"
    void openOperation();  // ellipsis of "Workforce ID"
    void openSkill();      // ellipsis of "Skill"
    void Query1AfterOpen();
    void Query1NewRecord();
    void Query1AfterPost();
    void query5NewRecord();
    void query5AfterPost();
    // The filter part of the list text (factory, workshop, work type, line, pool).
    // Plant, workshop and line boxes as conditions on columns "<prefix>tplant" …
    SqlCriteria placeFilter(const QString& prefix = QString(), int firstParam = 1) const;
    SqlCriteria listFilter() const;   // the list's conditions: place, work type, pool
    QString poolCode() const;   // "1", "2", "5", "3", "" by the radio group
    // Breakdown figures of the pool list's factory footer.
    struct Breakdown { int sm = 0, hw = 0, ii = 0, other = 0, ll = 0, qc = 0, iother = 0; bool filled = false; };
    Breakdown breakdown(const QString& smf);
    void printPoolList(const QString& pdfFile);
    void printIdcSummary(const QString& pdfFile);
protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
private:
    void applyRight();
    void fillDefaults();
    bool canWrite_ = false;
    bool wasInsert_ = false;
    bool wasInsert5_ = false;
};

extern FormVar<Tfrmswfpool> frmswfpool;
