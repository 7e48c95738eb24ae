// The grid export core on plain column descriptions: layout of title rows,
// header levels and merges, data, footer and formats, read back from the file.
#include "tests/common/xlsxreader.h"

#include "platform/xlsx/gridexport.h"
#include "platform/xlsx/xlsxbook.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the grid export by writing a workbook, loading it again and comparing texts, styles and
// merged areas. TableRows supplies the data from memory, columnsFor builds the column
// descriptions, and writeAndRead joins both into one write and one read. The sheets have the title
// in row 1, the subtitle in row 2, headers from row 3, then the data and the footer. The helpers
// for column names, header levels, merge ranges and formats are also tested directly with tables
// of cases.
class TableRows : public ExportRows {
public:
    // Decides the number of rows: eof looks at this table alone, so values without a matching text
    // row are never reached.
    std::vector<QStringList> text;
    // Typed values for the rows that need them; may be shorter than text or empty.
    std::vector<QVariantList> values;
    int cur = 0;
    void first() override { cur = 0; }
    bool eof() const override { return cur >= int(text.size()); }
    void next() override { ++cur; }
    // A column beyond the row's list gives an empty text, but the row itself is not checked, so
    // this must not be called once eof is true.
    QString displayText(int c) const override { return text[size_t(cur)].value(c); }
    QVariant value(int c) const override
    {
        // Rows without typed values fall back to their display text. Where a typed row exists but
        // is too short, the result is an invalid QVariant, not the text.
        return cur < int(values.size()) ? values[size_t(cur)].value(c) : QVariant(text[size_t(cur)].value(c));
    }
};

// Gives all columns the same kind; tests change single columns afterwards. A "|" in a title
// separates header levels.
std::vector<ExportColumn> columnsFor(const QStringList& titles, ExportFieldKind kind = ExportFieldKind::Text)
{
    std::vector<ExportColumn> cols;
    for (const QString& t : titles) {
        ExportColumn c;
        c.title = t;
        // Uses the size before the column is added, so the names run f0, f1, f2 and stay distinct.
        c.fieldName = QStringLiteral("f%1").arg(cols.size());
        c.kind = kind;
        cols.push_back(c);
    }
    return cols;
}

// What was read from the file, next to the layout the writer reported, so a test can compare the
// two.
struct Written {
    XlsxReadBack x;
    GridExportLayout layout;
};

// The read-back is complete in memory before the function returns, which it must be: the temporary
// folder and the file in it vanish with dir.
Written writeAndRead(const std::vector<ExportColumn>& cols, int footerRows, TableRows& rows,
                     const QString& title = QStringLiteral("T"), const QString& sub = QStringLiteral("S"))
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.xlsx"));
    Written w;
    QString err;
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a function
    // that returns one.
    EXPECT_TRUE(WriteGridWorkbook(path, cols, footerRows, rows, title, sub, &err, &w.layout)) << err.toStdString();
    EXPECT_TRUE(w.x.load(path, &err)) << err.toStdString();
    return w;
}

} // namespace

TEST(ExcelColumnName, TableOfCases)
{
    const QList<QPair<int, QString>> cases = {
        {-1, "Error"}, {0, "Error"}, {1, "A"}, {2, "B"}, {26, "Z"}, {27, "AA"}, {52, "AZ"},
        {53, "BA"}, {78, "BZ"}, {79, "CA"}, {255, "IU"}, {256, "IV"}, {257, "Error"}, {1000, "Error"}};
    for (const auto& c : cases)
        EXPECT_EQ(ExcelColumnName(c.first), c.second) << c.first;
}

TEST(TitleLevels, CountsBarsAndTakesTheDeepest)
{
    // The count is the number of bars plus one, so an empty caption still has one level. For a set
    // of captions the deepest counts, and an empty set also gives 1.
    EXPECT_EQ(TitleLevelCount(QStringLiteral("Date")), 1);
    EXPECT_EQ(TitleLevelCount(QStringLiteral("a|b|c|d|e")), 5);
    EXPECT_EQ(TitleLevelCount(QString()), 1);
    EXPECT_EQ(TitleLevels({}), 1);
    EXPECT_EQ(TitleLevels({"x", "a|b", "p|q|r"}), 3);
}

