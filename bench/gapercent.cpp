// GAI % of a plant-month: the last full month before plant SL's latest
// ledger day on the demo database, its SL rows copied onto 40 more lines so
// that the month holds about ten thousand rows; the detail run
// sp_upd_tblgapercent_new_20 with its ranks (sp_upd_gapercent), against a bare
// execute block summing the same rows by line (target <= 3).
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>

namespace {

// Multiplies one month of a plant's ledger rows and then times two ways of working through it.
// prepare settles the month in g_from and g_to and inserts the copies, and the benchmark reads
// both dates, so prepare must have run first. One side calls two procedures in sequence, tied by a
// common time stamp, while the other does its summing inside a single server block.
QDate g_from, g_to;

void prepare()
{
    QSqlQuery q(Databases::scheduling());
    // An aggregate without grouping yields one row even when nothing matches, so an empty ledger
    // shows up as a null value, which falls back to today's date.
    q.exec(QStringLiteral("select max(dt1) from line_shjs where flag='0' and tplant='SL'"));
    const QDate last = q.next() && !q.value(0).isNull() ? q.value(0).toDate() : QDate::currentDate();
    // Going to day 1 before stepping back a month avoids clamped days: 2026-01-31 gives
    // 2025-12-01, and the line below then gives 2025-12-31.
    g_from = QDate(last.year(), last.month(), 1).addMonths(-1);
    g_to = g_from.addMonths(1).addDays(-1);
    // The hyphen test keeps each pass from copying the rows of earlier passes, which would
    // otherwise double the month every time. Line T01 becomes T01-01 to T01-40; a name has at most
    // 7 + 1 + 2 = 10 characters.
    BenchRun(QStringLiteral(
                 "execute block as declare n integer = 1; begin while (n <= 40) do begin "
                 "insert into line_shjs (pline, seq, dseq, flag, tplant, tshop, dt1, j_no, flag6, cstyle, acol, csect_sp, "
                 "ceot_sp, alxjs, eff1, eff2_sp, d_sect, aqty_sp, aqty1_sp, diff_sp, tmu, alrs) "
                 "select left(pline, 7) || '-' || lpad(:n, 2, '0'), seq, dseq, flag, tplant, tshop, dt1, j_no, flag6, cstyle, "
                 "acol, csect_sp, ceot_sp, alxjs, eff1, eff2_sp, d_sect, aqty_sp, aqty1_sp, diff_sp, tmu, alrs from line_shjs "
                 "where flag='0' and tplant='SL' and dt1>='%1' and dt1<='%2' and position('-' in pline) = 0; n = n + 1; end end")
                 .arg(g_from.toString(Qt::ISODate), g_to.toString(Qt::ISODate)));
    // Counts with the same diff_sp filter as the bare block, so the figure can be smaller than the
    // number of rows held for the month.
    std::printf("month %s: %d ledger rows of SL with output\n", qPrintable(g_from.toString(Qt::ISODate)),
                BenchCount(QStringLiteral("select count(*) from line_shjs where flag='0' and tplant='SL' and dt1>='%1' "
                                          "and dt1<='%2' and diff_sp>=1")
                               .arg(g_from.toString(Qt::ISODate), g_to.toString(Qt::ISODate))));
}

void BM_GaPercentRunVsBareBlock(benchmark::State& state)
{
    const QString from = g_from.toString(Qt::ISODate), to = g_to.toString(Qt::ISODate);
    auto ours = [&] {
        // Both procedures must receive the same stamp, so it is taken once per run.
        const QString tm = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
        BenchRun(QStringLiteral("execute procedure sp_upd_tblgapercent_new_20('%1', '%2', '%3', 'SL', '', '', '', '', '')")
                     .arg(tm, from, to));
        BenchRun(QStringLiteral("execute procedure sp_upd_gapercent('%1')").arg(tm));
    };
    auto bare = [&] {
        // The block returns no rows, so the sums stay on the server. diff_sp needs no coalesce
        // because the filter already drops nulls.
        BenchRun(QStringLiteral("execute block as declare s double precision = 0; declare g double precision; "
                                "declare a double precision; declare q double precision; declare l varchar(10); "
                                "begin for select pline, sum(coalesce(d_sect,0)), sum(coalesce(aqty_sp,0)), sum(diff_sp) "
                                "from line_shjs where flag='0' and tplant='SL' and dt1>='%1' and dt1<='%2' and diff_sp>=1 "
                                "group by pline into :l, :g, :a, :q do s = s + g + a + q; end")
                     .arg(from, to));
    };
    RunAlternating(state, "GAI % detail run with ranks, month of SL / bare execute block summing by line", bare, ours);
}

BENCHMARK(BM_GaPercentRunVsBareBlock)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
