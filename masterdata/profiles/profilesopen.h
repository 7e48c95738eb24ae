#pragma once
// How other forms reach the factory and workshop profiles: typed openers.
#include <QString>

class TForm;

// The factory profile over every plant, standing on `plant`.
TForm* OpenFactoryProfile(const QString& plant);
// The workshop profile over every workshop, standing on `workshop`.
TForm* OpenWorkshopProfile(const QString& workshop);

// The daily operation report's profile prints, the form not shown: its list
// holds the one plant (workshop), then "One Factory" ("One Workshop").
// nullptr when not built.
TForm* PrintFactoryProfile(const QString& plant);
TForm* PrintWorkshopProfile(const QString& workshop);
