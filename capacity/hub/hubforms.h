#pragma once
// The capacity-planning hub family: the hub, its launchers, the action log
// and the notepad; their forms, write descriptions and SQL texts.
#include "platform/data/sqltext.h"

#include <vector>

void registerCapacityHubForms();
std::vector<SqlFamily> capacityHubSqlTexts();
