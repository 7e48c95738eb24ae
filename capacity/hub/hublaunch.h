#pragma once
// What the hub and its default-setup launcher open alike.
class ClientDataSet;
class TForm;

namespace caphub {
// Past-performance capture: the right rcap, the selected period of SL.
TForm* openPastPerformance();
// The customer profile on every size ratio and cycle time.
TForm* openCustomerProfile();
// The line profile as a normal window, maximised.
TForm* openLineProfile();
// The factory calendar chooser.
TForm* openCalendar();
// True while the CWO synchronisation holds a stamp (read through q).
bool synchronising(ClientDataSet& q);
} // namespace caphub
