#pragma once
// Blended efficiency and capacity of one simulation row (the same rule as the
// server's sp_sim_capacity).
#include <QVariant>
#include <array>

namespace simcalc {

struct Input {
    QVariant s, w, a, h, p;                 // sections, work force, adaptability, SAH, utilisation
    QVariant ratio1, ratio3;
    std::array<QVariant, 4> flr, tlr;       // windows of new, repeated, small, big
    std::array<QVariant, 10> lr, le;
};
struct Output {
    double ratio2 = 10, ratio4 = 10, leff = 0, cap = 0;
    std::array<double, 4> e{};
};

double windowEff(const QVariant& from, const QVariant& to,
                 const std::array<QVariant, 10>& lr, const std::array<QVariant, 10>& le);
Output calc(const Input& in);

} // namespace simcalc
