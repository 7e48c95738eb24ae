// Week values, Save and Refresh, the calendar option's working hours, the
// choice, confirmation and locks with their step backs, the budget lock,
// copy and delete, the detail views and the on-hand workforce.
#include "tests/capacity/firstchoice_fixture.h"

#include "capacity/hub/Tfrmnewcap_fcbal.h"

#include <QLabel>
#include <QMenu>

namespace firstchoice_states_tests {
using namespace firstchoicetest;

// Shared ground for the state tests: each works through the form's own buttons, combos and
// shortcuts and then reads the tables back, so a check covers both the handler and the procedure
// behind it. Button meanings depend on the mode given to open(): BitBtn4 takes the step forward
// (choose, confirm or lock), BitBtn1 takes it back.
class FirstChoiceStates : public FirstChoiceDb {
protected:
    // The form in a mode, on option `name` of ZD March 2027.
    Tfrmnewcap_1stchoice* open(FirstChoiceMode mode, const QString& name, int m = 3)
    {
        OpenFirstChoice(mode);
        Tfrmnewcap_1stchoice* f = firstChoice();
        // EXPECT stands here because the ASSERT macros return without a value and do not compile
        // in a function that returns a pointer. A failure is recorded and the helper runs on.
        EXPECT_TRUE(f);
        f->resize(1200, 700);   // every week column in view
        header(f, "ZD", 2027, m);
        typeInto(formCtl<QComboBox>(f, "ComboBox2"), name);
        // Typing the name into ComboBox2 is what loads the option, so the header with plant, year
        // and month has to be set first; an active Query1 shows that the name was found.
        EXPECT_TRUE(f->Query1->Active());
        return f;
    }
    // Types into the grid cell of the current row, the old text cleared first.
    static void typeCell(DataGrid* g, const QString& field, const QString& text)
    {
        ClientDataSet* ds = g->dataSource()->DataSet();
        g->setFocus();
        // The row comes from the dataset's current record, so the caller positions it with Locate
        // before typing.
        g->setCurrentIndex(g->model()->index(ds->currentRow(), g->column(field).index()));
        QTest::keyClick(g, Qt::Key_F2);
        auto* ed = qobject_cast<QLineEdit*>(g->viewport()->findChild<QWidget*>("InplaceEditor"));
        // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
        // statement.
        ASSERT_NE(ed, nullptr);
        ed->selectAll();
        // The explicit Backspace matters for an empty text: keyClicks then types nothing, and
        // without it the old figure would stay in the cell.
        QTest::keyClick(ed, Qt::Key_Backspace);
        QTest::keyClicks(ed, text);
        QTest::keyClick(ed, Qt::Key_Return);
        settle();
    }
    // Sends Ctrl+Alt plus the key to the form itself. In these tests F5 refreshes, Y copies and X
    // deletes the loaded option.
    void shortcut(Tfrmnewcap_1stchoice* f, Qt::Key key)
    {
        f->activateWindow();
        f->setFocus();
        QTest::keyClick(f, key, Qt::ControlModifier | Qt::AltModifier);
        settle();
    }
};

// One option goes through a typed week, Save and two calendar choices, while a second option of
// the same month must keep its weeks.
TEST_F(FirstChoiceStates, WeekPostSaveAndCalendarHours)
{
    curr();
    option(3, 3, "Balancing 1");
    option(4, 3, "Balancing 2");   // must not count: another option of the month
    Tfrmnewcap_1stchoice* f = open(FirstChoiceMode::SetupAdjustment, "Balancing 1");
    GroupedGrid* g = formCtl<GroupedGrid>(f, "cxView1");
    // March 2027 begins on a Monday and so touches five weeks; the sixth slot exists in the table
    // but does not count in an average.
    ASSERT_EQ(f->slotCount(), 5);
    const QStringList before4 = weeks(4, 4, 3);

    // e4 320 x 4 + 330 in week 5: the weeks written at once, the month by Save (no state yet).
    typeWeek(g, 4, 5, "330", 69);
    EXPECT_EQ(weeks(3, 4, 3), QStringList({"320|320|320|320|330|0"}));
    clickRecord(g, 4);
    click(f, "BitBtn2");
    // (4 x 320 + 330) / 5 = 1610 / 5 = 322. Dividing by all six slots would give 268.33.
    EXPECT_NEAR(month(3, 4, 3), 322, 1e-9);   // ÷ 5
    EXPECT_EQ(weeks(4, 4, 3), before4);
    EXPECT_EQ(rows("select opt_c, sdesc from tbl_cap_optc_new where tplant = 'ZD' and yr = 2027 and m1 = 3 and seq = 3"),
              QStringList({"1|Balancing 1"}));
    // The refresh shows the server's figures: e4's % against option 1's 320.
    const QModelIndex e4 = g->indexAtPosition(positionOf(g, 4));
    // 322 / 320 = 100.625 %, shown with two decimals as 100.63.
    EXPECT_EQ(g->model()->data(e4.sibling(e4.row(), g->columnOf("WFP")), Qt::DisplayRole).toString(), "100.63");

    // Calendar option 1: element 9 of display group 16 takes the calendar's hours per week.
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("1"));
    EXPECT_EQ(weeks(3, 9, 3), QStringList({"60|60|60|60|30|0"}));
    // 4 x 60 + 30 = 270: element 9 adds its weeks, where element 4 above averages them.
    EXPECT_EQ(month(3, 9, 3), 270);   // summed
    // Option 2 of the calendar has one March day of 99 sections only.
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("2"));
    // 99 sections give 49.5 hours, two sections to the hour. Weeks without a calendar day are
    // written as 0, so nothing of option 1's 60s is left behind.
    EXPECT_EQ(weeks(3, 9, 3), QStringList({"49.5|0|0|0|0|0"}));
    // Without the working-hours row nothing is written.
    run("update tbl_cap_ftyelements_wk set seq2 = 17 where tplant = 'ZD' and yr = 2027 and m1 = 3 and seq = 3 and seq1 = 9");
    click(f, "BitBtn6");
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("1"));
    // Option 2's figures still stand. Had the choice of option 1 written anything, the weeks would
    // read 60|60|60|60|30|0 again.
    EXPECT_EQ(weeks(3, 9, 3), QStringList({"49.5|0|0|0|0|0"}));
}

