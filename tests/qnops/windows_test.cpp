// The QN operation windows on the open planning board: the split window and
// its size breakdown, the workshop process dialog with its halt note, and the
// SQN split at a halt, driven through their controls.
#include "tests/worksheet/boardline_fixture.h"

#include "tests/customer/gridinput.h"

#include "board/qnops/Tfrmcmfp.h"
#include "board/qnops/Tfrmcmfp1.h"
#include "board/qnops/Tfrmqnhalt.h"
#include "board/qnops/Tfrmsellws.h"
#include "board/qnops/Tfrmxgsl.h"
#include "board/qnops/Tfrmxgsl1.h"
#include "board/qnrow/qnwrite.h"

#include "tests/common/pdftext.h"

#include "platform/data/connection.h"
#include "platform/report/report.h"
#include "platform/ui/radiogroup.h"
#include "app/language/silang.h"
#include "app/session/session.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <functional>
#include <memory>

#include <QDir>
#include <QTemporaryDir>

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QSqlError>
#include <QSqlQuery>

namespace qnops_windows_tests {

// A control of a window by its old name.
template <class T>
T* cw(QWidget* form, const char* name)
{
    T* c = form ? form->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_TRUE(c) << name;
    return c;
}

class QnWindowsTest : public BoardLineTest {
protected:
    void SetUp() override
    {
        BoardLineTest::SetUp();
        // QN TQN1/2 of 500 pieces numbered 1/2 in an RWO colour of three sizes, QN 4 its 2/2.
        run("update tblshedule set scqty = 500, qty = 500, fccs = '1/2', j2_job = 'W1', rwo = '1/1', rid = 7, "
            "trs = 20, ewf = 0, esah = 0, mantbl = 0, yqlcrq = timestamp '2027-03-01 00:00:00' "
            "where pline = 'TQN1' and seq = 2");
        run("update tblshedule set fccs = '2/2', j2_job = 'W1', rwo = '1/1', trs = 20, ewf = 0, esah = 0, mantbl = 0, "
            "yqlcrq = timestamp '2027-03-01 00:00:00' where pline = 'TQN1' and seq = 4");
        const int sizes[][2] = {{1, 300}, {2, 200}, {3, 100}};
        for (auto [did, qty] : sizes)
            run("insert into tbl_rwo_size (j_no, ordline, j2_job, acol, rwo, did, cup, siz, qty) "
                "values ('CUS1P1', 1, 'W1', '01', '1/1', :x1, '', :x2, :x3)", {did, QString::number(did * 10), qty});
        run("insert into tbl_sop (sopno, ordline, j_no, j2_job, rwo, rid, acol, qty, rqty, flag1) "
            "values ('SO1', 1, 'CUS1P1', 'W1', '1/1', 7, '01', 900, 100, '0')");
        run("execute procedure sp_tbllwo('TQN1', 2)");
        run("insert into tbl_schstatus (pline, seq, sta2) values ('TQN1', 2, 'Active')");
        ASSERT_NE(openBoard(), nullptr);
        loadBoth("TQN1", 2);
    }
    // The split window opened from the main window's tool button on the board's QN.
    Tfrmxgsl* openSplit()
    {
        b()->activateWindow();
        flush();
        w->tbn8Click();
        flush();
        EXPECT_TRUE(frmxgsl) << "split window";
        return frmxgsl.get();
    }
    void click(QWidget* form, const char* name)
    {
        QAbstractButton* bt = formCtl<QAbstractButton>(form, name);
        ASSERT_TRUE(bt);
        bt->click();
        flush();
    }
    // A mouse click on the button at its position, as the user presses it.
    void press(QWidget* form, const char* name)
    {
        QAbstractButton* bt = formCtl<QAbstractButton>(form, name);
        ASSERT_TRUE(bt);
        QTest::mouseClick(bt, Qt::LeftButton, {}, bt->rect().center());
        flush();
    }
    // Clicks the board's row of QN `key` ("TQN1/4") in its grid: the cursor moves there.
    void clickBoardRow(const QString& key)
    {
        const int row = boardKeys().indexOf(key);
        ASSERT_GE(row, 0) << key.toStdString();
        BandedView* v = b()->cxView1;
        int col = -1;
        for (int c = v->frozenCols(); c < v->columnCount() && col < 0; ++c)
            if (v->column(c).visible() && !v->column(c).editButton() && !v->column(c).isCheckBox()) col = c;
        ASSERT_GE(col, 0);
        const QModelIndex ix = v->model()->index(row, col);
        v->scrollTo(ix);
        const QRect r = v->visualRect(ix);
        ASSERT_TRUE(r.isValid());
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
        flush();
    }
    // What a split or move must keep: per size of the colour "did:Σpqty/Σtqty/Σttqty",
    // and Σ scqty of the colour's QNs.
    QStringList colourSums()
    {
        ClientDataSet q;
        q.OpenWith("select did, sum(coalesce(pqty, 0)), sum(coalesce(tqty, 0)), sum(coalesce(ttqty, 0)) from tbl_lwo "
                   "where j_no = 'CUS1P1' and acol = '01' group by did order by did");
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << QString("%1:%2/%3/%4").arg(q.Fields(0)->AsInteger()).arg(q.Fields(1)->AsInteger())
                       .arg(q.Fields(2)->AsInteger()).arg(q.Fields(3)->AsInteger());
        out << "scqty:" + scalar("select sum(scqty) from tblshedule where j_no = 'CUS1P1' and acol = '01'").toString();
        return out;
    }
    // Opens the split window on TQN1/2, clicks TQN1/4 on the board, types line
    // TQN2 and `qty`, presses `button`: TQN1/2 keeps `left` (0: moved away),
    // TQN1/4 and the colour's sums stay as they were.
    void splitWithCursorMoved(const char* button, int qtyTyped, int left)
    {
        const QStringList before = colourSums();
        // QN 4 keeps its pieces and identity (its dates follow the re-scheduled line,
        // its number k/n the colour's new count).
        auto kept = [this] {
            const QVariantMap r = qn("TQN1", 4);
            QStringList out;
            for (const char* f : {"scqty", "qty", "j_no", "j2_job", "rwo", "acol", "flag3", "flag4"})
                out << r.value(f).toString();
            return out;
        };
        const QStringList other = kept();
        const int lines2 = scalar("select count(*) from tblshedule where pline = 'TQN2'").toInt();
        Tfrmxgsl* x = openSplit();
        ASSERT_TRUE(x);
        EXPECT_EQ(cw<QLabel>(x, "LabelQn")->text(), "QN TQN1/2 (1/2)");
        clickBoardRow("TQN1/4");
        ASSERT_EQ(current(), "TQN1/4");
        EXPECT_EQ(cw<QLabel>(x, "LabelQn")->text(), "QN TQN1/2 (1/2)");
        QComboBox* line = cw<QComboBox>(x, "ComboBox1");
        line->setFocus();
        QTest::keyClicks(line, "TQN2");
        QSpinBox* qty = cw<QSpinBox>(x, "SpinEdit1");
        qty->setFocus();
        qty->selectAll();
        QTest::keyClicks(qty, QString::number(qtyTyped));
        QTest::keyClick(qty, Qt::Key_Tab);
        press(x, button);
        if (left > 0)
            EXPECT_EQ(qn("TQN1", 2).value("scqty").toInt(), left);
        else
            EXPECT_TRUE(qn("TQN1", 2).isEmpty());
        EXPECT_EQ(scalar("select count(*) from tblshedule where pline = 'TQN2'").toInt(), lines2 + 1);
        EXPECT_EQ(scalar("select sum(scqty) from tblshedule where pline = 'TQN2' and seq > 1").toInt(), qtyTyped);
        EXPECT_EQ(kept(), other);
        EXPECT_EQ(colourSums(), before);
    }
};

// Part of a QN split off by "SKU B/D": the per-size rule of the breakdown
// window, its total as "Split Qty", and the split that follows it.
TEST_F(QnWindowsTest, SplitWithSizeBreakdown)
{
    run("update tbl_lwo set tqty = 60, ttqty = 40, cmp = 0 where pline = 'TQN1' and seq = 2 and did = 3");
    run("update tbl_lwo set pqty = 100 where pline = 'TQN1' and seq = 2 and did = 3");
    run("update tbl_lwo set pqty = 233 where pline = 'TQN1' and seq = 2 and did = 1");
    Tfrmxgsl* x = openSplit();
    ASSERT_TRUE(x);
    EXPECT_EQ(cw<QLineEdit>(x, "Edit1")->text(), "500");
    EXPECT_EQ(cw<QSpinBox>(x, "SpinEdit1")->value(), 500);
    click(x, "SpeedButton1");
    ASSERT_TRUE(frmcmfp);
    DataGrid* g = cw<DataGrid>(frmcmfp.get(), "DBGridEh1");
    EXPECT_FALSE(g->column("mqty1").visible());
    EXPECT_FALSE(g->column("tmqty").visible());
    EXPECT_EQ(g->column("mqty").title(), "QN Transfer Qty");
    // size 3 (pqty 100, picked 60, T1 40): transfers of 30 and 70, then picking complete and 20.
    struct Case { int transfer; bool picked; const char* after; };
    const Case cases[] = {{30, false, "70/0/0"}, {70, false, "30/30/10"}, {20, true, "40/20/0"}};
    ClientDataSet* q = frmcmfp->Query1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transfer);
        ASSERT_TRUE(q->Locate("did", 3));
        q->Edit();
        q->FieldByName("cmp")->setValue(c.picked ? 1 : 0);
        q->Post();
        gridinput::typeInto(g, "mqty", QString::number(c.transfer));
        click(frmcmfp.get(), "BitBtn1");   // Submit posts the row, the window stays
        ASSERT_TRUE(frmcmfp);
        EXPECT_EQ(scalar("select tmqty || '/' || tq1 || '/' || tq2 from tbl_lwo_tmp where did = 3").toString(), c.after);
    }
    // The total transferred is the split quantity.
    EXPECT_EQ(cw<QSpinBox>(x, "SpinEdit1")->value(), 20);
    ASSERT_TRUE(q->Locate("did", 1));
    gridinput::typeInto(g, "mqty", "80");
    // Moving to another row posts the row too.
    ASSERT_TRUE(q->Locate("did", 2));
    EXPECT_EQ(cw<QSpinBox>(x, "SpinEdit1")->value(), 100);
    click(frmcmfp.get(), "BitBtn2");
    EXPECT_FALSE(frmcmfp);

    cw<QComboBox>(x, "ComboBox1")->setEditText("TQN2");
    click(x, "BitBtn1");
    EXPECT_FALSE(frmxgsl);
    EXPECT_EQ(qn("TQN1", 2).value("scqty").toInt(), 400);
    const int newSeq = scalar("select max(seq) from tblshedule where pline = 'TQN2'").toInt();
    EXPECT_EQ(qn("TQN2", newSeq).value("scqty").toInt(), 100);
    EXPECT_EQ(value("select pqty || '/' || tqty || '/' || ttqty from tbl_lwo where pline = 'TQN2' and seq = :x1 "
                    "and did = 3", {newSeq}).toString(), "20/20/0");
    EXPECT_EQ(value("select pqty from tbl_lwo where pline = 'TQN2' and seq = :x1 and did = 1", {newSeq}).toInt(), 80);
    // The stamp served its split: the next split of the QN divides in proportion.
    EXPECT_EQ(scalar("select count(*) from tbl_lwo_tmp").toInt(), 0);
    EXPECT_TRUE(boardKeys().contains(QString("TQN2/%1").arg(newSeq)));
}

