// The data grid on a 20,000-row x 160-column dataset: binding and first paint,
// vertical and horizontal scrolling (one page painted per step), footers.
#include "tests/common/testdb.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/ui/bandedview.h"
#include "platform/ui/datagrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 20000;
constexpr int kCols = 160;

struct GridBenchData {
    std::unique_ptr<TestDatabases> dbs;
    std::unique_ptr<ClientDataSet> ds;
    std::unique_ptr<DataSource> src;
    double openMs = 0;
};

QString benchColumnName(int i) { return QStringLiteral("c%1").arg(i, 3, 10, QLatin1Char('0')); }

// Column kinds in turn: integer, numeric, text, date.
int benchKind(int i) { return i % 4; }

// Made on first use, gone before the application (main): the dataset and its
// database folder must not outlive Qt and the database connections.
std::unique_ptr<GridBenchData> theBenchData;

GridBenchData& benchData() {
    if (theBenchData) return *theBenchData;
    theBenchData = std::make_unique<GridBenchData>();
    GridBenchData& d = *theBenchData;
    d.dbs = std::make_unique<TestDatabases>();
    d.dbs->activate();
    QSqlDatabase db = Databases::scheduling();
    QStringList defs, vals;
    for (int i = 0; i < kCols; ++i) {
        const QString n = benchColumnName(i);
        switch (benchKind(i)) {
        case 0: defs << n + " integer"; vals << QStringLiteral(":i * %1").arg(i + 1); break;
        case 1: defs << n + " numeric(15,2)"; vals << QStringLiteral(":i * 0.25 + %1").arg(i); break;
        case 2: defs << n + " varchar(20)"; vals << QStringLiteral("'L' || :i || '-%1'").arg(i); break;
        default: defs << n + " date"; vals << QStringLiteral("dateadd(mod(:i, 3000) day to date '2020-01-01')"); break;
        }
    }
    QSqlQuery q(db);
    if (!q.exec("create table tbenchgrid (seq integer not null primary key, " + defs.join(", ") + ")"))
        qFatal("create: %s", qPrintable(q.lastError().text()));
    db.commit();
    const QString block = QStringLiteral(
        "execute block as declare i integer = 0; begin while (i < %1) do begin "
        "insert into tbenchgrid values (:i, %2); i = i + 1; end end").arg(kRows).arg(vals.join(", "));
    if (!q.exec(block)) qFatal("fill: %s", qPrintable(q.lastError().text()));
    db.commit();
    // Reading the count back also ends the fill statement's own transaction.
    if (!q.exec("select count(*) from tbenchgrid") || !q.next() || q.value(0).toInt() != kRows)
        qFatal("fill: rows missing");
    q.finish();
    d.ds = std::make_unique<ClientDataSet>(nullptr, QStringLiteral("Query1"));
    QElapsedTimer t;
    t.start();
    d.ds->OpenWith(QStringLiteral("select * from tbenchgrid order by seq"));
    d.openMs = t.nsecsElapsed() / 1e6;
    if (d.ds->RecordCount() != kRows) qFatal("rows: %d", d.ds->RecordCount());
    d.src = std::make_unique<DataSource>(nullptr, QStringLiteral("DataSource1"));
    d.src->setDataSet(d.ds.get());
    return d;
}

// Formats, footers and a cell colour rule as a form sets them.
void finishGrid(DataGrid& g, DataSource* src) {
    for (int i = 0; i < kCols; ++i) {
        GridColumn& c = g.column(benchColumnName(i));
        if (benchKind(i) == 1) c.setDisplayFormat(QStringLiteral("#,0.00"));
        if (benchKind(i) == 3) c.setDisplayFormat(QStringLiteral("yy/MM/dd"));
        if (i < 20 && benchKind(i) != 2 && benchKind(i) != 3) c.setFooterType(FooterType::Sum);
    }
    g.endUpdate();
    g.setDataSource(src);
    g.OnGetCellParams = [](DataGrid&, GridColumn&, const GridRow& r, CellParams& p) {
        if (r.row() % 7 == 0) p.background = QColor(255, 255, 200);
    };
    g.show();
}

