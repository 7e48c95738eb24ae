// The QN summary as its users see it: what the openers load and show, the
// show steps by plant and rights, Save, Remove all, Deduction Qty and the
// notepads.
#include "tests/transit/lwofixture.h"

#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "transit/lwo/Tfrmnote_lwo.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace summary_tests {
using namespace lwotest;

// Drives the QN summary form against the test database that LwoTest prepares: line TL01 with one
// QN and three size lines. A test signs a user on, calls open(), works the form through its
// handlers or through keys, and then compares the grid's footers with what is stored. The form is
// held in the global frmlwo and is reused while it is on screen, so a change of user, plant or
// ledger has to come before open(). Loops over users delete TUSER first, because signOnWith()
// inserts that row again and only ever adds rights to it.
class SummaryTest : public LwoTest {};

TEST_F(SummaryTest, BoardOpensTheLedgerWithItsHeaderAndGridTotals)
{
    // The refused open comes first, while no form exists yet, so that frmlwo can be seen to stay
    // empty.
    EXPECT_EQ(OpenQnSummaryFromBoard("TS.01", 1, nullptr), nullptr);
    EXPECT_FALSE(frmlwo);
    Tfrmlwo* f = open();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Query1->RecordCount(), 3);
    EXPECT_EQ(f->findChild<DBText*>("DBText6")->text(), "333");
    EXPECT_EQ(f->findChild<DBText*>("DBText7")->text(), "TL01");
    EXPECT_EQ(f->findChild<DBText*>("DBText8")->text(), "C1");
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    EXPECT_EQ(g->footerText(0), "Ttl:-");
    EXPECT_EQ(g->footerText(1), "1000");   // CWO Qty shows the RWO quantity
    // Footers are sums over the size lines: 300 + 500 + 200 gives the 1000 above, and the Org.
    // quantities of the three sizes add up to the QN's own 333.
    EXPECT_EQ(g->footerText(2), "333");
    EXPECT_EQ(g->column(2).titleLevels(), QStringList({"Order Information", "QN Qty", "Org."}));
    EXPECT_EQ(g->column(29).titleLevels(), QStringList({"Production flow", "Flow 4", "Invoice"}));
    EXPECT_TRUE(g->column(29).isCheckBox());
    // The count covers the test from its start, so the refused open at the top must have been
    // silent too.
    EXPECT_EQ(MessageService::count(), 0);

    // The goal achievement index marks the origin; the form on screen is reused.
    OpenQnSummaryFromGai("TL01", 1, header_.get());
    EXPECT_EQ(frmlwo.get(), f);
    EXPECT_EQ(formCtl<QLabel>(f, "Label8")->text(), "GAI");
    // This box showed C1 after the board's open, so the second opener has to change a form that is
    // already up, not just a new one.
    EXPECT_EQ(f->findChild<DBText*>("DBText8")->text(), "");
}

