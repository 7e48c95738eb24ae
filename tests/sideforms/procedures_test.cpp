// The side lists' server procedures: locked QNs and their buffers, the
// capacity gap of live lines against the pool, the planned headcount of a
// day, and the clean-up of the run-stamp tables.
#include "tests/board/qnfixture.h"

#include <QDateTime>

#include <array>
#include <map>
#include <vector>

namespace sideforms_tests {

using qntest::QnRows;

class SideProceduresTest : public DbTest, public QnRows {
protected:
    static QVariant opt(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); }
    static QVariant optInt(const QVariant& v) { return v.isValid() ? v : QVariant(QMetaType(QMetaType::Int)); }
    // The rows of a run: column -> value, by line (tbl_simws) or by QN (tbl_lockqn).
    static std::map<QString, QVariantMap> rows(const QString& sql, const QDateTime& tm, const char* key)
    {
        std::map<QString, QVariantMap> out;
        ClientDataSet q;
        q.OpenWith(sql, {tm});
        for (q.First(); !q.Eof(); q.Next()) {
            QVariantMap r = RowOf(q);
            out[r.value(key).toString()] = r;
        }
        return out;
    }
};

TEST_F(SideProceduresTest, LockedQnBuffersTakeTheLatestSetDateLessTheVariance)
{
    const QDate d(2027, 3, 10);
    makeLine("TLK1");
    makeLine("TLK2");
    struct Case {
        int seq;
        int locked, yzh;
        QVariant kdjs;
        QDate sample, fwDef, fwAdj, fwAct, tz, exDef, exAdj;
        bool listed;
        QVariant sBuff, fwBuff, exBuff;
    };
    const QVariant none;
    const Case cases[] = {
        // a sample buffer overrun by one day; the adjusted standby date; ex-factory buffer just used up
        {1, 1, 0, 2, d.addDays(-1), d.addDays(-5), d.addDays(-3), {}, d.addDays(10), d.addDays(12), {}, true, -1, 1, 0},
        // no variance and no sample date; the adjusted ex-factory date wins and is overrun
        {2, 1, 0, none, {}, d.addDays(-4), {}, {}, d.addDays(10), d.addDays(20), d.addDays(9), true, none, 4, -1},
        // the actual standby start wins over the adjusted one
        {3, 1, 0, 1, d.addDays(-3), d.addDays(-9), d.addDays(-2), d.addDays(-6), {}, d.addDays(5), {}, true, 2, 5, none},
        {4, 0, 0, 1, d, d, d, d, d, d, d, false, none, none, none},       // not locked
        {5, 1, 1, 1, d, d, d, d, d, d, d, false, none, none, none},       // finished
    };
    for (const Case& c : cases) {
        addQn("TLK1", c.seq, 100, 80, d, 0, c.locked == 1);
        run("update tblshedule set yzh = :x1, kdjs = :x2, pb_jhdt = :x3, plan_date = :x4, cplan = :x5, okhrq = :x6, "
            "tzlcrq = :x7, yqlcrq = :x8, yqlcrq1 = :x9, lock_dt = :x10, lock_gap = 7 where pline = 'TLK1' and seq = :x11",
            {c.yzh, optInt(c.kdjs), opt(c.sample), opt(c.fwDef), opt(c.fwAdj), opt(c.fwAct), opt(c.tz),
             c.exDef.isValid() ? QVariant(QDateTime(c.exDef, QTime(0, 0))) : QVariant(QMetaType(QMetaType::QDateTime)),
             opt(c.exAdj), d.addDays(-7), c.seq});
    }
    addQn("TLK2", 1, 100, 80, d, 0, true);   // another line's lock

    const QDateTime tm = QDateTime::currentDateTime();
    run("execute procedure sp_merovan_lockqn(:x1, :x2)", {tm, "TLK1"});
    auto r = rows("select * from tbl_lockqn where tm = :x1 order by seq", tm, "qseq");
    ASSERT_EQ(r.size(), 3u);
    for (const Case& c : cases) {
        SCOPED_TRACE("QN " + std::to_string(c.seq));
        const QString k = QString::number(c.seq);
        ASSERT_EQ(r.count(k) == 1, c.listed);
        if (!c.listed) continue;
        const QVariantMap& row = r[k];
        auto same = [&](const char* col, const QVariant& want) {
            const QVariant got = row.value(QString::fromLatin1(col));
            if (!want.isValid()) EXPECT_TRUE(got.isNull()) << col << " = " << got.toString().toStdString();
            else EXPECT_EQ(got.toInt(), want.toInt()) << col;
        };
        same("s_buff", c.sBuff);
        same("fw_buff", c.fwBuff);
        same("ex_buff", c.exBuff);
        same("kdjs", c.kdjs.isValid() ? c.kdjs : QVariant(0));
        same("lock_gap", 7);
        EXPECT_EQ(row.value("pline").toString(), "TLK1");
        EXPECT_EQ(row.value("cfksrq").toDate(), d);
        EXPECT_EQ(row.value("fw_act").toDate(), c.fwAct);
    }
    // Rows follow the line's order.
    ClientDataSet q;
    q.OpenWith("select seq, qseq from tbl_lockqn where tm = :x1 order by seq", {tm});
    QStringList order;
    for (q.First(); !q.Eof(); q.Next()) order << q.Fields(0)->AsString() + ":" + q.Fields(1)->AsString();
    EXPECT_EQ(order, (QStringList{"1:1", "2:2", "3:3"}));
}

