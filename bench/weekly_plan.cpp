// The weekly plan's work table for a week of 2,000 QNs with 40,000 ledger
// days (sp_qnsupplement_new1) against a bare grouped select of the same
// ledger sums, alternating rounds in one process.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include <benchmark/benchmark.h>

#include "platform/data/clientdataset.h"

#include <QDate>
#include <QDateTime>

namespace {

// Monday to Sunday. The bare select and the set-up repeat these dates as literals, so a change of
// week has to be made there too.
const QDate kFirst(2026, 3, 2), kLast(2026, 3, 8);

void BM_WeeklyPlan(benchmark::State& state)
{
    // Declared outside the lambdas, which overwrite them each round; the values printed below are
    // those of the last round.
    int bare = 0, rows = 0, n = 0;
    RunAlternating(
        state, "sp_qnsupplement_new1 for 2,000 QNs / bare grouped select of their ledger sums",
        [&] {
            // Splits each QN's ledger into before, within and after the week. For i = 0 the days
            // run from 20 February to 11 March: 10 days before give 400, 7 within give 280 and 3
            // after give 120, together the scqty of 800. Starts reach 3 March at the latest and
            // ends 11 March at the earliest, so all 2,000 QNs pass the date filter.
            bare = BenchRows(QStringLiteral(
                "select l.pline, l.seq, sum(iif(l.dt1 < '2026-03-02', l.pqty, 0)), "
                "sum(iif(l.dt1 < '2026-03-02' and l.diff >= 1, l.diff, 0)), "
                "sum(iif(l.dt1 between '2026-03-02' and '2026-03-08', l.pqty, 0)), "
                "sum(iif(l.dt1 > '2026-03-08', l.pqty, 0)), "
                "sum(iif(l.dt1 between '2026-03-02' and '2026-03-08' and l.diff >= 1, l.diff, 0)) "
                "from tblshedule s join line_shjs l on l.pline = s.pline and l.seq = s.seq and l.flag = '0' "
                "where s.cfksrq <= '2026-03-08' and s.cfwcrq >= '2026-03-02' group by l.pline, l.seq"));
        },
        [&] {
            // The growing offset keeps the stamps of two rounds apart even when both read the same
            // clock millisecond, so the count below finds one round's rows only.
            const QDateTime tm = QDateTime::currentDateTime().addMSecs(++n);
            ClientDataSet ds;
            ds.ExecuteWith(QStringLiteral("execute procedure sp_qnsupplement_new1(:x1,:x2,:x3)"), {kFirst, kLast, tm});
            // The milliseconds must be in the text, or the equality with the stamp passed above
            // would miss the rows.
            rows = BenchCount(QStringLiteral("select count(*) from tbl_sewingcontrolsheet where tm = '%1'")
                                  .arg(tm.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"))));
        });
    std::printf("work-table rows %d, bare grouped rows %d\n", rows, bare);
    // At least one row for each QN is expected; an emptier table ends as an error and not as a
    // fast time.
    if (rows < 2000) state.SkipWithError("too few rows");
}

BENCHMARK(BM_WeeklyPlan)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv)
{
    // Integer division puts 20 QNs on each line, and mod gives them seq 9000 to 9019, so line and
    // seq are unique together: i = 45 is BW2 / 9005. Its start is -10 + 9 = -1, 1 March, and its
    // end 9 + 9 = 18, 20 March, which is also its twentieth ledger day. Changing the 20 days means
    // moving the end offset as well.
    return RunBenchMain(argc, argv, [] {
        // 2,000 QNs on 100 lines, each with 20 ledger days around the week.
        BenchRun(QStringLiteral(
            "execute block as declare variable i integer = 0; declare variable d integer; begin "
            "while (i < 2000) do begin "
            "insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, cwo, rwo, fccs, "
            "cstyle, flag6, qty, scqty, tmu, asah, awf, esah, ewf, cfksrq, cfwcrq, yzh, ezb, lstrs, trs, iecls) values ("
            "'BW' || (:i / 20), 9000 + mod(:i, 20), 'SOB', 1, '01', 'BW', 'B' || mod(:i, 4), 'PB' || :i, 'WB' || :i, "
            "'01', 'RB', 'F' || :i, 'STB', 'B1', 1000, 800, 0.5, 0.4, 20, 0.1, 4, "
            "dateadd(-10 + mod(:i, 12) day to date '2026-03-02'), dateadd(9 + mod(:i, 12) day to date '2026-03-02'), "
            "0, 'EB', 25, 20, 'K1'); "
            "d = 0; while (d < 20) do begin "
            "insert into line_shjs (pline, seq, dseq, flag, date1, dt1, pqty, diff, prj1) values ("
            "'BW' || (:i / 20), 9000 + mod(:i, 20), :d + 1, '0', dateadd(-10 + mod(:i, 12) + :d day to date '2026-03-02'), "
            "dateadd(-10 + mod(:i, 12) + :d day to date '2026-03-02'), 40, 38, 40); d = d + 1; end "
            "i = i + 1; end end"));
        std::printf("QNs %d, ledger days %d\n", BenchCount("select count(*) from tblshedule where tplant = 'BW'"),
                    BenchCount("select count(*) from line_shjs where pline starting with 'BW'"));
        // Pushes the set-up's figures out at once, also when stdout is a buffered file or pipe.
        std::fflush(stdout);
    });
}
