/*
 * Lets the user pick a start and an end phase and writes them into the current row of the open
 * start-phase form, then closes.
 */
#include "masterdata/plc/Tfrmphsel.h"
#include "ui_Tfrmphsel.h"

#include "masterdata/plc/Tfrmftylearn.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"

FormVar<Tfrmphsel> frmphsel;

Tfrmphsel::Tfrmphsel(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmphsel)
{
    ui->setupUi(this);
    ui->SpinEdit1->setMinValue(1);
    // The start phase stops at 8, while the end phase may go up to 10.
    ui->SpinEdit1->setMaxValue(8);
    ui->SpinEdit2->setMinValue(1);
    ui->SpinEdit2->setMaxValue(10);
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn1Click(); }); });
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmphsel::~Tfrmphsel() { delete ui; }

void Tfrmphsel::setPhases(int from, int to)
{
    ui->SpinEdit1->setValue2(from);
    ui->SpinEdit2->setValue2(to);
}

void Tfrmphsel::BitBtn1Click()
{
    // The other form may be gone, or its dataset closed or empty; then there is no row to change
    // and the dialog just closes.
    if (frmftylearn && frmftylearn->Query1->Active() && !frmftylearn->Query1->IsEmpty()) {
        ClientDataSet* q = frmftylearn->Query1;
        q->Edit();
        q->FieldByName(QStringLiteral("flr"))->setAsInteger(ui->SpinEdit1->Value());
        q->FieldByName(QStringLiteral("tlr"))->setAsFloat(ui->SpinEdit2->Value());
        q->Post();
    }
    Close();
}

void Tfrmphsel::FormClose(CloseAction& action) { action = CloseAction::Free; }
