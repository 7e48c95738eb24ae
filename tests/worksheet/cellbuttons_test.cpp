// The board's cell buttons: the sewing-flow dialog and its "Submit" on the QN
// it was opened for, the presets of the dynamic-process dialogs, the rights
// and guards of the view buttons, the sample breakdown and the pick lists.
#include "tests/worksheet/boardline_fixture.h"

#include "board/cellbuttons/Tfrmsampleqty.h"
#include "board/cellbuttons/Tfrmsewflow1.h"
#include "board/cellbuttons/cellbuttons.h"
#include "board/cellbuttons/picklists.h"
#include "board/qnops/Tfrmsellws.h"
#include "platform/ui/datagrid.h"
#include "transit/lwo/Tfrmlwo.h"
#include "platform/ui/dbcontrols.h"

#include <QPushButton>

#include <QRadioButton>

namespace cellbuttons_tests {

// The tests share one pattern: setQn puts a QN into a known state on the server and reloads the
// board, press fires the cell button's handler, and the result is read back from the server, the
// board's dataset or the dialog that opened. The dialogs are reached through global pointers such
// as frmsewflow1, which the tests take as null when the dialog is closed.
class CellButtonsTest : public BoardLineTest {
protected:
    void SetUp() override
    {
        // The base class creates the lines and QNs first; the board is opened on them afterwards.
        BoardLineTest::SetUp();
        ASSERT_NE(openBoard(), nullptr);
        // The baseline lets the dynamic-process buttons through and switches off the other rights,
        // so a test that needs one of those has to grant it itself.
        exec("update tbluser set r12 = 1, r36 = 0, rmc = 0, rpur = 0 where upper(usr) = 'ADMIN'");
    }
    // Sets columns of a QN on the server and reloads the board on it.
    void setQn(int seq, const QString& assignments)
    {
        // The assignments are pasted into the statement as they stand, so a quote inside a value
        // must be doubled by the caller, as in 'O''NEIL-1'. Only seq is bound.
        run("update tblshedule set " + assignments + " where pline = 'TQN1' and seq = :x1", {seq});
        // The board works on rows it has already loaded; without this reload the button would
        // still see the old values.
        loadBoth("TQN1", seq);
    }
    // Presses the cell button of a column on the board's current row.
    void press(const char* field)
    {
        // The handler is called directly instead of through a mouse click, so the column need not
        // be scrolled into view. It acts on the board's current row, which the caller has to set
        // first.
        GridColumn& c = b()->cxView1->column(QString::fromLatin1(field));
        ASSERT_TRUE(c.editButton()) << field;
        ASSERT_TRUE(c.OnEditButtonClick) << field;
        bool handled = false;
        c.OnEditButtonClick(c, handled);
        flush();
    }
    // Changes the rights in the user table while the board is open, so the tests also show that a
    // change counts without opening the board again.
    static void rights(const QString& assignments)
    {
        ClientDataSet q;
        q.ExecuteWith("update tbluser set " + assignments + " where upper(usr) = 'ADMIN'");
    }
    // Reads the server's row, not the board's copy, so it shows what was really saved. A null
    // column comes back as an empty string.
    QString serverText(int seq, const char* column) { return qn("TQN1", seq).value(column).toString(); }
    // The sewing-flow dialog's controls by their old names.
    template <class W>
    static W* sf(const char* name)
    {
        // A missing control is reported but still returned as null, and the callers use the result
        // at once. That is why the tests assert frmsewflow1 before they touch its controls.
        W* w = frmsewflow1 ? frmsewflow1->findChild<W*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_TRUE(w) << name;
        return w;
    }
    // 1 is the start event and any other number the finish event, the same numbering the preset
    // tests use.
    static QRadioButton* xh(int n) { return sf<QRadioButton>(n == 1 ? "xh1" : "xh2"); }
    static DateEdit* dateEdit() { return sf<DateEdit>("DateEdit1"); }
    static NumberEdit* sectEdit() { return sf<NumberEdit>("Edit1"); }
    static void submit()
    {
        // A successful submit closes the dialog and its controls go with it, so they are looked up
        // again for each use and not kept across this call.
        QTest::mouseClick(sf<QPushButton>("BitBtn1"), Qt::LeftButton);
        flush();
    }
    // The board on the test lines of plant `plant`, on QN `seq` of TQN1.
    void loadPlant(const QString& plant, int seq)
    {
        // The same steps as loadBoth, which is tied to plant SL. The workshop filter stays 3A and
        // the other two filters are emptied, so nothing but the plant decides whether TQN1 is
        // loaded.
        BoardControls u = ctl();
        setFty(plant);
        u.Edit4->setEditText("3A");
        u.Edit9->clear();
        u.Edit2->setEditText(QString());
        b()->SpeedButton1Click();
        ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{"TQN1", seq}));
    }
};

