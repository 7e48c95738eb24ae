/*
 * Leads through the steps of the capacity setup: the plain steps open their form at once, and two
 * others first pass a check. Review Balancing is held back while order data is being synchronised,
 * and Master Lock Balancing asks for a user right. Both checks read through the form's own Query2,
 * and a refusal shows a message and opens nothing.
 */
#include "capacity/hub/Tfrmnewcap_fcbal.h"
#include "ui_Tfrmnewcap_fcbal.h"

#include "app/capacity/capacityopen.h"
#include "app/rights/rights.h"
#include "capacity/hub/hublaunch.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmnewcap_fcbal> frmnewcap_fcbal;

Tfrmnewcap_fcbal::Tfrmnewcap_fcbal(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_fcbal)
{
    ui->setupUi(this);
    Query2 = FormKit::dataSet(this, "Query2");
    for (QWidget* b : {ui->BitBtn2, ui->BitBtn4, ui->BitBtn6, ui->BitBtn7, ui->BitBtn8})
        b->setVisible(false);
    // Besides being hidden this button is disabled, and no click method is wired to it.
    ui->BitBtn8->setEnabled(false);
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_fcbal::BitBtn1Click},
                         {"BitBtn3", &Tfrmnewcap_fcbal::BitBtn3Click},
                         {"BitBtn5", &Tfrmnewcap_fcbal::BitBtn5Click},
                         {"BitBtn2", &Tfrmnewcap_fcbal::BitBtn2Click},
                         {"BitBtn4", &Tfrmnewcap_fcbal::BitBtn4Click},
                         {"BitBtn6", &Tfrmnewcap_fcbal::BitBtn6Click}});
    FormKit::wireClose(this, "BitBtn9");
    FormKit::wireClose(this, "BitBtn7");
}

Tfrmnewcap_fcbal::~Tfrmnewcap_fcbal() { delete ui; }

void Tfrmnewcap_fcbal::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_fcbal::BitBtn1Click() { OpenResourcesSetup(); }
void Tfrmnewcap_fcbal::BitBtn3Click() { OpenFirstChoice(FirstChoiceMode::SetupAdjustment); }
void Tfrmnewcap_fcbal::BitBtn5Click() { OpenFirstChoice(FirstChoiceMode::SetupConfirmation); }
void Tfrmnewcap_fcbal::BitBtn4Click() { OpenFirstChoice(FirstChoiceMode::ChooseConfirm); }

// Review Balancing: refused while the order synchronisation holds a stamp.
void Tfrmnewcap_fcbal::BitBtn2Click()
{
    // The state is read afresh at each click, because a synchronisation can begin or end while
    // this window stays open.
    if (caphub::synchronising(*Query2)) {
        ShowMessage(QStringLiteral("RWO data synchronization is not finished, pls wait!"));
        return;
    }
    OpenFactorySimulation(SimulationMode::ReviewBalancing);
}

// Master Lock Balancing: only with the right mlock.
void Tfrmnewcap_fcbal::BitBtn6Click()
{
    bool allowed = false;
    {
        // The inner block ends the wait cursor's life before a message or the next form appears.
        // That is why allowed is declared outside it.
        WaitCursor wait(CursorKind::SQLWait);
        allowed = HasRight(QStringLiteral("mlock"), *Query2);
    }
    if (!allowed) {
        ShowMessage(QStringLiteral("You have not right!"));
        return;
    }
    // The forms behind this button and BitBtn3, BitBtn5 and BitBtn4 come from one opener; the mode
    // alone tells them apart.
    OpenFirstChoice(FirstChoiceMode::MasterLock);
}

TForm* OpenCapacitySetupLauncher() { return OpenRegistered<Tfrmnewcap_fcbal>(QStringLiteral("Tfrmnewcap_fcbal")); }
