// Style SAH figures of one customer with 20,000 QNs and 200,000 ledger days:
// SP_GENTEMPPRJBD_RPT_STYLE_BYCUST against a bare select … group by of the
// same sums (QN quantity, ledger sections, pieces and workforce per style
// line), alternating rounds in one process.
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
// Held by pointer so that main can open the databases after the application object exists and
// close them before it goes.
std::unique_ptr<TestDatabases> dbs;

// Customer BNCH: 20,000 QNs over 10 lines of SL and KB, 200 styles in 4
// categories, finished, active and not started; 10 ledger days each.
void prepareDatabase()
{
    dbs = std::make_unique<TestDatabases>();
    dbs->activate();
    // The remainder of i by 3 sets the state: 0 is finished (flag3 'x'), 1 active, 2 not started
    // and without ledger days here. For i = 7 the line is B0007 in KB, the style CS7, the category
    // B3, and the QN is active. The dates in pd4 run from 2026-01-01 to 2026-03-01, so the
    // measured period takes in every QN.
    BenchRun(QStringLiteral(
            "execute block as declare i integer = 0; declare d integer; declare line varchar(10); declare st integer; "
            "begin while (i < %1) do begin i = i + 1; "
            "line = 'B' || lpad(mod(i, 10), 4, '0'); "
            "st = mod(i, 3); "
            "insert into tblshedule (pline, seq, tplant, sopno, ordline, j_no, j2_job, rwo, acol, artno, cstyle, flag6, "
            "scqty, tmu, asah, tbu, ysjhl, awf, sjrs_a, ysdx, pd4, flag3, yzh) values (:line, :i, "
            "iif(mod(:i, 10) < 5, 'SL', 'KB'), 'SO' || :i, 1, 'BNCH' || lpad(:i, 5, '0'), 'W' || :i, '1/1', '01', "
            "'BN' || mod(:i, 200), 'CS' || mod(:i, 200), 'B' || mod(:i, 4), 1000 + mod(:i, 7) * 100, "
            "0.2 + mod(:i, 5) * 0.01, 0.25 + mod(:i, 5) * 0.01, 80, 85, 20, iif(mod(:i, 4) = 0, 22, 0), 3, "
            "dateadd(mod(:i, 60) day to date '2026-01-01'), iif(:st = 0, 'x', ''), 0); "
            "d = 0; if (st < 2) then while (d < %2) do begin d = d + 1; "
            "insert into line_shjs (pline, seq, dseq, flag, csect_sp, diff_sp, alrs) values (:line, :i, :d, '0', 20, "
            "400 + mod(:i + :d, 50), 20 + mod(:d, 3)); end end end")
            .arg(kQns)
            .arg(kDays));
    // Not-started QNs have no ledger: add their share to other QNs so the ledger holds 200,000 days.
    BenchRun(QStringLiteral(
            "execute block as declare i integer = 0; declare d integer; begin while (i < %1) do begin i = i + 1; "
            "if (mod(i, 3) = 2) then begin d = %2; while (d < %2 * 2) do begin d = d + 1; "
            "insert into line_shjs (pline, seq, dseq, flag, csect_sp, diff_sp, alrs) values ('B' || lpad(mod(:i - 1, 10), 4, '0'), "
            ":i - 1, :d, '0', 20, 410, 21); end end end end")
            .arg(kQns)
            .arg(kDays));
    // The expected figures are 20,000 and 200,000. The 13,333 started QNs have days 1 to 10, which
    // makes 133,330; the 6,667 not started ones pass 10 days each to the QN before them, another
    // 66,670. Those are numbered 11 to 20 and so do not clash with that QN's own days.
    std::printf("QNs %d, ledger days %d\n", BenchCount("select count(*) from tblshedule where j_no starting with 'BNCH'"),
                BenchCount("select count(*) from line_shjs where pline starting with 'B0'"));
    std::fflush(stdout);
}

// The ledger is summed per QN before the join, so each QN meets at most one row; joined day by
// day, its quantity would count once for every day. The left join keeps QNs without ledger days,
// whose null sums are skipped. For a QN with only days 1 to 10, c is 10 * 20 = 200 and wc is 210 *
// 20 = 4,200, so it adds 0.5 * 20 * 200 = 2,000 and 0.5 * 4,200 = 2,100.
const char kBare[] =
    "select q.tplant, q.flag6, q.cstyle, sum(q.scqty), sum(l.o), sum(q.tmu * q.scqty), sum(q.asah * q.scqty), "
    "sum(q.awf * q.scqty), sum(q.tbu * q.scqty), sum(q.ysdx * q.scqty), sum(q.sjrs_a * q.scqty), "
    "sum(0.5 * q.awf * l.c), sum(0.5 * l.wc), sum(l.o * q.awf) "
    "from tblshedule q left join (select pline, seq, sum(csect_sp) as c, sum(diff_sp) as o, "
    "sum(alrs * csect_sp) as wc from line_shjs where flag = '0' and diff_sp >= 1 group by pline, seq) l "
    "on l.pline = q.pline and l.seq = q.seq "
    "where q.j_no starting with 'BNCH' and coalesce(q.pd4, cast(q.yqlcrq as date)) between '2026-01-01' and '2026-03-31' "
    "group by q.tplant, q.flag6, q.cstyle";

void BM_StyleByCustVsBareGroupBy(benchmark::State& state)
{
    int bareRows = 0;
    RunAlternating(
        state, "SP_GENTEMPPRJBD_RPT_STYLE_BYCUST / bare select group by, 20,000 QNs and 200,000 ledger days",
        [&] { bareRows = BenchRows(QLatin1String(kBare)); },
        [&] {
            ClientDataSet q;
            // The period and the customer repeat the literals in kBare; change them in both
            // places, or the two sides no longer work on the same QNs.
            q.ExecuteWith(QStringLiteral("execute procedure SP_GENTEMPPRJBD_RPT_STYLE_BYCUST(:x1,:x2,:x3,:x4)"),
                          {QDate(2026, 1, 1), QDate(2026, 3, 31), QString(), QStringLiteral("BNCH")});
        });
    // There are 200 styles, and the remainder of i by 200 also fixes its remainders by 10 and by
    // 4. A style therefore lies in one plant and one category, which gives 200 lines and not more.
    // The check sees the rows left by the last round.
    if (BenchCount("select count(*) from temp_prjbd_rpt1") != 200 || bareRows != 200)
        state.SkipWithError("wrong line count");
}

BENCHMARK(BM_StyleByCustVsBareGroupBy)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    prepareDatabase();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The databases are closed while the application object is still alive; left to static
    // destruction, they would outlast it.
    dbs.reset();
    return 0;
}
