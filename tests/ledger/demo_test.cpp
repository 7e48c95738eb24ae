// The demo's daily ledger of the last 60 days: actuals on past days in both
// schemes, workforce, chase-back, loss codes one day in twenty, the daily
// meeting on Mondays, confirmations but the last two days, the F line's day
// totals; rows as the rules leave them and QN totals as the save writes them.
#include "tests/common/testdb.h"

#include <QDate>
#include <QMap>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace ledger_demo_tests {

class LedgerDemoTest : public DbTest {
protected:
    static double num(const QString& sql) { return SqlValue(sql).toDouble(); }
    static int count(const QString& sql) { return SqlValue(sql).toInt(); }
    static QString iso(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }
    const QDate today = QDate::currentDate();
    // The board demo's QNs (order 'SO' + WO 'Wkkgg').
    static constexpr const char* kBoard = "exists (select 1 from tblshedule s where s.pline = l.pline and s.seq = l.seq "
                                          "and s.sopno = 'SO' || s.j2_job and s.j2_job similar to 'W[0-9]{4}')";
};

TEST_F(LedgerDemoTest, PastDaysHoldActualsOfBothSchemesAndTodayNone)
{
    const QString past = QStringLiteral("from line_shjs l where l.flag = '0' and l.dt1 < '%1' and l.dt1 >= '%2' and %3 "
                                        "and l.pqty > 0 and l.psect > 0")
                             .arg(iso(today), iso(today.addDays(-59)), QLatin1String(kBoard));
    const int rows = count("select count(*) " + past);
    EXPECT_GT(rows, 300);
    // every past row: actual sections, output at 85 to 105 % of the plan in both schemes, workforce
    EXPECT_EQ(count("select count(*) " + past + " and l.csect > 0 and l.csect_sp > 0 and l.alrs > 0 and l.sjrs = l.alrs + l.sjrs3 "
                    "and l.aqty between 0.85 * l.pqty - 0.5 and 1.05 * l.pqty + 0.5 "
                    "and l.aqty_sp between 0.85 * l.d_sect - 0.5 and 1.05 * l.d_sect + 0.5"),
              rows);
    EXPECT_EQ(count(QStringLiteral("select count(*) from line_shjs where dt1 >= '%1' and (aqty <> 0 or aqty_sp <> 0)")
                        .arg(iso(today))),
              0);
    // output below and above the plan, so both loss and advanced sections
    EXPECT_GT(count("select count(*) " + past + " and l.sclhjs > 0"), 20);
    EXPECT_GT(count("select count(*) " + past + " and l.qyjs < 0"), 5);
    // chase-back output on some days: sections recovered and the chase efficiency
    EXPECT_GT(count("select count(*) " + past + " and l.ceot = 1 and l.aqty1 > 0 and l.zhjs > 0 and l.dbxl > 0 "
                    "and l.diff = l.aqty + l.aqty1 and l.diff_sp = l.aqty_sp + l.aqty1_sp"),
              20);
    // confirmed but for the last two days
    EXPECT_EQ(count("select count(*) " + past + " and l.cfm = 1 and l.dt1 >= '" + iso(today.addDays(-2)) + "'"), 0);
    EXPECT_EQ(count("select count(*) " + past + " and coalesce(l.cfm, 0) = 0 and l.dt1 < '" + iso(today.addDays(-2)) + "'"), 0);
    EXPECT_GT(count("select count(*) from tbl_wksremarks where usr1 = 'ADMIN' and dt1 < '" + iso(today.addDays(-2)) + "'"), 40);
}

// The QN sheet's notes of QNs in work: project and RWO notes, and on three of
// them the reason their factory start differs (the sheet's own query).
TEST_F(LedgerDemoTest, QnsInWorkHaveNotesAndStartDateReasons)
{
    const QString inWork = QStringLiteral("exists (select 1 from line_shjs l where l.pline = s.pline and l.seq = s.seq "
                                          "and l.flag = '0')");
    EXPECT_EQ(count("select count(distinct s.j_no || '/' || s.j2_job || '/' || s.rwo) from tblshedule s where " + inWork +
                    " and exists (select 1 from tbl_rwofdt f where f.j_no = s.j_no and f.j2_job = s.j2_job "
                    "and f.rwo = s.rwo and f.rson > '')"),
              3);
    EXPECT_GE(count("select count(*) from tblshedule s where " + inWork +
                    " and exists (select 1 from tbl_notepad n where n.j_no = s.j_no and n.rwo is null)"),
              3);
    EXPECT_EQ(count("select count(*) from tbl_rwofdt where fdt is null and rson = 'Main fabric arrived late'"), 2);
    EXPECT_EQ(count("select count(*) from tbl_rwofdt where fdt is null and rson = 'Line freed two days early'"), 1);
}

