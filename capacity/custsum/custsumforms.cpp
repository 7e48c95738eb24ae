#include "capacity/custsum/custsumforms.h"

#include "capacity/custsum/custsum_sql.h"
#include "platform/data/writeregistry.h"

std::vector<SqlFamily> custSumSqlTexts()
{
    return {{"custsum", custsum_sql::texts}};
}

void registerCustSumForms()
{
    const char* const tables[][2] = {
        {"tbl_cap_custqty", "the rows of one customer sales order summary run"},
        {"tbl_cap_custqty_lvl", "the level-off rows of one customer sales order summary run"},
        {"tbl_cap_custqty_vs", "one summary run's plant sums on the other time base"},
        {"tbl_cap_custqty_1", "one front-work summary run's plant sums on delivery time"},
        {"tbl_cap_custqty_rwo", "one front-work summary run's CWO part per division"},
        {"tbl_cap_custqty1", "one value summary run's HK$ per division and part"},
    };
    for (const auto& t : tables)
        WriteRegistry::declareWorkTable(QString::fromLatin1(t[0]), QString::fromLatin1(t[1]));
}