TEST(TitleMergeRange, RunsOfNeighboursSharingAKey)
{
    // Columns count from 1 here, so column 5 is "A|X|p" and column 9 is "M|K|p".
    const QStringList caps = {"Qty|Plan", "Qty|Act", "Qty|Eff %", "Date", "A|X|p", "X|q", "M|N|o", "M|N|p", "M|K|p"};
    struct Case { int col, level, first, last; };
    // At level 2 column 7 looks for "M|N|", found in column 8 but not in 9, hence 7 to 8. The
    // search takes in a neighbour's whole caption, so the answer depends on the column asked: 6
    // gives 5 to 6, yet 5 gives 5 alone.
    const QList<Case> cases = {
        {1, 1, 1, 3}, {2, 1, 1, 3}, {3, 1, 1, 3},
        {4, 1, 4, 4},                  // no "|": stays alone
        {1, 2, 1, 1},                  // too few bars for level 2
        {6, 1, 5, 6},                  // "X|" occurs inside the left caption "A|X|p"
        {5, 1, 5, 5},                  // "A|" does not occur in "X|q"
        {7, 1, 7, 9}, {7, 2, 7, 8}, {9, 2, 9, 9}, {8, 3, 8, 8}};
    for (const Case& c : cases) {
        // Zero is no valid column, so a range left unset fails the comparison.
        int f = 0, l = 0;
        TitleMergeRange(caps, c.col, c.level, f, l);
        EXPECT_EQ(f, c.first) << c.col << "/" << c.level;
        EXPECT_EQ(l, c.last) << c.col << "/" << c.level;
    }
}

TEST(GridExportCore, TwoLevelTitlesMergeAcrossAndDown)
{
    auto cols = columnsFor({"Chase Time Sect Hr|Chase back", "Chase Time Sect Hr|Used", "Chase Time Sect Hr|Eff %", "Date"});
    TableRows rows;
    rows.text = {{"1", "2", "3", "2026-01-05"}, {"4", "5", "6", "2026-01-06"}};
    Written w = writeAndRead(cols, 0, rows);
    // Two levels fill rows 3 and 4, which puts the first data row at 5.
    EXPECT_EQ(w.layout.titleLevels, 2);
    EXPECT_EQ(w.x.text("A3"), "Chase Time Sect Hr");
    EXPECT_EQ(w.x.text("D3"), "Date");
    EXPECT_EQ(w.x.text("A4"), "Chase back");
    EXPECT_EQ(w.x.text("B4"), "Used");
    EXPECT_EQ(w.x.text("C4"), "Eff %");
    EXPECT_TRUE(w.x.merges.contains("A1:D1"));
    EXPECT_TRUE(w.x.merges.contains("A2:D2"));
    EXPECT_TRUE(w.x.merges.contains("A3:C3"));
    // "Date" has one level, so its cell is stretched down over both header rows.
    EXPECT_TRUE(w.x.merges.contains("D3:D4"));
    // Title, subtitle, group and "Date" make four; single cells such as A4 must not be merged.
    EXPECT_EQ(w.x.merges.size(), 4);
    EXPECT_EQ(w.x.text("A5"), "1");
    EXPECT_EQ(w.x.text("D6"), "2026-01-06");
    EXPECT_EQ(w.x.maxRow(), 6);
}

TEST(GridExportCore, FourLevelChineseTitles)
{
    auto cols = columnsFor({"產量(標桿數)|當天|安排|預設", "產量(標桿數)|當天|安排|修訂", "產量(標桿數)|當天|實況"});
    TableRows rows;
    rows.text = {{"10", "11", "12"}};
    Written w = writeAndRead(cols, 0, rows);
    // Two title rows plus four levels.
    EXPECT_EQ(w.layout.lastHeaderRow, 6);
    EXPECT_EQ(w.x.text("A3"), "產量(標桿數)");
    EXPECT_EQ(w.x.text("A4"), "當天");
    EXPECT_EQ(w.x.text("A5"), "安排");
    EXPECT_EQ(w.x.text("C5"), "實況");
    EXPECT_EQ(w.x.text("A6"), "預設");
    EXPECT_EQ(w.x.text("B6"), "修訂");
    EXPECT_TRUE(w.x.merges.contains("A3:C3"));
    EXPECT_TRUE(w.x.merges.contains("A4:C4"));
    EXPECT_TRUE(w.x.merges.contains("A5:B5"));
    // The third caption has three levels, so its last part, in row 5, reaches down to row 6 to
    // close the gap.
    EXPECT_TRUE(w.x.merges.contains("C5:C6"));
    EXPECT_EQ(w.x.text("A7"), "10");
    // Header cells: bold, centred, size 10, bordered.
    const XlsxReadStyle h = w.x.style("B6");
    EXPECT_TRUE(h.bold);
    EXPECT_TRUE(h.border);
    EXPECT_EQ(h.fontSize, 10);
    EXPECT_EQ(h.hAlign, "center");
}

