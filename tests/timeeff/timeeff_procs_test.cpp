// The server procedures of the labour's time efficiency, the sewers' hours
// and the FAE SAH by customer, on the case table's two days.
#include "tests/timeeff/timeeff_fixture.h"

namespace timeefftest {
namespace {

using Procedures = TimeEffTest;

// Generates the day rows of plant ZZ. The ledger must be filled first, and a test may call this
// again to see what a second run keeps.
void generateDays(const QDate& d1 = kDay, const QDate& d2 = kDay.addDays(1))
{
    RunSql(QStringLiteral("execute procedure sp_gentmeff_new('ZZ', :x1, :x2)"), {d1, d2});
}

// The figures are worked out from the case table by hand, so a change in what the procedure counts
// or how it weighs a line shows up in a named column.
TEST_F(Procedures, DayFiguresCountTheLiveLedgerRowsWithOutputOnly)
{
    twoDays();
    // The range is one day wider than the data on both sides, to show that days without output get
    // a row too.
    generateDays(kDay.addDays(-1), kDay.addDays(2));
    // one row per day of the range
    EXPECT_EQ(SqlValue("select count(*) from tbl_tmeff_new where tplant = 'ZZ'").toInt(), 4);
    // Standard hours here are pieces times tmu: 400 * 0.5 + 360 * 0.25 = 290, and 275 without the
    // 60 pieces of aqty1. A section counts as half an hour, so the sewers' hours are (20 * 20 + 20
    // * 25) / 2 = 450 with the overtime sections and 400 without them. The two lb figures are
    // weighted by sections: (20 * 22 + 20 * 24) / 40 = 23. No hours are typed, so tmeff and diff
    // are 0 and pediff is minus pe1.
    const std::pair<const char*, double> cases[] = {
        {"tqty", 760},  {"tsah", 290},   {"tsah1", 275},  {"sah", 290.0 / 760}, {"eff", 29000.0 / 450}, {"eff1", 68.75},
        {"cu", 95},     {"pe1", 29000.0 / 450 * 0.95}, {"lb3wf", 23}, {"lb6wf", 22.5}, {"LBP", -0.5 * 100 / 23},
        {"tcsect", 36}, {"tceot", 4},    {"xjs", 19},     {"tmeff", 0},         {"diff", 0},             {"pediff", -29000.0 / 450 * 0.95}};
    for (const auto& [c, v] : cases) EXPECT_NEAR(dayValue(kDay, c), v, 1e-9) << c;
    EXPECT_NEAR(dayValue(kDay, "eff"), 64.44, 0.005);
    EXPECT_NEAR(dayValue(kDay, "pe1"), 61.22, 0.005);
    EXPECT_EQ(dayValue(kDay, "yr"), 2031);
    EXPECT_EQ(dayValue(kDay, "mn"), 3);
    EXPECT_EQ(dayValue(kDay, "wkno"), 11);   // ISO week
    EXPECT_NEAR(dayValue(kDay.addDays(1), "tsah"), 110, 1e-9);
    EXPECT_NEAR(dayValue(kDay.addDays(1), "cu"), 100, 1e-9);
    // the days before and after have no rows
    for (const QDate& d : {kDay.addDays(-1), kDay.addDays(2)}) {
        // dayValue turns a null or a missing row into 0 as well, so it is the row count of 4 above
        // that proves these days exist.
        EXPECT_EQ(dayValue(d, "tqty"), 0) << d.toString().toStdString();
        EXPECT_EQ(dayValue(d, "eff"), 0) << d.toString().toStdString();
        EXPECT_EQ(dayValue(d, "sah"), 0) << d.toString().toStdString();
    }
}

TEST_F(Procedures, TypedHoursAreKeptAndTheRowRuleAppliedAgain)
{
    twoDays();
    generateDays();
    // Sets the typed columns shrs and shrs1, and also spoils the calculated tsah. The next run
    // must keep the first two and bring tsah back to 290.
    RunSql("update tbl_tmeff_new set shrs = 320, shrs1 = 400, tsah = 1 where tplant = 'ZZ' and dt1 = :x1", {kDay});
    generateDays();
    // Both efficiencies divide the same 290 hours: by 320 for tmeff, 90.625, and by 400 for
    // tmeff1, 72.5. diff is tmeff less eff, pe2 is tmeff times the cu of 95 %, and pediff is pe2
    // less pe1.
    const std::pair<const char*, double> typed[] = {{"shrs", 320}, {"shrs1", 400}, {"tsah", 290}, {"tmeff", 90.625},
                                                    {"diff", 90.625 - 29000.0 / 450}, {"pe2", 290.0 / 320 * 95},
                                                    {"pediff", 290.0 / 320 * 95 - 29000.0 / 450 * 0.95}, {"tmeff1", 72.5}};
    for (const auto& [c, v] : typed) EXPECT_NEAR(dayValue(kDay, c), v, 1e-9) << c;
    EXPECT_NEAR(dayValue(kDay, "diff"), 26.18, 0.005);
    EXPECT_NEAR(dayValue(kDay, "pe2"), 86.09, 0.005);
    EXPECT_NEAR(dayValue(kDay, "pediff"), 24.87, 0.005);
    // a second run changes nothing
    const QStringList before = rows("select * from tbl_tmeff_new where tplant = 'ZZ' order by dt1");
    generateDays();
    EXPECT_EQ(rows("select * from tbl_tmeff_new where tplant = 'ZZ' order by dt1"), before);
}

TEST_F(Procedures, AMonthRowTakesThePeriodAsOne)
{
    twoDays();
    const QDate d1(2031, 3, 1), d2(2031, 3, 31);
    // The plant is passed in lower case here and in upper case on the second run. Both must reach
    // the one row stored under ZZ, which the count at the end confirms.
    RunSql("execute procedure sp_gentmeff('zz', :x1, :x2)", {d1, d2});
    auto month = [](const char* c) { return SqlValue(QStringLiteral("select %1 from tbl_tmeff where tplant = 'ZZ' and yr = 2031 and mn = 3").arg(QLatin1String(c))); };
    EXPECT_EQ(month("dt1").toDate(), d1);
    EXPECT_EQ(month("dt2").toDate(), d2);
    // Sums come first and ratios after: eff is 400 * 100 / 550 = 72.73, where the mean of the two
    // days (64.44 and 110) would be 87.22. In the same way lb3wf is weighted over all 50 sections,
    // 1120 / 50 = 22.4.
    const std::pair<const char*, double> cases[] = {{"tqty", 980}, {"tsah", 400}, {"sah", 400.0 / 980}, {"eff", 40000.0 / 550},
                                                    {"cu", 3900.0 / 40}, {"lb3wf", (22 * 20 + 24 * 20 + 20 * 10) / 50.0},
                                                    {"lb6wf", (20 * 20 + 25 * 20 + 20 * 10) / 50.0}, {"tmeff", 0}, {"diff", 0}};
    for (const auto& [c, v] : cases) EXPECT_NEAR(month(c).toDouble(), v, 1e-9) << c;
    // Only the hours are written here; tmeff and diff follow when the procedure runs again and
    // finds them.
    RunSql("update tbl_tmeff set shrs = 500 where tplant = 'ZZ' and yr = 2031 and mn = 3");
    RunSql("execute procedure sp_gentmeff('ZZ', :x1, :x2)", {d1, d2});
    EXPECT_NEAR(month("tmeff").toDouble(), 80, 1e-9);
    EXPECT_NEAR(month("diff").toDouble(), 80 - 40000.0 / 550, 1e-9);
    EXPECT_EQ(SqlValue("select count(*) from tbl_tmeff where tplant = 'ZZ'").toInt(), 1);
}

// The print month: two SL days, an FJ day, and rows that must not count.
void printRows()
{
    // Writes straight into the day table instead of generating from the ledger, so each figure can
    // be chosen freely. Columns not named in v are left to the table's defaults.
    auto day = [](const char* plant, const QDate& d, const TimeEffTest::Values& v) {
        QStringList cols{QStringLiteral("tplant"), QStringLiteral("dt1"), QStringLiteral("yr"), QStringLiteral("mn")};
        QVariantList values{QString::fromLatin1(plant), d, d.year(), d.month()};
        QStringList params{QStringLiteral(":x1"), QStringLiteral(":x2"), QStringLiteral(":x3"), QStringLiteral(":x4")};
        for (const auto& [k, x] : v) {
            cols << QString::fromStdString(k);
            values << x;
            // The value is appended before the placeholder is named, so the size is already its
            // number: the first extra column gets :x5.
            params << QStringLiteral(":x%1").arg(values.size());
        }
        RunSql(QStringLiteral("insert into tbl_tmeff_new (%1) values (%2)").arg(cols.join(','), params.join(',')), values);
    };
    day("SL", QDate(2031, 3, 10), {{"tqty", 760}, {"tsah", 290}, {"shrs", 320}, {"eff", 29000.0 / 450}, {"cu", 95},
                                   {"pe1", 29000.0 / 450 * 0.95}, {"tcsect", 36}, {"tceot", 4}, {"lb3wf", 23}, {"lb6wf", 22.5}});
    // This day has output but no hours, so it counts for quantity, standard hours and averages,
    // but not for tmeff.
    day("SL", QDate(2031, 3, 11), {{"tqty", 240}, {"tsah", 110}, {"shrs", 0}, {"eff", 70}, {"cu", 100}, {"pe1", 70},
                                   {"tcsect", 12}, {"tceot", 0}, {"lb3wf", 20}, {"lb6wf", 21}});
    day("FJ", QDate(2031, 3, 12), {{"tqty", 500}, {"tsah", 100}, {"shrs", 125}, {"eff", 60}, {"cu", 90}, {"pe1", 54},
                                   {"tcsect", 20}, {"tceot", 5}, {"lb3wf", 10}, {"lb6wf", 12}});
    // averaged over the days with output only: an SL day generated without output
    day("SL", QDate(2031, 3, 12), {{"tqty", 0}, {"tsah", 0}, {"shrs", 0}, {"eff", 0}, {"cu", 80}, {"pe1", 0},
                                   {"tcsect", 0}, {"tceot", 0}, {"lb3wf", 0}, {"lb6wf", 0}});
    // not counted: another factory, a day after the range
    day("ZZ", QDate(2031, 3, 12), {{"tqty", 9999}, {"tsah", 999}, {"shrs", 9}});
    day("SL", QDate(2031, 4, 1), {{"tqty", 9999}, {"tsah", 999}, {"shrs", 9}});
}

TEST_F(Procedures, ThePrintRowsOfAMonth)
{
    printRows();
    const QDateTime tm(QDate(2031, 4, 2), QTime(8, 0));
    ClientDataSet q;
    // The procedure is read like a table and gives one row for the whole period, with a set of
    // columns per factory. The time passed in comes back unchanged in tm.
    q.OpenWith(QStringLiteral("select * from sp_tmeffprint(:x1, :x2, :x3)"), {QDate(2031, 3, 1), QDate(2031, 3, 31), tm});
    ASSERT_EQ(q.RecordCount(), 1);
    auto v = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c))->AsFloat(); };
    EXPECT_EQ(q.FieldByName("tm")->AsDateTime(), tm);
    EXPECT_EQ(v("yr"), 2031);
    EXPECT_EQ(v("mn"), 3);
    // tmeff_sl is 290 * 100 / 320: the 110 standard hours of the day without typed hours stay out,
    // although tsah_sl is 400. cu_sl is the mean of 95 and 100; the day without output would pull
    // it down to 91.67. Factories without rows in the month read as 0. The totals add up the
    // factories, so tshrs is 320 + 125.
    const std::pair<const char*, double> cases[] = {
        {"tmeff_sl", 90.625}, {"qty_sl", 1000}, {"tsah_sl", 400}, {"shrs_sl", 320}, {"sah_sl", 0.4}, {"cu_sl", 97.5},
        {"csect_sl", 48}, {"ceot_sl", 4}, {"lb3_sl", 21.5}, {"lb6_sl", 21.75}, {"lbdiff_sl", 0.25},
        {"tmeff_fj", 80}, {"qty_fj", 500}, {"xjs_fj", 20}, {"diff_fj", 20}, {"pe_fj", 54},
        {"qty_gg", 0}, {"tmeff_rx", 0}, {"tqty", 1500}, {"tsah", 500}, {"tshrs", 445}, {"tcsect", 68}, {"tceot", 9}};
    for (const auto& [c, x] : cases) EXPECT_NEAR(v(c), x, 1e-9) << c;
    // eff and pe are plain means of the days with output, (64.44 + 70) / 2 and (61.22 + 70) / 2,
    // while xjs is a ratio of sums, 1000 / (48 + 4).
    EXPECT_NEAR(v("eff_sl"), 67.22, 0.005);
    EXPECT_NEAR(v("xjs_sl"), 19.23, 0.005);
    EXPECT_NEAR(v("pe_sl"), 65.61, 0.005);
    EXPECT_NEAR(v("diff_sl"), 90.625 - v("eff_sl"), 1e-9);
}

