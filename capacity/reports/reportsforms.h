#pragma once
// The capacity-planning report hub, the factory elements analysis and the SC-meeting reports.
#include "platform/data/sqltext.h"

#include <vector>

void registerCpReportsForms();
std::vector<SqlFamily> cpReportsSqlTexts();
