// Lend / Borrow SWF: a lend and a return, each one unit of work; the first
// loan number; equal lines; no right is read.
#include "tests/calendar/calendar_fixture.h"

#include "masterdata/loan/Tfrmloan.h"
#include "platform/ui/dbcontrols.h"

#include <QComboBox>
#include <QPushButton>

namespace loan_tests {

// Drives the loan form through its own controls and reads the outcome back from the database with
// SQL. Query1 lists workers who are home and Query2 those who are lent, so a lend or a return
// moves a worker from one dataset to the other. The order of calls matters: open the form, set
// both lines, place the dataset on the worker with Locate, then click, because BitBtn1 lends and
// BitBtn2 returns the worker the dataset stands on.
class LoanTest : public CalendarTest {
protected:
    Tfrmloan* openLoan()
    {
        Tfrmloan* f = OpenForm(frmloan, {FormOwner::None, ShowAs::Show});
        settle();
        return f;
    }
    static void lines(Tfrmloan* f, const QString& from, const QString& to)
    {
        formCtl<QComboBox>(f, "ComboBox1")->setEditText(from);
        formCtl<QComboBox>(f, "ComboBox2")->setEditText(to);
    }
    // Gives 1 while the worker is lent. A null mark or a missing worker also reads as 0, since an
    // empty QVariant converts to 0.
    int lend(const QString& id) { return scalar("select lend from tblswfid where swfid='" + id + "'").toInt(); }
};

TEST_F(LoanTest, LendAndReturn)
{
    // Read before the click, so it predicts the number the new loan must get. On an empty table
    // max(seq) is null, which converts to 0 and gives 1.
    const int next = scalar("select max(seq) from tblswfid_loan").toInt() + 1;
    Tfrmloan* f = openLoan();
    // findText gives -1 for a missing text, and index 0 is a valid hit.
    EXPECT_GE(formCtl<QComboBox>(f, "ComboBox1")->findText("T003U"), 0);
    lines(f, "T001U", "T003U");
    ASSERT_TRUE(f->Query1->Locate("swfid", "S0001"));
    click(f, "BitBtn1");
    EXPECT_FALSE(f->Query1->Locate("swfid", "S0001"));
    EXPECT_EQ(lend("S0001"), 1);
    const QString loan = QStringLiteral(" from tblswfid_loan where seq=%1").arg(next);
    EXPECT_EQ(scalar("select swfid" + loan).toString(), "S0001");
    EXPECT_EQ(scalar("select opline" + loan).toString(), "T001U");
    EXPECT_EQ(scalar("select cpline" + loan).toString(), "T003U");
    EXPECT_EQ(scalar("select date1" + loan).toDate(), QDate::currentDate());
    EXPECT_EQ(scalar("select ret" + loan).toInt(), 0);
    ASSERT_TRUE(f->Query2->Locate("swfid", "S0001"));
    // The return closes the loan and the worker is home again.
    click(f, "BitBtn2");
    EXPECT_EQ(scalar("select ret" + loan).toInt(), 1);
    EXPECT_EQ(lend("S0001"), 0);
    EXPECT_TRUE(f->Query1->Locate("swfid", "S0001"));
    EXPECT_FALSE(f->Query2->Locate("swfid", "S0001"));
    // The return updates the row of the loan instead of adding a second one.
    EXPECT_EQ(scalar("select count(*) from tblswfid_loan where swfid='S0001'").toInt(), 1);
}

TEST_F(LoanTest, FirstLoanNumberAndEqualLines)
{
    // With no rows left there is no highest number to continue from, so the loan made at the end
    // must get 1.
    exec("delete from tblswfid_loan");
    Tfrmloan* f = openLoan();
    lines(f, "T001U", "T001U");
    ASSERT_TRUE(f->Query1->Locate("swfid", "S0002"));
    click(f, "BitBtn1");
    EXPECT_EQ(lend("S0002"), 0);
    EXPECT_EQ(scalar("select count(*) from tblswfid_loan").toInt(), 0);
    // ComboBox1 still holds T001U, so this change alone makes the lines differ and the same click
    // now lends.
    formCtl<QComboBox>(f, "ComboBox2")->setEditText("T002U");
    ASSERT_TRUE(f->Query1->Locate("swfid", "S0002"));
    click(f, "BitBtn1");
    EXPECT_EQ(scalar("select seq from tblswfid_loan where swfid='S0002'").toInt(), 1);
}

// A failing loan insert takes the worker's mark back with it.
TEST_F(LoanTest, FailingInsertLeavesTheWorkerHome)
{
    exec("create exception e_no_loan 'loans closed'");
    // The trigger refuses the insert inside the database, so the form itself sees nothing wrong
    // until it writes the loan.
    exec("create trigger tblswfid_loan_refuse for tblswfid_loan before insert as begin exception e_no_loan; end");
    Tfrmloan* f = openLoan();
    lines(f, "T001U", "T003U");
    ASSERT_TRUE(f->Query1->Locate("swfid", "S0004"));
    const int loans = scalar("select count(*) from tblswfid_loan").toInt();
    click(f, "BitBtn1");
    EXPECT_TRUE(MessageService::last().text.contains("loans closed")) << MessageService::last().text.toStdString();
    EXPECT_EQ(lend("S0004"), 0);
    EXPECT_EQ(scalar("select count(*) from tblswfid_loan").toInt(), loans);
    EXPECT_TRUE(f->Query1->Locate("swfid", "S0004"));
}

// Lending and returning read no right: PLANNER and GUEST (no r50) move a
// worker as ADMIN does.
TEST_F(LoanTest, EveryUserLendsAndReturns)
{
    for (const char* user : {"ADMIN", "PLANNER", "GUEST"}) {
        SCOPED_TRACE(user);
        // The user is set before the form opens, so a right read while opening would already be
        // this user's.
        signAs(user);
        Tfrmloan* f = openLoan();
        EXPECT_TRUE(formCtl<QPushButton>(f, "BitBtn1")->isEnabled());
        EXPECT_TRUE(formCtl<QPushButton>(f, "BitBtn2")->isEnabled());
        lines(f, "T001U", "T003U");
        ASSERT_TRUE(f->Query1->Locate("swfid", "S0001"));
        click(f, "BitBtn1");
        EXPECT_EQ(lend("S0001"), 1);
        ASSERT_TRUE(f->Query2->Locate("swfid", "S0001"));
        click(f, "BitBtn2");
        EXPECT_EQ(lend("S0001"), 0);
        // Closed loans of the earlier passes stay in the table, so the count is limited to open
        // ones.
        EXPECT_EQ(scalar("select count(*) from tblswfid_loan where swfid='S0001' and ret=0").toInt(), 0);
        f->Close();
        settle();
    }
}

} // namespace loan_tests
