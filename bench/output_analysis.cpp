// Total Output Vs Sect Hr: sp_analysis_temp4_new in year mode for the demo
// plant SL (the fourteen rows under a new stamp, then read back as the report
// reads them) against a bare select of the same sums grouped by month over
// the output rows of line_shjs (target <= 3).
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "analysis/output/output_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"

#include <QDate>

namespace {

const int kYear = QDate::currentDate().year();

const char* kBare =
    "select extract(month from dt1) as m, sum(coalesce(csect, 0)), sum(coalesce(aqty, 0)), "
    "sum(iif(coalesce(aqty, 0) > 0, coalesce(csect, 0), 0)), sum(coalesce(ceot, 0)), sum(coalesce(aqty1, 0)), "
    "sum(iif(coalesce(aqty1, 0) > 0, coalesce(ceot, 0), 0)), sum(coalesce(psect, 0)), sum(coalesce(pqty, 0)), "
    "sum(iif(csect > 0, coalesce(eff2, 0) * csect, 0)), sum(iif(csect > 0, csect, 0)), count(distinct pline), "
    "count(distinct pline || '|' || dt1) "
    "from line_shjs where flag = '0' and flag6 is not null and coalesce(aqty, 0) + coalesce(aqty1, 0) >= 1 "
    "and tplant = 'SL' and dt1 between :x1 and :x2 group by 1 order by 1";

void BM_OutputVsSect(benchmark::State& state)
{
    ClientDataSet bare, run, rows;
    int months = 0;
    const int ledger = BenchCount(QStringLiteral("select count(*) from line_shjs where flag = '0' and tplant = 'SL' "
                                                 "and extract(year from dt1) = %1").arg(kYear));
    RunAlternating(
        state, "sp_analysis_temp4_new, SL year mode, rows read back / bare select of the sums by month",
        [&] {
            bare.Close();
            bare.OpenWith(QString::fromLatin1(kBare), {QDate(kYear, 1, 1), QDate(kYear, 12, 31)});
            months = bare.RecordCount();
        },
        [&] {
            const QDateTime tm = NewRunStamp();
            run.ExecuteWith(output_sql::sql("sectRun"), {tm, QStringLiteral("SL"), QString(), QString(), 1, kYear, QDate(), QDate(), 0, 0,
                                                         0, 0, 0, 0, 0, 0});
            rows.Close();
            rows.OpenWith(output_sql::sql("sectRows"), {tm});
        });
    state.counters["months"] = months;
    state.counters["ledger_rows"] = ledger;
    state.counters["rows"] = rows.RecordCount();
}
BENCHMARK(BM_OutputVsSect)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv)
{
    return RunBenchMain(argc, argv, [] {});
}
