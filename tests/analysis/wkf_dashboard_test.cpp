// The dashboard: selection, load, footers, editing and saving under the row version.
#include "tests/analysis/wkf_fixture.h"

#include <QSpinBox>

namespace wkftest {
namespace {

using Dashboard = WkfTest;

// The row of the 26.103 edge case: default workforce 20, stationed 18, one absent.
void edgeRow()
{
    // The default workforce is lstr, so the ratios of this row divide by 20. awf and alrs are both
    // 18, which leaves bwfs at 0 and makes the entry below the one thing that lowers the base
    // workforce.
    WkfTest::line("W02", "ZZ", 0, QVariant());
    WkfTest::qn("W02", 1, 20);
    WkfTest::day("W02", 1, 1, kDay, {{"psect", 8}, {"csect_sp", 8}, {"lstr", 20}, {"awf", 18}, {"alrs", 18}, {"eff1", 80}});
    WkfTest::generate();
    // The absence is an entry of the stored row, which exists only once the generator has run; an
    // update before it would hit nothing. The next run keeps the entry and reckons 18 - 1 = 17 for
    // bwfttl.
    RunSql("update tbl_qnwf set bwfa = 1 where pline = 'W02'");
}

// The seeding stores no generated rows, so finding two records also proves that the load runs the
// generator itself.
TEST_F(Dashboard, LoadShowsTheDaysWithLineTotalsAndAverages)
{
    twoQns();
    Tfrmwkf* f = open();
    ASSERT_TRUE(f);
    loadDay(f, "ZZ");
    ASSERT_TRUE(f->Query1->Active());
    EXPECT_EQ(f->Query1->RecordCount(), 2);
    // SECT is a plain sum, 12 + 8, as are GSDM, 20 + 10, and GSDMTTL, 19 + 11. Others fit a mean
    // weighted by asect plus csect, 10.5 hours for QN 1 and 2 for QN 2: GSDTRS is (20 x 10.5 + 10
    // x 2) / 12.5 = 18.4, and BWFS is -1 x 10.5 / 12.5 = -0.84, shown as -0.8.
    const std::pair<const char*, const char*> ttl[] = {
        {"DT1", "TTL"},        {"SECT", "20.0"},   {"CSECT", "2.00"},    {"GSDTRS", "18.4"},   // a line with two QNs counts once
        {"CWFDIFF", "-2.5"},   {"BWFS", "-0.8"},   {"GSDBN", "0"},       {"GSDM", "30.0"},
        {"GSDMTTL", "30.0"},   {"GSDMDIFF", "+0.0"}, {"MWFLB", "1.68"},  {"MWFT", "1.84"},
        {"MWFS", "1"},         {"MWFBN", "1"}};
    for (const auto& [c, v] : ttl) EXPECT_EQ(footer(f, c, 0), v) << c;
    // CWFTTL fits the same weights: (19 x 10.5 + 12 x 2) / 12.5 = 17.88. EFF1 fits a mean over
    // asect alone, where QN 2 has 0 hours and its 90 drops out; DBXL fits one over csect alone,
    // where QN 1 has none.
    const std::pair<const char*, const char*> avg[] = {
        {"DT1", "W/Ave"}, {"CWFTTL", "17.88"}, {"EFF1", "80.00"}, {"EFF2", "75.00"}, {"DBXL", "80.00"}, {"ULBAC", "17.28"}};
    for (const auto& [c, v] : avg) EXPECT_EQ(footer(f, c, 1), v) << c;
    // the grid's titles, tints and inks
    EXPECT_EQ(grid(f)->column("CWFTTL").title(), "WF|Curr (opt perf) - excl BN");
    EXPECT_EQ(grid(f)->column("PLINE").color(), QColor(239, 243, 184));
    EXPECT_EQ(grid(f)->column("BWFA").color(), QColor(Qt::white));
    EXPECT_EQ(grid(f)->column("MWFBN").fontColor(), QColor(Qt::red));
    EXPECT_FALSE(grid(f)->column("GSDBN").visible());
}

TEST_F(Dashboard, TypingAnInputRecalculatesTheRowAndSaveWritesIt)
{
    edgeRow();
    Tfrmwkf* f = open();
    loadDay(f, "ZZ");
    const int r = rowOf(f, "W02", 1);
    ASSERT_GE(r, 0);
    EXPECT_EQ(field(f, "bwfttl"), 17.0);
    type(f, r, "MWFLB", "2");
    // Two added to mwflb gives cwfttl 17 + 2 = 19 and cwfdiff 19 - 20 - 2 = -3. ulb leaves the
    // added two out: 17 x 80 / 20 = 68. These are read from the dataset, before any save.
    const std::pair<const char*, double> cases[] = {{"gsdttl", 20}, {"bwfn", 18}, {"mwfttl", 2}, {"cwfttl", 19},
                                                    {"cwfdiff", -3}, {"ulb", 68}, {"ulbac", 0}, {"lbwf1", 5}, {"lbwf2", 0}};
    for (const auto& [c, v] : cases) EXPECT_NEAR(field(f, c), v, 1e-9) << c;
    type(f, r, "BNUSED", "1.5");   // recomputes nothing
    EXPECT_NEAR(field(f, "cwfttl"), 19, 1e-9);
    // Read after the typing and before the save, so the growth checked below comes from BitBtn4
    // alone.
    const int before = stored("W02", 1, 1, "upd_no").toInt();
    click(f, "BitBtn4");
    EXPECT_EQ(stored("W02", 1, 1, "mwflb").toDouble(), 2.0);
    EXPECT_EQ(stored("W02", 1, 1, "cwfttl").toDouble(), 19.0);
    EXPECT_EQ(stored("W02", 1, 1, "lbwf1").toDouble(), 5.0);
    EXPECT_EQ(stored("W02", 1, 1, "bnused").toDouble(), 1.5);
    EXPECT_GT(stored("W02", 1, 1, "upd_no").toInt(), before);
    EXPECT_EQ(footer(f, "MWFLB", 1), "2.00");   // the footers follow the save
    EXPECT_EQ(footer(f, "MWFLB", 0), "2.00");
    // a second edit of the same row passes: the dataset holds the new version
    rowOf(f, "W02", 1);
    type(f, r, "MWFS", "1");
    click(f, "BitBtn4");
    EXPECT_EQ(stored("W02", 1, 1, "mwfs").toDouble(), 1.0);
    // Both edits count: 17 + 2 + 1 = 20.
    EXPECT_EQ(stored("W02", 1, 1, "cwfttl").toDouble(), 20.0);
}

// Without lstr there is nothing to divide by. The form then leaves the ratios as they stand, while
// the generator writes 0 for them.
TEST_F(Dashboard, WithoutDefaultWorkforceTheRatiosStay)
{
    line("W02", "ZZ", 0, QVariant());
    qn("W02", 1, 5);
    day("W02", 1, 1, kDay, {{"psect", 8}, {"csect_sp", 8}, {"awf", 5}, {"alrs", 5}, {"eff1", 80}});
    Tfrmwkf* f = open();
    loadDay(f, "ZZ");
    ASSERT_EQ(f->Query1->RecordCount(), 1);
    f->Query1->Edit();
    // 55 and 7 are marker values put in by hand; a recalculation that touched the ratios would
    // overwrite them.
    f->Query1->FieldByName("ulb")->setValue(55.0);
    f->Query1->FieldByName("lbwf1")->setValue(7.0);
    const double cwf = field(f, "cwfttl");
    type(f, 0, "MWFA", "3");
    EXPECT_NEAR(field(f, "cwfttl"), cwf + 3, 1e-9);
    EXPECT_EQ(field(f, "ulb"), 55.0);
    EXPECT_EQ(field(f, "lbwf1"), 7.0);
}

// A save holds only if the stored row still has the version that was loaded. Otherwise the form
// drops the typed value and fetches the row again.
TEST_F(Dashboard, SaveOfARowChangedMeanwhileIsRefusedAndReloaded)
{
    twoQns();
    Tfrmwkf* f = open();
    loadDay(f, "ZZ");
    const int r = rowOf(f, "W01", 1);
    // another user saves the row first
    RunSql("update tbl_qnwf set bwfa = 2 where pline = 'W01' and seq = 1 and dseq = 1");
    type(f, r, "BWFA", "1");
    click(f, "BitBtn4");
    EXPECT_EQ(MessageService::last().text, "This QN day was changed by another user; your change was not saved.");
    EXPECT_EQ(stored("W01", 1, 1, "bwfa").toDouble(), 2.0);
    rowOf(f, "W01", 1);
    EXPECT_EQ(field(f, "bwfa"), 2.0);   // the row as the other user left it
    // a regeneration changes the row as well
    RunSql("update line_shjs set lstr = 22 where pline = 'W01' and seq = 1");
    // The refusal above reloaded the row, so the form holds its latest version here. The changed
    // lstr gives the stored row new figures, which raises its version once more.
    generate();
    type(f, r, "MWFA", "1");
    click(f, "BitBtn4");
    EXPECT_EQ(MessageService::last().text, "This QN day was changed by another user; your change was not saved.");
    // The message text equals that of the first refusal, so the stored 0 is what shows that this
    // second save was turned down too.
    EXPECT_EQ(stored("W01", 1, 1, "mwfa").toDouble(), 0.0);
}

// With the stored row deleted there is no version to compare, and the save inserts the row from
// the dataset. The checks therefore read columns that were not typed as well: cwfttlc, cstyle and
// dt1 must come along with gsdmbn.
TEST_F(Dashboard, ARowGoneMeanwhileIsWrittenAgainWhole)
{
    twoQns();
    Tfrmwkf* f = open();
    loadDay(f, "ZZ");
    const int r = rowOf(f, "W01", 2);
    RunSql("delete from tbl_qnwf where pline = 'W01' and seq = 2");
    type(f, r, "GSDMBN", "3");
    click(f, "BitBtn4");
    EXPECT_EQ(stored("W01", 2, 1, "gsdmbn").toDouble(), 3.0);
    EXPECT_EQ(stored("W01", 2, 1, "cwfttlc").toDouble(), 11.0);
    EXPECT_EQ(stored("W01", 2, 1, "cstyle").toString(), "ST2");
    EXPECT_EQ(stored("W01", 2, 1, "dt1").toDate(), kDay);
}

// Saving recomputes the footers. They must follow the selection kept in `loaded`, not the
// controls, which the user may have changed since without loading again.
TEST_F(Dashboard, FootersStayOnTheLoadedSelection)
{
    twoQns();
    Tfrmwkf* f = open();
    loadDay(f, "ZZ");
    // Plant and from day are changed here but BitBtn1 is not pressed, so the save below meets
    // controls that differ from the loaded selection.
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), "SL");
    formCtl<DateEdit>(f, "DateEdit1")->setDate2(kDay.addDays(-1));
    type(f, rowOf(f, "W01", 1), "BNUSED", "2");
    click(f, "BitBtn4");
    EXPECT_EQ(f->Query1->RecordCount(), 2);
    EXPECT_EQ(footer(f, "GSDTRS", 0), "18.4");
    EXPECT_EQ(footer(f, "DBXL", 1), "80.00");
    EXPECT_EQ(f->loaded.plant, "ZZ");
    EXPECT_EQ(f->loaded.day, kDay);
}

