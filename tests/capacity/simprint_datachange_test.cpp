// Data change and CP against actual: the current status against the last
// saved version (-999), the actual sheet (-997) against it (-998).
#include "tests/capacity/simprint_fixture.h"

using SimPrintDataChange = simprinttest::SimPrintDb;

// ZQ has no lines: its stored current status is compared, not rebuilt.
TEST_F(SimPrintDataChange, PlantSheetsAgainstLastVersionAndActual)
{
    element("ZQ", 999, 7, 3, 41000);
    element("ZQ", 999, 9, 3, 200);
    element("ZQ", -1, 7, 3, 40740);
    // Rows that must not count: another year, another plant, a region key.
    element("ZQ", -1, 9, 3, 777, 2030);
    element("ZR", -1, 7, 3, 555);
    element("ZQ+ZR", -1, 7, 3, 333, 2031, true);

    element("ZQ", 999, 7, 5, 500);
    // The print's period (March to April) reaches the data-change totals.
    run("sp_cap_updftyelementttl_period_new('ZQ', 2031, -1, 3, 4)");
    run("sp_cap_gendatachange('zq', 2031)");
    // 2031 lies ahead: every actual month is 0.
    run("sp_cap_gendatachange_actual('ZQ', 2031)");
    run("sp_cap_updftyelementttl_period_new_actual('ZQ', 2031, 3, 4)");

    struct Case {
        int s, e;
        const char* col;
        double expected;
    } cases[] = {
        {-999, 7, "m3", 260},     {-999, 7, "ttl", 760},     {-999, 7, "ttl1", 260},     {-999, 9, "m3", 200},   {-999, 7, "m4", 0},
        {-998, 7, "m3", -41000},  {-998, 9, "m3", -200},     {-998, 7, "ttl1", -41000}, {-998, 7, "ttl", -41500}, {-998, 9, "ttl", -200},
        {-997, 7, "m3", 0},       {-997, 9, "ttl", 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(value(QLatin1String(c.col), "ZQ", c.s, c.e), c.expected, 1e-6) << c.s << " e" << c.e << " " << c.col;
    EXPECT_EQ(scalar("select min(sdesc) || '|' || max(sdesc) from tbl_cap_ftyelements "
                     "where tplant = 'ZQ' and yr = 2031 and seq = -999")
                  .toString(),
              "Data change|Data change");
    // The actual sheet holds every catalogue element; nothing under another plant or year.
    EXPECT_EQ(scalar("select count(*) from tbl_cap_ftyelements where tplant = 'ZQ' and yr = 2031 and seq = -997").toInt(),
              scalar("select count(*) from tbl_cap_element").toInt());
    EXPECT_EQ(scalar("select count(*) from tbl_cap_ftyelements where seq in (-999, -998, -997) "
                     "and (tplant <> 'ZQ' or yr <> 2031)")
                  .toInt(),
              0);
    // Sums: the difference of the sheets' March totals, nothing lost.
    EXPECT_DOUBLE_EQ(value("m3", "ZQ", 999, 7) - value("m3", "ZQ", -1, 7), value("m3", "ZQ", -999, 7));
}

// A region key reads only its members' current status and its own last version.
TEST_F(SimPrintDataChange, RegionKeyReadsOnlyItsKey)
{
    element("ZQ", 999, 7, 3, 41000);
    element("ZR", 999, 7, 3, 1000);
    element("ZS", 999, 7, 3, 90000);
    element("ZQ+ZR", -1, 7, 3, 40000, 2031, true);
    element("ZQ+ZR+ZS", -1, 7, 3, 1, 2031, true);
    element("ZQ+ZR", -1, 7, 3, 5, 2030, true);

    run("sp_cap_gendatachange_ttl('zq+zr', 2031)");
    EXPECT_DOUBLE_EQ(value("m3", "ZQ+ZR", 999, 7, 2031, true), 42000);
    EXPECT_DOUBLE_EQ(value("m3", "ZQ+ZR", -999, 7, 2031, true), 2000);
    EXPECT_DOUBLE_EQ(value("ttl", "ZQ+ZR", -999, 7, 2031, true), 2000);

    run("sp_cap_gendatachange_ttl_actual('ZQ+ZR', 2031)");
    EXPECT_DOUBLE_EQ(value("m3", "ZQ+ZR", -998, 7, 2031, true), -42000);
    EXPECT_DOUBLE_EQ(value("m3", "ZQ+ZR", -997, 7, 2031, true), 0);
    // The other key's and year's last versions are untouched, no rows on the plant table.
    EXPECT_DOUBLE_EQ(value("m3", "ZQ+ZR+ZS", -1, 7, 2031, true), 1);
    EXPECT_DOUBLE_EQ(value("m3", "ZQ+ZR", -1, 7, 2030, true), 5);
    EXPECT_EQ(scalar("select count(*) from tbl_cap_ftyelements where seq in (-999, -998, -997)").toInt(), 0);
}

// The actual sheet of a past month from the live data of the plant's AL lines.
TEST_F(SimPrintDataChange, ActualMonthFromLiveData)
{
    // Line days: two AL lines on 3 March, one on 4 March; not counted: a day
    // without sections, a line that is not AL, another plant.
    const char* days[] = {
        "'2025-03-03', 'T01', 'ZQ', 20, 16, 20", "'2025-03-03', 'T02', 'ZQ', 20, 20, 20",
        "'2025-03-04', 'T01', 'ZQ', 20, 16, 20", "'2025-03-05', 'T01', 'ZQ', 0, 99, 20",
        "'2025-03-04', 'S01', 'ZQ', 20, 99, 20", "'2025-03-04', 'T09', 'ZR', 20, 99, 20",
    };
    for (const char* d : days)
        exec(QStringLiteral("insert into week52 (date1, line, tplant, sectt, ttl, def_tg) values (%1)").arg(QLatin1String(d)));
    // Ledger rows: two live rows in March; not counted in March: a removed row,
    // a row of April, a row of another plant.
    const char* rowsIn[] = {
        "'T01', 1, 1, '0', 'ZQ', '2025-03-03', 10, 2, 30, 80, 100, 0.5",
        "'T02', 2, 1, '0', 'ZQ', '2025-03-03', 8, 0, 20, 90, 50, 0.4",
        "'T02', 2, 2, '1', 'ZQ', '2025-03-04', 8, 0, 20, 10, 5000, 0.4",
        "'T02', 3, 1, '0', 'ZQ', '2025-04-01', 8, 0, 20, 10, 7000, 0.4",
        "'T09', 4, 1, '0', 'ZR', '2025-03-03', 8, 0, 20, 10, 9000, 0.4",
    };
    for (const char* r : rowsIn)
        exec(QStringLiteral("insert into line_shjs (pline, seq, dseq, flag, tplant, dt1, csect, ceot, alrs, eff2, "
                            "diff_sp, tmu) values (%1)")
                 .arg(QLatin1String(r)));

    run("sp_cap_getactual_fc('ZQ', 2025)");

    struct Case {
        int e;
        double march;
    } cases[] = {
        // days, hours per line (52 / 2 / 2 lines), CU (52 x 100 / 60), lines with
        // output, on-line WF and efficiency weighted by sections, output, earned SAH
        {8, 2},    {9, 13},    {89, 5200.0 / 60}, {1, 2},   {4, 26},
        {87, 84},  {21, 150},  {22, 70},          {88, 70.0 / 150},
        // derived: 80 = 13 x 26; 7 = 338 x 84 x 86.67 / 10,000
        {80, 338}, {7, 338 * 84 * (5200.0 / 60) / 10000},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(value("m3", "ZQ", -997, c.e, 2025), c.march, 1e-6) << "e" << c.e;
    EXPECT_DOUBLE_EQ(value("m4", "ZQ", -997, 21, 2025), 7000);
    EXPECT_DOUBLE_EQ(value("ttl", "ZQ", -997, 21, 2025), 7150);
    EXPECT_EQ(scalar("select count(*) from tbl_cap_ftyelements where seq = -997 and tplant <> 'ZQ'").toInt(), 0);
}
