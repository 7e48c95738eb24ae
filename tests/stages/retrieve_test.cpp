// "Retrieve Cutplan Data": round 1 of each size with cutting data takes the
// cut quantity and the latest cutting day; a typed quantity is posted first.
#include "tests/stages/stagefixture.h"

namespace retrieve_tests {
using namespace stagetest;

class RetrieveTest : public StageTest {
protected:
    void cut(const char* size, int qty, const char* day)
    {
        run("insert into tbl_cutplan (pline, seq, psiz, qty, dt) values ('TL01', 1, :x1, :x2, :x3)",
            {QString::fromLatin1(size), qty, QDate::fromString(QString::fromLatin1(day), Qt::ISODate)});
    }
};

TEST_F(RetrieveTest, CuttingDataFillsRoundOneAfterAPendingEditIsPosted)
{
    run("update tbl_lwo set tq2 = 4, tdt2 = '2026-01-20' where pline = 'TL01'");
    run("update tbl_lwo set tq7 = 1, tdt7 = '2026-01-27' where pline = 'TL01' and did = 1");
    cut("S", 90, "2026-01-05");
    cut("L", 60, "2026-01-08");
    cut("XS", 9, "2026-01-30");   // no such size line: named, and its day does not count
    Tfrmlwo* f = open();
    press(f, title("Flow 1", "Picked"));
    Tfrmbundle* d = frmbundle.get();
    ASSERT_TRUE(d);
    for (int i = 0; i < 6; ++i)
        click(d, "BitBtn2");
    EXPECT_EQ(dateBox(d)->Date(), QDate(2026, 1, 27));
    click(d, "BitBtn1");
    click(d, "BitBtn1");
    for (int i = 0; i < 4; ++i)
        click(d, "BitBtn1");
    ASSERT_EQ(d->round(), 1);
    type(d, 1, 2, "30");   // size M, not in the cutting data, not yet posted
    for (int i = 0; i < 6; ++i)
        click(d, "BitBtn2");
    ASSERT_EQ(d->round(), 7);
    EXPECT_EQ(f->Query1->State(), DataSetState::Edit);

    click(d, "BitBtn4");
    EXPECT_EQ(MessageService::last().text, "Size XS of the cutting data (9) has no size line in the QN.");
    EXPECT_EQ(column("tq1"), QStringList({"90", "30", "60"}));
    EXPECT_EQ(column("tq2"), thrice("4"));
    EXPECT_EQ(column("tqty"), QStringList({"95", "34", "64"}));
    const QDate latest(2026, 1, 8);
    EXPECT_EQ(column("tdt1"), thrice("2026-01-08"));
    // Round 1 again, with its stored date; the grids show the new rows.
    EXPECT_EQ(d->round(), 1);
    EXPECT_EQ(caption(d), "The first time");
    EXPECT_FALSE(button(d, "BitBtn1")->isEnabled());
    EXPECT_TRUE(button(d, "BitBtn2")->isEnabled());
    EXPECT_EQ(dateBox(d)->Date(), latest);
    EXPECT_EQ(grid(d)->column(2).fieldName(), "tq1");
    EXPECT_EQ(grid(d)->cellText(2, 2), "60");
    EXPECT_EQ(grid(d)->footerText(1), "193");
    EXPECT_EQ(f->Query1->State(), DataSetState::Browse);
}

TEST_F(RetrieveTest, WithoutCuttingDataNothingChangesAndTheDateIsToday)
{
    run("update tbl_lwo set tq1 = 3 where pline = 'TL01'");
    Tfrmlwo* f = open();
    press(f, title("Flow 1", "Picked"));
    Tfrmbundle* d = frmbundle.get();
    ASSERT_TRUE(d);
    dateBox(d)->setDate2(QDate(2026, 1, 1));
    click(d, "BitBtn4");
    EXPECT_EQ(MessageService::last().text, "Succeed!");
    EXPECT_EQ(column("tq1"), thrice("3"));
    EXPECT_EQ(dateBox(d)->Date(), QDate::currentDate());
}

// A size whose picked pieces would fall under its T1 pieces keeps its round 1
// and is named with the T1 message; the other sizes take their cutting data.
TEST_F(RetrieveTest, PickedUnderT1IsRefusedForThatSize)
{
    run("update tbl_lwo set tq1 = 80, tqty = 80, ttq1 = 80, ttqty = 80 where pline = 'TL01' and did = 1");
    cut("S", 45, "2026-01-05");
    cut("L", 60, "2026-01-08");
    Tfrmlwo* f = open();
    press(f, title("Flow 1", "Picked"));
    ASSERT_TRUE(frmbundle);
    click(frmbundle, "BitBtn4");
    EXPECT_EQ(MessageService::last().text, "T1 Qty > Picked Qty! Size S: picked 45, T1 80.");
    EXPECT_EQ(column("tq1").value(0), "80");
    EXPECT_EQ(column("tq1").value(2), "60");
    EXPECT_EQ(column("tdt1"), thrice("2026-01-08"));
}

// The demo's QNs still picking have cutting data to bring in.
TEST_F(RetrieveTest, DemoQnStillPickingTakesItsCuttingData)
{
    ClientDataSet q;
    q.OpenWith("select first 1 pline, seq, max(dt) from tbl_cutplan group by pline, seq order by pline, seq");
    ASSERT_FALSE(q.IsEmpty());
    const QString line = q.Fields(0)->AsString();
    const int seq = q.Fields(1)->AsInteger();
    const QString latest = q.Fields(2)->AsString();
    Tfrmlwo* f = open(line, seq);
    press(f, title("Flow 1", "Picked"));
    ASSERT_TRUE(frmbundle);
    click(frmbundle, "BitBtn4");
    EXPECT_EQ(MessageService::last().text, "Succeed!");
    EXPECT_EQ(value("select count(*) from tbl_lwo l join tbl_cutplan c on c.pline = l.pline and c.seq = l.seq "
                    "and c.psiz = l.psiz where l.pline = :x1 and l.seq = :x2 and l.tq1 = c.qty",
                    {line, seq}),
              value("select count(*) from tbl_cutplan where pline = :x1 and seq = :x2", {line, seq}));
    EXPECT_EQ(column("tdt1", line, seq).value(0), latest);
    EXPECT_EQ(dateBox(frmbundle)->Date().toString(Qt::ISODate), latest);
}

} // namespace retrieve_tests
