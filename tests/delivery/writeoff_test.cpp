// The write-off form opened by the notice form's three buttons: its column
// locks by mode and status, a typed row written back (quotes, emptied values),
// the Confirm paths, the carrying of held and delayed pieces to a later notice
// (once, refused as a whole for an unknown notice), the sample-taking tool's
// command line and the defect notepad.
#include "tests/delivery/kestoform.h"

#include "delivery/writeoff/Tfrmkesto_defectnotepad.h"
#include "delivery/writeoff/Tfrmkestowrite.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "tests/common/xlsxreader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace writeoff_tests {
using namespace kestotest;

// Fixture around notice 1 (K-A), whose held and delayed pieces go to later notices. openWith()
// puts the notice at a status, opens the write-off form and keeps it in w, which lockedColumns(),
// type() and wclick() then use, so it has to run before them. sums() and holdAndDelay() work on
// the database alone and need no form.
class WriteOff : public KestoFormTest {
protected:
    void SetUp() override
    {
        KestoFormTest::SetUp();
        threeQns();
        generate(1);
        typed(1, QStringLiteral("S"), 120);
        typed(1, QStringLiteral("M"), 80);
        generate(2);
        typed(2, QStringLiteral("S"), 30);
        // K-D gets a notice but no size or RWO lines, so carrying pieces to it has to create them.
        notice(4, QStringLiteral("K-D"), QStringLiteral("SL"));
        // Brings the RWO totals in step with the typed sizes: K-A starts at 120 + 80 = 200 and K-B
        // at 30.
        run("execute procedure sp_kesto_updrwosqty(-1)");
    }
    // The notice form on notice 1 at that status, then the opening button.
    Tfrmkestowrite* openWith(const char* button, const QString& status)
    {
        // The status is written before the form opens, because the locks and the Confirm path
        // depend on it. Messages are cleared just before the click, so a test sees only what the
        // opening button and later steps report. A missing form is recorded as a failure but
        // doesn't stop the test, so callers that need w assert the result.
        run("update tbl_kesto_m set status = :x1 where seq = 1", {status});
        signOnWith({"r55", "r61"});
        open();
        enter(QStringLiteral("SL"), QStringLiteral("K-A"));
        MessageService::clear();
        click(button);
        w = frmkestowrite.get();
        EXPECT_TRUE(w);
        return w;
    }
    // Gives the read-only columns among 6 to 15 as zero-based numbers joined by spaces, for
    // example "6 7 8".
    QString lockedColumns()
    {
        QStringList out;
        for (int i = 6; i <= 15; ++i)
            if (w->DBGridEh1->column(i).readOnly())
                out << QString::number(i);
        return out.join(QLatin1Char(' '));
    }
    // While a cell is edited, the focus is on the editor inside the grid, and keys sent to the
    // grid itself would miss it. Without such an editor the grid is the target. The answer changes
    // as the editor opens and closes, so it is asked again for each key.
    static QWidget* keyTarget(DataGrid* g)
    {
        QWidget* x = QApplication::focusWidget();
        return x && g->isAncestorOf(x) ? x : static_cast<QWidget*>(g);
    }
    void type(int row, int col, const QString& text)
    {
        DataGrid* g = w->DBGridEh1;
        QApplication::setActiveWindow(w);
        const QModelIndex cell = g->model()->index(row, col);
        g->setFocus();
        g->setCurrentIndex(cell);
        QTest::keyClick(keyTarget(g), Qt::Key_F2);
        // Selecting everything first makes the typed text replace the old value instead of adding
        // to it. An empty text types no character, so Delete has to clear the cell.
        QTest::keyClick(keyTarget(g), Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(keyTarget(g), Qt::Key_Delete);
        for (QChar ch : text)
            QTest::keyClicks(keyTarget(g), QString(ch));
        QTest::keyClick(keyTarget(g), Qt::Key_Return);
        UiTestUtil::flushEvents();
    }
    // Clicks a button of the write-off form; click() is the one used for the notice form's
    // buttons.
    void wclick(const char* name)
    {
        QApplication::setActiveWindow(w);
        QTest::mouseClick(formCtl<QPushButton>(w, name), Qt::LeftButton);
        UiTestUtil::flushEvents();
    }
    // Notice quantity by notice and size, RWO totals, and the carried marks.
    QString sums()
    {
        // Builds one text from three grouped queries, so that a single comparison shows any change
        // in quantities, RWO totals or marks. Nulls count as 0. The joins leave out notices
        // without rows, so K-D appears only once something has been carried to it.
        QStringList out;
        ClientDataSet q;
        q.OpenWith("select m.kesto, d.psiz, sum(coalesce(d.sqty, 0)) from tbl_kesto_d d join tbl_kesto_m m on m.seq = d.seq "
                   "group by m.kesto, d.psiz order by m.kesto, d.psiz");
        for (q.First(); !q.Eof(); q.Next())
            out << QStringLiteral("%1 %2 %3").arg(q.Fields(0)->AsString(), q.Fields(1)->AsString(), q.Fields(2)->AsString());
        q.OpenWith("select m.kesto, count(*), sum(coalesce(r.sqty, 0)) from tbl_kesto_rwo r join tbl_kesto_m m on m.seq = r.seq "
                   "group by m.kesto order by m.kesto");
        for (q.First(); !q.Eof(); q.Next())
            out << QStringLiteral("%1 lines %2 rwo %3").arg(q.Fields(0)->AsString(), q.Fields(1)->AsString(), q.Fields(2)->AsString());
        q.OpenWith("select m.kesto, count(*), sum(coalesce(w.h_ysw, 0)), sum(coalesce(w.ysw, 0)) from tbl_kesto_writeoff w "
                   "join tbl_kesto_m m on m.seq = w.seq group by m.kesto order by m.kesto");
        for (q.First(); !q.Eof(); q.Next())
            out << QStringLiteral("%1 writeoff rows %2 held %3 delayed %4")
                       .arg(q.Fields(0)->AsString(), q.Fields(1)->AsString(), q.Fields(2)->AsString(), q.Fields(3)->AsString());
        return out.join(QLatin1Char('\n'));
    }
    void holdAndDelay(const QString& holdTo, const QString& delayTo)
    {
        // The procedure has to run first, since the update below needs a write-off row for size S.
        // That row then holds 10 pieces for one notice and delays 7 for another; size M stays
        // without either.
        run("execute procedure sp_kesto_updspqty(1)");
        run("update tbl_kesto_writeoff set hqty = 10, h_kesto = :x1, swing = 7, swing_kesto = :x2 where seq = 1 and psiz = 'S'",
            {holdTo, delayTo});
    }
    Tfrmkestowrite* w = nullptr;
};

TEST_F(WriteOff, ColumnLocksByModeAndStatus)
{
    struct Case {
        const char* button;
        const char* status;
        const char* caption;
        const char* confirm;
        bool sampleDate;
        const char* locked;   // of columns 6 to 15
    };
    // Columns 11, 14 and 15 stay open in each case. At status 5 the mode decides: 12 and 13 open
    // only for Delay Shipment, and 6 and 7 only for Sample Qty. At status 6 the three modes share
    // the same locks.
    const Case cases[] = {
        {"BitBtn8", "5", "Write off", "Confirm", false, "6 7 12 13"},
        {"BitBtn11", "5", "Delay Shipment", "Confirm", false, "6 7 8"},
        {"BitBtn14", "5", "Sample Qty", "Preview", true, "12 13"},
        {"BitBtn14", "1", "Sample Qty", "Preview", true, "12 13"},
        {"BitBtn8", "6", "Write off", "Confirm", false, "6 7 8 9 10 12 13"},
        {"BitBtn11", "6", "Delay Shipment", "Confirm", false, "6 7 8 9 10 12 13"},
        {"BitBtn14", "6", "Sample Qty", "Preview", true, "6 7 8 9 10 12 13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 at %2").arg(QLatin1String(c.button), QLatin1String(c.status)).toStdString());
        ASSERT_TRUE(openWith(c.button, QString::fromLatin1(c.status)));
        EXPECT_EQ(MessageService::texts(), QStringList());
        EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(formCtl<QPushButton>(w, "BitBtn2")->text(), QString::fromLatin1(c.confirm));
        EXPECT_EQ(w->DateTimePicker1->isVisible(), c.sampleDate);
        EXPECT_EQ(lockedColumns(), QString::fromLatin1(c.locked));
        EXPECT_EQ(w->Query1->RecordCount(), 2);
        // Closing the form makes the next case open a new one, so its locks can't be left over
        // from this case.
        UiTestUtil::closeAllForms();
    }
    // A second click on the open form sets the new mode's locks.
    openWith("BitBtn8", QStringLiteral("5"));
    // Going from "6 7 12 13" to "6 7 8" locks column 8 and opens 12 and 13, so the switch has to
    // lift old locks as well as set new ones.
    click("BitBtn11");
    EXPECT_EQ(frmkestowrite.get(), w);
    EXPECT_EQ(lockedColumns(), QStringLiteral("6 7 8"));
}

