#pragma once
// Opening the loss-section forms and the split of a line day.
#include <QDate>
#include <QString>

class TForm;
class Tfrmttlcsh;
class Tfrmttlcsh1;
class Tfrmqn_calcsects;

// The per-QN form for a ledger form's current day (its Query1, lbl850): 850 only.
Tfrmttlcsh* OpenQnLossSections(TForm& sheet);
// The per-line-day form for a line day (the GAI form's actual-sections button): 850 only.
Tfrmttlcsh1* OpenLineLossSections(const QString& mode, const QString& line, const QDate& day);
// The split of a line day's actual sections over its QNs.
Tfrmqn_calcsects* OpenSectionSplit(const QString& line, const QDate& day);
