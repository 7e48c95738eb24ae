/*
 * Gathers the named SQL tables of the delivery sub-folders into one list, pairing each with a
 * family name. The function keeps no state and assembles the vector afresh at each call, so the
 * caller owns the result. A table reaches callers of this list through its include above and its
 * pair in the return statement; the include alone adds nothing.
 */
#include "delivery/sqltexts.h"

#include "delivery/dashboard/dashboard_sql.h"
#include "delivery/hub/hub_sql.h"
#include "delivery/kesto/kesto_sql.h"
#include "delivery/bcn/bcn_sql.h"
#include "delivery/checklists/checklists_sql.h"
#include "delivery/voyage/voyage_sql.h"
#include "delivery/kesto/kestotools_sql.h"
#include "delivery/writeoff/writeoff_sql.h"
#include "delivery/deadstock/deadstock_sql.h"
#include "delivery/webcopy/webcopy_sql.h"
#include "delivery/ibooking/ibooking_sql.h"
#include "delivery/cartons/cartons_sql.h"
#include "delivery/rwotrans/rwotrans_sql.h"
#include "delivery/transitsheet/transitsheet_sql.h"
#include "delivery/enquiry/enquiry_sql.h"
#include "delivery/reports/actd_sql.h"
#include "delivery/reports/reports_sql.h"
#include "delivery/airfreight/airfreight_sql.h"
#include "delivery/booking/booking_sql.h"
#include "delivery/dispatch/dispatch_sql.h"
#include "delivery/manifestreport/manifestreport_sql.h"
#include "delivery/pastperf/pastperf_sql.h"

// The family name is a string chosen here and need not match the namespace: hub_sql is listed as
// kestohub, reports_sql as kestoreports and actd_sql as actedperf.
std::vector<SqlFamily> deliverySqlTexts()
{
    // Take care when renaming a family: the compiler checks the texts member of a pair, but not
    // its string.
    return {{"kesto", kesto_sql::texts},         {"voyage", voyage_sql::texts},
            {"checklists", checklists_sql::texts}, {"bcn", bcn_sql::texts},
            {"kestohub", hub_sql::texts},        {"kestodashboard", dashboard_sql::texts},
            {"kestotools", kestotools_sql::texts},
            {"writeoff", writeoff_sql::texts},
            {"deadstock", deadstock_sql::texts},
            {"webcopy", webcopy_sql::texts},
            {"ibooking", ibooking_sql::texts},
            {"booking", booking_sql::texts}, {"dispatch", dispatch_sql::texts},
            {"cartons", cartons_sql::texts},
            {"rwotrans", rwotrans_sql::texts},
            {"transitsheet", transitsheet_sql::texts},
            {"enquiry", enquiry_sql::texts},
            {"kestoreports", reports_sql::texts},
            {"actedperf", actd_sql::texts},
            {"airfreight", airfreight_sql::texts},
            {"manifestreport", manifestreport_sql::texts},
            {"pastperf", pastperf_sql::texts}};
}
