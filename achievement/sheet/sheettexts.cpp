/*
 * Pairs each family name of the sheet and its dialogs with its texts.
 */
#include "achievement/sheet/sheettexts.h"

#include "achievement/dialogs/dialogs_sql.h"
#include "achievement/sheet/sheet_sql.h"

std::vector<SqlFamily> ledgerSheetSqlTexts()
{
    return {{"sheet", sheet_sql::texts}, {"ledgerDialogs", dialogs_sql::texts}};
}
