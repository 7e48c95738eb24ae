// Value report: sp_cap_genoavaluesah for SL over a year of projection rows
// (20 customers x B, K, U x 12 months) and 20,000 CWO rows, against a bare
// execute block summing the same projection and CWO rows by month.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include <QDateTime>

namespace {
constexpr int kCustomers = 20;
constexpr int kRowsEach = 1000;
constexpr int kYear = 2027;
const QDateTime kStamp(QDate(2027, 1, 4), QTime(8, 0));

void prepare()
{
    BenchRun(QStringLiteral(
        "execute block as declare c integer = 0; declare i integer; declare d date; begin "
        "while (c < %1) do begin c = c + 1; i = 0; while (i < %2) do begin i = i + 1; "
        "d = dateadd(mod(i * 7 + c, 360) day to date '%3-01-03'); "
        "insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, artno, flag6, qty, ddt, t3dt, at3dt, sah, j2_job, acol, "
        "rwo, ordline, rwo_cfm) values ('SL', 'ZB' || lpad(:c, 2, '0'), 'ZB' || lpad(:c, 2, '0') || lpad(:i, 4, '0'), "
        "'CS' || mod(:i, 37), 'A1', substring('BKU' from mod(:i, 3) + 1 for 1) || '1', 10 + mod(:i, 90), :d, "
        "dateadd(-5 day to :d), iif(mod(:i, 3) = 0, dateadd(-12 day to :d), dateadd(-5 day to :d)), 0.25 + mod(:i, 5) * 0.05, "
        "'W' || mod(:i, 53), 'BLK', '1/1', 1, 1); end end end")
                 .arg(kCustomers)
                 .arg(kRowsEach)
                 .arg(kYear));
    BenchRun(QStringLiteral("execute procedure sp_cap_upderprwo"));
    BenchRun(QStringLiteral(
        "execute block as declare c integer = 0; declare m integer; declare p integer; begin "
        "while (c < %1) do begin c = c + 1; m = 0; while (m < 12) do begin m = m + 1; p = 0; while (p < 3) do begin "
        "p = p + 1; update or insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, sel, w1, w2, w3, w4, w5, w6, sah0, "
        "sahp, upx, upx_a) values ('SL', %2, :m, 'ZB' || lpad(:c, 2, '0'), substring('BKU' from :p for 1), 1, 200 + :c, "
        "150, 100 + :m, 50, 0, 0, 0.3 + :p * 0.05, 5, 2 + :p, iif(mod(:c, 2) = 0, 2.5, 0)) "
        "matching (tplant, yr, m1, cust, flag6); end end end end")
                 .arg(kCustomers)
                 .arg(kYear));
}

// Empties the run's rows and reads the tables through, so that the removed
// versions are collected here and not in the timed side that follows.
void clear()
{
    for (const char* t : {"tbl_cap_oa_valuesah", "tbl_cap_oa_valuesah3"}) {
        BenchRun(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        BenchCount(QStringLiteral("select count(*) from %1").arg(QLatin1String(t)));
    }
}

void run()
{
    BenchRun(QStringLiteral("execute procedure sp_cap_genoavaluesah('%1', 'SL', %2)")
                 .arg(kStamp.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))
                 .arg(kYear));
}

void bare()
{
    BenchRun(QStringLiteral(
        "execute block as declare m integer; declare p varchar(1); declare q double precision; declare h double precision; "
        "begin "
        "for select m1, left(flag6, 1), sum(w1 + w2 + w3 + w4 + w5 + w6), sum((w1 + w2 + w3 + w4 + w5 + w6) * sah0) "
        "from tbl_cap_oa_proj where tplant = 'SL' and yr = %1 and sel = 1 group by 1, 2 into :m, :p, :q, :h do begin end "
        "for select iif(t3dt is not distinct from at3dt, bt3mn, at3mn), upper(left(flag6, 1)), sum(qty), sum(qty * sah) "
        "from tbl_cap_erprwo where tplant = 'SL' and iif(t3dt is not distinct from at3dt, bt3yr, at3yr) = %1 "
        "group by 1, 2 into :m, :p, :q, :h do begin end end")
                 .arg(kYear));
}

void BM_ValueRunAgainstBareSums(benchmark::State& state)
{
    RunAlternatingAfterSetup(state, "sp_cap_genoavaluesah SL one year / bare execute block summing by month", nullptr,
                             bare, clear, run);
    state.counters["rows"] = BenchCount(QStringLiteral("select count(*) from tbl_cap_oa_valuesah"));
    state.counters["cwo_year"] =
        BenchCount(QStringLiteral("select tq from tbl_cap_oa_valuesah where qt = 8 and seq = 2 and seq1 = 4"));
}
BENCHMARK(BM_ValueRunAgainstBareSums)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
