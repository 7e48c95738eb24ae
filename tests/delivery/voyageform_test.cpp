// The manifest form opened from the notice form's two buttons, by right and
// status; its controls by mode; ">" and "<", the size page with its QN
// groups, the header save (quotes kept, a stale save refused), manifests
// made and stepped through, the hidden commands and the RWO export.
#include "tests/delivery/voyagefixture.h"

#include "delivery/airfreight/Tfrmairrequestform.h"
#include "delivery/voyage/Tfrmvoyage.h"
#include "delivery/deliveryforms.h"
#include "platform/ui/awaitedforms.h"
#include "platform/ui/dbcontrols.h"
#include "tests/common/xlsxreader.h"

#include <QApplication>
#include <QLabel>
#include <QCoreApplication>
#include <cstdio>
#include <iostream>

namespace voyageform_tests {
using namespace voyagetest;

// Drives the manifest form with real mouse and key events and checks the result both in its
// widgets and in the database tables. instruction() opens the form through the notice form's
// BitBtn4 and stores it in v, which the other helpers act on, so v has to be set first. Tests that
// come in through BitBtn13 fill v themselves from frmvoyage. v is a plain pointer that does not
// own the form and is not reset when the form closes.
class VoyageForm : public VoyageFormBase {
protected:
    // Manifest Instruction with OK to the question, as a user with r54 (and r58).
    Tfrmvoyage* instruction(const QString& status = QStringLiteral("1"), const QStringList& rights = {"r54", "r58"})
    {
        openNotice(status, rights);
        // This is a standing answer, so later questions in the same test also get OK unless a test
        // pushes another one first.
        MessageService::setDefaultAnswer(mrOk);
        click("BitBtn4");
        // v becomes null when the button opened no form, which is why callers assert on it before
        // using the helpers.
        v = frmvoyage.get();
        if (v) {
            // Qt gives keyboard focus only inside the active window, so the typed text and Tab in
            // typeInto() depend on this.
            QApplication::setActiveWindow(v);
            UiTestUtil::flushEvents();
        }
        return v;
    }
    // Events are flushed after the click so that work the button has queued is done before the
    // test reads widgets or tables.
    void vclick(const char* name)
    {
        QTest::mouseClick(formCtl<QPushButton>(v, name), Qt::LeftButton);
        UiTestUtil::flushEvents();
    }
    // The key goes to the form itself, not to the field that has the focus, as the hidden commands
    // belong to the form.
    void vkey(Qt::Key key, Qt::KeyboardModifiers mods)
    {
        QTest::keyClick(v, key, mods);
        UiTestUtil::flushEvents();
    }
    // visualRect() is in viewport coordinates, so the click is sent to the viewport and not to the
    // grid widget.
    void clickRow(DataGrid* g, int row, int col = 0)
    {
        const QRect r = g->visualRect(g->model()->index(row, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        UiTestUtil::flushEvents();
    }
    // Replaces the whole text of a field. Typing an empty string sends no keys, so it is the
    // Delete on the selected text that empties the field in that case. The closing Tab moves the
    // focus on, which ends the edit as a user would.
    void typeInto(QLineEdit* e, const QString& text)
    {
        QTest::mouseClick(e, Qt::LeftButton);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
        UiTestUtil::flushEvents();
    }
    Tfrmvoyage* v = nullptr;
};

// Must show: the opening table.
TEST_F(VoyageForm, OpeningByRightAndStatus)
{
    struct Case {
        const char* button;
        const char* rights;
        const char* status;
        const char* message;   // first box
        const char* mode;      // "" when the form is not opened
        const char* after;     // notice status afterwards
        bool manifests;        // manifest 1 made
        bool custQty;          // DBEditEh1 editable
    };
    // BitBtn4 gives Edit only with r54 at status 1 or 2, and then asks first; status 1 moves to 2
    // and manifest 1 is made. Every other BitBtn4 row opens in View without a question and changes
    // nothing. BitBtn13 refuses a user without r58 with a box; with r58 it acts at status 2 alone,
    // moving it to 20, and does nothing, silently, at 1, 20 and 3. custQty follows r58, not the
    // mode: r58 at status 1 is View with DBEditEh1 still editable.
    const Case cases[] = {
        {"BitBtn4", "r54", "1", "Want to do manifest?", "Edit", "2", true, false},
        {"BitBtn4", "r54 r58", "2", "Want to do manifest?", "Edit", "2", true, true},
        {"BitBtn4", "r54 r58", "20", "", "View", "20", false, true},
        {"BitBtn4", "r54", "3", "", "View", "3", false, false},
        {"BitBtn4", "r58", "1", "", "View", "1", false, true},
        {"BitBtn4", "r58", "2", "", "View", "2", false, true},
        {"BitBtn4", "", "20", "", "View", "20", false, false},
        {"BitBtn4", "", "3", "", "View", "3", false, false},
        {"BitBtn13", "r58", "1", "", "", "1", false, false},
        {"BitBtn13", "r58", "2", "Want to confirm manifest?", "Confirm", "20", false, false},
        {"BitBtn13", "r58", "20", "", "", "20", false, false},
        {"BitBtn13", "r58", "3", "", "", "3", false, false},
        {"BitBtn13", "r54", "2", "You have no right!", "", "2", false, false},
        {"BitBtn13", "", "20", "You have no right!", "", "20", false, false},
    };
    std::cout << "button     rights    status  box                           mode     after  manifest-1\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 at %3").arg(QLatin1String(c.button), QLatin1String(c.rights),
                                                         QLatin1String(c.status)).toStdString());
        // Manifests left by the previous case would make the check for manifest 1 meaningless, so
        // each case starts with none.
        run("delete from tbl_kesto_voyage_d");
        run("delete from tbl_kesto_voyage_h");
        run("delete from tbl_kesto_voyage_rwo");
        run("delete from tbl_kesto_voyage_m");
        run("select count(*) from tbl_kesto_voyage_m");
        openNotice(QString::fromLatin1(c.status),
                   QString::fromLatin1(c.rights).split(QLatin1Char(' '), Qt::SkipEmptyParts));
        MessageService::setDefaultAnswer(mrOk);
        click(c.button);
        const QStringList texts = MessageService::texts();
        // Only the first box is compared. An empty expected text therefore also proves that no box
        // came up at all, unless its text was empty.
        const QString first = texts.isEmpty() ? QString() : texts.first();
        EXPECT_EQ(first, QString::fromLatin1(c.message));
        Tfrmvoyage* w = frmvoyage.get();
        // With no form open this compares a null string to "", which Qt treats as equal, so the
        // rows with an empty mode check that nothing was opened.
        EXPECT_EQ(w ? w->Label9->text() : QString(), QString::fromLatin1(c.mode));
        EXPECT_EQ(statusOf(1), QString::fromLatin1(c.after));
        EXPECT_EQ(num("select count(*) from tbl_kesto_voyage_m where seq = 1 and seq1 = 1") == 1, c.manifests);
        if (w) {
            EXPECT_EQ(w->Caption(), QLatin1String(c.mode) == QLatin1String("Confirm")
                                        ? QStringLiteral("Manifest Confirmation")
                                        : QStringLiteral("Manifest Instruction"));
            // DBEditEh1 is compared for Edit and View only; the custQty value in the Confirm row
            // is not tested.
            if (QLatin1String(c.mode) != QLatin1String("Confirm")) {
                EXPECT_EQ(!w->DBEditEh1->isReadOnly(), c.custQty);
            }
        }
        std::printf("%-10s %-9s %-7s %-29s %-8s %-6s %s\n", c.button, c.rights, c.status,
                    first.toStdString().c_str(), w ? w->Label9->text().toStdString().c_str() : "-",
                    statusOf(1).toStdString().c_str(), c.manifests ? "made" : "-");
        // The boxes and forms of this case have to go before the next one, or its first box and
        // frmvoyage could still be the old ones.
        MessageService::clear();
        UiTestUtil::closeAllForms();
    }
}