TEST_F(LedgerDemoTest, LossCodesOneDayInTwentyAndTheMeetingOnMondays)
{
    // QN loss rows with code 2a only on days numbered from 2000-01-01 by a multiple of 20
    const QString board = QStringLiteral("from qn_calendar l where l.a2 = 0.5 and %1").arg(QLatin1String(kBoard));
    const int lossDays = count("select count(distinct l.dt1) " + board);
    EXPECT_GE(lossDays, 2);
    EXPECT_LE(lossDays, 3);
    EXPECT_EQ(count("select count(*) " + board + " and mod(datediff(day from date '2000-01-01' to l.dt1), 20) <> 0"), 0);
    EXPECT_EQ(count("select count(*) " + board + " and l.flag <> '2a(0.5)'"), 0);
    // their line days carry the sum of the QN codes, and the daily meeting on Mondays only
    EXPECT_EQ(count("select count(*) from week52 w where exists (select 1 from qn_calendar q where q.pline = w.line "
                    "and q.dt1 = w.date1 and q.a2 = 0.5) and w.a2 <> (select sum(a2) from qn_calendar q "
                    "where q.pline = w.line and q.dt1 = w.date1)"),
              0);
    const QString mondays = QStringLiteral("from week52 w where extract(weekday from w.date1) = 1 and w.date1 < '%1' "
                                           "and w.date1 >= '%2' and exists (select 1 from line_shjs l where l.pline = w.line "
                                           "and l.dt1 = w.date1 and l.flag = '0' and l.aqty > 0 and %3)")
                                .arg(iso(today), iso(today.addDays(-59)), QLatin1String(kBoard));
    EXPECT_GT(count("select count(*) " + mondays), 50);
    EXPECT_EQ(count("select count(*) " + mondays + " and (w.e2 <> 0.5 or w.cur_td < 0.5)"), 0);
}

TEST_F(LedgerDemoTest, TheFLineDayTotalsAreSplitOverItsQns)
{
    const int days = count("select count(*) from tbl_linezjs where pline = 'T056F'");
    EXPECT_GT(days, 20);
    // each day's total is the line day's actual sections and the sum of its QNs' 850 sections
    EXPECT_EQ(count("select count(*) from tbl_linezjs z join week52 w on w.line = z.pline and w.date1 = z.date1 "
                    "where z.pline = 'T056F' and w.ttl = z.zjs and abs(z.zjs - (select sum(l.csect_sp) from line_shjs l "
                    "where l.pline = z.pline and l.dt1 = z.date1 and l.flag = '0' and l.psect > 0)) < 1e-6"),
              days);
    EXPECT_GT(count("select count(*) from tbl_linezjs z where z.pline = 'T056F' and z.zjs < (select sum(l.psect) "
                    "from line_shjs l where l.pline = z.pline and l.dt1 = z.date1 and l.flag = '0')"),
              0);
}

// The rows are as the row rules leave them: running the server's rules again
// changes no row; each QN holds the totals and behind sections a save writes
// (an open QN's zktd as the re-scheduling recomputes it: loss + advanced -
// chase-back sections).
// The standard-hours demo's ledger days (sequences 801 and up) carry output in
// both schemes with the totals the row rules make.
TEST_F(LedgerDemoTest, StandardHoursDemoDaysFollowTheRowRules)
{
    const QString days = QStringLiteral("from line_shjs l join tblshedule t on t.pline = l.pline and t.seq = l.seq "
                                        "where l.flag = '0' and l.seq between 801 and 813 and t.sopno = 'SO' || t.seq");
    const int rows = count("select count(*) " + days);
    EXPECT_GT(rows, 30);
    EXPECT_EQ(count("select count(*) " + days + " and l.aqty > 0 and l.diff = l.aqty + l.aqty1 "
                    "and l.aqty_sp > 0 and l.diff_sp = l.aqty_sp + l.aqty1_sp"),
              rows);
}

