/*
 * Offers two working buttons, one opening the factory capacity setup and one closing the form,
 * which is freed on close and keeps no data of its own.
 */
#include "capacity/balancing/Tfrmnewcap_budget.h"
#include "ui_Tfrmnewcap_budget.h"

#include "app/capacity/capacityopen.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmnewcap_budget> frmnewcap_budget;

Tfrmnewcap_budget::Tfrmnewcap_budget(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_budget)
{
    ui->setupUi(this);
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_budget::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn4");
    // "Sales Projection - Budget" and "Master Locked" do nothing.
}

Tfrmnewcap_budget::~Tfrmnewcap_budget() { delete ui; }

void Tfrmnewcap_budget::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_budget::BitBtn1Click() { OpenFactorySetup(); }
