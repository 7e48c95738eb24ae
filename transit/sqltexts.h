#pragma once
// Every named SQL text of the transit-ledger area.
#include <vector>

#include "platform/data/sqltext.h"

std::vector<SqlFamily> transitSqlTexts();
