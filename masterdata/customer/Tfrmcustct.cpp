/*
 * Lets the user tick one or both prints and runs them through the open customer form, whose
 * filters decide whether a print may start. A print needs a customer name or a division in those
 * filters; the other filters do not count.
 */
#include "masterdata/customer/Tfrmcustct.h"
#include "ui_Tfrmcustct.h"

#include "masterdata/customer/Tfrmcustomer.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QScreen>

FormVar<Tfrmcustct> frmcustct;

Tfrmcustct::Tfrmcustct(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmcustct)
{
    ui->setupUi(this);
    FormKit::wire(this, {{"BitBtn1", &Tfrmcustct::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
    // Subtracting the form's own centre from the screen's gives the top left corner that centres
    // it.
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

Tfrmcustct::~Tfrmcustct() { delete ui; }

void Tfrmcustct::BitBtn1Click()
{
    if (!frmcustomer)
        return;
    const customer::CycleFilter f = frmcustomer->cycleFilter();
    const bool filtered = !f.name.isEmpty() || !f.division.isEmpty();
    const bool profile = ui->chk1->isChecked(), total = ui->chk2->isChecked();
    if (profile && filtered)
        frmcustomer->previewformat1_1();
    // With both ticked, the profile print comes first and the second waits for OK.
    if (profile && total) {
        if (MessageBox(QStringLiteral("Continue?"), QStringLiteral("Confirmation"), MB_OKCANCEL | MB_ICONQUESTION) == IDOK
            && filtered)
            frmcustomer->previewformat2();
    } else if (total && filtered) {
        frmcustomer->previewformat2();
    }
}

void Tfrmcustct::FormClose(CloseAction& action) { action = CloseAction::Free; }
