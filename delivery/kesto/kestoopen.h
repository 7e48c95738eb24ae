#pragma once
// How other families open the delivery-notice form: the main window's three
// entries (all customers, DADUZ, RERA). An open form of another entry is
// closed first; the BDC column shows only in the all-customers entry.
class TForm;

enum class NoticeEntry { General, Daduz, Rera };
TForm* OpenDeliveryNotices(NoticeEntry entry);
