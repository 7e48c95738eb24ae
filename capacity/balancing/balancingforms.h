#pragma once
// The balancing family: the setup on four key elements, its weekly breakdown,
// the budget hub, and what they write of the balancing sheets.
#include "platform/data/sqltext.h"

#include <QString>
#include <vector>

class WriteDescription;

// The six week slots of a weekly sheet row (rows made by the engine).
const WriteDescription& ElementWeeksWrite();
// The twelve month values of a balancing sheet row (rows made by the engine).
const WriteDescription& ElementMonthsWrite();

namespace balancing {
// The plant a factory text stands for ("KBT" is KB).
QString WorkingPlant(const QString& factory);
// The balancing rows painted on the shaded background.
bool Highlighted(int element);
// Their background, the old colour 13499643.
inline constexpr int kShade = 13499643;
} // namespace balancing

std::vector<SqlFamily> balancingSqlTexts();
void registerBalancingForms();
