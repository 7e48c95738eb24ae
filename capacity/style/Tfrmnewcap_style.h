#pragma once
// Sales Proj Vs Order fill-up, Level off & Prdn bal: the projection of one
// factory and year against the orders that fill it, per division, customer
// project code, style and product code, month by month, in a summary grid, a
// style breakdown grid and a banded view, with B/K/U/TTL footers.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

#include <QString>

class BandedView;
class ClientDataSet;
class QMenu;
class DataGrid;
class DataSource;
namespace Ui { class Tfrmnewcap_style; }

class Tfrmnewcap_style : public TForm, public SetUpBy<PlantYearSetUp> {
    Q_OBJECT
public:
    void applySetUp(const PlantYearSetUp& s) override;
    explicit Tfrmnewcap_style(QWidget* parent = nullptr);
    ~Tfrmnewcap_style() override;
    Ui::Tfrmnewcap_style* ui;
    ClientDataSet* Query1;           // the loaded rows
    ClientDataSet* Query2;           // side reads and the footer queries
    ClientDataSet* Query3;           // the divisions of the tree
    ClientDataSet* ClientDataSet1;   // the recomputing procedures (ROConnection)
    DataSource* DataSource1;
    ClientDataSet* query6;           // the summary export rows
    QMenu* PopupMenu1;               // "Export data to Excel", "Week view", the hidden reload

    // "CHINA" is SL, "BD" CL, any other text the plant code itself.
    static QString plantOf(const QString& factory);

    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Enter();
    void ComboBox3Change();
    void BitBtn15Click();
    void BitBtn10Click();
    void BitBtn13Click();   // "* Sales Locked" (hidden here)
    void TreeView1Change();
    void SpinEdit1Click();
    void xh1Click();
    void show_data();
    void show_data1();
    void Query1AfterOpen();
    void DataSource1StateChange();
    // Row commands.
    void Query1NewRecord();
    void querye01change();
    void BitBtn7Click();    // "Save"
    void BitBtn9Click();    // "Save && Close"
    void BitBtn3Click();    // "Add" (hidden)
    void BitBtn4Click();    // "Delete" (hidden)
    void BitBtn5Click();    // "Adjust T3" (hidden)
    void BitBtn8Click();    // "Adjust" (hidden)
    void DBGridEh1Columns8EditButtonClick();   // SAH / Eff% reference
    void BitBtn1Click();    // "Progress Status Setup" (hidden)
    void Refreshwithoutrecalculation1Click();
    void BitBtn14Click();   // "Styles Qty b/down" (hidden)
    // Month period, exports, action log and level-off.
    void SpinEdit2Change();
    void Exportdata1Click();
    void BitBtn17Click();
    void BitBtn12Click();
    void BitBtn6Click();
    void Showleveloffdetailform(int m);
    // The CWO lines behind a month cell: scope 1 every style of the row's
    // customer and product code, 2 the row's style; kind 1..5 (CwoDrill).
    void Showrwodetailform(int month, int scope, int kind);
    // A month cell of a data grid (summary or breakdown) clicked.
    void drillCell(bool summary, int month, int kind);
    // The banded view's month cell double-clicked: the current mode's rule.
    void cxView1DblClick();
    // "Week view" of the banded view's pop-up menu.
    void Weekview1Click();
    // Opens the weekly projection worksheet of month m.
    void Shownostyledetailform(int m);
    // Opens the week view of style row k's month m (projection rows refused).
    void databyweek(int k, int m);

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    QString plant() const;
    bool summaryMode() const;
    void setPeriodViews(bool bands = true);
    void adjust(bool t3);
    void load(bool recalculate);
    QString exportSelectList() const;
    void writePeriodFlags();
    void openRows(bool summary);
    void runProcedure(const QString& text);
    void registerViewHooks();
};

extern FormVar<Tfrmnewcap_style> frmnewcap_style;
