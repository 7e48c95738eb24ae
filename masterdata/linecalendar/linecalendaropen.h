#pragma once
// How other families open the line calendar forms: typed openers.
#include <QString>

class QDate;
class TForm;

// The current line work calendar.
TForm* OpenCurrentLineCalendar();
// The default line work calendar.
TForm* OpenDefaultLineCalendar();
// The adjusted default line work calendar.
TForm* OpenAdjustedLineCalendar();

// The daily operation report's calendar print: the default (Tfrmcalendar) or
// current (Tfrmcurrcal) line calendar as a hidden plain window, plant and
// workshop (empty for the factory), both dates the as-at day (the line box
// untouched), its hidden "OK", then the print by workshop or by line.
// nullptr when not built.
enum class LineCalendarKind { Default, Current };
enum class LineCalendarPrint { ByWorkshop, ByLine };
TForm* PrintLineCalendar(LineCalendarKind kind, const QString& plant, const QString& shop, const QDate& day,
                         LineCalendarPrint print);
