// Past performance of one plant over a year: sp_cap_saheff_new (SAH and line
// efficiency per product code with the weighted averages over all of them)
// against a bare grouped select of the same sums over the same ledger rows,
// 100 assembly lines x 300 days.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "platform/data/connection.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
// Times a stored procedure that rates one plant's lines over a year against a grouped select on
// the same ledger table. preparePast fills the ledger, and both sides go through one helper that
// fetches the whole result and counts its rows. The last counts are reported beside the times.
constexpr int kLines = 100, kDays = 300;

// Makes 30,000 rows that all pass the bare filter: pline starts with T, diff is at least 101, and
// the dates run from 2025-01-02 to 2025-10-28. flag6 is K1, U1 or B1 by line, so the bare select
// gives three groups.
void preparePast()
{
    BenchRun(QStringLiteral(
                 "execute block as declare n integer = 0; declare d integer; begin "
                 "while (n < %1) do begin n = n + 1; d = 0; "
                 "while (d < %2) do begin d = d + 1; "
                 "insert into line_shjs (pline, seq, dseq, flag, tplant, j_no, flag6, dt1, csect, ceot, lstr, xjs, eff2, dbxl, "
                 "diff_sp, diff, tmu, alrs, aqty1_sp) values ('TB' || :n, 1, :d, '0', 'BP', 'BPCU-' || mod(:n, 7), "
                 "substring('BKU' from mod(:n, 3) + 1 for 1) || '1', dateadd(:d day to date '2025-01-01'), 10 + mod(:d, 3), "
                 "mod(:d, 4), 18 + mod(:n, 5), 20 + mod(:d, 6), 70 + mod(:n + :d, 25), 80, 100 + :d, 100 + :d, 0.4, 20, 5); "
                 "end end end")
                 .arg(kLines)
                 .arg(kDays));
}

void BM_SahEffAgainstBareGroupedSelect(benchmark::State& state)
{
    int bareRows = 0, oursRows = 0;
    // Fetches every row, so the time covers the full result and not just the start of the query. A
    // failing statement ends the program instead of passing for a fast round.
    const auto run = [](const QString& sql, int& rows) {
        QSqlQuery q(Databases::scheduling());
        q.setForwardOnly(true);
        if (!q.exec(sql))
            qFatal("%s", qPrintable(q.lastError().text()));
        rows = 0;
        while (q.next())
            ++rows;
    };
    auto bare = [&] {
        run(QStringLiteral("select substring(flag6 from 1 for 1), sum(iif(xjs > 0, 0.5 * lstr / xjs, 0) * (csect + ceot)), "
                           "sum(eff2 * (csect + ceot)), sum(csect + ceot) from line_shjs "
                           "where tplant = 'BP' and dt1 >= '2025-01-01' and dt1 <= '2025-12-31' and flag = '0' "
                           "and pline starting with 'T' and (diff_sp >= 1 or diff >= 1) group by 1"),
            bareRows);
    };
    // The later date is passed first, the reverse of the order in the bare filter.
    auto ours = [&] {
        run(QStringLiteral("select * from sp_cap_saheff_new('BP', '2025-12-31', '2025-01-01') order by flag6"), oursRows);
    };
    RunAlternating(state, "sp_cap_saheff_new over 100 lines x 300 days / bare grouped select by flag6", bare, ours);
    state.counters["bare_rows"] = bareRows;
    state.counters["ours_rows"] = oursRows;
}
BENCHMARK(BM_SahEffAgainstBareGroupedSelect)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, preparePast); }
