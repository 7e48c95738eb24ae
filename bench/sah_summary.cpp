// The all-customer SAH summary with 20,000 QNs and 200,000 ledger days:
// SP_GENTEMPPRJBD_SUMMARY against a bare select … group by of the same sums
// (QN quantity, sewn pieces, sections and workforce, goal and outputs per
// customer, plant and product code), alternating rounds in one process.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include <benchmark/benchmark.h>

#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "tests/common/testdb.h"

#include <QCoreApplication>

#include <memory>

namespace {
constexpr int kQns = 20000;
constexpr int kDays = 10;
std::unique_ptr<TestDatabases> dbs;

// 40 customers, 20,000 QNs over 10 lines of SL and KB in three product codes,
// finished, active and not started; 10 ledger days each with goal and output
// (the not-started QNs' days go to the QN before them).
void prepareDatabase()
{
    dbs = std::make_unique<TestDatabases>();
    dbs->activate();
    BenchRun(QStringLiteral(
            "execute block as declare i integer = 0; declare d integer; declare n integer; declare line varchar(10); "
            "declare st integer; declare plant varchar(10); declare jno varchar(22); declare f6 varchar(5); "
            "begin while (i < %1) do begin i = i + 1; "
            "line = 'B' || lpad(mod(i, 10), 4, '0'); plant = iif(mod(i, 10) < 5, 'SL', 'KB'); "
            "jno = 'C' || lpad(mod(i, 40), 3, '0') || lpad(i, 5, '0'); f6 = substring('BKU' from mod(i, 3) + 1 for 1) || '1'; "
            "st = mod(i, 3); "
            "insert into tblshedule (pline, seq, tplant, sopno, ordline, j_no, j2_job, rwo, acol, artno, cstyle, flag6, "
            "scqty, tmu, asah, tbu, ysjhl, awf, sjrs_a, ysdx, pd4, flag3, yzh) values (:line, :i, :plant, "
            "'SO' || :i, 1, :jno, 'W' || :i, '1/1', '01', 'BN' || mod(:i, 200), 'CS' || mod(:i, 200), :f6, "
            "1000 + mod(:i, 7) * 100, 0.2 + mod(:i, 5) * 0.01, 0.25 + mod(:i, 5) * 0.01, 80, 85, 20, "
            "iif(mod(:i, 4) = 0, 22, 0), 3, dateadd(mod(:i, 60) day to date '2026-01-01'), iif(:st = 0, 'x', ''), 0); "
            "if (st = 2) then begin line = 'B' || lpad(mod(i - 1, 10), 4, '0'); plant = iif(mod(i - 1, 10) < 5, 'SL', 'KB'); "
            "jno = 'C' || lpad(mod(i - 1, 40), 3, '0') || lpad(i - 1, 5, '0'); f6 = substring('BKU' from mod(i - 1, 3) + 1 for 1) || '1'; "
            "n = i - 1; d = %2; end else begin n = i; d = 0; end "
            "st = d + %2; while (d < st) do begin d = d + 1; "
            "insert into line_shjs (pline, seq, dseq, flag, tplant, j_no, flag6, dt1, csect_sp, diff_sp, alrs, pqty, "
            "aqty, diff) values (:line, :n, :d, '0', :plant, :jno, :f6, dateadd(mod(:n + :d, 80) day to date '2026-01-01'), "
            "20, 400 + mod(:n + :d, 50), 20 + mod(:d, 3), 450, 400 + mod(:n + :d, 50), 420 + mod(:n + :d, 50)); "
            "end end end")
            .arg(kQns)
            .arg(kDays));
    std::printf("QNs %d, ledger days %d\n", BenchCount("select count(*) from tblshedule where pline starting with 'B0'"),
                BenchCount("select count(*) from line_shjs where pline starting with 'B0'"));
    std::fflush(stdout);
}

// The same sums as the procedure reads, per customer, plant and product code:
// each QN with its ledger days, then the QNs grouped.
const char kBare[] =
    "select c, t, f, sum(w), sum(o), sum(g), sum(a), sum(s), sum(p), sum(x), sum(tt) "
    "from (select left(q.j_no, 4) c, q.tplant t, left(q.flag6, 1) f, q.scqty w, q.tmu * q.scqty g, "
    "sum(iif(l.diff_sp >= 1, l.diff_sp, 0)) o, q.asah * sum(iif(l.diff_sp >= 1, l.diff_sp, 0)) a, "
    "0.5 * q.awf * sum(iif(l.diff_sp >= 1, l.csect_sp, 0)) + sum(iif(l.diff_sp >= 1, l.alrs * l.csect_sp, 0)) s, "
    "sum(iif(l.diff >= 1 and l.dt1 between '2026-01-01' and '2026-03-31', l.pqty, 0)) p, "
    "sum(iif(l.diff >= 1 and l.dt1 between '2026-01-01' and '2026-03-31', l.aqty, 0)) x, "
    "sum(iif(l.diff >= 1 and l.dt1 between '2026-01-01' and '2026-03-31', l.diff, 0)) tt "
    "from tblshedule q left join line_shjs l on l.pline = q.pline and l.seq = q.seq and l.flag = '0' "
    "where coalesce(q.pd4, cast(q.yqlcrq as date)) between '2026-01-01' and '2026-03-31' "
    "group by q.pline, q.seq, q.j_no, q.tplant, q.flag6, q.scqty, q.tmu, q.asah, q.awf) d "
    "group by 1, 2, 3";

void BM_SummaryVsBareGroupBy(benchmark::State& state)
{
    int bareRows = 0;
    RunAlternating(
        state, "SP_GENTEMPPRJBD_SUMMARY / bare select group by, 20,000 QNs and 200,000 ledger days",
        [&] { bareRows = BenchRows(QLatin1String(kBare)); },
        [&] {
            ClientDataSet q;
            q.ExecuteWith(QStringLiteral("execute procedure SP_GENTEMPPRJBD_SUMMARY(:x1,:x2,:x3)"),
                          {QDate(2026, 1, 1), QDate(2026, 3, 31), QString()});
        });
    const int rows = BenchCount("select count(*) from temp_prjbd_summary where tplant <> 'All'");
    std::printf("summary rows %d, bare rows %d\n", rows, bareRows);
    if (rows != bareRows || rows == 0)
        state.SkipWithError("wrong row count");
}

BENCHMARK(BM_SummaryVsBareGroupBy)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    prepareDatabase();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    dbs.reset();
    return 0;
}
