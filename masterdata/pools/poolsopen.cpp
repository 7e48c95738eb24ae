/*
 * Opens the stationed workforce form through its registered class name.
 */
#include "masterdata/pools/poolsopen.h"

#include "masterdata/pools/Tfrmswf_profile.h"

TForm* OpenLineStationedWorkforce()
{
    return OpenRegistered<Tfrmswf_profile>(QStringLiteral("Tfrmswf_profile"));
}
