#pragma once
// The sales sub-hub and the standard ahead days: forms, awaited targets,
// write descriptions and SQL texts.
#include "platform/data/sqltext.h"

#include <vector>

void registerProjectionForms();
std::vector<SqlFamily> projectionSqlTexts();
