#pragma once
// The layout of a weekly group report (group plan or performance, with or
// without SAH): groups plant (new page) > team > customer > month (kept
// together) > product, one line per week, product sub-totals and the month
// total with its status rows, the cells computed by the band rules.
#include "capacity/classic/weekbands.h"
#include "platform/ui/forms.h"

#include <functional>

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

// The checked kind with its boxes and its run window (see runWindow).
struct KindWindow {
    int kind;
    DateKind boxes;
    QDate from, to;
};
KindWindow checkedWindow(const DateKinds& kinds);
// The four kinds of a form whose radios are xh1..xh4 over DateEdit3/4, 5/6,
// 1/2 and 7/8.
template <class Ui>
DateKinds dateKindsOf(const Ui* ui)
{
    return {{{ui->xh1, ui->DateEdit3, ui->DateEdit4},
             {ui->xh2, ui->DateEdit5, ui->DateEdit6},
             {ui->xh3, ui->DateEdit1, ui->DateEdit2},
             {ui->xh4, ui->DateEdit7, ui->DateEdit8}}};
}
// Each radio's click calls `click` with its kind.
void wireDateKinds(TForm* form, const DateKinds& kinds, const std::function<void(int)>& click);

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
    // The header (title suffix, range caption, the two date texts), then the print.
    void print(const QString& suffix, const QString& range, const QString& from, const QString& to);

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

// The report holder of a without-SAH layout: a form never shown, with its
// main dataset, its band-query dataset and the layout.
class WeekReportHolder : public TForm {
public:
    WeekReportHolder(QWidget* parent, const QString& name, const WeekBandMember& member);
    ~WeekReportHolder() override;
    ClientDataSet* Query1 = nullptr;
    ClientDataSet* Query2 = nullptr;
    WeekReport* ppReport1 = nullptr;
};

// The layout of a preview: the form's own, or the holder's, made on first use.
template <class Holder>
WeekReport* layoutOf(bool withoutSah, WeekReport* own, FormVar<Holder>& holder)
{
    if (!withoutSah)
        return own;
    if (!holder)
        holder = new Holder(nullptr);
    return holder->ppReport1;
}
} // namespace classic
