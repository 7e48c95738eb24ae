#include "analysis/deptmodules/deptmodulesforms.h"

#include "analysis/deptmodules/Tfrmlineleader.h"
#include "analysis/deptmodules/Tfrmmaintenance.h"
#include "analysis/deptmodules/Tfrmpmcmodule.h"

void registerDeptModuleForms()
{
    // The line leader's is a plain window of its own; the two others are
    // children owned by the application.
    RegisterForm(QStringLiteral("Tfrmlineleader"), frmlineleader, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmmaintenance"), frmmaintenance, {{FormOwner::Application, ShowAs::Normal, {}, false}});
    RegisterForm(QStringLiteral("Tfrmpmcmodule"), frmpmcmodule, {{FormOwner::Application, ShowAs::Maximized, {}, false}});
}
