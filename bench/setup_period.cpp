// One change of the month period of the setup on four key elements (SL, this
// year): the form runs the period procedure, rebuilds option 1, reloads the
// shown rows and their month titles; against the same two procedures run bare
// through QSqlQuery (target <= 1.3). The period's last month alternates
// between 11 and 12, so each round is a change on both sides.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "app/capacity/capacityopen.h"
#include "capacity/balancing/Tfrmnewcap_simfty.h"
#include "capacity/capacityforms.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/ui/dbcontrols.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const int kYear = QDate::currentDate().year();

void prepare()
{
    registerCapacityForms();
    BenchRun(QStringLiteral("execute procedure sp_cap_updftyelements_new('SL', %1, 1, 'Curr')").arg(kYear));
    std::printf("option 1 of SL %d: %d rows shown\n", kYear,
                BenchCount(QStringLiteral("select count(*) from tbl_cap_ftyelements where tplant = 'SL' and yr = %1 "
                                          "and seq = 1 and seq1 not in (3, 10, 19, 20)").arg(kYear)));
    std::fflush(stdout);
}

void flush()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void bareExec(const QString& sql)
{
    QSqlQuery q(Databases::scheduling());
    if (!q.exec(sql))
        qFatal("%s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
}

void BM_PeriodChange(benchmark::State& state)
{
    auto* f = dynamic_cast<Tfrmnewcap_simfty*>(OpenFactorySetup());
    if (!f)
        qFatal("the setup did not open");
    flush();
    auto* to = f->findChild<SpinEdit*>(QStringLiteral("SpinEdit3"));
    int oursTo = 12, bareTo = 12, rows = 0;
    RunAlternating(
        state, "setup period change / the period and rebuild procedures bare",
        [&] {
            bareTo = bareTo == 12 ? 11 : 12;
            bareExec(QStringLiteral("execute procedure sp_cap_updftyelemttl_period_new('SL', %1, 1, 1, %2)")
                         .arg(kYear).arg(bareTo));
            bareExec(QStringLiteral("execute procedure sp_cap_updftyelements_new('SL', %1, 1, 'Curr')").arg(kYear));
        },
        [&] {
            oursTo = oursTo == 12 ? 11 : 12;
            to->setValue2(oursTo);
            rows = f->Query1->RecordCount();
        });
    std::printf("rows shown %d\n", rows);
    if (rows != 47)
        state.SkipWithError("wrong row count");
    f->Close();
    flush();
}

BENCHMARK(BM_PeriodChange)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
