#pragma once
// The customer sales order summary: its form and SQL texts (its work tables
// are written by the server builds only).
#include "platform/data/sqltext.h"

#include <vector>

std::vector<SqlFamily> custSumSqlTexts();
void registerCustSumForms();