TEST_F(Procedures, TheNotepadKeepsOneRow)
{
    // The demo database already holds a note, so the table is emptied first. The first call then
    // has no row to replace and the second has one.
    RunSql("delete from tbl_tmeff_notepad");
    RunSql("execute procedure sp_update_tmeff_notepad('first')");
    RunSql("execute procedure sp_update_tmeff_notepad('second')");
    EXPECT_EQ(rows("select cast(remarks as varchar(100)) from tbl_tmeff_notepad"), QStringList{"second"});
}

TEST_F(Procedures, SewersHoursKeepTheTypedHours)
{
    twoDays();
    RunSql("execute procedure sp_updsewing_wkhrs('ZZ', :x1, :x2)", {kDay, kDay.addDays(1)});
    // The produced hours are the standard hours of the ledger, 290 and 110. The extra parentheses
    // keep the commas of the list from being read as macro arguments.
    EXPECT_EQ(rows("select dt1, prdhrs, yr, mn, eff from tbl_sewing_hrs where tplant = 'ZZ' order by dt1"),
              (QStringList{"2031-03-10|290|2031|3|0", "2031-03-11|110|2031|3|0"}));
    // A direct update leaves eff at 0; the next run keeps the 320 and works out 290 * 100 / 320.
    RunSql("update tbl_sewing_hrs set ondutyhrs = 320 where tplant = 'ZZ' and dt1 = :x1", {kDay});
    RunSql("execute procedure sp_updsewing_wkhrs('ZZ', :x1, :x2)", {kDay, kDay.addDays(1)});
    EXPECT_DOUBLE_EQ(SqlValue("select ondutyhrs from tbl_sewing_hrs where tplant = 'ZZ' and dt1 = :x1", {kDay}).toDouble(), 320);
    EXPECT_DOUBLE_EQ(SqlValue("select eff from tbl_sewing_hrs where tplant = 'ZZ' and dt1 = :x1", {kDay}).toDouble(), 90.625);
}