// "Split Qty" typed after "SKU B/D" no longer matches the breakdown: the
// breakdown is dropped and the user told; the split then divides the sizes
// in proportion to the typed quantity.
TEST_F(QnWindowsTest, RetypedSplitQtyClearsTheBreakdown)
{
    Tfrmxgsl* x = openSplit();
    ASSERT_TRUE(x);
    click(x, "SpeedButton1");
    ASSERT_TRUE(frmcmfp);
    DataGrid* g = cw<DataGrid>(frmcmfp.get(), "DBGridEh1");
    ASSERT_TRUE(frmcmfp->Query1->Locate("did", 1));
    gridinput::typeInto(g, "mqty", "80");
    click(frmcmfp.get(), "BitBtn1");
    QSpinBox* spin = cw<QSpinBox>(x, "SpinEdit1");
    EXPECT_EQ(spin->value(), 80);
    click(frmcmfp.get(), "BitBtn2");
    MessageService::clear();
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, "70");
    flush();
    EXPECT_EQ(spin->value(), 70);
    EXPECT_EQ(MessageService::last().text,
              "Split Qty no longer matches the size breakdown (80): the breakdown is cleared.");
    cw<QComboBox>(x, "ComboBox1")->setEditText("TQN2");
    click(x, "BitBtn1");
    EXPECT_FALSE(frmxgsl);
    const int newSeq = scalar("select max(seq) from tblshedule where pline = 'TQN2'").toInt();
    EXPECT_EQ(qn("TQN2", newSeq).value("scqty").toInt(), 70);
    EXPECT_EQ(value("select sum(pqty) from tbl_lwo where pline = 'TQN2' and seq = :x1", {newSeq}).toInt(), 70);
    EXPECT_EQ(scalar("select sum(pqty) from tbl_lwo where pline = 'TQN1' and seq = 2").toInt(), 430);
}

