#include "achievement/sqltexts.h"

#include "achievement/dialogs/dialogs_sql.h"
#include "achievement/gai/gai_sql.h"
#include "achievement/sheet/sheet_sql.h"

std::vector<SqlFamily> achievementSqlTexts()
{
    return {{"sheet", sheet_sql::texts}, {"ledgerDialogs", dialogs_sql::texts}, {"gai", gai_sql::texts}};
}