TEST_F(LedgerDemoTest, RowsFollowTheRulesAndQnsHoldTheirTotals)
{
    const QString versions = QStringLiteral("select sum(upd_no), count(*) from line_shjs l where l.flag = '0' and l.aqty > 0 and %1")
                                 .arg(QLatin1String(kBoard));
    const double before = num(versions);
    ClientDataSet rows;
    rows.OpenWith(QStringLiteral("select l.pline, l.seq, l.dseq from line_shjs l where l.flag = '0' and l.aqty > 0 and %1")
                      .arg(QLatin1String(kBoard)));
    for (rows.First(); !rows.Eof(); rows.Next())
        RunSql("execute procedure sp_line_shjs_rules(:x1, :x2, :x3, 1, 2)",
               {rows.Fields(0)->Value(), rows.Fields(1)->Value(), rows.Fields(2)->Value()});
    EXPECT_EQ(num(versions), before);

    const int qns = count(QStringLiteral("select count(distinct pline || '/' || seq) from line_shjs l where l.flag = '0' "
                                         "and l.aqty > 0 and %1").arg(QLatin1String(kBoard)));
    EXPECT_GT(qns, 50);
    const QString sameTotals =
        QStringLiteral("select count(*) from tblshedule t join sp_ledger_qn_figures(t.pline, t.seq, 0) f on 1 = 1 "
                       "join sp_talvex_updsclh_qn1(t.pline, t.seq) b on 1 = 1 "
                       "where exists (select 1 from line_shjs l where l.pline = t.pline and l.seq = t.seq and l.flag = '0' "
                       "and l.aqty > 0 and %1) "
                       "and abs(t.zktd - iif(t.yzh = 0, t.sclhjs + t.qyjs - abs(t.zhjs), f.o_zktd)) < 1e-6 and abs(t.sclhjs - f.o_sclhjs) < 1e-6 and abs(t.qyjs - f.o_qyjs) < 1e-6 "
                       "and abs(t.zhjs - f.o_zhjs) < 1e-6 and abs(t.bcjs - f.o_bcjs) < 1e-6 and abs(t.jhl - f.o_jhl) < 1e-6 "
                       "and abs(t.ttlrs - f.o_ttlrs) < 1e-6 and f.o_ttlrs > 0 "
                       "and abs(t.sclh_bs - (coalesce(t.yszjs, 0) + b.o_yb)) < 1e-6")
            .arg(QLatin1String(kBoard));
    EXPECT_EQ(count(sameTotals), qns);
    // the QNs' loss and chase-back sections are in their section totals
    EXPECT_GT(num(QStringLiteral("select sum(t.sclhjs) from tblshedule t where t.sopno = 'SO' || t.j2_job")), 100);
}

// The demo's sewn counts are made from its ledger: every QN of at most 30
// ledger days with sewn lines has sewn, in each scheme, what its ledger rows
// output (NoT and chase-back); enough sewn lines carry pieces.
TEST_F(LedgerDemoTest, SewnCountsAgreeWithTheLedgerOutput)
{
    const QString qns = QStringLiteral(
        "select count(*) from tblshedule t where exists (select 1 from tbl_lwo_sew_sp w where w.pline = t.pline and "
        "w.seq = t.seq) and (select count(distinct dt1) from line_shjs l where l.pline = t.pline and l.seq = t.seq and "
        "l.flag = '0' and l.dt1 > '1899-12-30') between 1 and 30 and %1 > %2 + 1");
    const QString ledger850 = QStringLiteral("(select coalesce(sum(round(coalesce(l.aqty_sp, 0)) + round(coalesce(l.aqty1_sp, 0))), 0) "
                                             "from line_shjs l where l.pline = t.pline and l.seq = t.seq and l.flag = '0')");
    const QString sewn850 = QStringLiteral("(select coalesce(sum(w.tsqty), 0) from tbl_lwo_sew_sp w where w.pline = t.pline "
                                           "and w.seq = t.seq)");
    const QString ledger915 = QStringLiteral("(select coalesce(sum(round(coalesce(l.aqty, 0)) + round(coalesce(l.aqty1, 0))), 0) "
                                             "from line_shjs l where l.pline = t.pline and l.seq = t.seq and l.flag = '0')");
    const QString sewn915 = QStringLiteral("(select coalesce(sum(w.tsqty), 0) from tbl_lwo_sew w where w.pline = t.pline "
                                           "and w.seq = t.seq)");
    const int off850 = count(qns.arg("abs(" + ledger850 + " - " + sewn850 + ")", "0"));
    const int off915 = count(qns.arg("abs(" + ledger915 + " - " + sewn915 + ")", "0"));
    const int withPieces = count("select count(*) from tbl_lwo_sew_sp where tsqty > 0");
    std::printf("QNs whose sewn counts differ from the ledger: 850 %d, 915 %d; sewn lines with pieces %d\n", off850,
                off915, withPieces);
    EXPECT_EQ(off850, 0);
    EXPECT_EQ(off915, 0);
    EXPECT_GE(withPieces, 50);
}

