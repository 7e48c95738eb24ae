#include "board/worksheet/Tfrmcalcschedule.h"
#include "ui_Tfrmcalcschedule.h"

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

// The date and section go into the row of the QN the window was opened for,
// which is written back before the board re-schedules that QN's line.
void Tfrmcalcschedule::BitBtn1Click()
{
    WaitCursor wait;
    struct CloseAtEnd {
        Tfrmcalcschedule* f;
        ~CloseAtEnd() { f->Close(); }
    } closing{this};
    const QDate day = ui->DateEdit1->Date();
    BoardContext* b = board();
    if (ZeroDate::isEmpty(day) || !b)
        return;
    const bool held = b->editQn(qn(), [&](ClientDataSet& ds) {
        ds.FieldByName(QStringLiteral("cfksjs"))->setValue(double(ui->SpinEdit1->value()));
        ds.FieldByName(QStringLiteral("cfksrq"))->setValue(day);
    });
    if (held) b->rescheduleQn(qn());
}
