// The output and on-hold procedures and views on the case table: what an
// output row is, the SMV bases, the fourteen figures, the year-on-year rows,
// the on-hold modes and the week and month lists.
#include "tests/analysisrun/output_fixture.h"

using namespace outrep;

class OutputProcedures : public OutputTest {
protected:
    void SetUp() override
    {
        OutputTest::SetUp();
        tm = QDateTime::currentDateTime();
        tm.setTime(QTime(tm.time().hour(), tm.time().minute(), tm.time().second(), 321));
    }
    void run(const char* proc, const QVariantList& args) { runStamped(tm, proc, args); }
    QStringList rowsOfRun(const char* sql) { return tableRows(QString::fromLatin1(sql), tm); }
    // sp_analysis_temp4_new in year mode (1), date mode (2), week or month
    // range (3, 4) with the other arguments as given.
    void runSect(const QString& fty, const QString& ws, const QString& cust, int mode, int year, const QDate& d1, const QDate& d2,
                 const QList<int>& ranges = {0, 0, 0, 0, 0, 0, 0, 0})
    {
        QVariantList a{fty, ws, cust, mode, year, d1, d2};
        for (int v : ranges) a << v;
        run("sp_analysis_temp4_new", a);
    }
    QDateTime tm;
};

// An output row is a live row with a product code and at least one piece:
// the sentinel day (diff 0.01), the removed row, the row without product
// code and the 850-only row are in no view.
TEST_F(OutputProcedures, OutputRowsLeaveOutTheRowsThatMustNotCount)
{
    smvRows();
    EXPECT_EQ(rows("select dt1, tplant, tshop, j_no, yr, mn, diff, sect from view_output where tplant = 'ZZ' order by dt1"),
              (QStringList{"2025-03-01|ZZ|ZA1|ZCU1-001|2025|3|430|22", "2025-03-02|ZZ|ZA1|ZCU1-001|2025|3|360|18",
                           "2025-04-01|ZZ|ZA1|ZCU1-001|2025|4|100|10"}));
    EXPECT_EQ(rows("select curr_date, factory, workshop, not_sect, not_output from view_dailyoutput_line where factory = 'ZZ' order by 1"),
              (QStringList{"2025-03-01|ZZ|ZA1|20|400", "2025-03-02|ZZ|ZA1|18|360", "2025-04-01|ZZ|ZA1|10|100"}));
}

// SMV per piece = sections x 30 / output, on the rows with output of the
// kind: NoT 38 x 30 / 760 = 1.50, CsT 2 x 30 / 30 = 2.00; a year without
// output gives zeros.
TEST_F(OutputProcedures, SmvBasesOfTheComparison)
{
    smvRows();
    // a chase-only day: its NoT sections stay out of the NoT base; April's
    // row counts in the year
    day(QStringLiteral("TZA11"), QStringLiteral("ZA1"), 20, kMar.addDays(9), {{"csect", 4}, {"ceot", 1}, {"aqty", 0}, {"aqty1", 10}, {"diff", 10.01}});
    EXPECT_EQ(rows("select o_sect01, o_diff01, o_sect001, o_sect02, o_diff02, o_sect002, o_sect11, o_diff11, o_sect011, o_sect12, "
                   "o_diff12, o_sect012 from sp_analysis_temp5_smv('ZZ', 2025, 2024)"),
              QStringList{"52|860|48|3|40|3|0|0|0|0|0|0"});
    EXPECT_EQ(rows("select o_sect1, o_diff1, o_sect01, o_sect2, o_diff2, o_sect02 from sp_analysis_temp4_smv('ZZ', 2025)"),
              QStringList{"52|860|48|3|40|3"});
    // dates, workshop and customer group narrow the sums; empty is all
    struct Case { const char* ws; const char* cust; const char* expected; };
    const Case cases[] = {{"", "", "38|760|38|2|30|2"}, {"ZA1", "ZCU1", "38|760|38|2|30|2"}, {"ZA2", "", "0|0|0|0|0|0"},
                          {"", "ZCV", "0|0|0|0|0|0"}};
    for (const Case& c : cases)
        EXPECT_EQ(rowsOf(sched(), QStringLiteral("select o_sect1, o_diff1, o_sect01, o_sect2, o_diff2, o_sect02 from "
                                                 "sp_analysis_temp4_smv_2('ZZ', '2025-03-01', '2025-03-02', '%1', '%2')")
                                      .arg(QLatin1String(c.ws), QLatin1String(c.cust))),
                  QStringList{QString::fromLatin1(c.expected)})
            << c.ws << "/" << c.cust;
}

