#pragma once
// The period of a line-efficiency analysis: a first and a last day, both
// inclusive, from dates, from weeks of the line calendar or from months.
// Shared by the preview, the export and the chart runs.
#include <QDate>
#include <QString>

class ClientDataSet;

enum class PeriodKind { ByDate = 1, ByWeek = 2, ByMonth = 3, BySeason = 4 };

// What the period inputs hold: the two dates (By Date), or a start year and
// week / month and an end year and week / month.
struct PeriodInput {
    PeriodKind kind = PeriodKind::ByDate;
    QDate fromDate, toDate;          // empty counts as today
    int fromYear = 0, fromNo = 0;    // week or month
    int toYear = 0, toNo = 0;
};

struct ResolvedPeriod {
    QDate from, to;
    // A week or month of the line calendar without any day.
    bool noCalendarDay = false;
    bool valid() const { return from.isValid() && to.isValid(); }
};

// The message of a week or month the line calendar has no day for.
QString NoCalendarDayText();

// Resolves the inputs; `scratch` runs the calendar reads. By Season gives no
// period (both ends empty, noCalendarDay false).
ResolvedPeriod ResolvePeriod(ClientDataSet& scratch, const PeriodInput& in, const QDate& today = QDate::currentDate());