TEST_F(Dashboard, AnEmptyFromDayLoadsNothing)
{
    twoQns();
    Tfrmwkf* f = open();
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), "ZZ");
    formCtl<DateEdit>(f, "DateEdit1")->clear();
    formCtl<DateEdit>(f, "DateEdit2")->setDate2(kDay);
    click(f, "BitBtn1");
    EXPECT_FALSE(f->Query1->Active());
    // No run came before, so a single row here would mean that the button had started the
    // generator in spite of the empty day.
    EXPECT_EQ(SqlValue("select count(*) from tbl_qnwf where tplant = 'ZZ'").toInt(), 0);
}

TEST_F(Dashboard, WeekAndMonthRangesComeFromTheLineCalendar)
{
    twoQns();
    // Rows of other lines in week 41 or November would widen the ranges, so they go first; W01 has
    // its calendar day in week 40 and is spared.
    RunSql("delete from week52 where f_year(date1) = 2027 and (wkno = 41 or f_month(date1) = 11) and line <> 'W01'");
    for (int i = 0; i < 7; ++i) calendar("W02", QDate(2027, 10, 11).addDays(i), 8, 0, 0, 41);
    calendar("W02", QDate(2027, 11, 3), 8, 0, 0, 44);
    calendar("W02", QDate(2027, 11, 27), 8, 0, 0, 47);
    Tfrmwkf* f = open();
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), "ZZ");
    formCtl<DateEdit>(f, "DateEdit1")->setDate2(kDay);
    QTest::mouseClick(formCtl<QRadioButton>(f, "xh2"), Qt::LeftButton);
    // Each radio button enables its own inputs, so it must be clicked before the fields that
    // belong to it are filled.
    EXPECT_FALSE(formCtl<DateEdit>(f, "DateEdit1")->isEnabled());
    EXPECT_TRUE(formCtl<SpinEdit>(f, "Edit1")->isEnabled());
    for (const char* e : {"Edit1", "Edit3"}) formCtl<SpinEdit>(f, e)->setValue2(2027);
    for (const char* e : {"Edit2", "Edit4"}) formCtl<SpinEdit>(f, e)->setValue2(41);
    click(f, "BitBtn1");
    EXPECT_EQ(f->loaded.from, QDate(2027, 10, 11));
    EXPECT_EQ(f->loaded.to, QDate(2027, 10, 17));
    QTest::mouseClick(formCtl<QRadioButton>(f, "xh3"), Qt::LeftButton);
    for (const char* e : {"Edit5", "Edit7"}) formCtl<SpinEdit>(f, e)->setValue2(2027);
    for (const char* e : {"Edit6", "Edit8"}) formCtl<SpinEdit>(f, e)->setValue2(11);
    click(f, "BitBtn1");
    // The month starts on its first day although the earliest day entered above is 3 November, but
    // it ends on the last calendar day, the 27th, not on the 30th.
    EXPECT_EQ(f->loaded.from, QDate(2027, 11, 1));
    EXPECT_EQ(f->loaded.to, QDate(2027, 11, 27));
    // years run through next year; a week without calendar day loads nothing
    formCtl<SpinEdit>(f, "Edit1")->setValue2(2099);
    // The upper limit follows the clock: 2099 is cut to the current year plus one. The 2027
    // entered above is thus in range from 2026 on.
    EXPECT_EQ(formCtl<SpinEdit>(f, "Edit1")->Value(), QDate::currentDate().year() + 1);
    RunSql("delete from week52 where f_year(date1) = 2006");
    // Emptied so that the count below shows whether the refused load generated anything.
    RunSql("delete from tbl_qnwf");
    QTest::mouseClick(formCtl<QRadioButton>(f, "xh2"), Qt::LeftButton);
    for (const char* e : {"Edit1", "Edit3"}) formCtl<SpinEdit>(f, e)->setValue2(2006);
    click(f, "BitBtn1");
    EXPECT_EQ(MessageService::last().text, "No line calendar day for the chosen period.");
    EXPECT_EQ(SqlValue("select count(*) from tbl_qnwf").toInt(), 0);
    // A refused load leaves `loaded` as it was, here the November range of the load before.
    EXPECT_EQ(f->loaded.from, QDate(2027, 11, 1));
}

TEST_F(Dashboard, TheDailyReportDrivesItHidden)
{
    twoQns();
    // This entry point takes its selection as arguments and hands back a form that is already
    // loaded, so no control is touched and no button clicked.
    auto* f = static_cast<Tfrmwkf*>(LoadWkfDashboard("ZZ", QString(), kDay));
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->Query1->RecordCount(), 2);
    EXPECT_EQ(f->loaded.from, kDay);
    EXPECT_EQ(f->loaded.to, kDay);
}

} // namespace
} // namespace wkftest
