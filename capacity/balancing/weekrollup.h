#pragma once
// The month figure of one element of a balancing sheet from its week slots.
// Shared by the capacity setup's weekly breakdown and the first-choice form,
// so both write the month figure the engine keeps.
#include <array>

namespace WeekRollup {

// Elements whose month is the sum of the six week slots (working days and
// hours, the sub-contract pieces); every other element is averaged.
bool isSummed(int element);

// Summed elements: Σ of the six slots. Others: Σ of the slots in use (the
// first `slotCount`, 4 to 6) ÷ `slotCount`. A slot count outside 1..6 gives 0
// for an averaged element.
double monthValue(int element, const std::array<double, 6>& weeks, int slotCount);

}
