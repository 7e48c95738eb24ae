#pragma once
// The SQL text families of the capacity-planning area, for the prepare-all test.
#include "platform/data/sqltext.h"

#include <vector>

std::vector<SqlFamily> capacitySqlTexts();
