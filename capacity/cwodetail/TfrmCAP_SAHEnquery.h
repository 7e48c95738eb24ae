#pragma once
// Cust Styles with SAH & Qty: the customer styles of the style-level
// projection ("Flow" rows) of a year with their SAH and each month's T3 and
// aT3 quantities; read-only, exported to a workbook.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class TfrmCAP_SAHEnquery; }

class TfrmCAP_SAHEnquery : public TForm {
    Q_OBJECT
public:
    explicit TfrmCAP_SAHEnquery(QWidget* parent = nullptr);
    ~TfrmCAP_SAHEnquery() override;
    Ui::TfrmCAP_SAHEnquery* ui;
    ClientDataSet* Query1;
    DataSource* DataSource1;

    // OK: the year's styles.
    Q_INVOKABLE void BitBtn1Click();
    // Export: the grid to a workbook the user names.
    Q_INVOKABLE void BitBtn13Click();

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<TfrmCAP_SAHEnquery> frmCAP_SAHEnquery;
