#pragma once
// Every named SQL text of the ledger and goal achievement area.
#include <vector>

#include "platform/data/sqltext.h"

std::vector<SqlFamily> achievementSqlTexts();