// Which columns a phase event writes, in the status row and in the board row.
struct PhaseCase {
    // Field name of the board column whose cell button opens the dialog.
    const char* button;
    // The text the dialog shows in Label3 for this stage.
    const char* phase;
    // Chooses the radio button and the expected mark: "s" for a start, "x" for a finish.
    bool start;
    const char* status;              // the stage's status column; date and section follow it
    const char* dateCol;
    const char* sectCol;
    // A finish may set more than one flag: for pf it turns flag31p from "s" to "x" and sets
    // flag32p as well, while for e it sets flag32e alone.
    std::vector<std::pair<const char*, const char*>> flags;   // board-row flags written
    const char* rowDate;
    const char* rowSect;             // nullptr: the board row takes no section
};

// The stages are not symmetrical. For pf and b the board row takes the section with the start and
// only the date with the finish; for e it is the other way round. The status row takes date and
// section in all six cases.
const PhaseCase kPhaseCases[] = {
    {"flag31p", "pf", true, "pfsta1", "pfdt1", "pfsect1", {{"flag31p", "s"}}, "f_ksrq", "f_ksjs"},
    {"flag31p", "pf", false, "pfsta2", "pfdt2", "pfsect2", {{"flag31p", "x"}, {"flag32p", "x"}}, "f_wcrq", nullptr},
    {"b_flag31", "b", true, "bsta1", "bdt1", "bsect1", {{"b_flag31", "s"}}, "b_ksrq", "b_ksjs"},
    {"b_flag31", "b", false, "bsta2", "bdt2", "bsect2", {{"b_flag31", "x"}}, "b_wcrq", nullptr},
    {"flag31e", "e", true, "esta1", "edt1", "esect1", {{"flag31e", "s"}}, "e_aksrq", nullptr},
    {"flag31e", "e", false, "esta2", "edt2", "esect2", {{"flag32e", "x"}}, "e_awcrq", "e_awcjs"},
};

