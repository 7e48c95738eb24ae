#include "analysis/frontphase/frontphaseforms.h"

#include "analysis/frontphase/Tfrmcoretech.h"
#include "analysis/frontphase/Tfrmotherqn.h"
#include "analysis/frontphase/frontphase.h"

void registerFrontPhaseForms()
{
    // MDI children owned by the application, maximised by their openers.
    RegisterForm(QStringLiteral("Tfrmotherqn"), frmotherqn, {{FormOwner::Application, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmcoretech"), frmcoretech, {{FormOwner::Application, ShowAs::Maximized, {}, false}});
    registerFrontPhaseWrites();
}
