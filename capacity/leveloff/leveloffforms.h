#pragma once
// The level-off by week family: its forms and SQL texts.
#include "platform/data/sqltext.h"

#include <vector>

void registerLevelOffForms();
std::vector<SqlFamily> levelOffSqlTexts();
