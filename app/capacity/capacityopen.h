#pragma once
// How other code opens the capacity-planning hubs: typed openers by the form
// registry; until a hub registers its opener says "<caption> - not built yet".
#include "platform/ui/awaitedforms.h"

class TForm;

// The hubs, for the registration that awaits them.
inline constexpr AwaitedForm kCapacityHubs[] = {
    {"Tfrmnewcap", "Capacity Planning and Utilization"},
    {"Tfrmcap", "Capacity Planning and Utilization"},
};

// The capacity-planning hub, captioned "Capacity Planning - Application", shown.
TForm* OpenCapacityPlanningHub();
// The launcher of the classic capacity-planning module, shown.
TForm* OpenClassicCapacityPlanning();
