#include "masterdata/linecalendar/linecalendaropen.h"

#include "masterdata/linecalendar/Tfrmcurrcal.h"

TForm* OpenCurrentLineCalendar() { return OpenRegistered<Tfrmcurrcal>(QStringLiteral("Tfrmcurrcal")); }
