// The export of Line's Time Eff%: the period's days with output written from
// row 5 under the heading, read back from the workbook: texts, figures, the
// QN day's lost sections, the style that would pass for a number kept as
// text, the days left out, the file name completed.
#include "tests/gai/lineeff_fixture.h"

#include "tests/common/xlsxreader.h"

#include "platform/ui/messages.h"

#include <QTemporaryDir>

namespace lineeff_export_tests {
using namespace lineefftest;

TEST_F(LineEffTest, ExportWritesTheDaysWithOutput)
{
    line("T801", "SL", "3A");
    const QDate d1(2026, 3, 2), d2(2026, 3, 3);
    row("T801", 1, 1, d1, {{"cstyle", "AB12E5"}, {"flag6", "K2"}, {"csect", 10}, {"ceot", 0}, {"xjs", 8}, {"lstr", 20},
                           {"diff", 80}, {"aqty", 80}, {"eff1", 85}, {"eff2", 90}, {"acol", "RED"}, {"marks", "late"}});
    row("T801", 1, 2, d2, {{"cstyle", "AB12E0"}, {"csect", 10}, {"ceot", 0}, {"diff", 50}, {"acol", "RED"}, {"trs", 12}});
    // left out: no output; sections below 0; a removed row; the WO # does not narrow the export
    row("T801", 2, 1, d2, {{"csect", 10}, {"ceot", 0}, {"diff", 0}, {"fccs", "NOOUT"}});
    row("T801", 3, 1, d2, {{"csect", -5}, {"ceot", 0}, {"diff", 10}});
    row("T801", 4, 1, d2, {{"csect", 5}, {"ceot", 0}, {"diff", 10}, {"flag", "1"}});
    run("insert into qn_calendar (pline, seq, dt1, a2, c2, h2) values ('T801', 1, '2026-03-02', 1.5, 2, 0.5)");

    Tfrmlineeff* f = open();
    typeInto(ctl<UpperComboBox>(f, "ComboBox1"), "SL");
    typeInto(ctl<QLineEdit>(f, "Edit11"), "NOPE");
    byDates(f, d1, d2);
    QTemporaryDir dir;
    const QString chosen = dir.filePath("x");
    MessageService::pushText(chosen);
    QTest::mouseClick(ctl<QPushButton>(f, "BitBtn3"), Qt::LeftButton);
    settle();
    XlsxReadBack book;
    QString error;
    ASSERT_TRUE(book.load(chosen + ".xlsx", &error)) << error.toStdString();
    EXPECT_EQ(book.text("BO3"), "Clr Code");
    EXPECT_EQ(book.maxRow(), 6);
    struct Cell { const char* ref; const char* text; };
    const Cell cells[] = {
        {"A5", "2026-03-02"}, {"B5", "3A"}, {"C5", "T801"}, {"D5", "BAR0"}, {"E5", "BAR0001"}, {"F5", "brief"},
        {"G5", "K2"}, {"H5", "AB12E5"}, {"I5", "W1-R1"}, {"J5", "1.25"}, {"K5", "8"}, {"M5", "10"}, {"N5", "20"},
        {"W5", "80"}, {"AA5", "85"}, {"AB5", "90"}, {"AR5", "1.5"}, {"AT5", "2"}, {"AY5", "0.5"}, {"BM5", "late"},
        {"BN5", "900"}, {"BO5", "RED"},
        {"A6", "2026-03-03"}, {"F6", "bra"}, {"H6", "AB12E0"}, {"J6", "0"}, {"O6", "12"}, {"W6", "50"},
    };
    for (const Cell& c : cells) EXPECT_EQ(book.text(c.ref), c.text) << c.ref;
    // empty where the day has no value
    for (const char* ref : {"N6", "AR6", "BM6"}) EXPECT_FALSE(book.has(ref) && !book.text(ref).isEmpty()) << ref;
    EXPECT_EQ(book.style("H5").numFormat, "@");
    EXPECT_NE(book.style("H6").numFormat, "@");
}

TEST_F(LineEffTest, ExportCancelledWritesNothing)
{
    Tfrmlineeff* f = open();
    MessageService::pushText(std::nullopt);
    QTest::mouseClick(ctl<QPushButton>(f, "BitBtn3"), Qt::LeftButton);
    settle();
    EXPECT_EQ(MessageService::last().kind, MessageRecord::SaveFile);
    EXPECT_EQ(MessageService::records().size(), 1);
}

} // namespace lineeff_export_tests
