/*
 * Prints one day's style images: applySetUp takes the caption and the day from the launcher, and a
 * Preview click sends the trimmed factory and workshop texts, the MM module's customer and that
 * day to the printing call.
 */
#include "analysis/dashboard/Tfrmoareport2.h"
#include "ui_Tfrmoareport2.h"

#include "platform/ui/centred.h"
#include "app/analysis/analysisopen.h"
#include "app/gai/gaiopen.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QDate>

FormVar<Tfrmoareport2> frmoareport2;

Tfrmoareport2::Tfrmoareport2(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmoareport2"));
    ui = new Ui::Tfrmoareport2;
    ui->setupUi(this);
    ui->ComboBox1->setEditText(QStringLiteral("SL"));
    ui->ComboBox2->setEditText(QStringLiteral("4B"));
    FormKit::wire(this, {{"BitBtn1", &Tfrmoareport2::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
    centreOnDesktop(this);
}

Tfrmoareport2::~Tfrmoareport2() { delete ui; }

void Tfrmoareport2::BitBtn1Click()
{
    WaitCursor wait;
    // only the page the launcher opened under its style image caption prints
    if (Caption() != QLatin1String("WIP Style Image && Color Plate Illustration - Workshop")) return;
    PrintGaiStyleImages(ui->ComboBox1->currentText().trimmed(), ui->ComboBox2->currentText().trimmed(), MmModuleCustomer(),
                        ui->DateEdit1->Date());
}

void Tfrmoareport2::applySetUp(const StyleImageSetUp& s)
{
    // BitBtn1Click compares this caption as a whole, so the page opens under any other wording but
    // its Preview returns without printing.
    setCaption(s.caption);
    ui->DateEdit1->setDate2(s.day);
}
