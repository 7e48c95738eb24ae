// The new-option dialog and the first-choice form's modes, option list, load
// and week headings.
#include "tests/capacity/firstchoice_fixture.h"

#include "capacity/hub/Tfrmnewcap_fcbal.h"

#include <QLabel>
#include <iostream>

namespace firstchoice_option_tests {
using namespace firstchoicetest;

// Drives the new-option dialog and the first-choice form with mouse and key events, then checks
// both the widgets and the rows in the database. The launcher opens the dialog, whose OK button
// makes an option and opens the form on it; the other modes open the form straight from the
// launcher or through its typed opener. The open forms are held in global pointers, so a round
// ends with closeAllForms() before the next one begins. Options made in a test stay in the tables,
// and the numbers expected later build on them.
class FirstChoiceOption : public FirstChoiceDb {
protected:
    // Opens the dialog from the launcher and fills in factory, year and month, in that order. The
    // name is left alone, so a test can check the default or type its own.
    Tfrmnewcap_simfty1* dialog(int m)
    {
        TForm* fcbal = OpenCapacitySetupLauncher();
        click(fcbal, "BitBtn1");
        auto* d = frmnewcap_simfty1.get();
        EXPECT_TRUE(d);
        typeInto(formCtl<QComboBox>(d, "ComboBox1"), QStringLiteral("ZD"));
        typeSpin(formCtl<QSpinBox>(d, "SpinEdit2"), 2027);
        typeSpin(formCtl<QSpinBox>(d, "SpinEdit1"), m);
        return d;
    }
    // Opens the box's list with a click and picks the item with the arrow
    // keys and Return, as a user does.
    static void pick(QComboBox* box, const QString& text)
    {
        // Clicks near the right edge, where the drop-down arrow is; a click in the text part of an
        // editable box would only place the cursor.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 8, box->height() / 2));
        settle();
        QAbstractItemView* v = box->view();
        ASSERT_TRUE(v->isVisible());
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        // As many Up presses as there are items reach the top from whatever item is current, so
        // the i Down presses that follow land on item i.
        for (int n = 0; n < box->count(); ++n)
            QTest::keyClick(v, Qt::Key_Up);
        for (int n = 0; n < i; ++n)
            QTest::keyClick(v, Qt::Key_Down);
        QTest::keyClick(v, Qt::Key_Return);
        settle();
    }
    // One line per option with its name, month and row count. Comparing two such lists shows an
    // option added, renamed, moved to another month or given more rows.
    QStringList options()
    {
        return rows("select seq, sdesc, fmn, count(*) from tbl_cap_ftyelements where tplant = 'ZD' and yr = 2027 "
                    "group by seq, sdesc, fmn order by seq");
    }
};

// Covers the number and default name of a new option, the form that opens on it, and the cases
// where OK must make nothing.
TEST_F(FirstChoiceOption, NewOptionNumbersNamesAndTheFormItOpens)
{
    curr();
    const int elements = value("select count(*) from tbl_cap_ftyelements where tplant = 'ZD' and yr = 2027 and seq = 1")
                             .toInt();
    // With no elements in option 1, the comparison of row counts further down would hold for an
    // option without any rows.
    ASSERT_GT(elements, 0);
    // Must not count: an option of another plant and one of 2026 with high numbers.
    run("insert into tbl_cap_ftyelements (tplant, yr, seq, seq1, sdesc, fmn) values ('ZE', 2027, 40, 1, 'X', 3)");
    // Counting these in would make the next number 41 or 51 instead of 3.
    run("insert into tbl_cap_ftyelements (tplant, yr, seq, seq1, sdesc, fmn) values ('ZD', 2026, 50, 1, 'X', 3)");

    struct Case {
        int month;
        const char* name;        // typed over the default when set
        const char* defaultName;
        int expectSeq;
        bool twice = false;      // OK pressed again before the dialog is gone
    };
    // Numbers run on through the year while default names start again in each month: after 3 and 4
    // in March, May goes on with 5 but begins at Balancing 1.
    const Case cases[] = {
        {3, nullptr, "Balancing 1", 3},
        {3, nullptr, "Balancing 2", 4},
        {5, nullptr, "Balancing 1", 5},   // the count is the month's
        {5, nullptr, "Balancing 2", 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectSeq);
        Tfrmnewcap_simfty1* d = dialog(c.month);
        ASSERT_TRUE(d);
        EXPECT_EQ(formCtl<QLineEdit>(d, "Edit1")->text(), c.defaultName);
        if (c.twice) {
            // Both clicks come before settle(), so the second reaches a dialog that has already
            // handled the first. If each press made an option, the highest number would be 7, not
            // 6.
            QPushButton* ok = formCtl<QPushButton>(d, "BitBtn1");
            QTest::mouseClick(ok, Qt::LeftButton);
            QTest::mouseClick(ok, Qt::LeftButton);
            settle();
        } else {
            click(d, "BitBtn1");
        }
        // one option more, whatever the presses
        EXPECT_EQ(value("select max(seq) from tbl_cap_ftyelements where tplant = 'ZD' and yr = 2027 and seq < 998").toInt(),
                  c.expectSeq);
        EXPECT_EQ(frmnewcap_simfty1.get(), nullptr);   // closed itself
        // All three conditions must hold on as many rows as option 1 has elements, so an option
        // with some rows missing, or with another name or month, fails.
        EXPECT_EQ(value(QStringLiteral("select count(*) from tbl_cap_ftyelements where tplant = 'ZD' and yr = 2027 "
                                       "and seq = %1 and fmn = %2 and sdesc = '%3'")
                            .arg(c.expectSeq).arg(c.month).arg(c.defaultName)).toInt(),
                  elements);
        Tfrmnewcap_1stchoice* f = firstChoice();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Caption(), "New Setup Option");
        EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox2")->currentText(), c.defaultName);
        EXPECT_TRUE(formCtl<QPushButton>(f, "BitBtn4")->isHidden());
        EXPECT_EQ(formCtl<QPushButton>(f, "BitBtn4")->text(), "New");
        for (QWidget* b : {formCtl<QPushButton>(f, "BitBtn2"), formCtl<QPushButton>(f, "BitBtn3"), formCtl<QPushButton>(f, "BitBtn6"), formCtl<QPushButton>(f, "BitBtn7"), formCtl<QPushButton>(f, "BitBtn8")})
            EXPECT_TRUE(b->isVisible());
        // isHidden() tells whether the button itself was hidden; a negated isVisible() would also
        // hold if only the window around it were not shown.
        for (QWidget* b : {formCtl<QPushButton>(f, "BitBtn1"), formCtl<QPushButton>(f, "BitBtn5")})
            EXPECT_TRUE(b->isHidden());
        EXPECT_FALSE(formCtl<GroupedGrid>(f, "cxView1")->isReadOnly());
        ASSERT_TRUE(f->Query1->Active());
        // The week sheet of the new option must exist for the chosen month and for no other.
        EXPECT_EQ(rows(QStringLiteral("select distinct seq, m1 from tbl_cap_ftyelements_wk where tplant = 'ZD' and "
                                      "yr = 2027 and seq = %1").arg(c.expectSeq)),
                  QStringList({QStringLiteral("%1|%2").arg(c.expectSeq).arg(c.month)}));
        EXPECT_EQ(f->Query1->FieldByName("SEQ")->AsInteger(), c.expectSeq);
        // The next round needs a new dialog and form; the global pointers must not still lead to
        // this round's windows.
        UiTestUtil::closeAllForms();
    }

