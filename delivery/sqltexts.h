#pragma once
// Every named SQL text of the delivery-notice area.
#include <vector>

#include "platform/data/sqltext.h"

std::vector<SqlFamily> deliverySqlTexts();
