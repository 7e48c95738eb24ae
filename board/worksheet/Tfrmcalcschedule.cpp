#include "board/worksheet/Tfrmcalcschedule.h"
#include "ui_Tfrmcalcschedule.h"

#include "board/worksheet/Tworksheet1.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmcalcschedule> frmcalcschedule;

Tfrmcalcschedule::Tfrmcalcschedule(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmcalcschedule)
{
    ui->setupUi(this);
    FormKit::wire(this, {{"BitBtn1", &Tfrmcalcschedule::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmcalcschedule::~Tfrmcalcschedule() { delete ui; }

void Tfrmcalcschedule::FormClose(CloseAction& action) { action = CloseAction::Free; }

// The date and section go into the board's current row, which is posted
// (written back) before the board re-schedules its line.
void Tfrmcalcschedule::BitBtn1Click()
{
    WaitCursor wait;
    struct CloseAtEnd {
        Tfrmcalcschedule* f;
        ~CloseAtEnd() { f->Close(); }
    } closing{this};
    const QDate day = ui->DateEdit1->Date();
    if (ZeroDate::isEmpty(day) || !frmworksheet1)
        return;
    ClientDataSet* ds = frmworksheet1->tblshedule;
    ds->Edit();
    ds->FieldByName(QStringLiteral("cfksjs"))->setValue(double(ui->SpinEdit1->value()));
    ds->FieldByName(QStringLiteral("cfksrq"))->setValue(day);
    ds->Post();
    frmworksheet1->BitBtn1Click();
}
