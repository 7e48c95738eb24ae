#include "board/orderforms/orderformsopen.h"

#include "board/orderforms/Tfrmitemlist.h"
#include "board/orderforms/Tfrmsopinfo.h"

TForm* OpenSalesOrderInfo() { return OpenRegistered<Tfrmsopinfo>(QStringLiteral("Tfrmsopinfo")); }

TForm* OpenItemList() { return OpenRegistered<Tfrmitemlist>(QStringLiteral("Tfrmitemlist")); }
