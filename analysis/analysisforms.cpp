#include "analysis/analysisforms.h"

#include "analysis/charts/chartforms.h"
#include "analysis/dailyreport/dailyreportforms.h"
#include "analysis/dashboard/dashboardforms.h"
#include "analysis/deptmodules/deptmodulesforms.h"
#include "analysis/frontphase/frontphaseforms.h"
#include "analysis/mmmodule/mmmoduleforms.h"
#include "analysis/hubs/hubsforms.h"
#include "analysis/order_summary/ordsumforms.h"
#include "analysis/output/outputforms.h"
#include "analysis/packing/packingforms.h"
#include "analysis/timeeff/timeeffforms.h"
#include "analysis/transit/transitlistforms.h"
#include "analysis/workforce_balance/wkfforms.h"

// Each family of the area registers its forms, openers and write descriptions
// in its own function; this one runs them in order.
void registerAnalysisForms()
{
    registerDashboardForms();
    registerWorkforceBalanceForms();
    registerOrderSummaryForms();
    registerPackingForms();
    registerAnalysisChartForms();
    registerTimeEffForms();
    registerOutputForms();
    registerTransitListForms();
    registerDailyReportForms();
    registerFrontPhaseForms();
    registerMmModuleForms();
    registerHubForms();
    registerDeptModuleForms();
}
