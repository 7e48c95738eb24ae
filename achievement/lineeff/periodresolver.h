#pragma once
// The period of a line-efficiency analysis: a first and a last day, both
// inclusive, from dates, from weeks of the line calendar or from months.
// Shared by the preview, the export and the chart runs.
#include <QDate>
#include <QString>
#include <array>

class ClientDataSet;
class DateEdit;
class QAbstractButton;
class SpinEdit;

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

// The period inputs of a form: By Date, By Week and By Month with their
// controls (weeks and months: from year, from number, to year, to number).
struct PeriodControls {
    QAbstractButton* byDate = nullptr;
    QAbstractButton* byWeek = nullptr;
    QAbstractButton* byMonth = nullptr;
    DateEdit* from = nullptr;
    DateEdit* to = nullptr;
    std::array<SpinEdit*, 4> weeks{};
    std::array<SpinEdit*, 4> months{};

    // Years 2006 to lastYear, weeks 1-53, months 1-12.
    void setRanges(int lastYear) const;
    // The controls of kind 1 (dates), 2 (weeks) or 3 (months) on, the others off.
    void enable(int kind) const;
    // Both dates today, the years this year, the weeks today's ISO week, the
    // months this month; By Date checked.
    void reset(const QDate& today) const;
    // The inputs of the checked kind (By Date when neither weeks nor months).
    PeriodInput read() const;
};
