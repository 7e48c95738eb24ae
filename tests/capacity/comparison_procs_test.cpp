// The comparison builds on the server: row kinds of the customer columns and
// the totals over the plant's customers, shares, difference and percentage
// rows, the total period, the run's totals and the footer counts.
#include "tests/capacity/comparison_fixture.h"

using ComparisonProcs = ComparisonTest;

namespace {
struct Expect {
    int seq;
    const char* column;
    double value;
};
} // namespace

// The fixture table of Comparison 1, week 10; the rows of plant ZR, week 11 and
// the line without a product code add nothing.
TEST_F(ComparisonProcs, FixtureTable)
{
    // A line with capacity but without a product code: not in the report, nor in its line count.
    fty("TZQ05", "ZQ", "ZQB2", "", 10, 5, 300, 0.5);
    const QDateTime tm = build("sp_cap_oaftytmp", QStringLiteral("ZQ"), 10, 10);
    const Expect cases[] = {
        {1, "b01", 1}, {1, "k01", 1}, {1, "t01", 2}, {1, "t02", 1}, {1, "ttl", 3},
        {2, "b01", 1000}, {2, "k01", 600}, {2, "t01", 1600}, {2, "t02", 400}, {2, "ttl", 2000}, {2, "b17", 80}, {2, "k17", 20},
        {3, "b01", 0.5}, {3, "k01", 0.25}, {3, "t01", 0.41}, {3, "t02", 0.52}, {3, "ttl", 0.43},
        {3, "u01", 0}, {3, "b17", 95.35}, {3, "k17", 120.93},
        {4, "b01", 500}, {4, "k01", 150}, {4, "t01", 650}, {4, "t02", 208}, {4, "ttl", 858},
        {5, "b01", 30}, {5, "k01", 20}, {5, "t01", 50}, {5, "t02", 10}, {5, "ttl", 60},
        {6, "b01", 1200}, {6, "k01", 500}, {6, "t01", 1700}, {6, "t02", 500}, {6, "ttl", 2200}, {6, "b17", 77.27},
        {7, "b01", 600}, {7, "k01", 125}, {7, "t01", 725}, {7, "t02", 250}, {7, "ttl", 975},
        {8, "b01", 200}, {8, "k01", -100}, {8, "t01", 100}, {8, "t02", 100}, {8, "ttl", 200},
        {13, "t01", -1700}, {13, "t02", -500}, {13, "ttl", -2200},
        {17, "t01", 106.25}, {17, "t02", 125}, {17, "ttl", 110},
    };
    for (int wk : {10, 98})
        for (const Expect& e : cases)
            EXPECT_NEAR(cell(tm, wk, e.seq, e.column), e.value, 0.005) << "wk " << wk << " seq " << e.seq << " " << e.column;
    // One period asked: week 10 and its total, rows 1 to 20, the customer columns.
    EXPECT_EQ(SqlValue("select count(distinct wk) from tbl_cap_oafty_tmp02 where tm = :x1", {tm}).toInt(), 2);
    EXPECT_EQ(SqlValue("select count(*) from tbl_cap_oafty_tmp02 where tm = :x1 and wk = 10", {tm}).toInt(), 20);
    EXPECT_EQ(SqlValue("select c1 || '/' || c2 || '/' || coalesce(c3, '-') from tbl_cap_oa_tmp01 where tm = :x1", {tm}).toString(),
              QStringLiteral("ZQA1/ZQB2/-"));
    EXPECT_EQ(SqlValue("select vdes || '|' || xdes || '|' || sdsc from tbl_cap_oafty_tmp02 where tm = :x1 and wk = 10 and seq = 2",
                       {tm}).toString(),
              QStringLiteral("Wk 10|Capacity|1b) Capacity"));

    // The totals line: two customers with figures, three lines with capacity.
    QSqlQuery q(sched());
    q.prepare(QStringLiteral("select custs, lines from sp_cap_oafty_ttl(:x1, 'ZQ', 'W', 2031, 10, 10)"));
    q.bindValue(0, tm);
    ASSERT_TRUE(q.exec() && q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    EXPECT_EQ(q.value(1).toInt(), 3);
}

// Sequence order decides the columns; a reversed range gives no rows; an empty
// plant takes every plant (ZR's rows count then).
TEST_F(ComparisonProcs, ColumnsRangeAndPlant)
{
    RunSql("update tbl_cap_oafty_custseq set seq = 5 where cust = 'ZQA1'");
    QDateTime tm = build("sp_cap_oaftytmp", QStringLiteral("ZQ"), 10, 10);
    EXPECT_EQ(SqlValue("select c1 || '/' || c2 from tbl_cap_oa_tmp01 where tm = :x1", {tm}).toString(), QStringLiteral("ZQB2/ZQA1"));
    EXPECT_NEAR(cell(tm, 10, 2, "t01"), 400, 1e-9);
    EXPECT_NEAR(cell(tm, 10, 2, "b17"), 20, 0.005);

    tm = build("sp_cap_oaftytmp", QStringLiteral("ZQ"), 30, 10);
    EXPECT_EQ(SqlValue("select count(*) from tbl_cap_oafty_tmp02 where tm = :x1", {tm}).toInt(), 0);

    tm = build("sp_cap_oaftytmp", QString(), 10, 10);
    EXPECT_NEAR(cell(tm, 10, 2, "ttl"), 11000, 1e-9);   // 2,000 + ZR's 9,000
    EXPECT_NEAR(cell(tm, 10, 6, "ttl"), 16200, 1e-9);   // 2,200 + 14,000
}

// Comparison 2 and 3 by month and week from the CWO rows: a row delivered in
// the period, one whose aT3 moves it in from a later month and rows of plant
// ZR and without a product code that must not count.
TEST_F(ComparisonProcs, OrdersByComparison)
{
    const auto cwoRow = [](const char* plant, const char* jno, const char* flag6, int qty, const char* ddt, const char* t3,
                           const char* at3, const char* bt3) {
        RunSql(QStringLiteral("insert into tbl_cap_erprwo (tplant, j_no, flag6, qty, ddt, exdt, t3dt, at3dt, bt3dt) "
                              "values (:x1, :x2, :x3, :x4, :x5, :x5, :x6, :x7, :x8)"),
               {QLatin1String(plant), QLatin1String(jno), QLatin1String(flag6), qty, QDate::fromString(QLatin1String(ddt), Qt::ISODate),
                QDate::fromString(QLatin1String(t3), Qt::ISODate), QDate::fromString(QLatin1String(at3), Qt::ISODate),
                QDate::fromString(QLatin1String(bt3), Qt::ISODate)});
    };
    // March holds weeks 10 and 11: week 11's rows count by month, so they go.
    RunSql("delete from tbl_cap_fty where wk = 11");
    RunSql("delete from tbl_cap_oa where wk = 11");
    cwoRow("ZQ", "ZQA10001", "B1", 300, "2031-03-12", "2031-03-05", "2031-03-05", "2031-03-05");
    cwoRow("ZQ", "ZQB20001", "B1", 200, "2031-04-10", "2031-04-01", "2031-03-20", "2031-04-01");
    cwoRow("ZR", "ZQA10002", "B1", 900, "2031-03-12", "2031-03-05", "2031-03-05", "2031-03-05");
    cwoRow("ZQ", "ZQA10003", "", 900, "2031-03-12", "2031-03-05", "2031-03-05", "2031-03-05");
    // Ex-factory rounds of the QNs: 300 pieces of ZQA1 shipped in March over
    // two size lines (the round's date the latest of them); must not count:
    // a round of plant ZR, one of a QN without a product code, a round in
    // April and a round without a date.
    struct Round {
        const char* line;
        int seq;
        const char* plant;
        const char* jno;
        const char* flag6;
        int did;
        int qty;
        const char* dt;
    };
    const Round rounds[] = {
        {"TZQ01", 9001, "ZQ", "ZQA10001", "B1", 1, 120, "2031-03-11"},
        {"TZQ01", 9001, "ZQ", "ZQA10001", "B1", 2, 180, "2031-03-12"},
        {"TZR01", 9002, "ZR", "ZQA10002", "B1", 1, 900, "2031-03-12"},
        {"TZQ04", 9003, "ZQ", "ZQA10003", "", 1, 900, "2031-03-12"},
        {"TZQ01", 9004, "ZQ", "ZQA10001", "B1", 1, 800, "2031-04-02"},
        {"TZQ01", 9005, "ZQ", "ZQA10001", "B1", 1, 700, nullptr},
    };
    for (const Round& r : rounds) {
        RunSql("update or insert into tblshedule (pline, seq, tplant, sopno, ordline, j_no, j2_job, acol, flag6) "
               "values (:x1, :x2, :x3, 'SO1', 1, :x4, 'J1', 'C1', :x5) matching (pline, seq)",
               {QLatin1String(r.line), r.seq, QLatin1String(r.plant), QLatin1String(r.jno), QLatin1String(r.flag6)});
        RunSql("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, eq1, ted1, teqty) "
               "values (:x1, :x2, :x3, 1, 'J1', 'R1', 'C1', :x4, :x5, :x6, :x5)",
               {QLatin1String(r.line), r.seq, QLatin1String(r.jno), r.did, r.qty,
                r.dt ? QVariant(QDate::fromString(QLatin1String(r.dt), Qt::ISODate)) : QVariant(QMetaType(QMetaType::QDate))});
    }

    // Comparison 2, March: RWO 300; ex-factory 300; difference 300 - 300.
    QDateTime tm = build("sp_cap_oaftytmp_rwo_m", QStringLiteral("ZQ"), 3, 3);
    EXPECT_NEAR(cell(tm, 3, 10, "t01"), 300, 1e-9);
    EXPECT_NEAR(cell(tm, 3, 10, "ttl"), 300, 1e-9);
    EXPECT_NEAR(cell(tm, 3, 15, "ttl"), 300, 1e-9);
    EXPECT_NEAR(cell(tm, 3, 16, "ttl"), 0, 1e-9);
    EXPECT_NEAR(cell(tm, 3, 13, "ttl"), 300 - 2200, 1e-9);
    EXPECT_NEAR(cell(tm, 3, 2, "ttl"), 2000, 1e-9);   // the weeks of March, by their share
    EXPECT_NEAR(cell(tm, 3, 18, "ttl"), 300.0 * 100 / 2200, 0.005);
    EXPECT_EQ(SqlValue("select vdes from tbl_cap_oafty_tmp02 where tm = :x1 and wk = 3 and seq = 1", {tm}).toString(),
              QStringLiteral("Mar"));

    // Comparison 3, March: T3 at standard 300, aT3 200 (ZQB2), stock-in 500,
    // come from future 200, current T3 300; row 19 = 300 - 500.
    tm = build("sp_cap_oaftytmp_t3_m", QStringLiteral("ZQ"), 3, 3);
    const Expect c3[] = {{10, "ttl", 300}, {11, "ttl", 300}, {12, "t02", 200}, {12, "ttl", 200}, {13, "ttl", 500},
                         {14, "ttl", 0},   {15, "t02", 200}, {16, "ttl", 500 - 2200}, {18, "ttl", 300}, {19, "ttl", -200},
                         {20, "ttl", 300}, {21, "ttl", 110}, {22, "ttl", 500.0 * 100 / 2200}, {23, "ttl", 60}};
    for (const Expect& e : c3)
        EXPECT_NEAR(cell(tm, 3, e.seq, e.column), e.value, 0.005) << e.seq << " " << e.column;
    EXPECT_EQ(SqlValue("select count(*) from tbl_cap_oafty_tmp02 where tm = :x1 and wk = 3", {tm}).toInt(), 24);

    // Comparison 3 by week 10 and the Comparison 1 month build run too.
    tm = build("sp_cap_oaftytmp_t3", QStringLiteral("ZQ"), 10, 10);
    EXPECT_NEAR(cell(tm, 10, 2, "ttl"), 2000, 1e-9);
    tm = build("sp_cap_oaftytmp_m", QStringLiteral("ZQ"), 3, 3);
    EXPECT_NEAR(cell(tm, 3, 6, "ttl"), 2200, 1e-9);
    tm = build("sp_cap_oaftytmp_rwo", QStringLiteral("ZQ"), 10, 10);
    EXPECT_NEAR(cell(tm, 10, 6, "ttl"), 2200, 1e-9);

    // Ex-factory by the round's date, not the CWO's: 300 pieces shipped in
    // week 20 on a CWO due in week 22 count in week 20.
    const QDate w20 = SqlValue("select dt1 from sp_cap_cmp_periods(1, 2031, 20, 20)").toDate();
    const QDate w22 = SqlValue("select dt1 from sp_cap_cmp_periods(1, 2031, 22, 22)").toDate();
    ASSERT_TRUE(w20.isValid() && w22.isValid());
    cwoRow("ZQ", "ZQA10005", "B1", 300, qPrintable(w22.addDays(2).toString(Qt::ISODate)),
           qPrintable(w22.toString(Qt::ISODate)), qPrintable(w22.toString(Qt::ISODate)), qPrintable(w22.toString(Qt::ISODate)));
    RunSql("insert into tblshedule (pline, seq, tplant, sopno, ordline, j_no, j2_job, acol, flag6) "
           "values ('TZQ01', 9006, 'ZQ', 'SO5', 1, 'ZQA10005', 'J5', 'C1', 'B1')");
    RunSql("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, eq1, ted1, teqty) "
           "values ('TZQ01', 9006, 'ZQA10005', 1, 'J5', 'R1', 'C1', 1, 300, :x1, 300)",
           {w20.addDays(3)});
    struct ExFty {
        const char* proc;
        int seq;   // the ex-factory row
        int wk;
        double ttl;
    };
    const ExFty exfty[] = {
        {"sp_cap_oaftytmp", 15, 20, 300}, {"sp_cap_oaftytmp_rwo", 15, 20, 300}, {"sp_cap_oaftytmp_rwo", 15, 22, 0},
        {"sp_cap_oaftytmp_t3", 20, 20, 300}, {"sp_cap_oaftytmp_t3", 20, 22, 0}, {"sp_cap_oaftytmp_t3", 20, 98, 300},
    };
    for (const ExFty& e : exfty) {
        tm = build(e.proc, QStringLiteral("ZQ"), 20, 22);
        EXPECT_NEAR(cell(tm, e.wk, e.seq, "ttl"), e.ttl, 1e-9) << e.proc << " wk " << e.wk;
        EXPECT_NEAR(cell(tm, e.wk, e.seq, "t01"), e.ttl, 1e-9) << e.proc << " wk " << e.wk;
    }
}

// Footer counts per period of a plant and team: customers and lines of the
// factory loading, the projection's customers, and an empty team for all.
TEST_F(ComparisonProcs, FooterCounts)
{
    seq("ZQ", "B", "ZQB2", 1);
    RunSql("delete from tbl_cap_oafty_custseq where grp = 'A' and cust = 'ZQB2'");
    const auto one = [this](const QString& sql) {
        QSqlQuery q(sched());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1:%2:%3").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt());
        return out.join(QLatin1Char(' '));
    };
    EXPECT_EQ(one("select o_wk, o_cust, o_line from sp_cap_def_add('ZQ', 'A', 1, 2031, 10, 10)"), QStringLiteral("10:1:2"));
    EXPECT_EQ(one("select o_wk, o_cust, o_line from sp_cap_def_add('ZQ', '', 1, 2031, 10, 11)"), QStringLiteral("10:2:3 11:1:1"));
    EXPECT_EQ(one("select o_wk, o_cust, o_line from sp_cap_prj_add('ZQ', 'B', 1, 2031, 10, 10)"), QStringLiteral("10:1:0"));
    EXPECT_EQ(one("select o_wk, o_cust, o_line from sp_cap_def_add('ZQ', 'A', 1, 2031, 11, 10)"), QString());
    EXPECT_EQ(one("select o_wk, o_cust, o_line from sp_cap_curr_add('ZQ', null, 2, 2031, 3, 3)"), QStringLiteral("3:0:3"));
}

// A week spanning two months counts by its share in each (March a quarter,
// April the rest): over the months its pieces, SAH and projection total as
// over the weeks; both builds give every row but the percentage rows the
// customers' shares of its own figures, and a percentage row the ratio of its
// rows' shares.
TEST_F(ComparisonProcs, MonthSharesAgreeWithWeeks)
{
    RunSql("update tbl_cap_fty set m2 = 4, mr1 = 0.25, mr2 = 0.75 where tplant = 'ZQ' and wk = 10 and pline = 'TZQ01'");
    RunSql("update tbl_cap_oa set m2 = 4, mr1 = 0.25, mr2 = 0.75 where tplant = 'ZQ' and cust = 'ZQA1' and wk = 10");
    const QDateTime months = build("sp_cap_oaftytmp_m", QStringLiteral("ZQ"), 3, 4);
    const QDateTime weeks = build("sp_cap_oaftytmp", QStringLiteral("ZQ"), 1, 53);
    EXPECT_NEAR(cell(months, 3, 2, "b01"), 250 + 9000, 1e-9);   // week 11 wholly in March
    EXPECT_NEAR(cell(months, 4, 2, "b01"), 750, 1e-9);
    EXPECT_NEAR(cell(months, 3, 6, "b01"), 300 + 7000, 1e-9);
    EXPECT_NEAR(cell(months, 4, 6, "b01"), 900, 1e-9);
    EXPECT_NEAR(cell(months, 4, 7, "b01"), 900.0 * 30 / 60, 1e-9);
    for (int seq : {2, 4, 6, 7})
        for (const char* col : {"b01", "k01", "t01", "t02", "ttl"})
            EXPECT_NEAR(cell(months, 98, seq, col), cell(weeks, 98, seq, col), 1e-6) << seq << " " << col;

    for (const QDateTime& tm : {months, weeks}) {
        EXPECT_EQ(SqlValue("select count(*) from tbl_cap_oafty_tmp02 where tm = :x1 and xdes <> '%' and ("
                           "b17 is distinct from iif(coalesce(ttl, 0) <= 0, 0, coalesce(t01, 0) * 100 / ttl) or "
                           "k17 is distinct from iif(coalesce(ttl, 0) <= 0, 0, coalesce(t02, 0) * 100 / ttl) or "
                           "t20 is distinct from iif(coalesce(ttl, 0) <= 0, 0, coalesce(t16, 0) * 100 / ttl))",
                           {tm})
                      .toInt(),
                  0);
        EXPECT_GT(SqlValue("select count(*) from tbl_cap_oafty_tmp02 where tm = :x1 and seq = 8 and b17 <> 0", {tm}).toInt(), 0);
    }
    // week 10 alone: difference row 8 (t01 100 of 200) and percentage row 17 (row 6's 77.27 % / row 2's 80 %)
    const QDateTime wk10 = build("sp_cap_oaftytmp", QStringLiteral("ZQ"), 10, 10);
    EXPECT_NEAR(cell(wk10, 10, 8, "b17"), 50, 1e-9);
    EXPECT_NEAR(cell(wk10, 10, 17, "b17"), (1700.0 * 100 / 2200) * 100 / 80, 0.005);
}
