#pragma once
// The differences of a head-count record against the captured line plans.
#include <optional>

struct HeadcountDifferences {
    std::optional<double> p1, p2, p3wf, p3;   // unset: the field keeps its value
};

// p1 = (LB6 - LB3) x 100 / LB3, p3wf = on-hand - LB3, p3 = p3wf x 100 / LB3
// when LB3 > 0; p2 = (on-duty - LB6) x 100 / LB6 when LB6 > 0.
HeadcountDifferences headcountDifferences(double w1, double onlinewf, double ondutywf, double inhandwf);

