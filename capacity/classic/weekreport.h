#pragma once
// The layout of a weekly group report (group plan or performance, with or
// without SAH): groups plant (new page) > team > customer > month (kept
// together) > product, one line per week, product sub-totals and the month
// total with its status rows, the cells computed by the band rules.
#include "capacity/classic/weekbands.h"

#include <functional>

class ClientDataSet;
class DataPipeline;
class Report;
class ReportLabel;

namespace classic {

class WeekReport {
public:
    // `main` is the report's data (one row per week); `bands` serves the band queries.
    WeekReport(QObject* parent, const QString& name, const WeekBandMember& member, ClientDataSet* main,
               ClientDataSet* bands);
    Report* report() const { return report_; }
    // The left cell of the month total, asked for each month (empty when unset).
    std::function<QString(const MonthKeys&)> leftCell;

private:
    void build(const QString& title);
    void detail();
    void productFooter();
    void monthFooter();
    double sum(const char* name) const;
    static void setDiff(ReportLabel* l, const DiffCell& d);

    const WeekBandMember& member_;
    ClientDataSet* main_;
    ClientDataSet* bands_;
    DataPipeline* pipeline_ = nullptr;
    Report* report_ = nullptr;
};

} // namespace classic
