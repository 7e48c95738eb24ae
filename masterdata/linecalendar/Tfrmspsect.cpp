/*
 * Shows the emarks text of the calendar's current row in a memo bound to the calendar's own
 * DataSource1. openFor rebinds the shared form on each call, and saving is left to the calendar.
 */
#include "masterdata/linecalendar/Tfrmspsect.h"
#include "ui_Tfrmspsect.h"

#include "masterdata/linecalendar/Tfrmcurrcal.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmspsect> frmspsect;

Tfrmspsect::Tfrmspsect(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmspsect)
{
    ui->setupUi(this);
    FormKit::wire(this, {{"BitBtn1", &Tfrmspsect::BitBtn1Click}, {"BitBtn2", &Tfrmspsect::BitBtn2Click}});
}

Tfrmspsect::~Tfrmspsect()
{
    delete ui;
}

Tfrmspsect* Tfrmspsect::openFor(Tfrmcurrcal* calendar)
{
    if (!calendar)
        return nullptr;
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    Tfrmspsect* f = OpenForm(frmspsect, o);
    f->calendar_ = calendar;
    f->ui->DBMemo1->setDataSource(calendar->DataSource1);
    f->ui->DBMemo1->setDataField(QStringLiteral("emarks"));
    return f;
}

void Tfrmspsect::BitBtn1Click()
{
    // Runs the calendar's whole Save handler instead of posting the row from here; once the
    // calendar is destroyed the pointer is null and the click does nothing.
    if (calendar_)
        calendar_->BitBtn2Click();
}

void Tfrmspsect::BitBtn2Click()
{
    Close();
}
