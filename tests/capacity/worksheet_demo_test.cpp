// The worksheet demo of a new database: SL's projection of this and next
// month made through the worksheet's row code after the CWO demo; every row
// balanced, its figures the sums of its entries, the roll-up the sum of the
// rows' weeks, one addition, one reduction and one aT3 of 40 pieces.
#include "tests/common/testdb.h"

#include "capacity/projection/cwosync.h"
#include "capacity/worksheet/worksheetforms.h"
#include "platform/data/adoconnection.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <memory>

namespace worksheet_demo_tests {

class WorksheetDemo : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        ado_ = std::make_unique<AdoConnection>(nullptr, QStringLiteral("ADOConnection1"));
        AdoConnection::setDefaultConnection(ado_.get());
    }
    void TearDown() override
    {
        AdoConnection::setDefaultConnection(nullptr);
        ado_.reset();
        DbTest::TearDown();
    }
    std::unique_ptr<AdoConnection> ado_;
};

TEST_F(WorksheetDemo, ProjectionIsTrackedBalancedAndRolledUp)
{
    const QDate today = QDate::currentDate();
    CwoSync::loadDemo(today);
    worksheet::LoadDemo(today);
    for (int i = 0; i < 2; ++i) {
        const QDate m = today.addMonths(i);
        const QString where = QStringLiteral("tplant = 'SL' and yr = %1 and m1 = %2").arg(m.year()).arg(m.month());
        ASSERT_GT(scalar(QStringLiteral("select count(*) from tbl_cap_oa_proj where ") + where).toInt(), 0);
        // rows: balanced, every one with its First Qty
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from tbl_cap_oa_proj p where %1 and (bal <> 0 or "
                                        "mttl <> w1 + w2 + w3 + w4 + w5 + w6 or mttl <= 0 or not exists (select 1 from "
                                        "tbl_cap_oa_proj_detail d where d.tplant = p.tplant and d.yr = p.yr and "
                                        "d.m1 = p.m1 and d.cust = p.cust and d.flag6 = p.flag6 and d.seq = 1 "
                                        "and d.act = 'First Qty'))")
                             .arg(where))
                      .toInt(),
                  0);
        // the entries' sums are the rows' figures
        EXPECT_EQ(rows(QStringLiteral("select p.cust, p.flag6, p.mttl, p.w1, p.w2, p.w3, p.w4, p.w5, p.w6 from "
                                      "tbl_cap_oa_proj p where %1 order by 1, 2").arg(where)),
                  rows(QStringLiteral("select cust, flag6, sum(mttl), sum(w1), sum(w2), sum(w3), sum(w4), sum(w5), "
                                      "sum(w6) from tbl_cap_oa_proj_detail where %1 group by 1, 2 order by 1, 2")
                           .arg(where)));
        // the roll-up of the month is the sum of the rows' weeks, per product
        EXPECT_EQ(rows(QStringLiteral("select flag6, m%1 from tbl_cap_oa_proj_all where tplant = 'SL' and yr = %2 "
                                      "order by flag6").arg(m.month()).arg(m.year())),
                  rows(QStringLiteral("select flag6, sum(w1 + w2 + w3 + w4 + w5 + w6) from tbl_cap_oa_proj where %1 "
                                      "group by flag6 order by flag6").arg(where)));
    }
    EXPECT_EQ(rows("select act, count(*) from tbl_cap_oa_proj_detail where act <> 'First Qty' group by act order by act"),
              (QStringList{"Add Qty|1", "Reduce Qty|1"}));
    EXPECT_EQ(rows("select a02 from tbl_cap_oa_proj where a02 <> 0"), QStringList{"40"});
}

// The demo's projection as the data scripts leave it: every plant's month
// roll-up holds the pieces and hours of its rows' weeks, no projection month
// without its roll-up row.
TEST_F(WorksheetDemo, EveryProjectionMonthRollsUpItsWeeks)
{
    const int y = QDate::currentDate().year();
    EXPECT_EQ(scalar("select count(*) from (select distinct tplant, yr, flag6 from tbl_cap_oa_proj) p where not exists "
                     "(select 1 from tbl_cap_oa_proj_all a where a.tplant = p.tplant and a.yr = p.yr and a.flag6 = p.flag6)")
                  .toInt(),
              0);
    QStringList wrong;
    for (int m = 1; m <= 12; ++m)
        wrong << rows(QStringLiteral(
                          "select * from (select a.tplant, a.yr, a.flag6, %1 as m, a.m%1 as q, round(a.s%1, 2) as h, "
                          "(select coalesce(sum(w1 + w2 + w3 + w4 + w5 + w6), 0) from tbl_cap_oa_proj p where p.tplant = "
                          "a.tplant and p.yr = a.yr and p.m1 = %1 and p.flag6 = a.flag6) as wq, (select round(coalesce("
                          "sum((w1 + w2 + w3 + w4 + w5 + w6) * (sah0 * (100.00 + sahp) / 100.00)), 0), 2) from "
                          "tbl_cap_oa_proj p where p.tplant = a.tplant and p.yr = a.yr and p.m1 = %1 and p.flag6 = "
                          "a.flag6) as wh from tbl_cap_oa_proj_all a) r where q is distinct from wq or h is distinct from wh")
                          .arg(m));
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
    struct Case {
        const char* plant;
        const char* flag6;
        int month;
        const char* rollup;   // pieces|hours
    };
    const Case cases[] = {
        {"SL", "B", 3, "1500|630"}, {"SL", "B", 4, "1200|504"}, {"SL", "K", 3, "800|440"}, {"SL", "K", 4, "0|0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rows(QStringLiteral("select m%1, round(s%1, 2) from tbl_cap_oa_proj_all where tplant = '%2' and yr = %3 "
                                      "and flag6 = '%4'")
                           .arg(c.month).arg(QLatin1String(c.plant)).arg(y).arg(QLatin1String(c.flag6))),
                  QStringList{QString::fromLatin1(c.rollup)})
            << c.plant << c.flag6 << c.month;
    // CL's product U rows of March and May are rolled up too
    EXPECT_GT(scalar(QStringLiteral("select m3 + m5 from tbl_cap_oa_proj_all where tplant = 'CL' and yr = %1 "
                                    "and flag6 = 'U'").arg(y)).toInt(),
              0);
}

} // namespace worksheet_demo_tests
