// Transit-flow performance: sp_gen_tmptransit_cust1 for plant SL over a year
// (the run and its rows read back) against a bare grouped select of the same
// ledger sums per RWO colour of the plant's QNs, alternating rounds in one
// process. 10,000 generated QNs of two size lines each beside the demo's.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QString>

namespace {

void BM_TransitCust(benchmark::State& state)
{
    int bare = 0, rows = 0;
    const QString bareSql = QStringLiteral(
        "select q.tplant, q.j_no, q.j2_job, q.rwo, q.acol, count(*), sum(a.pqty), sum(a.tqty), sum(a.ttqty), sum(a.t1b), "
        "sum(a.taql), sum(a.tsqty), sum(a.tpqty), sum(a.tfqty), sum(a.teqty), sum(a.tiqty), min(a.cmp), min(a.cmp1), "
        "min(a.cmps), min(a.cmp2), min(a.cmp3), min(a.cmp4), min(a.cmpi) from tblshedule q "
        "join tbl_lwo a on a.pline = q.pline and a.seq = q.seq where q.tplant = 'SL' "
        "group by q.tplant, q.j_no, q.j2_job, q.rwo, q.acol");
    RunAlternating(
        state, "sp_gen_tmptransit_cust1 SL, 2026 / bare grouped select of the ledger sums",
        [&] { bare = BenchRows(bareSql); },
        [&] {
            // a new stamp per run, as the form takes one
            const QString tm = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
            BenchRun(QStringLiteral("execute procedure sp_gen_tmptransit_cust1('SL', '', '2026-01-01', '2026-12-31', '%1')")
                         .arg(tm));
            rows = BenchRows(QStringLiteral("select * from tbl_tmp_transit_1 where tm = '%1'").arg(tm));
        });
    std::printf("rows of the run %d, bare rows %d\n", rows, bare);
    if (rows < 5000) state.SkipWithError("too few rows");
}

BENCHMARK(BM_TransitCust)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv)
{
    return RunBenchMain(argc, argv, [] {
        // 10,000 SL QNs, one RWO colour each, two size lines; a third invoiced
        // in 2026, the others due (T3) over 2026 and 2027.
        BenchRun(QStringLiteral(
            "execute block as declare variable i integer = 0; declare variable d date; begin "
            "while (i < 10000) do begin "
            "d = dateadd(mod(:i, 540) day to date '2026-01-01'); "
            "insert into tblshedule (pline, seq, sopno, ordline, tplant, j_no, j2_job, acol, rwo, cstyle, scqty, "
            "tzlcrq, plan_date, xc3) values ('BT' || (:i / 50), 9000 + mod(:i, 50), 'SOP', 1, 'SL', "
            "'PT' || (:i / 40), 'WT' || (:i / 20), '01', 'RT' || :i, 'ST', 300, :d, dateadd(-30 day to :d), 12); "
            "insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, psiz, qty, pqty, tqty, ttqty, "
            "tsqty, tpqty, tfqty, teqty, tiqty, cmp, cmp1, cmps, cmp2, cmp3, cmp4, cmpi, ted1, idt1) values "
            "('BT' || (:i / 50), 9000 + mod(:i, 50), 'PT' || (:i / 40), 1, 'WT' || (:i / 20), 'RT' || :i, '01', 1, "
            "'M', 150, 150, 150, 150, 150, 150, 150, 150, 150, 1, 1, 1, 1, 1, 1, 1, :d, iif(mod(:i, 3) = 0, :d, null)); "
            "insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, psiz, qty, pqty, tqty, ttqty, "
            "tsqty, cmp, cmp1) values ('BT' || (:i / 50), 9000 + mod(:i, 50), 'PT' || (:i / 40), 1, 'WT' || (:i / 20), "
            "'RT' || :i, '01', 2, 'L', 150, 150, 150, 100, 50, 1, 0); "
            "i = i + 1; end end"));
        std::printf("QNs %d\n", BenchCount("select count(*) from tblshedule where pline starting with 'BT'"));
        std::fflush(stdout);
    });
}
