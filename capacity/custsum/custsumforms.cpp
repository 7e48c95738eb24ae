#include "capacity/custsum/custsumforms.h"

#include "capacity/custsum/custsum_sql.h"

std::vector<SqlFamily> custSumSqlTexts()
{
    return {{"custsum", custsum_sql::texts}};
}
