#pragma once
// The preview's option dialog: Assembly Line or End Phase Ws.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmlineeff_1; }

class Tfrmlineeff_1 : public TForm {
    Q_OBJECT
public:
    explicit Tfrmlineeff_1(QWidget* parent = nullptr);
    ~Tfrmlineeff_1() override;
    Ui::Tfrmlineeff_1* ui;

    void BitBtn1Click();       // Preview
};

extern FormVar<Tfrmlineeff_1> frmlineeff_1;
