// The projection's procedures: default rows from the CWO copy, the month split,
// the customer slots, the confirmation; idempotent re-runs.
#include "tests/capacity/oa_fixture.h"

using OaProcs = OaTest;

namespace {
// ZQAB's orders of 2027 and rows that must not count.
void orders()
{
    // Stocked in at aT3 (T3 differs): Feb 10, week 7.
    OaTest::cwo("SL", "ZQAB0001", "B1", 1000, QDate(2027, 3, 20), QDate(2027, 2, 25), QDate(2027, 2, 10), 0.3);
    // Stocked in at the standard ahead date (T3 = aT3): the delivery Mar 20, week 12.
    OaTest::cwo("SL", "ZQAB0002", "B2", 450, QDate(2027, 3, 20), QDate(2027, 3, 18), QDate(2027, 3, 18), 0.4, "CS-2", "W2");
    OaTest::cwo("SL", "ZQAB0002", "K1", 100, QDate(2027, 3, 20), QDate(2027, 3, 18), QDate(2027, 3, 18), 0.5, "CS-3", "W3");
    // Undated (no T3, no aT3): at the standard ahead date, the delivery Jun 10, week 24.
    OaTest::cwo("SL", "ZQAB0007", "U1", 60, QDate(2027, 6, 10), QDate(), QDate(), 0.5, "CS-4", "W4");
    // Must not count: no product code; another plant; a customer alike but
    // for its code; stocked in the year before; its delivery week only.
    OaTest::cwo("SL", "ZQAB0003", QVariant(), 300, QDate(2027, 3, 20), QDate(2027, 2, 25), QDate(2027, 2, 10), 0.3);
    OaTest::cwo("KB", "ZQAB0004", "B1", 500, QDate(2027, 3, 20), QDate(2027, 2, 25), QDate(2027, 2, 10), 0.3);
    OaTest::cwo("SL", "ZQAC0001", "B1", 700, QDate(2027, 3, 20), QDate(2027, 2, 25), QDate(2027, 2, 10), 0.3);
    OaTest::cwo("SL", "ZQAB0005", "B1", 200, QDate(2027, 1, 20), QDate(2027, 1, 10), QDate(2026, 12, 30), 0.3);
    OaTest::complete();
    // A row the completion has not reached yet: its week from its aT3 date, Jul 21 (week 30).
    OaTest::cwo("SL", "ZQAB0006", "B1", 80, QDate(2027, 8, 1), QDate(2027, 7, 28), QDate(2027, 7, 21), 0.5, "CS-1", "W1");
}
}

