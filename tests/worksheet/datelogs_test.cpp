// The QN date-change logs: reasons entered in the windows of the main
// window's hidden tool buttons and saved at once, rows without a key refused,
// both logs printed from the board's hidden items, also after a reopen.
#include "tests/worksheet/worksheet_fixture.h"

#include "board/datelogs/datelogs.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "tests/common/pdftext.h"

#include <QAction>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class DateLogs : public WorksheetTest {
protected:
    void SetUp() override
    {
        WorksheetTest::SetUp();
        Report::setRedirectFolder(pdfs.path());
        Report::clearRedirectedFiles();
        exec("insert into tblmem (pline, seq, j_no, j2_job, artno, acol, yqlcrq, qrlcrq, usr, dt) values "
             "('T801Z', 901, 'CUSA-001', 'W1', 'ART1', '01', '2027-05-01 10:00:00', '2027-05-08', 'PLANNER', "
             "'2026-11-02 09:15:00')");
        exec("insert into tblmem (pline, seq, j_no, j2_job, artno, acol, yqlcrq, qrlcrq, usr, dt, mem) values "
             "('T801Z', 901, 'CUSA-001', 'W1', 'ART1', '01', '2027-05-01 10:00:00', '2027-05-12', 'ADMIN', "
             "'2026-11-09 14:00:00', 'Trims late')");
        exec("insert into tblmem (pline, seq, j_no, j2_job, artno, acol, yqlcrq, qrlcrq, usr, dt) values "
             "('T801Z', 902, 'CUSA-001', 'W2', 'ART2', '02', '2027-06-01 10:00:00', '2027-06-03', 'ADMIN', "
             "'2026-11-10 08:00:00')");
        exec("insert into tblmem1 (pline, seq, j_no, j2_job, artno, acol, okhrq, nkhrq, dt, ckts) values "
             "('T801Z', 901, 'CUSA-001', 'W1', 'ART1', '01', '2026-11-20', '2026-11-23', '2026-11-19 16:30:00', -3)");
        ASSERT_NE(openBoard(), nullptr);
        setFty("ZZ");
        b()->SpeedButton1Click();
        flush();
        ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{"T801Z", 901}));
    }
    void TearDown() override
    {
        Report::setRedirectFolder(QString());
        WorksheetTest::TearDown();
    }
    void trigger(QObject* owner, const char* action)
    {
        auto* a = owner->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_TRUE(a) << action;
        a->trigger();
        flush();
    }
    // Clicks the grid's cell (row, field) and types into its in-place editor, as a user does.
    void typeReason(DataGrid* g, int row, const char* field, const QString& text)
    {
        const QModelIndex idx = g->model()->index(row, g->column(QString::fromLatin1(field)).index());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(idx).center());
        flush();
        QTest::keyClick(g, Qt::Key_F2);
        flush();
        auto* ed = qobject_cast<QLineEdit*>(g->viewport()->findChild<QWidget*>("InplaceEditor"));
        if (!ed) return;   // a read-only cell opens no editor
        ed->selectAll();
        QTest::keyClicks(ed, text);
        QTest::keyClick(ed, Qt::Key_Return);
        flush();
    }
    QString lastPdf() const
    {
        const QStringList f = Report::redirectedFiles();
        return f.isEmpty() ? QString() : pdftext::text(f.last()).simplified();
    }
    QTemporaryDir pdfs;
};

