#pragma once
// Transit Flow: picked, T1, sewn and T2 totals day by day over a period, for
// all projects or one.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
class DataPipeline;
class Report;
namespace Ui { class Tfrmtransit_temp; }

class Tfrmtransit_temp : public TForm {
    Q_OBJECT
public:
    explicit Tfrmtransit_temp(QWidget* parent = nullptr);
    ~Tfrmtransit_temp() override;
    Ui::Tfrmtransit_temp* ui;

    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource2 = nullptr;
    DataPipeline* ppDBPipeline1 = nullptr;
    Report* ppReport1 = nullptr;

    void BitBtn1Click();   // Preview

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmtransit_temp> frmtransit_temp;
