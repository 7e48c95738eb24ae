#pragma once
// The budget and its revision share one screen: factory and year, OK that
// generates the rows on the server and builds the tree of "ALL", the division
// groups and their project groups, and the grid of the node's rows by customer
// code and product with twelve months of quantity, unit price and SAH, whose
// "Ttl Value" follows the quantities and prices and whose posted row is written.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataGrid;
class DataSource;
class SpinEdit;
class UpperComboBox;
class WriteDescription;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class SalesBudgetView : public TForm {
    Q_OBJECT
public:
    explicit SalesBudgetView(QWidget* parent = nullptr);
    ClientDataSet* Query1;      // the grid's rows
    ClientDataSet* Query2;      // generation, the tree and the amendment reads
    DataSource* DataSource1;
    UpperComboBox* ComboBox1 = nullptr;
    SpinEdit* SpinEdit1 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;

    // The factory of OK and of the node change: "CHINA" is SL, "BD" CL (and,
    // where the form reads it, "THAI" KB); any other text unchanged.
    QString factory() const;
    int year() const;
    int nodeLevel() const;      // 0 "ALL", 1 division group, 2 project group; -1 none
    QString nodeText() const;
    QTreeWidgetItem* findNode(const QString& text) const;

public slots:
    void BitBtn1Click();        // OK
    void TreeView1Change();

protected:
    void bindTop(UpperComboBox* fty, SpinEdit* yr, QTreeWidget* tree, DataGrid* grid);
    // What differs between the budget and its revision.
    virtual bool readsThai() const = 0;
    virtual QString bi() const = 0;
    virtual void generate() = 0;                    // OK step 1's procedure
    virtual void afterGenerate() {}                 // OK step 2 (revision)
    virtual QVariant amendment() const { return QVariant(); }   // the number appended to the node's rows
    virtual void afterOpen() {}
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildTree();
    void Query1AfterOpen();
    void QueryQUChange();
};

namespace budget {
// The update of a budget or amendment row by its seven key columns.
const WriteDescription& rowWrite();
}