// A grid as a form sets it up: 160 bound columns with three-level titles,
// formats and five footers.
std::unique_ptr<DataGrid> makeGrid(DataSource* src) {
    auto g = std::make_unique<DataGrid>();
    g->resize(1280, 800);
    g->beginUpdate();
    g->addColumn(QStringLiteral("seq"), QStringLiteral("No."), 50);
    for (int i = 0; i < kCols; ++i) {
        const QString title = QStringLiteral("Week %1|%2|Col %3").arg(i / 16).arg(i % 2 ? "Out" : "In").arg(i);
        g->addColumn(benchColumnName(i), title, 70);
    }
    finishGrid(*g, src);
    return g;
}

// The same columns in a banded view: a fixed band of seven columns at the left,
// the others under five segments nested six levels deep (about 320 bands).
std::unique_ptr<BandedView> makeBandedGrid(DataSource* src) {
    auto g = std::make_unique<BandedView>();
    g->resize(1280, 800);
    g->beginUpdate();
    std::vector<BandPath> paths{{QStringLiteral("seq"), QStringLiteral("A Seg.|Order|No."), 50}};
    for (int i = 0; i < kCols; ++i) {
        const int j = i - 6;
        const QString path = i < 6 ? QStringLiteral("A Seg.|Order %1|Col %2").arg(i / 3).arg(i)
                                   : QStringLiteral("Seg %1|B%2|C%3|D%4|E%5|Col %6")
                                         .arg(j / 32).arg(j / 16).arg(j / 8).arg(j / 4).arg(j / 2).arg(i);
        paths.push_back({benchColumnName(i), path, 70});
    }
    g->addBandPaths(paths);
    g->setBandFixed(QStringLiteral("A Seg."), true);
    g->setShowRowNumbers(true);
    finishGrid(*g, src);
    return g;
}

void paintViewport(DataGrid& g, QPixmap& pm) {
    g.viewport()->render(&pm);
    g.footer()->render(&pm);
}

