#pragma once
// The layout of a weekly group report (group plan or performance, with or
// without SAH): groups plant (new page) > team > customer > month (kept
// together) > product, one line per week, product sub-totals and the month
// total with its status rows, the cells computed by the band rules.
#include "capacity/classic/weekbands.h"

struct SqlText;

class ClientDataSet;
class DataPipeline;
class DateEdit;
class QRadioButton;
class Report;
class ReportLabel;

namespace classic {

// The four order dates of a run ('1' SO delivery .. '4' QN ex-factory):
// each radio button with its two date boxes.
struct DateKind {
    QRadioButton* radio;
    DateEdit* from;
    DateEdit* to;
};
using DateKinds = std::array<DateKind, 4>;
// The kind of the checked radio button, 1 .. 4 (3 when none is).
int checkedKind(const DateKinds& kinds);
// The report's title suffix ("- RWO Ex-fty Date") and range caption
// ("RWO Ex-fty Date From") of kind k.
QString kindSuffix(int k);
QString kindRange(int k);
// When kind k's radio is checked: its two boxes enabled, the other six disabled.
void enableKind(const DateKinds& kinds, int k);

// The window of a run: a box without a date opens it from 2006-01-01 or
// through 31 December of next year.
std::pair<QDate, QDate> runWindow(const DateEdit* from, const DateEdit* to);
// A date box's text as it shows, empty without a date.
QString dateText(const DateEdit* d);

// Opens a report's main dataset on run `stamp` with the plant, team and
// customer given (empty: no filter); false when the run has no rows.
bool openRun(ClientDataSet* main, const SqlText& text, const QDateTime& stamp, const QString& plant,
             const QString& team = QString(), const QString& cust = QString());
// The difference cell's text and colour.
void setDiff(ReportLabel* l, const DiffCell& d);

// The sums of the current row of a dataset, and of the running sums of a
// report named prefix + field.
WeekSums lineSums(const ClientDataSet* q);
WeekSums groupSums(const Report* r, const QString& prefix);
// A key of the current row, null when the field is null or missing.
QVariant keyOf(const ClientDataSet* q, const char* field);

class WeekReport {
public:
    // `main` is the report's data (one row per week); `bands` serves the band queries.
    WeekReport(QObject* parent, const QString& name, const WeekBandMember& member, ClientDataSet* main,
               ClientDataSet* bands);
    Report* report() const { return report_; }
    bool openRun(const SqlText& text, const QDateTime& stamp, const QString& plant, const QString& team,
                 const QString& cust)
    {
        return classic::openRun(main_, text, stamp, plant, team, cust);
    }
    // The header: title suffix, range caption and the two date texts.
    void setHeader(const QString& suffix, const QString& range, const QString& from, const QString& to);

private:
    void build(const QString& title);
    void detail();
    void productFooter();
    void monthFooter();
    double sum(const char* name) const;

    const WeekBandMember& member_;
    ClientDataSet* main_;
    ClientDataSet* bands_;
    DataPipeline* pipeline_ = nullptr;
    Report* report_ = nullptr;
};

} // namespace classic
