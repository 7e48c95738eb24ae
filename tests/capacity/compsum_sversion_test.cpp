// Simple version on the server: the titles and rows of a run of a plant and
// period; option 5, another plant, year, a row not selected, another plant's
// or a later stock-in's CWO do not count.
#include "tests/common/testdb.h"

namespace {

class CompSumSVersion : public DbTest {
protected:
    static constexpr int kYear = 2031;
    void SetUp() override
    {
        DbTest::SetUp();
        // option 999 March: e9 200, e4 300, e100 40,740, e17 101,850
        for (const auto& [e, v] : {std::pair{9, 200}, {4, 300}, {100, 40740}, {17, 101850}})
            el("ZQ", kYear, 999, e, v);
        el("ZQ", kYear, 5, 100, 99999);      // another option
        el("ZR", kYear, 999, 100, 1000);     // another plant
        el("ZQ", kYear - 1, 999, 100, 555);  // March of another year
        proj("ZQ", kYear, 3, "ZQA1", 1, 500, 0.4, 5);
        proj("ZQ", kYear, 3, "ZQB2", 0, 900, 0.4, 5);  // not selected
        proj("ZR", kYear, 3, "ZQA1", 1, 700, 1, 0);    // another plant
        proj("ZQ", kYear, 4, "ZQA1", 1, 100, 1, 0);    // April
    }
    static void el(const char* plant, int yr, int opt, int e, double v)
    {
        RunSql("insert into tbl_cap_ftyelements (tplant, yr, seq, sdesc, seq1, m3) values (:x1, :x2, :x3, 'x', :x4, :x5)",
               {QLatin1String(plant), yr, opt, e, v});
    }
    static void proj(const char* plant, int yr, int m, const char* cust, int sel, int w1, double sah0, double sahp)
    {
        RunSql("insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, sel, w1, sah0, sahp) "
               "values (:x1, :x2, :x3, :x4, 'B', :x5, :x6, :x7, :x8)",
               {QLatin1String(plant), yr, m, QLatin1String(cust), sel, w1, sah0, sahp});
    }
    static QDateTime run(const char* plant, int y1, int m1, int y2, int m2)
    {
        static int n = 0;
        const QDateTime tm = QDateTime(QDate(2030, 1, 1), QTime(9, 0)).addSecs(++n);
        RunSql("execute procedure sp_cap_gensversion(:x1, :x2, :x3, :x4, :x5, :x6)",
               {tm, QLatin1String(plant), y1, m1, y2, m2});
        return tm;
    }
    static QString row(const QDateTime& tm, int seq, int seq1, const QString& cust = {})
    {
        return SqlValue("select m1 || ' ' || m2 || ' ' || coalesce(m3, 0) from tbl_cap_sversion2 "
                        "where tm = :x1 and seq = :x2 and seq1 = :x3 and cust = :x4",
                        {tm, seq, seq1, cust})
            .toString();
    }
};

TEST_F(CompSumSVersion, CapacityAndProjectionRows)
{
    const QDateTime tm = run("ZQ", kYear, 3, kYear, 4);
    const struct {
        int seq, seq1;
        const char* cust;
        const char* want;  // March April May
    } rows[] = {
        {1, 1, "", "200 0 0"}, {1, 2, "", "300 0 0"}, {1, 3, "", "40740 0 0"}, {1, 4, "", "101850 0 0"},
        {2, 11, "ZQA1", "500 100 0"}, {2, 31, "ZQA1", "210 100 0"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(row(tm, r.seq, r.seq1, QLatin1String(r.cust)), QLatin1String(r.want)) << r.seq << "/" << r.seq1;
    EXPECT_EQ(SqlValue("select count(*) from tbl_cap_sversion2 where tm = :x1 and cust = 'ZQB2'", {tm}).toInt(), 0);
    EXPECT_EQ(SqlValue("select m1 || ',' || m2 || ',' || coalesce(m3, '-') from tbl_cap_sversion where tm = :x1 and seq = 1", {tm})
                  .toString(),
              QStringLiteral("2031-03,2031-04,-"));
    EXPECT_EQ(SqlValue("select m1 || ',' || m2 from tbl_cap_sversion where tm = :x1 and seq = 2", {tm}).toString(),
              QStringLiteral("2031 Q1,2031 Q2"));
    // every plant: ZR joins in
    const QDateTime all = run("ALL", kYear, 3, kYear, 3);
    EXPECT_EQ(row(all, 1, 3), QStringLiteral("41740 0 0"));
    EXPECT_EQ(row(all, 2, 11, QStringLiteral("ZQA1")), QStringLiteral("1200 0 0"));
}

// Per customer and product: projection against CWO by stock-in month. CWO
// counts in the month of bt3dt when t3dt = at3dt, else of at3dt; another
// plant's line, a line stocked in after the period and a moved line's bt3dt
// do not count; KBT counts with KB, once under "ALL".
TEST_F(CompSumSVersion, CustomerAndProductRows)
{
    RunSql("update tbl_cap_ftyelements set m4 = 1000 where tplant = 'ZQ' and yr = :x1 and seq = 999 and seq1 = 100", {kYear});
    RunSql("insert into tbl_cap_ftyelements (tplant, yr, seq, sdesc, seq1, m3, m4) values ('ZQ', :x1, 999, 'x', 8, 20, 20)", {kYear});
    RunSql("insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, sel, w1, sah0, sahp) values ('ZQ', :x1, 3, 'ZQC3', 'K', 1, 400, 0.5, 0)",
           {kYear});
    const auto cwo = [](const char* plant, const char* cust, const char* product, int qty, double sah, const char* t3,
                        const char* at3, const char* bt3) {
        RunSql("insert into tbl_cap_erprwo (tplant, j_no, flag6, qty, sah, t3dt, at3dt, bt3dt) "
               "values (:x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8)",
               {QLatin1String(plant), QLatin1String(cust), QLatin1String(product), qty, sah, QDate::fromString(QLatin1String(t3), Qt::ISODate),
                QDate::fromString(QLatin1String(at3), Qt::ISODate), QDate::fromString(QLatin1String(bt3), Qt::ISODate)});
    };
    cwo("ZQ", "ZQA1-01", "B", 100, 0.9, "2031-03-20", "2031-03-20", "2031-03-10");   // March
    cwo("ZQ", "ZQA1-02", "B", 50, 1.0, "2031-03-25", "2031-04-02", "2031-03-15");    // moved: April
    cwo("ZR", "ZQA1-03", "B", 999, 1.0, "2031-03-20", "2031-03-20", "2031-03-10");   // another plant
    cwo("ZQ", "ZQC3-01", "K", 40, 1.5, "2031-06-20", "2031-06-20", "2031-06-01");    // after the period
    cwo("ZQ", "ZQD4-01", "U", 10, 2.0, "2031-03-20", "2031-03-20", "2031-03-10");    // CWO only
    cwo("KBT", "ZQE5-01", "B", 7, 1.0, "2031-03-20", "2031-03-20", "2031-03-10");
    cwo("KB", "ZQE5-02", "B", 3, 1.0, "2031-03-20", "2031-03-20", "2031-03-10");

    const QDateTime tm = run("ZQ", kYear, 3, kYear, 5);
    // March: capacity 40,740 over 20 working days; April 1,000 over 20. The
    // customers' projection SAH (210 + 200) shares the capacity.
    const struct {
        int seq, seq1;
        const char* cust;
        const char* want;  // March April May
    } rows[] = {
        {2, 11, "ZQA1", "500 100 0"},   {2, 31, "ZQA1", "210 100 0"},  {2, 32, "ZQA1", "90 50 0"},
        {2, 33, "ZQA1", "120 50 0"},    {2, 51, "ZQA1", "20657 900 0"}, {2, 93, "ZQA1", "1 10 0"},
        {2, 95, "ZQA1", "43 50 0"},     {2, 97, "ZQA1", "10 18 0"},     {2, 31, "ZQC3", "200 0 0"},
        {2, 32, "ZQC3", "0 0 0"},       {2, 33, "ZQC3", "200 0 0"},     {2, 51, "ZQC3", "19673 0 0"},
        {2, 93, "ZQC3", "0 0 0"},       {2, 97, "ZQC3", "10 0 0"},      {2, 11, "ZQD4", "0 0 0"},
        {2, 32, "ZQD4", "20 0 0"},      {2, 51, "ZQD4", "0 0 0"},       {2, 95, "ZQD4", "0 0 0"},
        {3, 1, "ZQA1", "100 50 0"},     {3, 1, "ZQC3", "0 0 0"},        {3, 1, "ZQD4", "10 0 0"},
        {4, 1, "B/U", "210 100 0"},     {4, 2, "B/U", "210 100 100"},   {4, 3, "B/U", "110 50 0"},
        {4, 4, "B/U", "100 50 0"},      {4, 5, "B/U", "210 310 310"},   {5, 1, "K", "200 0 0"},
        {5, 2, "K", "200 0 0"},         {5, 3, "K", "0 0 0"},           {5, 4, "K", "200 0 0"},
        {5, 5, "K", "200 200 200"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(row(tm, r.seq, r.seq1, QLatin1String(r.cust)), QLatin1String(r.want)) << r.seq << "/" << r.seq1 << " " << r.cust;
    // The capacity shares add up to the capacity; KB's customer is not ZQ's.
    EXPECT_EQ(SqlValue("select sum(b.m1 + r.m1) from tbl_cap_sversion2 b join tbl_cap_sversion2 r on r.tm = b.tm and r.cust = b.cust "
                       "and r.seq = 2 and r.seq1 = 31 where b.tm = :x1 and b.seq = 2 and b.seq1 = 51",
                       {tm})
                  .toInt(),
              40740);
    EXPECT_EQ(SqlValue("select count(*) from tbl_cap_sversion2 where tm = :x1 and cust = 'ZQE5'", {tm}).toInt(), 0);
    // Every plant: ZR's line joins ZQA1; KB with KBT once.
    const QDateTime all = run("ALL", kYear, 3, kYear, 3);
    EXPECT_EQ(row(all, 3, 1, QStringLiteral("ZQA1")), QStringLiteral("1099 0 0"));
    EXPECT_EQ(row(all, 2, 32, QStringLiteral("ZQE5")), QStringLiteral("10 0 0"));
    const QDateTime kb = run("KB", kYear, 3, kYear, 3);
    EXPECT_EQ(row(kb, 3, 1, QStringLiteral("ZQE5")), QStringLiteral("10 0 0"));
}

TEST_F(CompSumSVersion, PeriodOfAtMostTwelveMonthsAcrossTheYear)
{
    const QDateTime tm = run("ZQ", kYear - 1, 4, kYear + 1, 1);
    EXPECT_EQ(SqlValue("select m1 || ',' || m12 from tbl_cap_sversion where tm = :x1 and seq = 1", {tm}).toString(),
              QStringLiteral("2030-04,2031-03"));
    EXPECT_EQ(SqlValue("select m1 || ',' || m12 from tbl_cap_sversion2 where tm = :x1 and seq = 1 and seq1 = 3", {tm}).toString(),
              QStringLiteral("0,40740"));
    // a reversed period: titles empty, rows zero
    const QDateTime rev = run("ZQ", kYear, 5, kYear, 3);
    EXPECT_TRUE(SqlValue("select m1 from tbl_cap_sversion where tm = :x1 and seq = 1", {rev}).isNull());
}

} // namespace
