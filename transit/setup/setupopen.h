#pragma once
// How other code opens the transit set-up forms: typed openers.
class Tfrmaqlflow;

// The AQL flow set-up, shown.
Tfrmaqlflow* OpenAqlFlowSetup();