TEST_F(SideProceduresTest, RunStampsReplaceTheirOwnRunAndDropWeekOldOnes)
{
    makeLine("TLK1");
    addQn("TLK1", 1, 100, 80, QDate(2027, 3, 10), 0, true);
    run("update tblline set tplant = 'ZT' where pline = 'TLK1'");
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime old = now.addDays(-8), recent = now.addDays(-6);
    struct Case {
        const char* table;
        const char* fill;
        QVariantList args;
    } cases[] = {
        {"tbl_lockqn", "execute procedure sp_merovan_lockqn(:x1, :x2)", {"TLK1"}},
        {"tbl_simws", "execute procedure sp_merovan_simws(:x1, :x2, :x3, :x4)", {"ZT", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        auto fill = [&](const QDateTime& tm) { run(QString::fromLatin1(c.fill), QVariantList{tm} + c.args); };
        auto count = [&](const QDateTime& tm) {
            return value(QString("select count(*) from %1 where tm = :x1").arg(c.table), {tm}).toInt();
        };
        fill(old);
        ASSERT_EQ(count(old), 1);
        fill(recent);
        fill(now);
        fill(now);
        EXPECT_EQ(count(now), 1);
        EXPECT_EQ(count(recent), 1);
        EXPECT_EQ(count(old), 0);
    }
}

// Live lines of plant ZT finish on different days of the test week (Wed is a
// holiday); the pool line SIM.ZT starts on Sunday.
TEST_F(SideProceduresTest, CapacityGapCountsDaysWithoutSectionsBetweenLiveFinishAndPoolStart)
{
    const QDate mon = qntest::mar(1);
    for (const char* l : {"TGA1", "TGA2", "TGA3", "TGA4", "TGA5"}) makeLine(l);
    run("update tblline set tplant = 'ZT' where pline starting with 'TGA'");
    run("update tblline set tshop = 'ZTSIM' where pline = 'TGA5'");   // a simulation workshop is no live line
    run("insert into tblline (pline, tplant, tshop, lactive, sim_line) values ('SIM.ZT', 'ZT', 'ZTSIM', 0, 1)");
    struct Qn {
        const char* line;
        int seq, start, finish, yzh, qty;
        const char* style;
    };
    const Qn qns[] = {
        {"TGA1", 1, 0, 1, 0, 100, "A1"}, {"TGA1", 2, -9, -5, 0, 50, "A0"},   // last open QN: the later finish
        {"TGA2", 1, 0, 3, 0, 70, "B1"},
        {"TGA3", 1, 2, 6, 0, 40, "C1"},
        {"TGA4", 1, 0, 2, 1, 30, "D1"},                                        // finished only
        {"TGA5", 1, 0, 1, 0, 10, "E1"},
        {"SIM.ZT", 1, 6, 10, 0, 500, "P1"}, {"SIM.ZT", 2, 12, 20, 0, 300, "P2"}, {"SIM.ZT", 3, 1, 4, 1, 900, "P0"},
    };
    for (const Qn& q : qns) {
        addQn(q.line, q.seq, q.qty, 80, mon.addDays(q.start), 0, false, q.style);
        run("update tblshedule set tplant = 'ZT', j_no = 'CUSZ01', flag6 = 'K2', cfwcrq = :x1, yzh = :x2 "
            "where pline = :x3 and seq = :x4",
            {mon.addDays(q.finish), q.yzh, q.line, q.seq});
    }
    const QDateTime tm = QDateTime::currentDateTime();
    run("execute procedure sp_merovan_simws(:x1, :x2, :x3, :x4)", {tm, "ZT", "", ""});
    auto r = rows("select * from tbl_simws where tm = :x1 order by seq", tm, "line");
    EXPECT_EQ(r.size(), 4u);
    EXPECT_EQ(r.count("TGA5"), 0u);
    struct Expect {
        const char* line;
        QVariant g, h, n;
        const char* style;
        int ttlqn, ttlqty;
    } expect[] = {
        {"TGA1", 5, 1, 4, "A1", 2, 150},   // Tue to Sun over the Wednesday holiday
        {"TGA2", 3, 0, 3, "B1", 1, 70},    // Thu to Sun
        {"TGA3", 0, 0, 0, "C1", 1, 40},    // finishes the day the pool starts
        {"TGA4", {}, {}, {}, "", 0, 0},    // no open QN: no gap
    };
    for (const Expect& e : expect) {
        SCOPED_TRACE(e.line);
        const QVariantMap& row = r[e.line];
        for (const auto& [col, want] : {std::pair{"gap_g", e.g}, std::pair{"gap_h", e.h}, std::pair{"gap_n", e.n}}) {
            if (!want.isValid()) EXPECT_TRUE(row.value(col).isNull()) << col;
            else EXPECT_EQ(row.value(col).toInt(), want.toInt()) << col;
        }
        EXPECT_EQ(row.value("cstyle").toString(), e.style);
        EXPECT_EQ(row.value("ttlqn").toInt(), e.ttlqn);
        EXPECT_EQ(row.value("ttlqty").toInt(), e.ttlqty);
        // The pool's first start, last finish and open totals on every row.
        EXPECT_EQ(row.value("sline").toString(), "SIM.ZT");
        EXPECT_EQ(row.value("sksrq").toDate(), mon.addDays(6));
        EXPECT_EQ(row.value("scstyle").toString(), "P1");
        EXPECT_EQ(row.value("sscqty").toInt(), 500);
        EXPECT_EQ(row.value("swcrq").toDate(), mon.addDays(20));
        EXPECT_EQ(row.value("sttlqn").toInt(), 2);
        EXPECT_EQ(row.value("sttlqty").toInt(), 800);
    }
    EXPECT_EQ(r["TGA1"].value("wcrq").toDate(), mon.addDays(1));
    EXPECT_EQ(r["TGA1"].value("cust").toString(), "CUSZ");
    EXPECT_EQ(r["TGA1"].value("flag60").toString(), "K");
    EXPECT_EQ(r["TGA1"].value("wk").toInt(), value("select f_calcweekno(:x1) from rdb$database", {mon.addDays(1)}).toInt());
    // One workshop only.
    const QDateTime tm2 = tm.addSecs(1);
    run("update tblline set tshop = '3B' where pline = 'TGA2'");
    run("execute procedure sp_merovan_simws(:x1, :x2, :x3, :x4)", {tm2, "ZT", "3B", ""});
    auto r2 = rows("select * from tbl_simws where tm = :x1 order by seq", tm2, "line");
    ASSERT_EQ(r2.size(), 1u);
    EXPECT_EQ(r2.begin()->first, "TGA2");
}

// Two QNs share a line day 50/50 by their ledger rows; a QN without a ledger
// row of the day counts whole; QNs not running that day count nothing.
TEST_F(SideProceduresTest, PlannedHeadcountWeighsEachQnByItsShareOfTheDay)
{
    const QDate mon = qntest::mar(1), d = mon.addDays(1);
    makeLine("THC1");
    makeLine("THC2");
    run("update tblline set tplant = 'ZT', tshop = '3B' where pline = 'THC2'");
    struct Qn {
        const char* line;
        int seq, start, finish;
        double pf, al, e;
        QVariant gsl1;
    } qns[] = {
        {"THC1", 1, 0, 1, 4, 20, 6, 50.0},
        {"THC1", 2, 1, 3, 8, 30, 10, 50.0},
        {"THC1", 3, 2, 4, 100, 100, 100, {}},   // starts the day after
        {"THC2", 1, 0, 5, 2, 10, 3, {}},        // no ledger row that day: whole
    };
    for (const Qn& q : qns) {
        addQn(q.line, q.seq, 100, 80, mon.addDays(q.start));
        run("update tblshedule set tplant = 'ZT', tshop = (select tshop from tblline where pline = :x1), cfwcrq = :x2, "
            "pfrs_a = :x3, awf = :x4, ewf = :x5 where pline = :x1 and seq = :x6",
            {q.line, mon.addDays(q.finish), q.pf, q.al, q.e, q.seq});
        if (q.gsl1.isValid())
            run("insert into line_shjs (pline, seq, dseq, flag, dt1, gsl1) values (:x1, :x2, 1, '0', :x3, :x4)",
                {q.line, q.seq, d, q.gsl1});
    }
    // A cancelled ledger row does not count.
    run("insert into line_shjs (pline, seq, dseq, flag, dt1, gsl1) values ('THC1', 1, 2, '1', :x1, 50)", {d});
    struct Expect {
        const char* ws;
        QStringList lines;
        std::vector<std::array<double, 3>> wf;
    } cases[] = {
        {"", {"THC1", "THC2"}, {{6, 25, 8}, {2, 10, 3}}},
        {"3B", {"THC2"}, {{2, 10, 3}}},
    };
    for (const Expect& c : cases) {
        SCOPED_TRACE(std::string("ws ") + c.ws);
        ClientDataSet q;
        q.OpenWith("select * from sp_qn_alrs1(:x1, :x2, '', :x3)", {"ZT", c.ws, d});
        QStringList lines;
        int i = 0;
        for (q.First(); !q.Eof(); q.Next(), ++i) {
            lines << q.FieldByName("line")->AsString();
            ASSERT_LT(i, int(c.wf.size()));
            EXPECT_EQ(q.FieldByName("fty")->AsString(), "ZT");
            EXPECT_NEAR(q.FieldByName("f_wf")->AsFloat(), c.wf[i][0], 1e-9);
            EXPECT_NEAR(q.FieldByName("al_wf")->AsFloat(), c.wf[i][1], 1e-9);
            EXPECT_NEAR(q.FieldByName("e_wf")->AsFloat(), c.wf[i][2], 1e-9);
        }
        EXPECT_EQ(lines, c.lines);
    }
    // No date: no rows.
    EXPECT_FALSE(value("select count(*) from sp_qn_alrs1('ZT', '', '', null)").toInt());
}

} // namespace sideforms_tests