// Walks option 3 up from setup to chosen and confirmed and back down, checking after the steps the
// label, the flags of the monthly table and the month's status in the balancing table.
TEST_F(FirstChoiceStates, ChooseConfirmReleaseAndUnchoose)
{
    curr();
    // Option 3 gets 330 for element 4 and option 4 keeps the default 320, so the figure in the 999
    // sheet tells which option feeds it.
    option(3, 3, "Balancing 1", 330);
    option(4, 3, "Balancing 2");
    option(5, 4, "Balancing 1");
    run("update tbl_cap_ftyelements set fchoice = 1 where tplant = 'ZD' and yr = 2027 and seq in (4, 5)");
    run("update tbl_cap_ftyelements_wk set fchoice = 1 where tplant = 'ZD' and yr = 2027 and seq in (4, 5)");
    run("execute procedure sp_cap_updftybal('ZD', 2027, 4, 3)");
    // The status is a state prefix and the option number in three digits: Chn-004 means option 4
    // is the chosen one of March. This is the state the click on option 3 has to replace.
    ASSERT_EQ(sb(3), "Chn-004");

    // Choose option 3: March's others cleared in both sheets, April's kept.
    Tfrmnewcap_1stchoice* f = open(FirstChoiceMode::ChooseConfirm, "Balancing 1");
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled.
    MessageService::pushAnswer(IDOK);
    click(f, "BitBtn4");
    EXPECT_EQ(formCtl<QLabel>(f, "Label1")->text(), "Chosen");
    // Each text reads seq|fchoice|cfmd|appr. Option 4 loses its choice because a month keeps one
    // chosen option.
    EXPECT_EQ(flags(3), QStringList({"3|1|0|0", "4|0|0|0"}));
    EXPECT_EQ(weekFlags(3), QStringList({"3|1|0|0", "4|0|0|0"}));
    EXPECT_EQ(flags(4), QStringList({"5|1|0|0"}));
    EXPECT_EQ(sb(3), "Chn-003");
    EXPECT_EQ(month(999, 4, 3), 330);
    EXPECT_EQ(rows("select opt_c from tbl_cap_optc where tplant = 'ZD' and yr = 2027 and m1 = 3"), QStringList({"1"}));

    // Messages; the balance runs in every case (a stale status comes back).
    struct Msg {
        const char* setup;   // flags written first
        const char* message;
    };
    // The cases build on each other: the second adds cfmd to the fchoice that is already set, and
    // the confirmed message wins over the chosen one.
    const Msg msgs[] = {
        {"fchoice = 1", "This one is chosen already!"},
        {"cfmd = 1", "This one is confirmed, can not choose it!"},
    };
    for (const Msg& m : msgs) {
        SCOPED_TRACE(m.message);
        run(QStringLiteral("update tbl_cap_ftyelements set %1 where tplant = 'ZD' and yr = 2027 and seq = 3").arg(m.setup));
        run("execute procedure sp_cap_updftybal('ZD', 2027, 3, 3)");
        // The expected status is taken from a direct run of the balance and then overwritten with
        // 'stale'. It can come back only if the refused click runs the balance too.
        const QString status = sb(3);
        run("update tbl_cap_sb set sb3 = 'stale' where tplant = 'ZD' and yr = 2027");
        // The flags were written behind the form's back, so it has to reload before the click or
        // it would judge by the old state.
        shortcut(f, Qt::Key_F5);   // Refresh: the label from the flags
        click(f, "BitBtn4");
        EXPECT_EQ(MessageService::last().text, m.message);
        EXPECT_EQ(sb(3), status);
    }
    // Takes the confirmation off again, so that the next form opens on a chosen option and has
    // something to confirm.
    run("update tbl_cap_ftyelements set cfmd = 0 where tplant = 'ZD' and yr = 2027 and seq = 3");
    run("execute procedure sp_cap_updftybal('ZD', 2027, 3, 3)");
    UiTestUtil::closeAllForms();

    // Confirm, release, un-choose: the month's status falls back each time.
    f = open(FirstChoiceMode::SetupConfirmation, "Balancing 1");
    ASSERT_EQ(formCtl<QLabel>(f, "Label1")->text(), "Chosen");
    MessageService::pushAnswer(IDOK);
    click(f, "BitBtn4");
    EXPECT_EQ(sb(3), "Cfm-003");
    EXPECT_EQ(flags(3), QStringList({"3|1|1|0", "4|0|0|0"}));
    MessageService::pushAnswer(IDCANCEL);
    click(f, "BitBtn1");
    // Cancel leaves the confirmation in place, so the same click can be repeated with OK below.
    EXPECT_EQ(sb(3), "Cfm-003");
    MessageService::pushAnswer(IDOK);
    click(f, "BitBtn1");
    EXPECT_EQ(MessageService::last().text, "Un-confirmed!");
    EXPECT_EQ(formCtl<QLabel>(f, "Label1")->text(), "Chosen");
    // The release takes back one step: cfmd is cleared, fchoice stays, and the status returns to
    // Chn-003 rather than to Setup.
    EXPECT_EQ(sb(3), "Chn-003");
    UiTestUtil::closeAllForms();

    f = open(FirstChoiceMode::ChooseConfirm, "Balancing 1");
    // "Un-chosen" on a confirmed option: nothing, no message.
    run("update tbl_cap_ftyelements set cfmd = 1 where tplant = 'ZD' and yr = 2027 and seq = 3");
    shortcut(f, Qt::Key_F5);
    ASSERT_EQ(formCtl<QLabel>(f, "Label1")->text(), "Confirmed");
    MessageService::clear();
    click(f, "BitBtn1");
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_EQ(flags(3), QStringList({"3|1|1|0", "4|0|0|0"}));
    run("update tbl_cap_ftyelements set cfmd = 0 where tplant = 'ZD' and yr = 2027 and seq = 3");
    shortcut(f, Qt::Key_F5);
    MessageService::pushAnswer(IDOK);
    click(f, "BitBtn1");
    EXPECT_EQ(MessageService::last().text, "Un-chosen!");
    EXPECT_EQ(formCtl<QLabel>(f, "Label1")->text(), "");
    EXPECT_EQ(sb(3), "Setup");
    // Option 3's 330 has left the 999 sheet now that no option of March is chosen.
    EXPECT_EQ(month(999, 4, 3), 320);
    EXPECT_EQ(flags(3), QStringList({"3|0|0|0", "4|0|0|0"}));
    // The 1|1 come from the choose and confirm clicks. The steps back clear the monthly table
    // alone, so the weekly flags cannot be read as the option's present state.
    EXPECT_EQ(weekFlags(3), QStringList({"3|1|1|0", "4|0|0|0"}));   // the weekly copies keep theirs
}

