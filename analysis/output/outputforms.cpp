/*
 * Enters the six output and on-hold report forms in the form registry, which ties each class name
 * string to the object that opens it.
 */
#include "analysis/output/outputforms.h"

#include "analysis/output/Tfrmanalysis_wm.h"
#include "analysis/output/Tfrmdailyoutput.h"
#include "analysis/output/Tfrmonhold.h"
#include "analysis/output/Tfrmoutput_sect.h"
#include "analysis/output/Tfrmoutput_smv.h"
#include "analysis/output/Tfrmoutput_ttl.h"

void registerOutputForms()
{
    // All entries use the same single mode, no owner and plain Show. The string is the lookup key,
    // so it must match what callers ask for.
    RegisterForm(QStringLiteral("Tfrmoutput_ttl"), frmoutput_ttl, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmoutput_smv"), frmoutput_smv, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmoutput_sect"), frmoutput_sect, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmdailyoutput"), frmdailyoutput, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmonhold"), frmonhold, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmanalysis_wm"), frmanalysis_wm, {{FormOwner::None, ShowAs::Show}});
}