// The fourteen rows of a plant in the March column of the year mode.
TEST_F(OutputProcedures, FourteenRowsOfTheMonth)
{
    smvRows();
    runSect(QStringLiteral("ZZ"), QString(), QString(), 1, 2025, QDate(), QDate());
    EXPECT_EQ(rowsOfRun("select seq, tplant, typ, round(m3, 4), m2, m4 from analysis_tmp4 where tm = :tm order by seq"),
              (QStringList{"1|ZZ|Sect Hr|38|0|10", "2|ZZ|Total Output|760|0|100", "3|ZZ|SMV/pc|1.5|0|3",
                           "4|ZZ|Output / Sect Hr|20|0|10", "5|ZZ|Chase back Sect Hr|2|0|0", "6|ZZ|Chase back Output|30|0|0",
                           "7|ZZ|Chase back SMV/pc|2|0|0", "8|ZZ|Sect Hr - NoT+CsT|40|0|10", "9|ZZ|Total Output - NoT+CsT|790|0|100",
                           "10|ZZ|SMV/pc - NoT+CsT|1.519|0|3", "11|ZZ|Default SMV/pc|1.4634|0|0", "12|ZZ|Lines|1|0|1",
                           "13|ZZ|Output / Line / Day|380|0|100", "14|ZZ|Opt Perf Eff %|77.6316|0|0"}));
    // date mode: one column; a workshop without output leaves no plant
    runSect(QStringLiteral("ZZ"), QString(), QString(), 2, 0, kMar, kMar.addDays(30));
    EXPECT_EQ(rowsOfRun("select seq, m1, m2 from analysis_tmp4 where tm = :tm and seq in (2, 13) order by seq"),
              (QStringList{"2|760|", "13|380|"}));
    runSect(QStringLiteral("ZZ"), QStringLiteral("ZA2"), QString(), 1, 2025, QDate(), QDate());
    EXPECT_TRUE(rowsOfRun("select seq from analysis_tmp4 where tm = :tm").isEmpty());
}

// Week and month ranges: the first twelve ISO weeks or months in the order of
// v_weekofyear / v_monthofyear; the run's own rows replace the stamp's.
TEST_F(OutputProcedures, WeekAndMonthColumns)
{
    smvRows();
    // 2025-W09 holds 1 and 2 March (Saturday, Sunday), W14 the April row
    runSect(QStringLiteral("ZZ"), QString(), QString(), 3, 0, QDate(), QDate(), {2025, 8, 2025, 30, 0, 0, 0, 0});
    EXPECT_EQ(rowsOfRun("select m1, m2, m6, m7, m12 from analysis_tmp4 where tm = :tm and seq = 2"), QStringList{"0|760|0|100|0"});
    EXPECT_EQ(rows("select first 3 wk from v_weekofyear where yrwk >= '2025-08' order by yrwk"), (QStringList{"2025-08", "2025-09", "2025-10"}));
    // a range across the year end: 2026 has 53 weeks
    EXPECT_EQ(rows("select wk from v_weekofyear where yrwk >= '2026-52' and yrwk <= '2027-01' order by yrwk"),
              (QStringList{"2026-52", "2026-53", "2027-01"}));
    runSect(QStringLiteral("ZZ"), QString(), QString(), 4, 0, QDate(), QDate(), {0, 0, 0, 0, 2025, 2, 2025, 4});
    EXPECT_EQ(rowsOfRun("select m1, m2, m3, m4 from analysis_tmp4 where tm = :tm and seq = 2"), QStringList{"0|760|100|"});
    EXPECT_EQ(rows("select yrmn, mn from v_monthofyear where yrmn >= '2025-02' and yrmn <= '2025-04' order by yrmn"),
              (QStringList{"2025-02|Feb 2025", "2025-03|Mar 2025", "2025-04|Apr 2025"}));
    EXPECT_EQ(rows("select min(yrmn), max(yrmn) from v_monthofyear"),
              QStringList{QStringLiteral("2006-01|%1-12").arg(QDate::currentDate().year() + 1)});
    EXPECT_EQ(rowsOfRun("select count(*) from analysis_tmp4 where tm = :tm"), QStringList{"14"});
}

