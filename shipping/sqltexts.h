#pragma once
// Every named SQL text of the shipping area.
#include <vector>

#include "platform/data/sqltext.h"

std::vector<SqlFamily> shippingSqlTexts();