// Runs each phase event twice, once with no status row, so that the submit has to create it, and
// once with a row that already holds another stage, which the submit has to leave alone.
TEST_F(CellButtonsTest, SubmitRecordsThePhaseEventInTheStatusRowAndTheBoardRow)
{
    const QDate when = day(2);
    for (const PhaseCase& c : kPhaseCases) {
        for (bool statusRow : {false, true}) {
            SCOPED_TRACE(std::string(c.phase) + (c.start ? " start" : " finish") + (statusRow ? ", status row" : ""));
            MessageService::clear();
            // The previous round left a status row for the same QN; without the delete, the case
            // without a row would never be tested again.
            run("delete from tbl_schstatus");
            if (statusRow)
                run("insert into tbl_schstatus (pline, seq, sta2, dt2, sect2) values ('TQN1', 2, 'Active', :x1, 4)", {day(1)});
            // The dates and sections checked below start as null, so a value found there can only
            // come from this submit.
            setQn(2, "flag31p = 's', flag32p = null, b_flag31 = 's', flag31e = 's', flag32e = null, f_ksrq = null, "
                     "f_ksjs = null, f_wcrq = null, b_ksrq = null, b_ksjs = null, b_wcrq = null, e_aksrq = null, "
                     "e_awcrq = null, e_awcjs = null");
            press(c.button);
            ASSERT_TRUE(frmsewflow1);
            EXPECT_EQ(sf<QLabel>("Label3")->text(), c.phase);
            // The choices are made after the button was pressed, because opening the dialog fills
            // in its own presets and would overwrite them.
            xh(c.start ? 1 : 2)->setChecked(true);
            dateEdit()->setDate2(when);
            sectEdit()->setValue(3.5);
            submit();
            EXPECT_FALSE(frmsewflow1) << "the dialog closes";
            EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();

            ClientDataSet s;
            // The column names come from the case table. sta2 is read along with them because it
            // belongs to a stage that this dialog does not write.
            s.OpenWith(QString("select %1, %2, %3, sta2 from tbl_schstatus where pline = 'TQN1' and seq = 2")
                           .arg(c.status, c.dateCol, c.sectCol));
            ASSERT_EQ(s.RecordCount(), 1);
            EXPECT_EQ(s.Fields(0)->AsString(), c.start ? "s" : "x");
            EXPECT_EQ(s.Fields(1)->AsDateTime().date(), when);
            EXPECT_DOUBLE_EQ(s.Fields(2)->AsFloat(), 3.5);
            EXPECT_EQ(s.Fields(3)->AsString(), statusRow ? "Active" : "") << "other stages stay";

            const QVariantMap r = qn("TQN1", 2);
            for (const auto& [flag, v] : c.flags) {
                EXPECT_EQ(r.value(flag).toString(), v) << flag;
                EXPECT_EQ(b()->tblshedule->FieldByName(flag)->AsString(), v) << flag << " on the board";
            }
            EXPECT_EQ(r.value(c.rowDate).toDate(), when) << c.rowDate;
            if (c.rowSect) {
                EXPECT_DOUBLE_EQ(r.value(c.rowSect).toDouble(), 3.5) << c.rowSect;
            }
            // Checks that the section went into no other stage's column. For a pf start, f_ksjs is
            // skipped as the one written, and b_ksjs and e_awcjs must still be null; where rowSect
            // is null, all three must be.
            for (const char* none : {"f_ksjs", "b_ksjs", "e_awcjs"})
                if (!c.rowSect || qstrcmp(none, c.rowSect) != 0) {
                    EXPECT_TRUE(r.value(none).isNull()) << none;
                }
            if (QString(c.phase) != "e") {
                EXPECT_EQ(r.value("flag31e").toString(), "s");
            }

            // The board's next save of that row keeps the event and meets no conflict.
            b()->tblshedule->Edit();
            // ltc_rm is a column the submit does not write. Saving it shows whether the board's
            // copy of the row agrees with the server after the dialog wrote there: an outdated
            // copy would raise a message or put the old flags back.
            b()->tblshedule->FieldByName("ltc_rm")->setValue(QStringLiteral("after submit"));
            b()->tblshedule->Post();
            EXPECT_EQ(serverText(2, "ltc_rm"), "after submit");
            for (const auto& [flag, v] : c.flags) EXPECT_EQ(serverText(2, flag), v) << flag;
            EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
        }
    }
}

// The dialog must keep the line and seq it was opened with. If it read the board's current row at
// submit time, the event would land on QN 4.
TEST_F(CellButtonsTest, SubmitWritesTheQnTheDialogWasOpenedForAfterTheBoardMoved)
{
    setQn(2, "flag31e = 's', flag32e = null");
    press("flag31e");
    ASSERT_TRUE(frmsewflow1);
    EXPECT_TRUE(frmsewflow1->Caption().contains("TQN1 / 2")) << frmsewflow1->Caption().toStdString();
    // The planner moves to QN 4 while the dialog is open.
    ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{"TQN1", 4}));
    xh(2)->setChecked(true);
    dateEdit()->setDate2(day(4));
    sectEdit()->setValue(6);
    submit();
    EXPECT_EQ(serverText(2, "flag32e"), "x");
    EXPECT_EQ(qn("TQN1", 2).value("e_awcrq").toDate(), day(4));
    EXPECT_EQ(scalar("select esta2 from tbl_schstatus where pline = 'TQN1' and seq = 2").toString(), "x");
    // QN 4 was current when Submit was pressed, so both tables are checked for a stray write on
    // it.
    EXPECT_TRUE(qn("TQN1", 4).value("flag32e").isNull());
    EXPECT_EQ(scalar("select count(*) from tbl_schstatus where pline = 'TQN1' and seq = 4").toInt(), 0);
    EXPECT_EQ(current(), "TQN1/4") << "the board stays where the planner is";
    // Fields are read from the current row, so the cursor has to go back to QN 2. The board is not
    // reloaded here; the "x" must have reached its dataset through the submit itself.
    ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{"TQN1", 2}));
    EXPECT_EQ(b()->tblshedule->FieldByName("flag32e")->AsString(), "x") << "the opened QN's row is refreshed";
}

