#pragma once
// The board's own prints: the dashboard plan print over a tblshedule_plc
// snapshot (Tfrmprint5), the last and next orders (Tfrmprint3, Tfrmprint4)
// and the next styles (Tfrmprint2) over tempshedule1.
#include "board/prints/widelayout.h"
#include "board/worksheet/worksheetclauses.h"
#include "platform/ui/forms.h"

#include <QDateTime>

class ClientDataSet;

extern FormVar<WideLayoutForm> frmprint5;

namespace BoardPrints {
// The state heading of a block of the plan print.
QString planHeading(const QString& dta, const QString& lflag);

// Dashboards of the plan print, in the order the board checks its boxes.
enum class Dashboard { Stream, Merged, Rearrange, Transfer, SkuExchange };
struct PlanRun {
    QDateTime stamp;
    int rows = 0;
};
// Copies the dashboard's QNs (with the board's filter boxes) into
// tblshedule_plc under a new stamp, marks the pending PLC actions, and
// previews the plan print on `rows` when any row was copied.
PlanRun printPlan(Dashboard d, const WorksheetCriteria& c, ClientDataSet& rows);
}
