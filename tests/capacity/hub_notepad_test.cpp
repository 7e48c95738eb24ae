// The capacity-planning notepad: its search by the filter panel, saves that
// count amendments and keep the text as typed, delete, print and the mail
// program.
#include "tests/capacity/hub_fixture.h"

#include "capacity/notepad/Tfrmnewcap_notepad.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/ctrlgrid.h"
#include "platform/ui/radiogroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <iostream>

namespace caphubtest {

// Notes are put straight into the table, while the form is driven by mouse and keys so that its
// own handlers run. Results are then read from Query1 or from the table.
class NotepadTest : public HubTest {
protected:
    // Writes a note without the form. Customer, amendment count, events and range are not set
    // here; tests that need them add an update.
    void note(int seq, const QDate& dt, const QString& usr, const QString& subject, const QStringList& styles,
              const QString& team = QStringLiteral("A"), const QString& text = QStringLiteral("text"))
    {
        QVariantList v{seq, dt, usr, subject, team};
        // Exactly five styles are bound whatever the list's length, as value() gives an empty
        // string past its end. The list S1, blank, S2 fills style1 and style3 and leaves the other
        // three empty.
        for (int i = 0; i < 5; ++i)
            v << styles.value(i);
        v << text;
        run("insert into tbl_cap_notepad (seq, dt, usr, stitle, team, style1, style2, style3, style4, style5, notepad) "
            "values (:x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, :x9, :x10, :x11)",
            v);
    }
    // Gives null if the opener returns no notepad form, so callers assert on the result before
    // using it.
    Tfrmnewcap_notepad* openNotepad()
    {
        auto* f = dynamic_cast<Tfrmnewcap_notepad*>(OpenCapacityNotepad());
        flush();
        if (f) {
            // Qt gives keyboard focus within the active window, and the typing helpers below rely
            // on focus.
            QApplication::setActiveWindow(f);
            f->activateWindow();
        }
        return f;
    }
    // Collects the numbers in the order the query returns them, so a comparison checks sorting
    // too. A closed query gives an empty list, just like a search without hits. The walk leaves
    // the cursor at the end: a test that needs a certain note afterwards must locate it.
    QList<int> listed(Tfrmnewcap_notepad* f)
    {
        QList<int> out;
        if (!f->Query1->Active())
            return out;
        for (f->Query1->First(); !f->Query1->Eof(); f->Query1->Next())
            out << f->Query1->FieldByName("seq")->AsInteger();
        return out;
    }
    static void tick(QAbstractButton* b)
    {
        // Clicks near the left edge, where the indicator is. The middle of a wide check box can
        // lie beyond its label, where a click does not toggle it.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        flush();
    }
    // Adds to the text already there instead of replacing it.
    static void type(QWidget* w, const QString& text)
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, 8));
        if (qobject_cast<QPlainTextEdit*>(w))
            QTest::keyClick(w, Qt::Key_End, Qt::ControlModifier);
        else
            QTest::keyClick(w, Qt::Key_End);
        QTest::keyClicks(w, text);
        flush();
    }
    // An editor of the note panel showing the current note.
    template <class W>
    static W* editor(Tfrmnewcap_notepad* f, const char* name)
    {
        // No active panel may be reported as a negative index, so the first panel is used then.
        // The search runs within one panel because the grid's panels can hold editors of the same
        // name.
        const int p = std::max(0, ctl<DBCtrlGrid>(f, "DBCtrlGrid1")->activePanel());
        return ctl<DBCtrlGrid>(f, "DBCtrlGrid1")->panel(p)->findChild<W*>(QString::fromLatin1(name));
    }
};