TEST_F(CellButtonsTest, SubmitOnAQnThatIsGoneWritesNothing)
{
    // The status write and the board-row write stand or fall together.
    setQn(3, "flag31e = 's', flag32e = null");
    // The dialog opens while QN 3 still exists. Renumbering it to 30 afterwards, on the server
    // only, leaves the dialog with a key that no longer matches a row.
    press("flag31e");
    ASSERT_TRUE(frmsewflow1);
    run("update tblshedule set seq = 30 where pline = 'TQN1' and seq = 3");
    MessageService::clear();
    xh(1)->setChecked(true);
    dateEdit()->setDate2(day(2));
    submit();
    EXPECT_EQ(MessageService::last().text, "Can not save!");
    // Had the status row been written and kept before the board row turned out to be missing, it
    // would be counted here.
    EXPECT_EQ(scalar("select count(*) from tbl_schstatus where pline = 'TQN1' and seq = 3").toInt(), 0);
}

TEST_F(CellButtonsTest, QnQuantityButtonOpensTheSummaryOfTheQn)
{
    setQn(2, "scqty = 400");
    press("scqty");
    ASSERT_TRUE(frmlwo) << "the QN summary is open";
    EXPECT_TRUE(frmlwo->Query1->Active());
}

// The first round gives a date but no event, the second an event but no date. preset takes the
// date, the section and the radio number, where 0 leaves both radio buttons off and an invalid
// QDate leaves the date empty.
TEST_F(CellButtonsTest, SubmitWithoutEventOrDateDoesNothingAndKeepsTheDialog)
{
    setQn(2, "flag31e = null, flag32e = null");
    for (int missing : {0, 1}) {
        SCOPED_TRACE(missing == 0 ? "no event" : "no date");
        press("flag31e");
        ASSERT_TRUE(frmsewflow1);
        frmsewflow1->preset(missing == 1 ? QDate() : day(1), 0, missing == 1 ? 1 : 0);
        submit();
        // The dialog has to stay open so that the planner can add what is missing; the second
        // round then presses the button with it still open.
        EXPECT_TRUE(frmsewflow1);
        EXPECT_EQ(scalar("select count(*) from tbl_schstatus where pline = 'TQN1'").toInt(), 0);
    }
}

TEST_F(CellButtonsTest, SewingFlowPresetsFollowTheFlagsAndTheStatusRow)
{
    // Each stage gets its own date and section, so the preset shows which columns were read: the
    // pf start, for example, is the only one with day 6 and section 5.
    run("insert into tbl_schstatus (pline, seq, esta1, edt1, esect1, esta2, edt2, esect2, bsta1, bdt1, bsect1, bsta2, bdt2, "
        "bsect2, pfsta1, pfdt1, pfsect1, pfsta2, pfdt2, pfsect2) values ('TQN1', 2, 's', :x1, 1, 'x', :x2, 2, 's', :x3, 3, "
        "'x', :x4, 4, 's', :x5, 5, 'x', :x6, 6)",
        {day(1), day(2), day(4), day(5), day(6), day(7)});
    // The flags choose the event and the status row supplies its date and section. With flag31e
    // null, the "x" in flag32e alone presets nothing, even though the status row holds a finish.
    struct Case {
        const char* button;
        const char* flags;
        int radio;          // 0 none, 1 start, 2 finish
        int date;           // day of the test week, 0: none
        double section;
        bool cleared;
    } cases[] = {
        {"flag31e", "flag31e = 's', flag32e = null", 1, 1, 1, false},
        {"flag31e", "flag31e = 's', flag32e = 'x'", 2, 2, 2, false},
        {"flag31e", "flag31e = null, flag32e = 'x'", 0, 0, 0, true},
        {"flag31p", "flag31p = 's', flag32p = null", 1, 6, 5, false},
        {"flag31p", "flag31p = 'x', flag32p = 'x'", 2, 7, 6, false},
        {"b_flag31", "b_flag31 = 's'", 1, 4, 3, false},
        {"b_flag31", "b_flag31 = 'x'", 2, 5, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + ": " + c.flags);
        // Day 3 and section 9 occur nowhere in the status row, so a value that opening the dialog
        // failed to replace would be noticed.
        if (frmsewflow1) frmsewflow1->preset(day(3), 9, 1);   // values of an earlier use
        setQn(2, c.flags);
        press(c.button);
        ASSERT_TRUE(frmsewflow1);
        EXPECT_EQ(xh(1)->isChecked(), c.radio == 1);
        EXPECT_EQ(xh(2)->isChecked(), c.radio == 2);
        if (c.date) {
            EXPECT_EQ(dateEdit()->Date(), day(c.date));
        } else {
            EXPECT_TRUE(dateEdit()->isEmpty());
        }
        EXPECT_DOUBLE_EQ(sectEdit()->Value(), c.section);
    }
}