// OK with the whole quantity moves the QN; "Transfer to another line" does
// the same and keeps the window open; a move another user blocks changes
// nothing and says so.
TEST_F(QnWindowsTest, WholeMoveAndTransfer)
{
    run("insert into tbl_notepad (dt, rm, pline, pseq) values (date '2027-03-01', 'Note', 'TQN1', 2)");
    QSqlDatabase other = Databases::openExtra(Databases::schedulingConfig(), "qnops_windows_second");
    {
        Tfrmxgsl* x = openSplit();
        ASSERT_TRUE(x);
        cw<QComboBox>(x, "ComboBox1")->setEditText("TQN2");
        ASSERT_TRUE(other.transaction());
        QSqlQuery lock(other);
        ASSERT_TRUE(lock.exec("update tbl_schstatus set sta2 = sta2 where pline = 'TQN1' and seq = 2"))
            << lock.lastError().text().toStdString();
        MessageService::clear();
        click(x, "BitBtn1");
        EXPECT_EQ(MessageService::last().text, "Can not save!");
        EXPECT_TRUE(frmxgsl);
        other.rollback();
        EXPECT_EQ(qn("TQN1", 2).value("scqty").toInt(), 500);
        EXPECT_EQ(scalar("select count(*) from tblshedule where pline = 'TQN2'").toInt(), 1);
        EXPECT_EQ(scalar("select count(*) from tbl_lwo where pline = 'TQN1' and seq = 2").toInt(), 3);

        click(x, "BitBtn1");
        EXPECT_FALSE(frmxgsl);
        EXPECT_TRUE(qn("TQN1", 2).isEmpty());
        EXPECT_EQ(qn("TQN2", 2).value("scqty").toInt(), 500);
        EXPECT_EQ(scalar("select count(*) from tbl_lwo where pline = 'TQN2' and seq = 2").toInt(), 3);
        EXPECT_EQ(scalar("select count(*) from tbl_notepad where pline = 'TQN2' and pseq = 2").toInt(), 1);
        EXPECT_EQ(scalar("select count(*) from tbl_schstatus where pline = 'TQN2' and seq = 2").toInt(), 1);
        EXPECT_FALSE(boardKeys().contains("TQN1/2"));
        EXPECT_TRUE(boardKeys().contains("TQN2/2"));
    }
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase("qnops_windows_second");

    // The transfer works on the board's current QN and leaves the window open.
    ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{"TQN1", 4}));
    const QString number = qn("TQN1", 4).value("fccs").toString();   // by start: the moved QN kept its start
    EXPECT_TRUE(number == "1/2" || number == "2/2") << number.toStdString();
    Tfrmxgsl* x = openSplit();
    ASSERT_TRUE(x);
    cw<QComboBox>(x, "ComboBox1")->setEditText("TQN2");
    click(x, "BitBtn3");
    EXPECT_TRUE(frmxgsl);
    EXPECT_TRUE(qn("TQN1", 4).isEmpty());
    EXPECT_EQ(qn("TQN2", 3).value("fccs").toString(), number);
    // The own line does nothing.
    ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{"TQN1", 3}));
    cw<QComboBox>(x, "ComboBox1")->setEditText("TQN1");
    click(x, "BitBtn3");
    click(x, "BitBtn1");
    EXPECT_TRUE(frmxgsl);
    EXPECT_FALSE(qn("TQN1", 3).isEmpty());
}

// The split window acts on the QN it was opened for and shows it: the board's
// cursor moved to another QN by a click meanwhile, OK splits the shown QN and
// nothing else changes; "Transfer to another line" likewise moves the shown QN.
TEST_F(QnWindowsTest, SplitActsOnTheShownQnWhenTheCursorMoves) { splitWithCursorMoved("BitBtn1", 200, 300); }
TEST_F(QnWindowsTest, TransferActsOnTheShownQnWhenTheCursorMoves) { splitWithCursorMoved("BitBtn3", 500, 0); }