TEST(GridExportCore, FiveLevelsKeepTheRestInRowSixAndLeaveRowSevenEmpty)
{
    auto cols = columnsFor({"a|b|c|d|e", "x"});
    TableRows rows;
    rows.text = {{"v1", "v2"}};
    Written w = writeAndRead(cols, 0, rows);
    // The reported header depth still counts five levels, 2 + 5 = 7, and the data starts below
    // that, although the texts end in row 6.
    EXPECT_EQ(w.layout.lastHeaderRow, 7);
    EXPECT_EQ(w.x.text("A3"), "a");
    EXPECT_EQ(w.x.text("A5"), "c");
    EXPECT_EQ(w.x.text("A6"), "d|e");
    EXPECT_EQ(w.x.text("A7"), "");
    // The one-level neighbour is stretched over the full depth, row 7 included.
    EXPECT_TRUE(w.x.merges.contains("B3:B7"));
    EXPECT_EQ(w.x.text("A8"), "v1");
}

TEST(GridExportCore, OddCaptionsNeverOverlapMerges)
{
    // "X|" of the second caption occurs in the first, and "Y|" of the first in the second.
    auto cols = columnsFor({"Y|X|a", "X|Y|b", "Z"});
    TableRows rows;
    Written w = writeAndRead(cols, 0, rows);
    // Every merged area is disjoint from the others.
    auto cellsOf = [](const QString& range) {
        const QStringList p = range.split(':');
        auto col = [](const QString& r) { return r.at(0).unicode() - 'A' + 1; };
        auto row = [](const QString& r) { return r.mid(1).toInt(); };
        QSet<QString> s;
        for (int c = col(p[0]); c <= col(p[1]); ++c)
            for (int r = row(p[0]); r <= row(p[1]); ++r)
                s.insert(QStringLiteral("%1,%2").arg(c).arg(r));
        return s;
    };
    QSet<QString> seen;
    for (const QString& m : w.x.merges) {
        const QSet<QString> s = cellsOf(m);
        // Spreadsheet programs report overlapping merged areas as a damaged file, so no cell may
        // belong to two of them.
        EXPECT_FALSE(seen.intersects(s)) << m.toStdString();
        seen.unite(s);
    }
}

