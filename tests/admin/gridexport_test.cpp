// Export of a real data grid over a client dataset: the workbook in the
// temporary folder, read back from its XML.
#include "tests/common/xlsxreader.h"

#include "app/export/dbgrideh2excel.h"
#include "tests/common/testdb.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datagridexport.h"
#include "platform/xlsx/datasetexport.h"

#include <QDate>
#include <QFileInfo>

namespace gridexport_tests {

// Row values are picked for the checks below: qty adds up to 1234.5 + 20.25 + 0 = 1254.75 and wf
// to 12 + 8 + 10 = 30, the sums expected in the footer. '002' shows whether leading zeros survive,
// and the last row brings a null date and a non-ASCII line name. The text holds UTF-8 bytes, so
// each use goes through QString::fromUtf8.
const char* kGridSql =
    "select cast('L01' as varchar(10)) as pline, cast(1234.5 as double precision) as qty, "
    "cast(12 as integer) as wf, cast('2026-01-05' as date) as d1 from rdb$database "
    "union all select '002', 20.25, 8, cast('2026-01-06' as date) from rdb$database "
    "union all select '線三', 0, 10, null from rdb$database";

// Wires dataset, data source and grid together in memory, then opens the dataset on a real
// connection. The tests export this grid and judge the result by reading the workbook back, so a
// change to a column, caption or footer here moves the cell addresses they expect.
class GridExportTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        MessageService::clear();
        setExportFileOpener({});
        ds = std::make_unique<ClientDataSet>(nullptr, QStringLiteral("Query1"));
        src = std::make_unique<DataSource>(nullptr, QStringLiteral("DataSource1"));
        src->setDataSet(ds.get());
        grid = std::make_unique<DataGrid>();
        grid->setObjectName(QStringLiteral("DBGridEh1"));
        grid->setDataSource(src.get());
        grid->addColumn(QStringLiteral("pline"), QStringLiteral("Line"));
        // The bar in a caption separates title levels. "Output|Qty" and "Output|Workers" share
        // their first part, so the header has two rows with one merged "Output" cell over both
        // columns, while "Line" and "Date" span both rows.
        grid->addColumn(QStringLiteral("qty"), QStringLiteral("Output|Qty")).setDisplayFormat(QStringLiteral("#,0.00"));
        grid->addColumn(QStringLiteral("wf"), QStringLiteral("Output|Workers"));
        grid->addColumn(QStringLiteral("d1"), QStringLiteral("Date"));
        grid->setShowFooter(true);
        grid->column(0).setFooterType(FooterType::StaticText);
        grid->column(0).setFooterValue(QStringLiteral("Total"));
        grid->column(1).setFooterType(FooterType::Sum);
        grid->column(2).setFooterType(FooterType::Sum);
        ds->OpenWith(QString::fromUtf8(kGridSql));
    }
    void TearDown() override
    {
        // The opener is shared by the whole program, and one test installs a lambda that holds a
        // reference to its own local string. Dropping it here keeps a later export from calling
        // into a dead stack frame.
        setExportFileOpener({});
        // Released from the user down to the used: the grid was given a raw pointer to the source,
        // and the source one to the dataset.
        grid.reset();
        src.reset();
        ds.reset();
        DbTest::TearDown();
    }
    std::unique_ptr<ClientDataSet> ds;
    std::unique_ptr<DataSource> src;
    std::unique_ptr<DataGrid> grid;
};

} // namespace gridexport_tests

using gridexport_tests::GridExportTest;
using gridexport_tests::kGridSql;