// A QN another user changed after the split window opened: OK and Transfer
// are refused with the row-version message, nothing moves, the board shows
// the QN as it now is; the next OK acts on it.
TEST_F(QnWindowsTest, SplitOfAQnChangedSinceOpeningIsRefusedAndReloaded)
{
    const QStringList before = colourSums();
    Tfrmxgsl* x = openSplit();
    ASSERT_TRUE(x);
    const int lines2 = scalar("select count(*) from tblshedule where pline = 'TQN2'").toInt();
    run("update tblshedule set flag5 = 'X' where pline = 'TQN1' and seq = 2");   // another user's edit
    QComboBox* line = cw<QComboBox>(x, "ComboBox1");
    line->setFocus();
    QTest::keyClicks(line, "TQN2");
    QSpinBox* qty = cw<QSpinBox>(x, "SpinEdit1");
    qty->setFocus();
    qty->selectAll();
    QTest::keyClicks(qty, "200");
    QTest::keyClick(qty, Qt::Key_Tab);
    for (const char* button : {"BitBtn1", "BitBtn3"}) {
        SCOPED_TRACE(button);
        if (QString(button) == "BitBtn3")
            run("update tblshedule set flag5 = 'Y' where pline = 'TQN1' and seq = 2");
        MessageService::clear();
        press(x, button);
        EXPECT_EQ(MessageService::texts(), QStringList{QnChangedText()});
        EXPECT_TRUE(frmxgsl);
        EXPECT_EQ(qn("TQN1", 2).value("scqty").toInt(), 500);
        EXPECT_EQ(scalar("select count(*) from tblshedule where pline = 'TQN2'").toInt(), lines2);
        EXPECT_EQ(colourSums(), before);
        ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{"TQN1", 2}));
        EXPECT_EQ(b()->tblshedule->FieldByName("flag5")->AsString(), QString(button) == "BitBtn1" ? "X" : "Y");
    }
    MessageService::clear();
    press(x, "BitBtn1");
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_EQ(qn("TQN1", 2).value("scqty").toInt(), 300);
    EXPECT_EQ(scalar("select count(*) from tblshedule where pline = 'TQN2'").toInt(), lines2 + 1);
    EXPECT_EQ(colourSums(), before);
}

// Back to Waiting for Scheduling: part and whole; refused without an open waiting line.
// The split window is a dialog of the board's window. A line picked from its
// list stays picked (the list is not rebuilt when the focus comes back from
// it); OK and Transfer without a line say what they need and change nothing.
TEST_F(QnWindowsTest, PickedLineStaysAndOkWithoutALineSaysSo)
{
    Tfrmxgsl* x = openSplit();
    ASSERT_TRUE(x);
    EXPECT_EQ(x->parentWidget(), b()->window());
    EXPECT_EQ(x->windowType(), Qt::Dialog);
    auto* combo = cw<QComboBox>(x, "ComboBox1");
    x->activateWindow();
    combo->setFocus(Qt::TabFocusReason);
    flush();
    const int at = combo->findText("TQN2");
    ASSERT_GE(at, 0) << "the list is filled on entry";
    combo->showPopup();
    flush();
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(list->isVisible());
    list->setCurrentIndex(list->model()->index(at, 0));
    QTest::keyClick(list, Qt::Key_Return);
    flush();
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(combo->currentText(), "TQN2");
    EXPECT_EQ(combo->currentIndex(), at);
    // Leaving and entering again refills the list and keeps the line.
    cw<QSpinBox>(x, "SpinEdit1")->setFocus(Qt::TabFocusReason);
    combo->setFocus(Qt::TabFocusReason);
    flush();
    EXPECT_EQ(combo->currentText(), "TQN2");

    const int qns = scalar("select count(*) from tblshedule").toInt();
    for (const char* button : {"BitBtn1", "BitBtn3"}) {
        SCOPED_TRACE(button);
        combo->setEditText(QString());
        MessageService::clear();
        click(x, button);
        EXPECT_EQ(MessageService::texts(), QStringList{"Choose a line."});
        EXPECT_TRUE(frmxgsl);
        EXPECT_EQ(qn("TQN1", 2).value("scqty").toInt(), 500);
        EXPECT_EQ(scalar("select count(*) from tblshedule").toInt(), qns);
    }
    // The dialog goes with the board.
    b()->Close();
    flush();
    EXPECT_FALSE(frmxgsl);
}

