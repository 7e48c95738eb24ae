// The print procedures: the rows of a run by month slot and period total,
// the members of a label, the rows that must not count, a reversed period,
// and the refresh of the balancing data of a year or month.
#include "tests/capacity/balprint_fixture.h"

using balprinttest::BalPrint;
using BalPrintProcs = BalPrint;

// SL's current status over November to February: months as stored, totals by
// the period rule (e23 the ratio of the totals), the aT3 elements written,
// no calendar or week-slot rows. Rows that must not count: another option,
// another plant, months outside the period.
TEST_F(BalPrintProcs, RowsOfAPeriod)
{
    winter("SL", 999, 21, 100, 200, 300, 400);
    winter("SL", 999, 22, 40, 80, 150, 200);
    winter("SL", 999, 23, 0.4, 0.4, 0.5, 0.5);
    winter("SL", 999, 87, 70, 60, 0, 0);
    winter("SL", 999, 80, 100, 300, 0, 0);
    winter("SL", -888, 21, 1, 1, 1, 1);        // another option
    winter("CL", 999, 21, 5, 5, 5, 5);         // another plant
    sheet("SL", 2029, 999, 21, {{11, 100}, {10, 9000}});   // October: before the period
    sheet("SL", 2030, 999, 21, {{1, 300}, {2, 400}, {3, 7000}});
    const QDateTime tm = printRun("sp_cap_printbalancing_new", "SL", 2029, 11, 2030, 2, 999);
    EXPECT_EQ(detail(tm, 21), "100|200|300|400|1000");
    EXPECT_EQ(detail(tm, 22), "40|80|150|200|470");
    EXPECT_EQ(detail(tm, 23), "0.4|0.4|0.5|0.5|0.47");
    // Efficiency weighted by gross capacity: (70 x 100 + 60 x 300) / 400.
    EXPECT_EQ(detail(tm, 87), "70|60|0|0|62.5");
    for (int e : {70, 71, 84, 85})
        EXPECT_NE(detail(tm, e), "none") << e;
    for (int e : {3, 19})
        EXPECT_EQ(detail(tm, e), "none") << e;
    EXPECT_EQ(count("select count(*) from tbl_cap_ftyelements_printdetail where tm = :x1", {tm}), 49);
    EXPECT_EQ(count("select count(*) from tbl_cap_ftyelements_printdetail where tm = :x1 and (seq <> 999 or pg <> '0' "
                    "or m5 <> 0 or m10 <> 0)",
                    {tm}),
              0);
    // A second run of the same stamp replaces its rows.
    RunSql("execute procedure sp_cap_printbalancing_new(:x1, 'SL', 2029, 11, 2030, 2, 999)", {tm});
    EXPECT_EQ(count("select count(*) from tbl_cap_ftyelements_printdetail where tm = :x1", {tm}), 49);
}

// Reversed, empty or too long periods write no rows.
TEST_F(BalPrintProcs, ReversedPeriodWritesNothing)
{
    sheet("SL", 2031, 999, 21, {{11, 100}});
    const struct {
        int y1, m1, y2, m2;
    } cases[] = {{2032, 2, 2031, 11}, {2031, 11, 2031, 10}, {2031, 1, 2031, 11}};
    for (const auto& c : cases) {
        const QDateTime tm = printRun("sp_cap_printbalancing_new", "SL", c.y1, c.m1, c.y2, c.m2, 999);
        EXPECT_EQ(count("select count(*) from tbl_cap_ftyelements_printdetail where tm = :x1", {tm}), 0) << c.y1 << c.m1;
    }
}

