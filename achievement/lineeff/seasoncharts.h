#pragma once
// Season charts of Line's Time Eff%: one customer's core, fashion and overall
// efficiency in one factory season by season (and month by month beside it),
// three or six bar charts on one page.
#include "platform/ui/forms.h"

#include <QDate>
#include <QStringList>

class ClientDataSet;
class DBChart;
class Report;

// The season codes offered: last, this and next year, seasons 1 to 4.
QStringList SeasonCodes(int currentYear = QDate::currentDate().year());
// "Spr 27" ... of a code; SALL's seasons 3 and 4 are "BTS" and "Xmas". The
// year digit stands for the latest year up to next year ending in it; an
// unknown code has no name.
QString SeasonName(const QString& code, const QString& cust, int currentYear = QDate::currentDate().year());

struct SeasonRun {
    QString from, to;          // season codes
    QString cust, plant;
    bool withCst = false;
};

class SeasonChartForm : public TForm {
    Q_OBJECT
public:
    SeasonChartForm(bool withMonths, QWidget* parent);
    bool withMonths() const { return months_; }
    // Core, fashion, overall of the seasons, then (with months) of the months.
    ClientDataSet* data[6] = {};
    DBChart* charts[6] = {};
    Report* ppReport1;
    void printRun(const SeasonRun& run);

private:
    bool months_;
};

class Tfrmsalleff : public SeasonChartForm {
    Q_OBJECT
public:
    explicit Tfrmsalleff(QWidget* parent = nullptr) : SeasonChartForm(false, parent) {}
};

class Tfrmsalleff1 : public SeasonChartForm {
    Q_OBJECT
public:
    explicit Tfrmsalleff1(QWidget* parent = nullptr) : SeasonChartForm(true, parent) {}
};

extern FormVar<Tfrmsalleff> frmsalleff;
extern FormVar<Tfrmsalleff1> frmsalleff1;
