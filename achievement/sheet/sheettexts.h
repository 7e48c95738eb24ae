#pragma once
// The named SQL texts of the QN ledger sheet and its dialogs.
#include <vector>

#include "platform/data/sqltext.h"

std::vector<SqlFamily> ledgerSheetSqlTexts();
