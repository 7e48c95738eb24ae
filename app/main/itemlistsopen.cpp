/*
 * Opens three small lists through one helper that checks the form is built, opens it in front and
 * then sizes it.
 */
#include "app/main/itemlistsopen.h"

#include "platform/ui/awaitedforms.h"
#include "platform/ui/forms.h"

namespace {
TForm* openItemList(const char* id)
{
    const QString cls = QString::fromLatin1(id);
    if (!AwaitedForms::built(cls))
        return nullptr;
    OpenOptions o;
    o.owner = FormOwner::Application;
    o.show = ShowAs::Front;
    o.waitCursor = true;
    TForm* f = FormRegistry::open(cls, o);
    // Bounds can be set only once the form exists; a null result goes back to the caller.
    if (f)
        f->setBounds(0, 0, 417, 348);
    return f;
}
} // namespace

TForm* OpenWl1ItemList() { return openItemList("Tfrmwl1item"); }
TForm* OpenPsItemList() { return openItemList("Tfrmpsitem"); }
TForm* OpenPbItemList() { return openItemList("Tfrmpbitem"); }
