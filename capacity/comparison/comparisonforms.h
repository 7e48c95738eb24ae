#pragma once
// Registration of the comparison reports and the customer sequence.
#include "platform/data/sqltext.h"

#include <vector>

void registerComparisonForms();
