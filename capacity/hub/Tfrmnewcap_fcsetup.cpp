/*
 * Shows a small launcher whose one working button opens the factory setup.
 */
#include "capacity/hub/Tfrmnewcap_fcsetup.h"
#include "ui_Tfrmnewcap_fcsetup.h"

#include "app/capacity/capacityopen.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmnewcap_fcsetup> frmnewcap_fcsetup;

Tfrmnewcap_fcsetup::Tfrmnewcap_fcsetup(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_fcsetup)
{
    ui->setupUi(this);
    FormKit::wire(this, {{"BitBtn2", &Tfrmnewcap_fcsetup::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
    // BitBtn1 (sub-contracting) does nothing.
}

Tfrmnewcap_fcsetup::~Tfrmnewcap_fcsetup() { delete ui; }

void Tfrmnewcap_fcsetup::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_fcsetup::BitBtn2Click() { OpenFactorySetup(); }

// The name passed here has to match the one used in registerCapacityHubForms, since the form is
// found by that string.
TForm* OpenCreateLauncher() { return OpenRegistered<Tfrmnewcap_fcsetup>(QStringLiteral("Tfrmnewcap_fcsetup")); }