// Calls AlDialogPreset directly for the different flag3 codes, then checks through the board's
// buttons that the dialog really shows such a preset.
TEST_F(CellButtonsTest, AssemblyLinePresetsReadTheStatusRowByTheProcessCode)
{
    // QN 2 has dates for the active, halt and complete stages but no dt1, while QN 3 has dt1
    // alone. So "2s" on QN 3 is expected as ReActive with day 5 and section 7, and the same code
    // on QN 2 further down gives day 1 and section 2 from dt2 and sect2.
    run("insert into tbl_schstatus (pline, seq, dt2, sect2, sta3, dt3, sect3, dt4, sect4) "
        "values ('TQN1', 2, :x1, 2, 'H3', :x2, 3, :x3, 4)",
        {day(1), day(2), day(4)});
    run("insert into tbl_schstatus (pline, seq, dt1, sect1) values ('TQN1', 3, :x1, 7)", {day(5)});
    struct Case {
        int seq;
        const char* flag3;   // nullptr: null
        AlPreset::Radio radio;
        AlPreset::Halt halt;
        int date;
        double section;      // -1: none
    } cases[] = {
        {2, "1s", AlPreset::Active, AlPreset::ClearHalt, 1, 2},
        {2, "9s", AlPreset::Active, AlPreset::ClearHalt, 1, 2},
        {2, "99s", AlPreset::Active, AlPreset::ClearHalt, 1, 2},   // "99s" sorts before "9s"
        {3, "2s", AlPreset::ReActive, AlPreset::ClearHalt, 5, 7},
        {2, "w", AlPreset::None, AlPreset::SelectHalt, 2, 3},
        {2, "w1", AlPreset::None, AlPreset::KeepHalt, 0, -1},
        {2, "x2", AlPreset::Complete, AlPreset::ClearHalt, 4, 4},
        {2, "z", AlPreset::Complete, AlPreset::ClearHalt, 4, 4},
        {2, "y", AlPreset::None, AlPreset::KeepHalt, 0, -1},
        {2, nullptr, AlPreset::None, AlPreset::KeepHalt, 0, -1},
    };
    ClientDataSet ds;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag3 ? c.flag3 : "null");
        // A null flag3 is passed as an empty QVariant, not as an empty string, the way a null
        // column would arrive.
        const AlPreset p = AlDialogPreset(ds, c.flag3 ? QVariant(QString(c.flag3)) : QVariant(), "TQN1", c.seq);
        EXPECT_EQ(p.radio, c.radio);
        EXPECT_EQ(p.halt, c.halt);
        EXPECT_EQ(p.date, c.date ? day(c.date) : QDate());
        // No section is different from section 0: the preset must then hold a null value, which
        // the table marks with -1.
        if (c.section < 0) {
            EXPECT_TRUE(p.section.isNull());
        } else {
            EXPECT_DOUBLE_EQ(p.section.toDouble(), c.section);
        }
    }
    // The AL buttons open the workshop dialog with that preset.
    for (const char* button : {"flag3", "flag31a"}) {
        setQn(2, "flag3 = '2s'");
        press(button);
        ASSERT_TRUE(frmsellws) << button;
        Tfrmsellws* d = frmsellws.get();
        EXPECT_TRUE(d->findChild<QRadioButton*>(QStringLiteral("xh1"))->isChecked()) << button;
        EXPECT_EQ(d->findChild<DateEdit*>(QStringLiteral("DateEdit1"))->Date(), day(1)) << button;
        EXPECT_DOUBLE_EQ(d->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text().toDouble(), 2.0) << button;
        // Closed in each round, so that the second button has to open the dialog itself and cannot
        // pass on the first one's.
        d->Close();
        flush();
    }
}

