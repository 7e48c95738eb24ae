#include "capacity/sqltexts.h"

#include "capacity/ftyload/ftyload_sql.h"

std::vector<SqlFamily> capacitySqlTexts()
{
    return {{"ftyload", ftyload_sql::texts}};
}
