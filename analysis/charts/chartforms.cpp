/*
 * Registers six analysis chart forms, tying each class name, given as text, to the variable of
 * that form. They share one opening rule, no owner and a plain Show, so a further chart form needs
 * its include and one such line.
 */
#include "analysis/charts/chartforms.h"

#include "analysis/charts/Tfrmleff_cust.h"
#include "analysis/charts/Tfrmleff_ws.h"
#include "analysis/charts/Tfrmonhold_ws.h"
#include "analysis/charts/Tfrmprod_fty.h"
#include "analysis/charts/Tfrmprod_ws.h"
#include "analysis/charts/Tfrmprodc_ws.h"

void registerAnalysisChartForms()
{
    RegisterForm(QStringLiteral("Tfrmleff_ws"), frmleff_ws, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmleff_cust"), frmleff_cust, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmprod_ws"), frmprod_ws, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmprod_fty"), frmprod_fty, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmprodc_ws"), frmprodc_ws, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmonhold_ws"), frmonhold_ws, {{FormOwner::None, ShowAs::Show}});
}
