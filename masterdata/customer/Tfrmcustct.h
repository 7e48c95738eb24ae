#pragma once
// Preview formats of the cycle-time list: which of the two prints to preview.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmcustct; }

class Tfrmcustct : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcustct(QWidget* parent = nullptr);
    ~Tfrmcustct() override;
    Ui::Tfrmcustct* ui;
    void BitBtn1Click();   // Preview
protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmcustct> frmcustct;
