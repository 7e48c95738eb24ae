/*
 * Edits the planned stage quantities of the line that is current in the packing plan form. It
 * holds no data of its own: the edits are bound to that form's Query2, and posting there runs the
 * plan's AfterPost handler, which saves the row. The plan form must therefore exist both when the
 * dialog is made and when the button is pressed.
 */
#include "analysis/packing/Tfrmpack_projection.h"
#include "ui_Tfrmpack_projection.h"

#include "analysis/packing/Tfrmpackplan.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmpack_projection> frmpack_projection;

namespace {
// The order pairs with DBEdit1 to DBEdit6, and the same list serves the one-for-all write.
const char* const kPlanned[] = {"t2_p", "ip1_p", "ip2_p", "cp1_p", "cp2_p", "t3_p"};
}

Tfrmpack_projection::Tfrmpack_projection(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmpack_projection)
{
    ui->setupUi(this);
    if (frmpackplan) {
        ui->DBText1->setDataSource(frmpackplan->DataSource2);
        ui->DBText1->setDataField(QStringLiteral("sqty"));
        DBEdit* edits[] = {ui->DBEdit1, ui->DBEdit2, ui->DBEdit3, ui->DBEdit4, ui->DBEdit5, ui->DBEdit6};
        for (int i = 0; i < 6; ++i) {
            edits[i]->setDataSource(frmpackplan->DataSource2);
            edits[i]->setDataField(QString::fromLatin1(kPlanned[i]));
        }
    }
    FormKit::wire(this, {{"BitBtn1", &Tfrmpack_projection::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmpack_projection::~Tfrmpack_projection() { delete ui; }

void OpenPackProjection(int sqty)
{
    // An open dialog is reused and only gets the new quantity.
    if (!frmpack_projection)
        frmpack_projection = new Tfrmpack_projection();
    frmpack_projection->ui->SpinEdit1->setValue(sqty);
    frmpack_projection->show();
    frmpack_projection->raise();
}

void Tfrmpack_projection::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmpack_projection::BitBtn1Click()
{
    // The plan's line is gone with its form: the dialog closes.
    if (!frmpackplan) {
        close();
        return;
    }
    ClientDataSet* plan = frmpackplan->Query2;
    if (!plan->Active() || plan->IsEmpty())
        return;
    // Checked, the spin box value goes into all six stages and replaces what they held.
    if (ui->xh1->isChecked()) {
        plan->Edit();
        for (const char* f : kPlanned)
            plan->FieldByName(QString::fromLatin1(f))->setValue(ui->SpinEdit1->value());
        FormKit::post(*plan);
        return;
    }
    // Moves text still being typed into the dataset, which the post would otherwise miss.
    CommitPendingEdits(this);
    FormKit::post(*plan);
}