TEST(GridExportCore, EmptyDataWithFooterPutsFooterRightAfterHeaders)
{
    auto cols = columnsFor({"Line", "Qty"});
    cols[1].kind = ExportFieldKind::Number;
    cols[0].footer = ExportFooterKind::Text;
    cols[0].footerText = QStringLiteral("Total");
    cols[1].footer = ExportFooterKind::Value;
    cols[1].footerValue = QStringLiteral("0");
    TableRows rows;
    // The empty subtitle is not left blank: the writer puts today's date in row 2. An empty title
    // stays empty but keeps its style.
    Written w = writeAndRead(cols, 1, rows, QString(), QString());
    EXPECT_EQ(w.x.text("A4"), "Total");
    EXPECT_EQ(w.x.text("B4"), "0");
    // One header row at 3 and the footer at 4, with no blank row for the missing data.
    EXPECT_EQ(w.x.maxRow(), 4);
    EXPECT_FALSE(w.x.style("A4").border);            // the footer row has no borders
    EXPECT_EQ(w.x.text("A1"), "");                  // empty title
    EXPECT_EQ(w.x.text("A2"), QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_EQ(w.x.style("A1").fontSize, 14);
    EXPECT_TRUE(w.x.style("A1").bold);
}

TEST(GridExportCore, ColumnsBeyond256AreWritten)
{
    QStringList titles;
    for (int i = 0; i < 300; ++i)
        titles << QStringLiteral("c%1").arg(i + 1);
    auto cols = columnsFor(titles);
    TableRows rows;
    QStringList r;
    for (int i = 0; i < 300; ++i)
        r << QString::number(i + 1);
    rows.text = {r};
    Written w = writeAndRead(cols, 0, rows);
    // The writer is not bound by the 256-column limit of ExcelColumnName: 300 is 11 x 26 + 14, KN,
    // and 257 is IW.
    EXPECT_TRUE(w.x.merges.contains("A1:KN1"));
    EXPECT_EQ(w.x.text("KN3"), "c300");
    EXPECT_EQ(w.x.text("IW4"), "257");
}

TEST(GridExportCore, NoColumnsFails)
{
    QTemporaryDir dir;
    TableRows rows;
    QString err;
    // Refused before there is anything to lay out, and the reason has to arrive in err, not just
    // the false result.
    EXPECT_FALSE(WriteGridWorkbook(dir.filePath("x.xlsx"), {}, 0, rows, "T", "S", &err));
    EXPECT_FALSE(err.isEmpty());
}

TEST(GridExportCore, UnwritablePathFails)
{
    auto cols = columnsFor({"a"});
    TableRows rows;
    QString err;
    // The folder does not exist, so the file cannot be created; the failure is returned to the
    // caller with a text.
    EXPECT_FALSE(WriteGridWorkbook("/nonexistent-folder/x.xlsx", cols, 0, rows, "T", "S", &err));
    EXPECT_FALSE(err.isEmpty());
}

TEST(GridExportCore, ValuesByKindAndColumnsWithoutField)
{
    // Each column stands for one way of choosing between the typed value and the display text. The
    // header takes row 3, the data rows 4 and 5, the footer row 6.
    auto cols = columnsFor({"No.", "Qty", "Shown", "Day", "Start", "Note"});
    cols[0].kind = ExportFieldKind::None;                  // first column without field: serial number
    cols[1].kind = ExportFieldKind::Number;
    // The quotes make the percent sign plain text. As a live percent sign, a spreadsheet would
    // multiply by 100 and show 12.5 as 1250%.
    cols[1].displayFormat = QStringLiteral("0.0'%'");
    cols[2].kind = ExportFieldKind::Number;
    cols[2].valueIsDisplay = false;                         // the grid shows a text of its own
    cols[3].kind = ExportFieldKind::Date;
    cols[3].displayFormat = QStringLiteral("mm/dd");
    cols[4].kind = ExportFieldKind::Time;
    cols[4].displayFormat = QStringLiteral("hh:nn");
    // Without a field but not first, so it gets no serial number; its data cells stay empty and
    // keep their borders.
    cols[5].kind = ExportFieldKind::None;
    cols[5].footer = ExportFooterKind::Text;
    cols[5].footerText = QStringLiteral("end");
    TableRows rows;
    rows.text = {{"", "12.5%", "N/A", "03/15", "07:30", ""}, {"", "", "x", "", "", ""}};
    // The value 3 under "N/A" must not reach the sheet, because that column's shown text is not
    // its value. The second row tests missing values: no number, and the day that spreadsheets
    // count as zero.
    rows.values = {{QVariant(), 12.5, 3, QDate(2026, 3, 15), QTime(7, 30), QVariant()},
                   {QVariant(), QVariant(), 4, QDate(1899, 12, 30), QVariant(), QVariant()}};
    Written w = writeAndRead(cols, 1, rows);
    EXPECT_EQ(w.x.text("A4"), "1");
    EXPECT_EQ(w.x.text("A5"), "2");
    EXPECT_DOUBLE_EQ(w.x.text("B4").toDouble(), 12.5);
    EXPECT_EQ(w.x.style("B4").numFormat, "0.0\"%\"");       // a literal %, no scaling
    EXPECT_EQ(w.x.text("B5"), "");
    EXPECT_EQ(w.x.text("C4"), "N/A");
    EXPECT_EQ(w.x.cells.value("C4").type == "n", false);
    EXPECT_EQ(w.x.style("D4").numFormat, "mm/dd");
    EXPECT_EQ(w.x.text("D5"), "");                         // the zero date stays empty
    // Times are stored as a fraction of a day: 7:30 is 7.5 / 24 = 0.3125.
    EXPECT_DOUBLE_EQ(w.x.text("E4").toDouble(), 7.5 / 24);
    EXPECT_EQ(w.x.style("E4").numFormat, "hh:mm");
    EXPECT_EQ(w.x.text("F6"), "end");
    EXPECT_EQ(w.x.text("F4"), "");
    EXPECT_TRUE(w.x.style("F4").border);
}

TEST(XlsxFormats, DisplayPatternsInSpreadsheetSyntax)
{
    // Quoted texts change from single to double quotes, and a bare percent sign is escaped with a
    // backslash so that it does not scale the number.
    const QList<QPair<QString, QString>> numbers = {
        {"#,0.00;-#,0.00", "#,0.00;-#,0.00"}, {"0.00;;''", "0.00;;\"\""}, {"+#0.0;-#0.0", "+#0.0;-#0.0"},
        {"#,0 'pcs'", "#,0 \"pcs\""}, {"0.00%", "0.00\\%"}};
    for (const auto& c : numbers)
        EXPECT_EQ(XlsxNumberFormat(c.first), c.second) << c.first.toStdString();
    // Minutes are nn in the display pattern but mm in a spreadsheet, which tells them from months
    // by the hours or seconds beside them. Milliseconds zzz become 000.
    const QList<QPair<QString, QString>> dates = {
        {"yyyy-mm-dd", "yyyy-mm-dd"}, {"hh:nn", "hh:mm"}, {"yyyy-MM-dd hh:nn:ss", "yyyy-mm-dd hh:mm:ss"},
        {"dd/mm/yy", "dd/mm/yy"}, {"hh:nn:ss.zzz", "hh:mm:ss.000"}, {"h:nn am/pm", "h:mm AM/PM"}};
    for (const auto& c : dates)
        EXPECT_EQ(XlsxDateFormat(c.first), c.second) << c.first.toStdString();
}