// Two styles find the notes holding both (in any places); without dates the
// range runs to the end of next year; sorting by sender drops notes without one.
TEST_F(NotepadTest, SearchByTwoStylesSortedBySender)
{
    // The range depends on today's date, so its edge is computed: note 4 lies on the last day
    // inside and note 5 one day later.
    const int next = QDate::currentDate().year() + 1;
    // Notes 1, 3, 4 and 7 have both styles in range, in differing places. Note 2 lacks S2, notes 5
    // and 6 lie just outside the dates, and note 8 has S1 as its sender, which must not count as a
    // style.
    note(1, QDate(2024, 3, 1), "BEN", "both", {"S1", "", "S2"});
    note(2, QDate(2024, 3, 2), "BEN", "only S1", {"S1"});
    note(3, QDate(2024, 3, 3), "", "both, no sender", {"", "S2", "", "", "S1"});
    note(4, QDate(next, 12, 31), "AMY", "both, end of next year", {"S2", "S1"});
    note(5, QDate(next + 1, 1, 1), "AMY", "both, after the range", {"S1", "S2"});
    note(6, QDate(2010, 12, 31), "AMY", "both, before 2011", {"S1", "S2"});
    note(7, QDate(2025, 5, 5), "BEN", "both, later", {"S2", "S1"});
    note(8, QDate(2025, 5, 5), "S1", "sender named like the style", {"X"});
    Tfrmnewcap_notepad* f = openNotepad();
    ASSERT_TRUE(f);
    // The start: panel off, Broadcast ticked, sorted by date.
    EXPECT_FALSE(ctl<QGroupBox>(f, "Panel1")->isEnabled());
    EXPECT_TRUE(ctl<QCheckBox>(f, "chk1")->isChecked());
    EXPECT_TRUE(ctl<QRadioButton>(f, "xh1")->isChecked());
    EXPECT_EQ(ctl<RadioGroup>(f, "st01")->ItemIndex(), 0);
    click(f, "BitBtn1");
    EXPECT_EQ(f->mode(), "REVIEW");
    EXPECT_TRUE(ctl<QGroupBox>(f, "Panel1")->isEnabled());
    // Unticks the box, which also clears xh1. The notes here are of team A, so the classification
    // has to be off for them to be found.
    tick(ctl<QCheckBox>(f, "chk1"));
    EXPECT_FALSE(ctl<QRadioButton>(f, "xh1")->isChecked());
    tick(ctl<QCheckBox>(f, "chk4"));
    type(ctl<QLineEdit>(f, "Edit1"), "S1");
    type(ctl<QLineEdit>(f, "Edit2"), "S2");
    tick(ctl<RadioGroup>(f, "st01")->button(2));
    EXPECT_EQ(ctl<RadioGroup>(f, "st01")->ItemIndex(), 2);
    click(f, "BitBtn5");
    // AMY comes before BEN, and within BEN the later date comes first: 7 is from 2025, 1 from
    // 2024. Note 3 has both styles but no sender.
    EXPECT_EQ(listed(f), (QList<int>{4, 7, 1}));
    // Sorted by date the note without sender counts.
    tick(ctl<RadioGroup>(f, "st01")->button(0));
    click(f, "BitBtn5");
    // Newest first: next year, May 2025, then 3 and 1 March 2024.
    EXPECT_EQ(listed(f), (QList<int>{4, 7, 3, 1}));
    // A subject with a quote is a value like any other.
    run("update tbl_cap_notepad set stitle = 'it''s both' where seq = 7");
    // The style filter still applies, and "it's" is just the start of the stored subject, so a
    // part is enough to match.
    type(ctl<QLineEdit>(f, "Edit7"), "it's");
    click(f, "BitBtn5");
    EXPECT_EQ(listed(f), (QList<int>{7}));
    // Back: the list closes and the filter starts over.
    click(f, "BitBtn7");
    EXPECT_EQ(f->mode(), "");
    // Checked on the query itself, since listed() could not tell a closed query from an empty
    // result.
    EXPECT_FALSE(f->Query1->Active());
    EXPECT_FALSE(ctl<QCheckBox>(f, "chk4")->isChecked());
    EXPECT_TRUE(ctl<QLineEdit>(f, "Edit1")->text().isEmpty());
    EXPECT_TRUE(ctl<QPushButton>(f, "BitBtn6")->isVisible());
}

