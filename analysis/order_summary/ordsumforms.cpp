#include "analysis/order_summary/ordsumforms.h"

#include "analysis/order_summary/Tfrmordersummary1.h"
#include "analysis/order_summary/Tfrmordersummary_01.h"

void registerOrderSummaryForms()
{
    // Report-only forms: created hidden, without owner, by the generators' "Out Summary".
    RegisterForm(QStringLiteral("Tfrmordersummary_01"), frmordersummary_01, {{FormOwner::None, ShowAs::None, {}, false}});
    RegisterForm(QStringLiteral("Tfrmordersummary1"), frmordersummary1, {{FormOwner::None, ShowAs::None, {}, false}});
}