TEST_F(Procedures, CustomerRowsSplitOwnLinesAndSubcontractors)
{
    twoDays();
    // The job number differs from the other rows, so a leak into the wrong procedure would show as
    // customer YCUS, the first four characters of the number.
    ledger("S.OS1", 5, 1, kDay, {{"csect", 8}, {"aqty", 100}, {"diff", 100}, {"asah", 0.3}, {"j_no", QStringLiteral("YCUS2002")}});
    // an output in diff without pieces makes no row: no group of output 0
    ledger("T903", 6, 1, kDay, {{"csect", 8}, {"aqty", 0}, {"diff", 50}, {"asah", 0.3}, {"j_no", QStringLiteral("XCUS3003")}});
    EXPECT_EQ(rows("select cust, prod, prjno, wo, line, cstyle, act_output from sp_gentmeff_customer('ZZ', '2031-03-10', "
                   "'2031-03-10') order by line"),
              (QStringList{"ZCUS|B|ZCUS1001|W1|T901|ST1|400", "ZCUS|B|ZCUS1001|W2|T902|ST2|360"}));
    // The rate per piece is the sum of the SAH parts, 0.5 for T901 and 0.25 for T902, so 200 + 90
    // = 290. This agrees with the total that the day figures reach through tmu.
    EXPECT_NEAR(SqlValue("select sum(fae_gsd * act_output) from sp_gentmeff_customer('ZZ', '2031-03-10', '2031-03-10')").toDouble(),
                290, 1e-9);
    // The range takes in the second day as well, yet T901's output of that day must not appear,
    // since only the sub-contractor's line belongs here.
    EXPECT_EQ(rows("select cust, line, act_output from sp_gentmeff_customer_out('ZZ', '2031-03-10', '2031-03-11')"),
              QStringList{"YCUS|S.OS1|100"});
}