// A division and a customer: the customer list is the division's active
// project groups, and the search keeps the notes of both.
TEST_F(NotepadTest, DivisionAndCustomerFilter)
{
    // Takes a division from the existing customer rows instead of fixing one, and requires a named
    // project group so that there is a customer to pick.
    const QString division = value("select first 1 grp from cust_exfty where act = 1 and pgrp > '' and grp in "
                                   "('A', 'B', 'C', 'E') order by grp").toString();
    // Stops here if the data has no such division, because expected.first() below needs at least
    // one entry.
    ASSERT_FALSE(division.isEmpty());
    QStringList expected;
    ClientDataSet q;
    q.OpenWith("select distinct pgrp as cust from cust_exfty where act=1 and grp=:x1", {division});
    for (q.First(); !q.Eof(); q.Next())
        expected << q.FieldByName("cust")->AsString();
    const QString cust = expected.first();
    // Each of notes 2 and 3 fails one half of the filter, so a search that dropped either
    // condition would list an extra note.
    note(1, QDate(2024, 1, 1), "BEN", "division and customer", {}, division);
    note(2, QDate(2024, 1, 2), "BEN", "division, other customer", {}, division);
    note(3, QDate(2024, 1, 3), "BEN", "customer, other division", {}, "Help");
    run("update tbl_cap_notepad set customer = :x1 where seq in (1, 3)", {cust});
    run("update tbl_cap_notepad set customer = 'ZZZZ' where seq = 2");
    Tfrmnewcap_notepad* f = openNotepad();
    ASSERT_TRUE(f);
    click(f, "BitBtn1");
    auto* div = ctl<QComboBox>(f, "ComboBox1");
    EXPECT_FALSE(div->isEnabled());
    // Choosing xh2 is what enables the division box, so it has to come before the division is set.
    tick(ctl<QRadioButton>(f, "xh2"));
    EXPECT_TRUE(div->isEnabled());
    div->setCurrentText(division);
    tick(ctl<QCheckBox>(f, "chk2"));
    auto* custBox = ctl<QComboBox>(f, "ComboBox2");
    // The box is clicked as a user would, and events are flushed before its items are read. The
    // comparison below covers their order as well.
    QTest::mouseClick(custBox, Qt::LeftButton);
    flush();
    QStringList items;
    for (int i = 0; i < custBox->count(); ++i)
        items << custBox->itemText(i);
    EXPECT_EQ(items, expected);
    custBox->setCurrentText(cust);
    click(f, "BitBtn5");
    EXPECT_EQ(listed(f), (QList<int>{1}));
    // Another classification clears the division.
    tick(ctl<QRadioButton>(f, "xh3"));
    EXPECT_FALSE(div->isEnabled());
    EXPECT_EQ(div->currentIndex(), -1);
    click(f, "BitBtn5");
    // Note 3 is the one of team Help; notes 1 and 2 belong to the division just left.
    EXPECT_EQ(listed(f), (QList<int>{3}));
}

