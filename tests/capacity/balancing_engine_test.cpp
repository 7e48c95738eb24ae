// The balancing-sheet engine: week slots, option 1 of plant ZB from its
// lines, calendar, workforce, projection and CWO copy, the derived elements,
// the week roll-up and the period totals.
#include "tests/capacity/balancing_fixture.h"

#include "capacity/balancing/weekrollup.h"


namespace balancing_engine_tests {
using namespace balancingtest;

// Runs the balancing procedures on plant ZB's small data set and compares the rows they write with
// figures worked out by hand. A sheet row is keyed by option (seq) and element (seq1) and holds
// one column per month; its weekly rows hold six slots per month. Tests that need a filled option
// 1 call buildCurr first, then change a source table or post weeks, and recompute before reading a
// month. Later tests also check which rows a repeated run leaves unwritten, using the record
// version and the fingerprint kept in tbl_cap_elem_fp.
class BalancingEngine : public BalancingDb {};

TEST_F(BalancingEngine, WeekSlotsFollowTheCapacityWeeks)
{
    struct Case {
        int yr, m;
        QList<double> days;   // element 8 per slot
        int slotCount;
        QString weekRange;
    };
    // March 2027 starts on a Monday, so its Sunday weeks hold 6, 6, 6 and 6 working days and then
    // the 29th to 31st, 3 days: five slots, and the sixth must be 0. February 2026 starts on a
    // Sunday and fills exactly four weeks.
    const Case cases[] = {
        {2027, 3, {6, 6, 6, 6, 3, 0}, 5, "10|14"},
        {2027, 5, {1, 6, 6, 6, 6, 1}, 6, "18|23"},   // May 1 (Saturday) alone
        {2026, 2, {6, 6, 6, 6, 0, 0}, 4, "6|9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m);
        run(QStringLiteral("execute procedure sp_cap_gen_simftywk('ZB', %1, 1, %2)").arg(c.yr).arg(c.m));
        EXPECT_EQ(weeks(1, 8, c.m, c.yr), c.days);
        // The number of slots in use is itself kept as element 19, in the first slot.
        EXPECT_EQ(weeks(1, 19, c.m, c.yr).first(), c.slotCount);
        EXPECT_EQ(rows(QStringLiteral("select min(wkno), max(wkno) from tbl_cap_wkno_new where yr = %1 and m1 = %2 "
                                      "and wkno > 0").arg(c.yr).arg(c.m)).first(), c.weekRange);
        EXPECT_EQ(value(QStringLiteral("select count(*) from tbl_cap_ftyelements_wk where tplant = 'ZB' and yr = %1 "
                                       "and m1 = %2 and seq = 1").arg(c.yr).arg(c.m)).toInt(), 51);
    }
    // The month's calendar option is made when missing.
    EXPECT_EQ(value("select opt_c from tbl_cap_optc where tplant = 'ZB' and yr = 2027 and m1 = 3").toInt(), 1);
    // An unknown plant gets nothing.
    run("execute procedure sp_cap_gen_simftywk('ZZ', 2027, 1, 3)");
    // Both entry points are tried, since either could leave rows behind for a plant that does not
    // exist.
    run("execute procedure sp_cap_updftyelements_new('ZZ', 2027, 1, 'Curr')");
    EXPECT_EQ(value("select count(*) from tbl_cap_ftyelements_wk where tplant = 'ZZ'").toInt(), 0);
    EXPECT_EQ(value("select count(*) from tbl_cap_ftyelements where tplant = 'ZZ'").toInt(), 0);
}

TEST_F(BalancingEngine, OptionOneOfMarchFromItsSources)
{
    buildCurr();
    EXPECT_EQ(value("select count(*) from tbl_cap_ftyelements where tplant = 'ZB' and yr = 2027 and seq = 1").toInt(), 51);
    EXPECT_EQ(value("select sdesc from tbl_cap_ftyelements where tplant = 'ZB' and yr = 2027 and seq = 1 and seq1 = 7")
                  .toString(), "Curr");
    struct Case {
        int e;
        double v;
    };
    // The figures chain: 320 people x 270 hours = 86400 (80); x 0.70 x 0.97 = 58665.6 (7); / 0.4 =
    // 146664 (17). The projection of 4 x 10,000 at 0.5 gives 20000 hours (22), which is 34.0915 %
    // of element 7 (18) and, of 320 people, 109.0929 (24), leaving 210.9071 (91).
    const Case cases[] = {
        {1, 2}, {8, 27}, {9, 270}, {2, 10}, {69, 320}, {90, 0}, {4, 320}, {89, 97}, {87, 70}, {88, 0.4},
        {80, 86400}, {7, 58665.6}, {17, 146664}, {76, 53637.12}, {77, 134092.8},
        {21, 40000}, {22, 20000}, {23, 0.5}, {24, 109.0929}, {18, 34.0915}, {34, 38665.6}, {35, 17.7953},
        {75, 106664}, {91, 210.9071},
        // CWO: 1,000 at 0.3 stocked in by the standard-ahead T3, 500 at 0.4 by the aT3
        {85, 1500}, {84, 500}, {32, 1000}, {33, 300}, {71, 500}, {70, 200}, {3, 1}, {19, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.e);
        // The expected values are rounded to at most four decimals, so the tolerance is half a
        // unit of the fourth.
        EXPECT_NEAR(month(1, c.e, 3), c.v, 5e-5);
    }
    EXPECT_EQ(weeks(1, 8, 3), QList<double>({6, 6, 6, 6, 3, 0}));
    EXPECT_EQ(weeks(1, 9, 3), QList<double>({60, 60, 60, 60, 30, 0}));
    // The first week alone follows the same chain: 320 x 60 hours x 0.70 x 0.97 = 13036.8.
    EXPECT_NEAR(weeks(1, 7, 3)[0], 13036.8, 1e-6);
    // The 1,000 pieces fall in the first slot through their bt3dt of 5 March; their t3dt and at3dt
    // of 10 March would put them in the second. The 500 pieces fall in the third slot through
    // their at3dt of 16 March.
    EXPECT_EQ(weeks(1, 85, 3), QList<double>({1000, 0, 500, 0, 0, 0}));
    // Weekly "Def." is option 1's month, its percentage 100.
    EXPECT_EQ(rows("select ttl, wfp from tbl_cap_ftyelements_wk where tplant = 'ZB' and yr = 2027 and m1 = 3 "
                   "and seq = 1 and seq1 = 9"),
              QStringList({"270|100"}));
    // April's projection is its own; the option-2 calendar day, the inactive,
    // non-assembly and workshop-less lines count nowhere.
    EXPECT_EQ(month(1, 21, 4), 7000);
    EXPECT_EQ(month(1, 1, 4), 2);
    // 999, -888, -333 and -666 keep fmn null; option 1 too.
    EXPECT_EQ(value("select count(*) from tbl_cap_ftyelements where tplant = 'ZB' and fmn is not null").toInt(), 0);
}

TEST_F(BalancingEngine, DerivedElementsOfAMonth)
{
    // Expected figures to the decimals they are written with.
    struct Case {
        const char* name;
        double e160, e84;
        // Pairs of result column and expected text; the text also sets how many decimals are
        // compared.
        QList<std::pair<const char*, const char*>> expected;
    };
    // Without sub-contract, 300 x 200 = 60000, x 0.70 x 0.97 = 40740, and 36000 / 40740 = 88.37 %.
    // With 5000 pieces in e160, 5000 x 0.4 = 2000 hours raise the capacity to 42740, so e18 falls
    // to 84.23 %; the 30000 CWO hours are 70.19 % of it and e150 is 30000 - 42740 = -12740.
    const Case cases[] = {
        {"capacity chain", 0, 0,
         {{"e80", "60000"}, {"e7", "40740"}, {"e17", "101850"}, {"e100", "40740"}, {"e18", "88.37"}, {"e34", "4740"},
          {"e35", "2.909"}, {"e75", "11850"}, {"e24", "265.10"}, {"e91", "34.90"}}},
        {"sub-contract and CWO", 5000, 30000,
         {{"e163", "5000"}, {"e99", "2000"}, {"e100", "42740"}, {"e18", "84.23"}, {"e35", "3.94"}, {"e75", "16850"},
          {"e180", "70.19"}, {"e181", "7.45"}, {"e150", "-12740"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSqlQuery q(sched());
        // The procedure takes its arguments by position: e84 fills %1 and e160 fills %2, the
        // reverse of their order in Case.
        ASSERT_TRUE(q.exec(QStringLiteral("select * from sp_cap_elem_formula(0, 300, 25, 200, 90000, 36000, %1, 70, 0.4, 97, "
                                          "%2, 0, 0, 0, 0, 0, 0)").arg(c.e84).arg(c.e160)));
        ASSERT_TRUE(q.next());
        for (const auto& [col, v] : c.expected) {
            SCOPED_TRACE(col);
            const QString want = QString::fromLatin1(v);
            const int dot = int(want.indexOf(QLatin1Char('.')));
            // "88.37" has its dot at index 2 of 5 characters, giving 2 decimals; "-12740" has no
            // dot and is compared as a whole number.
            const int decimals = dot < 0 ? 0 : int(want.size()) - dot - 1;
            EXPECT_EQ(QString::number(q.value(QString::fromLatin1(col)).toDouble(), 'f', decimals), want);
        }
    }
    // Divisors of 0 give 0.
    EXPECT_EQ(rows("select e2, e17, e18, e23, e24, e35, e180, e181 from sp_cap_elem_formula(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
                   "0, 0, 0, 0, 0, 0, 0)"),
              QStringList({"0|0|0|0|0|0|0|0"}));
}

TEST_F(BalancingEngine, WeeksRollUpIntoTheMonth)
{
    buildCurr();
    run("execute procedure sp_cap_updftyelements_new1('ZB', 2027, 3, 'Balancing 1', 3)");
    // A stale sixth slot must not count: March has five.
    setWeeks(3, 87, 3, {70, 70, 72, 68, 70, 99});
    // The five real slots sum to 40 + 48 + 48 + 48 + 16 = 200, where counting the sixth would give
    // 700. Element 87 is averaged instead: 350 / 5 = 70.
    setWeeks(3, 9, 3, {40, 48, 48, 48, 16, 500});
    recompute(3);
    EXPECT_NEAR(month(3, 87, 3), 70.0, 1e-9);
    EXPECT_EQ(month(3, 9, 3), 200);
    // The recompute does more than skip the stale slot: it sets the stored value back to 0.
    EXPECT_EQ(weeks(3, 9, 3)[5], 0);
    EXPECT_EQ(weeks(3, 87, 3)[5], 0);
}

// The forms' month figure of a posted week is the one the engine keeps.
TEST_F(BalancingEngine, FormRollUpMatchesTheEngine)
{
    buildCurr();
    run("execute procedure sp_cap_updftyelements_new1('ZB', 2027, 3, 'Balancing 1', 3)");
    struct Case {
        int e, m, slotCount;
        std::array<double, 6> w;
        double month;
    };
    // Elements 87 and 4 are averaged over the slots in use, as in 1930 / 6 for the six slots of
    // May; 9, 8, 160 and 162 are summed, as in 1000 + 500 + 300 = 1800.
    const Case cases[] = {
        {87, 3, 5, {70, 70, 72, 68, 70, 0}, 70},
        {9, 3, 5, {40, 48, 48, 48, 16, 0}, 200},
        {4, 5, 6, {320, 320, 320, 320, 320, 330}, 1930.0 / 6},
        {8, 5, 6, {1, 6, 6, 6, 6, 1}, 26},
        {160, 5, 6, {0, 1000, 500, 0, 0, 300}, 1800},
        {162, 3, 5, {300, 0, 0, 0, 0, 0}, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("e%1 m%2").arg(c.e).arg(c.m).toStdString());
        EXPECT_EQ(weeks(3, 19, c.m).first(), c.slotCount);
        // The cases share one sheet and are not undone, so each posts a different element.
        setWeeks(3, c.e, c.m, QList<double>(c.w.begin(), c.w.end()));
        recompute(3);
        // The same six values go through the C++ roll-up and, by way of the stored weeks, through
        // the procedure; both must reach the same month figure.
        EXPECT_NEAR(WeekRollup::monthValue(c.e, c.w, c.slotCount), c.month, 1e-9);
        EXPECT_NEAR(month(3, c.e, c.m), c.month, 1e-9);
    }
    // With no slots in use the average has no divisor, and the result is 0 even though weeks are
    // filled.
    EXPECT_EQ(WeekRollup::monthValue(87, {70, 70, 70, 70, 0, 0}, 0), 0);
}

TEST_F(BalancingEngine, PeriodTotalsByTheCatalogueRule)
{
    // A last version's rows as stored, and the same under a region key.
    for (const char* table : {"tbl_cap_ftyelements", "tbl_cap_ftyelements_slfj"}) {
        // The key has to match the table, because the period procedure receives only the key and
        // must find the right table from it.
        const QString key = QLatin1String(table).endsWith(QLatin1String("slfj")) ? "SL+FJ" : "ZB";
        // Each string is seq1 followed by m1 to m4. The fourth month holds large values that would
        // show at once if a total over months 1 to 3 took them in.
        for (const char* r : {"9, 200, 180, 210, 999", "87, 70, 60, 80, 99", "80, 60000, 20000, 0, 50000"})
            run(QStringLiteral("insert into %1 (tplant, yr, seq, seq1, m1, m2, m3, m4) values ('%2', 2027, -1, %3)")
                    .arg(QLatin1String(table), key, QLatin1String(r)));
        // must not count: another option's row of the same element
        run(QStringLiteral("insert into %1 (tplant, yr, seq, seq1, m1, m2, m3, m4) values ('%2', 2027, 1, 9, 1, 1, 1, 1)")
                .arg(QLatin1String(table), key));
    }
    struct Case {
        const char* key;
        const char* table;
        int a, b;
        double e9, e87;
    };
    // Element 9 is summed: 200 + 180 + 210 = 590. Element 87 is weighted by element 80: (70 x
    // 60000 + 60 x 20000 + 80 x 0) / 80000 = 67.5, where a plain average would give 70. The
    // reversed range 4 to 3 covers no month; it runs after ZB already holds 590, so an old total
    // must not survive it.
    const Case cases[] = {
        {"ZB", "tbl_cap_ftyelements", 1, 3, 590, 67.5},
        {"SL+FJ", "tbl_cap_ftyelements_slfj", 1, 3, 590, 67.5},
        {"ZB", "tbl_cap_ftyelements", 4, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2-%3").arg(c.key).arg(c.a).arg(c.b).toStdString());
        run(QStringLiteral("execute procedure sp_cap_updftyelementttl_period_new('%1', 2027, -1, %2, %3)")
                .arg(c.key).arg(c.a).arg(c.b));
        // Returns the QVariant unconverted, so that option 1's untouched null can be told from a
        // total of 0.
        auto ttl1 = [&](int e, int seq) {
            return value(QStringLiteral("select ttl1 from %1 where tplant = '%2' and yr = 2027 and seq = %3 and seq1 = %4")
                             .arg(c.table, c.key).arg(seq).arg(e));
        };
        EXPECT_NEAR(ttl1(9, -1).toDouble(), c.e9, 1e-9);
        EXPECT_NEAR(ttl1(87, -1).toDouble(), c.e87, 1e-9);
        EXPECT_TRUE(ttl1(9, 1).isNull());
    }
    // The last version's yearly total.
    run("execute procedure sp_cap_updftyelements_new('ZB', 2027, -1, '')");
    // The yearly total takes in the fourth month that the period left out: 590 + 999 = 1589.
    EXPECT_EQ(value("select ttl from tbl_cap_ftyelements where tplant = 'ZB' and yr = 2027 and seq = -1 and seq1 = 9")
                  .toDouble(), 1589);
}

TEST_F(BalancingEngine, OptionOneFollowsTheCalendarOthersKeepTheirInputs)
{
    buildCurr();
    run("execute procedure sp_cap_updftyelements_new1('ZB', 2027, 3, 'Balancing 1', 3)");
    // 8 to 13 March are six working days. Halving their sections from 20 to 10 takes 5 hours off
    // each, so option 1 drops from 270 to 240.
    run("update tplant_wk52 set secto = 10 where tplant = 'ZB' and opt_c = 1 and date1 between '2027-03-08' and '2027-03-13'");
    recompute(1);
    recompute(3);
    EXPECT_EQ(month(1, 9, 3), 240);
    // Option 3 was also recomputed, yet it keeps the 270 hours it started with.
    EXPECT_EQ(month(3, 9, 3), 270);
}

} // namespace balancing_engine_tests

namespace balancing_engine_tests {

TEST_F(BalancingEngine, PastRecordsFollowTheReferencePeriod)
{
    buildCurr();
    // must not count: a past year's row keeps its record
    run("insert into tbl_cap_ftyelements (tplant, yr, seq, seq1, ref1) values ('ZB', 2025, 1, 8, 5)");
    // The fixture removes ZB's reference period, so the past record starts at 0.
    EXPECT_EQ(value("select ref1 from tbl_cap_ftyelements where tplant = 'ZB' and yr = 2027 and seq = 1 and seq1 = 9")
                  .toDouble(), 0);
    // March 2027 as a one-month period: 27 working days, 270 hours.
    run("insert into tbl_cap_date (tplant, stdt, m1, dt1, sel) values ('ZB', '2027-03-31', 1, '2027-03-01', 1)");
    run("execute procedure sp_cap_updpastrecord('ZB')");
    // The record of element 2 is 270 / 27 = 10. The projection, element 21, gets none from the
    // period and stays 0.
    EXPECT_EQ(rows("select seq1, ref1 from tbl_cap_ftyelements where tplant = 'ZB' and yr = 2027 and seq = 1 "
                   "and seq1 in (2, 8, 9, 21) order by seq1"),
              QStringList({"2|10", "8|27", "9|270", "21|0"}));
    EXPECT_EQ(value("select ref1 from tbl_cap_ftyelements where tplant = 'ZB' and yr = 2025 and seq1 = 8").toDouble(), 5);
}

// The past records a build works out from its months' calendar figures are
// those read afresh from the calendar: refreshing them afterwards writes no row.
TEST_F(BalancingEngine, PastRecordsOfABuildAreThoseReadAfresh)
{
    buildCurr();
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        const char* change;
    };
    // The last case puts March on calendar option 2 and nothing puts it back, so a case added
    // after it would run on that calendar.
    const Case cases[] = {
        {"whole months and a part of one at each end", "2027-01-20", "2027-04-10", nullptr},
        {"one whole month", "2027-03-01", "2027-03-31", nullptr},
        {"less than a month", "2027-03-03", "2027-03-17", nullptr},
        {"reaching into the year before", "2026-11-15", "2027-02-14", nullptr},
        {"a month of the period on calendar option 2", "2027-01-20", "2027-04-10",
         "update tbl_cap_optc set opt_c = 2 where tplant = 'ZB' and yr = 2027 and m1 = 3"},
    };
    // rdb$record_version changes when a later transaction writes the row, so comparing it also
    // catches a rewrite with equal values.
    const QString refs = QStringLiteral(
        "select seq1, ref1, ref2, rdb$record_version from tbl_cap_ftyelements where tplant = 'ZB' and yr = 2027 "
        "and seq = 1 order by seq1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Leaves the plant with just the one reference period of this case.
        run("delete from tbl_cap_date where tplant = 'ZB'");
        run(QStringLiteral("insert into tbl_cap_date (tplant, stdt, m1, dt1, sel) values ('ZB', '%1', 1, '%2', 1)")
                .arg(QLatin1String(c.to), QLatin1String(c.from)));
        if (c.change)
            run(QLatin1String(c.change));
        recompute(1);
        const QStringList built = rows(refs);
        // If the build had left the records at 0, the comparison below could pass without proving
        // anything.
        ASSERT_NE(value("select ref1 from tbl_cap_ftyelements where tplant = 'ZB' and yr = 2027 and seq = 1 "
                        "and seq1 = 8").toDouble(), 0);
        run("execute procedure sp_cap_updpastrecord('ZB')");
        EXPECT_EQ(rows(refs), built);
    }
}

} // namespace balancing_engine_tests

namespace balancing_engine_tests {

// A re-run keeps a built sheet untouched when nothing it reads changed, and
// follows every input that did: after each change the re-run's sheet and
// weekly rows are those of a build from scratch.
TEST_F(BalancingEngine, ReRunFollowsEveryInputItReads)
{
    buildCurr();
    run("insert into tbl_cap_date (tplant, stdt, m1, dt1, sel) values ('ZB', '2027-02-28', 1, '2027-02-01', 1)");
    run("execute procedure sp_cap_updftyelements_new1('ZB', 2027, 3, 'Balancing 1', 3)");
    recompute(1);
    // Weekly rows join the sheet's rows under the key seq1 * 100 + m1, so element 87 in March is
    // 8703. Their last three slots are added into one column to fit the union, so a shift among
    // those slots alone would not show.
    const QString sheet = QStringLiteral(
        "select seq1, m2, m3, m4, ttl, ref1, ref2, updt from tbl_cap_ftyelements where tplant = 'ZB' and yr = 2027 "
        "and seq = %1 union all select seq1 * 100 + m1, w1, w2, w3, w4 + w5 + w6, ttl, wfp, null from tbl_cap_ftyelements_wk "
        "where tplant = 'ZB' and yr = 2027 and seq = %1 and m1 between 2 and 4 order by 1");
    const QString stamps = QStringLiteral(
        "select seq1, rdb$record_version from tbl_cap_ftyelements where tplant = 'ZB' and yr = 2027 and seq = %1 "
        "union all select seq1 * 100 + m1, rdb$record_version from tbl_cap_ftyelements_wk where tplant = 'ZB' "
        "and yr = 2027 and seq = %1 order by 1");

    // Nothing changed: the re-run writes nothing.
    const QStringList kept = rows(stamps.arg(1));
    recompute(1);
    EXPECT_EQ(rows(stamps.arg(1)), kept);

    struct Case {
        const char* input;
        int opt;
        const char* change;
        bool moves;              // false: the re-run puts the sheet back
        const char* setup = "";  // written and built before the sheet is read
    };
    // The changes pile up on one database, so the order matters: the first two cases move the
    // reference period out of the year and the third brings it back to February 2027 for those
    // that follow.
    const Case cases[] = {
        // calendar days of a reference period reaching out of the year, every
        // month on one calendar option (the days the months read are counted
        // apart from those around the year)
        {"calendar day just before the year", 1,
         "update tplant_wk52 set secto = 10 where tplant = 'ZB' and opt_c = 1 and date1 = '2026-12-31'", true,
         "update tbl_cap_date set dt1 = '2026-12-01' where tplant = 'ZB'"},
        {"calendar day just after the year", 1,
         "insert into tplant_wk52 (tplant, opt_c, date1, wkno, wday, sectt, sectt1, sectc, secto) "
         "values ('ZB', 1, '2028-01-01', 1, 'WD', 8, 8, 4, 20)", true,
         "update tbl_cap_date set stdt = '2028-01-31', dt1 = '2027-12-01' where tplant = 'ZB'"},
        {"reference period back in the year", 1, "update tbl_cap_date set stdt = '2027-02-28', dt1 = '2027-02-01' "
                                                 "where tplant = 'ZB'", true},
        {"calendar", 1, "update tplant_wk52 set secto = 10 where tplant = 'ZB' and opt_c = 1 and date1 = '2027-03-09'", true},
        {"calendar option", 1, "update tbl_cap_optc set opt_c = 2 where tplant = 'ZB' and yr = 2027 and m1 = 3", true},
        {"projection", 1, "update tbl_cap_oa_proj set w2 = 3000 where tplant = 'ZB' and yr = 2027 and m1 = 3 and cust = 'ZB01'", true},
        {"CWO", 1, "insert into tbl_cap_erprwo (tplant, qty, sah, t3dt, at3dt, bt3dt) "
                   "values ('ZB', 700, 0.5, '2027-04-07', '2027-04-07', '2027-04-01')", true},
        {"on-hand workforce", 1, "update tbl_cap_onhandwf set onhand_wf = 300 where tplant = 'ZB'", true},
        {"lines", 1, "update tblline set lactive = 0 where pline = 'T9Z2'", true},
        {"week values", 1, "update tbl_cap_ftyelements_wk set w2 = 60 where tplant = 'ZB' and yr = 2027 and m1 = 3 "
                           "and seq = 1 and seq1 = 87", true},
        {"workforce of the period", 1, "insert into tbl_cap_wf (tplant, dt, typ, inhandwf, onlinewf, absence) "
                                       "values ('ZB', '2027-02-10', 'LINE', 300, 280, 15)", true},
        {"reference period", 1, "update tbl_cap_date set dt1 = '2027-01-01' where tplant = 'ZB'", true},
        {"CWO quantity", 1, "update tbl_cap_erprwo set qty = 1200 where tplant = 'ZB' and qty = 1000", true},
        {"option 1 for another option", 3, "update tbl_cap_ftyelements set m3 = 5 where tplant = 'ZB' and yr = 2027 "
                                           "and seq = 1 and seq1 = 1", true},
        {"a sheet written by hand", 3, "update tbl_cap_ftyelements set m3 = 1 where tplant = 'ZB' and yr = 2027 "
                                       "and seq = 3 and seq1 = 80", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // The setup is built before the sheet is read, so a difference found later comes from the
        // change alone.
        if (*c.setup) {
            run(QLatin1String(c.setup));
            recompute(c.opt);
        }
        const QStringList before = rows(sheet.arg(c.opt));
        run(QLatin1String(c.change));
        recompute(c.opt);
        const QStringList after = rows(sheet.arg(c.opt));
        // The hand-written 1 in element 80 is a derived figure, so the re-run must restore the
        // earlier sheet. The other changes must show in it.
        if (c.moves)
            EXPECT_NE(after, before);
        else
            EXPECT_EQ(after, before);
        // Without the kept fingerprints the next run cannot take the sheet as unchanged. It has to
        // build again, and the result must equal what the re-run produced.
        run("delete from tbl_cap_elem_fp");
        recompute(c.opt);
        EXPECT_EQ(rows(sheet.arg(c.opt)), after);
    }
}

} // namespace balancing_engine_tests

namespace balancing_engine_tests {

// What a build keeps for its re-runs is what a re-run reads back, whether
// the build wrote its weekly rows new or over ones already there; the re-run
// then keeps the sheet.
TEST_F(BalancingEngine, BuildKeepsTheFingerprintItsReRunReads)
{
    buildCurr();
    struct Case {
        const char* what;
        int opt;
        QStringList before;
    };
    // The cases run in turn on the same data: option 1 is removed and rebuilt, then loses April's
    // weekly rows only, while options 3 and 2 start out without a sheet.
    const Case cases[] = {
        {"option 1 from scratch", 1,
         {"delete from tbl_cap_ftyelements_wk where tplant = 'ZB' and yr = 2027 and seq = 1",
          "delete from tbl_cap_ftyelements where tplant = 'ZB' and yr = 2027 and seq = 1"}},
        {"a month that lost its weekly rows", 1,
         {"delete from tbl_cap_ftyelements_wk where tplant = 'ZB' and yr = 2027 and seq = 1 and m1 = 4"}},
        {"a new option with one month of weekly rows", 3,
         {"execute procedure sp_cap_updftyelements_new1('ZB', 2027, 3, 'Balancing 1', 3)"}},
        {"an option from nothing", 2, {}},
    };
    const QString kept = QStringLiteral("select fp from tbl_cap_elem_fp where tplant = 'ZB' and yr = 2027 and seq = %1");
    const QString stamp =
        QStringLiteral("select rdb$record_version from tbl_cap_elem_fp where tplant = 'ZB' and yr = 2027 and seq = %1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& sql : c.before)
            run(sql);
        recompute(c.opt);
        const QString fp = value(kept.arg(c.opt)).toString();
        ASSERT_FALSE(fp.isEmpty());
        // The procedure works the fingerprint out from the data as it stands after the build. A
        // build that kept one taken before its weekly rows were written would differ here.
        EXPECT_EQ(value(QStringLiteral("select fp from sp_cap_elem_fp('ZB', 2027, %1)").arg(c.opt)).toString(), fp);
        const QVariant version = value(stamp.arg(c.opt));
        recompute(c.opt);
        // An unchanged version shows that the second run did not even write the fingerprint row
        // again.
        EXPECT_EQ(value(stamp.arg(c.opt)), version);
    }
}

} // namespace balancing_engine_tests

namespace balancing_engine_tests {

// Option 1's weekly rows of a month that lost them are made again as the
// first build made them: slots, "Def." the sheet's month, "%" 100 where the
// month is above 0 (else 0); the other months' rows are not written again.
TEST_F(BalancingEngine, WeeklyRowsOfAMonthThatLostThemAreMadeAgain)
{
    buildCurr();
    const QString weekly = QStringLiteral(
        "select seq1, sdesc, sdesc1, seq2, grp1, w1, w2, w3, w4, w5, w6, ttl, wfp, fchoice, cfmd, appr "
        "from tbl_cap_ftyelements_wk where tplant = 'ZB' and yr = 2027 and seq = 1 and m1 = %1 order by seq1");
    const QString stamps = QStringLiteral(
        "select seq1, rdb$record_version from tbl_cap_ftyelements_wk where tplant = 'ZB' and yr = 2027 and seq = 1 "
        "and m1 = %1 order by seq1");
    const QStringList april = rows(weekly.arg(4));
    const QStringList march = rows(stamps.arg(3));
    // Makes sure that the comparison after the rebuild is not between two empty lists.
    ASSERT_EQ(april.size(), 51);

    run("delete from tbl_cap_ftyelements_wk where tplant = 'ZB' and yr = 2027 and seq = 1 and m1 = 4");
    recompute(1);
    EXPECT_EQ(rows(weekly.arg(4)), april);
    // March still has its rows, and equal versions show that rebuilding April did not write them
    // again.
    EXPECT_EQ(rows(stamps.arg(3)), march);

    struct Case {
        int e;
        const char* kind;
        int sign;   // of the month
        double pct;
    };
    // buildCurr posts efficiency for March only, so April's net capacity is 0. Its projection of
    // 7000 at 0.5 still needs 3500 hours, which makes element 34 negative: 0 - 3500.
    const Case cases[] = {
        {9, "hours", 1, 100}, {21, "projection", 1, 100}, {7, "net capacity 0", 0, 0}, {34, "balance < 0", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const double m4 = month(1, c.e, 4);
        // The two comparisons give 1, 0 or -1, confirming that April's figure has the sign the
        // case stands for before its percentage is checked.
        EXPECT_EQ((m4 > 0) - (m4 < 0), c.sign) << m4;
        EXPECT_EQ(value(QStringLiteral("select ttl from tbl_cap_ftyelements_wk where tplant = 'ZB' and yr = 2027 "
                                       "and seq = 1 and m1 = 4 and seq1 = %1").arg(c.e)).toDouble(), m4);
        EXPECT_NEAR(value(QStringLiteral("select wfp from tbl_cap_ftyelements_wk where tplant = 'ZB' and yr = 2027 "
                                         "and seq = 1 and m1 = 4 and seq1 = %1").arg(c.e)).toDouble(), c.pct, 1e-9);
    }
}

} // namespace balancing_engine_tests