// Quotes stay as typed, an emptied number is written as 0 and an emptied text
// as an empty string.
TEST_F(WriteOff, TypedRowIsWrittenBound)
{
    run("execute procedure sp_kesto_updspqty(1)");
    // Both size lines get these values: on M they show that emptied cells really overwrite
    // something, on S that saving leaves the other row alone.
    run("update tbl_kesto_writeoff set lstqty = 4, swing_kesto = 'OLD' where seq = 1");
    ASSERT_TRUE(openWith("BitBtn11", QStringLiteral("5")));
    // RecNo counts from 1 and the grid's model from 0. If size M isn't found, row falls back to 0
    // and the next check stops the test.
    const int row = w->Query1->Locate("psiz", "M") ? w->Query1->RecNo() - 1 : 0;
    ASSERT_EQ(w->Query1->FieldByName("psiz")->AsString(), QStringLiteral("M"));
    // The columns typed below are h_kesto (11), dis_rem (15), lstqty (9), swing_kesto (13) and
    // swing (12). Delay Shipment at status 5 is used because 12 and 13 are locked in the other
    // modes.
    type(row, 11, QStringLiteral("K'B"));
    type(row, 15, QStringLiteral("it's \"cut\" -- twice"));
    type(row, 9, QString());
    type(row, 13, QString());
    type(row, 12, QStringLiteral("3"));
    wclick("BitBtn1");
    EXPECT_EQ(MessageService::texts(), QStringList());
    // Joining a null with || makes the whole result null, so this also proves that the emptied
    // swing_kesto is an empty string.
    EXPECT_EQ(value("select h_kesto || '|' || dis_rem || '|' || lstqty || '|' || swing_kesto || '|' || swing "
                    "from tbl_kesto_writeoff where seq = 1 and psiz = 'M'").toString(),
              QStringLiteral("K'B|it's \"cut\" -- twice|0||3"));
    // the other size line is untouched
    EXPECT_EQ(value("select lstqty || '|' || swing_kesto from tbl_kesto_writeoff where seq = 1 and psiz = 'S'").toString(),
              QStringLiteral("4|OLD"));
}

