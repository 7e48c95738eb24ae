// The board's transit summaries on the demo data set: day totals of every
// transit point over the last three months, the same by project and by WO,
// the daily totals procedure against the view, aT3 figures and valued shorts.
#include "tests/common/testdb.h"

#include "platform/data/clientdataset.h"

#include <QDateTime>

namespace {

// Checks the demo data by comparing totals that are reached by different ways, not by fixed
// figures, since the data set is dated around the current day. The first test adds up the transit
// view directly, by project, by WO and through the totals procedure, and wants one result. The
// second runs the aT3 and short quantity procedures and looks at the bounds their rows must keep.
class TransitSumDemoTest : public DbTest {};

TEST_F(TransitSumDemoTest, EveryPointHasDaysAndTheTotalsAgreeByProjectAndByWo)
{
    const QDate from = QDate::currentDate().addDays(-90), to = QDate::currentDate();
    for (const char* point : {"PICKED", "T1", "SEWN(915)", "SEWN(850)", "T2", "EX-FTY"}) {
        SCOPED_TRACE(point);
        // The values belong to :x1, :x2 and :x3 by name, which lets the procedure call further
        // down take the dates first and the point last from the same list.
        const QVariantList args{QString::fromLatin1(point), from, to};
        const int days = SqlValue("select count(distinct dt) from v_transit_day where point = :x1 and dt between :x2 and :x3",
                                  args).toInt();
        EXPECT_GE(days, 20);
        const qint64 total =
            SqlValue("select sum(qty) from v_transit_day where point = :x1 and dt between :x2 and :x3", args).toLongLong();
        EXPECT_GT(total, 0);
        // Equal sums mean that grouping neither loses nor doubles a piece.
        EXPECT_EQ(SqlValue("select sum(q) from (select j_no, sum(qty) as q from v_transit_day where point = :x1 "
                           "and dt between :x2 and :x3 group by j_no)", args).toLongLong(), total);
        EXPECT_EQ(SqlValue("select sum(q) from (select j2_job, sum(qty) as q from v_transit_day where point = :x1 "
                           "and dt between :x2 and :x3 group by j2_job)", args).toLongLong(), total);
        if (QString::fromLatin1(point) == "EX-FTY") continue;   // the daily totals list four points
        EXPECT_EQ(SqlValue("select sum(qty) from sp_gettransit(:x2, :x3, :x1)", args).toLongLong(), total);
    }
}

TEST_F(TransitSumDemoTest, AdvancedT3QnsAndErpPricesGiveTheirFigures)
{
    // Taken once and kept, because the procedure files its rows under this time and the queries
    // below find them by the very same value.
    const QDateTime tm = QDateTime::currentDateTime();
    RunSql("execute procedure sp_t2t3(:x1, '', '', null, null)", {tm});
    EXPECT_GT(SqlValue("select sum(qty) from tbl_t3at3_qtyamount_1 where tm = :x1", {tm}).toLongLong(), 0);
    // The pieces counted can be at most the at3 quantity, summed over the same run.
    EXPECT_LE(SqlValue("select sum(qty) from tbl_t3at3_qtyamount_1 where tm = :x1", {tm}).toLongLong(),
              SqlValue("select sum(at3) from tbl_t3at3_qtyamount_1 where tm = :x1", {tm}).toLongLong());
    const QDate from = QDate::currentDate().addDays(-60), to = QDate::currentDate().addDays(60);
    EXPECT_GT(SqlValue("select count(*) from sp_wip_shortqty(:x1, :x2) where short1 > 0 and short1pric > 0", {from, to})
                  .toInt(),
              0);
    // A short quantity without a currency could not be valued, so not one such row may exist.
    EXPECT_EQ(SqlValue("select count(*) from sp_wip_shortqty(:x1, :x2) where short1 > 0 and curr is null", {from, to})
                  .toInt(),
              0);
}

} // namespace
