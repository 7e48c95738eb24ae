// The RAZI booking sheet of 5,000 rows (twenty styled text cells a row)
// against the same cells written with bare libxlsxwriter calls from the same
// rows; BM_RatioBookingExport runs both in alternating rounds and reports the
// min and median ratio.
#include "bench/alternating.h"
#include "bench/benchdb.h"
#include "delivery/ibooking/Tfrmstirling_qcbooking.h"
#include "delivery/ibooking/ibooking_sql.h"
#include "platform/data/clientdataset.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

namespace {

// Keep this a multiple of 100 and at most 10,000: prepare() builds the rows as kRows / 100 blocks
// of 100, with block numbers taken from a list of 0 to 99.
constexpr int kRows = 5000;
// Marks the rows of this benchmark; the insert writes it and the sheet's query selects by it.
constexpr int kSeq = 990001;

std::unique_ptr<ClientDataSet> theRows;

// Opens the query on the first call and hands out the same data set afterwards. Rows inserted
// after that call would not be seen. Both writers read from here, so neither side's time includes
// the query.
ClientDataSet& rows()
{
    if (!theRows) {
        theRows = std::make_unique<ClientDataSet>(nullptr, QStringLiteral("Query2"));
        theRows->OpenWith(ibooking_sql::sql("tamaSheet"), {kSeq});
    }
    return *theRows;
}

void prepare()
{
    // Crosses block a (0 to 49) with line b (0 to 99), giving 50 x 100 = 5,000 rows. For a = 2 and
    // b = 7 the order is PO-207 and the colour code 07. Some quantities, dates and remarks are
    // left null so that the handling of empty cells is exercised as well.
    BenchRun(QStringLiteral(
        "insert into tbl_kesto_ibtama (seq, j_no, custpo, acol, cstyle, range, cname, ccol, pqty, wqty, sqty, spqty, "
        "oqty, bqty, dt01, dt02, exfty, lstqc, pline, remark, kesto, wk) "
        "with recursive n (i) as (select 0 from rdb$database union all select i + 1 from n where i < 99) "
        "select %1, 'CUS' || a.i || 'P1', 'PO-' || (a.i * 100 + b.i), lpad(b.i, 2, '0'), 'ST-' || b.i, "
        "'Basics range ' || a.i, 'Navy blue', 'NV' || b.i, 500 + b.i, 480 + a.i, 200 + b.i, "
        "iif(mod(b.i, 3) = 0, null, 190), 10, 300, dateadd(b.i day to date '2026-11-01'), "
        "iif(mod(b.i, 2) = 0, null, date '2026-11-20'), timestamp '2026-12-10 14:30:00', "
        "dateadd(a.i hour to timestamp '2026-12-01 08:00:00'), 'L' || mod(b.i, 12), "
        "iif(mod(a.i, 5) = 0, 'Washing sample sent', null), 'K-TM50', 50 "
        "from n a, n b where a.i < %2").arg(kSeq).arg(kRows / 100));
    // Besides checking the count, this first call of rows() loads the data set before any round is
    // timed.
    if (rows().RecordCount() != kRows)
        qFatal("booking rows: %d", rows().RecordCount());
}

// Pairs of cell reference and text, shared by both writers so that the sheets carry the same
// heading lines.
const QList<QPair<QString, QString>> kHeaders = {{QStringLiteral("L8"), QStringLiteral("Date 日期: 2026/12/03")},
                                                 {QStringLiteral("Q8"), QStringLiteral("Version: 1.0")},
                                                 {QStringLiteral("L10"), QStringLiteral("Week: 50")},
                                                 {QStringLiteral("Q10"), QStringLiteral("Kesto No: K-TM50")}};

// Takes layout, rows and headings from the same sources as writeBare(), so the two differ only in
// the code that writes them. A failure marks the benchmark as skipped with the writer's message.
void writeOurs(benchmark::State& state, const QString& path)
{
    QString error;
    if (!BookingForm::writeSheet(Tfrmstirling_qcbooking::layout(), rows(), kHeaders, QStringLiteral("Inspection Advice"),
                                 path, &error))
        state.SkipWithError(error.toUtf8().constData());
}

// The same title, headings and cells: texts in the cell styles the sheet uses.
void writeBare(benchmark::State& state, const QString& file)
{
    const BookingLayout& l = Tfrmstirling_qcbooking::layout();
    ClientDataSet& ds = rows();
    const QByteArray path = file.toUtf8();
    lxw_workbook* wb = workbook_new(path.constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Booking");
    lxw_format* title = workbook_add_format(wb);
    format_set_bold(title);
    format_set_font_size(title, 14);
    worksheet_write_string(ws, 0, 0, "Inspection Advice", title);
    for (const auto& [ref, text] : kHeaders) {
        const auto [r, c] = BookingForm::cellAt(ref);
        worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), text.toUtf8().constData(), nullptr);
    }
    lxw_format* head = workbook_add_format(wb);
    format_set_bold(head);
    format_set_text_wrap(head);
    format_set_border(head, LXW_BORDER_THIN);
    format_set_align(head, LXW_ALIGN_VERTICAL_CENTER);
    // What the row loop needs for one column, worked out once so that no name or reference is
    // looked up per cell. A field of -1 means the column has no data field.
    struct Col {
        int at;
        int field;
        BookingCell kind;
        lxw_format* format;
    };
    std::vector<Col> cols;
    for (const BookingSheetCell& c : l.cells) {
        // Only the column is wanted, so a row number of 1 is appended to form a complete reference
        // and the row part is ignored.
        const int at = BookingForm::cellAt(QString::fromLatin1(c.column) + QStringLiteral("1")).second;
        // The layout counts rows from 1 and libxlsxwriter from 0. With a firstRow of 12, headings
        // go to index 10 (sheet row 11) and data starts at index 11 (sheet row 12).
        if (*c.heading)
            worksheet_write_string(ws, lxw_row_t(l.firstRow - 2), lxw_col_t(at), c.heading, head);
        // Each column gets its own format because the borders differ: B has a medium left edge, T
        // and U a medium right edge. The number format "@" marks the cells as text.
        lxw_format* f = workbook_add_format(wb);
        format_set_num_format(f, "@");
        format_set_font_size(f, 9);
        format_set_border_color(f, LXW_COLOR_BLACK);
        format_set_bottom(f, LXW_BORDER_THIN);
        const QString col = QString::fromLatin1(c.column);
        format_set_right(f, col == QLatin1String("T") || col == QLatin1String("U") ? LXW_BORDER_MEDIUM : LXW_BORDER_THIN);
        if (col == QLatin1String("B"))
            format_set_left(f, LXW_BORDER_MEDIUM);
        cols.push_back({at, *c.field ? ds.FindField(QString::fromLatin1(c.field))->Index() : -1, c.kind, f});
    }
    for (int r = 0; r < ds.RecordCount(); ++r)
        for (const Col& c : cols) {
            // A column without a field yields a null value and so follows the same path as a null
            // in the data.
            const QVariant v = c.field < 0 ? QVariant() : ds.valueAt(r, c.field);
            QString text;
            if (!v.isNull()) {
                switch (c.kind) {
                // 1 November 2026 becomes 26/11/01; a stamp of 10 December 2026, 14:30 becomes
                // "26/12/10, 14.30".
                case BookingCell::Date: text = v.toDate().toString(QStringLiteral("yy/MM/dd")); break;
                case BookingCell::Stamp: text = v.toDateTime().toString(QStringLiteral("yy/MM/dd, hh.mm")); break;
                default: text = v.toString(); break;
                }
            } else if (c.kind == BookingCell::Qty) {
                // A null quantity is shown as 0, while a null of another kind leaves the cell
                // empty.
                text = QStringLiteral("0");
            }
            const lxw_row_t row = lxw_row_t(l.firstRow - 1 + r);
            // Empty cells are still written with their format, otherwise the grid of borders would
            // have gaps.
            if (text.isEmpty())
                worksheet_write_blank(ws, row, lxw_col_t(c.at), c.format);
            else
                worksheet_write_string(ws, row, lxw_col_t(c.at), text.toUtf8().constData(), c.format);
        }
    // libxlsxwriter assembles and saves the file only here and frees the workbook with its
    // formats, so this call belongs to the measured work and is where a failed save shows up.
    if (workbook_close(wb) != LXW_NO_ERROR)
        state.SkipWithError("workbook_close failed");
}

