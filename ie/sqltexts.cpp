/*
 * Gathers the statement tables of six areas under their family names; a new area needs its header
 * and an entry here to be listed.
 */
#include "ie/sqltexts.h"

#include "ie/capacity/capacity_sql.h"
#include "ie/gsdtmu/gsdtmu_sql.h"
#include "ie/ieclass/ieclass_sql.h"
#include "ie/mcpool/mcpool_sql.h"
#include "ie/mematch/mematch_sql.h"
#include "ie/opt/opt_sql.h"

std::vector<SqlFamily> ieSqlTexts()
{
    return {{"mcpool", mcpool_sql::texts}, {"opt", opt_sql::texts}, {"ieclass", ieclass_sql::texts},
            {"capacity", capacity_sql::texts}, {"mematch", mematch_sql::texts}, {"gsdtmu", gsdtmu_sql::texts}};
}
