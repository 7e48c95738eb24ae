#pragma once
// Registration of the customer sales order summary.
#include "platform/data/sqltext.h"

#include <vector>

void registerCustSumForms();
std::vector<SqlFamily> custSumSqlTexts();