void BM_BookingExport(benchmark::State& state)
{
    QTemporaryDir dir;
    for (auto _ : state)
        writeOurs(state, dir.filePath(QStringLiteral("ours.xlsx")));
}

void BM_BareLibxlsxwriter(benchmark::State& state)
{
    QTemporaryDir dir;
    for (auto _ : state)
        writeBare(state, dir.filePath(QStringLiteral("bare.xlsx")));
}

void BM_RatioBookingExport(benchmark::State& state)
{
    // The folder lasts for all rounds, and the two sides use separate file names so that neither
    // replaces the other's output.
    QTemporaryDir dir;
    RunAlternating(state, "RAZI booking sheet / bare libxlsxwriter, 5,000 rows x 20 cells",
                   [&] { writeBare(state, dir.filePath(QStringLiteral("bare.xlsx"))); },
                   [&] { writeOurs(state, dir.filePath(QStringLiteral("ours.xlsx"))); });
}

} // namespace

BENCHMARK(BM_BareLibxlsxwriter)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BookingExport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RatioBookingExport)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

int main(int argc, char** argv)
{
    // The result is kept so that the shared data set can be released before main returns, rather
    // than during static destruction.
    const int rc = RunBenchMain(argc, argv, prepare);
    theRows.reset();
    return rc;
}
