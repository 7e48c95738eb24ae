#include "capacity/sqltexts.h"

#include "capacity/headcount/headcount_sql.h"

std::vector<SqlFamily> capacitySqlTexts()
{
    return {{"headcount", headcount_sql::texts}};
}