// Must show: the hold carried once.
TEST_F(WriteOff, ConfirmPathsByModeAndStatus)
{
    struct Case {
        const char* button;
        const char* status;
        int answer;
        const char* question;   // "" for none
        int cfm;                // confirmed rows afterwards
        const char* kb;         // K-B's size S notice quantity afterwards
    };
    // K-B starts at 30. Confirming at status 5 marks both rows; in Delay Shipment it also carries
    // the 7 delayed pieces, giving 37. At status 6 either mode carries the 10 held pieces, giving
    // 40, and marks no row as confirmed. Cancel leaves the quantity at 30 and confirms nothing.
    const Case cases[] = {
        {"BitBtn8", "5", mrOk, "Confirm these write-off & swing SKU?", 2, "30"},
        {"BitBtn11", "5", mrOk, "Confirm these write-off & swing SKU?", 2, "37"},
        {"BitBtn11", "5", mrCancel, "Confirm these write-off & swing SKU?", 0, "30"},
        {"BitBtn8", "6", mrOk, "Confirm swing the hold SKU?", 0, "40"},
        {"BitBtn11", "6", mrOk, "Confirm swing the hold SKU?", 0, "40"},
        {"BitBtn11", "6", mrCancel, "Confirm swing the hold SKU?", 0, "30"},
        {"BitBtn14", "6", mrOk, "The sample-taking report tool is not set up (kesto/sample_report in merovan.ini).", 0, "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 at %2").arg(QLatin1String(c.button), QLatin1String(c.status)).toStdString());
        // An earlier case may have raised K-B to 37 or 40, so its quantity and RWO total are put
        // back. Deleting the write-off rows also drops their confirmed and carried marks, which
        // would otherwise influence the next case.
        typed(2, QStringLiteral("S"), 30);
        run("execute procedure sp_kesto_updrwosqty(2)");
        run("delete from tbl_kesto_writeoff");
        holdAndDelay(QStringLiteral("K-B"), QStringLiteral("K-B"));
        ASSERT_TRUE(openWith(c.button, QString::fromLatin1(c.status)));
        // The answer is queued before the click, because the question is asked and answered while
        // the click is being handled.
        MessageService::pushAnswer(c.answer);
        wclick("BitBtn2");
        const QStringList texts = MessageService::texts();
        EXPECT_EQ(texts.isEmpty() ? QString() : texts.first(), QString::fromLatin1(c.question));
        EXPECT_EQ(num("select count(*) from tbl_kesto_writeoff where seq = 1 and cfm = 1"), c.cfm);
        EXPECT_EQ(sizeCol(2, QStringLiteral("S"), QStringLiteral("sqty")).toString(), QString::fromLatin1(c.kb));
        // the carried notice's RWO total and write-off rows follow
        EXPECT_EQ(num("select sum(sqty) from tbl_kesto_rwo where seq = 2"), num("select sum(sqty) from tbl_kesto_d where seq = 2"));
        UiTestUtil::closeAllForms();
    }
}

