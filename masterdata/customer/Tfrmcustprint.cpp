/*
 * Passes the customer and style entered in a small dialog to printSizeRatio of the customer form,
 * which does the printing.
 */
#include "masterdata/customer/Tfrmcustprint.h"
#include "ui_Tfrmcustprint.h"

#include "masterdata/customer/Tfrmcustomer.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmcustprint> frmcustprint;

Tfrmcustprint::Tfrmcustprint(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmcustprint)
{
    ui->setupUi(this);
    ui->ComboBox1->setInsertPolicy(QComboBox::InsertAlphabetically);
    FormKit::wire(this, {{"BitBtn1", &Tfrmcustprint::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmcustprint::~Tfrmcustprint() { delete ui; }

bool Tfrmcustprint::onlyRatio() const { return ui->opt1->isChecked(); }

void Tfrmcustprint::BitBtn1Click()
{
    // Without a tick in chk4, or with no customer form to run the print, the click ends here
    // without a message.
    if (!ui->chk4->isChecked() || !frmcustomer)
        return;
    WaitCursor wait(CursorKind::HourGlass);
    frmcustomer->printSizeRatio(ui->ComboBox1->currentText(), ui->Edit1->text(), onlyRatio());
}

void Tfrmcustprint::FormClose(CloseAction& action) { action = CloseAction::Free; }