TEST_F(GridExportTest, TwoLevelTitlesRecordsAndFooterReadBack)
{
    // Leaves the cursor on the third row, so the test also proves that the export starts from the
    // first record wherever the user was.
    ds->Last();
    ASSERT_TRUE(ExportDBGridEhToExcel(grid.get(), QStringLiteral("Daily GAI"), QString()));
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_EQ(ds->RecNo(), 1);                                   // back on the first record

    const QString path = LastExportedWorkbook();
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(SiteSettings::instance().tempDir()).absoluteFilePath());
    EXPECT_TRUE(path.endsWith(QLatin1String(".xlsx")));
    XlsxReadBack x;
    QString err;
    ASSERT_TRUE(x.load(path, &err)) << err.toStdString();

    // Title rows.
    EXPECT_EQ(x.text("A1"), "Daily GAI");
    EXPECT_EQ(x.text("A2"), QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_EQ(x.style("A1").fontSize, 14);
    EXPECT_EQ(x.style("A2").fontSize, 10);
    EXPECT_TRUE(x.style("A2").bold);
    // Header rows 3 and 4.
    EXPECT_EQ(x.text("A3"), "Line");
    EXPECT_EQ(x.text("B3"), "Output");
    EXPECT_EQ(x.text("B4"), "Qty");
    EXPECT_EQ(x.text("C4"), "Workers");
    EXPECT_EQ(x.text("D3"), "Date");
    // Both title rows run across all four columns, "Output" covers B and C, and the two
    // single-level captions reach down over rows 3 and 4. The count after the loop catches any
    // extra merge.
    for (const char* m : {"A1:D1", "A2:D2", "A3:A4", "B3:C3", "D3:D4"})
        EXPECT_TRUE(x.merges.contains(m)) << m;
    EXPECT_EQ(x.merges.size(), 5);
    EXPECT_TRUE(x.style("C4").bold);
    EXPECT_TRUE(x.style("C4").border);
    EXPECT_EQ(x.style("C4").vAlign, "center");

    // Records from row 5: texts in text format, numbers and dates as values.
    EXPECT_EQ(x.text("A5"), "L01");
    EXPECT_EQ(x.text("A6"), "002");                            // stays text, leading zeros kept
    EXPECT_EQ(x.style("A6").numFormat, "@");
    EXPECT_EQ(x.columnFormat(1), "@");
    // For numbers the format sits on the record cells, such as "#,0.00" on B5, while the column
    // itself stays General. For the text column the "@" format is on the column as well.
    EXPECT_EQ(x.columnFormat(2), "General");
    EXPECT_EQ(x.text("A7"), "線三");
    EXPECT_EQ(x.cells.value("B5").type, "n");
    EXPECT_DOUBLE_EQ(x.text("B5").toDouble(), 1234.5);
    EXPECT_EQ(x.style("B5").numFormat, "#,0.00");
    EXPECT_EQ(x.text("C6"), "8");
    EXPECT_EQ(x.cells.value("D5").type, "n");
    // Dates are stored as a count of days from 30 December 1899, so 2026-01-05 is the number
    // 46027. The cell format alone makes it look like a date.
    EXPECT_DOUBLE_EQ(x.text("D5").toDouble(), double(QDate(1899, 12, 30).daysTo(QDate(2026, 1, 5))));
    EXPECT_EQ(x.style("D5").numFormat, "yyyy-mm-dd");
    EXPECT_EQ(x.text("D7"), "");                               // null date: blank, bordered
    EXPECT_TRUE(x.style("D7").border);
    EXPECT_EQ(x.style("B5").fontSize, 10);

    // Footer row 8: the static text and the sums, no borders.
    EXPECT_EQ(x.text("A8"), "Total");
    EXPECT_DOUBLE_EQ(x.text("B8").toDouble(), 1254.75);
    EXPECT_EQ(x.text("C8"), "30");
    EXPECT_FALSE(x.style("B8").border);
    // Two title rows, two header rows, three records and one footer row make 8.
    EXPECT_EQ(x.maxRow(), 8);

    // Widths fitted: the Chinese line name and the long number are wider than the minimum.
    EXPECT_GT(x.columnWidth(2), 8.0);
}

TEST_F(GridExportTest, EmptyDatasetWritesTitlesThenFooter)
{
    ds->OpenWith(QString::fromUtf8(kGridSql) + QStringLiteral(" rows 0"));
    ds->Close();
    // The false condition around the whole union gives no rows but keeps the column names and
    // types, so the grid's columns still find their fields.
    ds->OpenWith(QStringLiteral("select * from (") + QString::fromUtf8(kGridSql) + QStringLiteral(") where 1 = 0"));
    ASSERT_EQ(ds->RecordCount(), 0);
    // An empty title still takes up row 1, and "Shift" replaces the current date in A2. With no
    // records the footer moves straight up to row 5, below the four title and header rows.
    ASSERT_TRUE(ExportDBGridEhToExcel(grid.get(), QString(), QStringLiteral("Shift")));
    XlsxReadBack x;
    ASSERT_TRUE(x.load(LastExportedWorkbook()));
    EXPECT_EQ(x.text("A2"), "Shift");
    EXPECT_EQ(x.text("A5"), "Total");
    EXPECT_EQ(x.maxRow(), 5);
}

TEST_F(GridExportTest, ClosedDatasetShowsTheMessageAndReportsFailure)
{
    ds->Close();
    EXPECT_FALSE(ExportDBGridEhToExcel(grid.get(), QString(), QString()));
    ASSERT_EQ(MessageService::count(), 1);
    const MessageRecord m = MessageService::last();
    EXPECT_EQ(m.caption, QStringLiteral("提示"));
    EXPECT_TRUE(m.text.endsWith(QStringLiteral("\n数据导出异常，操作取消！"))) << m.text.toStdString();
    EXPECT_GT(m.text.size(), QStringLiteral("\n数据导出异常，操作取消！").size());   // the failure's own text first
}

TEST_F(GridExportTest, UnwritableTemporaryFolderShowsTheMessage)
{
    // On Linux no directory can be created under /proc, even by root, so the export fails
    // whichever account runs the tests.
    SiteSettings::instance().setValue(QStringLiteral("paths/temp"), QStringLiteral("/proc/merovan-no-such-dir"));
    EXPECT_FALSE(ExportDBGridEhToExcel(grid.get(), QStringLiteral("T"), QString()));
    ASSERT_EQ(MessageService::count(), 1);
    EXPECT_TRUE(MessageService::last().text.contains(QStringLiteral("数据导出异常，操作取消！")));
}

