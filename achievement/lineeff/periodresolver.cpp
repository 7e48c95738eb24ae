#include "achievement/lineeff/periodresolver.h"

#include "achievement/lineeff/lineeff_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"

QString NoCalendarDayText() { return QStringLiteral("No calendar day for that period!"); }

namespace {
QDate calendarDay(ClientDataSet& q, const SqlText& text, int year, int no)
{
    q.Close();
    q.OpenWith(text, {year, no});
    const QDate d = q.IsEmpty() || q.Fields(0)->IsNull() ? QDate() : q.Fields(0)->AsDate();
    q.Close();
    return d;
}

QDate orToday(const QDate& d, const QDate& today) { return IsEmptyDate(d) ? today : d; }
} // namespace

ResolvedPeriod ResolvePeriod(ClientDataSet& scratch, const PeriodInput& in, const QDate& today)
{
    ResolvedPeriod p;
    switch (in.kind) {
    case PeriodKind::ByDate:
        p.from = orToday(in.fromDate, today);
        p.to = orToday(in.toDate, today);
        break;
    case PeriodKind::ByWeek:
        p.from = calendarDay(scratch, lineeff_sql::sql("weekFrom"), in.fromYear, in.fromNo);
        p.to = calendarDay(scratch, lineeff_sql::sql("weekTo"), in.toYear, in.toNo);
        p.noCalendarDay = !p.valid();
        break;
    case PeriodKind::ByMonth:
        p.from = QDate(in.fromYear, in.fromNo, 1);
        p.to = calendarDay(scratch, lineeff_sql::sql("monthTo"), in.toYear, in.toNo);
        p.noCalendarDay = !p.valid();
        break;
    case PeriodKind::BySeason:
        break;
    }
    return p;
}