TEST_F(WriteOff, SamplePreviewWithoutDateStartsNothing)
{
    ASSERT_TRUE(openWith("BitBtn14", QStringLiteral("1")));
    // With the date cleared, Preview must stop at its message.
    w->DateTimePicker1->clear();
    wclick("BitBtn2");
    EXPECT_EQ(MessageService::texts(), QStringList{QStringLiteral("No sample Quantity!")});
}

// Must show: the hold carried once, with the sums before and after.
TEST_F(WriteOff, HoldIsCarriedOnceAndAnUnknownNoticeRefusesTheWholeCall)
{
    holdAndDelay(QStringLiteral("K-B"), QString());
    // A second target, K-D, takes 5 pieces of size M, so one call has to serve two notices.
    run("update tbl_kesto_writeoff set hqty = 5, h_kesto = 'K-D' where seq = 1 and psiz = 'M'");
    const QString before = sums();
    EXPECT_EQ(before, QStringLiteral("K-A M 80\nK-A S 120\nK-B M 0\nK-B S 30\n"
                                     "K-A lines 1 rwo 200\nK-B lines 1 rwo 30\nK-C lines 1 rwo 0\n"
                                     "K-A writeoff rows 2 held 0 delayed 0"));
    // The two procedures run as a pair, and the sums are read only after both. K-B's size S goes
    // from 30 to 40, its RWO total follows, and both lines of K-A are marked, which gives "held
    // 2".
    run("execute procedure sp_kesto_swinghold_01(1)");
    run("execute procedure sp_kesto_swinghold_ref(1)");
    const QString after = sums();
    // K-B's S gains the 10 held pieces; K-D gets the RWO line and the size line M with 5.
    EXPECT_EQ(after, QStringLiteral("K-A M 80\nK-A S 120\nK-B M 0\nK-B S 40\nK-D M 5\n"
                                    "K-A lines 1 rwo 200\nK-B lines 1 rwo 40\nK-C lines 1 rwo 0\nK-D lines 1 rwo 5\n"
                                    "K-A writeoff rows 2 held 2 delayed 0\nK-B writeoff rows 2 held 0 delayed 0\n"
                                    "K-D writeoff rows 1 held 0 delayed 0"));
    std::cout << "before:\n" << before.toStdString() << "\nafter:\n" << after.toStdString() << "\n";
    // a second run carries nothing
    run("execute procedure sp_kesto_swinghold_01(1)");
    run("execute procedure sp_kesto_swinghold_ref(1)");
    EXPECT_EQ(sums(), after);

    // Unknown targets: another plant's notice, a number no notice has, no number at all.
    for (const char* target : {"K-C", "K-Z", ""}) {
        SCOPED_TRACE(target);
        // Both lines were marked by the runs above and would be passed over. Clearing the marks
        // makes them due again, so the M line for K-D is a valid carry next to the unknown target
        // of the S line.
        run("update tbl_kesto_writeoff set h_ysw = 0 where seq = 1");
        run("update tbl_kesto_writeoff set h_kesto = :x1 where seq = 1 and psiz = 'S'", {QString::fromLatin1(target)});
        const QString held = sums();
        QString error;
        // The refusal is the expected result here, so the call must return false and hand back its
        // error text.
        EXPECT_FALSE(ExecuteOwnUnit(QStringLiteral("execute procedure sp_kesto_swinghold_01(1)"), {}, &error));
        EXPECT_TRUE(error.contains(QLatin1String("nothing was carried"))) << error.toStdString();
        EXPECT_EQ(sums(), held);   // the M line's 5 for K-D was not carried either
    }
}