TEST_F(QnWindowsTest, BackToWaiting)
{
    struct Case { const char* name; const char* setup; int qty; int qnAfter; int waitingAfter; const char* message; };
    const Case cases[] = {
        {"part", "", 120, 380, 220, nullptr},
        {"whole", "", 500, -1, 600, nullptr},
        {"no waiting line", "update tbl_sop set flag1 = '1'", 120, 500, 100, "Can not save!"},
        {"whole, confirmed", "update or insert into tbl_lwo_dt (pline, seq, cfmd) values ('TQN1', 2, 1) matching (pline, seq)",
         500, 500, 100, "QN TQN1/2 has confirmed picked quantities: split or move it instead."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run("update tbl_sop set rqty = 100, flag1 = '0'");
        if (*c.setup) run(c.setup);
        if (qn("TQN1", 2).isEmpty()) {
            run("execute procedure sp_qn_copyrow('TQN1', 4, 'TQN1', 2, 500, 'M', null)");
            run("update tblshedule set rid = 7, fccs = '1/2' where pline = 'TQN1' and seq = 2");
        }
        run("update tblshedule set scqty = 500 where pline = 'TQN1' and seq = 2");
        loadBoth("TQN1", 2);
        Tfrmxgsl* x = openSplit();
        ASSERT_TRUE(x);
        cw<QRadioButton>(x, "opt2")->setChecked(true);
        cw<QSpinBox>(x, "SpinEdit1")->setValue(c.qty);
        MessageService::clear();
        click(x, "BitBtn1");
        const QVariantMap r = qn("TQN1", 2);
        EXPECT_EQ(r.isEmpty() ? -1 : r.value("scqty").toInt(), c.qnAfter);
        EXPECT_EQ(scalar("select rqty from tbl_sop where sopno = 'SO1'").toInt(), c.waitingAfter);
        if (c.message) {
            EXPECT_EQ(MessageService::last().text, c.message);
        } else {
            EXPECT_FALSE(frmxgsl);
        }
        if (frmxgsl) frmxgsl->Close();
        flush();
    }
}

// The SQN case: QN 1/2 of 500 halted with 200 planned to stay gives an SQN of
// 300 numbered 1/2d on the chosen line; the QN keeps 200 as 1/2u, "x1".
TEST_F(QnWindowsTest, SqnSplitAtAHaltThroughTheWindows)
{
    run("insert into line_shjs (pline, seq, dseq, flag, diff) values ('TQN1', 2, 1, '0', 120)");
    Tfrmsellws::open(*b(), false);
    ASSERT_TRUE(frmsellws);
    Tfrmsellws* d = frmsellws.get();
    cw<RadioGroup>(d, "xh2")->setItemIndex(0);
    cw<DateEdit>(d, "DateEdit1")->setDate2(QDate(2027, 3, 3));
    cw<QLineEdit>(d, "Edit1")->setText("4.5");
    // A halt needs its note first.
    MessageService::clear();
    click(d, "BitBtn1");
    EXPECT_EQ(MessageService::last().text, "Please input instruction/reason first when QN halt!");
    EXPECT_FALSE(frmxgsl1);
    click(d, "BitBtn2");
    ASSERT_TRUE(frmqnhalt);
    cw<QPlainTextEdit>(frmqnhalt.get(), "DBMemo1")->setFocus();
    QTest::keyClicks(cw<QPlainTextEdit>(frmqnhalt.get(), "DBMemo1"), "Cut at sewing, it's urgent");
    click(frmqnhalt.get(), "BitBtn1");
    EXPECT_EQ(scalar("select instru || '|' || cutoff from tbl_qnhalt_notepad where pline = 'TQN1' and seq = 2")
                  .toString(), "Cut at sewing, it's urgent|Sewn");
    frmqnhalt->Close();
    flush();

    click(d, "BitBtn1");
    ASSERT_TRUE(frmxgsl1);
    Tfrmxgsl1* s = frmxgsl1.get();
    EXPECT_EQ(cw<QComboBox>(s, "ComboBox1")->currentText(), "SBSL");
    EXPECT_EQ(cw<QSpinBox>(s, "SpinEdit1")->value(), 380);   // less the 120 sewn
    EXPECT_EQ(cw<QLineEdit>(s, "Edit1")->text(), "500");
    EXPECT_EQ(cw<QLabel>(s, "Label3")->text(), "0");
    EXPECT_FALSE(cw<QGroupBox>(s, "GroupBox2")->isEnabled());
    EXPECT_EQ(scalar("select sta4 from tbl_schstatus where pline = 'TQN1' and seq = 2").toString(), "x");

    click(s, "SpeedButton1");
    ASSERT_TRUE(frmcmfp1);
    DataGrid* g = cw<DataGrid>(frmcmfp1.get(), "DBGridEh1");
    EXPECT_FALSE(g->column("tpqty").visible());
    // 200 stay: 100, 67, 33 of 250, 167, 83.
    const int stay[][2] = {{1, 100}, {2, 67}, {3, 33}};
    for (auto [did, q] : stay) {
        ASSERT_TRUE(frmcmfp1->Query1->Locate("did", did));
        gridinput::typeInto(g, "mqty1", QString::number(q));
    }
    click(frmcmfp1.get(), "BitBtn1");
    EXPECT_FALSE(frmcmfp1);
    EXPECT_EQ(cw<QSpinBox>(s, "SpinEdit1")->value(), 300);
    EXPECT_EQ(cw<QLabel>(s, "Label3")->text(), "1");

    cw<QComboBox>(s, "ComboBox1")->setEditText("TQN2");
    click(s, "BitBtn1");
    EXPECT_FALSE(frmxgsl1);
    EXPECT_FALSE(frmsellws);
    const QVariantMap q = qn("TQN1", 2);
    EXPECT_EQ(q.value("scqty").toInt(), 200);
    EXPECT_EQ(q.value("fccs").toString(), "1/2u");
    EXPECT_EQ(q.value("flag3").toString(), "x1");
    const int sqn = scalar("select seq from tblshedule where pline = 'TQN2' and fccs = '1/2d'").toInt();
    ASSERT_GT(sqn, 0);
    const QVariantMap r = qn("TQN2", sqn);
    EXPECT_EQ(r.value("scqty").toInt(), 300);
    EXPECT_EQ(r.value("flag3").toString(), "!h1");
    EXPECT_FALSE(r.value("flag4").toString().isEmpty());
    EXPECT_EQ(scalar("select sta3 from tbl_schstatus where pline = 'TQN1' and seq = 2").toString(), "H1");
    EXPECT_EQ(value("select sum(pqty) from tbl_lwo where pline = 'TQN2' and seq = :x1", {sqn}).toInt(), 300);
    EXPECT_EQ(scalar("select sum(pqty) from tbl_lwo where pline = 'TQN1' and seq = 2").toInt(), 200);
    // The board was reloaded with both.
    EXPECT_TRUE(boardKeys().contains(QString("TQN2/%1").arg(sqn)));
}

// Submit without a submitted breakdown closes both windows and writes nothing.
TEST_F(QnWindowsTest, SqnSplitWithoutBreakdownWritesNothing)
{
    run("insert into tbl_qnhalt_notepad (pline, seq, cutoff) values ('TQN1', 2, 'Sewn')");
    Tfrmsellws::open(*b(), true);
    ASSERT_TRUE(frmsellws);
    EXPECT_FALSE(cw<QRadioButton>(frmsellws.get(), "xh1")->isEnabled());
    EXPECT_EQ(cw<RadioGroup>(frmsellws.get(), "xh2")->ItemIndex(), 0);
    cw<DateEdit>(frmsellws.get(), "DateEdit1")->setDate2(QDate(2027, 3, 3));
    cw<QLineEdit>(frmsellws.get(), "Edit1")->setText("1");
    click(frmsellws.get(), "BitBtn1");
    ASSERT_TRUE(frmxgsl1);
    cw<QComboBox>(frmxgsl1.get(), "ComboBox1")->setEditText("TQN2");
    click(frmxgsl1.get(), "BitBtn1");
    EXPECT_FALSE(frmxgsl1);
    EXPECT_FALSE(frmsellws);
    EXPECT_EQ(qn("TQN1", 2).value("scqty").toInt(), 500);
    EXPECT_EQ(scalar("select count(*) from tblshedule where pline = 'TQN2'").toInt(), 1);
}

// Activations keep the line's count in every active QN; completion checks.
TEST_F(QnWindowsTest, WorkshopProcess)
{
    auto submit = [&](int seq, const char* choice, const QDate& d, double sect) {
        ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{"TQN1", seq}));
        Tfrmsellws::open(*b(), false);
        ASSERT_TRUE(frmsellws);
        TForm* u = frmsellws.get();
        cw<QRadioButton>(u, QString(choice) == "Active" ? "xh1" : QString(choice) == "Re-Active" ? "xh3" : "xh4")->setChecked(true);
        cw<DateEdit>(u, "DateEdit1")->setDate2(d);
        cw<QLineEdit>(u, "Edit1")->setText(QString::number(sect));
        click(frmsellws.get(), "BitBtn1");
        frmsellws->Close();
        flush();
    };
    for (int seq : {1, 2, 3}) submit(seq, "Active", QDate(2027, 3, 1), 2);
    for (int seq : {1, 2, 3}) {
        SCOPED_TRACE(seq);
        EXPECT_EQ(qn("TQN1", seq).value("flag3").toString(), "3s");
        EXPECT_EQ(qn("TQN1", seq).value("flag31a").toString(), "3s");
    }
    EXPECT_EQ(scalar("select usr from tblshedule_stime where pline = 'TQN1' and seq = 2").toString().toUpper(), "ADMIN");
    // Ten active QNs count as such; a last group keeps its mark.
    for (int seq = 10; seq < 17; ++seq)
        run("execute procedure sp_qn_copyrow('TQN1', 4, 'TQN1', :x1, 10, 'M', null)", {seq});
    run("update tblshedule set flag3 = '1s', yzh = 0 where pline = 'TQN1' and seq between 10 and 16");
    loadBoth("TQN1", 4);
    ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{"TQN1", 4}));
    Tfrmsellws::open(*b(), false);
    cw<QRadioButton>(frmsellws.get(), "xh1")->setChecked(true);
    cw<QComboBox>(frmsellws.get(), "ComboBox3")->setCurrentText("Last Group");
    cw<DateEdit>(frmsellws.get(), "DateEdit1")->setDate2(QDate(2027, 3, 2));
    cw<QLineEdit>(frmsellws.get(), "Edit1")->setText("1");
    click(frmsellws.get(), "BitBtn1");
    frmsellws->Close();
    flush();
    EXPECT_EQ(qn("TQN1", 4).value("flag3").toString(), "11sl");
    EXPECT_EQ(qn("TQN1", 12).value("flag3").toString(), "11s");
    EXPECT_EQ(qn("TQN1", 1).value("flag3").toString(), "11s");

    // Checked completion on a "T" line: timing and output (2,000 pieces of tolerance).
    struct Case { const char* name; int output; QDate day; double sect; const char* message; const char* flag3; };
    const Case cases[] = {
        {"same section as start", 500, QDate(2027, 3, 1), 2, "Can not complete this QN, please check date/sect hr or output!", "11s"},
        {"1,500 short", -1500, QDate(2027, 3, 5), 1, nullptr, "x"},
        {"2,500 short", -2500, QDate(2027, 3, 5), 1, "Can not complete this QN, please check date/sect hr or output!", "11s"},
    };
    // Picking and T1 complete: the QN is in phase "E".
    run("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, pqty, tqty, ttqty, cmp, cmp1) "
        "values ('TQN1', 3, 'CUS1P1', 1, 'W1', '1/1', '01', 1, 4000, 4000, 4000, 1, 1)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run("update tblshedule set scqty = 4000, flag3 = '11s', flag4 = 'E', cfksrq = date '2027-03-01', cfksjs = 2 "
            "where pline = 'TQN1' and seq = 3");
        run("delete from line_shjs where pline = 'TQN1' and seq = 3");
        run("insert into line_shjs (pline, seq, dseq, flag, diff, diff_sp) values ('TQN1', 3, 1, '0', :x1, :x1)",
            {4000 + c.output});
        loadBoth("TQN1", 3);
        Tfrmsellws::open(*b(), false);
        cw<QRadioButton>(frmsellws.get(), "xh4")->setChecked(true);
        cw<DateEdit>(frmsellws.get(), "DateEdit1")->setDate2(c.day);
        cw<QLineEdit>(frmsellws.get(), "Edit1")->setText(QString::number(c.sect));
        MessageService::clear();
        click(frmsellws.get(), "BitBtn1");
        if (c.message) {
            EXPECT_EQ(MessageService::last().text, c.message);
        }
        EXPECT_EQ(qn("TQN1", 3).value("flag3").toString(), c.flag3);
        frmsellws->Close();
        flush();
    }
    // A QN of plant SC completes without checks.
    run("update tblline set tplant = 'SC' where pline = 'TQN1'");
    run("update tblshedule set flag3 = '11s', flag4 = 'a' where pline = 'TQN1' and seq = 1");
    loadBoth("TQN1", 1);
    Tfrmsellws::open(*b(), false);
    cw<QRadioButton>(frmsellws.get(), "xh4")->setChecked(true);
    cw<DateEdit>(frmsellws.get(), "DateEdit1")->setDate2(QDate(2027, 3, 1));
    cw<QLineEdit>(frmsellws.get(), "Edit1")->setText("0");
    click(frmsellws.get(), "BitBtn1");
    EXPECT_EQ(qn("TQN1", 1).value("flag3").toString(), "x");
}

