// A grouped report of 2,000 pages with "Page n of m" (two passes) written to PDF.
#include "platform/report/report.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int kPages = 2000;

void buildReport(Report& r, MemoryPipeline* p)
{
    r.Orientation = QPageLayout::Portrait;
    r.setPipeline(p);
    r.Header()->Height = 12;
    r.Header()->addLabel("title001", "Grouped benchmark", 0, 0, 100, 7)->Font.setPointSize(14);
    auto* pg = r.Header()->add<ReportSystemVariable>("ppSystemVariable1", 150, 0, 45, 5);
    pg->VarType = ReportSystemVariable::PageNoDesc;
    auto* dt = r.Header()->add<ReportSystemVariable>("ppSystemVariable2", 150, 5, 45, 5);
    dt->VarType = ReportSystemVariable::PrintDateTime;
    ReportGroup* g = r.addGroup("ppGroup1", "grp");
    g->NewPage = true;
    g->Header()->Height = 6;
    g->Header()->addLabel("ppLabel1", "Group", 0, 0, 20, 5);
    g->Header()->addDBText("ppDBText1", "grp", 22, 0, 30, 5);
    r.Detail()->Height = 5;
    r.Detail()->addDBText("ppDBText2", "pline", 0, 0, 25, 5);
    r.Detail()->addDBText("ppDBText3", "name", 30, 0, 60, 5);
    r.Detail()->addDBText("ppDBText4", "qty", 95, 0, 30, 5, "#,0.00;-#,0.00")->Alignment = TextAlign::Right;
    auto* run = r.Detail()->add<ReportDBCalc>("ppDBCalc1", 130, 0, 30, 5);
    run->DataField = "qty";
    run->DisplayFormat = "#,0.00";
    run->ResetGroup = g;
    run->Alignment = TextAlign::Right;
    g->Footer()->Height = 6;
    auto* sub = g->Footer()->add<ReportDBCalc>("ppDBCalc2", 95, 0, 30, 5);
    sub->DataField = "qty";
    sub->DisplayFormat = "#,0.00";
    sub->ResetGroup = g;
    r.Footer()->Height = 6;
    r.Footer()->addLabel("ppLabel2", "Prepared by", 0, 0, 30, 5);
}

void BM_GroupedReport2000Pages(benchmark::State& state)
{
    QTemporaryDir tmp;
    // A4 portrait, 6.35 mm margins: 284 mm of body, 12 header + 6 footer;
    // one group per page: header 6 + 50 rows of 5 mm + footer 6.
    MemoryPipeline pipe(nullptr, "ppDBPipeline1");
    pipe.setFields({"grp", "pline", "name", "qty"});
    for (int grp = 0; grp < kPages; ++grp)
        for (int i = 0; i < 50; ++i)
            pipe.addRow({QStringLiteral("G%1").arg(grp, 5, 10, QLatin1Char('0')),
                         QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0')),
                         QStringLiteral("Row %1 of group %2").arg(i).arg(grp), 1.25 * i - 7});
    Report r(nullptr, "ppReport1");
    buildReport(r, &pipe);
    int pages = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        const QString file = tmp.filePath("grouped.pdf");
        if (!r.PrintToPdf(file)) state.SkipWithError("PDF not written");
        pages = r.PageCount();
        bytes = QFileInfo(file).size();
    }
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] = benchmark::Counter(double(pages) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["peak_rss_MB"] = double(ru.ru_maxrss) / 1024.0;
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
