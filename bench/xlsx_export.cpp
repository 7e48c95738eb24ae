// Grid export of 50,000 rows x 40 columns against the same cells written with
// bare libxlsxwriter calls (numbers, texts, dates; same shared styles):
// a real data grid over a client dataset, and the export core on plain rows.
// BM_Ratio* run each pair in alternating rounds and report the min and
// median ratio.
#include "bench/alternating.h"
#include "app/export/dbgrideh2excel.h"
#include "tests/common/testdb.h"
#include "platform/ui/datagrid.h"
#include "platform/xlsx/gridexport.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

namespace {

// Must stay a multiple of 1000: the dataset's query makes its rows in blocks of 1000 and takes
// kRows / 1000 blocks, here 50.
constexpr int kRows = 50000;
constexpr int kCols = 40;

// Column c: every 4th a text, every 8th a date, the rest numbers.
enum class BenchKind { Text, Number, Date };
// The date test comes first, but the two cannot collide: a column with c % 8 == 7 has c % 4 == 3.
// Of the 40 columns 5 are dates (7, 15 and so on to 39), 10 texts and 25 numbers.
BenchKind benchKind(int c) { return c % 8 == 7 ? BenchKind::Date : (c % 4 == 0 ? BenchKind::Text : BenchKind::Number); }

// Holds each cell twice, as a typed value and as its display text, so that formatting the
// fixture's texts is not part of what is timed.
struct BenchData {
    std::vector<std::vector<QVariant>> values;
    std::vector<std::vector<QString>> text;
    BenchData()
    {
        values.resize(kRows);
        text.resize(kRows);
        const QDate d0(2026, 1, 1);
        for (int r = 0; r < kRows; ++r) {
            values[size_t(r)].resize(kCols);
            text[size_t(r)].resize(kCols);
            for (int c = 0; c < kCols; ++c) {
                switch (benchKind(c)) {
                case BenchKind::Text:
                    values[size_t(r)][size_t(c)] = QStringLiteral("QN%1-%2").arg(r).arg(c);
                    text[size_t(r)][size_t(c)] = values[size_t(r)][size_t(c)].toString();
                    break;
                case BenchKind::Number: {
                    // Row 3, column 1 gives 3 * 1.25 + 1 = 4.75. The query in BenchGrid uses the
                    // same formula, so both fixtures hold the same numbers.
                    const double v = r * 1.25 + c;
                    values[size_t(r)][size_t(c)] = v;
                    text[size_t(r)][size_t(c)] = QString::number(v, 'f', 2);
                    break;
                }
                case BenchKind::Date: {
                    // The dates repeat after 365 rows: row 364 is 2026-12-31 and row 365 is
                    // 2026-01-01 again.
                    const QDate d = d0.addDays(r % 365);
                    values[size_t(r)][size_t(c)] = d;
                    text[size_t(r)][size_t(c)] = d.toString(QStringLiteral("yyyy-MM-dd"));
                    break;
                }
                }
            }
        }
    }
};

// The data is built on the first call and shared from then on. The benchmarks over plain rows call
// this before their loop, to keep the building out of the measured time.
const BenchData& benchData()
{
    static const BenchData d;
    return d;
}

// A forward cursor over the shared data. The two readers index with cur unchecked, so they may be
// called only while eof() is false.
class BenchRows : public ExportRows {
public:
    int cur = 0;
    void first() override { cur = 0; }
    bool eof() const override { return cur >= kRows; }
    void next() override { ++cur; }
    QString displayText(int c) const override { return benchData().text[size_t(cur)][size_t(c)]; }
    QVariant value(int c) const override { return benchData().values[size_t(cur)][size_t(c)]; }
};

std::vector<ExportColumn> benchColumns()
{
    std::vector<ExportColumn> cols;
    for (int c = 0; c < kCols; ++c) {
        ExportColumn col;
        // Four neighbouring columns share the part before the bar: columns 4 to 7 are titled
        // "Group 1|Col 4" to "Group 1|Col 7". The data grid below uses the same titles.
        col.title = QStringLiteral("Group %1|Col %2").arg(c / 4).arg(c);
        col.fieldName = QStringLiteral("f%1").arg(c);
        col.kind = benchKind(c) == BenchKind::Text ? ExportFieldKind::Text
            : benchKind(c) == BenchKind::Date      ? ExportFieldKind::Date
                                                   : ExportFieldKind::Number;
        col.displayFormat = col.kind == ExportFieldKind::Number ? QStringLiteral("#,0.00") : QString();
        cols.push_back(col);
    }
    return cols;
}

void writeGrid(benchmark::State& state, const QString& path)
{
    // The column descriptions are made once and reused by later passes, while the cursor is new
    // for each pass and starts at row 0.
    static const std::vector<ExportColumn> cols = benchColumns();
    BenchRows rows;
    QString err;
    if (!WriteGridWorkbook(path, cols, 0, rows, QStringLiteral("Bench"), QString(), &err))
        state.SkipWithError(err.toUtf8().constData());
}

void BM_GridExport(benchmark::State& state)
{
    benchData();
    QTemporaryDir dir;
    for (auto _ : state)
        writeGrid(state, dir.filePath(QStringLiteral("grid.xlsx")));
}

// A bordered 10-point cell format, as the export writes its cells.
lxw_format* bareCellFormat(lxw_workbook* wb, const char* numFormat)
{
    // The workbook owns the format and frees it in workbook_close, so nobody releases it here.
    lxw_format* f = workbook_add_format(wb);
    format_set_font_size(f, 10);
    format_set_border(f, LXW_BORDER_THIN);
    format_set_num_format(f, numFormat);
    return f;
}

// The cells of the grid with bare calls; value(r, c) gives them.
template <typename Value>
void writeBare(benchmark::State& state, const QString& file, Value value)
{
    const QByteArray path = file.toUtf8();
    lxw_workbook* wb = workbook_new(path.constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    // One format per kind is shared by all cells of that kind; a format per cell would add two
    // million of them to the bare side.
    lxw_format* text = bareCellFormat(wb, "@");
    lxw_format* num = bareCellFormat(wb, "#,0.00");
    lxw_format* date = bareCellFormat(wb, "yyyy-mm-dd");
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            // A const reference suits both callers: it binds straight to the stored value of the
            // plain rows, and it keeps the temporary returned for the dataset alive until the cell
            // is written.
            const auto& v = value(r, c);
            switch (benchKind(c)) {
            case BenchKind::Text:
                // Row numbers start at 0 in libxlsxwriter, so r + 4 puts the first data row on
                // sheet row 5 and leaves four rows empty above it.
                worksheet_write_string(ws, lxw_row_t(r + 4), lxw_col_t(c), v.toString().toUtf8().constData(), text);
                break;
            case BenchKind::Number:
                worksheet_write_number(ws, lxw_row_t(r + 4), lxw_col_t(c), v.toDouble(), num);
                break;
            case BenchKind::Date: {
                const QDate q = v.toDate();
                // The time parts are zero; the cell becomes a serial day number, which shows as a
                // date only through the format passed with it.
                lxw_datetime dt = {q.year(), q.month(), q.day(), 0, 0, 0};
                worksheet_write_datetime(ws, lxw_row_t(r + 4), lxw_col_t(c), &dt, date);
                break;
            }
            }
        }
    }
    // Closing is what assembles and writes the file, so it belongs to the measured work. It also
    // frees the workbook, its sheet and its formats, whether it succeeds or not.
    if (workbook_close(wb) != LXW_NO_ERROR)
        state.SkipWithError("workbook_close failed");
}

