#pragma once
// How other families open the customer profile forms: typed openers.
class TForm;

// The customer profile, on the active cycle times and its first page (the
// main window's entry).
TForm* OpenCustomerProfile();

// The customer profile as the capacity-planning hubs open it: a normal
// window on every size ratio and every cycle time, its first page.
TForm* OpenCustomerProfileAllRows();

// The customer profile as the maintenance module opens it: the child window
// (owner the application) on every size ratio and every cycle time, its
// first page, maximised.
TForm* OpenCustomerProfileEveryRow();
