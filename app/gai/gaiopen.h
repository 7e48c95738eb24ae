#pragma once
// How other code opens the goal achievement index form (Tfrmachieving, of the
// achievement area): a typed opener by the form registry; until the form
// registers it says "Goal Achievement Index - not built yet".
class TForm;

// The form in its 850 (AL) or 915 (EWs) mode, front and maximised. nullptr
// when not built or not opened.
TForm* OpenGoalAchievement(bool is850);

class QDate;
class QString;
// The form driven hidden for its "Daily Output - Style Image" (the MM module's
// style image page): created with no owner when not open, made a plain hidden
// window; plant, workshop, customer and both dates set, then the print.
// nullptr when not built.
TForm* PrintGaiStyleImages(const QString& plant, const QString& shop, const QString& cust, const QDate& day);