// The halt note: made once with the dialog's cut-off, edited with quotes in
// it, cleared to empty text, and previewed for the board's QN.
TEST_F(QnWindowsTest, HaltNote)
{
    Tfrmsellws::open(*b(), false);
    ASSERT_TRUE(frmsellws);
    Tfrmsellws* d = frmsellws.get();
    // Without "Halt" the button does nothing.
    click(d, "BitBtn2");
    EXPECT_FALSE(frmqnhalt);
    cw<RadioGroup>(d, "xh2")->setItemIndex(0);
    cw<QComboBox>(d, "ComboBox2")->setEditText("T1");
    cw<DateEdit>(d, "DateEdit1")->setDate2(QDate(2027, 3, 4));
    cw<QLineEdit>(d, "Edit1")->setText("3");
    click(d, "BitBtn2");
    ASSERT_TRUE(frmqnhalt);
    EXPECT_EQ(cw<QLabel>(frmqnhalt.get(), "DBText5")->text(), "1/2");
    cw<QPlainTextEdit>(frmqnhalt.get(), "DBMemo1")->setFocus();
    QTest::keyClicks(cw<QPlainTextEdit>(frmqnhalt.get(), "DBMemo1"), "Don't sew the 'B' cups");
    cw<QPlainTextEdit>(frmqnhalt.get(), "DBMemo2")->setFocus();
    QTest::keyClicks(cw<QPlainTextEdit>(frmqnhalt.get(), "DBMemo2"), "Lace short");
    click(frmqnhalt.get(), "BitBtn1");
    EXPECT_EQ(value("select instru from tbl_qnhalt_notepad where pline = 'TQN1' and seq = 2").toString(),
              "Don't sew the 'B' cups");

    QTemporaryDir out;
    Report::setRedirectFolder(out.path());
    click(frmqnhalt.get(), "BitBtn2");
    Report::setRedirectFolder(QString());
    const QStringList pdfs = QDir(out.path()).entryList({"*.pdf"});
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = pdftext::text(out.filePath(pdfs.first()));
    for (const char* s : {"QN Halt - Instruction / Reason", "TQN1", "CUS1P1", "1/2", "500", "Instruction: -",
                          "Don't sew the 'B' cups", "Reason: -", "Lace short", "Printed On", "Page"})
        EXPECT_TRUE(text.contains(s)) << s;
    frmqnhalt->Close();
    flush();

    // A second press opens the same row unchanged; clearing a memo writes empty text.
    cw<QComboBox>(d, "ComboBox2")->setEditText("Sewn");
    cw<DateEdit>(d, "DateEdit1")->setDate2(QDate(2027, 3, 9));
    click(d, "BitBtn2");
    ASSERT_TRUE(frmqnhalt);
    EXPECT_EQ(value("select cutoff || '|' || dt || '|' || sect from tbl_qnhalt_notepad where pline = 'TQN1' and seq = 2")
                  .toString().section('|', 0, 1), "T1|2027-03-04");
    cw<QPlainTextEdit>(frmqnhalt.get(), "DBMemo2")->setFocus();
    cw<QPlainTextEdit>(frmqnhalt.get(), "DBMemo2")->selectAll();
    QTest::keyClick(cw<QPlainTextEdit>(frmqnhalt.get(), "DBMemo2"), Qt::Key_Delete);
    click(frmqnhalt.get(), "BitBtn1");
    EXPECT_EQ(value("select coalesce(reason, '(null)') from tbl_qnhalt_notepad where pline = 'TQN1' and seq = 2")
                  .toString(), "");
}

