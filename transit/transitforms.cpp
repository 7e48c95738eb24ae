#include "transit/transitforms.h"

#include "transit/lwo/Tfrmlwo.h"
#include "transit/lwo/Tfrmnote_lwo.h"

void registerTransitForms()
{
    RegisterForm(QStringLiteral("Tfrmlwo"), frmlwo, {{FormOwner::None, ShowAs::Show, {}, true}});
    RegisterForm(QStringLiteral("Tfrmnote_lwo"), frmnote_lwo, {{FormOwner::None, ShowAs::Show, {}, false}});
}
