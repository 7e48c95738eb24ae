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

// The forms the sales sub-hub opens, for the registration that awaits them.
inline constexpr AwaitedForm kCapacitySalesTargets[] = {
    {"Tfrmnewcap_nostyle", "Sales Proj. - Setting | Adjustment"},
    {"Tfrmnewcap_style", "Sales Proj Vs Order fill-up, Level off & Prdn bal"},
    {"Tfrmnewcap_salesbal", "Final Step - Production Balancing | Process aT3"},
    {"Tfrmnewcap_cbooking", "Confirmed Booking by Customer"},
    {"Tfrmnewcap_ibooking", "Internal Booking"},
    {"Tfrmoaprojection", "Capacity Planning - Default Sales Projection"},
    {"Tfrmnewcap_salesbudget", "Sales Projection - Budget"},
    {"Tfrmnewcap_salesinterim", "Sales Projection - Budget Revision"},
};

// The monthly sales-projection setting, shown, nothing set.
TForm* OpenSalesProjectionSetting();
// The style-level projection of plant "SL" and the current year, shown.
TForm* OpenStyleProjection();
// The final production balancing of plant "SL" and the current year, shown.
TForm* OpenSalesBalancing();
// The confirmed bookings by customer of plant "SL" and the current year, shown.
TForm* OpenConfirmedBooking();
// The internal bookings of plant "SL" and the current year, shown.
TForm* OpenInternalBooking();
// The default sales projection of plant "SL" and the current year, shown.
TForm* OpenDefaultSalesProjection();
// The sales-projection budget, maximised.
TForm* OpenSalesBudget();
// The budget revision, maximised.
TForm* OpenSalesBudgetRevision();
