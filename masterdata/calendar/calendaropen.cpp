#include "masterdata/calendar/calendaropen.h"

#include "masterdata/calendar/Tfrmftycalendar.h"
#include "masterdata/calendar/Tfrmwscalendar.h"

TForm* OpenFactoryCalendar() { return OpenRegistered<Tfrmftycalendar>(QStringLiteral("Tfrmftycalendar")); }

TForm* OpenWorkshopCalendar() { return OpenRegistered<Tfrmwscalendar>(QStringLiteral("Tfrmwscalendar")); }
