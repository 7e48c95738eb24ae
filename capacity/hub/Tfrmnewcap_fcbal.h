#pragma once
// "CP - Capcity Setup (based on T3 dd)": the steps of the factory-capacity setup.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmnewcap_fcbal; }
class ClientDataSet;

class Tfrmnewcap_fcbal : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_fcbal(QWidget* parent = nullptr);
    ~Tfrmnewcap_fcbal() override;
    Ui::Tfrmnewcap_fcbal* ui;
    ClientDataSet* Query2 = nullptr;

    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn5Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void BitBtn6Click();

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmnewcap_fcbal> frmnewcap_fcbal;

// The capacity-setup launcher, created when absent and shown.
TForm* OpenCapacitySetupLauncher();
