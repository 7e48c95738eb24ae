/*
 * Turns up to six weekly figures into one month value, a sum for the elements isSummed names and
 * an average for the others.
 */
#include "weekrollup.h"

namespace WeekRollup {

bool isSummed(int element)
{
    switch (element) {
    case 8: case 9: case 160: case 161: case 162: case 163:
        return true;
    default:
        return false;
    }
}

double monthValue(int element, const std::array<double, 6>& weeks, int slotCount)
{
    // Adds all six entries whatever slotCount says, so unused weeks must hold 0.
    if (isSummed(element)) {
        double sum = 0;
        for (double v : weeks)
            sum += v;
        return sum;
    }
    // Keeps the divisor above 0 and the index within the six weeks.
    if (slotCount < 1 || slotCount > 6)
        return 0;
    double sum = 0;
    for (int i = 0; i < slotCount; ++i)
        sum += weeks[size_t(i)];
    return sum / slotCount;
}

}
