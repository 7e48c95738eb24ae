// The demo of the CWO detail lists: SL's DADU lines give each of the five
// lists of this month lines, next month's delivery and T3 lists too, the aT3
// sheet advanced and late lines, and two WOs without SAH; loading it again
// adds nothing, and the first start's step brings the lines back after the
// CWO synchronisation replaced the copy.
#include "tests/common/testdb.h"

#include "capacity/cwodetail/cwodetailforms.h"
#include "capacity/style/cwodrill.h"
#include "platform/data/clientdataset.h"

#include <QDate>

namespace cwodetail_demo_tests {

class CwoDetailDemo : public DbTest {
protected:
    // The demo's lines of a list of SL / DADU.
    QStringList list(const QDate& month, int kind, const char* cls)
    {
        const CwoDetailOpening o = CwoDrill::opening(QStringLiteral("SL"), month.year(), month.month(),
                                                     CwoDrill::AllStyles, kind,
                                                     {QStringLiteral("DADU"), QLatin1String(cls), QString()});
        ClientDataSet q(nullptr, QStringLiteral("Query1"));
        q.OpenWith(o.listText, o.values);
        QStringList out;
        for (; !q.Eof(); q.Next())
            if (q.FieldByName(QStringLiteral("j2_job"))->AsString().startsWith(QLatin1String("CW97")))
                out << q.FieldByName(QStringLiteral("j2_job"))->AsString();
        return out;
    }
    QStringList demoLines()
    {
        return rows("select * from tbl_cap_erprwo where j2_job starting with 'CW97' order by j2_job");
    }
};

TEST_F(CwoDetailDemo, EveryListHasLinesAndTheDemoLoadsOnce)
{
    const QDate d = QDate::currentDate();
    const QDate next = d.addMonths(1);
    struct Case {
        QDate month;
        int kind;
        const char* cls;
        QStringList wos;
    };
    const Case cases[] = {
        {d, CwoDrill::Delivery, "B", {"CW9703", "CW9704", "CW9701", "CW9707", "CW9706"}},
        {d, CwoDrill::T3, "B", {"CW9703", "CW9704"}},
        {d, CwoDrill::AT3, "B", {"CW9706", "CW9707", "CW9702"}},
        {d, CwoDrill::ToPrevious, "B", {"CW9701"}},
        {d, CwoDrill::FromFuture, "B", {"CW9702"}},
        {next, CwoDrill::Delivery, "B", {"CW9705", "CW9702"}},
        {next, CwoDrill::ToPrevious, "B", {"CW9702"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.month.month() << " kind " << c.kind);
        EXPECT_EQ(list(c.month, c.kind, c.cls), c.wos);
    }
    // The aT3 sheet of this month: one advanced line in week 1, one later than its T3.
    const QDate first(d.year(), d.month(), 1);
    const QStringList at3 = rowsOf(sched(), QStringLiteral("select wk1, wkn from sp_cap_splitat3_customer_bku('SL', "
                                                           "date '%1', date '%2') where cust = 'DADU' and flag60 = 'B'")
                                                .arg(first.toString(Qt::ISODate), first.addMonths(1).toString(Qt::ISODate)));
    ASSERT_EQ(at3.size(), 1);
    EXPECT_TRUE(at3.first().startsWith(QLatin1String("200|"))) << at3.first().toStdString();
    EXPECT_TRUE(at3.first().endsWith(QLatin1String("|-120"))) << at3.first().toStdString();
    // Two work orders still without SAH.
    EXPECT_EQ(rows("select j2_job from tbl_cap_erprwo where j2_job starting with 'CW97' and sah = 0 order by 1"),
              QStringList({"CW9704", "CW9705"}));

    // Loaded again: nothing added. After the first start's synchronisation
    // replaced the dated lines, its step brings them back.
    const QStringList before = demoLines();
    ASSERT_EQ(before.size(), 7);
    cwodetail::LoadDemo();
    EXPECT_EQ(demoLines(), before);
    exec(QStringLiteral("delete from tbl_cap_erprwo where ddt >= '%1'").arg(d.addDays(-210).toString(Qt::ISODate)));
    EXPECT_TRUE(demoLines().isEmpty());
    cwodetail::LoadDemo();
    EXPECT_EQ(demoLines(), before);
}

} // namespace cwodetail_demo_tests
