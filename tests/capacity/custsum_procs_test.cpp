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

    // A CWO belongs to its project (the first four letters of j_no), whatever
    // customer the ERP column names.
    order("ZQY1", "B", 50, "03-12", "02-25", "02-22", "02-01");
    run("update tbl_cap_erprwo set customer = 'ERPY' where j_no = 'ZQY10001' and qty = 50");
    const Case projects[] = {
        {"3", "", {"C|X-ONE|B||1200|m3=1200", "C|ZQY1|B||150|m3=150"}},
        {"7", "", {"C|X-ONE|B||1200|m2=1200", "C|ZQY1|B||150|m2=150"}},
        {"2", "", {"C|X-ONE|B||0", "C|ZQY1|B||350|m3=350", "D|ZQZ1|B||400|m3=400"}},
    };
    for (const Case& c : projects)
        EXPECT_EQ(summary(build(QString::fromLatin1(c.code), QString::fromLatin1(c.division))), c.expected) << c.code;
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

namespace custsum_procs_tests2 {
using namespace custsumtest;
using CustSumProcs = CustSumDb;

// The stock-in options on the aT3 moves only, the stock-in level-off (its own
// table) and the HK$ build with its parts per division.
TEST_F(CustSumProcs, AT3LevelOffAndValueOptions)
{
    zq();
    // a CWO whose aT3 (February) differs from its T3 (March)
    order("ZQY1", "B", 300, "2031-04-10", "2031-03-20", "2031-03-17", "2031-03-01", "2031-02-28");
    run("update tbl_cap_oa_proj set wf1 = 100, wf2 = 200, woff = 300 where cust = 'ZQY1' and yr = 2031 and sel = 1");
    struct Case { const char* code; const char* table; QStringList expected; };
    const Case cases[] = {
        // CWO with aT3 <> T3 only, on the aT3 month
        {"8", "tbl_cap_custqty", {"C|ZQY1|B||300|m2=300"}},
        // the moved projection weeks less the aT3 CWOs, per customer
        {"10", "tbl_cap_custqty", {"C|ZQY1|B||0", "D|ZQZ1|B||40|m2=40"}},
        // stock-in level-off: wf1..wf6 of the month, in the level-off table
        {"12", "tbl_cap_custqty_lvl", {"C|ZQY1|B||300|m3=300"}},
        // the same run leaves nothing in the main table
        {"12", "tbl_cap_custqty", {}},
        // stock-in CWO: bt3dt where T3 = aT3, else aT3
        {"7", "tbl_cap_custqty", {"C|X-ONE|B||1200|m2=1200", "C|ZQY1|B||400|m2=400"}},
    };
    for (const Case& c : cases) {
        const QDateTime tm = build(QString::fromLatin1(c.code));
        EXPECT_EQ(summary(tm, QString::fromLatin1(c.table)), c.expected) << c.code << " " << c.table;
    }

    // HK$: outstanding at upx_a (else upx), CWO at the week price of the default projection
    run("update tbl_cap_oa_proj set upx = 2.5 where cust = 'ZQY1' and yr = 2031 and sel = 1");
    run("update tbl_cap_oa_proj set upx = 9, upx_a = 3 where cust = 'ZQZ1' and yr = 2031 and sel = 1");
    run("insert into tbl_cap_oa (seq, tplant, cust, yr, wk, m1, m2, buprc) values (gen_id(gen_tbl_cap_oa, 1), 'ZQ', "
        "'ZQX1', 2031, 11, 3, 3, 4)");
    const QDateTime tm = build("V4");
    EXPECT_EQ(summary(tm), (QStringList{"C|X-ONE|B|CWO|4800|m3=4800", "C|X-ONE|B|SP|0", "C|ZQY1|B|CWO|0",
                                        "C|ZQY1|B|SP|1000|m3=1000", "D|ZQZ1|B|CWO|0", "D|ZQZ1|B|SP|1200|m3=1200"}));
    EXPECT_EQ(rows("select grp, cstyle, m3 from tbl_cap_custqty1 where tm = :x1 order by grp, cstyle", {tm}),
              (QStringList{"C|1) SP Outstanding|1000", "C|2) CWO|4800", "D|1) SP Outstanding|1200", "D|2) CWO|0"}));
}

// Level-off bookings: projection rows of the month with a quantity, and those
// whose level-off is complete; rows not selected do not count.
TEST_F(CustSumProcs, LevelOffBookings)
{
    zq();
    run("update tbl_cap_oa_proj set woff = 1000, wf1 = 500, wf2 = 500 where cust = 'ZQX1' and yr = 2031 and sel = 1");
    run("update tbl_cap_oa_proj set woff = 300, wf1 = 300 where cust = 'ZQY1' and yr = 2031 and sel = 1");
    // complete woff but the weeks do not add up to it
    run("update tbl_cap_oa_proj set woff = 400, wf1 = 100 where cust = 'ZQZ1' and yr = 2031 and sel = 1");
    run("update tbl_cap_oa_proj set woff = 800, wf1 = 800 where yr = 2031 and sel is distinct from 1");
    struct Case { const char* sql; QVariantList args; QStringList expected; };
    const Case cases[] = {
        {"select ttl, cfmd from sp_cap_getlvloffbybooking(:x1,:x2,:x3,:x4)", {"ZQ", "C", 2031, 3}, {"2|1"}},
        {"select ttl, cfmd from sp_cap_getlvloffbybooking(:x1,:x2,:x3,:x4)", {"ZQ", "D", 2031, 3}, {"1|0"}},
        {"select ttl, cfmd from sp_cap_getlvloffbybooking(:x1,:x2,:x3,:x4)", {"ZQ", "ALL", 2031, 3}, {"3|1"}},
        {"select ttl, cfmd from sp_cap_getlvloffbybooking(:x1,:x2,:x3,:x4)", {"ZQ", "C", 2031, 4}, {}},
        {"select ttl, cfmd from sp_cap_getlvloffbybooking_sum(:x1,:x2,:x3)", {"ZQ", 2031, 3}, {"3|1"}},
        {"select ttl, cfmd from sp_cap_getlvloffbybooking_sum(:x1,:x2,:x3)", {"ZQ", 2030, 3}, {"1|0"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rows(QString::fromLatin1(c.sql), c.args), c.expected) << c.sql << " " << c.args.value(1).toString().toStdString();
}

} // namespace custsum_procs_tests2
