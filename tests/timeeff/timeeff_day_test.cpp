// Labor's Time Efficiency by day: load, typed hours written back, footers,
// the export in five kinds, the notepad and the four-sheet analysis print.
#include "tests/timeeff/timeeff_fixture.h"

#include "analysis/timeeff/Tfrmtimeeff_new.h"
#include "analysis/timeeff/Tfrmtimeeff_notepad.h"
#include "analysis/timeeff/timeeffwrites.h"
#include "tests/common/xlsxreader.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <iostream>

namespace timeefftest {
namespace {

using DayForm = TimeEffTest;

// Opens the form, fills in the factory and both dates, then presses BitBtn3 to list the days. With
// load set to false the criteria are filled in but nothing is listed, as the print tests need. It
// returns nullptr when no form opens, so callers assert on the result before using it.
Tfrmtimeeff_new* openDays(TimeEffTest& t, const QString& plant = QStringLiteral("ZZ"), const QDate& d1 = kDay,
                          const QDate& d2 = kDay.addDays(1), bool load = true)
{
    auto* f = static_cast<Tfrmtimeeff_new*>(OpenTimeEfficiency());
    if (!f) return nullptr;
    QApplication::setActiveWindow(f->window());
    TimeEffTest::typeInto(formCtl<QComboBox>(f, "ComboBox1"), plant);
    formCtl<DateEdit>(f, "DateEdit1")->setDate2(d1);
    formCtl<DateEdit>(f, "DateEdit2")->setDate2(d2);
    if (load) TimeEffTest::click(f, "BitBtn3");
    (void)t;
    return f;
}

DataGrid* grid(Tfrmtimeeff_new* f) { return formCtl<DataGrid>(f, "DBGridEh1"); }

TEST_F(DayForm, OkGeneratesAndListsTheDaysWithTheirFooters)
{
    twoDays();
    Tfrmtimeeff_new* f = openDays(*this);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isMaximized());
    ASSERT_EQ(f->Query1->RecordCount(), 2);
    DataGrid* g = grid(f);
    EXPECT_EQ(g->column("TSAH").title(), "Ttl Output Converted to SAH (Std Hr)|N.oT + CsT");
    EXPECT_EQ(g->column("EFF").color(), QColor(242, 249, 162));
    EXPECT_FALSE(g->column("SHRS").readOnly());
    EXPECT_TRUE(g->column("TMEFF").readOnly());
    const std::pair<const char*, const char*> footers[] = {
        {"DT1", "TTL / Ave:"}, {"SAH", "0.4082"}, {"TQTY", "980"}, {"TSAH", "400"}, {"EFF", "87.22"}, {"CU", "97.50"},
        {"TMEFF", "0.00"},     {"TMEFF1", "0.00"}, {"LB3WF", "21.5"}, {"LB6WF", "21.3"}};
    for (const auto& [c, v] : footers) EXPECT_EQ(footer(g, c), v) << c;
}

// Must show: a reversed range lists nothing and the form says why.
TEST_F(DayForm, AReversedRangeShowsNothingAndSaysWhy)
{
    // The data is put in first, so an empty result can come from the order of the dates and not
    // from a lack of rows.
    twoDays();
    Tfrmtimeeff_new* f = openDays(*this, QStringLiteral("ZZ"), kDay.addDays(1), kDay);
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->Query1->Active());
    EXPECT_EQ(ShownFormNote(f), QStringLiteral("The start date %1 is after the end date %2: nothing to show.")
                                    .arg(kDay.addDays(1).toString(Qt::ISODate), kDay.toString(Qt::ISODate)));
    std::cout << "[ labour-time efficiency, days reversed ] " << ShownFormNote(f).toStdString() << std::endl;
}

