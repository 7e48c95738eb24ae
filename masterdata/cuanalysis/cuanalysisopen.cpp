#include "masterdata/cuanalysis/cuanalysisopen.h"

#include "masterdata/cuanalysis/Tfrmcalendarchart.h"

TForm* OpenCalendarChart() { return OpenRegistered<Tfrmcalendarchart>(QStringLiteral("Tfrmcalendarchart")); }
