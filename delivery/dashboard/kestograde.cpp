/*
 * Grades how far an ex-factory quantity lies from its notice quantity, and prepares the matching
 * text and colours. Differences pass through grade, either as a percentage or as sums that are
 * first divided. Stored letters go the other way: weightedLetter turns them into marks with
 * gradeMark and turns the average back with averageLetter. The functions keep no state between
 * calls apart from the constant mark table.
 */
#include "delivery/dashboard/kestograde.h"

#include <QHash>
#include <cmath>

namespace kestograde {

QString grade(double dp)
{
    // The sign is dropped, so -2.5 and 2.5 are both C. The small allowance keeps a quotient such
    // as 3.0000000000000004 on the C side of its boundary.
    const double p = std::fabs(dp) - 1e-9;
    if (p <= 1)
        return QStringLiteral("A");
    if (p <= 2)
        return QStringLiteral("B");
    if (p <= 3)
        return QStringLiteral("C");
    if (p <= 4)
        return QStringLiteral("D");
    if (p <= 5)
        return QStringLiteral("F");
    return QStringLiteral("U");
}

QString gradeOfSums(double diff, double sqty) { return sqty > 0 ? grade(diff * 100 / sqty) : QStringLiteral("A"); }

QString pastGrade(double diff, double sqty) { return sqty > 0 ? grade(diff * 100 / sqty) : QString(); }

int gradeMark(const QString& letter)
{
    static const QHash<QString, int> marks = {{QStringLiteral("A"), 4}, {QStringLiteral("B"), 3},
                                              {QStringLiteral("C"), 2}, {QStringLiteral("D"), 1},
                                              {QStringLiteral("F"), 0}, {QStringLiteral("U"), -4}};
    return marks.value(letter, 0);
}

QString averageLetter(double a)
{
    if (a >= 3.5)
        return QStringLiteral("A");
    if (a >= 2.5)
        return QStringLiteral("B");
    if (a >= 1.5)
        return QStringLiteral("C");
    if (a >= 0.5)
        return QStringLiteral("D");
    if (a >= -0.5)
        return QStringLiteral("F");
    return QStringLiteral("U");
}

QString exftyGrade(double p)
{
    if (p >= 99)
        return QStringLiteral("A");
    if (p >= 98)
        return QStringLiteral("B");
    if (p >= 97)
        return QStringLiteral("C");
    if (p >= 96)
        return QStringLiteral("D");
    if (p >= 95)
        return QStringLiteral("F");
    return QStringLiteral("U");
}

QString weightedLetter(const QList<GradeCount>& counts)
{
    double n = 0, marks = 0;
    bool lifted = false;
    for (const GradeCount& c : counts) {
        n += c.count;
        // The count is already in n, so notices without a grade pull the average down: two A and
        // two null give 8 / 4 = 2, a C.
        if (!c.stored)
            continue;
        if (c.grade.isEmpty()) {
            if (!lifted)
                marks += 1000;
            lifted = true;
        } else {
            marks += double(c.count) * gradeMark(c.grade);
        }
    }
    if (n <= 0)
        return QString();
    const double a = marks / n;
    return a >= 100 ? QString() : averageLetter(a);
}

QString percent(double dp)
{
    const double v = 100 + dp;
    // Rounding the absolute value makes halves go away from zero. The 1e-7 lifts products that
    // fall just short of a half: dp -98.995 gives about 100.49999999999955, which becomes 101 and
    // prints 1.01.
    const double r = std::round(std::fabs(v) * 100 + 1e-7) / 100;
    return QString::number(v < 0 ? -r : r, 'f', 2);
}

QColor signColor(double v) { return v < 0 ? QColor(Qt::red) : v > 0 ? QColor(0, 128, 0) : QColor(Qt::black); }

QColor flowColor(double qty, double reference) { return signColor(qty - reference); }

} // namespace kestograde
