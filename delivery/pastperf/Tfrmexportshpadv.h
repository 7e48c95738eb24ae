#pragma once
// Export Shipping Advice to Excel: the advice lines of one factory whose
// actual ex-factory date lies in a range, one line per notice, invoice, SO, WO
// and colour, with the customs description and value.
#include "platform/ui/forms.h"

class ClientDataSet;
class DateEdit;
class QComboBox;

class Tfrmexportshpadv : public TForm {
    Q_OBJECT
public:
    explicit Tfrmexportshpadv(QWidget* parent = nullptr);
    QComboBox* ComboBox1 = nullptr;
    DateEdit* DateEdit1 = nullptr;
    DateEdit* DateEdit2 = nullptr;
    ClientDataSet* Query1 = nullptr;
    void BitBtn1Click();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmexportshpadv> frmexportshpadv;