// Two options of March are both confirmed, with 330 and 210 for element 4, so it shows in the
// figures which one the lock makes the month's source.
TEST_F(FirstChoiceStates, MasterLockAndUnlock)
{
    curr();
    option(3, 3, "Balancing 1", 330);
    option(4, 3, "Balancing 2", 210);
    run("update tbl_cap_ftyelements set fchoice = 1, cfmd = 1 where tplant = 'ZD' and yr = 2027 and seq = 3");
    run("update tbl_cap_ftyelements set fchoice = 1, cfmd = 1 where tplant = 'ZD' and yr = 2027 and seq = 4");
    run("execute procedure sp_cap_updftybal('ZD', 2027, 4, 3)");
    ASSERT_EQ(sb(3), "Cfm-004");
    ASSERT_EQ(month(999, 4, 3), 210);
    Tfrmnewcap_1stchoice* f = open(FirstChoiceMode::MasterLock, "Balancing 1");
    ASSERT_EQ(formCtl<QLabel>(f, "Label1")->text(), "Confirmed");
    MessageService::pushAnswer(IDOK);
    click(f, "BitBtn4");
    EXPECT_EQ(formCtl<QLabel>(f, "Label1")->text(), "Locked");
    // The lock sets appr on option 3 and leaves option 4 confirmed, which is what the month falls
    // back to after the unlock.
    EXPECT_EQ(flags(3), QStringList({"3|1|1|1", "4|1|1|0"}));
    // The locked option is the month's source at once: status and sheets follow.
    EXPECT_EQ(sb(3), "lck-003");
    EXPECT_EQ(month(999, 4, 3), 330);
    EXPECT_EQ(month(-333, 4, 3), 330);
    click(f, "BitBtn4");
    EXPECT_EQ(MessageService::last().text, "This one is locked already!");
    MessageService::pushAnswer(IDOK);
    click(f, "BitBtn1");
    EXPECT_EQ(MessageService::last().text, "Un-locked!");
    EXPECT_EQ(formCtl<QLabel>(f, "Label1")->text(), "Confirmed");
    EXPECT_EQ(flags(3), QStringList({"3|1|1|0", "4|1|1|0"}));
    // With the lock gone both options are merely confirmed again, and the month returns to option
    // 4 and its 210, as before the lock.
    EXPECT_EQ(sb(3), "Cfm-004");
    EXPECT_EQ(month(999, 4, 3), 210);
}

