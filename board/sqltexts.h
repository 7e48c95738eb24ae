#pragma once
// Every named SQL text of the planning-board area.
#include <vector>

#include "platform/data/sqltext.h"

std::vector<SqlFamily> boardSqlTexts();
