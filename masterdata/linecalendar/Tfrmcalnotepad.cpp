/*
 * Shows the lmemo field of a calendar's current day in a window of its own. The memo is bound to
 * the calendar's DataSource1, so it edits the calendar's row directly and Save is handed back to
 * that calendar.
 */
#include "masterdata/linecalendar/Tfrmcalnotepad.h"
#include "ui_Tfrmcalnotepad.h"

#include "masterdata/linecalendar/TLineCalForm.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmcalnotepad> frmcalnotepad;

Tfrmcalnotepad::Tfrmcalnotepad(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmcalnotepad)
{
    ui->setupUi(this);
    FormKit::wire(this, {{"BitBtn1", &Tfrmcalnotepad::BitBtn1Click}, {"BitBtn2", &Tfrmcalnotepad::BitBtn2Click}});
}

Tfrmcalnotepad::~Tfrmcalnotepad()
{
    delete ui;
}

Tfrmcalnotepad* Tfrmcalnotepad::openFor(TLineCalForm* calendar)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    Tfrmcalnotepad* f = OpenForm(frmcalnotepad, o);
    // Bound again on each call, so an already open notepad moves to the calendar that asked last.
    // The QPointer turns null when that calendar is destroyed.
    f->calendar_ = calendar;
    f->ui->DBMemo1->setDataSource(calendar->DataSource1);
    f->ui->DBMemo1->setDataField(QStringLiteral("lmemo"));
    return f;
}

void Tfrmcalnotepad::BitBtn1Click()
{
    if (calendar_)   // a notepad that outlived its calendar saves nothing
        calendar_->BitBtn2Click();
}

void Tfrmcalnotepad::BitBtn2Click()
{
    // Only closes; an unsaved memo stays with the calendar's row.
    Close();
}