// Moving the notice to status 2 and making manifest 1 both wait for OK to the question. After
// Cancel the notice is still at 1 and the manifest table is empty.
TEST_F(VoyageForm, CancelOpensNothing)
{
    openNotice(QStringLiteral("1"), {"r54"});
    // Queued as the answer to the next question, where instruction() would have set OK as the
    // default.
    MessageService::pushAnswer(mrCancel);
    click("BitBtn4");
    EXPECT_FALSE(frmvoyage.get());
    EXPECT_EQ(statusOf(1), QStringLiteral("1"));
    EXPECT_EQ(num("select count(*) from tbl_kesto_voyage_m"), 0);
}

TEST_F(VoyageForm, ControlsByMode)
{
    // true means the control can be used. exfty, actdt and gg stand for DBDTEdit1 to DBDTEdit3,
    // actTm for DBTimeEdit2, remove for SpeedButton2 and confirm for BitBtn2.
    struct Case {
        const char* mode;
        bool text1, text2, exfty, actdt, gg, actTm, remove, confirm;
    };
    // Edit opens everything but the confirm button, and View locks all of it. Confirm leaves
    // DBText1, the second date and the second time open besides its own button.
    const Case cases[] = {
        {"Edit", true, true, true, true, true, true, true, false},
        {"View", false, false, false, false, false, false, false, false},
        {"Confirm", true, false, false, true, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const QString mode = QString::fromLatin1(c.mode);
        if (mode == QLatin1String("Edit"))
            instruction();
        else if (mode == QLatin1String("View"))
            instruction(QStringLiteral("3"), {});
        else {
            // Confirm is reached only through BitBtn13 with r58 at status 2, so instruction()
            // cannot be used here.
            openNotice(QStringLiteral("2"), {"r58"});
            MessageService::setDefaultAnswer(mrOk);
            click("BitBtn13");
            v = frmvoyage.get();
        }
        ASSERT_TRUE(v);
        EXPECT_EQ(v->DBText1->isEnabled(), c.text1);
        EXPECT_EQ(v->DBText2->isEnabled(), c.text2);
        EXPECT_EQ(!v->DBDTEdit1->isReadOnly(), c.exfty);
        EXPECT_EQ(!v->DBDTEdit2->isReadOnly(), c.actdt);
        // The third date is compared in Edit and View only, so the gg value of the Confirm row is
        // not tested.
        if (mode != QLatin1String("Confirm")) {
            EXPECT_EQ(!v->DBDTEdit3->isReadOnly(), c.gg);
        }
        EXPECT_EQ(v->DBTimeEdit2->isEnabled(), c.actTm);
        if (mode == QLatin1String("Confirm")) {
            EXPECT_FALSE(v->DBTimeEdit1->isEnabled());
        }
        EXPECT_EQ(formCtl<QPushButton>(v, "SpeedButton2")->isEnabled(), c.remove);
        EXPECT_EQ(formCtl<QPushButton>(v, "BitBtn2")->isEnabled(), c.confirm);
        EXPECT_EQ(v->DBText1->text(), QStringLiteral("K-A"));
        UiTestUtil::closeAllForms();
        MessageService::clear();
    }
}

// Follows one line off the manifest and back on, checking grid and server after each step, and
// then opens its size page. DBGridEh1 is the source for ">", and DBGridEh2 with Query2 holds the
// manifest's own lines.
TEST_F(VoyageForm, LinesMoveAndTheSizePageShowsTheLinesQnGroups)
{
    ASSERT_TRUE(instruction());
    EXPECT_EQ(v->Query2->RecordCount(), 1);   // manifest 1 took the notice's line
    EXPECT_EQ(v->Label10->text(), QStringLiteral("VIEW"));
    // "<" asks, removes the line from the grid and the server.
    clickRow(v->DBGridEh2, 0);
    MessageService::pushAnswer(mrOk);
    vclick("SpeedButton2");
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Remove RWO from manifest?"));
    EXPECT_EQ(v->Query2->RecordCount(), 0);
    EXPECT_EQ(num("select count(*) from tbl_kesto_voyage_d where seq = 1 and seq1 = 1"), 0);
    // Label10 read VIEW after opening; the removal alone turns it to EDIT, with no header field
    // touched.
    EXPECT_EQ(v->Label10->text(), QStringLiteral("EDIT"));
    // ">" brings it back with its size lines; a second ">" adds nothing.
    clickRow(v->DBGridEh1, 0);
    vclick("SpeedButton1");
    vclick("SpeedButton1");
    EXPECT_EQ(v->Query2->RecordCount(), 1);
    // One row for each size of the notice, S and M. Four rows here would mean that the second ">"
    // had added the line again.
    EXPECT_EQ(num("select count(*) from tbl_kesto_voyage_d where seq = 1 and seq1 = 1"), 2);
    // The size page: three QN groups titled with their QNs, the rest hidden.
    QTest::mouseDClick(v->DBGridEh2->viewport(), Qt::LeftButton, {},
                       v->DBGridEh2->visualRect(v->DBGridEh2->model()->index(0, 0)).center());
    UiTestUtil::flushEvents();
    EXPECT_EQ(v->PageControl1->currentIndex(), 1);
    EXPECT_EQ(v->PageControl1->tabText(1), QStringLiteral("CUS1P1 - W1 - R1"));
    DataGrid* g = v->DBGridEh3;
    EXPECT_TRUE(g->column(QStringLiteral("Q1QTY")).visible());
    // The part before the bar is the group's heading, the QN itself, and the part after it names
    // the column. The fixture has three QNs, so the columns of group 4 stay hidden.
    EXPECT_EQ(g->column(QStringLiteral("Q1QTY")).title(), QStringLiteral("QN-102|QN Qty"));
    EXPECT_EQ(g->column(QStringLiteral("Q3T4QTY")).title(), QStringLiteral("QN-103|Ex-fty Qty"));
    EXPECT_FALSE(g->column(QStringLiteral("Q4QTY")).visible());
    EXPECT_EQ(v->Query3->RecordCount(), 2);
    EXPECT_FALSE(g->isReadOnly());
    // F12 returns to the first page; the version is recorded on leaving.
    vkey(Qt::Key_F12, Qt::NoModifier);
    EXPECT_EQ(v->PageControl1->currentIndex(), 0);
    v->Close();
    UiTestUtil::flushEvents();
    EXPECT_EQ(value("select ver from tbl_kesto_voyage_m where seq = 1 and seq1 = 1").toString(), QStringLiteral("1"));
    // The recorded version holds a copy of both size rows, S and M, under the same number as the
    // manifest's ver.
    EXPECT_EQ(num("select count(*) from tbl_kesto_voyage_ver where seq = 1 and seq1 = 1 and ver = '1'"), 2);
}

// The memo holds a single quote, double quotes and a semicolon, which would break or cut short a
// statement built by pasting the text in. It has to come back from the table unchanged.
TEST_F(VoyageForm, HeaderKeepsQuotesAndARefusedStaleSaveOverwritesNothing)
{
    ASSERT_TRUE(instruction());
    const QString memo = QStringLiteral("O'Neil \"Ah\"; x");
    typeInto(v->DBEdit3, memo);
    typeInto(v->DBEdit1, QString());
    vclick("BitBtn6");
    EXPECT_EQ(value("select memo1 from tbl_kesto_voyage_m where seq = 1 and seq1 = 1").toString(), memo);
    // The manifest number was emptied before the save, yet the row holds 1, the number of this
    // manifest. In the same way truck holds a value that the test never typed.
    EXPECT_EQ(value("select voyn from tbl_kesto_voyage_m where seq = 1 and seq1 = 1").toString(), QStringLiteral("1"));
    EXPECT_EQ(value("select truck from tbl_kesto_voyage_m where seq = 1 and seq1 = 1").toString(), QStringLiteral("Truck"));
    // The save updated the manifest's row and did not add a second one.
    EXPECT_EQ(num("select count(*) from tbl_kesto_voyage_m"), 1);
    // Must show: another user saves the header after this form loaded it;
    // this form's save is refused and the other user's values stay.
    run("update tbl_kesto_voyage_m set vess = 'OTHER SHIP' where seq = 1 and seq1 = 1");
    typeInto(v->DBEdit3, QStringLiteral("MINE"));
    vclick("BitBtn6");
    EXPECT_FALSE(MessageService::texts().filter(QStringLiteral("changed")).isEmpty()) << MessageService::texts().join("; ").toStdString();
    // Neither side is mixed: memo1 is still the text of the first save, and vess is what the other
    // user wrote.
    EXPECT_EQ(value("select memo1 || '/' || vess from tbl_kesto_voyage_m where seq = 1 and seq1 = 1").toString(),
              memo + QStringLiteral("/OTHER SHIP"));
    std::cout << "stale header save: " << MessageService::last().text.toStdString() << "\n";
    // Reloaded: a save now goes through.
    typeInto(v->DBEdit3, QStringLiteral("MINE"));
    vclick("BitBtn6");
    // The second save writes the new memo and keeps OTHER SHIP, so the form had taken over the
    // other user's value after the refusal and did not write back its old one.
    EXPECT_EQ(value("select memo1 || '/' || vess from tbl_kesto_voyage_m where seq = 1 and seq1 = 1").toString(),
              QStringLiteral("MINE/OTHER SHIP"));
}

// Must show: "Saved." shows on the (maximised) form itself, above its widgets,
// besides the main window's status bar behind it.
TEST_F(VoyageForm, SaveSaysSavedOnTheFormItself)
{
    ASSERT_TRUE(instruction());
    typeInto(v->DBEdit3, QStringLiteral("MEMO"));
    vclick("BitBtn6");
    EXPECT_EQ(value("select memo1 from tbl_kesto_voyage_m where seq = 1 and seq1 = 1").toString(), QStringLiteral("MEMO"));
    EXPECT_EQ(ShownFormNote(v), QStringLiteral("Saved."));
    EXPECT_EQ(LastStatusMessage(), QStringLiteral("Saved."));
    auto* note = v->findChild<QLabel*>(QStringLiteral("merovanFormNote"));
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->parentWidget(), v);
    // geometry() is in the parent's coordinates, so it can be compared with the form's own rect()
    // directly.
    EXPECT_TRUE(v->rect().contains(note->geometry())) << note->x() << "," << note->y();
    // Qt draws sibling widgets in the order of children(), the last one on top. The loop keeps the
    // last visible widget it meets, which is the topmost.
    QWidget* top = nullptr;
    for (QObject* o : v->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible()) top = w;
    EXPECT_EQ(top, note) << "drawn above the form's widgets";
    std::cout << "Manifest Instruction " << (v->isMaximized() || (v->window() && v->window()->isMaximized()) ? "(maximised)" : "")
              << " Save -> note on the form: " << ShownFormNote(v).toStdString() << "\n";
    UiTestUtil::screenshot(v->window(), QStringLiteral("manifest_instruction_saved"));
}

