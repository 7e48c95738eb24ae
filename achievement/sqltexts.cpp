/*
 * Gathers the named text tables of the area's families into one list, so that a caller gets them
 * all from a single call. Each entry joins a family name to the table its own header supplies.
 */
#include "achievement/sqltexts.h"

#include "achievement/dialogs/dialogs_sql.h"
#include "achievement/flag/flagform_sql.h"
#include "achievement/gai/gai_sql.h"
#include "achievement/gapercent/gapercent_sql.h"
#include "achievement/gaiprint/gaiprint_sql.h"
#include "achievement/gai/remarks_sql.h"
#include "achievement/gai/weekly_sql.h"
#include "achievement/gaisummary/gaisum_sql.h"
#include "achievement/ledger/ledger_sql.h"
#include "achievement/lineeff/lineeff_sql.h"
#include "achievement/losses/losses_sql.h"
#include "achievement/sheet/sheet_sql.h"

std::vector<SqlFamily> achievementSqlTexts()
{
    // The first two pairs also stand in ledgerSheetSqlTexts, so a renamed family has to change in
    // both lists.
    return {{"sheet", sheet_sql::texts}, {"ledgerDialogs", dialogs_sql::texts}, {"gai", gai_sql::texts},
            {"gaiRemarks", remarks_sql::texts}, {"gaiWeekly", weekly_sql::texts}, {"gaiSummary", gaisum_sql::texts},
            {"ledger", ledger_sql::texts}, {"losses", losses_sql::texts}, {"flagForm", flagform_sql::texts},
            {"gaiPrint", gaiprint_sql::texts}, {"lineeff", lineeff_sql::texts}, {"gapercent", gapercent_sql::texts}};
}
