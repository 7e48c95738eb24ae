// Default projection: sp_gen_oacap making 20 customers x 53 plant weeks (with
// their booking rows) from 20,000 CWO rows, against a bare execute block
// aggregating the same CWO rows by stock-in week, customer by customer.
#include "bench/alternating.h"
#include "bench/benchdb.h"
#include "bench/cwodata.h"

namespace {
constexpr int kCustomers = 20;
constexpr int kRowsEach = 1000;
constexpr int kYear = 2027;   // 53 plant weeks

void prepare()
{
    BenchMakeCwoRows(kCustomers, kRowsEach, kYear);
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
