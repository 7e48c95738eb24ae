// The board's ledger button opens the QN ledger sheet once it is built: the
// QN's days made by the three server steps, the sheet in the board's mode,
// its header bound to the board's QN row.
#include "tests/worksheet/boardline_fixture.h"

#include "achievement/achievementforms.h"
#include "achievement/sheet/Tfrmzktd.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"

namespace ledgersheet_board_tests {

class BoardLedgerSheetTest : public BoardLineTest {
protected:
    void SetUp() override
    {
        BoardLineTest::SetUp();
        registerAchievementForms();
        ASSERT_NE(openBoard(), nullptr);
        exec("update tbluser set r12 = 1, r36 = 1 where upper(usr) = 'ADMIN'");
    }
};

TEST_F(BoardLedgerSheetTest, TheLedgerButtonOpensTheSheetOnTheBoardsQn)
{
    run("update tblshedule set cfksrq = :x1, cfksjs = 0, cfwcrq = :x2, cfwcjs = 10 where pline = 'TQN1' and seq = 1",
        {day(1), day(4)});
    loadBoth("TQN1", 1);
    GridColumn& c = b()->cxView1->column(QStringLiteral("sjrs"));
    ASSERT_TRUE(c.editButton());
    bool handled = false;
    c.OnEditButtonClick(c, handled);
    flush();
    Tfrmzktd* f = frmzktd.get();
    ASSERT_TRUE(f);
    const int days = scalar("select count(*) from line_shjs where pline = 'TQN1' and seq = 1 and flag = '0'").toInt();
    EXPECT_GT(days, 0);
    EXPECT_EQ(f->Query1->RecordCount(), days);
    EXPECT_EQ(f->lbl850->text(), ctl().lbl850->text());
    const bool al = ctl().lbl850->text() == "SPE";
    EXPECT_EQ(f->DBGridEh1->column(26).fieldName(), al ? "AQTY_SP" : "AQTY");
    EXPECT_TRUE(f->Caption().contains(al ? " - AL" : " - E Ws"));
    EXPECT_EQ(f->DBTexts[5]->text(), "TQN1");
    EXPECT_EQ(f->DBTexts[7]->text(), "480");
}

} // namespace ledgersheet_board_tests
