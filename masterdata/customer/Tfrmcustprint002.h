#pragma once
// Holds the "Customer Profile - Cycle Time" print on its own list of
// cust_exfty; never shown (the Customer Profile fills and prints it).
#include "platform/data/clientdataset.h"
#include "platform/ui/forms.h"

class Report;

class Tfrmcustprint002 : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcustprint002(QWidget* parent = nullptr);
    ClientDataSet* Query2;
    DataSource* DataSource2;
    Report* ppReport2();     // built on first use
protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmcustprint002> frmcustprint002;