// The workshop dialog needs r12 from each of its openers: the board's AL
// buttons and "Split QN"; without it nothing opens.
TEST_F(QnWindowsTest, WorkshopDialogNeedsR12)
{
    struct Case {
        int r12;
        const char* opener;   // a board cell button, or "Split QN"
        bool opens;
    };
    const Case cases[] = {
        {0, "flag3", false}, {0, "flag31a", false}, {0, "Split QN", false},
        {1, "flag3", true},  {1, "flag31a", true},  {1, "Split QN", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.opener) + " r12=" + std::to_string(c.r12));
        run("update tbluser set r12 = :x1 where upper(usr) = 'ADMIN'", {c.r12});
        MessageService::clear();
        if (QString(c.opener) == "Split QN") {
            Tfrmsellws::open(*b(), true);
        } else {
            GridColumn& col = b()->cxView1->column(c.opener);
            bool handled = false;
            col.OnEditButtonClick(col, handled);
        }
        flush();
        EXPECT_EQ(bool(frmsellws), c.opens);
        EXPECT_EQ(MessageService::count(), c.opens ? 0 : 1);
        if (!c.opens) {
            EXPECT_EQ(MessageService::last().text, "You have no right!");
        }
        if (frmsellws) frmsellws->Close();
        flush();
    }
}

// "Split QN" (the main window's button, a command of the board) without r14
// says so and opens nothing.
TEST_F(QnWindowsTest, SplitQnWithoutR14SaysNoRight)
{
    run("update tbluser set r14 = 0 where upper(usr) = 'ADMIN'");
    b()->activateWindow();
    flush();
    MessageService::clear();
    w->tbn8Click();
    flush();
    ASSERT_EQ(MessageService::count(), 1);
    EXPECT_EQ(MessageService::last().text, QStringLiteral("You have no right!"));
    EXPECT_FALSE(frmxgsl);
}