    // "Curr" works on option 1, which the engine keeps; the form loads nothing.
    const QStringList before = options();
    Tfrmnewcap_simfty1* d = dialog(3);
    // With the default name selected, the typed text replaces it instead of being added to it.
    formCtl<QLineEdit>(d, "Edit1")->setFocus();
    formCtl<QLineEdit>(d, "Edit1")->selectAll();
    QTest::keyClicks(formCtl<QLineEdit>(d, "Edit1"), QStringLiteral("Curr"));
    click(d, "BitBtn1");
    EXPECT_EQ(options(), before);
    ASSERT_TRUE(firstChoice());
    // The form does open for option 1, but its query stays closed.
    EXPECT_FALSE(firstChoice()->Query1->Active());
    UiTestUtil::closeAllForms();

    // No number left: a message, nothing made, nothing opened.
    run("insert into tbl_cap_ftyelements (tplant, yr, seq, seq1, sdesc, fmn) values ('ZD', 2027, 997, 1, 'Last', 4)");
    // Taken after 997 is inserted, so the list already holds the highest number allowed and must
    // come back unchanged.
    const QStringList full = options();
    d = dialog(3);
    click(d, "BitBtn1");
    EXPECT_EQ(MessageService::last().text, "No option number left (3-997).");
    EXPECT_EQ(options(), full);
    EXPECT_EQ(firstChoice(), nullptr);
    EXPECT_TRUE(frmnewcap_simfty1.get());   // the dialog stays for another try

