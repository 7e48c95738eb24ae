#pragma once
// AL's Locked QN data: the open locked QNs of one line with the day
// differences of the lock and whether the variance eats into the sample,
// standby and ex-factory buffers (filled by sp_merovan_lockqn per run).
#include "platform/ui/forms.h"

#include <QDateTime>

class ClientDataSet;
class DataGrid;
class DataSource;
namespace Ui { class Tfrmlockedqn; }

class Tfrmlockedqn : public TForm {
    Q_OBJECT
public:
    explicit Tfrmlockedqn(QWidget* parent = nullptr);
    ~Tfrmlockedqn() override;
    Ui::Tfrmlockedqn* ui;

    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;

    // Fills the list of line `line` under stamp `tm` (the procedure only).
    void fill(const QDateTime& tm, const QString& line);
    // Shows the rows of run `tm`.
    void load(const QDateTime& tm);

    void BitBtn1Click();   // Export

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmlockedqn> frmlockedqn;
