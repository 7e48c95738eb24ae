#pragma once
// The weekly views of the default projection and of the bookings: factory,
// year, week or month period, the tree of "ALL" and the customers of the
// factory, and the grid of the node's weeks (the "ALL" sums read-only), whose
// totals follow the quantities and prices and whose posted rows are written.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

class ClientDataSet;
class DataGrid;
class DataSource;
class SpinEdit;
class SqlCriteria;
class UpperComboBox;
class WriteDescription;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
struct SqlText;

class OaWeekView : public TForm, public SetUpBy<PlantYearSetUp> {
    Q_OBJECT
public:
    void applySetUp(const PlantYearSetUp& s) override;
    explicit OaWeekView(QWidget* parent = nullptr);
    ClientDataSet* Query1;      // the grid's rows
    ClientDataSet* Query2;      // the tree and the explicit update
    DataSource* DataSource1;
    UpperComboBox* ComboBox1 = nullptr;
    SpinEdit *SpinEdit1 = nullptr, *SpinEdit2 = nullptr, *SpinEdit3 = nullptr, *SpinEdit4 = nullptr,
             *SpinEdit5 = nullptr;
    QRadioButton *xh1 = nullptr, *xh2 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;

    QString factory() const;
    int year() const;
    bool byMonth() const;       // "Month from " chosen
    int periodFrom() const;     // weeks, or months by month
    int periodTo() const;
    // The node chosen: 0 "ALL", 1 a customer; -1 none.
    int nodeLevel() const;
    QString nodeText() const;
    QTreeWidgetItem* findNode(const QString& text) const;

public slots:
    void ComboBox1Change();     // the tree anew, "ALL" chosen
    virtual void TreeView1Change();
    void show_data();
    void BitBtn1Click();        // Save

protected:
    // Wires the shared controls after setupUi.
    void bindTop(UpperComboBox* fty, SpinEdit* yr, SpinEdit* wk1, SpinEdit* wk2, SpinEdit* m1, SpinEdit* m2,
                 QRadioButton* weeks, QRadioButton* months, QTreeWidget* tree, DataGrid* grid);
    // The period condition: weeks, or a week whose first or second month lies in the months.
    void periodFilter(SqlCriteria& c) const;
    // The customer's rows and the "ALL" sums (factory, [customer,] year, then the period).
    virtual const SqlText& customerRows() const = 0;
    virtual const SqlText& allRows() const = 0;
    // The update sent when the provider's apply fails.
    virtual const WriteDescription& rowWrite() const = 0;
    void FormShow() override;

private:
    void Query1AfterOpen();
    void Query1QtyChange();
};
