// The demo of a new database as its first start loads it: the demo CWO lines
// copied, SL's projection generated for this and the next two months, and a
// start killed midway (its flag left standing) loaded again whole.
#include "tests/common/testdb.h"

#include "capacity/projection/cwosync.h"
#include "platform/data/adoconnection.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <memory>

namespace projection_demo_tests {

class ProjectionDemo : public DbTest {
protected:
    const QDate today = QDate::currentDate();

    void SetUp() override
    {
        DbTest::SetUp();
        ado_ = std::make_unique<AdoConnection>(nullptr, QStringLiteral("ADOConnection1"));
        AdoConnection::setDefaultConnection(ado_.get());
        // The style demo's dated CWO lines and projection rows apart.
        exec("delete from tbl_cap_erprwo where ddt is not null");
        exec("delete from tbl_cap_oa_proj");
    }
    void TearDown() override
    {
        AdoConnection::setDefaultConnection(nullptr);
        ado_.reset();
        DbTest::TearDown();
    }

    // Quantities per plant and confirmation: the source against the copy.
    QStringList sourceSums()
    {
        return rowsOf(maker(), QStringLiteral(
            "select iif(coalesce(assignfactory, factory) = 'KBT', 'KB', coalesce(assignfactory, factory)), "
            "iif(oaconfirm is null, 0, 1), sum(coalesce(bulkqty, 0) + coalesce(sampleqty, 0)), count(*) "
            "from view_woc_rwo where t3date is not null and deliverydate >= '%1' group by 1, 2 order by 1, 2")
                                         .arg(CwoSync::cutOff(today).toString(Qt::ISODate)));
    }
    QStringList copySums()
    {
        return rows("select tplant, rwo_cfm, sum(qty), count(*) from tbl_cap_erprwo where ddt is not null "
                    "group by 1, 2 order by 1, 2");
    }
    QStringList projection()
    {
        return rows("select * from tbl_cap_oa_proj order by tplant, yr, m1, cust, flag6");
    }

    std::unique_ptr<AdoConnection> ado_;
};

TEST_F(ProjectionDemo, FirstStartDemoIsCopiedAndProjectedAndLoadsAgainWhole)
{
    // Rows of other demos without a delivery date stay as they are.
    const QStringList undated = rows("select * from tbl_cap_erprwo where ddt is null order by j_no, j2_job, acol, rwo");
    ASSERT_EQ(scalar("select count(*) from tbl_cap_erprwo where ddt is not null").toInt(), 0);
    // A start killed inside the synchronisation left its flag.
    exec("insert into tbl_cap_syn (tm, usr) values (current_timestamp, 'ADMIN')");
    CwoSync::loadDemo(today);

    const QStringList sums = sourceSums();
    ASSERT_EQ(sums.size(), 4);   // SL and KB, confirmed and not
    EXPECT_EQ(copySums(), sums);
    EXPECT_EQ(scalar("select count(*) from tbl_cap_erprwo where ddt is not null").toInt(), 40);
    EXPECT_EQ(scalar("select count(*) from tbl_cap_syn").toInt(), 0);
    EXPECT_GT(scalar("select count(*) from tbl_cap_erprwo where at3dt < t3dt").toInt(), 0);
    // Standard ahead days: 14 for DADU, 21 for RAZI, none for CRTE.
    EXPECT_EQ(rows("select e.tplant, left(e.j_no, 4), min(datediff(day from e.bt3dt to e.ddt)), "
                   "max(datediff(day from e.bt3dt to e.ddt)) from tbl_cap_erprwo e where e.ddt is not null "
                   "group by 1, 2 order by 1, 2"),
              QStringList({"KB|CRTE|0|0", "SL|DADU|14|14", "SL|RAZI|21|21"}));

    // SL's projection: this and the next two months, B, K and U of each active customer.
    const int perMonth = 3 * scalar("select count(distinct pgrp) from cust_exfty where tplant = 'SL' and act = 1 "
                                    "and pgrp > ''").toInt();
    QStringList months;
    for (int i = 0; i < 3; ++i) {
        const QDate m = today.addMonths(i);
        months << QStringLiteral("%1|%2|%3").arg(m.year()).arg(m.month()).arg(perMonth);
    }
    EXPECT_EQ(rows("select yr, m1, count(*) from tbl_cap_oa_proj where tplant = 'SL' group by 1, 2 order by 1, 2"),
              months);
    EXPECT_EQ(scalar("select count(*) from tbl_cap_oa_proj where tplant <> 'SL'").toInt(), 0);
    // Each month stocks in lines of both demo customers (DADU's bras, RAZI's lingerie).
    EXPECT_EQ(rows("select cust, flag6, count(*) from tbl_cap_oa_proj where mttl > 0 group by 1, 2 order by 1, 2"),
              QStringList({"DADU|B|3", "RAZI|K|3"}));
    EXPECT_EQ(rows("select j_no, j2_job, acol, rwo, qty from tbl_cap_erprwo where ddt is null order by j_no, j2_job, acol, rwo").size(),
              undated.size());

    // Loaded again (a start killed after it): the same copy and projection.
    const QStringList copy = rows("select tplant, j_no, j2_job, acol, qty, ddt, bt3dt, at3dt, rwo_cfm from tbl_cap_erprwo "
                                  "order by j_no, j2_job");
    const QStringList proj = projection();
    CwoSync::loadDemo(today);
    EXPECT_EQ(rows("select tplant, j_no, j2_job, acol, qty, ddt, bt3dt, at3dt, rwo_cfm from tbl_cap_erprwo "
                   "order by j_no, j2_job"),
              copy);
    EXPECT_EQ(projection(), proj);
}

} // namespace projection_demo_tests
