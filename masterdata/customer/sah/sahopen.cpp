/*
 * Opens the style SAH form through the registry under its class name.
 */
#include "masterdata/customer/sah/sahopen.h"

#include "masterdata/customer/sah/Tfrmcuststyleshv.h"

TForm* OpenStyleSah() { return OpenRegistered<Tfrmcuststyleshv>(QStringLiteral("Tfrmcuststyleshv")); }