// The QN-operation buttons and the rights they need, pressed as a user does:
// the board's FLAG3 button opens the workshop dialog only with r12, and its
// "Instruction/Reason" button (with Halt chosen) the halt note only with qncpy.
TEST_F(QnWindowsTest, QnOperationButtonRights)
{
    struct Case {
        int r12, qncpy;
        bool dialog, note;
    };
    const Case cases[] = {{0, 0, false, false}, {0, 1, false, false}, {1, 0, true, false}, {1, 1, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("r12=" + std::to_string(c.r12) + " qncpy=" + std::to_string(c.qncpy));
        run("update tbluser set r12 = :x1, qncpy = :x2 where upper(usr) = 'ADMIN'", {c.r12, c.qncpy});
        MessageService::clear();
        GridColumn& col = b()->cxView1->column("flag3");
        bool handled = false;
        col.OnEditButtonClick(col, handled);
        flush();
        ASSERT_EQ(bool(frmsellws), c.dialog);
        if (!c.dialog) {
            EXPECT_EQ(MessageService::last().text, "You have no right!");
            continue;
        }
        Tfrmsellws* d = frmsellws.get();
        cw<RadioGroup>(d, "xh2")->setItemIndex(0);
        cw<QComboBox>(d, "ComboBox2")->setEditText("T1");
        press(d, "BitBtn2");
        EXPECT_EQ(bool(frmqnhalt), c.note);
        if (!c.note) {
            EXPECT_EQ(MessageService::last().text, "You have no right!");
        }
        if (frmqnhalt) frmqnhalt->Close();
        if (frmsellws) frmsellws->Close();
        flush();
    }
}

// After "Submit" the QN's dates go to the work-process database and the board
// is reloaded on the QN; Cancel at the question still hands over and reloads.
TEST_F(QnWindowsTest, WorkshopDialogHandsOverAndReloadsTheBoard)
{
    run("update tblshedule set cfwcrq = date '2027-03-09' where pline = 'TQN1' and seq in (2, 3)");
    struct Case {
        int seq;
        int answer;            // to "There are activated QN(s) ..."; mrNone: not asked
        const char* flag3;     // on the server and in the reloaded board row
    };
    // The question comes when the QN itself is active already; Cancel keeps its code.
    const Case cases[] = {{2, mrNone, "1s"}, {3, mrNone, "2s"}, {3, mrCancel, "2s"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seq) + " answer " + std::to_string(c.answer));
        execMaker("delete from talvex_qn");
        loadBoth("TQN1", c.seq);
        Tfrmsellws::open(*b(), false);
        ASSERT_TRUE(frmsellws);
        Tfrmsellws* d = frmsellws.get();
        cw<QRadioButton>(d, "xh1")->setChecked(true);
        cw<DateEdit>(d, "DateEdit1")->setDate2(QDate(2027, 3, 2));
        cw<QLineEdit>(d, "Edit1")->setText("1.5");
        MessageService::clear();
        if (c.answer != mrNone) MessageService::pushAnswer(c.answer);
        click(d, "BitBtn1");
        EXPECT_EQ(MessageService::count(), c.answer != mrNone ? 1 : 0);
        EXPECT_EQ(qn("TQN1", c.seq).value("flag3").toString(), c.flag3);
        // Reloaded: the board row shows the server's values, the cursor on the QN.
        EXPECT_EQ(b()->tblshedule->FieldByName("seq")->AsInteger(), c.seq);
        EXPECT_EQ(b()->tblshedule->FieldByName("flag3")->AsString(), c.flag3);
        // Handed over with both dates.
        const QString where = QString(" from talvex_qn where pline = 'TQN1' and seq = %1").arg(c.seq);
        EXPECT_EQ(scalarMaker("select flag3" + where).toString(), c.flag3);
        EXPECT_EQ(scalarMaker("select cfwcrq" + where).toDate(), QDate(2027, 3, 9));
        frmsellws->Close();
        flush();
    }
}

// FormCreate's translation step: each window takes the main window's language.
TEST_F(QnWindowsTest, WindowsTakeTheMainWindowsLanguage)
{
    struct Case {
        std::function<TForm*()> make;
        const char* object;      // empty: the window's title
        QString english, chinese;
    };
    const Case cases[] = {
        {[] { return new Tfrmxgsl; }, "", "Split QN, divided logs", QString::fromUtf8("拆分數頁，分拆日誌")},
        {[] { return new Tfrmxgsl; }, "opt2", "Back to Waiting for Scheduling", QString::fromUtf8("退回等待排期")},
        {[] { return new Tfrmxgsl1; }, "Label5", "Quantity ", QString::fromUtf8("數量 ")},
        {[] { return new Tfrmcmfp; }, "", "Size B/down Re-organize", QString::fromUtf8("尺碼分配重組")},
        {[] { return new Tfrmcmfp1; }, "BitBtn1", "Submit", QString::fromUtf8("提交")},
        {[] { return new Tfrmsellws; }, "xh3", "Re-Active", QString::fromUtf8("重新啟動")},
        {[] { return new Tfrmqnhalt; }, "Label7", "Instruction: - ", QString::fromUtf8("指示: - ")},
    };
    auto shown = [](TForm* f, const char* object) {
        if (!*object) return f->windowTitle();
        if (auto* b = f->findChild<QAbstractButton*>(object)) return b->text();
        auto* l = f->findChild<QLabel*>(object);
        return l ? l->text() : QString("(missing)");
    };
    const QString before = CurrentSession().interfaceLanguage;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english.toStdString());
        CurrentSession().interfaceLanguage = "Traditional Chinese";
        std::unique_ptr<TForm> f(c.make());
        EXPECT_EQ(shown(f.get(), c.object), c.chinese);
        // The window's language switched back gives the English caption.
        auto* lang = f->findChild<TsiLang*>("siLang1");
        ASSERT_TRUE(lang);
        lang->setLanguage("English");
        EXPECT_EQ(shown(f.get(), c.object), c.english);
        CurrentSession().interfaceLanguage = "English";
        std::unique_ptr<TForm> g(c.make());
        EXPECT_EQ(shown(g.get(), c.object), c.english);
    }
    CurrentSession().interfaceLanguage = before;
}

} // namespace qnops_windows_tests
