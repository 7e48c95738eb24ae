/*
 * Turns the period inputs of a form into a first and a last day. PeriodControls reads the checked
 * kind into a PeriodInput, and ResolvePeriod then resolves it, asking the line calendar where
 * weeks or month ends are needed. Callers should check the result with valid(), since an end that
 * was not found stays an invalid date.
 */
#include "achievement/lineeff/periodresolver.h"

#include "achievement/lineeff/lineeff_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/dbcontrols.h"

#include <QAbstractButton>

QString NoCalendarDayText() { return QStringLiteral("No calendar day for that period!"); }

namespace {
// No row and a null first field both give an invalid date, which valid() later detects.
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
        // One missing end is enough to set the flag, even if the other was found.
        p.noCalendarDay = !p.valid();
        break;
    case PeriodKind::ByMonth:
        // The start is simply the first of the month; only the end is read from the calendar. For
        // month 3 of 2024 it is 2024-03-01, whether or not the calendar has that day.
        p.from = QDate(in.fromYear, in.fromNo, 1);
        p.to = calendarDay(scratch, lineeff_sql::sql("monthTo"), in.toYear, in.toNo);
        p.noCalendarDay = !p.valid();
        break;
    case PeriodKind::BySeason:
        break;
    }
    return p;
}

void PeriodControls::setRanges(int lastYear) const
{
    for (SpinEdit* e : {weeks[0], weeks[2], months[0], months[2]}) {
        e->setMinValue(2006);
        e->setMaxValue(lastYear);
    }
    for (SpinEdit* e : {weeks[1], weeks[3]}) {
        e->setMinValue(1);
        e->setMaxValue(53);
    }
    for (SpinEdit* e : {months[1], months[3]}) {
        e->setMinValue(1);
        e->setMaxValue(12);
    }
}

// Any kind outside 1 to 3 turns all the inputs off.
void PeriodControls::enable(int kind) const
{
    from->setEnabled(kind == 1);
    to->setEnabled(kind == 1);
    for (SpinEdit* e : weeks) e->setEnabled(kind == 2);
    for (SpinEdit* e : months) e->setEnabled(kind == 3);
}

void PeriodControls::reset(const QDate& today) const
{
    from->setDate2(today);
    to->setDate2(today);
    const int week = IsoWeekNo(today);
    for (SpinEdit* e : {weeks[0], weeks[2], months[0], months[2]}) e->setValue2(today.year());
    for (SpinEdit* e : {weeks[1], weeks[3]}) e->setValue2(week);
    for (SpinEdit* e : {months[1], months[3]}) e->setValue2(today.month());
    byDate->setChecked(true);
    enable(1);
}

PeriodInput PeriodControls::read() const
{
    PeriodInput p;
    const std::array<SpinEdit*, 4>* spins = byWeek->isChecked() ? &weeks : byMonth->isChecked() ? &months : nullptr;
    if (spins) {
        p.kind = spins == &weeks ? PeriodKind::ByWeek : PeriodKind::ByMonth;
        p.fromYear = (*spins)[0]->Value();
        p.fromNo = (*spins)[1]->Value();
        p.toYear = (*spins)[2]->Value();
        p.toNo = (*spins)[3]->Value();
    } else {
        // An empty date is passed on as an invalid one, which ResolvePeriod replaces with today.
        p.fromDate = from->isEmpty() ? QDate() : from->Date();
        p.toDate = to->isEmpty() ? QDate() : to->Date();
    }
    return p;
}
