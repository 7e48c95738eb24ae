#pragma once
// Production progress of one factory and month through the transit stages,
// computed on the server under a run stamp (t3_temp), with warning colours
// on the subtotal rows; the grid and the month's per-QN flow go to workbooks.
#include "platform/ui/forms.h"

#include <QDate>
#include <QDateTime>

class ClientDataSet;
class DataGrid;
class DataSource;
class QAction;
class QMenu;
struct CellParams;
class GridRow;
namespace Ui { class Tfrmprdprogress; }

namespace prdprogress {
// The red rule of one cell of a subtotal row: field (upper case), the cell's
// value and the row's ttl, TTL_D1 and TTL_D2.
bool isRed(const QString& field, double value, double ttl, int days, int daysToDate);
// The first day of the month and of the next month.
QDate monthStart(int year, int month);
QDate nextMonthStart(int year, int month);
}

class Tfrmprdprogress : public TForm {
    Q_OBJECT
public:
    explicit Tfrmprdprogress(QWidget* parent = nullptr);
    ~Tfrmprdprogress() override;
    Ui::Tfrmprdprogress* ui;
    ClientDataSet* Query1;   // the run's rows
    ClientDataSet* Query2;   // the month's flow per QN ("Detail")
    DataSource* DataSource1;
    DataSource* DataSource2;
    QMenu* pm1;
    QAction* Detail1;        // "Detail", Ctrl+Shift+E, not shown in the menu

    // Shows the rows of a run.
    void loadRun(const QDateTime& tm);
    QDateTime runStamp() const { return tm_; }

public slots:
    void BitBtn3Click();     // OK
    void BitBtn1Click();     // Export
    void Detail1Click();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildGrid();
    void buildDetailGrid();
    void cellParams(const GridRow& r, const QString& field, CellParams& p) const;
    QDateTime tm_;
};

extern FormVar<Tfrmprdprogress> frmprdprogress;
