// The stage dialogs as their users step through them: each member from its
// column's button, round 1 to its last round and back, the round column on
// the round's field, and the stored round dates read back per round.
#include "tests/stages/stagefixture.h"

#include "transit/stages/Tfrmtransit.h"

namespace stepping_tests {
using namespace stagetest;

class SteppingTest : public StageTest {};

struct Member {
    const char* name;
    const char* flow;
    const char* stage;
    const char* caption;
    int rounds;
    const char* quantity;
    const char* date;
    int roundColumn;
    bool zodaStaysEnabled;
    const char* round19;
};

const Member kMembers[] = {
    {"Picked", "Flow 1", "Picked", "QN - Picked Qty", 20, "tq", "tdt", 2, false, "The nineteenth time"},
    {"Transit 1", "Flow 1", "T1", "QN - Transit 1", 20, "ttq", "ttd", 2, false, "The nineteenth time"},
    {"Transit 2", "Flow 2", "T2", "QN - Transit 2", 20, "pq", "pdt", 6, true, "The nineteenth time"},
    {"Transit 3", "Flow 3", "T3", "QN - Transit 3", 20, "fq", "fdt", 7, false, "The ninteenth time"},
    {"Ex-fty", "Flow 4", "Ex-fty", "QN - Ex-fty", 15, "eq", "ted", 7, false, nullptr},
    {"Invoiced", "Flow 4", "Invoice", "QN - Invoiced", 15, "iq", "idt", 7, false, nullptr},
};

TEST_F(SteppingTest, EachMemberStepsFromRoundOneToItsLastAndBack)
{
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        const QString dateField = QString::fromLatin1(m.date);
        // Stored dates: round 2 on one size row only (the QN's date is the largest),
        // the last round on every row.
        run("execute procedure sp_tbllwo('TL01', 1)");
        run(QStringLiteral("update tbl_lwo set %1%2 = '2026-03-04' where pline = 'TL01' and did = 2")
                .arg(dateField).arg(2));
        run(QStringLiteral("update tbl_lwo set %1%2 = '2026-05-06' where pline = 'TL01'").arg(dateField).arg(m.rounds));
        Tfrmlwo* f = open();
        press(f, title(m.flow, m.stage));
        StageDialog* d = openStageDialog();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Caption(), m.caption);
        EXPECT_TRUE(d->isVisible());
        DataGrid* g = grid(d);
        const QString q = QString::fromLatin1(m.quantity);
        EXPECT_EQ(caption(d), "The first time");
        EXPECT_EQ(d->round(), 1);
        EXPECT_EQ(g->column(m.roundColumn).fieldName(), q + "1");
        EXPECT_FALSE(button(d, "BitBtn1")->isEnabled());
        EXPECT_TRUE(button(d, "BitBtn2")->isEnabled());

        for (int n = 2; n <= m.rounds; ++n) {
            click(d, "BitBtn2");
            EXPECT_EQ(d->round(), n);
            EXPECT_EQ(g->column(m.roundColumn).fieldName(), q + QString::number(n));
            EXPECT_TRUE(button(d, "BitBtn1")->isEnabled());
            if (n == 2) {
                EXPECT_EQ(dateBox(d)->Date(), QDate(2026, 3, 4));
            }
            if (n == 3) {
                EXPECT_TRUE(dateBox(d)->isEmpty());
            }
        }
        EXPECT_EQ(caption(d), m.rounds == 20 ? "The twentyth time" : "The fifteenth time");
        EXPECT_EQ(dateBox(d)->Date(), QDate(2026, 5, 6));
        EXPECT_EQ(button(d, "BitBtn2")->isEnabled(), m.zodaStaysEnabled);
        if (m.zodaStaysEnabled) {
            // "Zoda" on the last round only enables "Prior".
            button(d, "BitBtn1")->setEnabled(false);
            click(d, "BitBtn2");
            EXPECT_EQ(d->round(), m.rounds);
            EXPECT_EQ(caption(d), "The twentyth time");
            EXPECT_TRUE(button(d, "BitBtn1")->isEnabled());
        }

        click(d, "BitBtn1");
        EXPECT_EQ(d->round(), m.rounds - 1);
        EXPECT_TRUE(button(d, "BitBtn2")->isEnabled());
        if (m.round19) {
            EXPECT_EQ(caption(d), m.round19);
        }
        for (int n = m.rounds - 2; n >= 1; --n)
            click(d, "BitBtn1");
        EXPECT_EQ(d->round(), 1);
        EXPECT_EQ(caption(d), "The first time");
        EXPECT_EQ(g->column(m.roundColumn).fieldName(), q + "1");
        EXPECT_FALSE(button(d, "BitBtn1")->isEnabled());
        click(d, "BitBtn1");
        EXPECT_EQ(d->round(), 1);

        // Opened again from its column while on its last round: back to round 1.
        for (int n = 2; n <= m.rounds; ++n)
            click(d, "BitBtn2");
        press(f, title(m.flow, m.stage));
        EXPECT_EQ(openStageDialog(), d);
        EXPECT_EQ(d->round(), 1);
        EXPECT_EQ(caption(d), "The first time");
        EXPECT_FALSE(button(d, "BitBtn1")->isEnabled());
        EXPECT_TRUE(button(d, "BitBtn2")->isEnabled());
        EXPECT_EQ(MessageService::count(), 0);

        f->Close();
        UiTestUtil::flushEvents();
        EXPECT_FALSE(openStageDialog()) << "the dialog closes with its QN summary";
    }
}

// A typed quantity stays pending on the summary's row while stepping; the
// round column then shows the next round's field of that row.
TEST_F(SteppingTest, SteppingKeepsATypedQuantityPendingOnTheSummarysRow)
{
    Tfrmlwo* f = open();
    press(f, title("Flow 1", "T1"));
    StageDialog* d = frmtransit.get();
    ASSERT_TRUE(d);
    f->Query1->First();
    f->Query1->Edit();
    f->Query1->FieldByName("tq1")->setValue(40);   // picked, so that T1 may take it
    f->Query1->Post();
    type(d, 0, 2, "25");
    click(d, "BitBtn2");
    EXPECT_EQ(grid(d)->column(2).fieldName(), "ttq2");
    EXPECT_EQ(f->Query1->FieldByName("ttq1")->AsInteger(), 25);
    EXPECT_EQ(grid(d)->cellText(0, 2), "");
    click(d, "BitBtn1");
    EXPECT_EQ(grid(d)->cellText(0, 2), "25");
}

} // namespace stepping_tests
