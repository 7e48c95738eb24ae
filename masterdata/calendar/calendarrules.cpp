/*
 * Computes the figures of the calendar forms from plain values, with no widget or dataset
 * involved. Field values pass through num(), which counts null as 0, or through empty() where a
 * blank means something other than 0. Every division by an input is guarded by a check on that
 * input, and nothing is kept between calls.
 */
#include "masterdata/calendar/calendarrules.h"

#include "platform/format/formatting.h"

namespace calrules {
namespace {
double num(const QVariant& v)
{
    return (!v.isValid() || v.isNull()) ? 0.0 : v.toDouble();
}
bool empty(const QVariant& v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}
QTime timeOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().time();
    return v.toTime();
}
QString share(double part, double base, const QString& pattern)
{
    return base > 0 ? FormatFloat(pattern, part * 100 / base) : QStringLiteral("--");
}
} // namespace

std::optional<double> periodHours(const QVariant& start, const QVariant& end)
{
    if (empty(start) || empty(end))
        return std::nullopt;
    const QTime s = timeOf(start), e = timeOf(end);
    if (!s.isValid() || !e.isValid())
        return std::nullopt;
    // Equal times give 0 hours, not 24, since only a negative span gets a day added.
    int secs = s.secsTo(e);
    if (secs < 0)
        secs += 24 * 3600;
    return secs / 3600.0;
}

double shiftWorkingHours(const ShiftPeriod (&p)[5])
{
    double tt = 0;
    for (int i = 0; i < 5; ++i) {
        tt += num(p[i].hours);
        // A rest starting exactly at the period's end is not deducted: 4 hours with a 1-hour rest
        // at 12:00 count 4 if the period ends at 12:00, and 3 if it ends at 13:00.
        if (i < 4 && !empty(p[i].restStart) && !empty(p[i].end) && timeOf(p[i].restStart) < timeOf(p[i].end))
            tt -= num(p[i].rest);
    }
    return tt;
}

double shiftRestHours(const QVariant (&rest)[4])
{
    double r = 0;
    for (const QVariant& v : rest)
        r += num(v);
    return r;
}

WsSections wsSections(const QVariant& n1, const QVariant& n2, const QVariant& ot, const QVariant& meeting,
                      const QVariant& linking)
{
    WsSections s;
    s.total = num(n1) + num(n2) + num(ot);
    // Revised sections 8, 8 and 4 with 1 meeting and 1 linking section give 100 - 18 * 100 / 20 =
    // 10.
    s.cuLoss = s.total > 0 ? 100 - (s.total - num(meeting) - num(linking)) * 100 / s.total : 0;
    return s;
}

double wsDeployment(const QVariant& dwf, const QVariant& awf, const QVariant& awfO, const QVariant& n1,
                    const QVariant& n2, const QVariant& ot)
{
    const double d = num(dwf);
    const double a = empty(awf) ? d : num(awf);
    const double o = empty(awfO) ? d : num(awfO);
    const double n = num(n1) + num(n2), c = num(ot);
    if (n + c <= 0 || d <= 0)
        return 100;
    // Averages the two headcounts by their sections, then relates the result to the default. With
    // d 50, a 45, o blank (so 50), n 16 and c 4: 920 / 20 = 46, which is 92 percent.
    return (n * a + c * o) / (n + c) * 100 / d;
}

EffCapacity effCapacity(const QVariant& wfQ, const QVariant& sah, const QVariant& wtime, const QVariant& wtime1,
                        const QVariant& lgeff, const QVariant& wfeff)
{
    EffCapacity c;
    if (num(wtime) > 0)
        c.timeu = num(wtime1) * 100 / num(wtime);
    // Both capacities need sah, and lgeff goes before wfeff. With wfQ 40, wtime1 8 and sah 0.5,
    // grcap is 640; lgeff 0 and wfeff 60 then make netcap 384.
    if (num(sah) > 0) {
        c.grcap = num(wfQ) * num(wtime1) / num(sah);
        if (num(lgeff) > 0)
            c.netcap = *c.grcap * num(lgeff) / 100;
        else if (num(wfeff) > 0)
            c.netcap = *c.grcap * num(wfeff) / 100;
    }
    return c;
}

MonthTexts monthTexts(const MonthFigures& f)
{
    MonthTexts t;
    const QString days = QStringLiteral(" days ");
    t.days = QString::number(f.days) + days;
    t.working = QString::number(f.working) + QStringLiteral(" days (") + share(f.working, f.days, QStringLiteral("0.00%"))
        + QLatin1Char(')');
    t.nonWorking = QString::number(f.rest + f.holidays) + QStringLiteral(" days (")
        + share(f.rest + f.holidays, f.days, QStringLiteral("0.00%")) + QLatin1Char(')');
    t.holidays = QString::number(f.holidays) + days;
    t.rest = QString::number(f.rest) + days;
    t.holidayLoss = share(f.holidays, f.holidays + f.working, QStringLiteral("0.00%"));
    // Two sections make an hour, so 400 sections over 20 working days give 200 hours and an
    // average of 10.
    t.hours = FormatFloat(QStringLiteral("#0.0"), f.sections / 2) + QStringLiteral(" hrs ");
    t.average = f.working > 0 ? FormatFloat(QStringLiteral("#0.0"), f.sections / 2 / f.working) + QStringLiteral(" hrs ")
                              : QStringLiteral("--");
    return t;
}

} // namespace calrules
