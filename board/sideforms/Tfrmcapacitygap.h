#pragma once
// Capacity GAP: for a factory's workshop, the last QN of each live line
// against the first and last QN of the plant's pool line, with the open
// quantities and the gap in days (filled by sp_merovan_simws per run).
#include "platform/ui/forms.h"

#include <QDateTime>

class ClientDataSet;
class DataGrid;
class DataSource;
namespace Ui { class Tfrmcapacitygap; }

class Tfrmcapacitygap : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcapacitygap(QWidget* parent = nullptr);
    ~Tfrmcapacitygap() override;
    Ui::Tfrmcapacitygap* ui;

    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;

    // Fills the run `tm` of factory `fty` and workshop `ws` (empty: all).
    void fill(const QDateTime& tm, const QString& fty, const QString& ws);
    void load(const QDateTime& tm);

    void BitBtn1Click();   // Export

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmcapacitygap> frmcapacitygap;
