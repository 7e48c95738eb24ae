/*
 * Opens the goal achievement form by its class name and drives it through member and handler
 * names, so the form's class is not needed here. The interactive openers go through
 * AwaitedForms::open, the report and print ones through OpenForPrintRun, and each does its work in
 * the callback that receives the form. The steps in a callback are ordered: inputs first, then the
 * handler that uses them.
 */
#include "app/gai/gaiopen.h"

#include "app/gai/gaimode.h"
#include "platform/ui/awaitedforms.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/radiogroup.h"

#include <QDate>
#include <QString>

// The mode is applied inside the callback, which makes the form's captions and columns match is850
// each time it is opened this way.
TForm* OpenGoalAchievement(bool is850)
{
    OpenOptions o;
    o.owner = FormOwner::Application;
    o.show = ShowAs::Maximized;
    return AwaitedForms::open(QStringLiteral("Tfrmachieving"), o, [is850](TForm& f) { GaiMode::apply(f, is850); });
}

// GaiMode::apply is not called, so label, caption and columns stay as the form has them.
TForm* OpenGoalAchievementForLineLeader()
{
    OpenOptions o;
    o.owner = FormOwner::Application;
    o.show = ShowAs::Maximized;
    o.testMark = true;
    return AwaitedForms::open(QStringLiteral("Tfrmachieving"), o,
                              [](TForm& f) { Member<RadioGroup>(f, QStringLiteral("opt1")).setItemIndex(0); });
}

TForm* LoadGoalAchievementForReport(const QString& plant, const QString& shops, const std::optional<QString>& line,
                                    const QDate& day)
{
    return OpenForPrintRun(QStringLiteral("Tfrmachieving"), QStringLiteral("Goal Achievement Index"), true,
                           [&](TForm& f) {
                               SetControlText(f, QStringLiteral("ComboBox1"), plant);
                               SetControlText(f, QStringLiteral("ComboBox2"), shops);
                               // An absent line differs from an empty one: nullopt leaves Edit1
                               // alone, while an empty string clears it.
                               if (line) SetControlText(f, QStringLiteral("Edit1"), *line);
                               Member<DateEdit>(f, QStringLiteral("DateEdit1")).setDate2(day);
                               Member<RadioGroup>(f, QStringLiteral("opt1")).setItemIndex(1);
                               // Must stay last, since the load is meant to run on the plant,
                               // shops, date and row choice set above.
                               RunHandler(f, QStringLiteral("BitBtn8Click"));
                           });
}

// Runs the form's handlers by name, so renaming one there must be followed here. It sets no
// inputs; the form prints with what it holds.
void PrintGoalAchievement(TForm& gai, GaiPrint print)
{
    switch (print) {
    case GaiPrint::DailyReport: RunHandler(gai, QStringLiteral("BitBtn2Click")); break;
    case GaiPrint::AdjustedDefault: RunHandler(gai, QStringLiteral("BitBtn4Click")); break;
    case GaiPrint::StyleImage: RunHandler(gai, QStringLiteral("BitBtn5Click")); break;
    case GaiPrint::FlagSheets: RunHandler(gai, QStringLiteral("temp_flag")); break;
    }
}

// Fills in no plant, shop or date before printing, unlike the style image run.
TForm* PrintGaiFlagSheets()
{
    return OpenForPrintRun(QStringLiteral("Tfrmachieving"), QStringLiteral("Goal Achievement Index"), true,
                           [](TForm& f) { PrintGoalAchievement(f, GaiPrint::FlagSheets); });
}

TForm* PrintGaiStyleImages(const QString& plant, const QString& shop, const QString& cust, const QDate& day)
{
    return OpenForPrintRun(QStringLiteral("Tfrmachieving"), QStringLiteral("Goal Achievement Index"), true,
                           [&](TForm& f) {
                               SetControlText(f, QStringLiteral("ComboBox1"), plant);
                               SetControlText(f, QStringLiteral("ComboBox2"), shop);
                               SetControlText(f, QStringLiteral("Edit2"), cust);
                               // Both dates get the same day, so the range is that single day.
                               Member<DateEdit>(f, QStringLiteral("DateEdit1")).setDate2(day);
                               Member<DateEdit>(f, QStringLiteral("DateEdit2")).setDate2(day);
                               PrintGoalAchievement(f, GaiPrint::StyleImage);
                           });
}