// The simulation's state texts take the steps they name.
TEST_F(FirstChoiceStates, SimulationTextsChooseAndLock)
{
    curr();
    option(3, 3, "Balancing 1", 330);
    option(4, 3, "Balancing 2");
    // Option 4 starts out locked without being chosen, to show how choosing another option treats
    // an existing lock.
    run("update tbl_cap_ftyelements set appr = 1 where tplant = 'ZD' and yr = 2027 and seq = 4");
    Tfrmnewcap_1stchoice* f = open(FirstChoiceMode::ChooseConfirm, "Balancing 1");
    struct Case {
        const char* text;
        QStringList flags;
        const char* label;
        const char* sb;
    };
    // The order matters, as the second case starts from the first one's result. Choosing option 3
    // leaves option 4's lock, and the lock outranks the choice, hence lck-004. Locking option 3
    // then removes option 4's lock, and its own fchoice of 1 is left from the first case.
    const Case cases[] = {
        {"Chosen and Save", {"3|1|0|0", "4|0|0|1"}, "Chosen", "lck-004"},
        {"Locked and Save", {"3|1|0|1", "4|0|0|0"}, "Locked", "lck-003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The form stays in ChooseConfirm mode throughout, so it is the button's text that decides
        // between choosing and locking.
        formCtl<QPushButton>(f, "BitBtn4")->setText(QString::fromLatin1(c.text));   // as the simulation's opener sets it
        MessageService::pushAnswer(IDOK);
        click(f, "BitBtn4");
        EXPECT_EQ(formCtl<QLabel>(f, "Label1")->text(), c.label);
        EXPECT_EQ(flags(3), c.flags);
        EXPECT_EQ(sb(3), c.sb);
    }
}

// The budget table holds one locked option per month. The test tries the lock without an option,
// without the right and with it, then checks what is frozen and unlocks again.
TEST_F(FirstChoiceStates, BudgetLockFreezesTheWeeksOfOneOptionPerMonth)
{
    curr();
    option(4, 5, "Balancing 1");
    option(7, 5, "Balancing 2");
    option(8, 6, "Balancing 1");
    run("insert into tbl_cap_ftyelements_bg (tplant, yr, m1, seq) values ('ZD', 2027, 5, 4)");
    run("insert into tbl_cap_ftyelements_bg (tplant, yr, m1, seq) values ('ZD', 2027, 6, 8)");   // June: kept

    // No option loaded: said so, nothing written.
    OpenFirstChoice(FirstChoiceMode::SetupAdjustment);
    ASSERT_TRUE(firstChoice());
    header(firstChoice(), "ZD", 2027, 5);
    ASSERT_FALSE(firstChoice()->Query1->Active());
    MessageService::clear();
    click(firstChoice(), "BitBtn7");
    EXPECT_EQ(MessageService::texts(), QStringList({"No setup option is loaded!"}));
    EXPECT_EQ(rows("select m1, seq from tbl_cap_ftyelements_bg where tplant = 'ZD' order by m1"),
              QStringList({"5|4", "6|8"}));
    UiTestUtil::closeAllForms();

    // A sign-on with a null right is refused, and the rows of May and June must stay as they were.
    signOn(QVariant());
    Tfrmnewcap_1stchoice* f = open(FirstChoiceMode::SetupAdjustment, "Balancing 2", 5);
    ASSERT_EQ(formCtl<QPushButton>(f, "BitBtn7")->text(), "Lock balance for budget");
    click(f, "BitBtn7");
    EXPECT_EQ(MessageService::last().text, "You have not right!");
    EXPECT_EQ(rows("select m1, seq from tbl_cap_ftyelements_bg where tplant = 'ZD' order by m1"),
              QStringList({"5|4", "6|8"}));

    signOn(1);
    // The list is emptied so that a count of 1 below proves that no question came before the
    // closing message.
    MessageService::clear();
    click(f, "BitBtn7");   // no question
    EXPECT_EQ(MessageService::last().text, "Locked this budget balance!");
    EXPECT_EQ(MessageService::count(), 1);
    // Option 7 replaces option 4 as May's row instead of being added to it, and June's lock on
    // option 8 is untouched.
    EXPECT_EQ(rows("select m1, seq from tbl_cap_ftyelements_bg where tplant = 'ZD' order by m1"),
              QStringList({"5|7", "6|8"}));
    EXPECT_GT(value("select count(*) from tbl_cap_ftyelements where tplant = 'ZD' and yr = 2027 and seq = -666").toInt(), 0);

    struct Load {
        const char* name;
        const char* button;
        bool editable;
    };
    // Balancing 1 is option 4, free again since the lock moved, and Balancing 2 is option 7. The
    // order counts: the locked option has to be the loaded one for the unlock steps after the
    // loop.
    for (const Load& l : {Load{"Balancing 1", "Lock balance for budget", true}, Load{"Balancing 2", "Unlock budget balance", false}}) {
        SCOPED_TRACE(l.name);
        typeInto(formCtl<QComboBox>(f, "ComboBox2"), QString::fromLatin1(l.name));
        EXPECT_EQ(formCtl<QPushButton>(f, "BitBtn7")->text(), l.button);
        EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox1")->isEnabled(), l.editable);
        EXPECT_EQ(formCtl<GroupedGrid>(f, "cxView1")->columnEditable("W1"), l.editable);
        const QModelIndex at = formCtl<GroupedGrid>(f, "cxView1")->indexAtPosition(positionOf(formCtl<GroupedGrid>(f, "cxView1"), 4));
        // The column's setting and the flags of a single cell are checked apart, since the cell's
        // flags are what Qt's views go by when an editor is to open.
        EXPECT_EQ(bool(formCtl<GroupedGrid>(f, "cxView1")->model()->flags(at.sibling(at.row(), formCtl<GroupedGrid>(f, "cxView1")->columnOf("W1")))
                       & Qt::ItemIsEditable),
                  l.editable);
    }
    // Unlocking asks first, unlike locking, and Cancel keeps May's row.
    MessageService::pushAnswer(IDCANCEL);
    click(f, "BitBtn7");
    EXPECT_EQ(rows("select m1, seq from tbl_cap_ftyelements_bg where tplant = 'ZD' order by m1"),
              QStringList({"5|7", "6|8"}));
    MessageService::pushAnswer(IDOK);
    click(f, "BitBtn7");
    EXPECT_EQ(rows("select m1, seq from tbl_cap_ftyelements_bg where tplant = 'ZD' order by m1"), QStringList({"6|8"}));
    EXPECT_EQ(formCtl<QPushButton>(f, "BitBtn7")->text(), "Lock balance for budget");
    // The weeks can be typed again at once, without loading the option anew.
    EXPECT_TRUE(formCtl<GroupedGrid>(f, "cxView1")->columnEditable("W1"));
}

TEST_F(FirstChoiceStates, CopyDeleteAndDetailViews)
{
    curr();
    option(3, 3, "Balancing 1", 330);
    option(4, 3, "Balancing 2");
    run("update tbl_cap_ftyelements set fchoice = 1 where tplant = 'ZD' and yr = 2027 and seq = 3");
    // Option 4 gets a budget lock here, which the delete further down has to respect.
    run("insert into tbl_cap_ftyelements_bg (tplant, yr, m1, seq) values ('ZD', 2027, 3, 4)");
    Tfrmnewcap_1stchoice* f = open(FirstChoiceMode::SetupAdjustment, "Balancing 1");

    // Copy of 3: the next number, flags 0, "Finished!".
    shortcut(f, Qt::Key_Y);
    EXPECT_EQ(MessageService::last().text, "Finished!");
    EXPECT_EQ(rows("select distinct sdesc, fmn, fchoice, cfmd, appr from tbl_cap_ftyelements where tplant = 'ZD' "
                   "and yr = 2027 and seq = 5"),
              QStringList({"Balancing 3|3|0|0|0"}));
    // 330 is option 3's figure; option 4 of the same month has 320.
    EXPECT_EQ(month(5, 4, 3), 330);

    // Delete: Cancel runs nothing; OK removes the option and clears the sheet.
    MessageService::pushAnswer(IDCANCEL);
    shortcut(f, Qt::Key_X);
    // After Cancel the question itself is still the last message, so nothing was reported as
    // finished.
    EXPECT_EQ(MessageService::last().text, "Delete this balancing?");
    EXPECT_GT(value("select count(*) from tbl_cap_ftyelements where tplant = 'ZD' and yr = 2027 and seq = 3").toInt(), 0);
    // The copy is deleted rather than the original, and both its monthly and weekly rows must go.
    typeInto(formCtl<QComboBox>(f, "ComboBox2"), QStringLiteral("Balancing 3"));
    MessageService::pushAnswer(IDOK);
    shortcut(f, Qt::Key_X);
    EXPECT_EQ(MessageService::last().text, "Finished!");
    EXPECT_EQ(value("select count(*) from tbl_cap_ftyelements where tplant = 'ZD' and yr = 2027 and seq = 5").toInt(), 0);
    EXPECT_EQ(value("select count(*) from tbl_cap_ftyelements_wk where tplant = 'ZD' and yr = 2027 and seq = 5").toInt(), 0);
    EXPECT_FALSE(f->Query1->Active());
    EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox2")->currentText(), "");
    // A budget-locked option stays, and stays on screen.
    typeInto(formCtl<QComboBox>(f, "ComboBox2"), QStringLiteral("Balancing 2"));
    MessageService::pushAnswer(IDOK);
    shortcut(f, Qt::Key_X);
    EXPECT_GT(value("select count(*) from tbl_cap_ftyelements where tplant = 'ZD' and yr = 2027 and seq = 4").toInt(), 0);
    // Option 4 has to stay loaded for the detail views below, whose checks look for rows of seq 4.
    EXPECT_TRUE(f->Query1->Active());

    // The detail views open on the loaded option, each after its procedure.
    struct Detail {
        std::function<void()> act;
        const char* id;
        const char* prepared;   // rows the procedure leaves for the option
    };
    GroupedGrid* g = formCtl<GroupedGrid>(f, "cxView1");
    // The views are reached in three ways: a click on the W2 heading, whose column also sets the
    // week (wk = 2), the menu entry, and a button.
    const Detail details[] = {
        {[&] { QTest::mouseClick(g->header()->viewport(), Qt::LeftButton, {},
                                 QPoint(g->header()->sectionViewportPosition(g->columnOf("W2")) + 5, 5)); },
         "Tfrmnewcap_1stchoice_dtl", "select count(*) from tbl_cap_ftyelements_wk_dtl1 where tplant = 'ZD' and seq = 4 and wk = 2"},
        {[&] { f->DetailWorksheet1->trigger(); }, "Tfrmnewcap_fcdetailworksheet",
         "select count(*) from tbl_cap_ftyelements_worksheet_new where tplant = 'ZD' and seq = 4 and wkno = 1"},
        {[&] { click(f, "BitBtn3"); }, "Tfrmnewcap_subcontractor",
         "select count(*) from tbl_cap_ftyelements_wk_sub where tplant = 'ZD' and seq = 4"},
    };
    for (const Detail& d : details) {
        SCOPED_TRACE(d.id);
        MessageService::clear();
        d.act();
        settle();
        EXPECT_TRUE(FormRegistry::current(QString::fromLatin1(d.id)));
        EXPECT_EQ(MessageService::count(), 0);
        // Rows for option 4 in the view's work table prove that the procedure ran for the loaded
        // option, not just that a window opened.
        EXPECT_GT(value(QString::fromLatin1(d.prepared)).toInt(), 0);
    }
    // The menu shows two entries; the five others act only through their keys.
    QStringList menu;
    for (QAction* a : f->PopupMenu1->actions())
        menu << a->text();
    EXPECT_EQ(menu, QStringList({"Detail Worksheet", "On-hand dWF (present)"}));
}

// The on-hand workforce of a plant is stored in any case, but goes into element 69 of the plant's
// options only when the question is answered with OK.
TEST_F(FirstChoiceStates, OnhandWorkforceIntoEveryOptionOfTheYear)
{
    curr();
    option(3, 3, "Balancing 1");
    run("execute procedure sp_cap_updftyelements_new('ZE', 2027, 1, 'Curr')");
    // Puts the year into one text of month:week 1 pairs joined by commas, so a single comparison
    // covers the months of an option.
    auto e69 = [](int opt, const char* plant = "ZD") {
        return rows(QStringLiteral("select distinct m1 || ':' || w1 from tbl_cap_ftyelements_wk where tplant = '%1' "
                                   "and yr = 2027 and seq = %2 and seq1 = 69 order by 1").arg(plant).arg(opt)).join(',');
    };
    const QString ze = e69(1, "ZE");
    Tfrmnewcap_1stchoice* f = open(FirstChoiceMode::SetupAdjustment, "Balancing 1");
    f->OnhanddWFpresent1->trigger();
    settle();
    Tfrmonhand_dwf* d = frmonhand_dwf.get();
    ASSERT_TRUE(d);
    ASSERT_TRUE(d->Query1->Locate("tplant", "ZD"));
    // Typed and saved each time; Cancel updates no option.
    const QString before = e69(3);
    struct Typed {
        const char* text;
        int answer;
        double stored;
    };
    for (const Typed& t : {Typed{"", IDCANCEL, 0}, Typed{"340", IDCANCEL, 340}, Typed{"350", IDOK, 350}}) {
        SCOPED_TRACE(t.text);
        ASSERT_TRUE(d->Query1->Locate("TPLANT", "ZD"));
        typeCell(formCtl<DataGrid>(d, "DBGridEh1"), "ONHAND_WF", QString::fromLatin1(t.text));
        MessageService::pushAnswer(t.answer);
        click(d, "BitBtn1");
        EXPECT_EQ(value("select onhand_wf from tbl_cap_onhandwf where tplant = 'ZD'").toDouble(), t.stored);
        // The other plant's stored figure must survive each save of ZD.
        EXPECT_EQ(value("select onhand_wf from tbl_cap_onhandwf where tplant = 'ZE'").toDouble(), 111);
        if (t.answer == IDCANCEL) {
            EXPECT_EQ(e69(3), before);
        }
    }
    EXPECT_EQ(MessageService::last().text, "Updated!");
    for (int opt : {1, 3}) {
        SCOPED_TRACE(opt);
        // Option 3 was set up for March but carries rows for the whole year, so the twelve months
        // are checked for it as for option 1.
        for (int m = 1; m <= 12; ++m)
            EXPECT_EQ(month(opt, 69, m), 350) << m;
    }
    EXPECT_EQ(e69(1, "ZE"), ze);   // another plant's row is its own
    // With the first-choice form closed the dialog takes the current year.
    UiTestUtil::closeAllForms();
    EXPECT_EQ(Tfrmonhand_dwf::BalancingYear(), QDate::currentDate().year());
}

} // namespace firstchoice_states_tests
