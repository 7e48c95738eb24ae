#include "transit/setup/setupopen.h"

#include "transit/setup/Tfrmaqlflow.h"

Tfrmaqlflow* OpenAqlFlowSetup()
{
    return OpenRegistered<Tfrmaqlflow>(QStringLiteral("Tfrmaqlflow"));
}
