#pragma once
// Logistics Info for our land cost analysis: the land-logistics rates per
// factory and customer (read-only) and two previews for the hub's factory,
// customer and weeks: cartons, weight and volume weight per shipped line, and
// the actual logistics cost per carton and piece against the budget.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataGrid;
class DataPipeline;
class DataSource;
class QCheckBox;
class QComboBox;
class Report;

class Tfrmloginfo : public TForm {
    Q_OBJECT
public:
    explicit Tfrmloginfo(QWidget* parent = nullptr);

    DataGrid* DBGridEh1 = nullptr;
    QComboBox* ComboBox1 = nullptr;   // packing method
    QCheckBox* chk2 = nullptr;        // Without Brand Code
    ClientDataSet* Query1 = nullptr;  // rates
    ClientDataSet* Query2 = nullptr;
    ClientDataSet* Query4 = nullptr;
    ClientDataSet* Query5 = nullptr;
    ClientDataSet* Query6 = nullptr;
    ClientDataSet* Query7 = nullptr;
    ClientDataSet* Query8 = nullptr;
    DataSource* DataSource1 = nullptr;
    Report* ppReport1 = nullptr;      // cartons, weight and volume weight
    Report* ppReport2 = nullptr;      // cost against budget

    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildInfoReport();
    void buildCostReport();
    QVariantList hubArgs(bool withCustomer) const;   // the hub's factory, weeks (and customer, method)
    QString packing() const;
};

extern FormVar<Tfrmloginfo> frmloginfo;