// Creating gives amendment 0; each saved edit adds one; the text is stored as typed.
TEST_F(NotepadTest, SavesCountEditsAndKeepTheTextAsTyped)
{
    Tfrmnewcap_notepad* f = openNotepad();
    ASSERT_TRUE(f);
    click(f, "BitBtn2");
    EXPECT_EQ(f->mode(), "ADD");
    EXPECT_FALSE(ctl<QGroupBox>(f, "Panel1")->isVisible());
    // Asserted because the field values read next are those of the new, unsaved record.
    ASSERT_EQ(f->Query1->State(), DataSetState::Insert);
    EXPECT_EQ(f->Query1->FieldByName("seq")->AsInteger(), 1);
    EXPECT_EQ(f->Query1->FieldByName("team")->AsString(), "Broadcast");
    // To and CC wait for the edit mode.
    EXPECT_TRUE(editor<DBEdit>(f, "DBEdit10")->isReadOnly());
    // Both kinds of quote are typed, so text pasted into a statement instead of being passed as a
    // value would break the save or change what is stored.
    type(editor<DBEdit>(f, "DBEdit2"), "Buyer's plan");
    type(editor<DBMemo>(f, "DBMemo1"), "it's \"ok\"");
    click(f, "BitBtn3");
    const QString where = QStringLiteral(" from tbl_cap_notepad where seq = 1");
    EXPECT_EQ(value("select amd" + where).toInt(), 0);
    EXPECT_EQ(value("select notepad" + where).toString(), "it's \"ok\"");
    EXPECT_EQ(value("select stitle" + where).toString(), "Buyer's plan");
    // Sender and date were never typed; the form fills them from the session and the current day.
    EXPECT_EQ(value("select usr" + where).toString(), "CAPUSER");
    EXPECT_EQ(value("select dt" + where).toDate(), QDate::currentDate());
    // Back to the review, the note found, edited twice.
    click(f, "BitBtn7");
    // Back leads from ADD to REVIEW, while from REVIEW it leads to the empty starting mode, as the
    // search test shows.
    EXPECT_EQ(f->mode(), "REVIEW");
    tick(ctl<QCheckBox>(f, "chk1"));
    click(f, "BitBtn5");
    // A single hit also means that the cursor, moved by listed(), can stand on no other note when
    // BitBtn8 starts the edit.
    ASSERT_EQ(listed(f), (QList<int>{1}));
    click(f, "BitBtn8");
    EXPECT_EQ(f->mode(), "EDIT");
    EXPECT_FALSE(editor<DBEdit>(f, "DBEdit10")->isReadOnly());
    // BitBtn8 is not pressed again between the passes: the form stays in edit mode after a save,
    // and the second save raises the count from 1 to 2.
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        type(editor<DBMemo>(f, "DBMemo1"), QStringLiteral(" 'edit' %1").arg(n));
        type(editor<DBEdit>(f, "DBEdit10"), QStringLiteral("a%1@x.example").arg(n));
        click(f, "BitBtn3");
        EXPECT_EQ(value("select amd" + where).toInt(), n);
    }
    EXPECT_EQ(value("select notepad" + where).toString(), "it's \"ok\" 'edit' 1 'edit' 2");
    // type() appends, so the second entry follows the first without a separator.
    EXPECT_EQ(value("select to1" + where).toString(), "a1@x.examplea2@x.example");
    // The edits changed the one row and added none.
    EXPECT_EQ(value("select count(*) from tbl_cap_notepad").toInt(), 1);
    std::cout << "[ stored note ] " << value("select notepad" + where).toString().toStdString() << std::endl;
}

// A note number taken by someone else while the note was typed: refused,
// the other note kept as it was.
TEST_F(NotepadTest, NumberTakenMeanwhileIsRefusedNotWrittenOver)
{
    Tfrmnewcap_notepad* f = openNotepad();
    ASSERT_TRUE(f);
    click(f, "BitBtn2");
    // The number is given when the new note is started, not when it is saved, which leaves time
    // for another user to take it.
    ASSERT_EQ(f->Query1->FieldByName("seq")->AsInteger(), 1);
    type(editor<DBMemo>(f, "DBMemo1"), "mine");
    // Stands for the other user: the same number reaches the table while the form still holds its
    // unsaved note.
    note(1, QDate(2024, 1, 1), "BEN", "theirs", {}, "Help", "their text");
    // Cleared so that the last message is sure to come from the save.
    MessageService::clear();
    click(f, "BitBtn3");
    EXPECT_TRUE(MessageService::last().text.contains("has just been taken by another user")) << MessageService::last().text.toStdString();
    // One row with the other text shows both that nothing was added and that nothing was replaced.
    EXPECT_EQ(value("select count(*) from tbl_cap_notepad").toInt(), 1);
    EXPECT_EQ(value("select notepad from tbl_cap_notepad where seq = 1").toString(), "their text");
}

