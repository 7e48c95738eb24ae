#pragma once
// Round captions of the stage dialogs: "The first time" to "The twentyth
// time", with the spellings the packing and sewn dialogs have always shown.
// The round itself is held as a number; captions are only shown.
#include <QString>

enum class RoundSpelling {
    Standard,   // round 19 "The nineteenth time"
    Packing,    // round 19 "The ninteenth time"
    Sewn,       // round 19 "The ninteenth time", 20 and above "The tweentyth time"
};

// The caption of round n (1-based); a number outside 1..20 gives round 20's.
QString RoundCaption(int n, RoundSpelling spelling = RoundSpelling::Standard);
