#include "analysis/workforce_balance/wkfforms.h"

#include "analysis/workforce_balance/Tfrmwkf.h"
#include "analysis/workforce_balance/qnwfwrite.h"
#include "platform/data/writeregistry.h"

void registerWorkforceBalanceForms()
{
    // The dashboard: opened by the analysis reports hub, driven hidden by the daily report.
    RegisterForm(QStringLiteral("Tfrmwkf"), frmwkf, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    WriteRegistry::add(QStringLiteral("wkf.qnwf"), &QnwfRowWrite);
}