// The line is looked at before the right: TS.01 without r12 stays silent, whereas TQN1 without r12
// gets the message. A sample line opens nothing even when the right is there.
TEST_F(CellButtonsTest, DynamicButtonsNeedR12AndIgnoreSampleLines)
{
    struct Case {
        const char* line;
        bool r12;
        const char* message;   // nullptr: nothing at all
        bool opens;
    } cases[] = {
        {"TQN1", true, nullptr, true},
        {"TQN1", false, "You have no right!", false},
        {"TSB01", true, nullptr, false},
        {"TS.01", false, nullptr, false},
    };
    // The lines need plant SL and workshop 3A to pass the filters of loadBoth; otherwise the
    // Locate below would not find their QNs.
    run("insert into tblline (pline, tplant, tshop, lactive) values ('TSB01', 'SL', '3A', 1)");
    run("insert into tblline (pline, tplant, tshop, lactive) values ('TS.01', 'SL', '3A', 1)");
    addQn("TSB01", 1, 100, 100);
    addQn("TS.01", 1, 100, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + (c.r12 ? " r12" : ""));
        // A dialog left open by the first case would make the later cases look as if they had
        // opened one.
        if (frmsewflow1) frmsewflow1->Close();
        flush();
        MessageService::clear();
        rights(QString("r12 = %1").arg(c.r12 ? 1 : 0));
        loadBoth("TQN1", 1);
        ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{c.line, 1}));
        press("flag31e");
        EXPECT_EQ(MessageService::count(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_EQ(MessageService::last().text, c.message);
        }
        EXPECT_EQ(bool(frmsewflow1), c.opens);
    }
}

// The table pairs each button with the right that decides: sjrs opens with r36 and not with r12,
// zhjs opens on a "2s" QN with neither, sclh_bs opens on an "x" QN with r12, and cplan needs
// either rmc or rpur.
TEST_F(CellButtonsTest, LedgerAndStartDateButtonsFollowTheRights)
{
    // The ledger form comes with another form family: a button that would
    // open it says so; one that would not stays silent. The start-date form
    // opens by the same rights.
    struct Case {
        const char* button;
        const char* rights;
        const char* flag3;   // nullptr: null
        bool opens;
    } cases[] = {
        {"sjrs", "r36 = 1, r12 = 0", nullptr, true},
        {"sjrs", "r36 = 0, r12 = 1", nullptr, false},
        {"zhjs", "r36 = 0, r12 = 0", "2s", true},
        {"sclh_bs", "r36 = 0, r12 = 1", "x", true},
        {"cplan", "rmc = 0, rpur = 0", "2s", false},
        {"cplan", "rmc = 1, rpur = 0", "2s", true},
        {"cplan", "rmc = 0, rpur = 1", "2s", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.rights + " " + (c.flag3 ? c.flag3 : "null"));
        MessageService::clear();
        rights(c.rights);
        setQn(2, c.flag3 ? QString("flag3 = '%1'").arg(c.flag3) : QString("flag3 = null"));
        press(c.button);
        // The start-date form is built: it opens without a message.
        const bool startForm = QString(c.button) == "cplan";
        // A message is expected only from a ledger button that would open its form. A refused
        // button and the start-date button must both leave the count at 0.
        EXPECT_EQ(MessageService::count(), c.opens && !startForm ? 1 : 0);
        if (c.opens && !startForm) {
            EXPECT_TRUE(MessageService::last().text.endsWith(" - not built yet"));
        }
        if (startForm) {
            TForm* f = FormRegistry::current("Tfrmcurrstart");
            // For cplan the form itself is the evidence. It is closed again so that the next case
            // does not find it.
            EXPECT_EQ(f != nullptr, c.opens);
            if (f) f->Close();
            flush();
        }
    }
    EXPECT_EQ(scalar("select count(*) from line_shjs where pline = 'TQN1' and seq = 2").toInt(), 0)
        << "no ledger step runs before its form exists";
}

