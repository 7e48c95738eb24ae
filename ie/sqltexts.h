#pragma once
// Every named SQL text of the IE operation-data and machine-pool area.
#include <vector>

#include "platform/data/sqltext.h"

std::vector<SqlFamily> ieSqlTexts();
