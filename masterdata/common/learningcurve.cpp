/*
 * Spends a style's total sections on ten phases in turn and reports where they run out and the
 * average efficiency on the way; a second function averages a whole curve. In both, blank phases
 * take defaults before anything is summed.
 */
#include "masterdata/common/learningcurve.h"

#include <cmath>

namespace md {

double roundEven(double x)
{
    const double f = std::floor(x);
    const double d = x - f;
    if (std::fabs(d - 0.5) < 1e-9)
        return std::fmod(f, 2.0) == 0 ? f : f + 1;
    return d > 0.5 ? f + 1 : f;
}

namespace {
bool mdEmpty(const QVariant& v)
{
    return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty();
}
} // namespace

// With start phase 1, 100 sections and the default curves, the phases take 20, 60 and 20 of 80, so
// tlr is 3.25 and le is (1200 + 4800 + 1800) / 100 = 78.
WalkResult plcWalk(const QVariant& flr, const QVariant& tr,
                   const std::array<QVariant, 10>& lr, const std::array<QVariant, 10>& le)
{
    static const double defLr[10] = {20, 60, 80, 100, 100, 120, 120, 120, 120, 120};
    static const double defLe[10] = {60, 80, 90, 100, 100, 100, 100, 100, 100, 100};
    WalkResult w;
    double c[10], e[10];
    for (int i = 0; i < 10; ++i) {
        c[i] = mdEmpty(lr[i]) ? defLr[i] : roundEven(lr[i].toDouble());
        e[i] = mdEmpty(le[i]) ? defLe[i] : le[i].toDouble();
    }
    const int s = mdEmpty(flr) ? 1 : flr.toInt();
    // Phases before the start get length 0, and the walk passes over them because r stays above 0.
    if (s >= 2 && s <= 10)
        for (int i = 0; i < s - 1; ++i)
            c[i] = 0;
    const double t = mdEmpty(tr) ? 0 : roundEven(tr.toDouble());
    double endp = 0;
    // Below 1 section the walk is skipped and c keeps its full lengths, so le becomes the average
    // of the whole curve while tlr stays 0.
    if (t >= 1) {
        double r = t;
        int endk = 0;
        for (int k = 1; k <= 9 && endk == 0; ++k) {
            const double ck = c[k - 1];
            if (r <= ck) {
                // An exactly filled phase ends at .99, since k + 1 would read as the next phase:
                // 80 default sections give 2.99.
                endp = (r == ck) ? k + 0.99 : k + r / ck;
                endk = k;
            } else {
                r -= ck;
            }
        }
        if (endk == 0) {
            // phase 10 takes the rest; a phase 10 without sections cannot hold it
            if (c[9] > 0) {
                // Phase 10 has no upper limit: 240 sections left over a length of 120 give 12.
                endp = 10 + r / c[9];
                endk = 10;
            } else {
                endp = 10.99;
                endk = 11;
            }
        }
        if (endk <= 10) {
            c[endk - 1] = r;
            for (int i = endk; i < 10; ++i)
                c[i] = 0;
        }
    }
    double j = 0, se = 0;
    for (int i = 0; i < 10; ++i) {
        j += c[i];
        se += c[i] * e[i];
        w.c[i] = c[i];
    }
    if (j < 1) {
        w.le = 0;
        w.tlr = 0;
    } else {
        w.le = se / j;
        w.tlr = endp;
    }
    return w;
}

double curveAverage(const std::array<QVariant, 10>& lr, const std::array<QVariant, 10>& le,
                    const std::array<double, 10>& defLr, const std::array<double, 10>& defLe)
{
    double s = 0, se = 0;
    for (int i = 0; i < 10; ++i) {
        const double l = mdEmpty(lr[i]) ? defLr[i] : lr[i].toDouble();
        const double e = mdEmpty(le[i]) ? defLe[i] : le[i].toDouble();
        s += l;
        se += l * e;
    }
    return s < 1 ? 0 : se / s;
}

} // namespace md
