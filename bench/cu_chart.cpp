// Capacity utilisation run (sp_gen_wk52chart_new) of a workshop of 100 lines
// over 12 months, against a bare grouped select of the same monthly sums.
#include "bench/alternating.h"

#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Both sides work on one fixture of a row per line and day, and sum it up by line and month. The
// bare side fetches its groups and counts them, while the other side runs the procedure through
// one dataset that is reused for all rounds. The year and the workshop code must agree between the
// fixture, the select and the procedure's arguments.
constexpr int kLines = 100, kYear = 2031;

void fillLineDays()
{
    QSqlQuery q(Databases::scheduling());
    // Both year ends are included, giving 100 x 365 = 36,500 rows. Line B0001 has ttl 18 + 1 = 19
    // a day, so its January sum is 19 x 31 = 589.
    const QString fill = QStringLiteral(
        "execute block as declare l integer = 0; declare d date; begin "
        "while (l < %1) do begin d = date '%2-01-01'; "
        "while (d <= date '%2-12-31') do begin "
        "insert into week52 (line, date1, tplant, tshop, lactive, csect, ttl, ottl, workero, a2, cur_cl) "
        "values ('B' || lpad(:l, 4, '0'), :d, 'BZ', 'BW1', 1, 20, 18 + mod(:l, 3), 22, 18, mod(:l, 2), 0.5); "
        "d = d + 1; end l = l + 1; end end").arg(kLines).arg(kYear);
    if (!q.exec(fill))
        qFatal("%s", qPrintable(q.lastError().text()));
}

void BM_CuRunAgainstGroupedSelect(benchmark::State& state)
{
    ClientDataSet run;
    int groups = 0;
    auto bare = [&] {
        QSqlQuery q(Databases::scheduling());
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("select line, extract(month from date1), sum(csect), sum(ttl), sum(ottl), sum(workero), "
                                   "sum(a2), sum(cur_cl) from week52 where date1 >= '%1-01-01' and date1 <= '%1-12-31' "
                                   "and lactive = 1 and tshop = 'BW1' group by 1, 2").arg(kYear)))
            qFatal("%s", qPrintable(q.lastError().text()));
        groups = 0;
        while (q.next())
            ++groups;
    };
    auto ours = [&] {
        // The values are listed in the order :x1 to :x13. The first is the current time, taken
        // anew in each round, and the last two are nulls that still carry the date type.
        run.ExecuteWith(QStringLiteral("execute procedure sp_gen_wk52chart_new(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11,:x12,:x13)"),
                        {QDateTime::currentDateTime(), QString(), QStringLiteral("BW1"), 0, 0, 0, 0, kYear, 1, kYear, 12,
                         QVariant(QMetaType(QMetaType::QDate)), QVariant(QMetaType(QMetaType::QDate))});
    };
    RunAlternating(state, "CU run (100 lines x 12 months) / bare grouped select", bare, ours);
    // Counted by the bare walk alone: 100 lines times 12 months should give 1,200.
    state.counters["groups"] = groups;
}
BENCHMARK(BM_CuRunAgainstGroupedSelect)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, fillLineDays); }
