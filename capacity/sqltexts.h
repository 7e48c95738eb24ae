#pragma once
// Every named SQL text of the capacity-planning area.
#include <vector>

#include "platform/data/sqltext.h"

std::vector<SqlFamily> capacitySqlTexts();
