// A grouped report of 2,000 pages with "Page n of m" (two passes) written to PDF.
#include "bench/alternating.h"
#include "bench/grouped_report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = 2000;

void BM_GroupedReport2000Pages(benchmark::State& state)
{
    QTemporaryDir tmp;
    // A4 portrait, 6.35 mm margins: 284 mm of body, 12 header + 6 footer;
    // one group per page: header 6 + 50 rows of 5 mm + footer 6.
    MemoryPipeline pipe(nullptr, "ppDBPipeline1");
    FillGroupedPipeline(pipe, kPages);
    Report r(nullptr, "ppReport1");
    BuildGroupedReport(r, &pipe);
    int pages = 0;
    qint64 bytes = 0;
    // Pages per second of wall time: the pages are drawn in a second thread,
    // which the benchmark's own (main-thread CPU) time does not see.
    QElapsedTimer wall;
    wall.start();
    for (auto _ : state) {
        const QString file = tmp.filePath("grouped.pdf");
        if (!r.PrintToPdf(file)) state.SkipWithError("PDF not written");
        pages = r.PageCount();
        bytes = QFileInfo(file).size();
        QFile::remove(file);
    }
    const double wallS = double(wall.nsecsElapsed()) / 1e9;
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] = wallS > 0 ? double(pages) * double(state.iterations()) / wallS : 0;
    state.counters["peak_rss_MB"] = BenchPeakRssMB();
    state.counters["pdf_MB"] = double(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_GroupedReport2000Pages)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
