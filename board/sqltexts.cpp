/*
 * Gathers the SQL text tables of the board's areas into one list, pairing each family name with
 * its texts, so that code outside the areas can go through them all.
 */
#include "board/sqltexts.h"

#include "board/cellbuttons/cellbuttons_sql.h"
#include "board/datelogs/datelogs_sql.h"
#include "board/intake/intake_sql.h"
#include "board/launch/launch_sql.h"
#include "board/postbox/postbox_sql.h"
#include "board/prints/prints_sql.h"
#include "board/progress/progress_sql.h"
#include "board/orderforms/orderforms_sql.h"
#include "board/qnops/qnops_sql.h"
#include "board/qnrow/qnrow_sql.h"
#include "board/sideforms/sideforms_sql.h"
#include "board/transitsum/transitsum_sql.h"
#include "board/qnside/qnside_sql.h"
#include "board/weekplan/weekplan_sql.h"
#include "board/worksheet/worksheet_sql.h"

// The list is built anew on each call. A new area needs both its include above and a pair here;
// otherwise its texts are absent from the result.
std::vector<SqlFamily> boardSqlTexts()
{
    return {{"cellbuttons", cellbuttons_sql::texts}, {"intake", intake_sql::texts}, {"launch", launch_sql::texts},
            {"orderforms", orderforms_sql::texts}, {"progress", progress_sql::texts}, {"qnops", qnops_sql::texts},
            {"qnrow", qnrow_sql::texts}, {"qnside", qnside_sql::texts}, {"sideforms", sideforms_sql::texts},
            {"worksheet", worksheet_sql::texts},
            {"weekplan", weekplan_sql::texts}, {"datelogs", datelogs_sql::texts},
            {"postbox", postbox_sql::texts}, {"prints", prints_sql::texts},
            {"transitsum", transitsum_sql::texts}};
}
