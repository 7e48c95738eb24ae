/*
 * Registers the two main packing forms and the write descriptions of their tables; the chooser
 * dialogs are not registered here, since their Open functions create them.
 */
#include "analysis/packing/packingforms.h"

#include "analysis/packing/Tfrmpackopt.h"
#include "analysis/packing/Tfrmpackplan.h"
#include "analysis/packing/packingwrites.h"
#include "platform/data/writeregistry.h"

void registerPackingForms()
{
    // MDI children owned by the application, maximised by their openers.
    RegisterForm(QStringLiteral("Tfrmpackopt"), frmpackopt, {{FormOwner::Application, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmpackplan"), frmpackplan, {{FormOwner::Application, ShowAs::Maximized, {}, false}});
    // The function itself is handed over, and its description is built at the first call.
    WriteRegistry::add(QStringLiteral("packing.sheet"), &PackSheetWrite);
    WriteRegistry::add(QStringLiteral("packing.plan"), &PackPlanWrite);
}