TEST_F(GridExportTest, NoProgramToOpenTheWorkbookReportsFalseWithoutMessage)
{
    QString opened;
    // Plays the part of a system that cannot open the file. The workbook is already written when
    // the opener is called, so here a false result does not mean that the file is absent.
    setExportFileOpener([&](const QString& p) { opened = p; return false; });
    EXPECT_FALSE(ExportDBGridEhToExcel(grid.get(), QString(), QString()));
    EXPECT_EQ(opened, LastExportedWorkbook());
    EXPECT_TRUE(QFileInfo::exists(opened));
    EXPECT_EQ(MessageService::count(), 0);
}

TEST_F(GridExportTest, GridTitleHelpers)
{
    EXPECT_EQ(GridTitleLevels(grid.get()), 2);
    int f = 0, l = 0;
    // Columns count from 1. At level 1, column 3 belongs to "Output" and yields the range 2 to 3;
    // column 4, "Date", shares its title with no neighbour and yields 4 to 4.
    TitleMergeRange(grid.get(), 3, 1, f, l);
    EXPECT_EQ(f, 2);
    EXPECT_EQ(l, 3);
    TitleMergeRange(grid.get(), 4, 1, f, l);
    EXPECT_EQ(f, 4);
    EXPECT_EQ(l, 4);
}

TEST_F(GridExportTest, PlainExportWritesVisibleColumnsFromRowOne)
{
    // Hiding "Workers" leaves "Output" over a single column and moves "Date" from D to C.
    grid->column(2).setVisible(false);
    QString written, err;
    // The .xls name asked for becomes .xlsx, so the file must be opened through the path returned
    // in written, not the one passed in.
    ASSERT_TRUE(SaveDataGridToXlsx(grid.get(), dir() + QStringLiteral("/board.xls"), &err, &written)) << err.toStdString();
    EXPECT_EQ(written, dir() + QStringLiteral("/board.xlsx"));
    XlsxReadBack x;
    ASSERT_TRUE(x.load(written));
    EXPECT_EQ(x.text("A1"), "Line");
    EXPECT_EQ(x.text("B1"), "Output");
    EXPECT_EQ(x.text("B2"), "Qty");
    EXPECT_EQ(x.text("C1"), "Date");                         // the hidden column is left out
    EXPECT_TRUE(x.merges.contains("A1:A2"));
    EXPECT_TRUE(x.merges.contains("C1:C2"));
    EXPECT_EQ(x.text("A3"), "L01");
    EXPECT_DOUBLE_EQ(x.text("B4").toDouble(), 20.25);
    EXPECT_EQ(x.text("A6"), "Total");
    // This export has no title rows: two header rows, three records from row 3 and the footer give
    // 6.
    EXPECT_EQ(x.maxRow(), 6);
}

TEST_F(GridExportTest, DataSetExportWritesAliasesAndValues)
{
    ClientDataSet q(nullptr, QStringLiteral("Query1"));
    // The quoted aliases keep their case, blanks and "#", and the test expects them unchanged as
    // headings.
    q.OpenWith(QString::fromUtf8("select cast('L01' as varchar(10)) as \"Line #\", cast(12 as integer) as \"QN Qty\", "
                                 "cast(2.5 as double precision) as SAH, cast('2026-02-03' as date) as \"TP Date\" "
                                 "from rdb$database union all select '線二', 7, 1.25, null from rdb$database"));
    QString written, err;
    ASSERT_TRUE(ExportDataSetToXlsx(&q, dir() + QStringLiteral("/tp.xls"), {}, &err, &written)) << err.toStdString();
    EXPECT_TRUE(written.endsWith(QLatin1String("tp.xlsx")));
    XlsxReadBack x;
    ASSERT_TRUE(x.load(written));
    EXPECT_EQ(x.text("A1"), "Line #");
    EXPECT_EQ(x.text("B1"), "QN Qty");
    EXPECT_EQ(x.text("D1"), "TP Date");
    EXPECT_TRUE(x.style("A1").bold);
    EXPECT_EQ(x.text("A3"), "線二");
    EXPECT_EQ(x.text("B2"), "12");
    EXPECT_EQ(x.cells.value("C3").type, "n");
    EXPECT_EQ(x.style("D2").numFormat, "yyyy-mm-dd");
    // A null value leaves no cell at all here, unlike the grid export, which writes a blank cell
    // with a border.
    EXPECT_FALSE(x.has("D3"));
    // The page number codes &P and &N appear in their escaped form because the raw sheet XML is
    // searched.
    EXPECT_TRUE(x.sheetXml.contains("Page &amp;P of &amp;N"));
    EXPECT_TRUE(unzipMember(written, "xl/workbook.xml").contains("name=\"Sheet 1\""));
}
