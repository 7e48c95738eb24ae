// Production progress of the demo factory SL for this month through the form's
// "OK" (the procedure and the run's rows), against a bare read of the plant's
// QNs, alternating rounds in one process; the form's own time is the figure.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include <benchmark/benchmark.h>

#include "board/progress/Tfrmprdprogress.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"

#include <QPushButton>

namespace {

void BM_ProgressMonth(benchmark::State& state)
{
    Tfrmprdprogress f;
    f.findChild<QComboBox*>("ComboBox1")->setEditText("SL");
    f.findChild<SpinEdit*>("se1")->setValue2(QDate::currentDate().year());
    f.findChild<SpinEdit*>("se2")->setValue2(QDate::currentDate().month());
    int bareRows = 0;
    RunAlternating(
        state, "production progress of SL this month (OK) / bare read of SL's QNs",
        [&] { bareRows = BenchRows(QStringLiteral("select * from tblshedule where tplant = 'SL'")); },
        [&] { f.BitBtn3Click(); });
    std::printf("progress rows %d, plant QNs %d\n", f.Query1->RecordCount(), bareRows);
    if (f.Query1->RecordCount() == 0)
        state.SkipWithError("no rows");
}

BENCHMARK(BM_ProgressMonth)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv)
{
    return RunBenchMain(argc, argv, [] {
        std::printf("QNs %d\n", BenchCount("select count(*) from tblshedule"));
        std::fflush(stdout);
    });
}
