#pragma once
// The row rules of the calendar forms, kept apart from the widgets: shift
// hours, workshop sections and deployment, the efficiency master's capacity,
// and the texts of the factory calendar print's month summary.
#include <QString>
#include <QTime>
#include <QVariant>
#include <optional>

namespace calrules {

// Hours from start to end; an end before the start runs past midnight
// (22:00 to 06:00 is 8 hours). Empty when either time is empty.
std::optional<double> periodHours(const QVariant& start, const QVariant& end);

// Working hours of a shift: the five periods' hours less the rest of each of
// the first four periods whose stored rest start lies before the period's end.
// An empty value counts 0.
struct ShiftPeriod {
    QVariant hours;        // tt0i
    QVariant rest;         // ltt0i
    QVariant restStart;    // lts0i
    QVariant end;          // et0i
};
double shiftWorkingHours(const ShiftPeriod (&p)[5]);
// Rest hours of the first four periods; an empty value counts 0.
double shiftRestHours(const QVariant (&rest)[4]);

// Workshop day: revised total and CU loss from the revised and non-productive sections.
struct WsSections {
    double total = 0;    // def_ky
    double cuLoss = 0;   // dcu
};
WsSections wsSections(const QVariant& n1, const QVariant& n2, const QVariant& ot, const QVariant& meeting,
                      const QVariant& linking);
// Workforce deployment %: 100 when there are no sections or no default workforce;
// an empty deployed workforce counts as the default.
double wsDeployment(const QVariant& dwf, const QVariant& awf, const QVariant& awfO, const QVariant& n1,
                    const QVariant& n2, const QVariant& ot);

// Efficiency master: what one change of headcount, SAH, hours or efficiencies
// recomputes. A value whose condition fails is not set (the row keeps it).
struct EffCapacity {
    std::optional<double> timeu, grcap, netcap;
};
EffCapacity effCapacity(const QVariant& wfQ, const QVariant& sah, const QVariant& wtime, const QVariant& wtime1,
                        const QVariant& lgeff, const QVariant& wfeff);

// Month summary of the factory calendar print: days D, working days W,
// rest days R, holidays H and the working days' provided sections S.
struct MonthFigures {
    int days = 0, working = 0, rest = 0, holidays = 0;
    double sections = 0;
};
struct MonthTexts {
    QString days, working, nonWorking, holidays, rest, holidayLoss, hours, average;
};
// A share whose base is 0 prints "--".
MonthTexts monthTexts(const MonthFigures& f);

} // namespace calrules
