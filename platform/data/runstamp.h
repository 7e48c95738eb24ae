#pragma once
// Stamps of runs and openings, from the database (sp_new_runstamp): the
// server's clock to the second with a generator's number in the
// milliseconds, so that no two runs share one, on one client or on several.
#include <QDateTime>

QDateTime NewRunStamp();
