#include "transit/transitforms.h"

#include "transit/flows/Tfrmexchange.h"
#include "transit/flows/Tfrmskunote.h"
#include "transit/lwo/Tfrmlwo.h"
#include "transit/lwo/Tfrmnote_lwo.h"

void registerTransitForms()
{
    RegisterForm(QStringLiteral("Tfrmlwo"), frmlwo, {{FormOwner::None, ShowAs::Show, {}, true}});
    RegisterForm(QStringLiteral("Tfrmnote_lwo"), frmnote_lwo, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmexchange"), frmexchange, {{FormOwner::None, ShowAs::Show, {}, false}, "r51"});
    RegisterForm(QStringLiteral("Tfrmskunote"), frmskunote, {{FormOwner::None, ShowAs::Show, {}, false}});
}
