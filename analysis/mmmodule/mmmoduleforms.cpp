#include "analysis/mmmodule/mmmoduleforms.h"

#include "analysis/mmmodule/Tfrmoamodule.h"

void registerMmModuleForms()
{
    // An MDI child owned by the application; its opener sets the criteria.
    RegisterForm(QStringLiteral("Tfrmoamodule"), frmoamodule, {{FormOwner::Application, ShowAs::Maximized}});
}
