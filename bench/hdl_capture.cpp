// The head-count capture on the demo database: sp_cap_upddhl_dt_new for SL
// over 31 days of "LINE" records, against a bare walk of the live ledger rows
// of SL's AL lines on those days (target <= 3).
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include <QDate>

namespace {

// Seeds the capture records for a period ending today, then times the capture procedure against a
// select of the ledger rows. The two dates are set once at program start, so the seeding and the
// timed runs agree on the period even if midnight passes between them.
const QDate kTo = QDate::currentDate();
// Both ends count: going back 30 days from 31 March gives 1 March, which makes 31 days.
const QDate kFrom = kTo.addDays(-30);

QString d(const QDate& day) { return day.toString(Qt::ISODate); }

void prepare()
{
    // one record per day of the period
    BenchRun(QStringLiteral("insert into tbl_cap_wf (tplant, dt, typ) select 'SL', x.dt, 'LINE' from "
                            "(select distinct dt1 as dt from line_shjs where dt1 >= '%1' and dt1 <= '%2') x "
                            "where not exists (select 1 from tbl_cap_wf w where w.tplant = 'SL' and w.dt = x.dt and w.typ = 'LINE')")
                 .arg(d(kFrom), d(kTo)));
    // The second count repeats the joins and filters of the bare walk, so it tells how many rows
    // that side selects; change them together.
    std::printf("records: %d; ledger rows of SL's AL lines: %d\n",
                BenchCount(QStringLiteral("select count(*) from tbl_cap_wf where tplant='SL' and dt >= '%1' and dt <= '%2'")
                               .arg(d(kFrom), d(kTo))),
                BenchCount(QStringLiteral("select count(*) from line_shjs j join tblline l on l.pline = j.pline "
                                          "where l.tplant = 'SL' and l.lactive = 1 and l.pline starting with 'T' "
                                          "and j.flag = '0' and j.dt1 >= '%1' and j.dt1 <= '%2'")
                               .arg(d(kFrom), d(kTo))));
}

void BM_CaptureVsBareWalk(benchmark::State& state)
{
    auto ours = [] {
        BenchRun(QStringLiteral("execute procedure sp_cap_upddhl_dt_new('SL', '%1', '%2')").arg(d(kFrom), d(kTo)));
    };
    auto bare = [] {
        BenchRows(QStringLiteral("select j.* from line_shjs j join tblline l on l.pline = j.pline "
                                 "where l.tplant = 'SL' and l.lactive = 1 and l.pline starting with 'T' "
                                 "and j.flag = '0' and j.dt1 >= '%1' and j.dt1 <= '%2'")
                      .arg(d(kFrom), d(kTo)));
    };
    RunAlternating(state, "HDL capture of SL, 31 days / bare walk of its ledger rows", bare, ours);
}

BENCHMARK(BM_CaptureVsBareWalk)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