    // An empty name does nothing.
    MessageService::clear();
    // The same dialog is used again, as it stayed open after the refusal. The message count was
    // cleared just before, so zero below means that this press raised nothing.
    formCtl<QLineEdit>(d, "Edit1")->clear();
    click(d, "BitBtn1");
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_EQ(options(), full);
}

// Setup confirmation looks for the option with fchoice set, Master Lock for the one with cfmd set,
// and the other two modes start empty. Option 1 is neither listed nor loaded in any way tried
// here.
TEST_F(FirstChoiceOption, ModesPreselectByTheStateButtonAndOptionOneNeverLoads)
{
    curr();
    option(3, 3, "Balancing 1");
    option(4, 3, "Balancing 2");
    option(5, 3, "Balancing 3");
    option(6, 4, "Balancing 1");
    // The two flags sit on different options, so a mode that read the wrong one would preselect
    // Balancing 3 instead of Balancing 2, or the reverse.
    run("update tbl_cap_ftyelements set fchoice = 1 where tplant = 'ZD' and yr = 2027 and seq = 4");
    run("update tbl_cap_ftyelements set cfmd = 1 where tplant = 'ZD' and yr = 2027 and seq = 5");
    // must not count: April's option chosen, another plant's March option chosen
    run("update tbl_cap_ftyelements set fchoice = 1 where tplant = 'ZD' and yr = 2027 and seq = 6");
    run("insert into tbl_cap_ftyelements (tplant, yr, seq, seq1, sdesc, fmn, fchoice, cfmd) "
        "values ('ZE', 2027, 9, 1, 'Other', 3, 1, 1)");

    struct Case {
        const char* launcherButton;   // null: the typed opener of a hidden launcher button
        FirstChoiceMode mode;
        const char* caption;
        const char* preselected;      // option box after the month change to March
        int loadedSeq;                // 0: nothing loaded
        const char* label;
        bool calendarShown;
    };
    // The preselected option is loaded at once and the label names its state; without a
    // preselection nothing is loaded and the label is empty. The calendar box shows only in the
    // two modes that do not preselect.
    const Case cases[] = {
        {"BitBtn5", FirstChoiceMode::SetupConfirmation, "Setup confirmation", "Balancing 2", 4, "Chosen", false},
        {"BitBtn6", FirstChoiceMode::MasterLock, "Master Lock", "Balancing 3", 5, "Confirmed", false},
        {nullptr, FirstChoiceMode::ChooseConfirm, "Choose Confirm", "", 0, "", true},
        {"BitBtn3", FirstChoiceMode::SetupAdjustment, "Setup adjustment", "", 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        if (c.launcherButton)
            launch(c.launcherButton);
        else
            OpenFirstChoice(c.mode);
        Tfrmnewcap_1stchoice* f = firstChoice();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Caption(), c.caption);
        EXPECT_EQ(!formCtl<QComboBox>(f, "ComboBox1")->isHidden(), c.calendarShown);
        // No option is passed, so whatever the box shows next was put there by the form when the
        // month changed.
        header(f, "ZD", 2027, 3);
        EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox2")->currentText(), c.preselected);
        // The query is asked whether it is open first, since a closed one has no current record to
        // read; 0 stands for nothing loaded.
        EXPECT_EQ(f->Query1->Active() ? f->Query1->FieldByName("SEQ")->AsInteger() : 0, c.loadedSeq);
        EXPECT_EQ(formCtl<QLabel>(f, "Label1")->text(), c.label);
        // The option list: the month's options, never option 1.
        formCtl<QComboBox>(f, "ComboBox2")->setFocus();
        // Lets the form finish its work on the focus change before the list is read.
        settle();
        QStringList listed;
        for (int i = 0; i < formCtl<QComboBox>(f, "ComboBox2")->count(); ++i)
            listed << formCtl<QComboBox>(f, "ComboBox2")->itemText(i);
        // The order of the list is not under test, only its content.
        listed.sort();
        EXPECT_EQ(listed, QStringList({"Balancing 1", "Balancing 2", "Balancing 3"}));
        // Picking an option from the list loads it.
        pick(formCtl<QComboBox>(f, "ComboBox2"), QStringLiteral("Balancing 1"));
        EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox2")->currentText(), "Balancing 1");
        // April has a Balancing 1 too, number 6; getting 3 shows that the name is looked up within
        // the month.
        EXPECT_EQ(f->Query1->Active() ? f->Query1->FieldByName("SEQ")->AsInteger() : 0, 3);
        UiTestUtil::closeAllForms();
    }

    // Master Lock without the right: refused, nothing opened.
    signOn(QVariant());
    launch("BitBtn6");
    EXPECT_EQ(MessageService::last().text, "You have not right!");
    EXPECT_EQ(firstChoice(), nullptr);
    UiTestUtil::closeAllForms();

    // Option 1 typed by hand never loads: the rows shown stay.
    launch("BitBtn3");
    Tfrmnewcap_1stchoice* f = firstChoice();
    header(f, "ZD", 2027, 3, "Balancing 3");
    // Loads option 5 first, so that there are shown rows which the refused names below must leave
    // in place.
    ASSERT_EQ(f->Query1->FieldByName("SEQ")->AsInteger(), 5);
    // Puts option 1 into March, so the month can no longer be what keeps it out and only the rule
    // on option 1 is left.
    run("update tbl_cap_ftyelements set fmn = 3 where tplant = 'ZD' and yr = 2027 and seq = 1");
    typeInto(formCtl<QComboBox>(f, "ComboBox2"), QStringLiteral("Curr"));
    EXPECT_EQ(f->Query1->FieldByName("SEQ")->AsInteger(), 5);
    // A name not found loads nothing either.
    typeInto(formCtl<QComboBox>(f, "ComboBox2"), QStringLiteral("Nothing"));
    EXPECT_EQ(f->Query1->FieldByName("SEQ")->AsInteger(), 5);
}

