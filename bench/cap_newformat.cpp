// Planning against actual SAH: sp_cap_gen_newformat_new for SL over the demo
// year (24 customers, twelve months of B and K projection besides the demo's
// rows and ledger) against a bare execute block summing the same projection
// and ledger rows by customer and month.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include <QDate>

namespace {
constexpr int kCustomers = 24;
// Read from the clock at start-up, so the projection rows and both sides use the same year.
const int kYear = QDate::currentDate().year();

void prepare()
{
    // Without a matching clause Firebird looks for the row by primary key, so a row already there
    // is overwritten. Every third customer gets K and the others B, which makes 8 and 16
    // customers, with 24 x 12 = 288 rows. The sah of 0.42 is sah0 0.4 raised by the 5 percent of
    // sahp.
    BenchRun(QStringLiteral(
        "execute block as declare c integer = 0; declare m integer; begin "
        "while (c < %1) do begin c = c + 1; m = 0; "
        "while (m < 12) do begin m = m + 1; "
        "update or insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, sel, w1, w2, w3, w4, w5, w6, sah, sah0, sahp) "
        "values ('SL', %2, :m, 'ZN' || lpad(:c, 2, '0'), iif(mod(:c, 3) = 0, 'K', 'B'), 1, 100 + :m, 200, 150 + :c, 50, 0, 0, "
        "0.42, 0.4, 5); end end end")
                 .arg(kCustomers)
                 .arg(kYear));
}

int runs = 0;

void ours()
{
    // The new stamp sets this run's rows apart; the modulo keeps the seconds below 60.
    const QString tm = QStringLiteral("2031-01-01 00:00:%1").arg(++runs % 60, 2, 10, QLatin1Char('0'));
    BenchRun(QStringLiteral("execute procedure sp_cap_gen_newformat_new(timestamp '%1', 'SL', %2, 1)").arg(tm).arg(kYear));
}

void bare()
{
    // Both loops only fetch their groups. A projection row lacking sah0 or sahp adds 0 to the
    // second sum. For customer 1 in month 1 the weeks give 101 + 200 + 151 + 50 = 502 pieces, and
    // 502 x 0.4 x 105 / 100 = 210.84.
    BenchRun(QStringLiteral(
        "execute block as declare c varchar(10); declare m integer; declare a double precision; declare b double precision; "
        "begin "
        "for select cust, m1, sum(w1 + w2 + w3 + w4 + w5 + w6), sum(iif(sah0 is null or sahp is null, 0, "
        "(w1 + w2 + w3 + w4 + w5 + w6) * sah0 * (100 + sahp) / 100)) from tbl_cap_oa_proj "
        "where tplant = 'SL' and yr = %1 and sel = 1 group by cust, m1 into :c, :m, :a, :b do begin end "
        "for select cust, extract(month from dt1), sum(qty), sum(sah) from view_cust_flag6_sah "
        "where tplant = 'SL' and extract(year from dt1) = %1 group by cust, extract(month from dt1) into :c, :m, :a, :b do begin end "
        "end")
                 .arg(kYear));
}

void BM_NewFormatAgainstBareSums(benchmark::State& state)
{
    RunAlternatingAfterSetup(state, "sp_cap_gen_newformat_new SL demo year / bare execute block summing the rows", nullptr,
                             bare, nullptr, ours);
    // Repeats the stamp of the last run, so the counters cover that run's rows and not those of
    // other stamps.
    const QString last = QStringLiteral("2031-01-01 00:00:%1").arg(runs % 60, 2, 10, QLatin1Char('0'));
    state.counters["rows"] = BenchCount(QStringLiteral("select count(*) from tbl_cap_newformat where tm = timestamp '%1'").arg(last));
    state.counters["customers"] =
        BenchCount(QStringLiteral("select count(*) from tbl_cap_newformat where tm = timestamp '%1' and seq = 1 and seq2 < 999").arg(last));
}
BENCHMARK(BM_NewFormatAgainstBareSums)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
