// The customer sales order builds: each option's rows on its time base, the
// division filter, outstanding per customer before the division roll-up, the
// companion tables of a run and re-runs under the same stamp.
#include "tests/capacity/custsum_fixture.h"

namespace custsum_procs_tests {
using namespace custsumtest;

using CustSumProcs = CustSumDb;

TEST_F(CustSumProcs, OptionTable)
{
    zq();
    run("update tbl_cap_oa_proj set woff = 450 where cust = 'ZQY1' and yr = 2031 and sel = 1");
    struct Case { const char* code; const char* division; QStringList expected; };
    const Case cases[] = {
        // delivery month, projection
        {"1", "", {"C|X-ONE|B||1000|m3=1000", "C|ZQY1|B||500|m3=500", "D|ZQZ1|B||400|m3=400"}},
        // delivery month, CWO (a key without CWO writes no row)
        {"3", "", {"C|X-ONE|B||1200|m3=1200", "C|ZQY1|B||100|m3=100"}},
        // outstanding per customer: X over-ordered does not hide Y's 400
        {"2", "", {"C|X-ONE|B||0", "C|ZQY1|B||400|m3=400", "D|ZQZ1|B||400|m3=400"}},
        // stock-in month: the projection after its aT3 move
        {"5", "", {"C|X-ONE|B||1000|m3=1000", "C|ZQY1|B||500|m3=500", "D|ZQZ1|B||400|m2=40|m3=360"}},
        // stock-in month of the CWO: bt3dt (T3 = aT3)
        {"7", "", {"C|X-ONE|B||1200|m2=1200", "C|ZQY1|B||100|m2=100"}},
        {"6", "", {"C|X-ONE|B||1000|m3=1000", "C|ZQY1|B||500|m3=500", "D|ZQZ1|B||400|m2=40|m3=360"}},
        {"9", "", {"C|X-ONE|B|CWO|1200|m2=1200", "C|X-ONE|B|SP|1000|m3=1000", "C|ZQY1|B|CWO|100|m2=100",
                   "C|ZQY1|B|SP|500|m3=500", "D|ZQZ1|B|CWO|0", "D|ZQZ1|B|SP|400|m2=40|m3=360"}},
        // level-off of the delivery month
        {"11", "", {"C|ZQY1|B||450|m3=450"}},
        // front-work month: CWO by fwdt, projection one month before delivery
        {"13", "", {"C|X-ONE|B|CWO|1200|m1=1200", "C|X-ONE|B|SP|1000|m2=1000", "C|ZQY1|B|CWO|100|m2=100",
                    "C|ZQY1|B|SP|400|m2=400", "D|ZQZ1|B|CWO|0", "D|ZQZ1|B|SP|400|m2=400"}},
        // one division
        {"1", "D", {"D|ZQZ1|B||400|m3=400"}},
        {"1", "ALL", {"C|X-ONE|B||1000|m3=1000", "C|ZQY1|B||500|m3=500", "D|ZQZ1|B||400|m3=400"}},
        {"4", "C", {"C|X-ONE|B|CWO|1200|m3=1200", "C|X-ONE|B|SP|0", "C|ZQY1|B|CWO|100|m3=100",
                    "C|ZQY1|B|SP|400|m3=400"}},
    };
    for (const Case& c : cases) {
        const QDateTime tm = build(QString::fromLatin1(c.code), QString::fromLatin1(c.division));
        EXPECT_EQ(summary(tm), c.expected) << c.code << " " << c.division;
    }
    // division C's outstanding is summed from the customers, not from totals (1,500 - 1,300)
    const QDateTime tm = build("2");
    EXPECT_EQ(value("select sum(ttl) from tbl_cap_custqty where tm = :x1 and grp = 'C'", {tm}).toInt(), 400);
}

// The companions of a run: the other time base per plant (delivery <-> stock-in,
// front-work -> stock-in), delivery time and the CWO part per division of a
// front-work run; a re-run under the same stamp leaves the same rows.
TEST_F(CustSumProcs, CompanionTables)
{
    zq();
    auto plantRows = [&](const char* table, const QDateTime& tm) {
        return rows(QStringLiteral("select tplant, m1, m2, m3, ttl from %1 where tm = :x1").arg(QLatin1String(table)),
                    {tm});
    };
    const QDateTime t1 = build("1");
    EXPECT_EQ(plantRows("tbl_cap_custqty_vs", t1), QStringList{"ZQ|0|40|1860|1900"});
    const QDateTime t5 = build("5");
    EXPECT_EQ(plantRows("tbl_cap_custqty_vs", t5), QStringList{"ZQ|0|0|1900|1900"});
    // the stock-in build refreshed the plant's aT3 rows
    EXPECT_EQ(rows("select cust, q02, q03 from tbl_cap_oa_proj_at3 where tplant = 'ZQ' and yr = 2031 order by cust"),
              (QStringList{"ZQX1|0|1000", "ZQY1|0|500", "ZQZ1|40|360"}));

    const QDateTime t13 = build("13");
    // stock-in time: CWO 1,300 in February; outstanding 1,000 (X) + 500 (Y) + 400 (Z, 40 of it in February)
    EXPECT_EQ(plantRows("tbl_cap_custqty_vs", t13), QStringList{"ZQ|0|1340|1860|3200"});
    // delivery time: CWO 1,300 and outstanding 0 + 400 + 400, all in March
    EXPECT_EQ(plantRows("tbl_cap_custqty_1", t13), QStringList{"ZQ|0|0|2100|2100"});
    EXPECT_EQ(rows("select tplant, grp, m1, m2, m3 from tbl_cap_custqty_rwo where tm = :x1 order by grp", {t13}),
              (QStringList{"ZQ|C|1200|100|0", "ZQ|D|0|0|0"}));

    // same stamp again: nothing counted twice
    const QStringList before = summary(t13);
    build("13");
    EXPECT_EQ(summary(t13), before);
    EXPECT_EQ(value("select count(*) from tbl_cap_custqty_vs where tm = :x1", {t13}).toInt(), 1);
    EXPECT_EQ(value("select count(*) from tbl_cap_custqty_rwo where tm = :x1", {t13}).toInt(), 2);
    // older runs are kept
    EXPECT_EQ(value("select count(distinct tm) from tbl_cap_custqty").toInt(), 3);
}

} // namespace custsum_procs_tests
