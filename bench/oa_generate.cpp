// Default projection: sp_gen_oacap making 20 customers x 53 plant weeks (with
// their booking rows) from 20,000 CWO rows, against a bare execute block
// aggregating the same CWO rows by stock-in week, customer by customer.
#include "bench/alternating.h"
#include "bench/benchdb.h"

namespace {
constexpr int kCustomers = 20;
constexpr int kRowsEach = 1000;
constexpr int kYear = 2027;   // 53 plant weeks

void prepare()
{
    // 1,000 CWO rows per customer ZB01..ZB20, products B, K, U in turn, over
    // the year; every third at an earlier aT3; the copy completed as after a sync.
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
}

// Empties the customers' rows and reads the tables through, so that the
// removed versions are collected here and not in the timed side that follows.
void clear()
{
    for (const char* t : {"tbl_cap_oa", "tbl_cap_oa_book1", "tbl_cap_oa_book2"}) {
        BenchRun(QStringLiteral("delete from %1 where cust starting with 'ZB'").arg(QLatin1String(t)));
        BenchCount(QStringLiteral("select count(*) from %1").arg(QLatin1String(t)));
    }
}

void generate()
{
    BenchRun(QStringLiteral("execute block as declare c integer = 0; begin while (c < %1) do begin c = c + 1; "
                            "execute procedure sp_gen_oacap('SL', 'ZB' || lpad(:c, 2, '0'), %2); end end")
                 .arg(kCustomers)
                 .arg(kYear));
}

void bare()
{
    BenchRun(QStringLiteral(
        "execute block as declare c integer = 0; declare cust varchar(10); declare w integer; declare b integer; "
        "declare k integer; declare u integer; begin while (c < %1) do begin c = c + 1; cust = 'ZB' || lpad(:c, 2, '0'); "
        "for select iif(t3dt is not distinct from at3dt, bt3wks, at3wks), sum(iif(upper(left(flag6, 1)) = 'B', qty, 0)), "
        "sum(iif(upper(left(flag6, 1)) = 'K', qty, 0)), sum(iif(upper(left(flag6, 1)) = 'U', qty, 0)) "
        "from tbl_cap_erprwo where left(j_no, 4) = :cust and tplant = 'SL' "
        "and iif(t3dt is not distinct from at3dt, bt3yr, at3yr) = %2 group by 1 into :w, :b, :k, :u do begin end "
        "end end")
                 .arg(kCustomers)
                 .arg(kYear));
}

void BM_GenerateAgainstBareAggregate(benchmark::State& state)
{
    RunAlternatingAfterSetup(state, "sp_gen_oacap 20 customers x 53 weeks / bare execute block aggregating the CWO rows",
                             nullptr, bare, clear, generate);
    state.counters["rows"] = BenchCount(QStringLiteral("select count(*) from tbl_cap_oa where cust starting with 'ZB'"));
    state.counters["pieces"] = BenchCount(QStringLiteral("select sum(tqty) from tbl_cap_oa where cust starting with 'ZB'"));
}
BENCHMARK(BM_GenerateAgainstBareAggregate)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
