#pragma once
// How other families open the customer profile forms: typed openers.
class TForm;

// The customer profile.
TForm* OpenCustomerProfile();
