/*
 * Opens the forms where capacity planning's master data is kept, each button being one call to an
 * opener. Openers shared with the hub go through caphub, while the head-count form is reached by
 * three buttons that differ only in the mode they pass. The window itself is opened through
 * OpenDefaultSetupLauncher, which looks it up by its registered name.
 */
#include "capacity/hub/Tfrmnewcap_cpsettings.h"
#include "ui_Tfrmnewcap_cpsettings.h"

#include "app/capacity/capacityopen.h"
#include "capacity/hub/hublaunch.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmnewcap_cpsettings> frmnewcap_cpsettings;

Tfrmnewcap_cpsettings::Tfrmnewcap_cpsettings(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_cpsettings)
{
    ui->setupUi(this);
    ClientDataSet2 = FormKit::dataSet(this, "ClientDataSet2");
    // BitBtn1, BitBtn20 and BitBtn3 are hidden but still wired below, so they work again as soon
    // as they are made visible.
    for (QWidget* b : {ui->BitBtn1, ui->BitBtn20, ui->BitBtn3, ui->BitBtn4, ui->BitBtn5})
        b->setVisible(false);
    FormKit::wire(this, {{"BitBtn16", &Tfrmnewcap_cpsettings::BitBtn16Click},
                         {"BitBtn18", &Tfrmnewcap_cpsettings::BitBtn18Click},
                         {"BitBtn19", &Tfrmnewcap_cpsettings::BitBtn19Click},
                         {"BitBtn17", &Tfrmnewcap_cpsettings::BitBtn17Click},
                         {"BitBtn7", &Tfrmnewcap_cpsettings::BitBtn7Click},
                         {"BitBtn2", &Tfrmnewcap_cpsettings::BitBtn2Click},
                         {"BitBtn1", &Tfrmnewcap_cpsettings::BitBtn1Click},
                         {"BitBtn20", &Tfrmnewcap_cpsettings::BitBtn20Click},
                         {"BitBtn3", &Tfrmnewcap_cpsettings::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn6");
    // BitBtn4 (specific WF) and BitBtn5 (bonding WF) do nothing.
}

Tfrmnewcap_cpsettings::~Tfrmnewcap_cpsettings() { delete ui; }

// Closing asks for the form to be freed instead of hidden, so nothing entered or selected in it
// carries over to the next opening.
void Tfrmnewcap_cpsettings::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_cpsettings::BitBtn16Click() { caphub::openPastPerformance(); }
void Tfrmnewcap_cpsettings::BitBtn18Click() { caphub::openCalendar(); }
void Tfrmnewcap_cpsettings::BitBtn19Click() { caphub::openCustomerProfile(); }
void Tfrmnewcap_cpsettings::BitBtn17Click() { caphub::openLineProfile(); }
void Tfrmnewcap_cpsettings::BitBtn7Click() { OpenHeadCount(HeadCountMode::AssemblyLine); }
void Tfrmnewcap_cpsettings::BitBtn2Click() { OpenCustomerAheadDays(); }
void Tfrmnewcap_cpsettings::BitBtn1Click() { OpenCapacityElements(); }
void Tfrmnewcap_cpsettings::BitBtn20Click() { OpenHeadCount(HeadCountMode::BhdlLine); }
void Tfrmnewcap_cpsettings::BitBtn3Click() { OpenHeadCount(HeadCountMode::BhdlCoreTech); }

TForm* OpenDefaultSetupLauncher()
{
    // The string must equal the name given to RegisterForm in registerCapacityHubForms, and the
    // template argument must be the class registered under it.
    return OpenRegistered<Tfrmnewcap_cpsettings>(QStringLiteral("Tfrmnewcap_cpsettings"));
}
