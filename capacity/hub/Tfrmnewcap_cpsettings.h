#pragma once
// "Capacity Planning - Default Setup": the master data capacity planning draws on.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmnewcap_cpsettings; }
class ClientDataSet;

class Tfrmnewcap_cpsettings : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_cpsettings(QWidget* parent = nullptr);
    ~Tfrmnewcap_cpsettings() override;
    Ui::Tfrmnewcap_cpsettings* ui;
    ClientDataSet* ClientDataSet2 = nullptr;

    void BitBtn16Click();
    void BitBtn18Click();
    void BitBtn19Click();
    void BitBtn17Click();
    void BitBtn7Click();
    void BitBtn2Click();
    void BitBtn1Click();
    void BitBtn20Click();
    void BitBtn3Click();

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmnewcap_cpsettings> frmnewcap_cpsettings;

// The default-setup launcher, created when absent and shown.
TForm* OpenDefaultSetupLauncher();
