#pragma once
// Every named SQL text of the main window and the shared services.
#include <vector>

#include "platform/data/sqltext.h"

std::vector<SqlFamily> appSqlTexts();
