#pragma once
// WO list without SAH: the work orders of the CWO copy whose SAH is still 0
// (aT3 from 2022), one row per WO, style and aT3 date with the summed
// quantity; read-only, exported to a workbook.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmcap_wowithoutsah; }

class Tfrmcap_wowithoutsah : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcap_wowithoutsah(QWidget* parent = nullptr);
    ~Tfrmcap_wowithoutsah() override;
    Ui::Tfrmcap_wowithoutsah* ui;
    ClientDataSet* Query1;
    DataSource* DataSource1;

    // Export: the grid to a workbook the user names.
    Q_INVOKABLE void BitBtn13Click();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmcap_wowithoutsah> frmcap_wowithoutsah;