TEST_F(DateLogs, ReasonIsSavedThroughTheWindowOfTheCurrentQn)
{
    trigger(w, "tbn16");
    Tfrmmem* f = frmmem;
    ASSERT_TRUE(f && f->isVisible());
    EXPECT_EQ(f->windowTitle().section(" - ", 0, 0), "原因(修訂離廠日期)");
    ClientDataSet* ds = f->ClientDataSet1;
    ASSERT_EQ(ds->RecordCount(), 2);   // the current QN's rows only
    ds->First();
    const int row = ds->FieldByName("mem")->IsNull() ? 0 : 1;
    // The reason column is the only editable one.
    typeReason(f->DBGridEh1, row, "usr", "HACK");
    EXPECT_EQ(scalar("select count(*) from tblmem where usr = 'HACK'").toInt(), 0);
    // The row is posted as the user leaves the cell; the reason is on the server at once.
    typeReason(f->DBGridEh1, row, "mem", "Fabric late");
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);   // 保存
    flush();

    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(scalar("select mem from tblmem where pline = 'T801Z' and seq = 901 and dt = '2026-11-02 09:15:00'").toString(),
              "Fabric late");
    EXPECT_EQ(scalar("select mem from tblmem where pline = 'T801Z' and seq = 901 and dt = '2026-11-09 14:00:00'").toString(),
              "Trims late");
    // "退出" hides the window; the next opening reads the new current QN's rows.
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn2"), Qt::LeftButton);
    flush();
    EXPECT_FALSE(f->isVisible());
    ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{"T801Z", 902}));
    trigger(w, "tbn16");
    EXPECT_EQ(frmmem.get(), f);
    EXPECT_EQ(f->ClientDataSet1->RecordCount(), 1);
}

TEST_F(DateLogs, StartDateWindowRefusesRowsWithoutAKey)
{
    const int rows = scalar("select count(*) from tblmem1").toInt();   // the demo's log and the fixture's row
    trigger(w, "tbn15");
    Tfrmmem1* f = frmmem1;
    ASSERT_TRUE(f && f->isVisible());
    ClientDataSet* ds = f->ClientDataSet1;
    ASSERT_EQ(ds->RecordCount(), 1);
    typeReason(f->DBGridEh1, 0, "yy", "Line changeover");
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);   // 保存
    flush();
    EXPECT_EQ(scalar("select yy from tblmem1 where pline = 'T801Z' and seq = 901").toString(), "Line changeover");
    // A row appended in the grid carries no QN key or time: typing into it is ignored …
    f->DBGridEh1->setFocus();
    ds->Last();
    QTest::keyClick(f->DBGridEh1, Qt::Key_Down);
    flush();
    QTest::keyClicks(f->DBGridEh1, "orphan");
    flush();
    // … and posting it sends nothing.
    if (ds->State() != DataSetState::Insert) ds->Append();
    ds->FieldByName("yy")->setAsString("orphan");
    EXPECT_THROW(ds->Post(), ClientDataSet::Abort);
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    flush();
    EXPECT_EQ(scalar("select count(*) from tblmem1").toInt(), rows);
    EXPECT_EQ(ds->RecordCount(), 1);
}

TEST_F(DateLogs, BothLogsPrintAlsoAfterTheBoardIsReopened)
{
    EXPECT_FALSE(b()->itemOffered("N1"));   // hidden items
    EXPECT_FALSE(b()->itemOffered("N2"));
    trigger(b(), "N1");
    ASSERT_TRUE(frmtblmem);
    QString text = lastPdf();
    EXPECT_TRUE(text.contains("修訂離廠日期記錄")) << text.toStdString();
    EXPECT_TRUE(text.contains("Trims late"));
    // Ordered by line, project, WO, style, colour and seq: 901's rows before 902's.
    EXPECT_LT(text.indexOf("ART1"), text.indexOf("ART2"));
    b()->Close();
    flush();
    EXPECT_FALSE(frmtblmem);   // the holder went with the board
    ASSERT_NE(openBoard(), nullptr);
    trigger(b(), "N2");
    ASSERT_TRUE(frmtblmem1);
    text = lastPdf();
    EXPECT_TRUE(text.contains("車縫開始日期記錄")) << text.toStdString();
    EXPECT_TRUE(text.contains("ART1"));
    EXPECT_TRUE(text.contains("-3"));
    trigger(b(), "N1");
    ASSERT_TRUE(frmtblmem);
    EXPECT_TRUE(lastPdf().contains("修訂離廠日期記錄"));
    EXPECT_EQ(Report::redirectedFiles().size(), 3);
}

} // namespace