void BM_GridBindAndFirstPaint(benchmark::State& state) {
    GridBenchData& d = benchData();
    for (auto _ : state) {
        auto g = makeGrid(d.src.get());
        QPixmap pm(g->viewport()->size());
        paintViewport(*g, pm);
        benchmark::DoNotOptimize(pm);
    }
    state.counters["open_ms"] = d.openMs;
}
BENCHMARK(BM_GridBindAndFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GridScrollPageDown(benchmark::State& state) {
    GridBenchData& d = benchData();
    auto g = makeGrid(d.src.get());
    QPixmap pm(g->viewport()->size());
    QScrollBar* sb = g->verticalScrollBar();
    const int page = std::max(1, sb->pageStep());
    int v = 0;
    for (auto _ : state) {
        v += page;
        if (v > sb->maximum()) v = 0;
        sb->setValue(v);
        paintViewport(*g, pm);
    }
    state.counters["rows_per_page"] = page;
}
BENCHMARK(BM_GridScrollPageDown)->Unit(benchmark::kMillisecond)->Iterations(500);

void BM_GridScrollWholeTableByRecord(benchmark::State& state) {
    // The dataset's cursor moves through every 40th row (as a form's loop or the
    // arrow keys would) and the grid follows with a repaint.
    GridBenchData& d = benchData();
    auto g = makeGrid(d.src.get());
    QPixmap pm(g->viewport()->size());
    int r = 0;
    for (auto _ : state) {
        r = (r + 40) % kRows;
        d.ds->setRecNo(r + 1);
        paintViewport(*g, pm);
    }
}
BENCHMARK(BM_GridScrollWholeTableByRecord)->Unit(benchmark::kMillisecond)->Iterations(500);

void BM_DataSetLoopUnderGrid(benchmark::State& state) {
    // A handler walking all 20,000 records (First/Next) while the grid shows them;
    // arg 0: no grid bound, 1: grid bound.
    GridBenchData& d = benchData();
    std::unique_ptr<DataGrid> g;
    if (state.range(0)) g = makeGrid(d.src.get());
    for (auto _ : state) {
        double sum = 0;
        for (d.ds->First(); !d.ds->Eof(); d.ds->Next()) sum += d.ds->Fields(1)->AsFloat();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_DataSetLoopUnderGrid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GridScrollRight(benchmark::State& state) {
    GridBenchData& d = benchData();
    auto g = makeGrid(d.src.get());
    QPixmap pm(g->viewport()->size());
    g->verticalScrollBar()->setValue(kRows / 2);
    QScrollBar* sb = g->horizontalScrollBar();
    int v = 0;
    for (auto _ : state) {
        v += sb->pageStep();
        if (v > sb->maximum()) v = 0;
        sb->setValue(v);
        paintViewport(*g, pm);
        g->horizontalHeader()->viewport()->render(&pm);
    }
}
BENCHMARK(BM_GridScrollRight)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_GridFootersAfterEdit(benchmark::State& state) {
    // One posted edit makes the ten sum footers recount 20,000 rows.
    GridBenchData& d = benchData();
    auto g = makeGrid(d.src.get());
    int n = 0;
    for (auto _ : state) {
        d.ds->setRecNo(1 + (n++ % 100));
        d.ds->Edit();
        d.ds->FieldByName(QStringLiteral("c000"))->setAsInteger(n);
        d.ds->Post();
        benchmark::DoNotOptimize(g->footerText(1));
    }
}
BENCHMARK(BM_GridFootersAfterEdit)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_GridHideShowColumns(benchmark::State& state) {
    // 150 columns hidden and shown again in one batch (period columns of a form).
    GridBenchData& d = benchData();
    auto g = makeGrid(d.src.get());
    bool vis = false;
    for (auto _ : state) {
        g->beginUpdate();
        for (int c = 10; c < 160; ++c) g->column(c).setVisible(vis);
        g->endUpdate();
        vis = !vis;
    }
}
BENCHMARK(BM_GridHideShowColumns)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_GridScrollMergedColumns(benchmark::State& state) {
    // Page down with eight columns merging equal neighbours (grid lines drawn by the cells).
    GridBenchData& d = benchData();
    auto g = makeGrid(d.src.get());
    for (int c = 1; c <= 8; ++c) g->column(c).mergeEqualCells = true;
    QPixmap pm(g->viewport()->size());
    QScrollBar* sb = g->verticalScrollBar();
    const int page = std::max(1, sb->pageStep());
    int v = 0;
    for (auto _ : state) {
        v += page;
        if (v > sb->maximum()) v = 0;
        sb->setValue(v);
        paintViewport(*g, pm);
    }
}
BENCHMARK(BM_GridScrollMergedColumns)->Unit(benchmark::kMillisecond)->Iterations(500);

void BM_GridAutoRowHeightFit(benchmark::State& state) {
    // Row heights of all 20,000 rows fitted to one wrapped text column.
    GridBenchData& d = benchData();
    auto g = makeGrid(d.src.get());
    g->column(3).wordWrap = true;
    g->column(3).setWidth(30);
    for (auto _ : state) {
        g->setAutoRowHeight(true);
        g->setAutoRowHeight(false);
    }
}
BENCHMARK(BM_GridAutoRowHeightFit)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BandedBindAndFirstPaint(benchmark::State& state) {
    GridBenchData& d = benchData();
    for (auto _ : state) {
        auto g = makeBandedGrid(d.src.get());
        QPixmap pm(g->viewport()->size());
        paintViewport(*g, pm);
        benchmark::DoNotOptimize(pm);
    }
}
BENCHMARK(BM_BandedBindAndFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BandedScrollPageDown(benchmark::State& state) {
    GridBenchData& d = benchData();
    auto g = makeBandedGrid(d.src.get());
    QPixmap pm(g->size());
    QScrollBar* sb = g->verticalScrollBar();
    const int page = std::max(1, sb->pageStep());
    int v = 0;
    for (auto _ : state) {
        v += page;
        if (v > sb->maximum()) v = 0;
        sb->setValue(v);
        g->render(&pm);   // cells, fixed band, indicator and band header
    }
}
BENCHMARK(BM_BandedScrollPageDown)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_BandedScrollRight(benchmark::State& state) {
    GridBenchData& d = benchData();
    auto g = makeBandedGrid(d.src.get());
    QPixmap pm(g->size());
    g->verticalScrollBar()->setValue(kRows / 2);
    QScrollBar* sb = g->horizontalScrollBar();
    int v = 0;
    for (auto _ : state) {
        v += sb->pageStep();
        if (v > sb->maximum()) v = 0;
        sb->setValue(v);
        g->render(&pm);
    }
}
BENCHMARK(BM_BandedScrollRight)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_BandedHideShowSegment(benchmark::State& state) {
    // A segment of 32 columns hidden and shown again by its band.
    GridBenchData& d = benchData();
    auto g = makeBandedGrid(d.src.get());
    bool vis = false;
    for (auto _ : state) {
        g->setBandVisible(QStringLiteral("Seg 1"), vis);
        vis = !vis;
    }
}
BENCHMARK(BM_BandedHideShowSegment)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theBenchData.reset();
    return 0;
}