// Pressing twice shows that the second press finds the chart row and adds no other. The style
// contains a quote, so the handler's own statements must cope with it as well, and artno must come
// over from the board row.
TEST_F(CellButtonsTest, StyleAndColourButtonsAddTheirChartRowOnce)
{
    setQn(2, "cstyle = 'O''NEIL-1', artno = 'ART-9', acol = '7'");
    for (int i = 0; i < 2; ++i) {
        press("cstyle");
        press("acol");
    }
    EXPECT_EQ(scalar("select count(*) from tbl_stylechart where cstyle = 'O''NEIL-1'").toInt(), 1);
    EXPECT_EQ(scalar("select artno from tbl_stylechart where cstyle = 'O''NEIL-1'").toString(), "ART-9");
    EXPECT_EQ(scalar("select count(*) from tbl_colchart where acol = '7'").toInt(), 1);
}

TEST_F(CellButtonsTest, SampleButtonsOpenTheBreakdownOfTheirKind)
{
    // Both rows have the same job, colour and size and differ in type and workshop. Each button
    // must pick out just one of them: FIT for lbl_diff, SHIP for eyc.
    run("insert into tbl_rwo_sample_new (j2_job, acol, psiz, s_order, c_order, s_type, s_ws, s_qty) values "
        "('W9', '01', '34B', 1, 1, 'FIT', 'PP1', 2)");
    run("insert into tbl_rwo_sample_new (j2_job, acol, psiz, s_order, c_order, s_type, s_ws, s_qty) values "
        "('W9', '01', '34B', 1, 2, 'SHIP', '3A', 4)");
    // Zero, a negative number and null count as no samples and open nothing. The eyc case with 4
    // has to stay last, because the editing after the loop uses the dialog it leaves open.
    struct Case {
        const char* button;
        const char* value;
        const char* mode;   // nullptr: nothing opens
        const char* type;
    } cases[] = {
        {"lbl_diff", "0", nullptr, nullptr},  {"lbl_diff", "-1", nullptr, nullptr}, {"eyc", "null", nullptr, nullptr},
        {"lbl_diff", "2", "PP", "FIT"},       {"eyc", "4", "SEW", "SHIP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.value);
        // Without this, the dialog of the case before would still be there and the check for
        // "nothing opens" would fail.
        if (frmsampleqty) frmsampleqty->Close();
        flush();
        setQn(2, QString("j2_job = 'W9', acol = '01', %1 = %2").arg(c.button, c.value));
        press(c.button);
        ASSERT_EQ(bool(frmsampleqty), c.mode != nullptr);
        if (!c.mode) continue;
        Tfrmsampleqty& f = *frmsampleqty;
        EXPECT_EQ(f.Label6->text(), c.mode);
        ASSERT_EQ(f.Query1->RecordCount(), 1);
        EXPECT_EQ(f.Query1->FieldByName("s_type")->AsString(), c.type);
        const bool pp = QString(c.mode) == "PP";
        // Columns 8 and 13 take turns: the first shows for PP only, the second for SEW only.
        EXPECT_EQ(f.DBGridEh1->column(8).visible(), pp);
        EXPECT_EQ(f.DBGridEh1->column(13).visible(), !pp);
        EXPECT_TRUE(f.DBGridEh1->column(1).readOnly()) << "desc_en is not written back";
        EXPECT_TRUE(f.DBGridEh1->column(13).readOnly()) << "dept is not written back";
    }
    // A cleared sample-order need is saved as "N"; the factory as typed.
    Tfrmsampleqty& f = *frmsampleqty;
    // The dialog still shows the SHIP row from the last case. The factory holds a quote to prove
    // that it is saved as text, and the cleared s_spc must come back as "N", which gives O'K/N.
    f.Query1->Edit();
    f.Query1->FieldByName("s_fty")->setValue(QStringLiteral("O'K"));
    f.Query1->FieldByName("s_spc")->setValue(QVariant());
    f.Query1->Post();
    EXPECT_EQ(scalar("select s_fty || '/' || s_spc from tblshedule_sample where s_type = 'SHIP' and j2_job = 'W9'").toString(), "O'K/N");
}

// The plant decides which text is taken over for item_fm: SL gets the Chinese one and CL the
// English one. For ltc_rm the English text is expected at SL too.
TEST_F(CellButtonsTest, PickListsKeepTheirEntriesAndChooseIntoTheOpenedQn)
{
    struct Case {
        PickList kind;
        const char* button;
        const char* plant;
        const char* target;
        const char* expected;
    } cases[] = {
        {PickList::ItemsStandby, "item_fm", "SL", "item_fm", "等料"},
        {PickList::ItemsStandby, "item_fm", "CL", "item_fm", "Wait mat"},
        {PickList::St3Reason, "ltc_rm", "SL", "ltc_rm", "Late fabric"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.plant);
        run("delete from tbl_items_stg");
        run("delete from tbl_st3_reason");
        // The QNs and the line move to the plant together, so that the board finds them under it,
        // and both target columns are emptied so that a text found later was written in this
        // round.
        run("update tblshedule set tplant = :x1, item_fm = null, ltc_rm = null where pline = 'TQN1'", {c.plant});
        run("update tblline set tplant = :x1 where pline = 'TQN1'", {c.plant});
        loadPlant(c.plant, 2);
        press(c.button);
        // The two lists are different classes, so both pointers are cast to their common base
        // before one is chosen.
        TPickListForm* f = c.kind == PickList::ItemsStandby ? static_cast<TPickListForm*>(frmItems_Stdby.get())
                                                             : static_cast<TPickListForm*>(frmsT3_Reason.get());
        ASSERT_TRUE(f);
        // The first entry of an empty list gets key 1.
        QTest::mouseClick(f->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
        ClientDataSet& ds = *f->Query1;
        // Field 1 is the code, field 2 the Chinese text and field 3 the English one. Giving them
        // different values shows which was chosen.
        ds.Fields(1)->setValue(QStringLiteral("W1"));
        ds.Fields(2)->setValue(c.kind == PickList::St3Reason ? QStringLiteral("面料遲") : QStringLiteral("等料"));
        ds.Fields(3)->setValue(c.kind == PickList::St3Reason ? QStringLiteral("Late fabric") : QStringLiteral("Wait mat"));
        QTest::mouseClick(f->findChild<QPushButton*>("BitBtn3"), Qt::LeftButton);
        const char* table = c.kind == PickList::St3Reason ? "tbl_st3_reason" : "tbl_items_stg";
        EXPECT_EQ(scalar(QString("select max(seq) from %1").arg(table)).toInt(), 1);
        // The board moves meanwhile; "Choose" writes the QN the list was opened for.
        ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{"TQN1", 4}));
        QTest::mouseClick(f->findChild<QPushButton*>("BitBtn4"), Qt::LeftButton);
        flush();
        EXPECT_EQ(serverText(2, c.target), QString::fromUtf8(c.expected));
        // QN 4 is the current row when "Choose" is pressed, so a write that followed the cursor
        // would show up here.
        EXPECT_TRUE(qn("TQN1", 4).value(c.target).isNull());
        EXPECT_EQ(current(), "TQN1/4");
    }
    // Without r_ltcrm the reasons can be chosen but not added or deleted.
    rights("r_ltcrm = 0");
    press("ltc_rm");
    ASSERT_TRUE(frmsT3_Reason);
    EXPECT_FALSE(frmsT3_Reason->findChild<QPushButton*>("BitBtn1")->isEnabled());
    EXPECT_FALSE(frmsT3_Reason->findChild<QPushButton*>("BitBtn2")->isEnabled());
    EXPECT_TRUE(frmsT3_Reason->findChild<QPushButton*>("BitBtn4")->isEnabled());
    EXPECT_TRUE(frmsT3_Reason->DBGridEh1->isReadOnly());
}

} // namespace cellbuttons_tests