TEST_F(OaProcs, DefaultRowsFromTheOrdersWithTheirBookingRows)
{
    orders();
    // Factory loading of ZQAB B in week 7 on two lines, and a line of another customer.
    for (auto [line, cust] : {std::pair{"T901X", "ZQAB"}, {"T902X", "ZQAB"}, {"T903X", "ZQAC"}})
        RunSql(QStringLiteral("insert into tbl_cap_fty (seq, tplant, pline, cust, flag6, yr, wk) values "
                              "(next value for gen_tbl_cap_fty, 'SL', :x1, :x2, 'B', 2027, 7)"),
               {QString::fromLatin1(line), QString::fromLatin1(cust)});
    generate("ZQAB");
    EXPECT_EQ(num("select count(*) from tbl_cap_oa where cust = 'ZQAB' and yr = 2027"), 53);
    EXPECT_EQ(num("select count(distinct wk) from tbl_cap_oa where cust = 'ZQAB' and yr = 2027 and wk between 1 and 53"), 53);
    for (const char* t : {"tbl_cap_oa_book1", "tbl_cap_oa_book2"})
        EXPECT_EQ(num(QStringLiteral("select count(*) from %1 where cust = 'ZQAB' and yr = 2027 and tqty = 0").arg(QLatin1String(t))), 53);
    const QString cols = QStringLiteral("select wk, bqty, kqty, uqty, tqty, bline, kline, bsmv, ksmv, styles, styles1, wos, "
                                        "m1, m2, buprc, tprc from tbl_cap_oa where cust = 'ZQAB' and yr = 2027 ");
    struct Case {
        int wk;
        const char* row;
    } cases[] = {
        {7, "7|1000|0|0|1000|2|0|18|0|1|0|1|2|2|0|0"},
        {12, "12|450|100|0|550|0|0|24|30|1|1|1|3|3|0|0"},
        {30, "30|80|0|0|80|0|0|30|0|1|0|1|7|7|0|0"},
        {24, "24|0|0|60|60|0|0|0|0|0|0|0|6|6|0|0"},
        {1, "1|0|0|0|0|0|0|0|0|0|0|0|1|1|0|0"},
        {53, "53|0|0|0|0|0|0|0|0|0|0|0|12|12|0|0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rows(cols + QStringLiteral("and wk = %1").arg(c.wk)), QStringList{QLatin1String(c.row)}) << c.wk;
    // Nothing else counted: the year's pieces are those two weeks'.
    EXPECT_EQ(num("select sum(bqty) from tbl_cap_oa where cust = 'ZQAB'"), 1530);
    EXPECT_EQ(num("select sum(kqty) from tbl_cap_oa where cust = 'ZQAB'"), 100);
    // Week 14, Sun 28 Mar to Sat 3 Apr: four days in March.
    EXPECT_EQ(rows("select m1, m2, cast(mr1 * 7 as numeric(9,4)), cast(mr2 * 7 as numeric(9,4)) from tbl_cap_oa "
                   "where cust = 'ZQAB' and wk = 14"),
              QStringList{"3|4|4|3"});
}

// Styles and WOs are counted per product, each once in its week; a row
// without a style, or of no product, adds none.
TEST_F(OaProcs, StylesAndWosCountedPerProduct)
{
    struct Row {
        const char* flag6;
        const char* style;
        const char* job;
    } rowsIn[] = {
        {"B1", "S1", "W1"}, {"B1", "S1", "W2"}, {"b2", "S2", "W2"},   // B: two styles, two WOs
        {"K1", "S1", "W1"}, {"K1", nullptr, "W3"},                    // K: the style of B again, a WO without style
        {"X1", "S9", "W9"},                                           // no product: counted nowhere
        {"U1", "S3", "W1"},
    };
    int n = 0;
    for (const Row& r : rowsIn)
        cwo("SL", QStringLiteral("ZQAD%1").arg(++n, 4, 10, QLatin1Char('0')), QString::fromLatin1(r.flag6), 10,
            QDate(2027, 3, 20), QDate(2027, 3, 18), QDate(2027, 3, 18), 0.4,
            r.style ? QString::fromLatin1(r.style) : QString(), QString::fromLatin1(r.job));
    complete();
    generate("ZQAD");
    EXPECT_EQ(rows("select bqty, kqty, uqty, styles, styles1, styles2, wos, wos1, wos2 from tbl_cap_oa "
                   "where cust = 'ZQAD' and yr = 2027 and wk = 12"),
              QStringList{"30|20|10|2|1|1|2|2|1"});
    EXPECT_EQ(num("select sum(styles + styles1 + styles2 + wos + wos1 + wos2) from tbl_cap_oa where cust = 'ZQAD'"), 9);
}

TEST_F(OaProcs, ReRunKeepsTypedValuesAndChangesNothing)
{
    orders();
    generate("ZQAB");
    RunSql("update tbl_cap_oa set bqty = 700, buprc = 2, tqty = 0 where cust = 'ZQAB' and wk = 14");
    RunSql("update tbl_cap_oa_book2 set bqty = 50, tqty = 50 where cust = 'ZQAB' and wk = 14");
    generate("ZQAB");
    // Typed values stay; only the totals follow them.
    EXPECT_EQ(rows("select bqty, buprc, tqty, tprc from tbl_cap_oa where cust = 'ZQAB' and wk = 14"),
              QStringList{"700|2|700|1400"});
    EXPECT_EQ(num("select bqty from tbl_cap_oa_book2 where cust = 'ZQAB' and wk = 14"), 50);
    const QString all = QStringLiteral("select * from tbl_cap_oa order by seq");
    const QStringList before = rows(all) + rows("select * from tbl_cap_oa_book1 order by seq") +
                               rows("select * from tbl_cap_oa_book2 order by seq");
    generate("ZQAB");
    EXPECT_EQ(rows(all) + rows("select * from tbl_cap_oa_book1 order by seq") + rows("select * from tbl_cap_oa_book2 order by seq"),
              before);
    // Nothing for an empty customer, a year not above 0, or an empty plant.
    generate(QString());
    generate("ZQAC", QString());
    generate("ZQAC", QStringLiteral("SL"), 0);
    EXPECT_EQ(num("select count(*) from tbl_cap_oa where cust <> 'ZQAB'"), 0);
}

// Month rows: a week counts its first month's share there and the rest in the next.
TEST_F(OaProcs, MonthSplitOfTheWeeks)
{
    orders();
    generate("ZQAB");
    RunSql("update tbl_cap_oa set bqty = 700 where cust = 'ZQAB' and wk = 14");
    generate("ZQAB");
    EXPECT_EQ(num("select bqty from tbl_cap_oa where cust = 'ZQAB' and wk = 14"), 700);
    const QDateTime tm(QDate(2027, 1, 5), QTime(10, 0));
    RunSql("execute procedure sp_cap_genoa_m(:x1, 'SL', 'ZQAB', 2027, 1, 12)", {tm});
    EXPECT_EQ(rows("select wk, bqty, kqty, tqty, m1, m2, mr1, mr2 from tbl_cap_oa_m where tm = '2027-01-05 10:00' "
                   "and bqty + kqty > 0 order by wk"),
              (QStringList{"2|1000|0|1000|2|2|1|0", "3|850|100|950|3|3|1|0", "4|300|0|300|4|4|1|0", "7|80|0|80|7|7|1|0"}));
    EXPECT_EQ(num("select count(*) from tbl_cap_oa_m where tm = '2027-01-05 10:00'"), 12);
    // A range of months and all customers; the same stamp again replaces its rows.
    RunSql("execute procedure sp_cap_genoa_m(:x1, 'SL', '', 2027, 4, 4)", {tm});
    EXPECT_EQ(rows("select cust, wk, bqty from tbl_cap_oa_m where tm = '2027-01-05 10:00'"), QStringList{"ZQAB|4|300"});
}

TEST_F(OaProcs, CustomerSlotsAndTheirPeriods)
{
    for (int i = 1; i <= 21; ++i)
        oaRow(QStringLiteral("ZC%1").arg(i, 2, 10, QLatin1Char('0')), 20, 100);
    oaRow(QStringLiteral("ZC03"), 21, 0, 0, 0);
    RunSql("insert into tbl_cap_oa (seq, tplant, cust, yr, wk, bqty, tqty) values (next value for gen_tbl_cap_oa, 'KB', 'ZK01', 2027, 20, 900, 900)");
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> sequence;   // tbl_cap_oafty_custseq of SL
        int more05;                                          // more pieces of ZC05 in week 20
        const char *c1, *c2, *c20;
        int ttl;
        int w1 = 1, w2 = 53;                                 // the run's weeks
    } cases[] = {
        {"by code", {}, 0, "ZC01", "ZC02", "ZC20", 2100},
        {"most pieces first", {}, 50, "ZC05", "ZC01", "ZC20", 2150},
        {"sequence first", {{"ZC21", 1}, {"ZC07", 2}}, 0, "ZC21", "ZC07", "ZC19", 2100},
        // the rows' week is the first of the run's weeks
        {"weeks 20 to 21", {}, 0, "ZC01", "ZC02", "ZC20", 2100, 20, 21},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunSql("delete from tbl_cap_oafty_custseq");
        for (auto [cust, seq] : c.sequence)
            RunSql("insert into tbl_cap_oafty_custseq (seq, cust, grp, tplant) values (:x1, :x2, 'A', 'SL')",
                   {seq, QString::fromLatin1(cust)});
        RunSql("update tbl_cap_oa set bqty = 100 + :x1, tqty = 100 + :x1 where cust = 'ZC05' and wk = 20", {c.more05});
        const QDateTime tm(QDate(2027, 1, 5), QTime(11, 0, ++n));
        RunSql("execute procedure sp_gen_cap_oatmp(:x1, 'SL', 2027, :x2, :x3)", {tm, c.w1, c.w2});
        EXPECT_EQ(rows(QStringLiteral("select c1, c2, c20 from tbl_cap_oa_tmp01 where tm = '%1'").arg(tm.toString("yyyy-MM-dd hh:mm:ss"))),
                  QStringList{QStringLiteral("%1|%2|%3").arg(QLatin1String(c.c1), QLatin1String(c.c2), QLatin1String(c.c20))});
        EXPECT_EQ(rows(QStringLiteral("select wk, b01, t01, t20, ttl from tbl_cap_oa_tmp02 where tm = '%1' order by wk")
                           .arg(tm.toString("yyyy-MM-dd hh:mm:ss"))),
                  (QStringList{QStringLiteral("20|%1|%1|100|%2").arg(c.more05 && c.c1 == std::string("ZC05") ? 150 : 100).arg(c.ttl),
                               QStringLiteral("21|0|0|0|0")}));
    }
    // By month: week 20 (May 9 to 15) is May's.
    RunSql("delete from tbl_cap_oafty_custseq");
    const QDateTime tm(QDate(2027, 1, 5), QTime(12, 0));
    RunSql("execute procedure sp_gen_cap_oatmp_m(:x1, 'SL', 2027, 5, 6)", {tm});
    EXPECT_EQ(rows("select wk, ttl from tbl_cap_oa_tmp02 where tm = '2027-01-05 12:00' order by wk"), QStringList{"5|2100"});
    EXPECT_EQ(rows("select c1, c20 from tbl_cap_oa_tmp01 where tm = '2027-01-05 12:00'"), QStringList{"ZC01|ZC20"});
}

TEST_F(OaProcs, ConfirmationDateAndOldRunsCleared)
{
    RunSql("execute procedure sp_oa_cap_ver(:x1)", {QDateTime(QDate(2027, 3, 2), QTime(9, 30))});
    EXPECT_EQ(SqlValue("select oadt from tbl_cap_loggdt").toDate(), QDate(2027, 3, 2));
    EXPECT_EQ(num("select count(*) from tbl_cap_loggdt"), 1);
    // A run older than seven days goes with the next run.
    RunSql("insert into tbl_cap_oa_tmp01 (tm, c1) values (:x1, 'OLD')", {QDateTime::currentDateTime().addDays(-8)});
    oaRow("ZC01", 20, 100);
    RunSql("execute procedure sp_gen_cap_oatmp(:x1, 'SL', 2027, 1, 53)", {QDateTime::currentDateTime()});
    EXPECT_EQ(num("select count(*) from tbl_cap_oa_tmp01 where c1 = 'OLD'"), 0);
    EXPECT_EQ(num("select count(*) from tbl_cap_oa_tmp01"), 1);
}
