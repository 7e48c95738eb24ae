/*
 * Shows the SC meeting reports form, connects BitBtn3 to closing it, and asks for the form to be
 * freed on close.
 */
#include "capacity/reports/Tfrmnewcap_screport.h"
#include "ui_Tfrmnewcap_screport.h"

#include "platform/ui/formkit.h"

FormVar<Tfrmnewcap_screport> frmnewcap_screport;

Tfrmnewcap_screport::Tfrmnewcap_screport(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_screport)
{
    ui->setupUi(this);
    // "Factory Capacity Forcast" and "CP - Current && Forcast Details" do nothing.
    FormKit::wireClose(this, "BitBtn3");
}

// The ui structure has no Qt parent and is deleted here.
Tfrmnewcap_screport::~Tfrmnewcap_screport() { delete ui; }

void Tfrmnewcap_screport::FormClose(CloseAction& action) { action = CloseAction::Free; }
