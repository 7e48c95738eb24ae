#pragma once
// How other forms reach the simulated factory: a typed opener.
#include <QString>

class TForm;

// The simulated factory with `plant` chosen.
TForm* OpenSimulatedFactory(const QString& plant);
