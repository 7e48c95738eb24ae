#include "analysis/workforce_balance/wkfforms.h"

#include "analysis/workforce_balance/Tfrmwkf.h"
#include "analysis/workforce_balance/Tfrmwkf01.h"
#include "analysis/workforce_balance/Tfrmwkf02.h"
#include "analysis/workforce_balance/Tfrmwkf1.h"
#include "analysis/workforce_balance/Tfrmwkf2.h"
#include "analysis/workforce_balance/Tfrmwkfsum1.h"
#include "analysis/workforce_balance/Tfrmwkfsum2.h"
#include "analysis/workforce_balance/Tfrmfwf1.h"
#include "analysis/workforce_balance/Tfrmfwf2.h"
#include "analysis/workforce_balance/qnwfwrite.h"
#include "platform/data/writeregistry.h"

void registerWorkforceBalanceForms()
{
    // The dashboard: opened by the analysis reports hub, driven hidden by the daily report.
    RegisterForm(QStringLiteral("Tfrmwkf"), frmwkf, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    // The day reports: made on first print with no owner, never shown.
    const OpenOptions report{FormOwner::None, ShowAs::None, {}, false};
    RegisterForm(QStringLiteral("Tfrmwkf1"), frmwkf1, {report});
    RegisterForm(QStringLiteral("Tfrmwkf2"), frmwkf2, {report});
    RegisterForm(QStringLiteral("Tfrmwkf01"), frmwkf01, {report});
    RegisterForm(QStringLiteral("Tfrmwkf02"), frmwkf02, {report});
    // The factory summaries and the work force dashboards, likewise.
    RegisterForm(QStringLiteral("Tfrmwkfsum1"), frmwkfsum1, {report});
    RegisterForm(QStringLiteral("Tfrmwkfsum2"), frmwkfsum2, {report});
    RegisterForm(QStringLiteral("Tfrmfwf1"), frmfwf1, {report});
    RegisterForm(QStringLiteral("Tfrmfwf2"), frmfwf2, {report});
    WriteRegistry::add(QStringLiteral("wkf.qnwf"), &QnwfRowWrite);
}
