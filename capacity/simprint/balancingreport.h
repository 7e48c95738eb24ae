#pragma once
// The simulation's balancing print ppReport1 (A4 landscape, nine month
// columns, groups pg > grp > grp1 > grp2) and its aT3 supplement sheet
// ppReport2, laid out on a pipeline of rows; the band handlers are set by
// the form that prints them. Also the level match and status codes they use.
#include <QString>
#include <QVariant>

class QObject;
class Report;
class ReportPipeline;

namespace simprint {

// The nearest of the levels 64, 67 and 70 (ties go to 67, then to the lower).
int matchto(double value);
// The three distances to 64, 67 and 70, "0.00" each, joined by blanks.
QString matchto1(double value);
// Short code of a month's state ("Chn" CHO, "Cfm" CFM, "lck" LCK).
QString sbcode1(const QString& status);

// The group filter of a grouping code: all groups (0) or up to three titles,
// the group's first seven characters for the current print, the full titles
// for the last version; keyFigure for "7" (current print only).
struct GroupFilter {
    int on = 0;
    QVariant g1, g2, g3;
    int keyFigure = 0;
};
GroupFilter groupFilter(const QString& xh, bool lastVersion);

// Month print column j (1..10) left edge and width, in millimetres.
double monthColumnLeft(int j);
constexpr double kMonthColumnWidth = 19.315;

// ppReport1 on `rows` (element rows: sdesc1, ttl, ttl1, m1..m12, grp, grp1, grp2, pg).
Report* buildBalancingReport(QObject* owner, ReportPipeline* rows);
// ppReport2 on `rows` (cust, wk1..wk5, wk).
Report* buildSupplementReport(QObject* owner, ReportPipeline* rows);

} // namespace simprint
