// The weekly plan, postbox and date-change logs on the demo data set: week
// notes found again by their plant week, both logs with reasons on the demo
// QNs, bulk samples of the QNs whose WO colours ask for them, and a weekly
// plan of this week with figures.
#include "tests/common/testdb.h"

#include "platform/data/clientdataset.h"

#include <QDateTime>

namespace {

class WeekPlanDemoTest : public DbTest {};

TEST_F(WeekPlanDemoTest, NotesOfThisAndNextWeekAreFoundByTheirPlantWeek)
{
    struct Case {
        const char* fty;
        int days;   // from today
        const char* starts;
    };
    const Case cases[] = {{"SL", 0, "SC lines"}, {"SL", 7, "SC lines"}, {"KB", 0, "KB1A"}, {"KB", 7, "KB1A"}};
    for (const Case& c : cases) {
        const QDate d = QDate::currentDate().addDays(c.days);
        const QVariant week = SqlValue("select wkno from tplant_wk52 where tplant = 'SL' and opt_c = 1 and date1 = :x1", {d});
        ASSERT_FALSE(week.isNull()) << d.toString().toStdString();
        ClientDataSet q;
        q.OpenWith("select notepad, start_date, end_date from qn_notepad_week where fty = :x1 and wkno = :x2 "
                   "and start_date <= :x3 and end_date >= :x3",
                   {QString::fromLatin1(c.fty), week, d});
        ASSERT_FALSE(q.IsEmpty()) << c.fty << " +" << c.days;
        EXPECT_TRUE(q.FieldByName("notepad")->AsString().startsWith(QString::fromLatin1(c.starts)));
    }
}

TEST_F(WeekPlanDemoTest, BothLogsHoldRowsOfRunningQnsSomeWithReasons)
{
    struct Case {
        const char* table;
        const char* reason;
        const char* rule;   // a row that breaks the log's rule
    };
    const Case cases[] = {
        {"tblmem1", "yy", "m.ckts <> m.okhrq - m.nkhrq or m.nkhrq <> q.cfksrq"},
        {"tblmem", "mem", "m.qrlcrq <= cast(m.yqlcrq as date) or m.usr is null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const QString t = QString::fromLatin1(c.table);
        // six running QNs of SL and KB (three with reasons) and the four of the SC week started before it (two)
        EXPECT_EQ(SqlValue(QString("select count(*) from %1 m join tblshedule q on q.pline = m.pline and q.seq = m.seq "
                                   "where coalesce(q.yzh, 0) = 0").arg(t)).toInt(), 10);
        EXPECT_EQ(SqlValue(QString("select count(*) from %1 where %2 > ''").arg(t, QString::fromLatin1(c.reason))).toInt(), 5);
        EXPECT_EQ(SqlValue(QString("select count(*) from %1 m join tblshedule q on q.pline = m.pline and q.seq = m.seq "
                                   "where %2").arg(t, QString::fromLatin1(c.rule))).toInt(), 0);
    }
}

// Each QN whose WO colour has sample requirements carries them as its bulk samples.
TEST_F(WeekPlanDemoTest, BulkSamplesFollowTheirWoColoursRequirements)
{
    EXPECT_GT(SqlValue("select count(distinct pline || '/' || seq) from tblshedule_sample").toInt(), 5);
    EXPECT_EQ(SqlValue("select count(*) from tblshedule s where coalesce(s.yzh, 0) = 0 "
                       "and exists (select 1 from tbl_rwo_sample_new r where r.j2_job = s.j2_job and r.acol = s.acol) "
                       "and (select coalesce(sum(t.s_qty), 0) from tblshedule_sample t where t.pline = s.pline and t.seq = s.seq) "
                       "<> (select sum(r.s_qty) from tbl_rwo_sample_new r where r.j2_job = s.j2_job and r.acol = s.acol)")
                  .toInt(),
              0);
}

TEST_F(WeekPlanDemoTest, ThisWeeksPlanHasQnsWithFigures)
{
    const QDate today = QDate::currentDate();
    const QDate first = today.addDays(-(today.dayOfWeek() % 7)), last = first.addDays(6);   // Sunday to Saturday
    const QDateTime tm = QDateTime::currentDateTime();
    RunSql("execute procedure sp_qnsupplement_new1(:x1, :x2, :x3)", {first, last, tm});
    EXPECT_GE(SqlValue("select count(*) from tbl_sewingcontrolsheet where tm = :x1", {tm}).toInt(), 10);
    EXPECT_GT(SqlValue("select sum(currqty) from tbl_sewingcontrolsheet where tm = :x1", {tm}).toInt(), 0);
}

// The SC week: twenty QNs on four lines of two workshops, every one with its
// style's CT and BD figures; the SC-workshop variants keep the TT lines' QNs.
TEST_F(WeekPlanDemoTest, TheScWeekHasTwentyQnsWithCtAndBdFigures)
{
    const QDate today = QDate::currentDate();
    const QDate first = today.addDays(-(today.dayOfWeek() % 7)), last = first.addDays(6);
    struct Case {
        const char* proc;
        QVariantList extra;
        int qns;
        const char* shops;
    };
    const Case cases[] = {{"sp_qnsupplement_new1_fty(:x1, :x2, :x3, :x4)", {QStringLiteral("SC")}, 20, "8A|SC"},
                          {"sp_qnsupplement_new1_tt(:x1, :x2, :x3)", {}, 10, "SC|SC"}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proc);
        const QDateTime tm = QDateTime::currentDateTime().addSecs(++n);
        RunSql(QStringLiteral("execute procedure ") + QString::fromLatin1(c.proc), QVariantList{first, last, tm} + c.extra);
        EXPECT_EQ(SqlValue("select count(*) from tbl_sewingcontrolsheet where tm = :x1 and fty = 'SC'", {tm}).toInt(), c.qns);
        EXPECT_EQ(SqlValue("select count(*) from tbl_sewingcontrolsheet where tm = :x1 and fty = 'SC' "
                           "and (ct_sah <= 0 or bd_sah <= 0 or ct_sect <= 0 or bd_sect <= 0 or ct_wf is null)", {tm})
                      .toInt(),
                  0);
        ClientDataSet shops;
        shops.OpenWith("select min(ws), max(ws) from tbl_sewingcontrolsheet where tm = :x1 and fty = 'SC'", {tm});
        EXPECT_EQ(shops.Fields(0)->AsString().trimmed() + "|" + shops.Fields(1)->AsString().trimmed(),
                  QString::fromLatin1(c.shops));
        // one QN per line started the week before, the others start inside it
        EXPECT_EQ(SqlValue("select count(*) from tbl_sewingcontrolsheet where tm = :x1 and fty = 'SC' and cfm = 'Y'", {tm})
                      .toInt(),
                  c.qns / 5);
        EXPECT_GT(SqlValue("select sum(defqty) from tbl_sewingcontrolsheet where tm = :x1 and fty = 'SC'", {tm}).toInt(), 0);
    }
    // The TT lines' colours sewn partly two weeks on: 300 pieces on each line.
    ClientDataSet rest;
    rest.OpenWith("select wc, rn, sum(scqty), sum(qty) from sp_sewingplanningcontrolsheet4_tt('SC', :x1, :x2) "
                  "group by wc, rn", {first, last});
    ASSERT_EQ(rest.RecordCount(), 1);
    EXPECT_EQ(rest.Fields(0)->AsString(), "SC");
    EXPECT_EQ(rest.Fields(1)->AsString(), "other weeks");
    EXPECT_EQ(rest.Fields(2)->AsInteger(), 600);
    EXPECT_EQ(rest.Fields(3)->AsInteger(), 1500);   // the colours' RWO quantities: 400 + 300 and 500 + 300
}

} // namespace
