#pragma once
// Logistics Cost: per packing line of a shipped notice, the cartons, weight,
// volume and packing method as shipped and the logistics cost (and, for the
// plant "FJ", the inland transport).
#include "platform/ui/forms.h"

class ClientDataSet;
class DataGrid;
class DataSource;

class Tfrmkestologcst : public TForm {
    Q_OBJECT
public:
    explicit Tfrmkestologcst(QWidget* parent = nullptr);

    ClientDataSet* Query1 = nullptr;   // the notice's packing lines
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;

    void BitBtn1Click();   // Save

protected:
    void FormClose(CloseAction& action) override;

private:
    void Query1AfterPost();
};

extern FormVar<Tfrmkestologcst> frmkestologcst;

// The packing lines of notice `seq`, shown; the "Inland Transport" column only
// for `inlandTransport` (plant FJ). nullptr when not built or not opened.
Tfrmkestologcst* OpenLogisticsCost(int seq, bool inlandTransport);
