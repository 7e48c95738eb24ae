// Summaries of a comparison run on the server: team blocks, their shares and
// ratio rows, the factory blocks SL and KB, the overload frame.
#include "tests/capacity/compsum_fixture.h"

using CompSumProcs = CompSumTest;

namespace {
struct BlockCell {
    int seq;
    const char* column;
    double value;
};
} // namespace

// Week 10 and its total: each team's customers summed (ZR's team C and week 11
// add nothing); shares of the three teams; ratio rows recomputed from the sums.
TEST_F(CompSumProcs, TeamBlocks)
{
    const QDateTime tm = teamRun(10, 10);
    const BlockCell cases[] = {
        {6, "b01", 500}, {6, "k01", 100}, {6, "t01", 600}, {6, "t02", 300}, {6, "t03", 100}, {6, "ttl", 1000},
        {6, "b04", 60}, {6, "k04", 30}, {6, "u04", 10},
        {2, "b01", 1000}, {2, "k01", 600}, {2, "t01", 1600}, {2, "t02", 400}, {2, "t03", 0}, {2, "ttl", 2000},
        {2, "b04", 80}, {2, "k04", 20}, {2, "u04", 0},
        // SAH per piece: 650 / 1600, 208 / 400, not the sum of the customers' ratios
        {3, "t01", 0.41}, {3, "t02", 0.52}, {3, "t03", 0}, {3, "ttl", 0.43},
        // row 6 / row 2 per block; a block without capacity gives 0
        {17, "t01", 37.5}, {17, "t02", 75}, {17, "t03", 0}, {17, "ttl", 50}, {17, "b04", 0},
        {8, "t01", -1000}, {8, "t02", -100}, {8, "t03", 100},
    };
    for (int wk : {10, 98})
        for (const BlockCell& e : cases)
            EXPECT_NEAR(scell(tm, wk, e.seq, e.column), e.value, 0.005) << "wk " << wk << " seq " << e.seq << " " << e.column;
    EXPECT_EQ(SqlValue("select count(*) from tbl_cap_oafty_tmp02_s where tm = :x1", {tm}).toInt(),
              SqlValue("select count(*) from tbl_cap_oafty_tmp02 where tm = :x1", {tm}).toInt());
    EXPECT_EQ(SqlValue("select vdes || '|' || xdes || '|' || sdsc from tbl_cap_oafty_tmp02_s where tm = :x1 and wk = 10 and seq = 6",
                       {tm}).toString(),
              QStringLiteral("Wk 10|Projection|2a) Sales Proj"));
    // A second run of the stamp replaces its rows.
    RunSql("execute procedure sp_cap_oaftytmp_sum(:x1, 'ZQ', :x2, 10, 10)", {tm, year_ref()});
    EXPECT_EQ(SqlValue("select count(*) from tbl_cap_oafty_tmp02_s where tm = :x1 and wk = 10 and seq = 6", {tm}).toInt(), 1);
}

// The overload frame of a period: only a projection above the capacity of the
// same stamp and period frames rows 2 and 6.
TEST_F(CompSumProcs, OverloadFrame)
{
    const QDateTime tm = QDateTime(QDate(2031, 3, 1), QTime(8, 0));
    const QDateTime other = tm.addSecs(1);
    const struct {
        QDateTime tm;
        int wk, seq;
        QVariant ttl;
    } rows[] = {
        {tm, 10, 6, 1000}, {tm, 10, 2, 0},       // overload
        {tm, 11, 6, 500}, {tm, 11, 2, 500},      // equal: no frame
        {tm, 12, 6, QVariant()}, {tm, 12, 2, 0}, // no projection
        {tm, 13, 6, 100}, {tm, 13, 2, 900},      // capacity above
        {other, 13, 2, 0}, {tm, 14, 2, 0},       // alike but for stamp / period
    };
    for (const auto& r : rows)
        RunSql("insert into tbl_cap_oafty_tmp02_s (tm, yr, wk, seq, ttl) values (:x1, 2031, :x2, :x3, :x4)",
               {r.tm, r.wk, r.seq, r.ttl});
    RunSql("insert into tbl_cap_oafty_tmp02_s (tm, yr, wk, seq, ttl) values (:x1, 2031, 13, 6, 5000)", {other});
    const struct {
        QDateTime tm;
        int wk;
        QString expected;
    } cases[] = {{tm, 10, "2/6"}, {tm, 11, ""}, {tm, 12, ""}, {tm, 13, ""}, {tm, 14, ""}, {other, 13, "2/6"}};
    for (const auto& c : cases) {
        QSqlQuery q(sched());
        q.prepare(QStringLiteral("select seq, seq1 from SP_CAP_OAFTY_SUM01(:x1, :x2)"));
        q.bindValue(0, c.tm);
        q.bindValue(1, c.wk);
        ASSERT_TRUE(q.exec());
        QString got;
        if (q.next())
            got = q.value(0).toString() + QLatin1Char('/') + q.value(1).toString();
        EXPECT_EQ(got, c.expected) << "wk " << c.wk;
    }
}

// Factory blocks: SL and KB plant totals, FJ not counted, block 3 empty; the
// build's work rows of the stamp go.
TEST_F(CompSumProcs, FactoryBlocks)
{
    fty("SL001", "SL", QStringLiteral("SLC1"), "B", 10, 20, 800, 0.5);
    fty("KB001", "KB", QStringLiteral("KBC1"), "K", 10, 10, 200, 0.25);
    fty("FJ001", "FJ", QStringLiteral("FJC1"), "B", 10, 50, 9000, 0.5);
    oa("SL", QStringLiteral("SLC1"), 10, 600, 0, 30, 0);
    oa("KB", QStringLiteral("KBC1"), 10, 0, 300, 0, 30);
    oa("FJ", QStringLiteral("FJC1"), 10, 7000, 0, 30, 0);
    for (const char* proc : {"sp_cap_oaftytmp_f", "sp_cap_oaftytmp_f_m", "sp_cap_oaftytmp_f_rwo_m"}) {
        const bool month = QByteArray(proc) != "sp_cap_oaftytmp_f";
        const int p = month ? 3 : 10;
        const QDateTime tm = QDateTime::currentDateTime().addSecs(-qint64(++runs()));
        RunSql(QStringLiteral("execute procedure %1(:x1, :x2, :x3, :x4)").arg(QLatin1String(proc)), {tm, year_ref(), p, p});
        const BlockCell cases[] = {
            {2, "b01", 800}, {2, "t01", 800}, {2, "k02", 200}, {2, "t02", 200}, {2, "t03", 0}, {2, "ttl", 1000},
            {2, "b04", 80}, {2, "k04", 20}, {2, "tb", 800}, {2, "tk", 200},
            {6, "t01", 600}, {6, "t02", 300}, {6, "ttl", 900}, {6, "b04", 66.67}, {6, "k04", 33.33},
            {3, "t01", 0.5}, {3, "t02", 0.25}, {3, "ttl", 0.45},
            {17, "t01", 75}, {17, "t02", 150}, {17, "ttl", 90},
        };
        for (int wk : {p, 98})
            for (const BlockCell& e : cases)
                EXPECT_NEAR(scell(tm, wk, e.seq, e.column), e.value, 0.005)
                    << proc << " wk " << wk << " seq " << e.seq << " " << e.column;
        EXPECT_EQ(SqlValue("select count(*) from tbl_cap_oafty_tmp02 where tm = :x1", {tm}).toInt(), 0) << proc;
    }
}
