#include "platform/format/currency.h"

#include <cmath>

namespace {

// x (in ten-thousandths) to the nearest whole unit, ties to even; a tie is a
// fraction within a few ulps of one half.
qint64 currencyRoundUnits(long double x)
{
    const long double f = std::floor(x);
    const long double diff = x - f;
    const long double eps = 1e-9L * std::max<long double>(1.0L, std::fabs(x));
    if (diff > 0.5L + eps)
        return qint64(f) + 1;
    if (diff < 0.5L - eps)
        return qint64(f);
    const qint64 lo = qint64(f);
    return (lo % 2 == 0) ? lo : lo + 1;
}

} // namespace

Currency Currency::fromDouble(double v) { return fromUnits(currencyRoundUnits((long double)v * 10000.0L)); }

Currency Currency::product(double a, double b) { return fromUnits(currencyRoundUnits((long double)a * b * 10000.0L)); }

Currency Currency::operator*(double b) const { return fromUnits(currencyRoundUnits((long double)units_ * b)); }

Currency Currency::operator/(double b) const { return fromUnits(currencyRoundUnits((long double)units_ / b)); }
