#pragma once
// Planning & Scheduling (Mainboard): the QNs of tblshedule in the banded grid,
// loaded by the criteria panel and the dashboard boxes. Other forms reach it
// through frmworksheet1 and these names: the criteria controls, the boxes,
// SpeedButton1Click ("Confirm"), chk12Click, BitBtn1Click, BitBtn2Click,
// tblshedule and Edit2.
#include "board/worksheet/worksheetclauses.h"
#include "platform/ui/forms.h"

#include <QColor>

class BandedView;
class ClientDataSet;
class DataSource;
class QAction;
class QMenu;
namespace Ui { class Tworksheet1; }

class Tworksheet1 : public TForm {
    Q_OBJECT
public:
    explicit Tworksheet1(QWidget* parent = nullptr);
    ~Tworksheet1() override;
    Ui::Tworksheet1* ui;

    ClientDataSet* tblshedule = nullptr;
    ClientDataSet* ClientDataSet1 = nullptr;
    ClientDataSet* ClientDataSet2 = nullptr;
    ClientDataSet* ClientDataSet3 = nullptr;
    ClientDataSet* ClientDataSet4 = nullptr;
    ClientDataSet* ClientDataSet5 = nullptr;
    ClientDataSet* Query1 = nullptr;
    ClientDataSet* ROQuery1 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataSource* DataSource2 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    BandedView* cxView1 = nullptr;

    // Form-level values of the editing rules and the QN chosen for moving.
    QString phaseChangeMarker = QStringLiteral("0");

    void SpeedButton1Click();   // Confirm
    void SpeedButton4Click();   // Completed
    void chk12Click();          // Waiting for packing (without Kesto)
    void dashboardClick(const QString& box);
    void BitBtn1Click() {}      // Re-scheduling: its own form family
    void BitBtn2Click();        // Save: posts the row being edited
    void SpeedButton2Click();   // QN二部
    void SpeedButton3Click();   // QN/QN二部審批流程
    void Edit1KeyPress(QChar& key);
    void Edit2Change();
    void Edit2Enter();
    void Edit4Enter();
    void ComboBox3Enter();
    void ComboBox4Enter();
    void ComboBox5Enter();
    void ExpandAll1Click() {}     // the board shows no group rows
    void CollapseAll1Click() {}
    void ClearSorting1Click();
    void showFinishedcolumns1Click();
    void showhidecls11Click();
    void SampleChecking1Click();
    void calc_somettl();

    WorksheetCriteria criteria() const;
    // The row count and sums of the footer (item 0 up), after a load.
    QString footerItem(int item) const;

    // Cell and header styles.
    static const QColor cxStyle1, cxStyle2, cxStyle3, cxStyle4, cxStyle5, cxStyle8;

protected:
    void FormShow() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildGrid();
    void applyShowRights();
    void applyEditRight(bool canEdit);
    void setColumnsEditable(const QStringList& fields, bool editable);
    void tblsheduleAfterOpen();
    void loadBoard(const QString& sql, const QVariantList& values, const QString& index);
    void fillList(class QComboBox* box, const QString& sql, const QVariantList& values = {});
    void openFlag(int flagNumber, const QString& title, const QString& right);
    void openByClassName(const QString& className, const QString& caption);
    bool ppwMode();
    QString userId() const;
    bool inDashboard_ = false;
};

extern FormVar<Tworksheet1> frmworksheet1;