// A second run of the day pair over the days it has just built writes no row
// of any table: over every line, a plant, one line (its QNs active on the day
// too), with the build marks of the first run cleared, over the demo's own
// ledger days, and over the days of the line whose QN spans the most days.
// Each table the pair and its callees (and their triggers) write is counted:
// rows of a record version newer than the second run's start, rows inserted
// or deleted (its count), and the server's own insert / update / delete
// counts, which also catch a row written and deleted again within the run
// and a write to any other persistent table.
namespace {
// line_shjs: SP_DIVIDEDSHJS, SP_updlineshjs_001, SP_updlineshjslst, the
// day pass, sp_merovan_fixqndseq; the marks: the pair and the triggers of
// line_shjs (sp_ledger_qn_changed, sp_ledger_lineday_changed,
// sp_ledger_daypass_changed).
constexpr const char* kPairTables[] = {"LINE_SHJS", "TBL_LEDGER_QNCHG", "TBL_LEDGER_QNBUILT", "TBL_LEDGER_DAYCHG",
                                       "TBL_LEDGER_DAYPASS"};
struct Writes {
    int changed = 0, before = 0, after = 0;   // record versions newer than the start, counts
    qint64 inserted = 0, updated = 0, deleted = 0;   // the server's counts
    qint64 total() const { return changed + std::abs(after - before) + inserted + updated + deleted; }
};
// Insert / update / delete counts of every persistent user table, summed over
// the attachments to the database.
QMap<QString, std::array<qint64, 3>> tableStats()
{
    QMap<QString, std::array<qint64, 3>> out;
    ClientDataSet q;
    q.OpenWith(QStringLiteral(
        "select trim(t.mon$table_name), sum(r.mon$record_inserts), sum(r.mon$record_updates), sum(r.mon$record_deletes) "
        "from mon$table_stats t join mon$record_stats r on r.mon$stat_id = t.mon$record_stat_id "
        "join rdb$relations x on x.rdb$relation_name = t.mon$table_name "
        "where t.mon$stat_group = 1 and x.rdb$system_flag = 0 and x.rdb$relation_type = 0 "
        "group by 1"));
    for (q.First(); !q.Eof(); q.Next())
        out[q.Fields(0)->Value().toString()] = {q.Fields(1)->Value().toLongLong(), q.Fields(2)->Value().toLongLong(),
                                                q.Fields(3)->Value().toLongLong()};
    return out;
}
} // namespace

