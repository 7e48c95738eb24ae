/*
 * Looks up the fixed texts and flag names of an operation class by its index, with the
 * unclassified BOO as the answer outside the table.
 */
#include "ie/opt/classes.h"

namespace opt {

namespace {
// The array takes its size from the entries, so kClassCount must be kept equal by hand. Flag and
// rowFlag differ for xz04, xz01 and xz03, which carry _1 in the joined row set.
const IeClass kClasses[] = {
    {"1", "Clr/Sz Independent", "xz04", "xz04_1", "---- Classified(Clr/Sz Independent)"},
    {"2a", "Medium Clr/General Sz Dependent", "xz01", "xz01_1", "---- Classified(Medium Clr/General Sz Dependent)"},
    {"2b", "Medium Clr/Big Sz Dependent", "xz06", "xz06", "---- Classified(Medium Clr/Large Sz Dependent)"},
    {"2c", "Light Clr/General Sz Dependent", "xz03", "xz03_1", "---- Classified(Light Clr/General Sz Dependent)"},
    {"2d", "Light Clr/Big Sz Dependent", "xz05", "xz05", "---- Classified(Light Clr/Big Sz Dependent)"},
    {"3a", "Medium Clr Dependent", "xz30", "xz30", "---- Classified(Medium Clr Dependent)"},
    {"3b", "Light Clr Dependent", "xz31", "xz31", "---- Classified(Light Clr Dependent)"},
    {"4a", "General Sz Dependent", "xz40", "xz40", "---- Classified(General Sz Dependent)"},
    {"4b", "Big Sz Dependent", "xz41", "xz41", "---- Classified(Big Sz Dependent)"},
};
const IeClass kUnclassified{"U", "Unclassified BOO", "xz07", "xz07", "---- Unclassified BOO"};
}

const IeClass& ieClass(int index)
{
    // So 9 gives the same as -1.
    return index >= 0 && index < kClassCount ? kClasses[index] : kUnclassified;
}

} // namespace opt
