/*
 * Registers the two launcher forms under their class names, each tied to its global form variable,
 * with identical options.
 */
#include "analysis/hubs/hubsforms.h"

#include "analysis/hubs/Tfrmaddreports.h"
#include "analysis/hubs/Tfrmanalysis.h"

void registerHubForms()
{
    // Plain windows, no owner, centred, not maximised.
    RegisterForm(QStringLiteral("Tfrmanalysis"), frmanalysis, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmaddreports"), frmaddreports, {{FormOwner::None, ShowAs::Show, {}, false}});
}
