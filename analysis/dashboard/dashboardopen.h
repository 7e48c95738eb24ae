#pragma once
// How callers run the workshop delivery dashboard (Tfrmqnsum): a report-only
// form, created with no owner by its first caller and reused, never shown;
// only its report preview is.
#include "platform/ui/awaitedforms.h"

#include <QString>

class QDate;
class QDateTime;
class TForm;

inline constexpr AwaitedForm kDashboardForms[] = {
    {"Tfrmqnsum", "Workshop Delivery Dashboard (On-time / Lock Diff)"},
};

// The daily operation report's dashboard of one plant, workshop and as-at day
// under the run stamp `tm`: confirmation check, the Kesto rows of the day
// (sp_kesto_deldashboard), the workshop's ledger rows, title and labels, then
// the report printed to its preview. Null when the form is not built.
TForm* PrintWorkshopDeliveryDashboard(const QDateTime& tm, const QString& plant, const QString& shop, const QDate& day);

// The criteria of the MM module's dashboard page (empty texts: all).
struct DashboardCriteria {
    QString plant, shop, cust, style, colour;
};
// The MM page's run under `tm` for one as-at day: confirmation check, the
// Kesto rows of the selection (sp_kesto_deldashboard_1), the customer style
// rows, the ledger rows in the order of the selection, title, heading and the
// style block (a customer's run), then the report printed to its preview.
// Null when the form is not built.
TForm* PrintDeliveryDashboard(const QDateTime& tm, const DashboardCriteria& c, const QDate& day);
