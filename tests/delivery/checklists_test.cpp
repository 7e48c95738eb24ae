// The notice's check lists and notepads, opened as users open them: the
// outstanding RWOs of an ISO week, the lines missing from the order book,
// notice against manifests, the notice's notepad texts and its dated notes
// with their owner rule.
#include "tests/delivery/voyagefixture.h"

#include "delivery/checklists/checklistforms.h"
#include "delivery/notepad/Tfrmkesto_notepad.h"
#include "delivery/voyage/Tfrmvoyage.h"
#include "platform/ui/ctrlgrid.h"
#include "platform/ui/dbcontrols.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>

#include "tests/common/xlsxreader.h"

namespace checklists_tests {
using namespace voyagetest;

// Drives the notice form as a user would, by shortcut keys and button clicks, then checks the
// forms that open and the rows they store. A test puts its rows in the database, calls openNotice
// to sign on and load notice K-A, and sends keys to the notice's grid or clicks to a form's
// buttons. The opened forms are reached through shared pointers such as frmmissingrwo, and a form
// is made the active window before it gets input. Notepad adds helpers for the dated notes. Tests
// that loop over users or categories close all forms at the end of each pass.
class CheckLists : public VoyageFormBase {
protected:
    // For a user other than TUSER a tbluser row is written with r54 and r58 both 1, whatever
    // rights holds; "matching (usr)" lets a repeated call update that row instead of adding
    // another. Messages raised while the notice opens are cleared last, so a test sees just those
    // of its own steps.
    void openNotice(const QStringList& rights = {"r54", "r58"}, const QString& user = QStringLiteral("TUSER"))
    {
        signOnWith(rights);
        // Set after the sign-on and before open(), so the notice already opens under this user.
        CurrentSession().userId = user;
        if (user != QLatin1String("TUSER"))
            run("update or insert into tbluser (usr, r54, r58) values (:x1, 1, 1) matching (usr)", {user});
        open();
        enter(QStringLiteral("SL"), QStringLiteral("K-A"));
        MessageService::clear();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m)
    {
        QTest::keyClick(ctl<DataGrid>("DBGridEh2"), k, m);
        UiTestUtil::flushEvents();
    }
    void clickIn(QWidget* form, const char* name)
    {
        QTest::mouseClick(formCtl<QPushButton>(form, name), Qt::LeftButton);
        UiTestUtil::flushEvents();
    }
    // An order-book line of the RWO colour with its ex-factory and T3 dates.
    void orderBook(const QString& rwo, const QDate& exdt, const QDate& at3dt)
    {
        // Job, colour and style are the same for each call, so the lines differ just by RWO and
        // dates.
        run("insert into tbl_cap_erprwo (j_no, j2_job, rwo, acol, cstyle, qty, exdt, at3dt) "
            "values ('CUS1P1', 'W9', :x1, '01', 'ST-9', 100, :x2, :x3)",
            {rwo, exdt, at3dt});
    }
};

TEST_F(CheckLists, OutstandingRwosOfTheCurrentIsoWeekByExFactoryOrT3Date)
{
    run("delete from tbl_cap_erprwo");
    const QDate today = QDate::currentDate();
    // Each of the first two RWOs has one date today and the other 21 days back. Three whole weeks
    // lie outside the current ISO week on whatever weekday the test runs, so each date choice
    // lists exactly one of them.
    orderBook(QStringLiteral("X-EX"), today, today.addDays(-21));
    orderBook(QStringLiteral("X-T3"), today.addDays(-21), today);
    orderBook(QStringLiteral("R1"), today, today);   // on a notice already? not by W9
    // R1 has both dates in this week, but this line puts the same job, RWO and colour on a notice,
    // so it must be absent from both lists.
    run("insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol) values (2, 9, 'CUS1P1', 'W9', 'R1', '01')");
    openNotice();
    key(Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
    Tfrmkesto_osrwos* o = frmkesto_osrwos.get();
    ASSERT_TRUE(o);
    int isoYear = 0;
    EXPECT_EQ(o->SpinEdit1->value(), today.year());
    EXPECT_EQ(o->SpinEdit2->value(), today.weekNumber(&isoYear));
    EXPECT_EQ(o->SpinEdit1->maximum(), today.year() + 1);
    auto listed = [&] {
        // The walk leaves the dataset at its end, and the sort below frees the comparison from the
        // query's row order.
        QStringList r;
        for (o->Query1->First(); !o->Query1->Eof(); o->Query1->Next())
            r << o->Query1->FieldByName(QStringLiteral("rwo"))->AsString();
        r.sort();
        return r;
    };
    EXPECT_EQ(listed(), QStringList{"X-EX"});
    // rb2 switches the week test from the ex-factory date to the T3 date, so X-EX gives way to
    // X-T3.
    QTest::mouseClick(o->rb2, Qt::LeftButton);
    UiTestUtil::flushEvents();
    EXPECT_EQ(listed(), QStringList{"X-T3"});
    // The export writes the grid's rows.
    const QString file = TestDb::workDir() + QStringLiteral("/osrwos-%1.xlsx").arg(QCoreApplication::applicationPid());
    // The file name is queued before the click because the export asks for it while the click is
    // being handled.
    MessageService::pushText(file);
    clickIn(o, "BitBtn2");
    XlsxReadBack x;
    ASSERT_TRUE(x.load(file));
    // One heading row and the single listed row, X-T3.
    EXPECT_EQ(x.maxRow(), 2);
}

TEST_F(CheckLists, CheckRwoAndCompareShowTheirOwnRunsRows)
{
    run("execute procedure sp_kesto_newvoyage(1, 0)");
    // Size S goes down to 60, which brings the manifest's total to 100 against the notice's 140;
    // the comparison at the end of the test reads these two figures.
    run("update tbl_kesto_voyage_d set sqty = 60 where seq = 1 and seq1 = 1 and psiz = 'S'");
    openNotice();
    key(Qt::Key_F6, Qt::NoModifier);
    Tfrmmissingrwo* m = frmmissingrwo.get();
    ASSERT_TRUE(m);
    // The order book has no line for R1 of job W1 yet, so the notice's line and that of manifest 1
    // are both reported.
    EXPECT_EQ(m->Query1->RecordCount(), 1);
    EXPECT_EQ(m->Query2->RecordCount(), 1);
    EXPECT_EQ(m->Query2->FieldByName(QStringLiteral("seq1"))->AsInteger(), 1);
    m->Close();
    UiTestUtil::flushEvents();
    // Same job, RWO and colour as the reported lines, so the next run has nothing left to report.
    run("insert into tbl_cap_erprwo (j_no, j2_job, rwo, acol, qty) values ('CUS1P1', 'W1', 'R1', '01', 500)");
    // The closed form had the focus; the notice must be active again before its grid gets the next
    // key.
    QApplication::setActiveWindow(f);
    key(Qt::Key_F6, Qt::NoModifier);
    ASSERT_TRUE(frmmissingrwo.get());
    EXPECT_EQ(frmmissingrwo->Query1->RecordCount(), 0);   // the second run shows only its own rows
    EXPECT_EQ(frmmissingrwo->Query2->RecordCount(), 0);
    frmmissingrwo->Close();
    UiTestUtil::flushEvents();
    QApplication::setActiveWindow(f);
    key(Qt::Key_F6, Qt::AltModifier);
    Tfrmcmpkestomnf* c = frmcmpkestomnf.get();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Query1->FieldByName(QStringLiteral("kesto"))->AsInteger(), 140);
    EXPECT_EQ(c->Query1->FieldByName(QStringLiteral("mnf"))->AsInteger(), 100);
}

TEST_F(CheckLists, ManifestNotepadWritesBothNoticeTexts)
{
    openNotice();
    // Answers OK to a question that may come before the manifest form opens.
    MessageService::setDefaultAnswer(mrOk);
    click("BitBtn4");
    Tfrmvoyage* v = frmvoyage.get();
    ASSERT_TRUE(v);
    QApplication::setActiveWindow(v);
    clickIn(v, "BitBtn5");
    Tfrmkestomarks* n = frmkestomarks.get();
    ASSERT_TRUE(n);
    QApplication::setActiveWindow(n);
    EXPECT_EQ(n->DBText1->text(), QStringLiteral("K-A"));
    QTest::mouseClick(n->DBMemo1->viewport(), Qt::LeftButton);
    QTest::keyClicks(n->DBMemo1, QStringLiteral("Fty's note"));
    QTest::mouseClick(n->DBMemo2->viewport(), Qt::LeftButton);
    QTest::keyClicks(n->DBMemo2, QStringLiteral("HO note"));
    clickIn(n, "BitBtn1");
    // In SQL a null operand makes the whole concatenation null, so this one comparison fails if
    // either memo was not stored. It also shows which memo goes to which column.
    EXPECT_EQ(value("select marks || '/' || marks1 from tbl_kesto_m where seq = 1").toString(),
              QStringLiteral("Fty's note/HO note"));
    // Closing hides it; Notepad shows the same window again.
    n->Close();
    UiTestUtil::flushEvents();
    clickIn(v, "BitBtn5");
    EXPECT_EQ(frmkestomarks.get(), n);
}

class Notepad : public CheckLists {
protected:
    // Returns null when the notepad did not open, so callers assert the result before using it.
    Tfrmkesto_notepad* openPad(const QString& user)
    {
        openNotice({"r54"}, user);
        click("BitBtn7");
        Tfrmkesto_notepad* p = frmkesto_notepad.get();
        if (p) {
            QApplication::setActiveWindow(p);
            UiTestUtil::flushEvents();
        }
        return p;
    }
    // The grid repeats the same control names on each of its panels, so the search is limited to
    // one panel, the first by default. The result is null if that panel has no such control of
    // type W.
    template <class W>
    W* panelCtl(Tfrmkesto_notepad* p, const char* name, int panel = 0)
    {
        return p->DBCtrlGrid1->panel(panel)->findChild<W*>(QString::fromLatin1(name));
    }
    // Adds a note to notice 1 straight in the table. The category is kept in team and the
    // sub-category in ccaddr, which starts empty here.
    void note(int seq1, const QString& usr, const QString& title)
    {
        run("insert into tbl_kesto_notepad (seq1, seq, dt, usr, stitle, notepad, team, toaddr, ccaddr) "
            "values (:x1, 1, '2026-12-01', :x2, :x3, 'text', 'Behind Schedule', 'This week', '')",
            {seq1, usr, title});
    }
};

TEST_F(Notepad, CreateKeepsQuotesAndCountsStylesAndPos)
{
    // Gives the lines of notice 1 one style and one PO, so both distinct counts are 1 however many
    // lines there are. It must run before the notepad opens and fills its label.
    run("update tbl_kesto_rwo set cstyle = 'ST-1', custpo = 'PO-1' where seq = 1");
    Tfrmkesto_notepad* p = openPad(QStringLiteral("TUSER"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Label3->text(), QStringLiteral("# of Cust Style: 1   # of Cust PO: 1"));
    clickIn(p, "BitBtn2");
    auto* subject = panelCtl<DBEdit>(p, "DBEdit2");
    ASSERT_TRUE(subject);
    QTest::mouseClick(subject, Qt::LeftButton);
    // The quotes and the semicolon would break or cut short a statement built by plain joining of
    // text.
    QTest::keyClicks(subject, QStringLiteral("O'Neil \"Ah\"; x"));
    auto* memo = panelCtl<DBMemo>(p, "DBMemo1");
    QTest::mouseClick(memo->viewport(), Qt::LeftButton);
    QTest::keyClicks(memo, QStringLiteral("it's late"));
    clickIn(p, "BitBtn9");
    EXPECT_EQ(MessageService::texts(), QStringList());
    EXPECT_EQ(value("select stitle || '|' || notepad || '|' || usr || '|' || seq from tbl_kesto_notepad").toString(),
              QStringLiteral("O'Neil \"Ah\"; x|it's late|TUSER|1"));
}

TEST_F(Notepad, OnlyTheSenderOrAdminEditsAndDeletes)
{
    struct Case { const char* user; bool may; };
    // OWNER is the sender of the note, ADMIN may change it without being the sender, and OTHER may
    // do neither.
    for (const Case& c : {Case{"OWNER", true}, Case{"ADMIN", true}, Case{"OTHER", false}}) {
        SCOPED_TRACE(c.user);
        run("delete from tbl_kesto_notepad");
        run("select count(*) from tbl_kesto_notepad");
        // A marker in the notice's own text, read again after the delete to show that removing a
        // note leaves the notice alone.
        run("update tbl_kesto_m set marks = 'keep' where seq = 1");
        note(7, QStringLiteral("OWNER"), QStringLiteral("first"));
        Tfrmkesto_notepad* p = openPad(QString::fromLatin1(c.user));
        ASSERT_TRUE(p);
        clickIn(p, "BitBtn8");
        auto* subject = panelCtl<DBEdit>(p, "DBEdit2");
        EXPECT_EQ(!subject->isReadOnly(), c.may);
        if (c.may) {
            QTest::mouseClick(subject, Qt::LeftButton);
            // The click puts the cursor where it lands; End makes the typed text follow "first",
            // giving "first don't".
            QTest::keyClick(subject, Qt::Key_End);
            QTest::keyClicks(subject, QStringLiteral(" don't"));
            clickIn(p, "BitBtn9");
        }
        EXPECT_EQ(value("select stitle from tbl_kesto_notepad where seq1 = 7").toString(),
                  c.may ? QStringLiteral("first don't") : QStringLiteral("first"));
        MessageService::setDefaultAnswer(mrYes);
        // Triggered for OTHER as well. A disabled action ignores trigger(), so the check below
        // holds whether the form disables the action or refuses the delete itself.
        p->DBCtrlGrid1->findChild<QAction*>(QStringLiteral("Delete1"))->trigger();
        UiTestUtil::flushEvents();
        EXPECT_EQ(num("select count(*) from tbl_kesto_notepad"), c.may ? 0 : 1);
        EXPECT_EQ(value("select marks from tbl_kesto_m where seq = 1").toString(), QStringLiteral("keep"));
        MessageService::clear();
        // The next pass signs on as another user and needs forms opened afresh under that name.
        UiTestUtil::closeAllForms();
    }
}

// Only "Delay shpt will be happened" keeps a sub-category: picking or pasting
// any other category disables the picker and empties the stored one.
TEST_F(Notepad, CategoryChangeEmptiesTheSubCategoryButForDelay)
{
    struct Case {
        const char* how;        // "down": the next list item by key; else pasted text
        const char* category;   // stored afterwards
        const char* sub;        // ccaddr stored afterwards
        bool picker;            // sub-category picker enabled
    };
    // The note starts as "Behind Schedule", and one step down from it is "Shipment Postponed by
    // Customer".
    const Case cases[] = {
        {"down", "Shipment Postponed by Customer", "", false},
        {"Audit Failure", "Audit Failure", "", false},
        {"Delay shpt will be happened", "Delay shpt will be happened", "Sample", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        run("delete from tbl_kesto_notepad");
        run("select count(*) from tbl_kesto_notepad");
        note(3, QStringLiteral("OWNER"), QStringLiteral("late"));
        // note() leaves ccaddr empty, so without this value an emptied sub-category could not be
        // told from one that was never set.
        run("update tbl_kesto_notepad set ccaddr = 'Sample' where seq1 = 3");
        Tfrmkesto_notepad* p = openPad(QStringLiteral("OWNER"));
        ASSERT_TRUE(p);
        clickIn(p, "BitBtn8");
        auto* team = panelCtl<DBComboBox>(p, "DBComboBox2");
        auto* sub = panelCtl<DBComboBox>(p, "DBComboBox3");
        ASSERT_TRUE(team && sub);
        QTest::mouseClick(team->lineEdit(), Qt::LeftButton);
        if (qstrcmp(c.how, "down") == 0) {
            QTest::keyClick(team, Qt::Key_Down);
        } else {
            QApplication::clipboard()->setText(QString::fromLatin1(c.how));
            // With the whole text selected, the paste replaces the old category instead of being
            // inserted into it.
            team->lineEdit()->selectAll();
            QTest::keyClick(team->lineEdit(), Qt::Key_V, Qt::ControlModifier);
        }
        UiTestUtil::flushEvents();
        // Checked before the save, so the picker has to follow the change of category at once.
        EXPECT_EQ(sub->isEnabled(), c.picker);
        clickIn(p, "BitBtn9");
        // An emptied sub-category may be stored as null or as empty text; coalesce makes both read
        // as "Audit Failure|", while the delay case gives "Delay shpt will be happened|Sample".
        EXPECT_EQ(value("select team || '|' || coalesce(ccaddr, '') from tbl_kesto_notepad where seq1 = 3").toString(),
                  QStringLiteral("%1|%2").arg(QLatin1String(c.category), QLatin1String(c.sub)));
        MessageService::clear();
        UiTestUtil::closeAllForms();
    }
}

} // namespace checklists_tests
