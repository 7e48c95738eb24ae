// The demo data set: SL's end-phase figures of this week, yesterday's SL deploy
// board and one open loan.
#include "tests/common/testdb.h"

#include <QDateTime>

namespace calanalysis_demo_tests {

// Checks that the demo data is present and usable relative to today's date. One test runs the
// end-phase procedure for SL's current week, then counts rows for the efficiency set-up,
// yesterday's deploy board and the open loan.
class CalAnalysisDemoTest : public DbTest {};

TEST_F(CalAnalysisDemoTest, DemoWeekBoardAndLoan)
{
    const QDate today = QDate::currentDate();
    // dayOfWeek counts Monday as 1, so on a Wednesday (3) this steps back 2 days.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    ClientDataSet q;
    const QDateTime tm = QDateTime::currentDateTime();
    q.ExecuteWith("execute procedure sp_merovan_915proj_fty_new(:x1,:x2,:x3,:x4,:x5,:x6)",
                  {QStringLiteral("SL"), QString(), QString(), monday, monday.addDays(6), tm});
    // An aggregate returns one row even when nothing matches, so n is what proves that the run
    // stored rows under tm.
    q.OpenWith("select sum(ttl_eqty) as q, count(*) as n from tbl_e915_prj2 where tm=:x1 and prj_seq=1", {tm});
    EXPECT_GE(q.FieldByName("n")->AsInteger(), 1);
    EXPECT_GT(q.FieldByName("q")->AsFloat(), 0);
    EXPECT_EQ(scalar("select count(*) from tbl_e915_eff where fty='SL'").toInt(), 2);
    EXPECT_GE(scalarMaker(QStringLiteral("select count(*) from tbl_merovan_wfdeploy1 where fty='SL' and dt='%1'")
                              .arg(today.addDays(-1).toString(Qt::ISODate))).toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from tblswfid_loan where ret=0").toInt(), 1);
    EXPECT_EQ(scalar("select lend from tblswfid where swfid=(select swfid from tblswfid_loan where ret=0)").toInt(), 1);
    EXPECT_EQ(scalar("select opline from tblswfid_loan where seq=1").toString(), "T001U");
}

} // namespace calanalysis_demo_tests
