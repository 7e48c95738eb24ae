#pragma once
#include "platform/data/sqltext.h"

#include <vector>

// The planning-against-actual and simple-version reports.
void registerCompSumForms();
std::vector<SqlFamily> compSumSqlTexts();
