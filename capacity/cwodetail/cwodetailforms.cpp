#include "capacity/cwodetail/cwodetailforms.h"

#include "capacity/cwodetail/Tfrmnewcap_rwodetail.h"

void registerCwoDetailForms()
{
    RegisterForm(QStringLiteral("Tfrmnewcap_rwodetail"), frmnewcap_rwodetail, {{FormOwner::None, ShowAs::Show}});
}
