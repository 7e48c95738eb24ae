#pragma once
// How other code opens the administration forms of the main window's hidden
// commands: typed openers.
#include <QString>

class Tfrmlogging;
class Tfrmver_engchn;

// The usage log, shown.
Tfrmlogging* OpenUsageLogging();
// The English/Chinese texts, the module box set to `module` ("GAI" ...).
Tfrmver_engchn* OpenEngChnVersion(const QString& module);
