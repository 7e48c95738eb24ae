#include "delivery/dashboard/kestograde.h"

#include <cmath>

namespace kestograde {

QString grade(double dp)
{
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

QString percent(double dp)
{
    const double v = 100 + dp;
    const double r = std::round(std::fabs(v) * 100 + 1e-7) / 100;
    return QString::number(v < 0 ? -r : r, 'f', 2);
}

QColor signColor(double v) { return v < 0 ? QColor(Qt::red) : v > 0 ? QColor(0, 128, 0) : QColor(Qt::black); }

QColor flowColor(double qty, double reference) { return signColor(qty - reference); }

} // namespace kestograde
