/*
 * Shows a menu of master data forms as a child window of the main window's MDI area. The
 * constructor binds buttons to handlers by object name, and the handlers pass straight on to open
 * functions, except one that prints. FormShow then works on the surrounding subwindow, stripping
 * its border icons and centring it, which can't be done before the form sits in one.
 */
#include "analysis/deptmodules/Tfrmmaintenance.h"
#include "ui_Tfrmmaintenance.h"

#include "app/analysis/analysisopen.h"
#include "app/gai/gaiopen.h"
#include "masterdata/calendar/calendaropen.h"
#include "masterdata/customer/customeropen.h"
#include "masterdata/linecalendar/linecalendaropen.h"
#include "masterdata/lineinfo/lineinfoopen.h"
#include "masterdata/profiles/profilesopen.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "transit/setup/setupopen.h"

#include <QMdiArea>
#include <QMdiSubWindow>

FormVar<Tfrmmaintenance> frmmaintenance;

Tfrmmaintenance::Tfrmmaintenance(QWidget* parent)
    : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmmaintenance)
{
    ui->setupUi(this);
    // Object name and handler are matched by string, so both this list and the form design must
    // change together.
    FormKit::wire(this, {{"BitBtn1", &Tfrmmaintenance::BitBtn1Click},
                         {"BitBtn2", &Tfrmmaintenance::BitBtn2Click},
                         {"BitBtn3", &Tfrmmaintenance::BitBtn3Click},
                         {"BitBtn4", &Tfrmmaintenance::BitBtn4Click},
                         {"BitBtn5", &Tfrmmaintenance::BitBtn5Click},
                         {"BitBtn6", &Tfrmmaintenance::BitBtn6Click},
                         {"BitBtn7", &Tfrmmaintenance::BitBtn7Click},
                         {"BitBtn8", &Tfrmmaintenance::BitBtn8Click},
                         {"BitBtn9", &Tfrmmaintenance::BitBtn9Click},
                         {"BitBtn10", &Tfrmmaintenance::BitBtn10Click},
                         {"BitBtn11", &Tfrmmaintenance::BitBtn11Click},
                         {"BitBtn12", &Tfrmmaintenance::BitBtn12Click}});
    FormKit::wireClose(this, "BitBtn13");
}

Tfrmmaintenance::~Tfrmmaintenance() { delete ui; }

void Tfrmmaintenance::FormShow()
{
    // Null while the form isn't held by an MDI subwindow; there is then no frame to adjust.
    QMdiSubWindow* sw = subWindow();
    if (!sw) return;
    // No border icons: neither system menu nor close box.
    const Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // Compared first so that a repeated show doesn't hide and rebuild a frame that already has
    // these flags.
    if (sw->windowFlags() != flags) {
        sw->setWindowFlags(flags);
        // Drops the standard menu that QMdiSubWindow gives itself by default.
        sw->setSystemMenu(nullptr);
        // setWindowFlags hides the widget, so without this the form would vanish. The centring
        // after it skips a maximized window; a 600 x 400 one in a 1000 x 700 viewport goes to (499
        // - 299, 349 - 199) = (200, 150).
        sw->show();
    }
    // centred on the desktop of the child windows
    if (QMdiArea* area = sw->mdiArea(); area && !sw->isMaximized())
        sw->move(area->viewport()->rect().center() - sw->rect().center());
}

void Tfrmmaintenance::BitBtn1Click() { OpenLineProfile(); }

void Tfrmmaintenance::BitBtn2Click() { OpenCompletedProjects(); }

void Tfrmmaintenance::BitBtn3Click() { OpenFactoryProfile(QString()); }

void Tfrmmaintenance::BitBtn4Click() { OpenWorkshopProfile(QString()); }

void Tfrmmaintenance::BitBtn5Click() { OpenCustomerProfileEveryRow(); }

// Shares its opener with the next button; only the code passed differs.
void Tfrmmaintenance::BitBtn6Click() { OpenFactoryCalendarOf(QStringLiteral("HK")); }

void Tfrmmaintenance::BitBtn7Click() { OpenFactoryCalendarOf(QStringLiteral("SL")); }

void Tfrmmaintenance::BitBtn8Click() { OpenDefaultLineCalendar(); }

void Tfrmmaintenance::BitBtn9Click() { OpenCurrentLineCalendar(); }

void Tfrmmaintenance::BitBtn10Click()
{
    // restored also when the run fails
    WaitCursor wait(CursorKind::SQLWait);
    // Has to stay in the scope of wait, whose destructor ends the wait cursor.
    PrintGaiFlagSheets();
}

void Tfrmmaintenance::BitBtn11Click() { OpenGlossary(); }

void Tfrmmaintenance::BitBtn12Click() { OpenAdjustedLineCalendar(); }
