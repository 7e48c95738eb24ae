#pragma once
#include "platform/data/sqltext.h"

#include <vector>

// The sales budget, its amendments and notes, and the quantity / value /
// working hours / dWF report: forms, write descriptions, texts.
void registerBudgetForms();
std::vector<SqlFamily> budgetSqlTexts();
