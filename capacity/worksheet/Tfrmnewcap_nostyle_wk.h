#pragma once
// The weekly sales-projection worksheet of one factory and month: one row per
// customer project code and product code with the month total, the weeks'
// booking numbers, quantities and ratios, the balance and the SAH, efficiency,
// CU and price figures; a tree narrows it to a customer group or project
// code. Posted rows are saved with their month roll-up; the tracking, aT3 and
// reference dialogs work on its current row. Footers by product code and
// sub-totals, and the weekly ratio print.
#include "app/capacity/capacityopen.h"
#include "capacity/worksheet/worksheetrow.h"
#include "platform/ui/forms.h"

#include <QString>
#include <memory>

class ClientDataSet;
class DataSource;
class Report;
class QTreeWidgetItem;
namespace Ui { class Tfrmnewcap_nostyle_wk; }

class Tfrmnewcap_nostyle_wk : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_nostyle_wk(QWidget* parent = nullptr);
    ~Tfrmnewcap_nostyle_wk() override;
    Ui::Tfrmnewcap_nostyle_wk* ui;
    ClientDataSet* Query1;   // the rows
    ClientDataSet* Query2;   // reads and writes
    ClientDataSet* Query3;   // footers
    DataSource* DataSource1;
    Report* ppReport1 = nullptr;

    // What an opener sets (the window is set up when shown, or again at once
    // when it is open already).
    void setUp(const WorksheetOpening& o);

    QString plant() const;   // of the factory text
    int year() const;
    int month() const { return month_; }

    // The footer rows of the selected node (2, 5 or 8), refreshed from the stored rows.
    void refreshFooters();
    // Footer row r (0-based) of a column's field.
    QString footer(const QString& field, int row) const;

public slots:
    void BitBtn1Click();   // New
    void BitBtn2Click();   // Edit
    void BitBtn3Click();   // * Sales Lock
    void BitBtn5Click();   // Save
    void BitBtn6Click();   // aT3 for Sales Projection on Sales
    void BitBtn8Click();   // Review
    void BitBtn9Click();   // Preview
    void TreeView1Change();
    void xh1Click();

public:
    void Query1AfterOpen();
    void Query1BeforePost();
    void Query1AfterPost();
    // What the last post of a row did (the tracking window stores its entry with it).
    worksheet::RowSaveResult lastSave() const { return lastSave_; }
    void referenceClick();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    worksheet::RowSaveResult lastSave_ = worksheet::RowSaveResult::Saved;
    void buildGrid();
    void setUpWindow();
    void buildTree();
    void weekTitles();
    void loadRows();
    void openTracking(int set);
    void selectNode(const QString& text);
    QTreeWidgetItem* node() const;
    void setFooterRow(int row, const QString& label, ClientDataSet& sums, bool labelOnly = false);
    int month_ = 0;
    bool shown_ = false;
};

extern FormVar<Tfrmnewcap_nostyle_wk> frmnewcap_nostyle_wk;
