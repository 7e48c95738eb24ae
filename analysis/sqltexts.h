#pragma once
// Every named SQL text of the analysis area.
#include <vector>

#include "platform/data/sqltext.h"

std::vector<SqlFamily> analysisSqlTexts();
