#pragma once
// How other families open the delivery-notice form: the main window's three
// entries (all customers, DADUZ, RERA). An open form of another entry is
// closed first; the BDC column shows only in the all-customers entry.
class TForm;

enum class NoticeEntry { General, Daduz, Rera };
TForm* OpenDeliveryNotices(NoticeEntry entry);

// The destination countries (Tfrmkesto_dest), owned by the
// application, maximised: its list reloaded, the grid and its AddNew, Delete
// and Save editable when canEdit. Set up by member names until it is built.
TForm* OpenDestinationCountryList(bool canEdit);

// The notice form as it stands, whichever entry opened it (the MM module):
// owned by the application when new, front, maximised, marked in test mode.
TForm* OpenDeliveryNoticesAsOpen();

// "Past Performance" (by week) and "Kesto past by month".
void OpenKestoPast(bool byMonth);
