#pragma once
// Every named SQL text of the master-data forms.
#include <vector>

#include "platform/data/sqltext.h"

std::vector<SqlFamily> masterdataSqlTexts();
