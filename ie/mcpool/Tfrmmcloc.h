#pragma once
// Location of Mc: sets the location (mstt) and status (msta) of the pool's
// current machine.
#include "platform/ui/forms.h"

class Tfrmallmc;
class QRadioButton;
namespace Ui { class Tfrmmcloc; }

class Tfrmmcloc : public TForm {
    Q_OBJECT
public:
    explicit Tfrmmcloc(QWidget* parent = nullptr);
    ~Tfrmmcloc() override;
    Ui::Tfrmmcloc* ui;
    // Fills the lists for the pool's current machine and selects its location.
    void presetFrom(Tfrmallmc& pool);
public slots:
    void BitBtn1Click();   // Confirm
};

extern FormVar<Tfrmmcloc> frmmcloc;
