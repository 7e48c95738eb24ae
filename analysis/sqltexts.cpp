#include "analysis/sqltexts.h"

#include "analysis/charts/anachart_sql.h"
#include "analysis/dashboard/dashboard_sql.h"
#include "analysis/order_summary/ordsum_sql.h"
#include "analysis/packing/packing_sql.h"
#include "analysis/timeeff/timeeff_sql.h"
#include "analysis/workforce_balance/fwf_sql.h"
#include "analysis/workforce_balance/lbday_sql.h"
#include "analysis/workforce_balance/wkf_sql.h"

std::vector<SqlFamily> analysisSqlTexts()
{
    return {
        {"wkf", wkf_sql::texts},
        {"lbday", lbday_sql::texts},
        {"fwf", fwf_sql::texts},
        {"ordsum", ordsum_sql::texts},
        {"packing", packing_sql::texts},
        {"anachart", anachart_sql::texts},
        {"timeeff", timeeff_sql::texts},
        {"dashboard", dashboard_sql::texts},
    };
}
