#include "analysis/dashboard/dashboardforms.h"

#include "analysis/dashboard/Tfrmoareport1.h"
#include "analysis/dashboard/Tfrmoareport2.h"
#include "analysis/dashboard/Tfrmqnsum.h"
#include "analysis/dashboard/dashboardopen.h"

void registerDashboardForms()
{
    for (const AwaitedForm& a : kDashboardForms) AwaitedForms::add(a);
    // Report only: created hidden, without owner, by its first caller and kept.
    RegisterForm(QStringLiteral("Tfrmqnsum"), frmqnsum, {{FormOwner::None, ShowAs::None, {}, false}});
    // The MM module's pages: plain windows shown by the launcher.
    RegisterForm(QStringLiteral("Tfrmoareport1"), frmoareport1, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmoareport2"), frmoareport2, {{FormOwner::None, ShowAs::Show, {}, false}});
}
