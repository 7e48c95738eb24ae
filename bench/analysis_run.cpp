// Opt Perf Eff, CU and PE by Ws: sp_analysis_temp3 over the last month of the
// demo plant SL (its rows under a new stamp, then read back as the chart
// reads them) against a bare select of the same weighted sums over line_shjs
// joined by workshop to the sums of the line days (target <= 3).
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "analysis/charts/anachart_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"

#include <QDate>

namespace {

const QDate kTo = QDate::currentDate().addDays(-1);
const QDate kFrom = kTo.addDays(-30);

const char* kBare =
    "select e.tshop, e.def, e.act, coalesce(d.ttl * 100 / nullif(d.n, 0), 0) as dcu, "
    "e.act * coalesce(d.ttl * 100 / nullif(d.n, 0), 0) / 100 as pe from "
    "(select tshop, sum(eff1 * (coalesce(csect, 0) + coalesce(ceot, 0))) / sum(coalesce(csect, 0) + coalesce(ceot, 0)) as def, "
    "sum(eff2 * (coalesce(csect, 0) + coalesce(ceot, 0))) / sum(coalesce(csect, 0) + coalesce(ceot, 0)) as act "
    "from line_shjs where dt1 between :x1 and :x2 and flag = '0' and flag6 is not null and tshop <> 'SC1' and tplant = 'SL' "
    "and coalesce(csect, 0) + coalesce(ceot, 0) > 0 group by tshop) e "
    "left join (select tshop, sum(coalesce(sectt, 0) + coalesce(sectt1, 0) + coalesce(sectc, 0)) as n, sum(coalesce(ttl, 0)) as ttl "
    "from week52 where date1 between :x1 and :x2 and tplant = 'SL' and tshop > '' and tshop <> 'SC1' and lactive = 1 "
    "group by tshop) d on d.tshop = e.tshop order by e.tshop";

void BM_OptPerfCuPe(benchmark::State& state)
{
    ClientDataSet bare, run, rows;
    int units = 0, ledger = 0;
    ledger = BenchCount(QStringLiteral("select count(*) from line_shjs where flag = '0' and tplant = 'SL' and dt1 between '%1' and '%2'")
                            .arg(kFrom.toString(Qt::ISODate), kTo.toString(Qt::ISODate)));
    RunAlternating(
        state, "sp_analysis_temp3, SL over a month, rows read back / bare select of the weighted sums joined by workshop",
        [&] {
            bare.Close();
            bare.OpenWith(QString::fromLatin1(kBare), {kFrom, kTo});
            units = bare.RecordCount();
        },
        [&] {
            const QDateTime tm = NewRunStamp();
            run.ExecuteWith(anachart_sql::sql("prodWs"), {tm, kFrom, kTo, QStringLiteral("SL")});
            rows.Close();
            rows.OpenWith(anachart_sql::sql("prodRows"), {tm});
        });
    state.counters["units"] = units;
    state.counters["ledger_rows"] = ledger;
    state.counters["rows"] = rows.RecordCount();
}
BENCHMARK(BM_OptPerfCuPe)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv)
{
    return RunBenchMain(argc, argv, [] {});
}