// The demo rows are placed relative to the current date, so the expected days and month are worked
// out from today.
TEST_F(Procedures, TheDemoHoldsSlsLastThirtyDaysTheLastMonthAndANote)
{
    const QDate today = QDate::currentDate();
    EXPECT_EQ(SqlValue("select count(*) from tbl_tmeff_new where tplant = 'SL' and dt1 >= :x1 and dt1 <= :x2",
                       {today.addDays(-30), today.addDays(-1)}).toInt(), 30);
    // hours at 105 % of the earned hours, the row rule applied
    EXPECT_GT(SqlValue("select count(*) from tbl_tmeff_new where tplant = 'SL' and shrs > 0").toInt(), 0);
    // Counts the rows that break either rule, with a small tolerance for rounding. The check
    // before it makes sure there are rows with hours, since otherwise 0 would prove nothing.
    EXPECT_EQ(SqlValue("select count(*) from tbl_tmeff_new where tplant = 'SL' and shrs > 0 "
                       "and (abs(shrs - round(tsah * 1.05)) > 0.001 or abs(tmeff - tsah * 100 / shrs) > 0.001)").toInt(), 0);
    // Going back from the first of the month also gives the right year in January.
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
    EXPECT_EQ(SqlValue("select count(*) from tbl_tmeff where tplant = 'SL' and yr = :x1 and mn = :x2", {first.year(), first.month()}).toInt(), 1);
    EXPECT_FALSE(SqlValue("select cast(remarks as varchar(200)) from tbl_tmeff_notepad").toString().isEmpty());
}

} // namespace
} // namespace timeefftest