// Year on year: rows only for months with output, the total and chase-back
// series of each year at 25k + m and 25k + 12 + m.
TEST_F(OutputProcedures, YearOnYearRows)
{
    smvRows();
    smvRows(QStringLiteral("ZZ"), QDate(2024, 11, 1), 11);
    run("sp_analysis_temp5", {2024, 2025, QStringLiteral("ZZ")});
    EXPECT_EQ(rowsOfRun("select seq, typ, mn, act from analysis_tmp5 where tm = :tm order by seq"),
              (QStringList{"11|2024 Total O/P  |Nov|790", "12|2024 Total O/P  |Dec|100", "23|2024 Chase Back O/P  |Nov|30",
                           "24|2024 Chase Back O/P  |Dec|0", "28|2025 Total O/P  |Mar|790", "29|2025 Total O/P  |Apr|100",
                           "40|2025 Chase Back O/P  |Mar|30", "41|2025 Chase Back O/P  |Apr|0"}));
    // another plant's text leaves the stamp empty again
    run("sp_analysis_temp5", {2024, 2025, QStringLiteral("KBT")});
    EXPECT_TRUE(rowsOfRun("select seq from analysis_tmp5 where tm = :tm").isEmpty());
}

// On-hold: date mode one row per line day, month and week mode one per line
// and period; lsect counts the on-hold codes (not the meeting code e2).
TEST_F(OutputProcedures, OnHoldModes)
{
    onholdDays();
    const QDate d1 = kMar, d2 = kMar.addDays(30);
    struct Case { const char* name; QVariantList args; QStringList expected; };
    const Case cases[] = {
        {"date", {QStringLiteral("ZZ"), QStringLiteral("ZA1"), d1, d2, 0, 0, 0, 0, 0, 0},
         {"ZZ|ZA1|TZA11|2025|3|1|20|1.5|1|0|0|0|1|0|0|0.5", "ZZ|ZA1|TZA11|2025|3|2|20|2|0|0|2|0|0|0|0|0"}},
        {"month", {QStringLiteral("ZZ"), QString(), d1, d2, 2025, 0, 2025, 0, 3, 3},
         {"ZZ|ZA1|TZA11|2025|3|0|40|3.5|1|0|2|0|1|0|0|0.5"}},
        {"week", {QStringLiteral("ZZ"), QStringLiteral("ZA1"), d1, d2, 2025, 9, 2025, 9, 0, 0},
         {"ZZ|ZA1|TZA11|2025|9|0|40|3.5|1|0|2|0|1|0|0|0.5"}},
        {"week before", {QStringLiteral("ZZ"), QString(), d1, d2, 2025, 8, 2025, 8, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        run("sp_onhold", c.args);
        EXPECT_EQ(rowsOfRun("select tplant, tshop, line, yr, mm, dd, csect, lsect, a2, b2, c2, d2, e2, f2, g2, h2 from tmp_onholdtime "
                            "where tm = :tm order by yr, mm, dd"),
                  c.expected)
            << c.name;
    }
}

// A customer group: only its QNs' planned sections and QN-day codes.
TEST_F(OutputProcedures, OnHoldOfOneCustomer)
{
    onholdDays();
    customerQns();
    run("sp_onhold_cust", {QStringLiteral("ZZ"), QStringLiteral("ZA1"), kMar, kMar.addDays(30), 0, 0, 0, 0, 0, 0, QStringLiteral("ZCU1")});
    EXPECT_EQ(rowsOfRun("select line, yr, mm, dd, csect, lsect, a2, b2, e2 from tmp_onholdtime where tm = :tm"),
              QStringList{"TZA11|2025|3|1|12|1|1|0|0.5"});
}
