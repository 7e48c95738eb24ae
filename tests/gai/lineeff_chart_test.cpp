// The chart runs of Line's Time Eff%: the axis bounds, the titles, the colour
// of an opt perf figure and the format-2 GAI output as tables of cases; a run
// driven through the chart dialog printed and read back (period headings,
// footer pieces, both formats); a run without rows prints nothing; the
// pictures' folder is gone after printing.
#include "tests/gai/lineeff_fixture.h"

#include "achievement/lineeff/effchartform.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/radiogroup.h"

#include <QDir>

namespace lineeff_chart_tests {
using namespace lineefftest;

// The cases pin how far the axis reaches past the data. The lower bound is a multiple of ten with
// room below the minimum (63.2 gives 50, not 60) and stops at 0, as 4.9 shows. The upper bound is
// a ten strictly above the maximum, so an exact 100 still gets 110.
TEST(LineEffChartParts, AxisBounds)
{
    struct Case { double min, max, lo, hi; };
    const Case cases[] = {{63.2, 87.6, 50, 90}, {4.9, 95, 0, 100}, {5, 100, 0, 110}, {15.5, 95, 10, 100}};
    for (const Case& c : cases) {
        const AxisBounds b = EffAxisBounds(c.min, c.max);
        EXPECT_EQ(b.min, c.lo) << c.min;
        EXPECT_EQ(b.max, c.hi) << c.max;
    }
}

// The scope decides the first half of the title: a shop gives the comparison by line, a plant by
// workshop, and a customer alone the group's by factory. A customer or style on top changes the
// wording to "comparison" and the ending, so shop with customer keeps the workshop's title.
TEST(LineEffChartParts, Titles)
{
    struct Case { LineEffSelection s; const char* title; };
    LineEffSelection cust;
    cust.cust = "BAR0";
    LineEffSelection shop;
    shop.shop = "3A";
    LineEffSelection plant;
    plant.plant = "SL";
    LineEffSelection plantStyle;
    plantStyle.plant = "SL";
    plantStyle.style = "STY";
    LineEffSelection shopCust;
    shopCust.shop = "3A";
    shopCust.cust = "BAR0";
    const Case cases[] = {
        {cust, "Group Line opt perf efficiency comparison by factory - customer dependent"},
        {shop, "Workshop's Line opt perf efficiency Analysis report by line"},
        {plant, "Factory's Line opt perf efficiency Analysis report by workshop - customer independent"},
        {plantStyle, "Factory's Line opt perf efficiency comparison by workshop - cust style dependent"},
        {shopCust, "Workshop's Line opt perf efficiency comparison by line - customer dependent"},
    };
    for (const Case& c : cases) EXPECT_EQ(EffChartTitle(c.s), c.title);
}

TEST(LineEffChartParts, OptPerfColourAndGaiOutput)
{
    // Reaching the target exactly counts as met: 80 against 80 is green and plain, and a hundredth
    // less turns it red and bold.
    EXPECT_EQ(OptPerfLook(80, 80).colour, QColor(0, 128, 0));
    EXPECT_FALSE(OptPerfLook(80, 80).bold);
    EXPECT_EQ(OptPerfLook(79.99, 80).colour, QColor(255, 0, 0));
    EXPECT_TRUE(OptPerfLook(79.99, 80).bold);
    // The output is scaled by the first percentage over the second: 85 x 80 / 70 = 97.14, shown as
    // 97. A zero or negative divisor gives an empty text instead of a number.
    EXPECT_EQ(DefaultGaiOutput(85, 80, 70), "97");
    EXPECT_EQ(DefaultGaiOutput(85, 80, 0), "");
    EXPECT_EQ(DefaultGaiOutput(85, 80, -1), "");
}

// Seeds two lines of one workshop, with TZ51 working both days and TZ52 only the first, so that
// averages, blank days and footer counts can be told apart.
class LineEffChartTest : public LineEffTest {
protected:
    void SetUp() override
    {
        LineEffTest::SetUp();
        line("TZ51", "SL", "ZW1");
        line("TZ52", "SL", "ZW1");
        const QDate d1(2026, 3, 3), d2(2026, 3, 4);
        // The different hours (csect 10 here, 20 for TZ52) make a weighted average differ from a
        // plain one. The overtime in ceot exists on this day only.
        row("TZ51", 1, 1, d1, {{"csect", 10}, {"ceot", 2}, {"xjs", 10}, {"eff1", 80}, {"eff2", 70}, {"aqty1", 15}, {"diff", 85},
                               {"lstr", 20}, {"sjrs", 22}, {"acol", "A1"}, {"cstyle", "OLD1"}, {"j_no", "BAR0001"}});
        row("TZ51", 1, 2, d2, {{"csect", 10}, {"ceot", 0}, {"xjs", 10}, {"eff1", 80}, {"eff2", 90}, {"diff", 90}, {"lstr", 20},
                               {"sjrs", 22}, {"acol", "A1"}, {"cstyle", "OLD1"}, {"j_no", "BAR0001"}});
        row("TZ52", 2, 1, d1, {{"csect", 20}, {"ceot", 0}, {"xjs", 5}, {"eff1", 90}, {"eff2", 100}, {"diff", 100}, {"lstr", 30},
                               {"sjrs", 30}, {"acol", "B2"}, {"cstyle", "NEW1"}, {"j_no", "BAR0002"}});
        // OLD1 ran before the period
        row("TZ51", 9, 1, d1.addDays(-30), {{"csect", 10}, {"diff", 5}, {"cstyle", "OLD1"}});
        // The start and end dates, 03-03 to 03-06, give the footer's cycle time of 4 days,
        // counting both ends.
        run("insert into tblshedule (pline, seq, sopno, ordline, acol, j_no, tplant, tshop, cstyle, flag6, cfksrq, cfwcrq, yzh) "
            "values ('TZ51', 1, 'SO1', 1, 'A1', 'BAR0001', 'SL', 'ZW1', 'OLD1', 'B1', '2026-03-03', '2026-03-06', 0)");
    }
    // Opens the dialog from the main form, picks the format by button index (0 is format one, 1 is
    // format two) and starts the run. A failed ASSERT here leaves only this helper, so the calling
    // test carries on to its own checks.
    void chart(Tfrmlineeff* f, bool format2)
    {
        QTest::mouseClick(ctl<QPushButton>(f, "BitBtn2"), Qt::LeftButton);
        settle();
        Tfrmlineeffchart* d = frmlineeffchart;
        ASSERT_NE(d, nullptr);
        tick(ctl<QRadioButton>(d, "rb2"));
        tick(ctl<RadioGroup>(d, "xh1")->button(format2 ? 1 : 0));
        QTest::mouseClick(ctl<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
        settle();
    }
};

TEST_F(LineEffChartTest, FormatOneByWorkshopPrintsPeriodsFiguresAndFooter)
{
    Tfrmlineeff* f = open();
    typeInto(ctl<UpperComboBox>(f, "ComboBox2"), "ZW1");
    byDates(f, QDate(2026, 3, 3), QDate(2026, 3, 4));
    chart(f, false);
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QStringList pages = pdftext::pages(Report::redirectedFiles().last());
    ASSERT_EQ(pages.size(), 2);
    const QStringList first = pdftext::simpleLines(pages[0]);
    EXPECT_FALSE(lineWith(first, "Workshop's Line opt perf efficiency Analysis report by line").isEmpty());
    EXPECT_FALSE(lineWith(first, "2026-03-03 2026-03-04").isEmpty());
    // the factory label comes from the workshop's line
    EXPECT_FALSE(lineWith(first, "Factory SL").isEmpty());
    const QString tz51 = lineStarting(first, "TZ51");
    // Each day adds a pair, eff1 then eff2. TZ52 has no row on 03-04, so its line ends after one
    // pair.
    EXPECT_EQ(tz51, "TZ51 80.00 70.00 80.00 90.00");
    EXPECT_EQ(lineStarting(first, "TZ52"), "TZ52 90.00 100.00");
    // O/P is the sum of diff, 85 + 90 + 100 = 275; the earlier OLD1 row's 5 stays out. That row
    // still makes OLD1 the repeated style (R:1), leaving NEW1 as the new one.
    const QString total = lineWith(first, "Total :");
    EXPECT_TRUE(total.contains("project : 2 cust style : 2(N:1 R:1) Workshop : 1 line : 2 QN : 3 Clr : 2 O/P : 275"))
        << total.toStdString();
    // Curr WF uses the same hour weights with sjrs: (22x12 + 22x10 + 30x20) / 42 = 25.8.
    const QString wave = lineWith(first, "W/Ave :");
    // GSD WF (20x12 + 20x10 + 30x20) / 42; cycle time (4 days) of the one QN started in the period
    EXPECT_TRUE(wave.contains("GSD WF : 24.8 Curr WF : 25.8 Cycle Time per QN(day) : 4.0")) << wave.toStdString();
    const QStringList second = pdftext::simpleLines(pages[1]);
    // The first day's figures fit 15 x 10 / 2 = 75 from the overtime output and 85 x 10 / 12 =
    // 70.83 over all hours. Without overtime on the second day the first figure is 0.00, not a
    // division by zero.
    EXPECT_EQ(lineStarting(second, "TZ51"), "TZ51 75.00 70.83 0.00 90.00");
    EXPECT_FALSE(lineWith(second, "TIP").isEmpty());
    // the run's pictures are gone
    const QStringList left = QDir(SiteSettings::instance().tempDir()).entryList({QStringLiteral("charts-*")}, QDir::Dirs);
    EXPECT_TRUE(left.isEmpty()) << left.join(',').toStdString();
}

TEST_F(LineEffChartTest, FormatTwoShowsGaiOutputAndLeavesOutPpw)
{
    line("TP01", "SL", "PPW");
    // The large output of 500 would show at once if the PPW workshop slipped into the footer's
    // total.
    row("TP01", 3, 1, QDate(2026, 3, 3), {{"csect", 10}, {"diff", 500}, {"j_no", "BAR0003"}, {"eff1", 80}, {"eff2", 80}});
    Tfrmlineeff* f = open();
    typeInto(ctl<UpperComboBox>(f, "ComboBox1"), "SL");
    typeInto(ctl<QLineEdit>(f, "Edit10"), "BAR");
    byDates(f, QDate(2026, 3, 3), QDate(2026, 3, 4));
    chart(f, true);
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QStringList pages = pdftext::pages(Report::redirectedFiles().last());
    ASSERT_EQ(pages.size(), 1) << pages.join("\n=====\n").toStdString();
    // On 03-04 only TZ51 worked, so ZW1 shows its 80 and 90, with GAI output 90 x 80 / 90 = 80.
    const QStringList lines = pdftext::simpleLines(pages[0]);
    EXPECT_FALSE(lineWith(lines, "Factory's Line opt perf efficiency Analysis report by workshop - customer independent").isEmpty());
    EXPECT_FALSE(lineWith(lines, "BAR").isEmpty());
    // ZW1 on 03-03: D 86.67 (W of 80, 90 by 10, 20), E 90 (W of 70, 100), output 185: GAI output 178
    EXPECT_EQ(lineStarting(lines, "ZW1"), "ZW1 86.67 90.00 178 185 80.00 90.00 80 90");
    // the chart still has the PPW workshop; only the footer leaves it out
    EXPECT_EQ(lineStarting(lines, "PPW"), "PPW 80.00 80.00 500 500");
    // The footer keeps ZW1's 275; with PPW it would be 775 and two workshops.
    const QString total = lineWith(lines, "Total :");
    EXPECT_TRUE(total.contains("Workshop : 1 ")) << total.toStdString();
    EXPECT_TRUE(total.contains("O/P : 275")) << total.toStdString();
}

// NEW1, NEW2 and NEW3 are three new styles against two counted ones. The new count is capped at 2,
// so the repeated count ends at 0 rather than -1.
TEST_F(LineEffChartTest, MoreNewStylesThanStylesCountAllAsNew)
{
    // two new styles whose days carry no product code: new, but not among the footer's styles
    row("TZ52", 3, 1, QDate(2026, 3, 4), {{"csect", 5}, {"diff", 10}, {"cstyle", "NEW2"}, {"flag6", QVariant(QMetaType(QMetaType::QString))}});
    // A QVariant built from a type alone is null, which leaves the product code empty.
    row("TZ52", 4, 1, QDate(2026, 3, 4), {{"csect", 5}, {"diff", 10}, {"cstyle", "NEW3"}, {"flag6", QVariant(QMetaType(QMetaType::QString))}});
    Tfrmlineeff* f = open();
    typeInto(ctl<UpperComboBox>(f, "ComboBox2"), "ZW1");
    byDates(f, QDate(2026, 3, 3), QDate(2026, 3, 4));
    chart(f, false);
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QString total = lineWith(pdftext::simpleLines(lastPdfText()), "Total :");
    EXPECT_TRUE(total.contains("cust style : 2(N:2 R:0)")) << total.toStdString();
}

// The dialog still opens for a workshop without rows; the run then ends with neither a print nor a
// message.
TEST_F(LineEffChartTest, RunWithoutRowsPrintsNothing)
{
    Tfrmlineeff* f = open();
    typeInto(ctl<UpperComboBox>(f, "ComboBox2"), "ZW9");
    byDates(f, QDate(2026, 3, 3), QDate(2026, 3, 4));
    chart(f, false);
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
    EXPECT_TRUE(MessageService::records().isEmpty());
}

} // namespace lineeff_chart_tests
