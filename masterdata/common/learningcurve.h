#pragma once
// The learning-curve walk and the curve averages of the line and factory curves.
#include <QVariant>
#include <array>

namespace md {

// The learning-curve walk of a new style (start phase, total sections over ten
// phases; empty values take the standard defaults). Same rule as sp_plc_walk.
struct WalkResult {
    double tlr = 0;                 // end phase
    double le = 0;                  // efficiency weighted by the sections spent
    std::array<double, 10> c{};     // sections spent per phase
};
WalkResult plcWalk(const QVariant& flr, const QVariant& tr,
                   const std::array<QVariant, 10>& lr, const std::array<QVariant, 10>& le);

// Halves to even.
double roundEven(double x);

// Weighted average of a curve with defaults for empty phases (line curves).
double curveAverage(const std::array<QVariant, 10>& lr, const std::array<QVariant, 10>& le,
                    const std::array<double, 10>& defLr, const std::array<double, 10>& defLe);

} // namespace md
