#pragma once
// How other forms reach the workforce pools: typed openers.

class TForm;

// The stationed workforce of the current line of the Line Profile.
TForm* OpenLineStationedWorkforce();