// Show steps: the plant hides the simply-packed columns, the rights decide
// what can be edited, the confirmation shows the adjusted quantity.
TEST_F(SummaryTest, ShowStepsFollowPlantRightsAndConfirmation)
{
    struct Case {
        const char* name;
        const char* plant;
        QStringList rights;
        int cfmd;
        bool packedShown, orgEditable, cancelShown, adjShown;
    };
    const Case cases[] = {
        {"KB with every right", "KB", {"r18", "r20"}, 1, true, true, true, true},
        {"SL without rights", "SL", {}, 0, false, false, false, false},
        {"CL with r20", "CL", {"r20"}, 0, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run("update tblline set tplant = :x1 where pline = 'TL01'", {c.plant});
        run("delete from tbluser where usr = 'TUSER'");
        signOnWith(c.rights);
        // The procedure makes the ledger and its confirmation row before the form is opened;
        // without it the two updates below would find nothing to change in the first case.
        run("execute procedure sp_tbllwo('TL01', 1)");
        run("update tbl_lwo set tqty = 7 where pline = 'TL01'");
        run("update tbl_lwo_dt set cfmd = :x1 where pline = 'TL01'", {c.cfmd});
        Tfrmlwo* f = open();
        DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
        EXPECT_EQ(g->column(14).visible(), c.packedShown);
        EXPECT_EQ(g->column(15).visible(), c.packedShown);
        EXPECT_EQ(g->column(2).readOnly(), !c.orgEditable);
        EXPECT_EQ(formCtl<QPushButton>(f, "BitBtn2")->isEnabled(), c.orgEditable);
        EXPECT_EQ(f->CancelConfirm1->isVisible(), c.cancelShown);
        // Each of the three size lines was given tqty 7, so a confirmed QN shows 3 x 7 = 21 and an
        // unconfirmed one shows an empty footer.
        EXPECT_EQ(g->footerText(3), c.adjShown ? QStringLiteral("21") : QString());
        // Closing the form and letting its events run makes the next case open a new one, whose
        // show steps read the new plant and rights.
        f->Close();
        UiTestUtil::flushEvents();
    }
}

TEST_F(SummaryTest, SaveReloadsAndReturnsToTheSizeRowAndEnterMovesOn)
{
    Tfrmlwo* f = open();
    f->Query1->Locate("did", 2);
    ASSERT_TRUE(set(f, "pqty", 170));
    // The change goes straight to the table and to a row other than the one being edited, so it
    // can reach the form only by a reload and does not collide with the unsaved row 2.
    run("update tbl_lwo set tq1 = 9 where pline = 'TL01' and did = 3");   // another user's round
    // set() leaves the row in edit state without posting it, so the handler itself has to store
    // the pending 170 before it reloads.
    f->BitBtn1Click();
    // Read before the next Locate moves the cursor: a plain reload would stand on the first row,
    // so did 2 shows that the position was restored.
    EXPECT_EQ(f->Query1->FieldByName("did")->AsInteger(), 2);
    EXPECT_EQ(row(2).value("pqty").toInt(), 170);
    f->Query1->Locate("did", 3);
    EXPECT_EQ(f->Query1->FieldByName("tq1")->AsInteger(), 9);

    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    g->setFocus();
    g->setCurrentColumn(2);
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(g->currentColumn(), 3);
}

TEST_F(SummaryTest, RemoveAllRunsAtOnceForEveryUserAndDeductionMakesTheRows)
{
    struct Case {
        const char* name;
        QStringList rights;
    };
    const Case cases[] = {
        {"no right", {}},
        {"r18", {"r18"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run("delete from tbluser where usr = 'TUSER'");
        signOnWith(c.rights);
        // The first case ends with an empty ledger, so the rows have to be made again for the
        // second.
        run("execute procedure sp_tbllwo('TL01', 1)");
        Tfrmlwo* f = open();
        EXPECT_TRUE(f->isMaximized());
        ASSERT_EQ(value("select count(*) from tbl_lwo where pline = 'TL01'").toInt(), 3);
        // Notices from signing on and opening are dropped here, so that the count below speaks for
        // the shortcut alone.
        MessageService::clear();
        EXPECT_EQ(f->Removeall1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+D")));
        // Qt delivers a window's shortcut only while that window is active, which a test run does
        // not get by itself; without this the key press could go unheard.
        QApplication::setActiveWindow(f->window());
        f->setFocus();
        QTest::keyClick(f, Qt::Key_D, Qt::ControlModifier | Qt::AltModifier);
        UiTestUtil::flushEvents();
        EXPECT_EQ(MessageService::count(), 0);   // no question, no refusal
        EXPECT_EQ(value("select count(*) from tbl_lwo where pline = 'TL01'").toInt(), 0);
        EXPECT_EQ(f->Query1->RecordCount(), 3);   // the grid keeps them until the next load
    }
    // The last case emptied the ledger and left TUSER with r18 signed on. The three sample rows
    // match the QN's three sizes.
    Tfrmlwo* f = open();
    f->SampleQty1Click();
    EXPECT_EQ(value("select count(*) from tbl_lwo_sample where pline = 'TL01'").toInt(), 3);
}

// The notepad the rights choose; its save writes all six memos bound, to the
// QN it was opened on.
TEST_F(SummaryTest, NotepadChosenByRightsAndWrittenToItsOwnQn)
{
    struct Case {
        const char* name;
        QStringList rights;
        const char* field;   // empty: no notepad
        const char* caption;
        bool readOnly;
    };
    // Users with two rights pin down the order of choice: r36 wins over r24 and gives a read-only
    // notepad, r24 wins over r23, and r47 over r25. The order inside a list means nothing, since
    // signOnWith() stores the rights as separate columns.
    const Case cases[] = {
        {"none", {"r20"}, "", "", false},
        {"reader", {"r36", "r24"}, "REMARKS", "Notepad for diff of split/pick qty", true},
        {"r24 before r23", {"r23", "r24"}, "PMEMO", "Notepad for diff of T2/cPacked qty", false},
        {"r47 before r25", {"r25", "r47"}, "SMEMO", "Notepad for diff of Sewn/T1 qty", false},
        {"r49 only", {"r49"}, "AQLMEMO", "Notepad for diff of AQL qty", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run("delete from tbluser where usr = 'TUSER'");
        // With the notes table emptied, the row looked for after the click must have been made by
        // the open or the click, even for the user who gets no notepad.
        run("delete from tbl_lwo_dt");
        signOnWith(c.rights);
        Tfrmlwo* f = open();
        f->BitBtn8Click();
        EXPECT_TRUE(value("select seq from tbl_lwo_dt where pline = 'TL01'").isValid());
        if (!*c.field) {
            EXPECT_FALSE(frmnote_lwo);
            continue;
        }
        ASSERT_TRUE(frmnote_lwo);
        DBMemo* memo = frmnote_lwo->findChild<DBMemo*>("DBMemo1");
        EXPECT_EQ(memo->DataField(), c.field);
        EXPECT_EQ(frmnote_lwo->Caption(), c.caption);
        EXPECT_EQ(memo->isReadOnly(), c.readOnly);
        EXPECT_EQ(frmnote_lwo->T1->isVisible(), c.readOnly);
        frmnote_lwo->Close();
        UiTestUtil::flushEvents();
    }

    // An editor types; the summary is loaded with another QN before the save.
    run("delete from tbluser where usr = 'TUSER'");
    signOnWith({"r18"});
    addQn("TL01", 2, 50, "CUS1P9");
    Tfrmlwo* f = open();
    f->BitBtn8Click();
    // The quotes and the line break would spoil a statement that had the text pasted into it; they
    // come back unchanged only if the value is bound.
    const QString text = QStringLiteral("Short by 2 ('seconds')\nline two");
    f->Query6->Edit();
    f->Query6->FieldByName("remarks")->setAsString(text);
    // The open form is reused, so f stays valid while the summary behind the notepad moves on to
    // QN 2. The save must still go to QN 1.
    open("TL01", 2);
    frmnote_lwo->BitBtn1Click();
    EXPECT_EQ(value("select remarks from tbl_lwo_dt where pline = 'TL01' and seq = 1").toString(), text);
    EXPECT_EQ(value("select pmemo from tbl_lwo_dt where pline = 'TL01' and seq = 1").toString(), "");
    EXPECT_TRUE(value("select remarks from tbl_lwo_dt where pline = 'TL01' and seq = 2").toString().isEmpty());
}

} // namespace summary_tests

namespace summary_tests {

// The demo's finished QN: every stage entered and complete, the letters computed.
TEST_F(SummaryTest, FinishedDemoQnShowsEveryStageFilled)
{
    const QVariant seq = value("select first 1 seq from tblshedule where yzh = 1 order by pline, seq");
    // The same condition and order as for seq, so both values come from one and the same QN.
    const QString line = value("select first 1 pline from tblshedule where yzh = 1 order by pline, seq").toString();
    ASSERT_TRUE(seq.isValid());
    EXPECT_EQ(value("select flag4 from tblshedule where pline = :x1 and seq = :x2", {line, seq}).toString(), "EHLP");
    Tfrmlwo* f = open(line, seq.toInt());
    ASSERT_TRUE(f);
    f->resize(1400, 420);
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    const int sizes = f->Query1->RecordCount();
    ASSERT_GT(sizes, 0);
    // From column 4 on, quantities stand in the even columns and the mark that the stage is
    // complete in the odd column to the right of each. Quantities are checked by their footer
    // sums, marks row by row, so a single unfinished size fails.
    for (int col : {4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28})
        EXPECT_GT(g->footerText(col).toInt(), 0) << col;
    for (int r = 0; r < sizes; ++r)
        for (int col : {5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29})
            EXPECT_EQ(g->rawValue(r, col).toInt(), 1) << r << " " << col;
    EXPECT_EQ(g->footerText(3), g->footerText(4));   // confirmed: the adjusted quantity shows
    UiTestUtil::screenshot(f, QStringLiteral("transit_finished_demo_qn"));
}

} // namespace summary_tests
