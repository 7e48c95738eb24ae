#pragma once
// The named SQL texts of the capacity-planning area, family by family.
#include "platform/data/sqltext.h"

#include <vector>

std::vector<SqlFamily> capacitySqlTexts();
