#pragma once
// How other code opens the capacity-planning hubs: typed openers by the form
// registry; until a hub registers its opener says "<caption> - not built yet".
#include "platform/ui/awaitedforms.h"

#include <QDate>
#include <QString>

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

// The satellites of the head-count control, built by their own family.
inline constexpr AwaitedForm kHeadcountSatellites[] = {
    {"Tfrmnewcap_extractwf", "How to monitor plus on-duty WF"},
    {"Tfrmnewcap_recruit", "Recruit / Resign"},
    {"Tfrmnewcap_spwf", "Eff% for Ending Opt Ws"},
};

// "How to monitor plus on-duty WF" of one head-count record: its label wf001
// shows the plus on-duty WF, its Query1 the record's rows; shown.
TForm* OpenHeadcountPlusOnDutyWf(const QString& tplant, const QDate& dt, const QString& mode, double plusOnDuty);
// "Recruit / Resign" on its first page, shown.
TForm* OpenHeadcountRecruitResign();
// "Eff% for Ending Opt Ws" of a head-count record's factory and day, shown
// (its rows are the form's own).
TForm* OpenHeadcountEndOptEff(const QString& tplant, const QDate& dt);
