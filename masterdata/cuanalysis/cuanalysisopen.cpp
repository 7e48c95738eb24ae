/*
 * Opens the calendar chart form for other callers, either through its registered name or as an
 * unattended run that fills the controls and starts the form's own button handler. The controls
 * are reached by name, so renaming one in the form means changing the text here too.
 */
#include "masterdata/cuanalysis/cuanalysisopen.h"

#include "masterdata/cuanalysis/Tfrmcalendarchart.h"
#include "platform/ui/dbcontrols.h"

#include <QDate>
#include <QRadioButton>

TForm* OpenCalendarChart() { return OpenRegistered<Tfrmcalendarchart>(QStringLiteral("Tfrmcalendarchart")); }

TForm* PrintDailyCapacityUse(const QString& plant, const QString& shop, const QDate& day)
{
    return OpenForPrintRun(QStringLiteral("Tfrmcalendarchart"), QStringLiteral("Capacity Utilization Analysis Chart"),
                           false, [&](TForm& f) {
                               SetControlText(f, QStringLiteral("ComboBox1"), plant);
                               if (!shop.isEmpty()) SetControlText(f, QStringLiteral("ComboBox2"), shop);
                               Member<QRadioButton>(f, QStringLiteral("RadioButton1")).click();   // "Daily"
                               Member<DateEdit>(f, QStringLiteral("DateEdit1")).setDate2(day);
                               // The same day at both ends makes the range one day long.
                               Member<DateEdit>(f, QStringLiteral("DateEdit2")).setDate2(day);
                               // Runs last, once plant, shop, mode and dates are in the controls.
                               RunHandler(f, QStringLiteral("BitBtn1Click"));
                           });
}
