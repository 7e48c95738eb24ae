#pragma once
// The notice form's lookup button: the selection in the notice form's mode,
// its logistics-cost and dead-stock buttons shown by the user's right; OK
// shows the chosen notice in the notice form it was handed.
#include "app/delivery/noticecontext.h"

class QDate;
class QString;
class TForm;

void OpenKestoSelection(NoticeContext& notice);

// The selection without a notice form (the MM module's "Kesto Summary
// Dashboard"): no owner when new, shown as it is.
TForm* OpenKestoSummaryDashboard();

// The daily operation report's weekly Kesto summary: the selection not shown
// (no owner when new), plant, the calendar year and ISO week of the as-at day,
// its notice list of that plant and week, then "Kesto Summarized Dashboard".
// Without a notice form the summary covers the customers outside the named
// groups. nullptr when not built.
TForm* PrintWeeklyKestoSummary(const QString& plant, const QDate& day);
