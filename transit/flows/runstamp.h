#pragma once
// Stamps of runs and openings: the clock to the millisecond, always later
// than the last stamp this program handed out, so that two runs in the same
// millisecond never share one.
#include <QDateTime>

QDateTime NewRunStamp();
