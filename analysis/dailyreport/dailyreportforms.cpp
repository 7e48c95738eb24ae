#include "analysis/dailyreport/dailyreportforms.h"

#include "analysis/dailyreport/Tfrmdailyreport1.h"

void registerDailyReportForms()
{
    // A plain window that stays on top, no owner; its opener empties the criteria.
    RegisterForm(QStringLiteral("Tfrmdailyreport1"), frmdailyreport1, {{FormOwner::None, ShowAs::Show, {}, false}});
}
