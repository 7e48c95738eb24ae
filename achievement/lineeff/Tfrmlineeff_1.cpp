/*
 * Asks for the counting mode and starts the preview on the line efficiency form. The choice is
 * stored there with setSpe before Previewclick, which reads it back through spe(), so that order
 * matters. The dialog closes whether or not the form still exists.
 */
#include "achievement/lineeff/Tfrmlineeff_1.h"
#include "ui_Tfrmlineeff_1.h"

#include "achievement/lineeff/Tfrmlineeff.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QRadioButton>

FormVar<Tfrmlineeff_1> frmlineeff_1;

Tfrmlineeff_1::Tfrmlineeff_1(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmlineeff_1"));
    ui = new Ui::Tfrmlineeff_1;
    ui->setupUi(this);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    FormKit::wire(this, {{"BitBtn1", &Tfrmlineeff_1::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmlineeff_1::~Tfrmlineeff_1() { delete ui; }

void Tfrmlineeff_1::BitBtn1Click()
{
    // Ignored once the line-efficiency form is gone.
    if (Tfrmlineeff* f = frmlineeff) {
        f->setSpe(ui->rb1->isChecked());
        f->Previewclick();
    }
    Close();
}
