/*
 * Registers the write descriptions first, then the Tfrmflag form, ownerless and shown.
 */
#include "achievement/flag/flagforms.h"

#include "achievement/flag/Tfrmflag.h"
#include "achievement/flag/flagwrites.h"

void registerFlagForms()
{
    registerFlagWrites();
    RegisterForm(QStringLiteral("Tfrmflag"), frmflag, {{FormOwner::None, ShowAs::Show}});
}
