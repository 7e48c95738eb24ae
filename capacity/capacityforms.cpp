/*
 * Runs the registration function of one capacity family after another, so that a caller needs a
 * single entry point for the whole area. It keeps no state, takes no argument and returns no
 * result.
 */
#include "capacity/capacityforms.h"

#include "capacity/balancing/balancingforms.h"
#include "capacity/budget/budgetforms.h"
#include "capacity/classic/classicforms.h"
#include "capacity/comparison/comparisonforms.h"
#include "capacity/compsum/compsumforms.h"
#include "capacity/custsum/custsumforms.h"
#include "capacity/cwodetail/cwodetailforms.h"
#include "capacity/firstchoice/firstchoiceforms.h"
#include "capacity/ftyload/ftyload.h"
#include "capacity/headcount/headcountwrites.h"
#include "capacity/hub/hubforms.h"
#include "capacity/leveloff/leveloffforms.h"
#include "capacity/nostyle/nostyleforms.h"
#include "capacity/oa/oaforms.h"
#include "capacity/pastcap/pastcapforms.h"
#include "capacity/projection/projectionforms.h"
#include "capacity/reports/reportsforms.h"
#include "capacity/simprint/simprintcompare.h"
#include "capacity/simulation/simulationforms.h"
#include "capacity/style/styleforms.h"
#include "capacity/worksheet/worksheetforms.h"

// Each family of the area registers its forms, openers and write descriptions
// in its own function; this one runs them in order.
void registerCapacityForms()
{
    // The hub goes first and the reports last. No exception is caught between the calls, so one
    // that throws leaves the families below it unregistered, while those above it have already
    // run. A new family needs its header included above and its call added to this list.
    registerCapacityHubForms();
    registerFtyLoadingForms();
    registerPastCapForms();
    registerProjectionForms();
    registerHeadcountForms();
    registerStyleForms();
    registerWorksheetForms();
    registerNostyleForms();
    registerOaForms();
    registerLevelOffForms();
    registerBudgetForms();
    registerBalancingForms();
    registerFirstChoiceForms();
    registerComparisonForms();
    registerCustSumForms();
    registerCompSumForms();
    registerClassicForms();
    registerCwoDetailForms();
    registerSimulationForms();
    registerSimPrintForms();
    registerCpReportsForms();
}
