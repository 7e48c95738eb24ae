/*
 * Shows a small chooser window and opens the factory calendar from it as a normal window.
 * showCalendarChooser is the way in, and BitBtn1Click leads on to the calendar; both windows are
 * centred on the main window.
 */
#include "masterdata/calendar/Tfrmnewcap_calendar.h"
#include "ui_Tfrmnewcap_calendar.h"

#include "masterdata/calendar/Tfrmftycalendar.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QScreen>

FormVar<Tfrmnewcap_calendar> frmnewcap_calendar;

namespace {
// Centres a top-level window on the main window (or its screen).
void centreOnMainWindow(QWidget* w)
{
    const QWidget* m = FormHost::mainWindow();
    const QRect r = m ? m->frameGeometry() : (w->screen() ? w->screen()->availableGeometry() : QRect());
    // Half the size is taken off the centre to get the top-left corner: centre (960, 540) and a
    // 400 by 300 window give (760, 390). Without a valid rectangle the window stays where it is.
    if (r.isValid())
        w->move(r.center() - QPoint(w->width() / 2, w->height() / 2));
}
} // namespace

Tfrmnewcap_calendar::Tfrmnewcap_calendar(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmnewcap_calendar)
{
    ui->setupUi(this);
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_calendar::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn5");
}

Tfrmnewcap_calendar::~Tfrmnewcap_calendar() { delete ui; }

void Tfrmnewcap_calendar::FormShow() { centreOnMainWindow(this); }

void Tfrmnewcap_calendar::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_calendar::BitBtn1Click()
{
    // Created without being shown, so that style, state and place are set before the user sees it.
    Tfrmftycalendar* f = CreateForm(frmftycalendar, FormOwner::None, ShowAs::None);
    f->setFormStyle(FormStyle::Normal);
    f->setNormal();
    centreOnMainWindow(f);
    f->Show();
    f->raise();
    FormHost::addTestMark(f);
}

Tfrmnewcap_calendar* showCalendarChooser()
{
    Tfrmnewcap_calendar* c = CreateForm(frmnewcap_calendar, FormOwner::None);
    c->Show();
    c->raise();
    return c;
}
