/*
 * Gathers the SQL text arrays of the master-data modules into one list of named families, so a
 * caller can walk all of them through a single result.
 */
#include "masterdata/sqltexts.h"

#include "masterdata/calendar/calendar_sql.h"
#include "masterdata/common/mdcommon_sql.h"
#include "masterdata/cuanalysis/cuanalysis_sql.h"
#include "masterdata/customer/customer_sql.h"
#include "masterdata/deployboard/deployboard_sql.h"
#include "masterdata/ewsgai/ewsgai_sql.h"
#include "masterdata/customer/sah/sah_sql.h"
#include "masterdata/customer/sah/sahsummary_sql.h"
#include "masterdata/linecalendar/linecalendar_sql.h"
#include "masterdata/linecalendar/prints/lcprint_sql.h"
#include "masterdata/lineinfo/lineinfo_sql.h"
#include "masterdata/loan/loan_sql.h"
#include "masterdata/plc/plc_sql.h"
#include "masterdata/pools/pools_sql.h"
#include "masterdata/simfactory/simfactory_sql.h"

// Builds a new vector on each call. The list is kept by hand: a new SQL header needs its include
// above and a pair of family name and texts array below, or its texts stay out of the result.
std::vector<SqlFamily> masterdataSqlTexts()
{
    return {{"customer", customer_sql::texts},
            {"lineinfo", lineinfo_sql::texts},
            {"linecalendar", linecalendar_sql::texts},
            {"lcprint", lcprint_sql::texts},
            {"calendar", calendar_sql::texts},
            {"plc", plc_sql::texts},
            {"pools", pools_sql::texts},
            {"sah", sah_sql::texts},
            {"sahsummary", sahsummary_sql::texts},
            {"simfactory", simfactory_sql::texts},
            {"cuanalysis", cuanalysis_sql::texts},
            {"ewsgai", ewsgai_sql::texts},
            {"deployboard", deployboard_sql::texts},
            {"loan", loan_sql::texts},
            {"mdcommon", mdcommon_sql::texts}};
}
