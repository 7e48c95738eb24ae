#pragma once
// "Capacity Planning - Create": the monthly setup.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmnewcap_fcsetup; }

class Tfrmnewcap_fcsetup : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_fcsetup(QWidget* parent = nullptr);
    ~Tfrmnewcap_fcsetup() override;
    Ui::Tfrmnewcap_fcsetup* ui;

    void BitBtn2Click();

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmnewcap_fcsetup> frmnewcap_fcsetup;

// The create launcher, created when absent and shown.
TForm* OpenCreateLauncher();
