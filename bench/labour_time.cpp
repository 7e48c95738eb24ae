// The labour's time efficiency generator on the demo database: sp_gentmeff_new
// for plant SL over the last 30 days against a bare grouped select of the
// same sums over the same ledger rows and line days (target <= 3).
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include <QDate>

namespace {

// Ends yesterday, so the unfinished current day stays out of both sides.
const QDate kTo = QDate::currentDate().addDays(-1);
// Both ends count, hence 29 and not 30: an end on 30 June gives a start on 1 June. It is worked
// out from kTo and must stay below it.
const QDate kFrom = kTo.addDays(-29);

// Turns a date into a quoted ISO literal, such as '2027-03-09', for statements put together as
// text.
QString d(const QDate& x) { return QLatin1Char('\'') + x.toString(Qt::ISODate) + QLatin1Char('\''); }

void generate()
{
    BenchRun(QStringLiteral("execute procedure sp_gentmeff_new('SL', %1, %2)").arg(d(kFrom), d(kTo)));
}

void bareSums()
{
    // The grouped sums sit inside a count, so one number comes back to the client instead of a row
    // per day.
    BenchCount(QStringLiteral(
                   "select count(*) from (select dt1, sum(aqty + aqty1) a1, sum((aqty + aqty1) * tmu) a2, sum(aqty * tmu) a3, "
                   "sum((csect + ceot) * 0.5 * alrs) a4, sum(csect * 0.5 * alrs) a5, sum(awf * (csect + ceot)) a6, "
                   "sum(alrs * (csect + ceot)) a7, sum(csect + ceot) a8, sum(csect) a9, sum(ceot) a10 from line_shjs where dt1 between %1 and %2 and flag = '0' "
                   "and flag6 is not null and diff >= 1 and tplant = 'SL' group by dt1)")
                   .arg(d(kFrom), d(kTo)));
    // The second half of the baseline covers the calendar side for the same plant and dates.
    BenchCount(QStringLiteral("select count(*) from (select date1, sum(ttl) a1, sum(sectt + sectt1 + sectc) a2 from week52 "
                              "where date1 between %1 and %2 and tshop > '' and lactive = 1 and tplant = 'SL' group by date1)")
                   .arg(d(kFrom), d(kTo)));
}

void prepare()
{
    // One untimed run comes first, so the timed rounds all repeat a generation that has already
    // been done.
    generate();
    std::printf("ledger rows of 30 days of SL: %d\n",
                BenchCount(QStringLiteral("select count(*) from line_shjs where tplant = 'SL' and flag = '0' and dt1 between %1 and %2")
                               .arg(d(kFrom), d(kTo))));
}

void BM_GenerateVsBareSums(benchmark::State& state)
{
    // The baseline is passed before the procedure, in the order the title's ratio is read from
    // right to left.
    RunAlternating(state, "sp_gentmeff_new, 30 days of SL / bare grouped select of the same sums", bareSums, generate);
}

BENCHMARK(BM_GenerateVsBareSums)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