void writePlainBare(benchmark::State& state, const QString& path)
{
    const BenchData& d = benchData();
    // The return type is spelled out because a lambda would otherwise return the QVariant by value
    // and copy it for each cell.
    writeBare(state, path, [&d](int r, int c) -> const QVariant& { return d.values[size_t(r)][size_t(c)]; });
}

void BM_BareLibxlsxwriter(benchmark::State& state)
{
    benchData();
    QTemporaryDir dir;
    for (auto _ : state)
        writePlainBare(state, dir.filePath(QStringLiteral("bare.xlsx")));
}

// The bare writer is the first of the pair and the export the second. Both write into one
// temporary directory, which is deleted with its files when the benchmark ends.
void BM_RatioGridExport(benchmark::State& state)
{
    benchData();
    QTemporaryDir dir;
    RunAlternating(state, "Grid export / bare libxlsxwriter, 50,000 x 40",
                   [&] { writePlainBare(state, dir.filePath(QStringLiteral("bare.xlsx"))); },
                   [&] { writeGrid(state, dir.filePath(QStringLiteral("grid.xlsx"))); });
}

// The same 50,000 x 40 cells in a client dataset shown by a data grid.
struct BenchGrid {
    // The order of the members matters: they are destroyed in reverse, so the grid goes before its
    // source, the source before the dataset, and the dataset before the databases it reads.
    std::unique_ptr<TestDatabases> dbs;
    std::unique_ptr<ClientDataSet> ds;
    std::unique_ptr<DataSource> src;
    std::unique_ptr<DataGrid> grid;
    BenchGrid()
    {
        dbs = std::make_unique<TestDatabases>();
        dbs->activate();
        QString cols;
        for (int c = 0; c < kCols; ++c) {
            cols += c ? QStringLiteral(", ") : QString();
            switch (benchKind(c)) {
            case BenchKind::Text:
                // A single arg() replaces both %1 marks: column 4 yields a text such as QN1002-4
                // for a.i = 1 and b.i = 2, under the name f4. It equals the text BenchData builds
                // for row 1002.
                cols += QStringLiteral("cast('QN' || (a.i * 1000 + b.i) || '-%1' as varchar(20)) as f%1").arg(c);
                break;
            case BenchKind::Number:
                cols += QStringLiteral("cast((a.i * 1000 + b.i) * 1.25 + %1 as double precision) as f%1").arg(c);
                break;
            case BenchKind::Date:
                cols += QStringLiteral("dateadd(mod(a.i * 1000 + b.i, 365) day to date '2026-01-01') as f%1").arg(c);
                break;
            }
        }
        ds = std::make_unique<ClientDataSet>(nullptr, QStringLiteral("Query1"));
        // The recursion counts from 0 to 999, which stays below Firebird's recursion limit;
        // joining it with itself gives a.i * 1000 + b.i as the row number. With a.i < 50 that
        // makes 50,000 rows, and the ordering puts them in the order of BenchData.
        ds->OpenWith(QStringLiteral("with recursive n (i) as (select 0 from rdb$database union all "
                                    "select i + 1 from n where i < 999) select %1 from n a, n b where a.i < %2 "
                                    "order by a.i, b.i").arg(cols).arg(kRows / 1000));
        src = std::make_unique<DataSource>(nullptr, QStringLiteral("DataSource1"));
        src->setDataSet(ds.get());
        grid = std::make_unique<DataGrid>();
        grid->setDataSource(src.get());
        // The 40 columns are added inside one update bracket rather than as 40 separate changes to
        // the grid.
        grid->beginUpdate();
        for (int c = 0; c < kCols; ++c) {
            GridColumn& gc = grid->addColumn(QStringLiteral("f%1").arg(c), QStringLiteral("Group %1|Col %2").arg(c / 4).arg(c));
            if (benchKind(c) == BenchKind::Number)
                gc.setDisplayFormat(QStringLiteral("#,0.00"));
        }
        grid->endUpdate();
    }
};

