/*
 * Forwards to the launchers, so callers need not know their header.
 */
#include "transit/stages/stagesopen.h"

#include "transit/stages/stagelaunchers.h"

void AttachStageDialogs(Tfrmlwo& summary) { StageLaunchers::attach(summary); }
