// sp_cap_gen_leveloff_wk: the five row kinds of a plant-month by week slot,
// the rows that must not count, the tracking sums in row 5 and the months
// or plants without rows.
#include "tests/capacity/leveloff_fixture.h"

#include "capacity/leveloff/leveloffrow.h"

namespace leveloff_procs_tests {
using namespace levelofftest;

using LevelOffProcs = LevelOffDb;

TEST_F(LevelOffProcs, GeneratedRows)
{
    zqlv();
    // stock-in on the last day of week slot 2 (Sat 13 March) is slot 2's
    cwo("SL", "ZQLV0005", "LV6", 25, "2027-03-20", "2027-03-13", "2027-03-13", "2027-03-13", 0.3);
    generate();
    EXPECT_EQ(levelRows("ZQLV", "B"), (QStringList{
                                          "1|1) Sales Proj|100|200|150|50|0|0|500|500|0",
                                          "2|2) CWO|0|325|0|0|100|0|425|425|0",
                                          "3|3) Outstanding SP|100|0|150|50|0|0|300|300|0",
                                          "4|4) Level off Sale Proj|0|0|0|0|0|0|0|0|0",
                                          "5|5) Level off SP|0|0|0|0|0|0|0|0|0",
                                      }));
    // the division from the customer profile; rows with sel 0 or null are not projected
    EXPECT_EQ(rows("select distinct grp from tbl_cap_oa_proj_leveloff where cust = 'ZQLV'"), QStringList{"C"});
    EXPECT_EQ(rows("select cust, flag6, count(*) from tbl_cap_oa_proj_leveloff group by cust, flag6"),
              QStringList{"ZQLV|B|5"});
    // run twice: the same rows
    generate();
    EXPECT_EQ(value("select count(*) from tbl_cap_oa_proj_leveloff").toInt(), 5);
}

// Row 4 is the projection row's level-off, row 5 the sums of its tracking
// rows (other keys and months left out); each with its balance.
TEST_F(LevelOffProcs, LevelOffRowsFromProjectionAndTracking)
{
    zqlv();
    run("update tbl_cap_oa_proj set woff = 500, wf1 = 100, wf2 = 150, wf3 = 150, wf4 = 60 where cust = 'ZQLV'");
    struct Track { const char* cust; const char* flag6; int m; int seq; int woff; int wf1; int wf3; };
    const Track tracks[] = {
        {"ZQLV", "B", 3, 1, 500, 250, 250},
        {"ZQLV", "B", 3, 2, 60, 0, 60},
        {"ZQLV", "B", 4, 1, 999, 999, 0},   // another month
        {"ZQLV", "K", 3, 1, 777, 777, 0},   // another product
    };
    for (const Track& t : tracks)
        run("insert into tbl_cap_oa_proj_detail_woff (tplant, yr, m1, cust, flag6, seq, dt, act, woff, wf1, wf3, bal1) "
            "values ('SL', 2027, :x1, :x2, :x3, :x4, '2027-03-01', 'First Qty', :x5, :x6, :x7, 0)",
            {t.m, QString::fromLatin1(t.cust), QString::fromLatin1(t.flag6), t.seq, t.woff, t.wf1, t.wf3});
    // a row whose figures were never typed counts 0
    run("insert into tbl_cap_oa_proj_detail_woff (tplant, yr, m1, cust, flag6, seq, dt, act) "
        "values ('SL', 2027, 3, 'ZQLV', 'B', 3, '2027-03-02', 'Add Qty')");
    generate();
    const QStringList r = levelRows("ZQLV", "B");
    ASSERT_EQ(r.size(), 5);
    EXPECT_EQ(r[3], "4|4) Level off Sale Proj|100|150|150|60|0|0|460|500|40");
    EXPECT_EQ(r[4], "5|5) Level off SP|250|0|310|0|0|0|560|560|0");
}

// Plant texts and months without rows.
TEST_F(LevelOffProcs, PlantsAndMonths)
{
    zqlv();
    proj("ZQLV", "B", 3, {5, 5, 5, 5}, 1, QVariant(), QStringLiteral("KB"));
    struct Case { const char* fty; int m; int yr; const char* plant; int expected; };
    const Case cases[] = {
        {"CHINA", 3, 2027, "SL", 5},
        {"SL", 3, 2027, "SL", 5},
        {"THAI", 3, 2027, "KB", 5},
        {"ZZ", 3, 2027, "ZZ", 0},       // unknown plant
        {"SL", 3, 2031, "SL", 0},       // a year without week rows
        {"SL", 13, 2027, "SL", 0},      // no such month
    };
    for (const Case& c : cases) {
        run("delete from tbl_cap_oa_proj_leveloff");
        run("execute procedure sp_cap_gen_leveloff_wk(:x1, :x2, :x3)", {QString::fromLatin1(c.fty), c.yr, c.m});
        EXPECT_EQ(value("select count(*) from tbl_cap_oa_proj_leveloff where tplant = :x1",
                        {QString::fromLatin1(c.plant)})
                      .toInt(),
                  c.expected)
            << c.fty << " " << c.yr << "-" << c.m;
    }
    // a run clears the plant-month's rows of a key no longer projected
    generate();
    run("update tbl_cap_oa_proj set sel = 0 where tplant = 'SL' and cust = 'ZQLV'");
    generate();
    EXPECT_EQ(value("select count(*) from tbl_cap_oa_proj_leveloff where tplant = 'SL'").toInt(), 0);
}

// A new tracking number taken by another user between the read and the
// insert is read again once; taken twice, the action is refused with a message.
TEST_F(LevelOffProcs, NewNumberTakenMeanwhile)
{
    struct Case { const char* clashOn; QStringList expected; bool refused; };
    const Case cases[] = {
        {"new.seq = 2", {"1|First Qty", "2|Other user", "3|Add Qty"}, false},
        {"new.seq > 0", {"1|First Qty", "2|Other user", "3|Other user"}, true},
    };
    const leveloff::Key key{QStringLiteral("SL"), 2027, 3, QStringLiteral("ZQLV"), QStringLiteral("B")};
    for (const Case& c : cases) {
        run("delete from tbl_cap_oa_proj_detail_woff");
        run("insert into tbl_cap_oa_proj_detail_woff (tplant, yr, m1, cust, flag6, seq, dt, act) "
            "values ('SL', 2027, 3, 'ZQLV', 'B', 1, '2027-03-01', 'First Qty')");
        // the other user's row lands with the same number just before ours
        run(QStringLiteral("create or alter trigger tbl_cap_detail_woff_other for tbl_cap_oa_proj_detail_woff "
                           "active before insert position 0 as begin if (new.act = 'Add Qty' and %1) then in autonomous transaction do "
                           "insert into tbl_cap_oa_proj_detail_woff (tplant, yr, m1, cust, flag6, seq, dt, act) "
                           "values (new.tplant, new.yr, new.m1, new.cust, new.flag6, new.seq, new.dt, 'Other user'); end")
                .arg(QLatin1String(c.clashOn)));
        ClientDataSet q(nullptr, QStringLiteral("Query2"));
        bool refused = false;
        try {
            EXPECT_EQ(leveloff::AddRow(q, key, QStringLiteral("Add Qty"), QDate(2027, 3, 5)), 3);
        } catch (const DataError& e) {
            refused = true;
            EXPECT_EQ(e.text, leveloff::TakenText());
        }
        EXPECT_EQ(refused, c.refused) << c.clashOn;
        EXPECT_EQ(rows("select seq, act from tbl_cap_oa_proj_detail_woff order by seq"), c.expected) << c.clashOn;
        run("drop trigger tbl_cap_detail_woff_other");
    }
}

// Saving a tracking row writes the row, then the key's sums into the
// projection row, in one unit: a failing projection write leaves both as
// they were; empty figures are written 0.
TEST_F(LevelOffProcs, SaveIsOneUnit)
{
    zqlv();
    run("insert into tbl_cap_oa_proj_detail_woff (tplant, yr, m1, cust, flag6, seq, dt, act, woff, wf1, bal1) "
        "values ('SL', 2027, 3, 'ZQLV', 'B', 1, '2027-03-01', 'First Qty', 100, 100, 0)");
    run("insert into tbl_cap_oa_proj_detail_woff (tplant, yr, m1, cust, flag6, seq, dt, act) "
        "values ('SL', 2027, 3, 'ZQLV', 'B', 2, '2027-03-02', 'Add Qty')");
    QVariantMap row{{"tplant", "SL"}, {"yr", 2027}, {"m1", 3}, {"cust", "ZQLV"}, {"flag6", "B"}, {"seq", 2},
                    {"woff", 50}, {"wf2", 50}, {"bal1", 0}};
    ClientDataSet q(nullptr, QStringLiteral("Query2"));
    run("create or alter trigger tbl_cap_oa_proj_refuse for tbl_cap_oa_proj active before update position 9 as "
        "begin if (new.woff = 150) then exception e_qn_refused; end");
    EXPECT_FALSE(leveloff::SaveRow(q, row));
    EXPECT_EQ(rows("select seq, woff, wf1, wf2, wf3 from tbl_cap_oa_proj_detail_woff order by seq"),
              (QStringList{"1|100|100||", "2||||"}));
    run("drop trigger tbl_cap_oa_proj_refuse");
    EXPECT_TRUE(leveloff::SaveRow(q, row));
    EXPECT_EQ(rows("select seq, woff, wf1, wf2, wf3 from tbl_cap_oa_proj_detail_woff order by seq"),
              (QStringList{"1|100|100||", "2|50|0|50|0"}));
    EXPECT_EQ(rows("select cast(woff as integer), wf1, wf2, wf3 from tbl_cap_oa_proj where cust = 'ZQLV'"),
              QStringList{"150|100|50|0"});
}

} // namespace leveloff_procs_tests