TEST_F(WriteOff, DelayIsCarriedOnce)
{
    holdAndDelay(QString(), QStringLiteral("K-B"));
    // With the held quantity at 0, only the delayed 7 pieces are left to carry.
    run("update tbl_kesto_writeoff set hqty = 0 where seq = 1");
    // Both rounds expect the same figures: 30 + 7 = 37, where a second carry would give 44. The
    // mark sum is 1 because only size S has a delay.
    for (int i = 0; i < 2; ++i) {
        run("execute procedure sp_kesto_swingbalance_01(1)");
        run("execute procedure sp_kesto_swingbalance_ref(1)");
        EXPECT_EQ(sizeCol(2, QStringLiteral("S"), QStringLiteral("sqty")).toInt(), 37);
        EXPECT_EQ(num("select sum(ysw) from tbl_kesto_writeoff where seq = 1"), 1);
    }
}

// The configured tool gets one argument per field; the last is 0 only when
// the notice is acted.
TEST_F(WriteOff, SampleToolReceivesItsArguments)
{
    QTemporaryDir dir(TestDb::workDir() + QStringLiteral("/sampletool-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    const QString script = dir.filePath(QStringLiteral("tool.sh"));
    const QString out = dir.filePath(QStringLiteral("args.txt"));
    {
        // The inner block closes the script before it is run; a file still open for writing may be
        // refused for execution.
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script writes each argument in brackets on its own line, so an empty or split
        // argument would show. It fills a ".part" file and renames it at the end, so once the
        // output file exists it is complete.
        f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > '%1.part'\nmv '%1.part' '%1'\n")
                    .arg(out)
                    .toUtf8());
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    SiteSettings::instance().setValue(QStringLiteral("kesto/sample_tool"), script);
    for (const char* status : {"5", "6"}) {
        SCOPED_TRACE(status);
        // Without this, the second round would find the first round's file at once and read the
        // old arguments.
        QFile::remove(out);
        ASSERT_TRUE(openWith("BitBtn14", QString::fromLatin1(status)));
        ASSERT_TRUE(w->Query1->Locate("psiz", "S"));
        DataGrid* g = w->DBGridEh1;
        QApplication::setActiveWindow(w);
        const QModelIndex idx = g->model()->index(w->Query1->RecNo() - 1, 6);
        g->setCurrentIndex(idx);
        // The click must hit the edit button inside the cell, which is made current first. Column
        // 6 is locked at status 6, yet the button has to start the tool there too.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->editButtonRect(g->visualRect(idx)).center());
        UiTestUtil::flushEvents();
        // The tool runs as a process of its own, so the test waits up to 10 seconds for its
        // output.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(f.readAll()),
                  QStringLiteral("[SL]\n[1]\n[K-A]\n[CUS1P1]\n[W1]\n[R1]\n[01]\n[S]\n[%1]\n")
                      .arg(QLatin1String(status) == QLatin1String("6") ? 0 : 1));
        UiTestUtil::closeAllForms();
    }
    // The settings object is shared and outlives this test, whose script is deleted along with its
    // directory.
    SiteSettings::instance().setValue(QStringLiteral("kesto/sample_tool"), QString());
}

TEST_F(WriteOff, ExportAfterACancelledDialogWritesNothing)
{
    QTemporaryDir dir(TestDb::workDir() + QStringLiteral("/woexport-XXXXXX"));
    holdAndDelay(QStringLiteral("K-B"), QString());
    ASSERT_TRUE(openWith("BitBtn8", QStringLiteral("5")));
    // No text at all stands for a cancelled file dialog; the path queued further down is the
    // answer to the second click.
    MessageService::pushText(std::nullopt);
    wclick("BitBtn3");
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    const QString file = dir.filePath(QStringLiteral("wo.xls"));
    MessageService::pushText(file);
    wclick("BitBtn3");
    XlsxReadBack x;
    // The name is given as wo.xls, but the export is written as wo.xlsx. Its 3 rows are the
    // heading and the two sizes.
    ASSERT_TRUE(x.load(dir.filePath(QStringLiteral("wo.xlsx"))));
    EXPECT_EQ(x.text("A1"), QStringLiteral("PROJECT"));
    EXPECT_EQ(x.text("L1"), QStringLiteral("HOLD_QTY"));
    EXPECT_EQ(x.maxRow(), 3);
}

// From the write-off form the remarks are written with the notice; from the
// selection's side they cannot be changed.
TEST_F(WriteOff, DefectNotepad)
{
    ASSERT_TRUE(openWith("BitBtn8", QStringLiteral("5")));
    wclick("BitBtn4");
    Tfrmkesto_defectnotepad* n = frmkesto_defectnotepad.get();
    ASSERT_TRUE(n);
    EXPECT_EQ(n->Label1->text(), QStringLiteral("KESTO"));
    EXPECT_EQ(n->DBText1->text(), QStringLiteral("K-A"));
    QApplication::setActiveWindow(n);
    // The click gives the memo the focus before typing. The quotes in the remark must reach the
    // database unchanged.
    QTest::mouseClick(n->DBMemo1->viewport(), Qt::LeftButton);
    QTest::keyClicks(n->DBMemo1, QStringLiteral("torn 'seam'"));
    QTest::mouseClick(formCtl<QPushButton>(n, "BitBtn1"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    EXPECT_EQ(value("select ds_marks from tbl_kesto_m where seq = 1").toString(), QStringLiteral("torn 'seam'"));
    n->Close();
    UiTestUtil::flushEvents();
    // The notepad is opened directly on the notice form's data source, with the flag that selects
    // the read-only side. The first window was closed before this, so n has to be fetched again.
    OpenDefectNotepad(f->DataSource1, true);
    n = frmkesto_defectnotepad.get();
    ASSERT_TRUE(n);
    EXPECT_EQ(n->Label1->text(), QStringLiteral("SELKESTO"));
    EXPECT_TRUE(n->DBMemo1->isReadOnly());
}

} // namespace writeoff_tests
