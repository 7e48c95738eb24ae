#pragma once
// Planning & Scheduling (Mainboard): the QNs of tblshedule in the banded grid,
// loaded by the criteria panel and the dashboard boxes. The dialogs and forms
// it opens reach it through its BoardContext and the QnRef they were opened
// for; the main window's board buttons are commands it registers.
#include "board/boardcontext.h"
#include "board/worksheet/worksheetclauses.h"
#include "platform/ui/forms.h"

#include <QColor>
#include <QKeySequence>

#include <functional>
#include <utility>
#include <vector>

class BandedView;
class QnRowRules;
class ClientDataSet;
class DataSource;
class QAction;
class QMenu;
namespace Ui { class Tworksheet1; }

class Tworksheet1 : public TForm, public BoardContext {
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

    // The editing rules and the write-back of the rows.
    QnRowRules* rules = nullptr;

    void SpeedButton1Click();   // Confirm
    void SpeedButton4Click();   // Completed
    void chk12Click();          // Waiting for packing (without Kesto)
    void BitBtn3Click();        // Preview (hidden): weekly plan, dashboard plan print or the schedule print
    void BitBtn4Click();        // Zoda Style(s) (hidden)
    void BitBtn5Click();        // Last Order(s) (hidden)
    void BitBtn8Click();        // Zoda Order(s) (hidden)
    void dashboardClick(const QString& box);
    void BitBtn1Click();        // Re-scheduling: the current row's line computed again and reloaded
    void BitBtn2Click();        // Save: posts the row being edited
    void UpdateLB4n51Click();   // open QNs of the criteria passed to the work-process database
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

    // Commands of the popup on the current QN.
    void CancelPFS1Click();     // Cancel "B - s"
    void CancelPFX1Click();     // Cancel "B - x"
    void Cancels1Click();       // Cancel "AL - s"
    void Cancelx1Click();       // Cancel "AL - x"
    void CancelEs1Click();      // Cancel "E - s"
    void CancelEx1Click();      // Cancel "E - x"
    void N4Click();             // Issue Production Marker
    void FixQN1Click();
    void FixQNGAIdd1Click();
    void QNGAI1Click();         // Delete QN GAI
    void StartTime1Click();     // Start Sect
    void RecalculateQN1Click();
    // Refreshes of QN figures from the work-process and order databases.
    void N5Click();                          // Update LB%
    void updateRAP41Click();                 // Update RAD-4
    void UpdateJKcolumns1Click();
    void ALE1Click();                        // Refresh AL && E Output
    void UPDIEGRPandCLS1Click();
    void UpdateIEdataforQNGAI1Click();
    void RefreshdatafromCOPlog1Click();
    void ClassbySize1Click();                // IE Group and Class by Color/Size
    // The OPT form; the board binds neither to a control.
    void DBGridEh1Columns20EditButtonClick();
    void cxView1TMUPropertiesButtonClick();
    void AccessSampleQty1Click();            // sample quantities from the order side
    // Alternate filters: the criteria and a condition of their own.
    void ExporttoExcel1Click();     // 915 QNs
    void AllSewingQNs1Click();
    void PLCnotcompleted1Click();
    void QN1Click();                // Error QN(s)
    void BitBtn13Click();           // Export
    // The grid: moving a QN chosen by "Amend seq of QN", the key guard, the hint.
    void cxView1CellClick();
    void cxView1KeyPress(QChar& key);
    void cxView1CellDblClick();

    // BoardContext
    TForm* boardForm() override { return this; }
    QnRef currentQn() const override;
    WorksheetCriteria criteria() const override;
    bool shippedOnly() const override;
    bool speMode() const override;
    void showWaitingForPacking(const QDate& from, const QDate& to) override;
    QVariantMap qnRow(const QnRef& qn) const override;
    bool editQn(const QnRef& qn, const std::function<void(ClientDataSet&)>& set) override;
    void refreshQn(const QnRef& qn) override;
    void reloadQn(const QnRef& qn) override;
    void saveEdits() override { BitBtn2Click(); }
    void sendSchedule(const QVariantMap& row) override;
    void rescheduleQn(const QnRef& qn) override;
    ClientDataSet& rows() override { return *tblshedule; }
    DataSource* rowsSource() override { return DataSource1; }

    // Opens a registered dialog of the board's family for the current QN (or
    // `qn`), bound to it. nullptr without a current QN, when not registered
    // or refused.
    template <class T>
    T* openForQn(const QString& id, const OpenOptions& o, const std::function<void(T&)>& setUp = {},
                 QnRef qn = {});
    // The row count and sums of the footer (item 0 up), after a load.
    QString footerItem(int item) const;

    // Whether the popup offers the item (hidden items answer their shortcuts only).
    bool itemOffered(const char* name) const;
    // A popup item whose handler lives elsewhere (side forms of other families).
    QAction* addItem(const char* name, const QString& text, std::function<void()> handler, const QKeySequence& key = {},
                     bool shown = true);

    // Cell and header styles.
    static const QColor cxStyle1, cxStyle2, cxStyle3, cxStyle4, cxStyle5, cxStyle8;

protected:
    void FormShow() override;
    void FormActivate() override;
    void FormDeactivate() override;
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
    // What a form opened for the current QN is handed.
    BoardHandOver handOver();
    QAction* addItem(const char* name, const QString& text, void (Tworksheet1::*handler)(), const QKeySequence& key = {},
                     bool shown = true);
    void setItemsVisible(std::initializer_list<const char*> names, bool visible);
    void cancelStage(const QString& statusUpdate, bool alStart, std::initializer_list<const char*> cleared, bool zeroCkjs);
    void reloadLine(const QString& line, int seq);
    void alternateFilter(const QString& condition, bool aliased);
    // The current QN's line and sequence; false when the board has no current row.
    bool currentQn(QString* line, int* seq) const;
    bool ppwMode();
    QString userId() const;
    bool inDashboard_ = false;
    std::vector<std::pair<QAction*, bool>> items_;   // popup items in order, offered or not; null: a separator
};

template <class T>
T* Tworksheet1::openForQn(const QString& id, const OpenOptions& o, const std::function<void(T&)>& setUp, QnRef qn)
{
    if (qn.isNull()) qn = currentQn();
    if (qn.isNull()) return nullptr;
    return OpenRegistered<T>(id, o, [&](T& f) {
        f.bindQn(*this, qn);
        if (setUp) setUp(f);
    });
}

extern FormVar<Tworksheet1> frmworksheet1;
