/*
 * Opens the three line calendar forms by their registered names and drives a calendar print
 * without user input. PrintLineCalendar picks the form and title by kind, then works the form as a
 * user would: fill the filters, load the rows, print.
 */
#include "masterdata/linecalendar/linecalendaropen.h"

#include "masterdata/linecalendar/Tfrmcalendar.h"
#include "masterdata/linecalendar/Tfrmcurrcal.h"
#include "masterdata/linecalendar/Tfrmprjcal.h"
#include "platform/ui/dbcontrols.h"

#include <QDate>

TForm* OpenCurrentLineCalendar() { return OpenRegistered<Tfrmcurrcal>(QStringLiteral("Tfrmcurrcal")); }

TForm* OpenDefaultLineCalendar() { return OpenRegistered<Tfrmcalendar>(QStringLiteral("Tfrmcalendar")); }

TForm* OpenAdjustedLineCalendar() { return OpenRegistered<Tfrmprjcal>(QStringLiteral("Tfrmprjcal")); }

TForm* PrintLineCalendar(LineCalendarKind kind, const QString& plant, const QString& shop, const QDate& day,
                         LineCalendarPrint print)
{
    const bool current = kind == LineCalendarKind::Current;
    return OpenForPrintRun(current ? QStringLiteral("Tfrmcurrcal") : QStringLiteral("Tfrmcalendar"),
                           current ? QStringLiteral("Current Line Work Calendar") : QStringLiteral("Default Line Work Calendar"),
                           true, [&](TForm& f) {
                               // The order matters: the boxes and dates must be set before
                               // SpeedButton2Click, which reads them to load the rows, and the
                               // print handler comes last. Controls and handlers are found by
                               // name, so renaming one in the forms is not caught by the compiler.
                               SetControlText(f, QStringLiteral("ComboBox1"), plant);
                               SetControlText(f, QStringLiteral("ComboBox2"), shop);
                               Member<DateEdit>(f, QStringLiteral("DateEdit1")).setDate2(day);
                               Member<DateEdit>(f, QStringLiteral("DateEdit2")).setDate2(day);
                               RunHandler(f, QStringLiteral("SpeedButton2Click"));
                               RunHandler(f, print == LineCalendarPrint::ByWorkshop ? QStringLiteral("pre_bywks_dtl")
                                                                                    : QStringLiteral("pre_byline_dtl"));
                           });
}