// Follows typed hours from the grid through the save into the table and back into the footers. The
// first day has 290 standard hours, so 320 typed hours give tmeff 290 / 320 = 90.63 percent and
// 400 in the second column give tmeff1 290 / 400 = 72.50.
TEST_F(DayForm, TypedHoursRecomputeTheRowAndAreWrittenBack)
{
    twoDays();
    Tfrmtimeeff_new* f = openDays(*this);
    ASSERT_TRUE(f);
    DataGrid* g = grid(f);
    type(f, g, 0, "SHRS", "320");
    type(f, g, 0, "SHRS1", "400");
    click(f, "BitBtn1");
    // the row rule, read back from the table
    const std::pair<const char*, double> cases[] = {{"shrs", 320}, {"shrs1", 400}, {"tmeff", 90.63}, {"diff", 26.18},
                                                    {"pe2", 86.09}, {"pediff", 24.87}, {"tmeff1", 72.50}};
    // The other values follow from tmeff: diff is 90.63 less the day's EFF of 64.44, so 26.18; pe2
    // is 90.63 times the CU of 95 percent, so 86.09; pediff is pe2 less the PE1 of 61.22, so
    // 24.87.
    for (const auto& [c, v] : cases) EXPECT_NEAR(dayValue(kDay, c), v, 0.005) << c;
    // the footers count the saved row; the day without hours stays out
    EXPECT_EQ(footer(g, "TMEFF"), "90.63");
    // If the day without hours were averaged in as zero, the TMEFF footer would read 45.31 instead
    // of 90.63.
    EXPECT_EQ(footer(g, "SHRS"), "320");
    EXPECT_EQ(footer(g, "TMEFF1"), "72.50");
    // cleared hours: 0, 0, 0 and minus PE1; "shrs=0," sent
    type(f, g, 0, "SHRS", "");
    click(f, "BitBtn1");
    // The two differences behave differently once the hours are gone: diff becomes 0, not minus
    // EFF, while pediff is still worked out as 0 - 61.22.
    const std::pair<const char*, double> cleared[] = {{"shrs", 0}, {"tmeff", 0}, {"diff", 0}, {"pe2", 0}, {"pediff", -61.22}};
    for (const auto& [c, v] : cleared) EXPECT_NEAR(dayValue(kDay, c), v, 0.005) << c;
    // With no day left that has hours, the average has nothing to divide by and must read 0.00.
    EXPECT_EQ(footer(g, "TMEFF"), "0.00");
}

TEST_F(DayForm, ARefusedWriteBackSaysSoAndKeepsTheTable)
{
    twoDays();
    Tfrmtimeeff_new* f = openDays(*this);
    ASSERT_TRUE(f);
    // The division by zero makes the database raise an error on an update of this table, which
    // forces the write-back to fail. The trigger is created after the form has loaded, so it
    // cannot disturb the load.
    RunSql("create trigger zz_refuse for tbl_tmeff_new active before update position 0 as "
           "declare variable x integer; begin x = 1 / 0; end");
    type(f, grid(f), 0, "SHRS", "320");
    click(f, "BitBtn1");
    EXPECT_EQ(MessageService::last().text, "Can not save!");
    // 290 / 320 * 100 is exactly 90.625, which a double holds without loss, so an exact comparison
    // works here. It also shows that the row keeps the unrounded figure.
    EXPECT_DOUBLE_EQ(f->Query1->FieldByName("tmeff")->AsFloat(), 90.625);   // the grid keeps the row
    // A null here shows that the typed 320 did not reach the table, although the grid still holds
    // the recomputed row.
    EXPECT_TRUE(SqlValue("select shrs from tbl_tmeff_new where tplant = 'ZZ' and dt1 = :x1", {kDay}).isNull());
}

