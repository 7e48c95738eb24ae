#pragma once
// The top row, tree and grid that factory loading and its GSD view share:
// factory, year and week range, the tree of workshops and lines, and the
// rows of tbl_cap_fty for the node chosen.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
class DataGrid;
class SpinEdit;
class UpperComboBox;
class QTreeWidget;
class QTreeWidgetItem;

class FtyLoadingView : public TForm, public SetUpBy<PlantYearSetUp> {
    Q_OBJECT
public:
    void applySetUp(const PlantYearSetUp& s) override;
    explicit FtyLoadingView(QWidget* parent = nullptr);
    ClientDataSet* Query1;      // the grid's rows
    ClientDataSet* Query2;      // look-ups and the explicit update
    ClientDataSet* Query3;
    ClientDataSet* ROQuery1;    // procedure calls
    DataSource* DataSource1;
    UpperComboBox* ComboBox1 = nullptr;
    SpinEdit *SpinEdit1 = nullptr, *SpinEdit2 = nullptr, *SpinEdit3 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;

    QString factory() const;
    int year() const;
    int weekFrom() const;
    int weekTo() const;
    // The node chosen: 0 the factory, 1 a workshop, 2 a line; -1 none.
    int nodeLevel() const;
    QString nodeText() const;
    QString nodeParentText() const;
    QTreeWidgetItem* findNode(const QString& text) const;

public slots:
    void ComboBox1Change();     // the tree anew
    virtual void TreeView1Change();
    virtual void show_data() = 0;

protected:
    // Wires the shared controls after setupUi.
    void bindTop(UpperComboBox* fty, SpinEdit* yr, SpinEdit* wk1, SpinEdit* wk2, QTreeWidget* tree, DataGrid* grid);
    // Opens Query1 on the rows of the node (nothing without a node).
    void openRows();
    void FormShow() override;
};
