// Daily transit totals: sp_gettransit for one month over the picked rounds of
// 20,000 QNs against a bare select of the same round columns, alternating
// rounds in one process.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

QString roundColumns()
{
    QStringList c;
    for (int n = 1; n <= 20; ++n) c << QStringLiteral("tdt%1").arg(n) << QStringLiteral("tq%1").arg(n);
    return c.join(QLatin1Char(','));
}

void BM_TransitDay(benchmark::State& state)
{
    int bare = 0, rows = 0;
    const QString bareSql =
        QStringLiteral("select j_no,j2_job,acol,rwo,pline,seq,%1 from tbl_lwo").arg(roundColumns());
    RunAlternating(
        state, "sp_gettransit PICKED for a month / bare select of the round columns",
        [&] { bare = BenchRows(bareSql); },
        [&] {
            rows = BenchRows(QStringLiteral("select * from sp_gettransit('2026-03-01', '2026-03-31', 'PICKED')"));
        });
    std::printf("rows of the month %d, bare rows %d\n", rows, bare);
    if (rows < 5000) state.SkipWithError("too few rows");
}

BENCHMARK(BM_TransitDay)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv)
{
    return RunBenchMain(argc, argv, [] {
        // 20,000 QNs of one size line each, picked in three rounds over February
        // to April, so that about half the rounds fall in March.
        BenchRun(QStringLiteral(
            "execute block as declare variable i integer = 0; declare variable d date; begin "
            "while (i < 20000) do begin "
            "d = dateadd(mod(:i, 90) day to date '2026-02-01'); "
            "insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, psiz, qty, pqty, "
            "tdt1, tq1, tdt2, tq2, tdt3, tq3, tqty) values ('BT' || (:i / 50), 9000 + mod(:i, 50), "
            "'PT' || (:i / 40), 1, 'WT' || (:i / 20), 'RT' || :i, '01', 1, 'M', 300, 300, "
            ":d, 100, dateadd(7 day to :d), 100, dateadd(14 day to :d), 90, 290); "
            "i = i + 1; end end"));
        std::printf("QNs %d\n", BenchCount("select count(*) from tbl_lwo where pline starting with 'BT'"));
        std::fflush(stdout);
    });
}
