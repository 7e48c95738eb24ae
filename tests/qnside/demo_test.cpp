// The demo rows of the QN side forms: approvers, confirmations, kick-off
// commands with work orders waiting to be printed, a start-date history and
// the pictures of a colour and a style.
#include "tests/board/qnfixture.h"

#include <QImage>

namespace qnside_demo_tests {
using namespace qntest;

class QnSideDemoTest : public QnTest {};

TEST_F(QnSideDemoTest, ApproversConfirmationsAndKickOff)
{
    EXPECT_EQ(value("select list(tplant || ':' || user1, ',') from (select tplant, user1 from tbl_qncfmd order by tplant)").toString(),
              "KB:ADMIN,SL:ADMIN");
    EXPECT_EQ(value("select count(*) from tbl_qn_confirm c join tblshedule s on s.pline = c.pline and s.seq = c.seq "
                    "where c.qntype = 'cQN' and s.yzh = 0").toInt(), 2);
    // Six QNs wait for their work order, two are printed already.
    EXPECT_EQ(value("select count(*) from tblshedule where khzl1 = 1 and prtwo = 0 and tshop not in ('PPW','SC1')").toInt(), 6);
    EXPECT_EQ(value("select count(*) from tblshedule where khzl1 = 1 and prtwo = 1").toInt(), 2);
}

TEST_F(QnSideDemoTest, StartDateHistoryGivesTheBoardRowsTheirCurrentStart)
{
    ClientDataSet colours;
    // (the colours in work carry reasons without dates, for the ledger prints)
    colours.OpenWith("select j_no, j2_job, rwo, acol, max(fdt), count(*) from tbl_rwofdt where fdt is not null "
                     "group by 1, 2, 3, 4");
    EXPECT_EQ(colours.RecordCount(), 2);
    for (colours.First(); !colours.Eof(); colours.Next()) {
        const QVariantList key{colours.Fields(0)->Value(), colours.Fields(1)->Value(), colours.Fields(2)->Value(),
                               colours.Fields(3)->Value()};
        EXPECT_EQ(colours.Fields(5)->AsInteger(), 3);
        const QDate current = value("select o_cplan from sp_rtvcplan_1(:x1, :x2, :x3, :x4)", key).toDate();
        EXPECT_EQ(current, colours.Fields(4)->AsDate().addDays(5));
        EXPECT_EQ(value("select count(*) from tblshedule where j_no = :x1 and j2_job = :x2 and coalesce(rwo, '1/1') = :x3 "
                        "and acol = :x4 and yzh = 0 and (cplan is distinct from :x5 or xc4 is distinct from -5)",
                        key + QVariantList{current}).toInt(), 0);
    }
}

TEST_F(QnSideDemoTest, PicturesOfAColourAndAStyle)
{
    for (const char* sql : {"select chartp from tbl_colchart where chartp is not null",
                            "select chartp from tbl_stylechart where chartp is not null and pb_wc = 1"}) {
        SCOPED_TRACE(sql);
        const QString path = value(sql).toString();
        ASSERT_FALSE(path.isEmpty());
        EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
    }
}

} // namespace qnside_demo_tests
