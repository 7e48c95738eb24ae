#pragma once
// How other code opens the goal achievement index form (Tfrmachieving, of the
// achievement area): a typed opener by the form registry; until the form
// registers it says "Goal Achievement Index - not built yet".
#include <QDate>
#include <QString>

#include <optional>

class TForm;

// The form in its 850 (AL) or 915 (EWs) mode, front and maximised. nullptr
// when not built or not opened.
TForm* OpenGoalAchievement(bool is850);
// The line-leader module's entry: row choice item 0, front and maximised,
// the mode as it is. nullptr when not built.
TForm* OpenGoalAchievementForLineLeader();

// The form driven by the daily operation report: a hidden plain window (no
// owner when new); plant, workshops (check combo), the line when given (else
// the line box keeps its text), the as-at date, row choice item 1, then the
// driver load ("BitBtn8"). nullptr when not built.
TForm* LoadGoalAchievementForReport(const QString& plant, const QString& shops, const std::optional<QString>& line,
                                    const QDate& day);
// One print of the loaded form: its Preview, "Ws Daily GAI - Adjusted Def",
// "Daily Output - Style Image", or the seven flag explanation sheets.
enum class GaiPrint { DailyReport, AdjustedDefault, StyleImage, FlagSheets };
void PrintGoalAchievement(TForm& gai, GaiPrint print);
// The form driven hidden for its "Daily Output - Style Image" (the MM module's
// style image page): created with no owner when not open, made a plain hidden
// window; plant, workshop, customer and both dates set, then the print.
// nullptr when not built.
// The seven flag explanation sheets of the form driven hidden (no owner when
// new, made a plain hidden window, also when it was open). nullptr when not
// built.
TForm* PrintGaiFlagSheets();
TForm* PrintGaiStyleImages(const QString& plant, const QString& shop, const QString& cust, const QDate& day);
