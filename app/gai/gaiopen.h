#pragma once
// How other code opens the goal achievement index form (Tfrmachieving, of the
// achievement area): a typed opener by the form registry; until the form
// registers it says "Goal Achievement Index - not built yet".
class TForm;

// The form in its 850 (AL) or 915 (EWs) mode, front and maximised. nullptr
// when not built or not opened.
TForm* OpenGoalAchievement(bool is850);
