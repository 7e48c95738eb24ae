#pragma once
// The monthly projection setting, the final production balancing and the
// progress statuses by customer: forms, writes and SQL texts.
#include "platform/data/sqltext.h"

#include <vector>

void registerNostyleForms();
std::vector<SqlFamily> nostyleSqlTexts();