TEST_F(LedgerDemoTest, ASecondRunOfTheDayPairWritesNothing)
{
    // the demo's own ledger days and the line and days of its QN of most days
    const QDate first = SqlValue("select min(dt1) from line_shjs where flag = '0' and dt1 > '1899-12-30'").toDate();
    const QDate last = SqlValue("select max(dt1) from line_shjs where flag = '0' and dt1 > '1899-12-30'").toDate();
    ClientDataSet longest;
    longest.OpenWith(QStringLiteral(
        "select first 1 l.pline, min(l.dt1), max(l.dt1), count(distinct l.dt1) from line_shjs l "
        "where l.flag = '0' and l.dt1 > '1899-12-30' group by l.pline, l.seq order by 4 desc, 1, 2"));
    ASSERT_FALSE(longest.IsEmpty());
    const QString longLine = longest.Fields(0)->Value().toString();
    const int longDays = longest.Fields(3)->Value().toInt();
    EXPECT_GT(longDays, 5);
    ASSERT_TRUE(first.isValid() && last.isValid());
    std::printf("demo ledger days %s .. %s; longest QN on line %s, %d days\n", qPrintable(iso(first)), qPrintable(iso(last)),
                qPrintable(longLine), longDays);

    struct Case {
        QString name, plant, line;
        QDate from, to;
        bool clearMarks;
        bool backwards = false;   // the second run from the last day to the first
    };
    // narrow scopes first, so that each first run builds days of its own
    const QDate longFrom = longest.Fields(1)->Value().toDate().addDays(-1);
    const QDate longTo = longest.Fields(2)->Value().toDate().addDays(1);
    const Case cases[] = {
        {"line of the longest QN, its days", "", longLine, longFrom, longTo, false},
        {"line of the longest QN, its days, build marks cleared, second run backwards", "", longLine, longFrom, longTo,
         true, true},
        {"plant SL, line T001U, 15 days", "SL", "T001U", today.addDays(-14), today, false},
        {"line PPWS3, 15 days", "", "PPWS3", today.addDays(-14), today, false},
        {"plant SL, 15 days", "SL", "", today.addDays(-14), today, false},
        {"every line, 15 days", "", "", today.addDays(-14), today, false},
        {"every line, 15 days, build marks cleared", "", "", today.addDays(-14), today, true},
        {"every line, the demo's ledger days", "", "", first, last, false},
        {"every line, the demo's ledger days, second run backwards", "", "", first, last, false, true},
        {"every line, the demo's ledger days, build marks cleared", "", "", first, last, true},
    };
    const auto runPair = [](const Case& c, bool backwards) {
        const int n = static_cast<int>(c.from.daysTo(c.to));
        for (int i = 0; i <= n; ++i) {
            const QDate d = backwards ? c.to.addDays(-i) : c.from.addDays(i);
            RunSql("execute procedure sp_updlineshjs_lst_pline(:x1, :x2, '', :x3)", {d, c.plant, c.line});
            RunSql("execute procedure sp_tbl_lineshjs_pline(current_timestamp, :x2, '', :x1, :x3)", {d, c.plant, c.line});
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const auto statsFirst = tableStats();
        const int firstTx = count("select current_transaction from rdb$database");
        runPair(c, false);
        const auto statsFirstAfter = tableStats();
        std::printf("%s: first run wrote %d rows of line_shjs (inserted / updated / deleted %lld / %lld / %lld)\n",
                    qPrintable(c.name),
                    count(QStringLiteral("select count(*) from line_shjs where rdb$record_version > %1").arg(firstTx)),
                    static_cast<long long>(statsFirstAfter.value("LINE_SHJS")[0] - statsFirst.value("LINE_SHJS")[0]),
                    static_cast<long long>(statsFirstAfter.value("LINE_SHJS")[1] - statsFirst.value("LINE_SHJS")[1]),
                    static_cast<long long>(statsFirstAfter.value("LINE_SHJS")[2] - statsFirst.value("LINE_SHJS")[2]));
        // the marks the test clears are the pair's to write again
        QStringList marks;
        if (c.clearMarks)
            for (const char* t : {"TBL_LEDGER_QNBUILT", "TBL_LEDGER_DAYPASS"}) {
                marks << QLatin1String(t);
                RunSql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
            }
        QMap<QString, Writes> writes;
        for (const char* t : kPairTables)
            writes[QLatin1String(t)].before = count(QStringLiteral("select count(*) from %1").arg(QLatin1String(t)));
        const auto statsBefore = tableStats();
        const int tx = count("select current_transaction from rdb$database");
        runPair(c, c.backwards);
        const auto statsAfter = tableStats();
        for (const char* t : kPairTables) {
            Writes& w = writes[QLatin1String(t)];
            w.after = count(QStringLiteral("select count(*) from %1").arg(QLatin1String(t)));
            w.changed = count(QStringLiteral("select count(*) from %1 where rdb$record_version > %2").arg(QLatin1String(t)).arg(tx));
        }
        for (auto it = statsAfter.begin(); it != statsAfter.end(); ++it) {
            const auto was = statsBefore.value(it.key(), {0, 0, 0});
            Writes& w = writes[it.key()];
            w.inserted = it.value()[0] - was[0];
            w.updated = it.value()[1] - was[1];
            w.deleted = it.value()[2] - was[2];
        }
        std::printf("%s, %s .. %s: second run writes (table: newer versions, count before -> after, inserted / updated / "
                    "deleted)\n",
                    qPrintable(c.name), qPrintable(iso(c.from)), qPrintable(iso(c.to)));
        for (auto it = writes.begin(); it != writes.end(); ++it) {
            const Writes& w = it.value();
            if (w.total() == 0 && !std::count(std::begin(kPairTables), std::end(kPairTables), it.key()))
                continue;
            std::printf("  %-20s %6d  %6d -> %6d  %6lld / %6lld / %6lld\n", qPrintable(it.key()), w.changed, w.before,
                        w.after, static_cast<long long>(w.inserted), static_cast<long long>(w.updated),
                        static_cast<long long>(w.deleted));
            if (marks.contains(it.key())) {
                // written again as the first run left them
                EXPECT_EQ(w.updated + w.deleted, 0) << qPrintable(it.key());
                continue;
            }
            EXPECT_EQ(w.total(), 0) << qPrintable(it.key());
        }
    }
}

} // namespace ledger_demo_tests
