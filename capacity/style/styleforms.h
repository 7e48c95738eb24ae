#pragma once
// The style-level projection family: its form, openers awaited by it, writes
// and SQL texts.
#include "platform/data/sqltext.h"

#include <vector>

void registerStyleForms();
std::vector<SqlFamily> styleSqlTexts();
