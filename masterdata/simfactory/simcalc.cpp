/*
 * Works out one simulation row: calc asks windowEff for four efficiencies, each an average of le
 * weighted by lr, blends them by two ratio pairs and turns the blend into a capacity. Empty
 * numbers count as 0, except the window bounds, p and a, which have their own defaults.
 */
#include "masterdata/simfactory/simcalc.h"

#include "masterdata/common/mdcommon.h"
#include "masterdata/common/learningcurve.h"

namespace simcalc {

static bool simEmpty(const QVariant& v)
{
    return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty();
}

double windowEff(const QVariant& from, const QVariant& to,
                 const std::array<QVariant, 10>& lr, const std::array<QVariant, 10>& le)
{
    int f = simEmpty(from) ? 1 : from.toInt();
    int t = simEmpty(to) ? 10 : to.toInt();
    // A bound outside its range opens the window on that side. If f still exceeds t, nothing is
    // summed and the result is 0.
    if (f < 2 || f > 10) f = 1;
    if (t < 1 || t > 9) t = 10;
    double sl = 0, se = 0;
    for (int i = 1; i <= 10; ++i) {
        if (i < f || i > t)
            continue;
        const double l = simEmpty(lr[i - 1]) ? 0 : lr[i - 1].toDouble();
        const double e = simEmpty(le[i - 1]) ? 0 : le[i - 1].toDouble();
        sl += l;
        se += l * e;
    }
    return sl < 1 ? 0 : se / sl;
}

Output calc(const Input& in)
{
    Output o;
    const double r1 = simEmpty(in.ratio1) ? 0 : in.ratio1.toDouble();
    const double r3 = simEmpty(in.ratio3) ? 0 : in.ratio3.toDouble();
    o.ratio2 = 10 - r1;
    o.ratio4 = 10 - r3;
    for (int k = 0; k < 4; ++k)
        o.e[k] = windowEff(in.flr[k], in.tlr[k], in.lr, in.le);
    // The ratios of a pair add up to 10 and each pair carries half: with r1 = 6 and efficiencies
    // of 80 and 90 the first half is (480 + 360) / 20 = 42.
    o.leff = (o.e[0] * r1 + o.e[1] * o.ratio2) / 20 + (o.e[2] * r3 + o.e[3] * o.ratio4) / 20;
    const double h = simEmpty(in.h) ? 0 : in.h.toDouble();
    // Guards the division by h; otherwise cap stays 0.
    if (h > 0) {
        const double s = simEmpty(in.s) ? 0 : in.s.toDouble();
        const double w = simEmpty(in.w) ? 0 : in.w.toDouble();
        const double p = simEmpty(in.p) ? 100 : in.p.toDouble();
        const double a = simEmpty(in.a) ? 100 : in.a.toDouble();
        o.cap = md::roundEven(s * w * o.leff * p * a / h / 2000000);
    }
    return o;
}

} // namespace simcalc
