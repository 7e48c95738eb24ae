/*
 * Registers the six companion forms by name, each with its form variable and opening options. None
 * gets an owner; the first three are registered with ShowAs::None, the last three with
 * ShowAs::Show, so that choice is made here and not in the form classes.
 */
#include "achievement/gaiprint/gaiprintforms.h"

#include "achievement/gaiprint/Tfrmachieving_en.h"
#include "achievement/gaiprint/Tfrmfstyleimg.h"
#include "achievement/gaiprint/Tfrmnextday.h"
#include "achievement/gaiprint/Tfrmpdfgai.h"
#include "achievement/gaiprint/Tfrmqneff.h"
#include "achievement/gaiprint/Tfrmwnote.h"

void registerGaiPrintForms()
{
    RegisterForm(QStringLiteral("Tfrmachieving_en"), frmachieving_en, {{FormOwner::None, ShowAs::None}});
    RegisterForm(QStringLiteral("Tfrmnextday"), frmnextday, {{FormOwner::None, ShowAs::None}});
    RegisterForm(QStringLiteral("Tfrmfstyleimg"), frmfstyleimg, {{FormOwner::None, ShowAs::None}});
    RegisterForm(QStringLiteral("Tfrmwnote"), frmwnote, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmqneff"), frmqneff, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmpdfgai"), frmpdfgai, {{FormOwner::None, ShowAs::Show}});
}