// German writes a decimal comma, and 400,5 inside the statement would be read as two items. The
// row also covers the empty values: a null shrs is sent as 0, whereas a null tmeff1 or diff is
// sent as null.
TEST_F(DayForm, TheUpdateTextIsTheSameInEveryLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QVariantMap row{{"tplant", "ZZ"}, {"dt1", kDay}, {"shrs", QVariant()}, {"shrs1", 400.5}, {"tmeff", 90.625},
                          {"tmeff1", QVariant()}, {"pe2", 0.0}, {"pediff", -61.2222}, {"diff", QVariant()}};
    const QString text = TmeffNewWrite().updateText(row);
    // The default locale belongs to the whole process, so it is put back as soon as the text is
    // built and later tests run under the earlier one.
    QLocale::setDefault(before);
    EXPECT_EQ(text, "update tbl_tmeff_new set shrs=0,shrs1=400.5,tmeff=90.625,tmeff1=null,pe2=0,pediff=-61.2222,diff=null "
                    "where tplant='ZZ' and dt1='2031-03-10'");
}

TEST_F(DayForm, FootersFollowTheCriteriaAsTheyStand)
{
    twoDays();
    Tfrmtimeeff_new* f = openDays(*this);
    ASSERT_TRUE(f);
    // an empty range reads the empty-case texts at the next state change
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), "QQ");
    // Edit followed by Cancel changes the state of the query without changing data. That is enough
    // to make the footers read the criteria again, although OK was not pressed after QQ was typed.
    f->Query1->Edit();
    f->Query1->Cancel();
    settle();
    const std::pair<const char*, const char*> empty[] = {{"SAH", "0.0000"}, {"EFF", "0.00"}, {"CU", "0.00"}, {"PEDIFF", "0.00"},
                                                         {"LB3WF", "0.0"},  {"LB6WF", "0.0"}, {"TMEFF", "0.00"}, {"TMEFF1", "0.00"}};
    for (const auto& [c, v] : empty) EXPECT_EQ(footer(grid(f), c), v) << c;
    EXPECT_EQ(f->Query1->RecordCount(), 2);   // the grid keeps the old factory
    // days without output: W/A SAH "0.0000", the averages of the days, no error
    lineDay("T901", kDay.addDays(5), 18, 10, 10, 0);
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), "ZZ");
    formCtl<DateEdit>(f, "DateEdit1")->setDate2(kDay.addDays(5));
    formCtl<DateEdit>(f, "DateEdit2")->setDate2(kDay.addDays(6));
    MessageService::clear();
    // Pressing OK loads the new range. Its total output is 0, so the weighted SAH has a zero
    // divisor; the checks below expect 0.0000 and no message box.
    click(f, "BitBtn3");
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_EQ(f->Query1->RecordCount(), 2);
    EXPECT_EQ(footer(grid(f), "SAH"), "0.0000");
    EXPECT_EQ(footer(grid(f), "CU"), "45.00");
    EXPECT_EQ(footer(grid(f), "TQTY"), "0");
}

