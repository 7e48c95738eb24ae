/*
 * Collects the SQL families of the capacity area into one list. Three families are named directly
 * from their text tables; the others come from the list function of each form group, so a family
 * added to one of those groups appears here without a change, while a new group needs its include
 * and its call.
 */
#include "capacity/sqltexts.h"

#include "capacity/balancing/balancingforms.h"
#include "capacity/budget/budgetforms.h"
#include "capacity/classic/classicforms.h"
#include "capacity/comparison/comparison_sql.h"
#include "capacity/custsum/custsumforms.h"
#include "capacity/cwodetail/cwodetailforms.h"
#include "capacity/firstchoice/firstchoiceforms.h"
#include "capacity/ftyload/ftyload_sql.h"
#include "capacity/headcount/headcount_sql.h"
#include "capacity/headcount/satellites_sql.h"
#include "capacity/hub/hubforms.h"
#include "capacity/leveloff/leveloffforms.h"
#include "capacity/nostyle/nostyleforms.h"
#include "capacity/oa/oaforms.h"
#include "capacity/pastcap/pastcap_sql.h"
#include "capacity/compsum/compsumforms.h"
#include "capacity/projection/projectionforms.h"
#include "capacity/reports/reportsforms.h"
#include "capacity/simulation/simulationforms.h"
#include "capacity/simprint/simprintcompare.h"
#include "capacity/style/styleforms.h"
#include "capacity/worksheet/worksheetforms.h"

std::vector<SqlFamily> capacitySqlTexts()
{
    // These three come first in the result, each with its family name written out.
    std::vector<SqlFamily> all{{"ftyload", ftyload_sql::texts}, {"headcount", headcount_sql::texts},
                                {"headcountSatellites", satellites_sql::texts}};
    // The braced list works because each function returns the same vector type. Families are
    // appended in the order of the calls, and nothing here merges or rejects a name that occurs
    // twice.
    for (const auto& list :
         {capacityHubSqlTexts(), pastcapSqlTexts(), projectionSqlTexts(), styleSqlTexts(), worksheetSqlTexts(),
          nostyleSqlTexts(), oaSqlTexts(), levelOffSqlTexts(), budgetSqlTexts(), balancingSqlTexts(), firstChoiceSqlTexts(), comparisonSqlTexts(), classicSqlTexts(), cwoDetailSqlTexts(), simulationSqlTexts(), cpReportsSqlTexts(), custSumSqlTexts(), compSumSqlTexts(), simprintSqlTexts()})
        all.insert(all.end(), list.begin(), list.end());
    return all;
}
