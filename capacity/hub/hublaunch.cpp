/*
 * Holds the opening steps that the hub and its launchers share, so that rights, reference period
 * and window style are settled in one place.
 */
#include "capacity/hub/hublaunch.h"

#include "app/capacity/capacityopen.h"
#include "app/rights/rights.h"
#include "capacity/hub/hub_sql.h"
#include "capacity/projection/cwosync.h"
#include "masterdata/calendar/calendaropen.h"
#include "masterdata/customer/customeropen.h"
#include "masterdata/lineinfo/lineinfoopen.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/forms.h"

namespace caphub {

TForm* openPastPerformance()
{
    // The right does not stop the opening here; its result is handed on to the capture form.
    const bool ok = HasRight(QStringLiteral("rcap"));
    ClientDataSet q;
    q.OpenWith(caphub_sql::sql("pastPeriod"));
    // The period stays empty when no row is selected or its start date is null, and the capture
    // form is opened all the same.
    std::optional<PastPeriod> period;
    if (!q.IsEmpty() && !q.FieldByName(QStringLiteral("stdt"))->IsNull())
        period = PastPeriod{q.FieldByName(QStringLiteral("stdt"))->AsDate(), q.FieldByName(QStringLiteral("m1"))->AsInteger()};
    return OpenPastPerformanceCapture(period, ok);
}

TForm* openCustomerProfile() { return OpenCustomerProfileAllRows(); }

TForm* openLineProfile()
{
    TForm* f = OpenLineProfile();
    // A form that is already a normal window is returned as it stands. Otherwise the style is
    // changed first and Show comes last, so the window appears with its new style and size.
    if (f && f->formStyle() != FormStyle::Normal) {
        f->setFormStyle(FormStyle::Normal);
        f->setMaximized();
        f->Show();
    }
    return f;
}

TForm* openCalendar() { return OpenCapacityCalendarChooser(); }

bool synchronising(ClientDataSet& q)
{
    return CwoSync::busy(q);
}

} // namespace caphub