// The chosen filter decides the kind of file, not the extension typed: data.xls under filter 5
// becomes data.xls.txt, and book.xls under filter 1 becomes book.xlsx. An extension that already
// fits is not doubled, so report and report.csv both end as report.csv.
TEST_F(DayForm, ExportWritesTheFiveKindsByTheChosenFilter)
{
    twoDays();
    Tfrmtimeeff_new* f = openDays(*this);
    ASSERT_TRUE(f);
    QTemporaryDir dir;
    struct Case { int filter; const char* name; const char* written; };
    const Case cases[] = {{2, "report", "report.csv"}, {2, "report.csv", "report.csv"}, {5, "data.xls", "data.xls.txt"},
                          {3, "page", "page.htm"},     {4, "doc", "doc.rtf"},           {1, "book.xls", "book.xlsx"}};
    for (const Case& c : cases) {
        // Two cases write report.csv. Removing it first keeps the overwrite question away and
        // proves that each case wrote the file itself.
        QFile::remove(dir.filePath(QString::fromLatin1(c.written)));
        // The file name and filter are queued before the click, because the save dialog takes its
        // answers from the queue while the click is being handled.
        MessageService::pushText(dir.filePath(QString::fromLatin1(c.name)));
        MessageService::pushFilterIndex(c.filter);
        click(f, "BitBtn4");
        EXPECT_TRUE(QFile::exists(dir.filePath(QString::fromLatin1(c.written)))) << c.written;
    }
    const MessageRecord dlg = MessageService::records().constFirst();
    EXPECT_EQ(dlg.filter, "*.xls|*.xls|*.csv|*.csv|*.htm|*.htm|*.rtf|*.rtf|*.txt|*.txt");
    EXPECT_EQ(dlg.fileName, " ");
    auto read = [&dir](const char* n) {
        QFile file(dir.filePath(QString::fromLatin1(n)));
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    };
    const QStringList csv = read("report.csv").split("\r\n");
    // The heading, two days and the footer make four lines; the assertion guards the indexes up to
    // 3 used below.
    ASSERT_GE(csv.size(), 4);
    EXPECT_TRUE(csv[0].startsWith("Date,W/A SAH,Ttl Output (pc),Ttl Output Converted to SAH (Std Hr) N.oT (n.a.),")) << csv[0].toStdString();
    EXPECT_TRUE(csv[1].startsWith("2031-03-10,0.3816,760,275,290,")) << csv[1].toStdString();
    // The field after 980 is empty because that column has no footer, but its comma must stay or
    // the 400 would move one column to the left.
    EXPECT_TRUE(csv[3].startsWith("TTL / Ave:,0.4082,980,,400,")) << csv[3].toStdString();
    EXPECT_TRUE(read("data.xls.txt").contains("2031-03-11\t0.5000\t220\t"));
    EXPECT_TRUE(read("page.htm").contains("<td>0.3816</td>"));
    EXPECT_TRUE(read("doc.rtf").startsWith("{\\rtf1"));
    EXPECT_TRUE(read("doc.rtf").contains("\\intbl 760\\cell"));
    XlsxReadBack book;
    ASSERT_TRUE(book.load(dir.filePath("book.xlsx")));
    EXPECT_EQ(book.text("A1"), "Date");
    // The first day's output is expected in row 3 of the workbook, while the csv file has that day
    // on its second line.
    EXPECT_EQ(book.text("C3"), "760");

    // an existing file: Cancel keeps it, OK overwrites it
    QFile::remove(dir.filePath("report.csv"));
    QFile stale(dir.filePath("report.csv"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("old");
    stale.close();
    MessageService::clear();
    // The name is given without an extension while the file on disk is report.csv, so the question
    // appears only if existence is checked on the completed name.
    MessageService::pushText(dir.filePath("report"));
    MessageService::pushFilterIndex(2);
    MessageService::pushAnswer(mrCancel);
    click(f, "BitBtn4");
    EXPECT_EQ(MessageService::last().text, "File existed, overwrite it?");
    EXPECT_EQ(MessageService::last().caption, "Confirmation");
    EXPECT_EQ(read("report.csv"), "old");
    MessageService::pushText(dir.filePath("report"));
    MessageService::pushFilterIndex(2);
    MessageService::pushAnswer(mrOk);
    click(f, "BitBtn4");
    EXPECT_TRUE(read("report.csv").startsWith("Date,"));
    // a file that cannot be written: "NO"
    MessageService::pushText(dir.filePath("no/such/folder/x"));
    MessageService::pushFilterIndex(2);
    click(f, "BitBtn4");
    EXPECT_EQ(MessageService::last().text, "NO");
}

TEST_F(DayForm, TheNotepadStoresItsOneText)
{
    // Starts from an empty table, so the one-element lists below also prove the number of rows.
    RunSql("delete from tbl_tmeff_notepad");
    Tfrmtimeeff_new* f = openDays(*this);
    ASSERT_TRUE(f);
    click(f, "BitBtn5");
    auto* n = openedForm<Tfrmtimeeff_notepad>("Tfrmtimeeff_notepad");
    ASSERT_TRUE(n);
    EXPECT_EQ(n->Caption(), "Notepad for Labor's Time Efficiency ");
    auto* memo = formCtl<DBMemo>(n, "DBMemo1");
    QApplication::setActiveWindow(n);
    memo->setFocus();
    QTest::keyClicks(memo, "Hours from the gate");
    click(n, "BitBtn1");
    EXPECT_EQ(rows("select cast(remarks as varchar(200)) from tbl_tmeff_notepad"), QStringList{"Hours from the gate"});
    QTest::keyClicks(memo, " records");
    click(n, "BitBtn1");
    // The second save must replace the stored text. A save that inserted again would return two
    // rows and fail the comparison.
    EXPECT_EQ(rows("select cast(remarks as varchar(200)) from tbl_tmeff_notepad"), QStringList{"Hours from the gate records"});
}

// The analysis print: the month of two SL days and an FJ day, last month's
// labour efficiency of SL, the region's months and the notepad.
void printCase()
{
    // Writes a finished day straight into the table, bypassing the form's own generation. The pe1
    // value is derived as eff * cu / 100, so 64.44 and 95 give 61.22.
    auto day = [](const char* plant, const QDate& d, double tqty, double tsah, double shrs, double eff, double cu, double cs,
                  double co, double lb3, double lb6) {
        RunSql("insert into tbl_tmeff_new (tplant, dt1, yr, mn, tqty, tsah, shrs, eff, cu, pe1, tcsect, tceot, lb3wf, lb6wf) "
               "values (:x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, :x9, :x10, :x11, :x12, :x13, :x14)",
               {QString::fromLatin1(plant), d, d.year(), d.month(), tqty, tsah, shrs, eff, cu, eff * cu / 100, cs, co, lb3, lb6});
    };
    day("SL", QDate(2031, 3, 10), 760, 290, 320, 29000.0 / 450, 95, 36, 4, 23, 22.5);
    // This day has output but zero hours. It counts in the month's 1,000 pieces and 400 standard
    // hours, yet stays out of the time efficiency, which is 290 / 320 = 90.63 and not 400 / 320.
    day("SL", QDate(2031, 3, 11), 240, 110, 0, 70, 100, 12, 0, 20, 21);
    day("FJ", QDate(2031, 3, 12), 500, 100, 125, 60, 90, 20, 5, 10, 12);
    // Only SL gets a February row, so the print has one factory with a previous month to compare
    // and one without.
    RunSql("insert into tbl_tmeff (tplant, yr, mn, dt1, dt2, tmeff) values ('SL', 2031, 2, '2031-02-01', '2031-02-28', 80)");
    // The tmeff of 90 differs on purpose from the 90.63 that the days give, so the print shows
    // which of the two sources each figure comes from.
    RunSql("insert into tbl_tmeff (tplant, yr, mn, dt1, dt2, sah, tmeff, eff, cu, diff) values "
           "('SL', 2031, 3, '2031-03-01', '2031-03-31', 0.4, 90, 65, 96, 25)");
    RunSql("insert into tbl_tmeff (tplant, yr, mn, dt1, dt2, sah, tmeff, eff, cu, diff) values "
           "('FJ', 2031, 3, '2031-03-01', '2031-03-31', 0.5, 80, 70, 90, 10)");
    RunSql("delete from tbl_tmeff_notepad");
    RunSql("execute procedure sp_update_tmeff_notepad('Gate records')");
}

TEST_F(DayForm, PreviewPrintsTheFourSheets)
{
    printCase();
    // the factory box plays no part: only the dates do
    Tfrmtimeeff_new* f = openDays(*this, "ZZ", QDate(2031, 3, 1), QDate(2031, 3, 31), false);
    ASSERT_TRUE(f);
    click(f, "BitBtn2");
    const QStringList pages = pdftext::pages(Report::redirectedFiles().last());
    // Stops the test here if the count is wrong, since the next line indexes all four pages.
    ASSERT_EQ(pages.size(), 4);
    const QString s1 = pages[0].simplified(), s2 = pages[1].simplified(), s3 = pages[2].simplified(), s4 = pages[3].simplified();
    // the four sheet titles, one to a page
    EXPECT_TRUE(s1.startsWith("Labor's Time Efficiency Analysis Report (Labor cost control) & Line's Time Efficiency Index comparison"));
    EXPECT_TRUE(s2.startsWith("Labor's Time Efficiency Analysis Report (Labor cost control) Printed on:"));
    EXPECT_TRUE(s2.contains("- Supplement Sheet"));
    EXPECT_TRUE(s3.startsWith("Line's Time Efficiency Analysis Report (Efficiency Index) Printed on:"));
    EXPECT_FALSE(s3.contains("Supplement Sheet"));
    EXPECT_TRUE(s4.startsWith("Line's Time Efficiency Analysis Report (Efficiency Index) Printed on:"));
    EXPECT_TRUE(s4.contains("- Supplement Sheet"));
    // sheet 1: current 90.63 against last month's 80: 10.63; FJ without a last month: 0.00; region averages
    EXPECT_TRUE(s1.contains("2031 3 90.63 10.63 80.00 0.00")) << s1.toStdString();
    // The region averages are plain means of the two monthly rows in tbl_tmeff: (90 + 80) / 2 =
    // 85.00, then (65 + 70) / 2 = 67.50, (96 + 90) / 2 = 93.00 and (25 + 10) / 2 = 17.50.
    // Averaging the daily 90.63 with 80 would give 85.31 instead.
    EXPECT_TRUE(s1.contains("85.00")) << "avg002";
    EXPECT_TRUE(s1.contains("67.50")) << "avg003";
    EXPECT_TRUE(s1.contains("93.00")) << "avg004";
    EXPECT_TRUE(s1.contains("17.50")) << "avg005";
    EXPECT_TRUE(s1.contains("Notepad: - Gate records"));
    // sheet 2: factory totals and the region total of the output
    EXPECT_TRUE(s2.contains("2031 3 1,000 500 0 0 1,500 0.4000 0.2000 0.0000 0.0000 400 100 0 0 500 320 125 0 0 445")) << s2.toStdString();
    EXPECT_TRUE(s2.contains("Fty Total 1,000 500 0 0 1,500 n.a. n.a. n.a. n.a. 400 100 0 0 500 320 125 0 0 445")) << s2.toStdString();
    // The region's 0.4500 is the mean of the monthly 0.4 and 0.5, not 500 / 1,500 = 0.3333, unlike
    // the factory figures, which are weighted by output.
    EXPECT_TRUE(s2.contains("Chn Region Monthly Ave. 1,500 0.4500 500 445")) << s2.toStdString();
    EXPECT_TRUE(s2.contains("Chn Region Ttl 1,500 n.a. 500 445")) << s2.toStdString();
    // sheet 3: section output; sheet 4: PE
    EXPECT_TRUE(s3.contains("2031 3 1,000 500 0 0 1,500 48 20 0 0 68 4 5 0 0 9 19.23 20.00 0.00 0.00")) << s3.toStdString();
    // SL's figures are means over its two days: (23 + 20) / 2 = 21.50, (22.5 + 21) / 2 = 21.75,
    // their difference 0.25, and a PE of (61.22 + 70) / 2 = 65.61. FJ has one day, so its PE is 60
    // * 90 / 100 = 54.00.
    EXPECT_TRUE(s4.contains("2031 3 21.50 10.00 0.00 0.00 21.75 12.00 0.00 0.00 0.25 2.00 0.00 0.00 65.61 54.00")) << s4.toStdString();
}

TEST_F(DayForm, PreviewOfARangeWithoutMonthsPrintsNothing)
{
    Tfrmtimeeff_new* f = openDays(*this, "SL", QDate(2032, 3, 1), QDate(2032, 3, 31), false);
    ASSERT_TRUE(f);
    MessageService::clear();
    click(f, "BitBtn2");
    // No file at all is expected, rather than a report with empty sheets, and the check after it
    // requires that no message is shown either.
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
    EXPECT_EQ(MessageService::count(), 0);
}

} // namespace
} // namespace timeefftest
