/*
 * Gives SalesBudgetView what the plain budget needs: rows of kind "B", made by sp_cap_genoabudget,
 * and no amendment number, so the node queries carry no ver condition. Tree, grid and row writing
 * stay in the base class.
 */
#include "capacity/budget/Tfrmnewcap_salesbudget.h"
#include "ui_Tfrmnewcap_salesbudget.h"

#include "capacity/budget/budget_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmnewcap_salesbudget> frmnewcap_salesbudget;

Tfrmnewcap_salesbudget::Tfrmnewcap_salesbudget(QWidget* parent)
    : SalesBudgetView(parent), ui(new Ui::Tfrmnewcap_salesbudget)
{
    ui->setupUi(this);
    // Must follow setupUi, which makes these widgets; the base class's pointers are null until
    // this call.
    bindTop(ui->ComboBox1, ui->SpinEdit1, ui->TreeView1, ui->DBGridEh1);
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_salesbudget::BitBtn1Click},
                         {"BitBtn2", &Tfrmnewcap_salesbudget::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
}

Tfrmnewcap_salesbudget::~Tfrmnewcap_salesbudget() { delete ui; }

void Tfrmnewcap_salesbudget::generate()
{
    Query2->ExecuteWith(budget_sql::sql("genBudget"), {factory(), year()});
}

void Tfrmnewcap_salesbudget::BitBtn2Click()
{
    if (Query1->Active())
        FormKit::post(*Query1);
}
