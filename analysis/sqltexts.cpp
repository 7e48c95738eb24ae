/*
 * Collects the statement arrays of the analysis headers into one list, each under a family name,
 * so that a caller can go through them all without including the headers itself.
 */
#include "analysis/sqltexts.h"

#include "analysis/charts/anachart_sql.h"
#include "analysis/dailyreport/dailyreport_sql.h"
#include "analysis/frontphase/frontphase_sql.h"
#include "analysis/mmmodule/mmmodule_sql.h"
#include "analysis/dashboard/qnsum_sql.h"
#include "analysis/order_summary/ordsum_sql.h"
#include "analysis/output/output_sql.h"
#include "analysis/packing/packing_sql.h"
#include "analysis/timeeff/timeeff_sql.h"
#include "analysis/transit/transitlists_sql.h"
#include "analysis/workforce_balance/fwf_sql.h"
#include "analysis/workforce_balance/lbday_sql.h"
#include "analysis/workforce_balance/wkf_sql.h"

std::vector<SqlFamily> analysisSqlTexts()
{
    // A new header of texts needs an entry here as well as its include, or its statements are
    // absent from the list. The family name need not match the namespace: qnsum_sql is listed as
    // "dashboard".
    return {
        {"wkf", wkf_sql::texts},
        {"lbday", lbday_sql::texts},
        {"fwf", fwf_sql::texts},
        {"ordsum", ordsum_sql::texts},
        {"packing", packing_sql::texts},
        {"anachart", anachart_sql::texts},
        {"timeeff", timeeff_sql::texts},
        {"output", output_sql::texts},
        {"transitlists", transitlists_sql::texts},
        {"dailyreport", dailyreport_sql::texts},
        {"frontphase", frontphase_sql::texts},
        {"dashboard", qnsum_sql::texts},
        {"mmmodule", mmmodule_sql::texts},
    };
}