// One form is taken through months of different length without being reopened, so leftovers of the
// previous month would show. The columns, elements and colours are then read from the last month
// loaded, May.
TEST_F(FirstChoiceOption, WeekHeadingsColumnsAndRowColours)
{
    curr();
    // The three options share one name in three months, so typing the same text must load a
    // different option each time.
    option(3, 3, "Balancing 1");
    option(4, 5, "Balancing 1");
    option(5, 4, "Balancing 1");
    launch("BitBtn3");
    Tfrmnewcap_1stchoice* f = firstChoice();
    GroupedGrid* g = formCtl<GroupedGrid>(f, "cxView1");
    struct Case {
        int month;
        QStringList titles;   // the shown week columns
    };
    // Weeks begin on Sunday and are cut at the ends of the month, so one week can appear in two
    // months: week 14 is 03/28-03/31 in March and 04/01-04/03 in April. May 1 is a Saturday, which
    // leaves week 18 a single day and gives May six slots. Going from six to five and back checks
    // that the sixth column is hidden and then shown again.
    const Case cases[] = {
        {5, {"Week 18  (05/01-05/01)", "Week 19  (05/02-05/08)", "Week 20  (05/09-05/15)", "Week 21  (05/16-05/22)",
             "Week 22  (05/23-05/29)", "Week 23  (05/30-05/31)"}},
        {3, {"Week 10  (03/01-03/06)", "Week 11  (03/07-03/13)", "Week 12  (03/14-03/20)", "Week 13  (03/21-03/27)",
             "Week 14  (03/28-03/31)"}},
        {4, {"Week 14  (04/01-04/03)", "Week 15  (04/04-04/10)", "Week 16  (04/11-04/17)", "Week 17  (04/18-04/24)",
             "Week 18  (04/25-04/30)"}},
        {5, {}},   // six weeks again right after five
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        header(f, "ZD", 2027, c.month, "Balancing 1");
        // Stops here if the month's option did not load, as the headings would then belong to the
        // month before.
        ASSERT_EQ(f->Query1->FieldByName("M1")->AsInteger(), c.month);
        QStringList shown;
        for (int n = 1; n <= 6; ++n)
            if (g->columnShown(QStringLiteral("W%1").arg(n)))
                shown << g->columnTitle(QStringLiteral("W%1").arg(n));
        // An empty title list means that only the number of columns is compared; the titles of May
        // were checked in the first round.
        if (!c.titles.isEmpty())
            EXPECT_EQ(shown, c.titles);
        else
            EXPECT_EQ(shown.size(), 6);
        EXPECT_EQ(f->slotCount(), shown.size());
    }
    // Columns: the class hidden and grouped, the item, Def., % and weeks.
    EXPECT_FALSE(g->columnShown("GRP1"));
    EXPECT_FALSE(g->columnShown("SEQ1"));
    EXPECT_EQ(g->columnTitle("SDESC1"), "Item(s)");
    EXPECT_EQ(g->columnTitle("TTL"), "Def.");
    EXPECT_EQ(g->groupFields(), QStringList({"GRP1"}));
    // The 46 elements never shown; 9, 8 and 4 are.
    const QStringList shownElements = [&] {
        // Reads the records of the query and not the grid, so collapsed groups cannot hide an
        // element from the check.
        QStringList out;
        for (int r = 0; r < f->Query1->RecordCount(); ++r)
            out << f->Query1->valueAt(r, f->Query1->FieldByName("SEQ1")->Index()).toString();
        return out;
    }();
    // A sample of ten of the elements left out; the list after it makes sure the query is not
    // simply empty.
    for (const char* e : {"3", "10", "19", "20", "16", "23", "88", "89", "162", "67"})
        EXPECT_FALSE(shownElements.contains(QLatin1String(e))) << e;
    for (const char* e : {"4", "8", "9", "69", "160", "161", "163"})
        EXPECT_TRUE(shownElements.contains(QLatin1String(e))) << e;
    // Row colours: 4 light yellow, 7 lavender, every other row the grid's own.
    struct Colour {
        int e;
        QColor c;
    };
    // QColor() is an invalid colour, which is also what an empty value converts to, so it matches
    // a row for which the model gives no colour.
    for (const Colour& k : {Colour{4, QColor(251, 252, 205)}, Colour{7, QColor(180, 188, 224)}, Colour{9, QColor()},
                            Colour{69, QColor()}}) {
        SCOPED_TRACE(k.e);
        const QModelIndex at = g->indexAtPosition(positionOf(g, k.e));
        EXPECT_EQ(g->model()->data(at.sibling(at.row(), g->columnOf("W1")), Qt::BackgroundRole).value<QColor>(), k.c);
    }
    // % shows zero as empty, Def. four decimals.
    const QModelIndex e4 = g->indexAtPosition(positionOf(g, 4));
    // 320 is the on-hand workforce the fixture sets for ZD; the 111 of plant ZE must not appear.
    EXPECT_EQ(g->model()->data(e4.sibling(e4.row(), g->columnOf("TTL")), Qt::DisplayRole).toString(), "320.0000");
    EXPECT_EQ(g->model()->data(e4.sibling(e4.row(), g->columnOf("WFP")), Qt::DisplayRole).toString(), "100.00");
    const QModelIndex e160 = g->indexAtPosition(positionOf(g, 160));
    EXPECT_EQ(g->model()->data(e160.sibling(e160.row(), g->columnOf("WFP")), Qt::DisplayRole).toString(), "");
}

