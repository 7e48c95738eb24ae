#pragma once
// The first-choice family: the new-option dialog, the first-choice setup and
// the on-hand workforce dialog, their writes and SQL texts.
#include "platform/data/sqltext.h"

#include <vector>

void registerFirstChoiceForms();
std::vector<SqlFamily> firstChoiceSqlTexts();
