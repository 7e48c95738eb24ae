#pragma once
// How other families open the customer profile forms: typed openers.
class TForm;

// The customer profile, on the active cycle times and its first page (the
// main window's entry).
TForm* OpenCustomerProfile();