// Made on first use, gone before the application (main).
std::unique_ptr<BenchGrid> theBenchGrid;

// Created late because a grid is a widget and needs the QApplication made in main; a global object
// would be constructed before it.
BenchGrid& benchGrid()
{
    if (!theBenchGrid)
        theBenchGrid = std::make_unique<BenchGrid>();
    return *theBenchGrid;
}

// The export chooses its own file name, so the workbook is found through LastExportedWorkbook()
// and removed after each pass; otherwise the passes would leave their files behind. The removal is
// part of the timed body.
void writeDataGrid(benchmark::State& state)
{
    BenchGrid& g = benchGrid();
    if (!ExportDBGridEhToExcel(g.grid.get(), QStringLiteral("Bench"), QString()))
        state.SkipWithError("export failed");
    QFile::remove(LastExportedWorkbook());
}

void writeDataSetBare(benchmark::State& state, const QString& path)
{
    ClientDataSet* ds = benchGrid().ds.get();
    // Column c of the dataset is field f0 to f39 in select order, so benchKind(c) also holds for
    // the values read here.
    writeBare(state, path, [ds](int r, int c) { return ds->valueAt(r, c); });
}

void BM_DataGridExport(benchmark::State& state)
{
    BenchGrid& g = benchGrid();
    // An error set before the loop keeps the loop from running, so a dataset of the wrong size
    // gives no timing.
    if (g.ds->RecordCount() != kRows)
        state.SkipWithError("dataset has the wrong size");
    // The opener is replaced by one that does nothing and reports success, so a finished workbook
    // is not launched on the desktop.
    setExportFileOpener([](const QString&) { return true; });
    for (auto _ : state)
        writeDataGrid(state);
}

// The grid's own cells with bare libxlsxwriter calls.
void BM_BareLibxlsxwriterFromDataSet(benchmark::State& state)
{
    benchGrid();
    QTemporaryDir dir;
    for (auto _ : state)
        writeDataSetBare(state, dir.filePath(QStringLiteral("bare-ds.xlsx")));
}

void BM_RatioDataGridExport(benchmark::State& state)
{
    benchGrid();
    // Set here as well, because a benchmark filter may run this pair without BM_DataGridExport.
    setExportFileOpener([](const QString&) { return true; });
    QTemporaryDir dir;
    RunAlternating(state, "Data grid export / bare libxlsxwriter from the dataset, 50,000 x 40",
                   [&] { writeDataSetBare(state, dir.filePath(QStringLiteral("bare-ds.xlsx"))); },
                   [&] { writeDataGrid(state); });
}

} // namespace

BENCHMARK(BM_BareLibxlsxwriter)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GridExport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareLibxlsxwriterFromDataSet)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DataGridExport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RatioGridExport)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
BENCHMARK(BM_RatioDataGridExport)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

int main(int argc, char** argv)
{
    // Qt reads the variable when the application object is made, so it has to be set before that.
    // A platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Widgets must be gone before the QApplication. Left to static destruction, the grid would
    // outlive app, which ends with main.
    theBenchGrid.reset();
    return 0;
}
