/*
 * Opens the calendar, shift and efficiency forms for callers that need not know the form classes.
 * Apart from the chooser, each opener goes through OpenRegistered with the form's name and, where
 * needed, a callback that sets the caption, columns or plant or loads the rows. The name string
 * and the template type are written separately and must stay paired.
 */
#include "masterdata/calendar/calendaropen.h"
#include "masterdata/calendar/Tfrmnewcap_calendar.h"

#include "masterdata/calendar/Tfrmeffsetup.h"
#include "masterdata/calendar/Tfrmftycalendar.h"
#include "masterdata/calendar/Tfrmshift.h"
#include "masterdata/calendar/Tfrmwscalendar.h"
#include "masterdata/calendar/calendar_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "ui_Tfrmftycalendar.h"
#include "ui_Tfrmwscalendar.h"

#include <QComboBox>
#include <QSignalBlocker>

TForm* OpenFactoryCalendar() { return OpenRegistered<Tfrmftycalendar>(QStringLiteral("Tfrmftycalendar")); }

TForm* OpenFactoryCalendarOf(const QString& plant)
{
    return OpenRegistered<Tfrmftycalendar>(
        QStringLiteral("Tfrmftycalendar"), OpenOptions{FormOwner::Application, ShowAs::Normal, QRect(0, 0, 666, 483), true},
        [&plant](Tfrmftycalendar& f) {
            {
                // the box's own change handler would run the reload twice
                const QSignalBlocker block(f.ui->ComboBox1);
                f.ui->ComboBox1->setEditText(plant);
            }
            // Runs after the blocker's scope has ended, as the one reaction to the new plant.
            f.ComboBox1Change();
        });
}

TForm* OpenWorkshopCalendar(bool endPhase)
{
    return OpenRegistered<Tfrmwscalendar>(QStringLiteral("Tfrmwscalendar"), [endPhase](Tfrmwscalendar& f) {
        f.setCaption(endPhase ? QStringLiteral("Workshop Calendar - End phase (915) Ws") : QStringLiteral("Workshop Calendar"));
        DataGrid* g = f.ui->DBGridEh1;
        // Columns are found by position, counted from 0, so adding or moving a grid column before
        // these means changing 14 and 17 here. The count check keeps a shorter grid from being
        // read past its end.
        for (int i = 14; i <= 17 && i < g->columnCount(); ++i) g->column(i).setVisible(endPhase);
    });
}

TForm* OpenShifts()
{
    return OpenRegistered<Tfrmshift>(QStringLiteral("Tfrmshift"),
                                     [](Tfrmshift& f) { f.Query1->OpenWith(calendar_sql::sql("shifts")); });
}

TForm* OpenEfficiencySetup()
{
    return OpenRegistered<Tfrmeffsetup>(QStringLiteral("Tfrmeffsetup"), [](Tfrmeffsetup& f) {
        f.tbleffmaster->OpenWith(calendar_sql::sql("effMaster"));
        f.query1->OpenWith(calendar_sql::sql("effMasterMarks"));
    });
}

TForm* OpenCapacityCalendarChooser() { return showCalendarChooser(); }
