/*
 * Each opener passes a form's class and registered name to OpenRegistered, so callers get a TForm
 * without including the form's own header.
 */
#include "board/orderforms/orderformsopen.h"

#include "board/orderforms/Tfrmitemlist.h"
#include "board/orderforms/Tfrmpjc1.h"
#include "board/orderforms/Tfrmsopinfo.h"

TForm* OpenSalesOrderInfo() { return OpenRegistered<Tfrmsopinfo>(QStringLiteral("Tfrmsopinfo")); }

TForm* OpenItemList() { return OpenRegistered<Tfrmitemlist>(QStringLiteral("Tfrmitemlist")); }

TForm* OpenPjC1Summary()
{
    return OpenRegistered<Tfrmpjc1>(QStringLiteral("Tfrmpjc1"), OpenOptions{FormOwner::None, ShowAs::Show});
}
