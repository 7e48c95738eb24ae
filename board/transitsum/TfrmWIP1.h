#pragma once
// Quantity of Picked / T1 / Sewn: what passed one transit point in a period,
// by WO, colour, RWO and line; the server sorts by the marked title columns.
#include "platform/ui/forms.h"

#include <QDate>
#include <QStringList>

class ClientDataSet;
class DataSource;
class DataGrid;
class GridColumn;
namespace Ui { class TfrmWIP1; }

class TfrmWIP1 : public TForm {
    Q_OBJECT
public:
    explicit TfrmWIP1(QWidget* parent = nullptr);
    ~TfrmWIP1() override;
    Ui::TfrmWIP1* ui;

    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource3 = nullptr;

    // The opener's set-up: both dates and the transit point.
    void setUp(const QDate& day, const QString& point);

    void DateEdit1Change();
    void DBGridEh1TitleBtnClick(GridColumn& column, bool addToMarks);
    void DBGridEh1SortMarkingChanged();
    // The order clause of the marked columns, in marking order.
    QString orderClause() const;
    QString lastStatement() const { return lastSql_; }

protected:
    void FormClose(CloseAction& action) override;

private:
    void reload(const QString& order);
    QStringList marked_;   // fields in the order they were marked
    bool settingUp_ = false;
    QString lastSql_;
};

extern FormVar<TfrmWIP1> frmWIP1;
