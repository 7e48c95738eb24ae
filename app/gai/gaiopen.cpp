#include "app/gai/gaiopen.h"

#include "app/gai/gaimode.h"
#include "platform/ui/awaitedforms.h"

TForm* OpenGoalAchievement(bool is850)
{
    OpenOptions o;
    o.owner = FormOwner::Application;
    o.show = ShowAs::Maximized;
    return AwaitedForms::open(QStringLiteral("Tfrmachieving"), o, [is850](TForm& f) { GaiMode::apply(f, is850); });
}