// Delete asks; Preview prints one block per note; the mail program gets six
// arguments, or the user is told it is not set up.
TEST_F(NotepadTest, DeletePreviewAndMailProgram)
{
    // A line break and double quotes in the text put the print and the mail arguments to the test
    // later on.
    note(1, QDate(2025, 1, 2), "BEN", "First note", {"S1", "S2"}, "Help", "Line one\nLine \"two\"");
    note(2, QDate(2025, 1, 3), "AMY", "Second note", {}, "Other", "Plain");
    run("update tbl_cap_notepad set event1 = 'Mar', event2 = 'Apr', amd = 3, customer = 'DADU', range = 'R1' where seq = 1");
    Tfrmnewcap_notepad* f = openNotepad();
    ASSERT_TRUE(f);
    click(f, "BitBtn1");
    tick(ctl<QCheckBox>(f, "chk1"));
    click(f, "BitBtn5");
    // Newest first, so note 2 of 3 January precedes note 1 of 2 January.
    ASSERT_EQ(listed(f), (QList<int>{2, 1}));

    click(f, "BitBtn10");
    const QStringList files = Report::redirectedFiles();
    ASSERT_FALSE(files.isEmpty());
    const QStringList lines = pdftext::simpleLines(pdftext::text(files.last()));
    // Joined into one text, so the checks below ask whether each piece is printed, not where.
    const QString all = lines.join('\n');
    for (const char* s : {"Capacity Planning - Notepad", "Printed On:", "Page:", "Subject: First note",
                          "Subject: Second note", "Classification: Help", "Customer: DADU", "Amendment #: 3",
                          "Style Range: R1", "Line one", "Line \"two\"", "Notepad:-"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(s))) << s << "\n" << all.toStdString();

    // The mail program not set up: said, nothing else.
    SiteSettings::instance().setValue(QStringLiteral("programs/cap_notepad_mail"), QString());
    // listed() has moved the cursor. Note 1 is made current again because mailing, and the delete
    // at the end, act on the current note.
    f->Query1->Locate("seq", 1);
    MessageService::clear();
    click(f, "BitBtn9");
    EXPECT_EQ(MessageService::count(), 1);
    EXPECT_TRUE(MessageService::last().text.contains("programs/cap_notepad_mail"));
    // Set up: the six texts as six arguments, quotes and line breaks intact.
    QTemporaryDir dir(TestDb::workDir() + QStringLiteral("/capmail-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    const QString script = dir.filePath(QStringLiteral("mail.sh"));
    const QString out = dir.filePath(QStringLiteral("args.txt"));
    {
        // The block closes the file before the script is started: its content must be on disk, and
        // Linux refuses to run a file still open for writing.
        QFile s(script);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        // Writes each argument in brackets to a .part file and renames it when done, so args.txt
        // appears complete and the wait below can't catch it half written.
        s.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > '%1.part'\nmv '%1.part' '%1'\n")
                    .arg(out)
                    .toUtf8());
        // Without the execute permission the script could not be started as a program.
        s.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    SiteSettings::instance().setValue(QStringLiteral("programs/cap_notepad_mail"), script);
    MessageService::clear();
    click(f, "BitBtn9");
    EXPECT_EQ(MessageService::count(), 0);
    // The program runs on its own after the click, so the test waits up to ten seconds for its
    // output.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
    QFile got(out);
    ASSERT_TRUE(got.open(QIODevice::ReadOnly));
    // Six brackets for six arguments. The sixth holds the note's line break, so its bracket closes
    // one line further down.
    EXPECT_EQ(QString::fromUtf8(got.readAll()),
              "[First note]\n"
              "[Sender: BEN   Date: 2025/01/02  Amendment#: 3]\n"
              "[Classification: Help  Customer: DADU]\n"
              "[Related Style#: S1 S2     Range: R1]\n"
              "[Happening event on: Mar Apr ]\n"
              "[Line one\nLine \"two\"]\n");
    // The settings object is shared, so the script's path is taken out before its folder
    // disappears.
    SiteSettings::instance().setValue(QStringLiteral("programs/cap_notepad_mail"), QString());

    // Delete: Cancel keeps the note, OK takes it.
    MessageService::pushAnswer(mrCancel);
    click(f, "BitBtn4");
    EXPECT_EQ(MessageService::last().text, "Delete this notepad?");
    EXPECT_EQ(value("select count(*) from tbl_cap_notepad").toInt(), 2);
    MessageService::pushAnswer(mrOk);
    click(f, "BitBtn4");
    // Note 1 was still current after the cancelled attempt, so the second click deletes that one,
    // and the open list shows the change without a new search.
    EXPECT_EQ(value("select count(*) from tbl_cap_notepad where seq = 1").toInt(), 0);
    EXPECT_EQ(listed(f), (QList<int>{2}));
}

} // namespace caphubtest
