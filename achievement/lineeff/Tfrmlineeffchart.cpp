/*
 * Asks for the counting mode and the format, then starts the chart run on the line efficiency
 * form. The mode must be stored with setSpe first, because printeffchart reads it there.
 */
#include "achievement/lineeff/Tfrmlineeffchart.h"
#include "ui_Tfrmlineeffchart.h"

#include "achievement/lineeff/Tfrmlineeff.h"
#include "platform/ui/formkit.h"
#include "platform/ui/radiogroup.h"

#include <QRadioButton>

FormVar<Tfrmlineeffchart> frmlineeffchart;

Tfrmlineeffchart::Tfrmlineeffchart(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmlineeffchart"));
    ui = new Ui::Tfrmlineeffchart;
    ui->setupUi(this);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    ui->xh1->setItems({QStringLiteral("Format 1"), QStringLiteral("Format 2")});
    ui->xh1->setItemIndex(0);
    FormKit::wire(this, {{"BitBtn1", &Tfrmlineeffchart::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmlineeffchart::~Tfrmlineeffchart() { delete ui; }

void Tfrmlineeffchart::BitBtn1Click()
{
    Tfrmlineeff* f = frmlineeff;
    if (!f) return;
    f->setSpe(ui->rb1->isChecked());
    // With no format chosen the dialog stays open, though the mode is already stored.
    if (ui->xh1->ItemIndex() < 0) return;
    // The index is passed as text: "0" is Format 1.
    f->printeffchart(QString::number(ui->xh1->ItemIndex()));
    Close();
}
