// Value report: sp_cap_genoavaluesah for SL over a year of projection rows
// (20 customers x B, K, U x 12 months) and 20,000 CWO rows, against a bare
// execute block summing the same projection and CWO rows by month.
#include "bench/alternating.h"
#include "bench/benchdb.h"
#include "bench/cwodata.h"

#include <QDateTime>

namespace {
constexpr int kCustomers = 20;
constexpr int kRowsEach = 1000;
constexpr int kYear = 2027;
const QDateTime kStamp(QDate(2027, 1, 4), QTime(8, 0));

void prepare()
{
    BenchMakeCwoRows(kCustomers, kRowsEach, kYear);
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
