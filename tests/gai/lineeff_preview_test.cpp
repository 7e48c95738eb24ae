// Line's Time Eff%: the period resolver on the line calendar, the preview
// driven through the form and its option dialog, read back from the PDF: the
// transit mark, QN quantity and balance of a row, the W/Ave and SAH figures of
// the footer, the stop without a factory, workshop or project.
#include "tests/gai/lineeff_fixture.h"

#include "achievement/lineeff/periodresolver.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/messages.h"

namespace lineeff_preview_tests {
using namespace lineefftest;

// ResolvePeriod is called directly here, without the form; each case pairs one input with the
// first day, last day and no-calendar-day flag it must give.
TEST_F(LineEffTest, PeriodsComeFromTheLineCalendar)
{
    line("T801", "SL", "3A");
    // T802 has an empty workshop, and calendarDay copies the workshop from the line, so its
    // calendar day carries an empty workshop too.
    line("T802", "SL", "", 1);
    // Week 1 of 2027 begins on Monday 28 December 2026.
    for (int i = 0; i < 7; ++i) calendarDay("T801", QDate(2026, 12, 28).addDays(i), 1);
    // Seven days, 4 to 10 January 2027, so weeks 1 to 2 end on the 10th. Week 1 already starts on
    // 28 December, but the expected first day is 1 January, because days of the year before are
    // cut off.
    for (int i = 4; i < 11; ++i) calendarDay("T801", QDate(2027, 1, 4).addDays(i - 4), 2);
    // March 2019: the calendar's last day is the 30th; a workshop-less line's 31st does not count.
    for (int d = 2; d <= 30; ++d) calendarDay("T801", QDate(2019, 3, d), 9 + d / 7);
    // If this day counted, March would end on the 31st instead of the 30th.
    calendarDay("T802", QDate(2019, 3, 31), 13);

    ClientDataSet q(nullptr);
    struct Case {
        const char* what;
        PeriodInput in;
        QDate from, to;
        bool noDay;
    };
    // After the kind come the two dates, then year and number of the first period and year and
    // number of the last; the number is a week or a month depending on the kind.
    PeriodInput week{PeriodKind::ByWeek, {}, {}, 2027, 1, 2027, 2};
    PeriodInput month{PeriodKind::ByMonth, {}, {}, 2019, 3, 2019, 3};
    PeriodInput noMonth{PeriodKind::ByMonth, {}, {}, 2019, 4, 2019, 4};
    PeriodInput dates{PeriodKind::ByDate, QDate(2026, 3, 2), QDate(), 0, 0, 0, 0};
    PeriodInput season{PeriodKind::BySeason, {}, {}, 0, 0, 0, 0};
    // The current day is handed in, so the case with an empty end date gives 6 May 2026 whenever
    // the test runs.
    const QDate today(2026, 5, 6);
    const Case cases[] = {
        {"week 1 in the year only", week, QDate(2027, 1, 1), QDate(2027, 1, 10), false},
        {"month from the 1st to the last calendar day", month, QDate(2019, 3, 1), QDate(2019, 3, 30), false},
        {"month without calendar days", noMonth, QDate(2019, 4, 1), QDate(), true},
        {"empty date is today", dates, QDate(2026, 3, 2), today, false},
        {"season has no period", season, QDate(), QDate(), false},
    };
    // A null end date alone does not mean that the calendar has no day: the season case has null
    // dates with the flag false, while April 2019 keeps its first day, has a null last day and
    // sets the flag.
    for (const Case& c : cases) {
        const ResolvedPeriod p = ResolvePeriod(q, c.in, today);
        EXPECT_EQ(p.from, c.from) << c.what;
        EXPECT_EQ(p.to, c.to) << c.what;
        EXPECT_EQ(p.noCalendarDay, c.noDay) << c.what;
    }
}

// No calendarDay call is made here, so week 7 of 2030 cannot be found in the calendar.
TEST_F(LineEffTest, WeekWithoutCalendarDaySaysSoAndPrintsNothing)
{
    line("T801", "SL", "3A");
    Tfrmlineeff* f = open();
    // With a factory chosen, the run cannot end early for want of one, as it does in the last test
    // of this file.
    typeInto(ctl<UpperComboBox>(f, "ComboBox1"), "SL");
    tick(ctl<QRadioButton>(f, "xh2"));
    EXPECT_TRUE(ctl<SpinEdit>(f, "Edit1")->isEnabled());
    EXPECT_FALSE(ctl<DateEdit>(f, "DateEdit1")->isEnabled());
    // The fields go in the order first year, first week, last year, last week. The SpinEdit helper
    // leaves each with Tab, so the value is entered before the next field is typed.
    typeInto(ctl<SpinEdit>(f, "Edit1"), 2030);
    typeInto(ctl<SpinEdit>(f, "Edit2"), 7);
    typeInto(ctl<SpinEdit>(f, "Edit3"), 2030);
    typeInto(ctl<SpinEdit>(f, "Edit4"), 7);
    preview(f, false);
    EXPECT_EQ(MessageService::last().text, "No calendar day for that period!");
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
}

// The week kind is chosen first because the season kind leaves the week and month fields as it
// finds them: Edit1 stays enabled and Edit5 stays disabled.
TEST_F(LineEffTest, SeasonKeepsTheEnablingOfTheKindBefore)
{
    Tfrmlineeff* f = open();
    tick(ctl<QRadioButton>(f, "xh2"));
    tick(ctl<QRadioButton>(f, "xh4"));
    EXPECT_TRUE(ctl<SpinEdit>(f, "Edit1")->isEnabled());
    EXPECT_FALSE(ctl<SpinEdit>(f, "Edit5")->isEnabled());
    EXPECT_TRUE(ctl<UpperComboBox>(f, "ComboBox5")->isEnabled());
}

TEST_F(LineEffTest, RowShowsTransitMarkQuantityAndBalance)
{
    // The two lines differ in lbact, and rows of both are expected in the print.
    line("T801", "SL", "3A", 0);
    line("T802", "SL", "3A");
    const QDate d1(2026, 3, 2), d2(2026, 3, 3);
    // No transit ledger: the row's QN quantity, "p".
    row("T801", 1, 1, d1, {{"scqty", 1000}, {"csect", 10}, {"diff", 85}, {"aqty", 85}});
    // The balance runs over the days of the QN: 1000 - 85 - 90 = 825 on the second day. The fccs
    // text marks this row so that its printed line can be found.
    row("T801", 1, 2, d2, {{"scqty", 1000}, {"csect", 10}, {"diff", 90}, {"aqty", 90}, {"fccs", "QNDAY2"}});
    // A confirmed transit ledger: the sum of tqty, "C".
    row("T802", 5, 1, d2, {{"scqty", 500}, {"csect", 10}, {"diff", 40}, {"aqty", 40}, {"fccs", "QNCFM"}});
    // The quantity must be 310 + 120 = 430 and the balance 430 - 40 = 390. The pqty sum of 400 and
    // the row's own 500 differ from it, so reading the wrong column would show.
    for (const auto& [did, pqty, tqty] : {std::tuple{1, 300, 310}, std::tuple{2, 100, 120}})
        run("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, pqty, tqty) "
            "values ('T802', 5, 'BAR0001', 1, 'W5', 'R1', 'A1', :x1, :x2, :x3)",
            {did, pqty, tqty});
    // The cfmd of 1 confirms the ledger and turns the mark into "C".
    run("insert into tbl_lwo_dt (pline, seq, cfmd) values ('T802', 5, 1)");
    // Another plant's row is left out.
    line("T901", "RX", "9A");
    row("T901", 1, 1, d2, {{"scqty", 77}, {"csect", 10}, {"diff", 5}, {"fccs", "QNRX"}});

    Tfrmlineeff* f = open();
    typeInto(ctl<UpperComboBox>(f, "ComboBox1"), "SL");
    byDates(f, d1, d2);
    preview(f, false);
    const QStringList lines = printedLines();
    ASSERT_FALSE(lines.isEmpty());
    const QString day2 = lineWith(lines, "QNDAY2");
    // The blanks around the pattern keep it from matching inside longer figures.
    EXPECT_TRUE(day2.contains(" p 1000 825 ")) << day2.toStdString();
    const QString cfm = lineWith(lines, "QNCFM");
    EXPECT_TRUE(cfm.contains(" C 430 390 ")) << cfm.toStdString();
    EXPECT_TRUE(lineWith(lines, "QNRX").isEmpty());
    EXPECT_FALSE(lineWith(lines, "End Phase Ws").isEmpty());
    EXPECT_FALSE(lineWith(lines, "2026/03/02").isEmpty());
}

// The SAH figures come from sums weighted by net sections c. With lstr, 2 x 20 + 2 x 20 + 12 x 24
// = 368; with xjs, 16 x 8 = 128; with sjrs, 2 x 22 + 2 x 20 + 12 x 25 = 384, whose half is the
// 192. The divisor 109.545 is the sum of diff.
TEST_F(LineEffTest, FooterWeighsByNetSectionsAndGivesSah)
{
    line("T801", "SL", "3A");
    const QDate d1(2026, 3, 2), d2(2026, 3, 3), d3(2026, 3, 4);
    // c = 2, 2, 12: W(eff1) = 85, W(eff2) = 90; Def SAH 368 x 0.5 / 128, actual 192 / 109.545.
    row("T801", 1, 1, d1, {{"csect", 2}, {"ceot", 0}, {"xjs", 8}, {"lstr", 20}, {"sjrs", 22}, {"eff1", 80}, {"eff2", 84},
                           {"diff", 40}, {"aqty", 30}, {"aqty1", 10}});
    // W(eff1) is (2 x 80 + 2 x 90 + 12 x 85) / 16 = 85, and W(eff2) is (2 x 84 + 2 x 96 + 12 x 90)
    // / 16 = 90.
    row("T801", 1, 2, d2, {{"csect", 2}, {"ceot", 0}, {"xjs", 8}, {"lstr", 20}, {"sjrs", 20}, {"eff1", 90}, {"eff2", 96},
                           {"diff", 30}, {"aqty", 30}, {"aqty1", 0}});
    row("T801", 1, 3, d3, {{"csect", 12}, {"ceot", 0}, {"xjs", 8}, {"lstr", 24}, {"sjrs", 25}, {"eff1", 85}, {"eff2", 90},
                           {"diff", 39.545}, {"aqty", 39.545}, {"aqty1", 0}});
    // A row with no sections and below one piece weighs nowhere and counts in no total.
    row("T801", 2, 1, d3, {{"csect", 0}, {"ceot", 0}, {"xjs", 8}, {"lstr", 20}, {"sjrs", 20}, {"eff1", 10}, {"eff2", 10},
                           {"diff", 0.5}, {"aqty", 0.5}});

    Tfrmlineeff* f = open();
    // A workshop alone is enough to run the report; no factory is chosen.
    typeInto(ctl<UpperComboBox>(f, "ComboBox2"), "3A");
    byDates(f, d1, d3);
    preview(f, false);
    const QStringList lines = printedLines();
    const QString wave = lineWith(lines, "W/Ave");
    EXPECT_TRUE(wave.contains("Def SAH: 1.4375")) << wave.toStdString();
    // The half piece left out shows in this figure: with it the divisor would be 110.045 and the
    // result 1.7447.
    EXPECT_TRUE(wave.contains("Actual SAH: 1.7527")) << wave.toStdString();
    EXPECT_TRUE(wave.contains(" 85.00 90.00")) << wave.toStdString();
    const QString total = lineStarting(lines, "Total ");
    // aqty, aqty1, diff of the days with at least one piece
    EXPECT_TRUE(total.contains(" 100 10 110 ")) << total.toStdString();
}

TEST_F(LineEffTest, AssemblyLineWithoutNetSectionsShowsNotAvailable)
{
    line("T801", "SL", "3A");
    const QDate d1(2026, 3, 2);
    // Only the twin column csect_sp is 0, while csect is 5, so "N.A." can appear only if the
    // assembly line mode reads the twins. The output of 20 in diff_sp leaves a day with pieces but
    // no sections to divide by.
    row("T801", 1, 1, d1, {{"csect", 5}, {"csect_sp", 0}, {"eff1", 80}, {"eff2", 70}, {"eff2_sp", 60}, {"diff_sp", 20}});
    Tfrmlineeff* f = open();
    typeInto(ctl<UpperComboBox>(f, "ComboBox1"), "SL");
    byDates(f, d1, d1);
    preview(f, true);
    const QStringList lines = printedLines();
    EXPECT_FALSE(lineWith(lines, "Assembly Line").isEmpty()) << lines.join('\n').toStdString();
    const QString wave = lineWith(lines, "W/Ave");
    EXPECT_TRUE(wave.endsWith("N.A. 0.00")) << wave.toStdString();
}

// A project prefix in ComboBox3 is not enough to print.
TEST_F(LineEffTest, WithoutFactoryWorkshopOrProjectOnlyTheFixUpRuns)
{
    line("T801", "SL", "3A");
    const QDate d1(2026, 3, 2);
    // Neither row names csect, so the column starts out null. The first row lies in the period,
    // the second five days after it.
    row("T801", 1, 1, d1, {{"diff", 20}});
    row("T801", 2, 1, d1.addDays(5), {{"diff", 20}});
    Tfrmlineeff* f = open();
    typeInto(ctl<UpperComboBox>(f, "ComboBox3"), "BAR0");
    byDates(f, d1, d1);
    preview(f, false);
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
    EXPECT_EQ(value("select csect from line_shjs where pline = 'T801' and seq = 1").toDouble(), 0.0);
    // The row outside the period keeps its null, which shows that the fix-up is limited to the
    // chosen days.
    EXPECT_TRUE(value("select csect from line_shjs where pline = 'T801' and seq = 2").isNull());
}

} // namespace lineeff_preview_tests
