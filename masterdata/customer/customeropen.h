#pragma once
// How other families open the customer profile forms: typed openers.
class TForm;

// The customer profile, on the active cycle times and its first page (the
// main window's entry).
TForm* OpenCustomerProfile();

// The customer profile as the capacity-planning hubs open it: a normal
// window on every size ratio and every cycle time, its first page.
TForm* OpenCustomerProfileAllRows();

// The customer profile on one of its pages (the MM module): no owner when
// new, front, maximised, marked in test mode. "Cycle Time" reloads every cycle
// time and hides the "Size Ratio" tab; "Size Ratio" reloads every size ratio
// and hides the "Cycle Time" tab.
enum class CustomerPage { CycleTime, SizeRatio };
TForm* OpenCustomerProfilePage(CustomerPage page);
// The customer profile as the maintenance module opens it: the child window
// (owner the application) on every size ratio and every cycle time, its
// first page, maximised.
TForm* OpenCustomerProfileEveryRow();
