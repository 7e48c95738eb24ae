#include "board/sqltexts.h"

#include "board/cellbuttons/cellbuttons_sql.h"
#include "board/intake/intake_sql.h"
#include "board/qnops/qnops_sql.h"
#include "board/qnrow/qnrow_sql.h"
#include "board/qnside/qnside_sql.h"
#include "board/worksheet/worksheet_sql.h"

std::vector<SqlFamily> boardSqlTexts()
{
    return {{"cellbuttons", cellbuttons_sql::texts}, {"intake", intake_sql::texts}, {"qnops", qnops_sql::texts}, {"qnrow", qnrow_sql::texts}, {"qnside", qnside_sql::texts}, {"worksheet", worksheet_sql::texts}};
}