// Members by label and procedure: a CHINA label sums SL and FJ, the GUANGXI
// budget GG and RX, the GUANGDONG budget SL and CS, a plant label the plant.
// Region ratios come from the summed operands; a member's missing month adds 0.
TEST_F(BalPrintProcs, MembersOfTheLabels)
{
    for (const char* p : {"SL", "FJ", "GG", "RX", "CS", "KB"}) {
        const double base = QString::fromLatin1(p) == "SL" ? 100 : QString::fromLatin1(p) == "FJ" ? 10 : 1;
        winter(p, 999, 21, base, base, base, base);
        winter(p, 999, 22, base / 2, base / 2, base / 2, base / 2);
        winter(p, -666, 21, base * 3, 0, 0, 0);
    }
    const struct {
        const char* proc;
        const char* label;
        int opt;
        const char* e21;
        const char* e23;
    } cases[] = {
        {"sp_cap_printbalancing_new", "CHINA (SL+RX)", 999, "110|110|110|110|440", "0.5|0.5|0.5|0.5|0.5"},
        {"sp_cap_printbalancing_new", "CHINA (SL+FJ+GG/RX)", 999, "110|110|110|110|440", "0.5|0.5|0.5|0.5|0.5"},
        {"sp_cap_printbalancing_new", "GG", 999, "1|1|1|1|4", "0|0|0|0|0.5"},
        {"sp_cap_printbalancing_new", "GUANGXI (GG+RX)", 999, "2|2|2|2|8", "0.5|0.5|0.5|0.5|0.5"},
        {"sp_cap_printbalancing_GX8_new", "anything", -666, "6|0|0|0|6", "0|0|0|0|0"},
        {"sp_cap_printbalancing_GD8_new", "anything", -666, "303|0|0|0|303", "0|0|0|0|0"},
        {"sp_cap_printbalancing8_new", "CHINA (SL+RX)", -666, "330|0|0|0|330", "0|0|0|0|0"},
        {"sp_cap_printbalancing8_new", "THAI (KB)", -666, "3|0|0|0|3", "0|0|0|0|0"},
    };
    for (const auto& c : cases) {
        const QDateTime tm = printRun(c.proc, QString::fromLatin1(c.label), 2029, 11, 2030, 2, c.opt);
        EXPECT_EQ(detail(tm, 21), c.e21) << c.proc << " " << c.label;
        // One plant's stored e23 is 0 here (never derived); a region's is recomputed.
        EXPECT_EQ(detail(tm, 23), c.e23) << c.proc << " " << c.label;
        EXPECT_EQ(count("select count(*) from tbl_cap_ftyelements_printdetail where tm = :x1 and seq <> :x2", {tm, c.opt}), 0);
    }
}

// The refresh of a month recomputes that month of every sheet; the refresh of
// a year every month. Plant ZP: one line, option 1 and the current status of
// 2029 built, then projections added to October, November and March 2030.
TEST_F(BalPrintProcs, RefreshOfMonthsAndYears)
{
    RunSql("insert into tblline (pline, tplant, tshop, lactive) values ('T9P1', 'ZP', 'ZP1', 1)");
    for (int y : {2029, 2030}) {
        RunSql("execute procedure sp_cap_updftyelements_new('ZP', :x1, 1, 'Curr')", {y});
        RunSql("execute procedure sp_cap_updftyelements_new('ZP', :x1, 999, '')", {y});
    }
    auto proj = [](int y, int m, int qty) {
        RunSql("insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, sel, mttl, w1, w2, w3, w4, w5, w6, sah0, sahp) "
               "values ('ZP', :x1, :x2, 'ZPC1', 'B', 1, :x3, :x3, 0, 0, 0, 0, 0, 0.5, 0)",
               {y, m, qty});
    };
    proj(2029, 10, 100);
    proj(2029, 11, 200);
    proj(2030, 3, 300);
    auto e21 = [](int y, int m) {
        return SqlValue(QStringLiteral("select m%1 from tbl_cap_ftyelements where tplant = 'ZP' and yr = :x1 and seq = 999 "
                                       "and seq1 = 21").arg(m),
                        {y})
            .toDouble();
    };
    RunSql("execute procedure sp_cap_updbalancing(2029, 11)");
    EXPECT_EQ(e21(2029, 10), 0.0);
    EXPECT_EQ(e21(2029, 11), 200.0);
    EXPECT_EQ(e21(2030, 3), 0.0);
    RunSql("execute procedure sp_cap_updbalancing_yr(2030)");
    EXPECT_EQ(e21(2029, 10), 0.0);
    EXPECT_EQ(e21(2030, 3), 300.0);
    EXPECT_EQ(SqlValue("select m3 from tbl_cap_ftyelements where tplant = 'ZP' and yr = 2030 and seq = 1 and seq1 = 21").toDouble(),
              300.0);
}
