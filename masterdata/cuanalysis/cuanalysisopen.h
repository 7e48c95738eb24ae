#pragma once
// How other families open the capacity-use analysis forms: typed openers.
#include <QString>

class QDate;
class TForm;

// The calendar chart (capacity use by calendar).
TForm* OpenCalendarChart();

// The daily operation report's capacity use chart of one day: the dialog not
// shown, plant, the workshop when `shop` is not empty (else its box is left
// as it is), "Daily", both dates the as-at day, then "Preview". nullptr when
// not built.
TForm* PrintDailyCapacityUse(const QString& plant, const QString& shop, const QDate& day);
