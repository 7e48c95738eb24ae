// The sewing-schedule print of 20,000 QNs:
//  - Preview (snapshot, procedures, counts, print rows, layout to PDF) against
//    rendering the same rows from memory on the same layout (engine only);
//  - the snapshot with its procedures against a bare insert-select of the
//    same rows; alternating rounds.
#include "bench/alternating.h"

#include <benchmark/benchmark.h>

#include "board/prints/schedulerun.h"
#include "board/prints/widelayout.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/sitesettings.h"
#include "tests/common/testdb.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QDir>

#include <memory>

namespace {
std::unique_ptr<TestDatabases> dbs;
// The loops in prepareDatabase have their own literals, 100 lines by 200 QNs; their product must
// stay equal to this number, or the row check in the preview benchmark aborts.
constexpr int kQns = 20000;

// 100 lines of 200 QNs of customer BNCH, starting over 2031.
void prepareDatabase()
{
    dbs = std::make_unique<TestDatabases>();
    dbs->activate();
    QSqlQuery block(Databases::scheduling());
    // The lines are BP000 to BP099 with sequences 1 to 200. The start date cfksrq moves a day per
    // sequence, from 2031-01-02 to 2031-07-20, so the request for the whole of 2031 covers every
    // QN. The customer numbers BNCH0000 to BNCH0019 share the prefix that both benchmarks select
    // by.
    const bool made = block.exec(QStringLiteral(
        "execute block as declare l integer = 0; declare s integer; begin "
        "while (l < 100) do begin s = 1; "
        "while (s <= 200) do begin "
        "insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, grp, j_no, j2_job, cwo, rwo, fccs, "
        "cstyle, flag6, qty, scqty, tmu, zjs, quoriniszjs, shjs, ysjhl, jhl, rqxc, qrxc, xc1, xc2, xc3, yzh, cfksrq, "
        "cfwcrq, tzlcrq, yqlcrq, plan_date) values ('BP' || lpad(:l, 3, '0'), :s, 'SO', :s, '01', 'SL', '3A', 'A', "
        "'BNCH' || lpad(mod(:s, 20), 4, '0'), 'W' || :s, 'C1', 'R' || :s, '1/1', 'ST' || mod(:s, 50), 'B1', 1000, 900, "
        "0.5, 30, 28, 2, 80, 75, mod(:s, 9) - 4, 0, 3, 5, 7, 0, dateadd(:s day to date '2031-01-01'), "
        "dateadd(:s + 3 day to date '2031-01-01'), dateadd(:s + 4 day to date '2031-01-01'), "
        "dateadd(:s + 10 day to timestamp '2031-01-01 10:00'), dateadd(:s - 10 day to date '2031-01-01')); "
        "s = s + 1; end l = l + 1; end end"));
    if (!made) qFatal("%s", qPrintable(block.lastError().text()));
}

ScheduleRequest request()
{
    ScheduleRequest q;
    q.dateTypeCaption = QStringLiteral("數頁縫合開始日期");
    q.flowCaption = QStringLiteral("全部數頁 (不含實際已離廠)");
    // The list gets its 12 empty entries first because assigning to index 6 needs an existing
    // element.
    q.fields = QStringList(12, QString());
    q.fields[6] = QStringLiteral("BNCH");
    q.from = QDate(2031, 1, 1);
    q.to = QDate(2031, 12, 31);
    return q;
}

// An untimed pass first takes a snapshot and copies its rows into memory. The timed rounds then
// print those rows on one side and repeat the whole preview from the database on the other; both
// overwrite the same PDF.
void BM_PreviewVsMemoryRender(benchmark::State& state)
{
    const QString pdf = QDir(SiteSettings::instance().tempDir()).filePath(QStringLiteral("bench_schedule.pdf"));
    const ScheduleRequest q = request();
    ClientDataSet exec, rows, arranged;
    WideLayoutForm ours(QStringLiteral("Tfrmprint"), WideLayouts::schedule());
    // The same rows held in memory, printed on the same layout.
    WideLayoutForm bare(QStringLiteral("Tfrmprint"), WideLayouts::schedule());
    // The bare report reads through a pointer to this pipeline, so it must live until the last
    // round has printed.
    MemoryPipeline memory;
    {
        ScheduleRun r(q, exec);
        // The snapshot comes before the select, which finds its rows by this run's stamp.
        r.snapshot();
        rows.OpenWith(r.rowsStatement(), {r.stamp()});
        if (rows.RecordCount() != kQns) qFatal("expected %d rows, got %d", kQns, rows.RecordCount());
        QStringList fields;
        for (int i = 0; i < rows.FieldCount(); ++i) fields << rows.Fields(i)->FieldName().toLower();
        // Values are added below in the same column order as these names, which is what ties each
        // value to its field.
        memory.setFields(fields);
        for (rows.First(); !rows.Eof(); rows.Next()) {
            QVariantList v;
            for (int i = 0; i < rows.FieldCount(); ++i) v << rows.Fields(i)->Value();
            memory.addRow(v);
        }
        // The layout is first filled as for a real preview, then its pipeline is switched to the
        // copied rows, so that printing does not go back to the dataset. The summary band's
        // handler is removed as well, and the band prints without running it.
        r.fill(bare, ScheduleRun::Schedule, r.counts(), rows, arranged);
        bare.ppReport1->setPipeline(&memory);
        bare.ppReport1->Summary()->BeforePrint = nullptr;
    }
    RunAlternating(
        state, "Preview of 20,000 QNs (snapshot, procedures, counts, PDF) / the rows rendered from memory",
        [&] {
            if (!bare.ppReport1->PrintToPdf(pdf)) qFatal("no PDF");
        },
        [&] {
            // A new run each round repeats the snapshot, the counts and the select, so their cost
            // is part of the figure; the form and the datasets are reused.
            ScheduleRun r(q, exec);
            r.snapshot();
            const ScheduleCounts counts = r.counts();
            rows.OpenWith(r.rowsStatement(), {r.stamp()});
            r.fill(ours, ScheduleRun::Schedule, counts, rows, arranged);
            if (!ours.ppReport1->PrintToPdf(pdf)) qFatal("no PDF");
        });
}

void BM_SnapshotVsInsertSelect(benchmark::State& state)
{
    const ScheduleRequest q = request();
    ClientDataSet exec;
    // Starts a day back and moves on a millisecond per round, so each bare copy has its own stamp.
    QDateTime stamp = QDateTime::currentDateTime().addDays(-1);
    RunAlternating(
        state, "snapshot (numbered as copied) with SP_GEN_TEMPSHEDULE / bare insert-select of the rows",
        [&] {
            stamp = stamp.addMSecs(1);
            // Without a column list the values go in by position: tempshedule must have the
            // columns of tblshedule in the same order, followed by the stamp.
            exec.ExecuteWith(QStringLiteral("insert into tempshedule select a.*,:x1 from tblshedule a "
                                            "where a.j_no like 'BNCH%'"),
                             {stamp});
        },
        [&] {
            ScheduleRun r(q, exec);
            r.snapshot();
        });
}

BENCHMARK(BM_PreviewVsMemoryRender)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
BENCHMARK(BM_SnapshotVsInsertSelect)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while QApplication is constructed, so this has to be set
    // before it. Offscreen lets the forms exist without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prepareDatabase();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Closes the databases before the application object is destroyed at the end of main.
    dbs.reset();
    return 0;
}
