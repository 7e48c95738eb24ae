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
        EXPECT_EQ(SqlValue(QString("select count(*) from %1 m join tblshedule q on q.pline = m.pline and q.seq = m.seq "
                                   "where coalesce(q.yzh, 0) = 0").arg(t)).toInt(), 6);
        EXPECT_EQ(SqlValue(QString("select count(*) from %1 where %2 > ''").arg(t, QString::fromLatin1(c.reason))).toInt(), 3);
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

} // namespace
