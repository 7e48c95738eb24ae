/*
 * Ties form class names to their global form variables, each without an owner. The first three are
 * registered to be shown; the remaining four use ShowAs::None. The season chart forms among those
 * deliver their result by printing a report.
 */
#include "achievement/lineeff/lineeffforms.h"

#include "achievement/lineeff/Tfrmlineeff.h"
#include "achievement/lineeff/Tfrmlineeff_1.h"
#include "achievement/lineeff/Tfrmlineeffchart.h"
#include "achievement/lineeff/effchartform.h"
#include "achievement/lineeff/seasoncharts.h"

void registerLineEffForms()
{
    RegisterForm(QStringLiteral("Tfrmlineeff"), frmlineeff, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmlineeff_1"), frmlineeff_1, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmlineeffchart"), frmlineeffchart, {{FormOwner::None, ShowAs::Show}});
    // ShowAs::None keeps the registration from showing these forms on opening, unlike the three
    // above.
    RegisterForm(QStringLiteral("Tfrmeffchart"), frmeffchart, {{FormOwner::None, ShowAs::None}});
    RegisterForm(QStringLiteral("Tfrmeffchart1"), frmeffchart1, {{FormOwner::None, ShowAs::None}});
    RegisterForm(QStringLiteral("Tfrmsalleff"), frmsalleff, {{FormOwner::None, ShowAs::None}});
    RegisterForm(QStringLiteral("Tfrmsalleff1"), frmsalleff1, {{FormOwner::None, ShowAs::None}});
}