// BitBtn3 steps forward and BitBtn1 steps back. The test builds up manifests 1 to 3 in Edit,
// deletes 3, and then repeats the step past the end in View, where no new manifest may appear.
TEST_F(VoyageForm, ZodaMakesTheNextManifestOnlyInEditAtStageTwoAndPriorStepsBack)
{
    ASSERT_TRUE(instruction());
    typeInto(v->DBEdit3, QStringLiteral("PENDING"));
    vclick("BitBtn3");   // a pending header edit is saved before moving on
    EXPECT_EQ(value("select memo1 from tbl_kesto_voyage_m where seq = 1 and seq1 = 1").toString(),
              QStringLiteral("PENDING"));
    EXPECT_EQ(v->manifestNo(), 2);
    // A manifest made this way starts without lines, and that is what lets the delete key remove
    // it later.
    EXPECT_EQ(v->Query2->RecordCount(), 0);
    vclick("BitBtn1");
    EXPECT_EQ(v->manifestNo(), 1);
    // Already on the first manifest, so a further step back stays there.
    vclick("BitBtn1");
    EXPECT_EQ(v->manifestNo(), 1);
    // Remove Blank Manifest on manifest 1 (it has a line) is refused.
    vkey(Qt::Key_D, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Can not delete this manifest!"));
    // Manifest 2 exists by now, so this click only moves to it; the next one finds no manifest
    // after it and makes 3.
    vclick("BitBtn3");
    EXPECT_EQ(v->manifestNo(), 2);
    vclick("BitBtn3");
    EXPECT_EQ(v->manifestNo(), 3);   // in Edit at stage 2 Zoda on the last one makes the next
    vkey(Qt::Key_D, Qt::ControlModifier | Qt::AltModifier);
    UiTestUtil::flushEvents();
    // Deleting the blank manifest 3 also closed the form, so v must not be used again until
    // instruction() has set it anew.
    EXPECT_FALSE(frmvoyage.get());
    EXPECT_EQ(value("select list(seq1, ',') from (select seq1 from tbl_kesto_voyage_m where seq = 1 order by seq1)")
                  .toString(),
              QStringLiteral("1,2"));
    // In View mode Zoda on the last manifest reopens it and makes nothing.
    UiTestUtil::closeAllForms();
    instruction(QStringLiteral("3"), {});
    ASSERT_TRUE(v);
    vclick("BitBtn3");
    vclick("BitBtn3");
    // Two manifests exist, so at the latest the second click falls on the last one. The number
    // stays 2 where Edit would have gone on to 3.
    EXPECT_EQ(v->manifestNo(), 2);
    // The hidden keys act in every mode: Remove Blank Manifest in View mode
    // deletes the blank manifest 2 and closes the form.
    vkey(Qt::Key_D, Qt::ControlModifier | Qt::AltModifier);
    UiTestUtil::flushEvents();
    EXPECT_FALSE(frmvoyage.get());
    EXPECT_EQ(num("select count(*) from tbl_kesto_voyage_m where seq = 1"), 1);
}

// The hidden keys are not tied to the mode: "Save Version History" and
// "Remove RWO" act in View, Edit and Confirm alike.
TEST_F(VoyageForm, HiddenKeysActInEveryMode)
{
    for (const char* mode : {"View", "Edit", "Confirm"}) {
        SCOPED_TRACE(mode);
        run("delete from tbl_kesto_voyage_ver");
        run("delete from tbl_kesto_voyage_d");
        run("delete from tbl_kesto_voyage_h");
        run("delete from tbl_kesto_voyage_rwo");
        run("delete from tbl_kesto_voyage_m");
        run("select count(*) from tbl_kesto_voyage_m");
        run("update tbl_kesto_m set status = '1' where seq = 1");
        // Manifest 1 is made here because opening in View or Confirm makes none. It takes the
        // notice's line, which the record count below relies on.
        run("execute procedure sp_kesto_newvoyage(1, 0)");
        const QString m = QString::fromLatin1(mode);
        if (m == QLatin1String("Edit")) {
            instruction(QStringLiteral("2"));
        } else if (m == QLatin1String("View")) {
            instruction(QStringLiteral("3"), {});
        } else {
            openNotice(QStringLiteral("2"), {"r58"});
            MessageService::setDefaultAnswer(mrOk);
            click("BitBtn13");
            v = frmvoyage.get();
            if (v) {
                QApplication::setActiveWindow(v);
                UiTestUtil::flushEvents();
            }
        }
        ASSERT_TRUE(v);
        EXPECT_EQ(v->Label9->text(), m);
        ASSERT_EQ(v->Query2->RecordCount(), 1);
        vkey(Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
        // Saved by key before any version was recorded on closing, the history goes under version
        // 0, one row for each of the two sizes.
        EXPECT_EQ(num("select count(*) from tbl_kesto_voyage_ver where seq = 1 and seq1 = 1 and ver = '0'"), 2);
        clickRow(v->DBGridEh2, 0);
        // Cleared so that the box checked below can only come from the remove key.
        MessageService::clear();
        MessageService::setDefaultAnswer(mrOk);
        vkey(Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
        EXPECT_EQ(MessageService::last().text, QStringLiteral("Remove RWO from manifest?"));
        EXPECT_EQ(num("select count(*) from tbl_kesto_voyage_rwo where seq = 1 and seq1 = 1"), 0);
        EXPECT_EQ(v->Query2->RecordCount(), 0);
        UiTestUtil::closeAllForms();
        MessageService::clear();
        // The form behind v has just been closed, so the pointer is dropped before the next mode.
        v = nullptr;
    }
}

// BitBtn2 does two things in one press: it saves the pending header edit and sets cfm. Nothing
// else saves the memo here.
TEST_F(VoyageForm, ConfirmSavesAndMarksTheManifest)
{
    // BitBtn13 does not make a manifest, so there has to be one before the form is opened for
    // confirming.
    run("execute procedure sp_kesto_newvoyage(1, 0)");
    openNotice(QStringLiteral("2"), {"r58"});
    MessageService::setDefaultAnswer(mrOk);
    click("BitBtn13");
    v = frmvoyage.get();
    ASSERT_TRUE(v);
    QApplication::setActiveWindow(v);
    typeInto(v->DBEdit3, QStringLiteral("CONF"));
    vclick("BitBtn2");
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Confirmation OK!"));
    // In SQL, joining with a null gives null, so this one comparison fails if either the mark or
    // the memo was not written.
    EXPECT_EQ(value("select cfm || '/' || memo1 from tbl_kesto_voyage_m where seq = 1 and seq1 = 1").toString(),
              QStringLiteral("1/CONF"));
}

TEST_F(VoyageForm, ExportRwoWritesEveryManifestsLines)
{
    ASSERT_TRUE(instruction());
    // Makes manifest 2 and then puts the same notice line on it, so that the export has one line
    // from each of two manifests.
    vclick("BitBtn3");
    clickRow(v->DBGridEh1, 0);
    vclick("SpeedButton1");
    // The process id keeps test programs running at the same time from writing to the same file.
    const QString file = TestDb::workDir() + QStringLiteral("/voyage-export-%1.xlsx").arg(QCoreApplication::applicationPid());
    // The file name has to be queued before the key is pressed, as the export asks for it while
    // the key is being handled.
    MessageService::pushText(file);
    vkey(Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    XlsxReadBack x;
    QString err;
    ASSERT_TRUE(x.load(file, &err)) << err.toStdString();
    // One heading row and one line for each of the two manifests.
    EXPECT_EQ(x.maxRow(), 3);
    QStringList head;
    for (const char* c : {"A1", "B1", "C1", "D1", "E1", "F1", "G1", "H1"})
        head << x.text(QString::fromLatin1(c));
    EXPECT_EQ(head, (QStringList{"Manifest", "Project", "WO", "RWO", "Cust_Style", "Clr_Code", "RWO_Qty", "KESTO_Qty"}));
    EXPECT_TRUE(x.style(QStringLiteral("A1")).bold);
    QStringList manifests{x.text(QStringLiteral("A2")), x.text(QStringLiteral("A3"))};
    // Sorted so that the check does not depend on the order in which the export writes the
    // manifests.
    manifests.sort();
    EXPECT_EQ(manifests, (QStringList{"1", "2"}));
    // The notice quantity over both sizes: S 100 and M 40 make 140.
    EXPECT_EQ(x.text(QStringLiteral("H2")), QStringLiteral("140"));
    EXPECT_EQ(x.text(QStringLiteral("D2")), QStringLiteral("R1"));
}


// "Air Request Form" opens the air-freight family's request form; in a program
// built without it the user is told so.
TEST_F(VoyageForm, AirRequestButtonOpensTheRequestFormOrSaysNotBuilt)
{
    ASSERT_TRUE(instruction());
    vclick("BitBtn8");
    EXPECT_TRUE(frmairrequestform);
    UiTestUtil::closeAllForms();
    // Takes the request form out of the registered forms, which puts the program in the state of
    // one built without it.
    AwaitedForms::takeBack({"Tfrmairrequestform", "Air Request Form"});
    ASSERT_TRUE(instruction());
    MessageService::clear();
    vclick("BitBtn8");
    EXPECT_FALSE(frmairrequestform);
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Air Request Form - not built yet"));
    // The registration is shared by the whole test program, so it is put back for the tests that
    // follow.
    registerDeliveryForms();
}
} // namespace voyageform_tests

namespace voyageform_tests {
// A typed manifest size quantity brings its difference to the shipped pieces
// and the short quantity along at once; a quantity below 0 is refused.
TEST_F(VoyageForm, SizeEditWritesTheDifferenceAndRefusesNegatives)
{
    ASSERT_TRUE(instruction());
    QTest::mouseDClick(v->DBGridEh2->viewport(), Qt::LeftButton, {},
                       v->DBGridEh2->visualRect(v->DBGridEh2->model()->index(0, 0)).center());
    UiTestUtil::flushEvents();
    ASSERT_TRUE(v->Query3->Active());
    // Gives both size rows a known start of 30 shipped and 0 on the manifest. This goes past the
    // form straight to the table, so Query3 must be refreshed to see it.
    run("update tbl_kesto_voyage_d set shpd = 30, sqty = 0, diff = 30, osqty = 0 where seq = 1 and seq1 = 1");
    v->Query3->Refresh();
    struct Case { const char* typed; int sqty, diff, osqty; bool refused; };
    // The difference is shipped less typed, and the short quantity is what the shipped pieces
    // lack. Typing 50 gives 30 - 50 = -20 and 20 short; typing 10 gives 20 and none short. The
    // refused -5 leaves the row of the case before it, 10/20/0, so the order of the cases matters.
    const Case cases[] = {{"50", 50, -20, 20, false}, {"10", 10, 20, 0, false}, {"-5", 10, 20, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        MessageService::clear();
        v->Query3->First();
        // The size key is read before the edit, so that the check reads the same row from the
        // table wherever the cursor stands after Post.
        const int did = v->Query3->FieldByName(QStringLiteral("did"))->AsInteger();
        v->Query3->Edit();
        v->Query3->FieldByName(QStringLiteral("sqty"))->setText(QString::fromLatin1(c.typed));
        v->Query3->Post();
        const QString row = value("select sqty || '/' || diff || '/' || osqty from tbl_kesto_voyage_d where seq = 1 "
                                  "and seq1 = 1 and did = :x1", {did}).toString();
        EXPECT_EQ(row, QStringLiteral("%1/%2/%3").arg(c.sqty).arg(c.diff).arg(c.osqty));
        // A refusal shows exactly one box, and an accepted quantity shows none.
        EXPECT_EQ(MessageService::count(), c.refused ? 1 : 0);
    }
}
} // namespace voyageform_tests
