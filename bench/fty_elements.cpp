// Factory elements analysis over the last three months of the demo ledger (all
// plants): sp_cap_genftyelements_new against a bare execute block summing the
// same ledger rows by plant, customer and product code.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "platform/data/connection.h"

namespace {

// Compares a stored procedure that writes its analysis to a table with a grouped read of the
// ledger that stores nothing. The preparation step changes no data; it stops the run when the
// ledger has no recent rows, since both sides would then be timed on nothing. Each round of the
// procedure gets its own time stamp, by which its rows are counted afterwards. The row counts of
// the last round go out as counters beside the timing.
void prepareNothing()
{
    if (BenchCount(QStringLiteral("select count(*) from line_shjs where flag = '0' and pline starting with 'T' "
                                  "and dt1 >= dateadd(-3 month to current_date)")) == 0)
        qFatal("the demo ledger has no rows in the last three months");
}

void BM_FtyElementsAgainstBareBlock(benchmark::State& state)
{
    int bareRows = 0, oursRows = 0;
    int n = 0;
    auto bare = [&] {
        // The sums are weighted by csect, and the iif keeps a zero xjs from dividing. A row with
        // lstr 20, xjs 20 and csect 10 adds 0.5 * 20 / 20 * 10 = 5 to the last one.
        bareRows = BenchRows(QStringLiteral(
            "execute block returns (p varchar(10), c varchar(4), f varchar(1), s double precision, a double precision, "
            "e double precision, g double precision) as begin "
            "for select tplant, substring(j_no from 1 for 4), substring(flag6 from 1 for 1), sum(csect), "
            "sum(alrs * csect), sum(eff2 * csect), sum(iif(xjs > 0, 0.5 * lstr / xjs, 0) * csect) from line_shjs "
            "where dt1 >= dateadd(-3 month to current_date) and dt1 <= current_date and flag = '0' "
            "and pline starting with 'T' and (diff_sp >= 1 or diff >= 1) and flag6 > '' and csect > 0 "
            "group by 1, 2, 3 into :p, :c, :f, :s, :a, :e, :g do suspend; end"));
    };
    auto ours = [&] {
        // Round 1 is stamped 00:00:01, round 2 00:00:02. The count below uses the same n, so rows
        // left by earlier rounds don't enter it; that count is part of the timed side.
        BenchRun(QStringLiteral("execute procedure sp_cap_genftyelements_new(dateadd(%1 second to timestamp "
                                "'2030-01-01 00:00:00'), 'NOT', dateadd(-3 month to current_date), current_date)")
                     .arg(++n));
        oursRows = BenchCount(QStringLiteral("select count(*) from tbl_cap_fty_elements where tm = dateadd(%1 second to "
                                             "timestamp '2030-01-01 00:00:00')")
                                  .arg(n));
    };
    RunAlternating(state, "sp_cap_genftyelements_new over three months of the demo ledger / bare execute block", bare,
                   ours);
    state.counters["bare_rows"] = bareRows;
    state.counters["ours_rows"] = oursRows;
}
BENCHMARK(BM_FtyElementsAgainstBareBlock)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepareNothing); }
