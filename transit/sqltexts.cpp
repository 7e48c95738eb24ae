/*
 * Gathers the SQL tables of the transit headers into one list, each under a family name. A new
 * header needs both its include and an entry here.
 */
#include "transit/sqltexts.h"

#include "transit/flows/flows_sql.h"
#include "transit/flows/trsummary_sql.h"
#include "transit/lwo/lwo_sql.h"
#include "transit/notes/notes_sql.h"
#include "transit/samples/samples_sql.h"
#include "transit/setup/setup_sql.h"
#include "transit/stages/stages_sql.h"

std::vector<SqlFamily> transitSqlTexts()
{
    return {{"lwo", lwo_sql::texts}, {"flows", flows_sql::texts}, {"trsummary", trsummary_sql::texts}, {"stages", stages_sql::texts},
            {"samples", samples_sql::texts}, {"notes", notes_sql::texts}, {"setup", setup_sql::texts}};
}