// The grouped sheet in two modes, grabbed for review.
TEST_F(FirstChoiceOption, GroupedSheetScreenshots)
{
    curr();
    option(3, 3, "Balancing 1", 330);
    // Sets both flags on the option, as Master Lock looks for a confirmed one; one set of data
    // then serves both pictures.
    run("update tbl_cap_ftyelements set fchoice = 1, cfmd = 1 where tplant = 'ZD' and yr = 2027 and seq = 3");
    struct Shot {
        const char* button;
        const char* file;
        const char* caption;
    };
    for (const Shot& s : {Shot{"BitBtn3", "firstchoice_setup_adjustment", "Setup adjustment"},
                          Shot{"BitBtn6", "firstchoice_master_lock", "Master Lock"}}) {
        SCOPED_TRACE(s.file);
        launch(s.button);
        Tfrmnewcap_1stchoice* f = firstChoice();
        ASSERT_TRUE(f);
        header(f, "ZD", 2027, 3, "Balancing 1");
        ASSERT_TRUE(f->Query1->Active());
        // A fixed size keeps the pictures of the two modes alike. The window is activated next
        // because shortcuts go to the active window.
        f->resize(1100, 700);
        f->activateWindow();
        QTest::keyClick(f, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);   // Expand
        settle();
        // Fully expanded, the grid shows the group rows on top of the records, so there are more
        // rows than records.
        EXPECT_GT(formCtl<GroupedGrid>(f, "cxView1")->shownRowCount(), f->Query1->RecordCount());
        EXPECT_EQ(f->Caption(), s.caption);
        const QString path = UiTestUtil::screenshot(f, QString::fromLatin1(s.file));
        EXPECT_FALSE(path.isEmpty());
        std::cout << "[ screenshot " << path.toStdString() << " ]\n";
        QTest::keyClick(f, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);   // Collapse
        settle();
        // Collapsed, the records are hidden under their group rows, so fewer rows than records
        // remain.
        EXPECT_LT(formCtl<GroupedGrid>(f, "cxView1")->shownRowCount(), f->Query1->RecordCount());
        UiTestUtil::closeAllForms();
    }
}

} // namespace firstchoice_option_tests
