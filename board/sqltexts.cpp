#include "board/sqltexts.h"

#include "board/qnrow/qnrow_sql.h"

std::vector<SqlFamily> boardSqlTexts()
{
    return {{"qnrow", qnrow_sql::texts}};
}
