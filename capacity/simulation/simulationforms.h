#pragma once
// The factory simulation family: the simulation sheet and its SQL texts.
#include "platform/data/sqltext.h"

#include <vector>

std::vector<SqlFamily> simulationSqlTexts();
void registerSimulationForms();
