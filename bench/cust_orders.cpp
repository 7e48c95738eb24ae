// The customer sales order summary's outstanding-and-CWO build on delivery
// time (sp_cap_gencustqty_4) for the demo year, all plants, against a bare
// execute block grouping the same projection and CWO rows by customer,
// product and month.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include <QDate>

namespace {
const int kYear = QDate::currentDate().year();
int runs = 0;

QString stamp(int n) { return QStringLiteral("2031-02-01 00:%1:00").arg(n % 60, 2, 10, QLatin1Char('0')); }

void ours();
void bare();

// One untimed run of each side first: the first statement of the program
// attaches the database and loads the engine, which no round should carry.
void prepare()
{
    bare();
    ours();
}

void ours()
{
    BenchRun(QStringLiteral("execute procedure sp_cap_gencustqty_4(timestamp '%1', %2, '4')").arg(stamp(++runs)).arg(kYear));
}

void bare()
{
    BenchRun(QStringLiteral(
                 "execute block as declare p varchar(10); declare c varchar(10); declare f varchar(1); declare m integer; "
                 "declare q integer; begin "
                 "for select tplant, cust, upper(left(flag6, 1)), m1, sum(coalesce(w1, 0) + coalesce(w2, 0) + coalesce(w3, 0) "
                 "+ coalesce(w4, 0) + coalesce(w5, 0) + coalesce(w6, 0)) from tbl_cap_oa_proj where yr = %1 and sel = 1 "
                 "group by 1, 2, 3, 4 into :p, :c, :f, :m, :q do begin end "
                 "for select tplant, customer, upper(left(flag6, 1)), extract(month from ddt), sum(qty) from tbl_cap_erprwo "
                 "where ddt between cast('%1-01-01' as date) and cast('%1-12-31' as date) group by 1, 2, 3, 4 "
                 "into :p, :c, :f, :m, :q do begin end end")
                 .arg(kYear));
}

void BM_CustOrdersAgainstBareGrouping(benchmark::State& state)
{
    RunAlternatingAfterSetup(state, "sp_cap_gencustqty_4 demo year, all plants / bare execute block grouping the rows",
                             nullptr, bare, nullptr, ours);
    state.counters["rows"] = BenchCount(QStringLiteral("select count(*) from tbl_cap_custqty where tm = timestamp '%1'").arg(stamp(runs)));
    state.counters["projection_rows"] =
        BenchCount(QStringLiteral("select count(*) from tbl_cap_oa_proj where sel = 1 and yr = %1").arg(kYear));
    state.counters["cwo_rows"] = BenchCount(
        QStringLiteral("select count(*) from tbl_cap_erprwo where extract(year from ddt) = %1").arg(kYear));
}
BENCHMARK(BM_CustOrdersAgainstBareGrouping)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
