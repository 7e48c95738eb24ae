#include "board/sqltexts.h"

#include "board/worksheet/worksheet_sql.h"

std::vector<SqlFamily> boardSqlTexts()
{
    return {{"worksheet", worksheet_sql::texts}};
}
