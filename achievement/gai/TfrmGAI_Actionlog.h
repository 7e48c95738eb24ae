#pragma once
// "Action Log for GAI below index": the ticked causes of one QN-day (mode
// "850GAI", line_shjs_remarks_new1) or QN-week ("915GAI", tbl_e915_remarks1)
// with target dates and done marks, and the numbered follow-up entries of the
// current cause (tbl_gaiactionlog_detail), which can be mailed.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataGrid;
class DataSource;
class DateEdit;
class Field;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
namespace Ui { class TfrmGAI_Actionlog; }

class TfrmGAI_Actionlog : public TForm {
    Q_OBJECT
public:
    explicit TfrmGAI_Actionlog(QWidget* parent = nullptr);
    ~TfrmGAI_Actionlog() override;

    ClientDataSet* Query1;   // 915 causes
    ClientDataSet* Query4;   // 850 causes
    ClientDataSet* Query5;   // follow-up entries of the current cause
    ClientDataSet* Query2;   // work queries
    DataSource* DataSource1; // Query4
    DataSource* DataSource2; // Query1
    DataSource* DataSource5; // Query5
    DataGrid* DBGridEh1;     // 850 causes
    DataGrid* DBGridEh2;     // 915 causes
    DataGrid* DBGridEh3;     // follow-ups, 850 page
    DataGrid* DBGridEh4;     // follow-ups, 915 page
    QTabWidget* pgc1;
    QWidget* ts1;
    QWidget* ts2;
    QLabel *Label9, *Label10, *lblfty, *lblws, *lblline, *lblqn, *lblcstyle, *lblclr, *lblqty, *lblt3dt;
    DateEdit *DateEdit1, *sdt01, *sdt02;
    QPushButton *BitBtn1, *BitBtn3, *BitBtn5, *BitBtn8;   // Add, Delete, Save, Send Mail

    bool mode915() const;
    int qnSeq() const;
    // The mode's page only, and on it the buttons and the target and done columns.
    void applyMode();

    void pgc1Change();
    void BitBtn1Click();   // Add
    void BitBtn3Click();   // Delete
    void BitBtn5Click();   // Save (follow-up)
    void BitBtn2Click();   // Save (850 page)
    void BitBtn4Click();   // Save (915 page)
    void BitBtn8Click();   // Send Mail
    void DBGridEh1DblClick();
    void DBGridEh2DblClick();
    void viewDetails();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildGrids();
    ClientDataSet* causes() const;   // the mode's cause dataset
    DataGrid* followUpGrid() const;
    void openFollowUps(ClientDataSet& c, const QString& typ);
    void Query5NewRecord();
    void Query5AfterPost();

    Ui::TfrmGAI_Actionlog* ui;
    bool applying_ = false;
    bool newEntry_ = false;   // the posted entry was appended
};

extern FormVar<TfrmGAI_Actionlog> frmGAI_Actionlog;
