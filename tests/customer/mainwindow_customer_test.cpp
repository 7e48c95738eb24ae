// Sign on, open Customer Profile from the main window, add a cycle-time row in
// the grid, reopen the form and find the row with every typed value.
#include "tests/common/mainwindowtest.h"
#include "tests/customer/gridinput.h"

#include "masterdata/customer/Tfrmcustomer.h"
#include "masterdata/masterdataforms.h"
#include "platform/ui/datagrid.h"

#include <QPushButton>
#include <QTabWidget>

using namespace gridinput;

namespace customer_menu_tests {
// Works through the global frmcustomer: opening from the menu sets it and closing the form clears
// it, so a pointer taken before a close must be fetched again.
class CustomerMenuTest : public MainWindowDbTest {
protected:
    // The base SetUp comes first because the delete needs its database. With the rows above seq 6
    // gone, the row added by the test is expected to get seq 7.
    void SetUp() override
    {
        MainWindowDbTest::SetUp();
        exec(QStringLiteral("delete from cust_exfty where seq > 6")); // the customer demo's rows only
        registerMasterdataForms();
    }
    void TearDown() override
    {
        // A failed assertion can leave Query2 in Insert state, so the half-typed row is dropped
        // before the base tears down the window and database.
        if (frmcustomer)
            frmcustomer->Query2->Cancel();
        MainWindowDbTest::TearDown();
    }
    // Returns whatever frmcustomer holds after the action has run, which may be null, so callers
    // assert the result before using it.
    Tfrmcustomer* openFromMenu()
    {
        w->action("tbn20")->trigger();
        settle();
        return frmcustomer;
    }
    // A control that is not found is recorded as a failure under its name, and null is returned;
    // the test itself goes on.
    template <class T>
    static T* ctl(QWidget* form, const char* name)
    {
        T* c = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(c) << name;
        return c;
    }
    DataGrid* cycleGrid() { return ctl<DataGrid>(frmcustomer, "DBGridEh2"); }
};
} // namespace customer_menu_tests
using customer_menu_tests::CustomerMenuTest;
TEST_F(CustomerMenuTest, AddACycleTimeRowThroughTheMenuAndFindItAgain)
{
    signOn("ADMIN", "ADMIN");
    settle();
    ASSERT_TRUE(w->signedOn()) << MessageService::texts().join("|").toStdString();
    Tfrmcustomer* f = openFromMenu();
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->Query2->Active());
    EXPECT_EQ(f->Query2->RecordCount(), 5);   // the active rows
    EXPECT_EQ(ctl<QTabWidget>(f, "PageControl1")->currentIndex(), 0);

    DataGrid* g = cycleGrid();
    g->setFocus();
    // Down on the last row is what makes the grid append, so the current cell is first put on row
    // RecordCount - 1, here row 4 of 5.
    g->setCurrentIndex(g->model()->index(f->Query2->RecordCount() - 1, 1));
    QTest::keyClick(g, Qt::Key_Down);
    settle();
    ASSERT_EQ(f->Query2->State(), DataSetState::Insert);
    // The apostrophe in fcust and the double quotes in agt check that such characters survive
    // saving. There is no entry for psp2_r or yszq01_r, which the tct2_r total below relies on.
    const std::pair<const char*, const char*> typed[] = {
        {"grp", "D"}, {"cust", "NOVA"}, {"fcust", "Nova O'Brien Ltd"}, {"pgrp", "NOVA"}, {"agt", "Nova \"HK\""},
        {"lst2", "NV01"}, {"lst2d", "Nova Core"}, {"tplant", "KB"}, {"etd", "FOB"}, {"ordday", "2"},
        {"psp1", "9"}, {"psp2", "12"}, {"frst", "4.5"}, {"yszq1", "28"}, {"yszq01", "40"}, {"ordday_r", "1"},
        {"psp1_r", "6"}, {"frst_r", "3"}, {"yszq1_r", "20"}, {"lport", "ROTTERDAM"}, {"rqty", "4000"}};
    for (const auto& [field, text] : typed)
        typeInto(g, field, text);
    ASSERT_TRUE(setCell(g, "act", 1));
    ctl<QPushButton>(f, "BitBtn3")->click();
    settle();
    EXPECT_EQ(MessageService::count(), 0) << MessageService::texts().join("|").toStdString();

    f->Close();
    settle();
    // The values are read back through a newly opened form, so they come from what was saved and
    // not from the dataset that was typed into.
    ASSERT_FALSE(frmcustomer);
    f = openFromMenu();
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->Query2->Locate("cust", "NOVA"));
    for (const auto& [field, text] : typed) {
        const QString shown = f->Query2->FieldByName(field)->AsString();
        // A number may come back formatted differently from how it was typed, so text starting
        // with a digit is compared by value. "NV01" starts with a letter and must match exactly.
        if (QString(text).front().isDigit())
            EXPECT_DOUBLE_EQ(shown.toDouble(), QString(text).toDouble()) << field;
        else
            EXPECT_EQ(shown, text) << field;
    }
    EXPECT_EQ(f->Query2->FieldByName("seq")->AsInteger(), 7);
    // The totals add ordday, a psp, frst and a yszq field: 43.5 with psp1 and yszq1, 58.5 with
    // psp2 and yszq01. The _r row gives 30, and 4 where the two fields left untyped count as 0.
    EXPECT_DOUBLE_EQ(f->Query2->FieldByName("tct1")->AsFloat(), 2 + 9 + 4.5 + 28);
    EXPECT_DOUBLE_EQ(f->Query2->FieldByName("tct2")->AsFloat(), 2 + 12 + 4.5 + 40);
    EXPECT_DOUBLE_EQ(f->Query2->FieldByName("tct1_r")->AsFloat(), 1 + 6 + 3 + 20);
    EXPECT_DOUBLE_EQ(f->Query2->FieldByName("tct2_r")->AsFloat(), 1 + 0 + 3 + 0);
    EXPECT_EQ(f->Query2->FieldByName("ab2")->AsInteger(), 1);
    DataGrid* g2 = cycleGrid();
    EXPECT_EQ(g2->cellText(f->Query2->currentRow(), g2->column("fcust").index()), "Nova O'Brien Ltd");
}

// GUEST's r5 is false in the demo: the profile is read-only; with a null r5
// the profile keeps full access.
TEST_F(CustomerMenuTest, GuestBrowsesOnlyWhileR5IsFalse)
{
    // The false case has to run first because it uses the stored demo value, which the second pass
    // overwrites with null.
    for (const bool r5False : {true, false}) {
        SCOPED_TRACE(r5False ? "r5 false" : "r5 null");
        if (!r5False)
            exec("update tbluser set r5 = null where usr = 'GUEST'");
        // Each pass signs on anew after the update, so the form is opened under a session that
        // began with the r5 being tested.
        closeWindow();
        signOn("GUEST", "GUEST");
        settle();
        ASSERT_TRUE(w->signedOn());
        Tfrmcustomer* f = openFromMenu();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->writable(), !r5False);
        EXPECT_EQ(cycleGrid()->isReadOnly(), r5False);
        EXPECT_EQ(ctl<QPushButton>(f, "BitBtn5")->isEnabled(), !r5False);
    }
}
