// The GAI form's companions: the operations' notepad, a QN's line efficiency
// and the PDF batch of daily reports.
#include "tests/gai/flag_fixture.h"

#include "achievement/gai/reviewopen.h"
#include "achievement/gaiprint/Tfrmpdfgai.h"
#include "achievement/gaiprint/Tfrmqneff.h"
#include "achievement/gaiprint/Tfrmwnote.h"
#include "platform/ui/dbcontrols.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace flag_companions_tests {
using namespace flagtest;

using CompanionsTest = FlagTest;

// Each test seeds ledger rows, brings up a side form from the GAI form or through a shared opener,
// and checks what comes out: saved remark rows, computed figures or PDF files on disk. A test
// reaches the form it has just opened through a global pointer such as frmwnote, frmqneff or
// frmpdfgai. The notepad and efficiency tests load workshop 3A into the GAI form first. The PDF
// test depends on the process's current folder instead, which its fixture switches and puts back.
TEST_F(CompanionsTest, NotepadSavesThe850RemarkOnly)
{
    line(QStringLiteral("TS1"), QStringLiteral("SL"), QStringLiteral("3A"));
    row(QStringLiteral("TS1"), 1, {{"csect_sp", 8}, {"csect", 8}});
    // This row shares day, plant and shop with the remark the notepad writes and differs in its
    // blank spe, so a save that ignored spe would overwrite it.
    run("insert into tbl_wksremarks (dt1, tplant, tshop, spe, remarks) values (:x1, 'SL', '3A', '', '915 note')", {kDay});
    Tfrmachieving* f = open(true);
    load(f, "SL", {"3A"});
    click(f->BitBtn6);
    Tfrmwnote* n = frmwnote;
    ASSERT_TRUE(n);
    EXPECT_EQ(n->Caption(), "Factory Manager - Operations' Notepad");
    // Keyboard focus needs an active window, so the form is activated before its memo is focused.
    QApplication::setActiveWindow(n);
    n->DBMemo1->setFocus();
    // The apostrophe would break a save that pasted the text unquoted into its SQL.
    QTest::keyClicks(n->DBMemo1, QStringLiteral("Line TS1: it's short of two operators"));
    click(n->findChild<QPushButton*>("BitBtn1"));
    EXPECT_EQ(rows("select spe, remarks from tbl_wksremarks where dt1 = '2026-03-03' and tshop = '3A' order by spe"),
              QStringList({"|915 note", "SPE|Line TS1: it's short of two operators"}));
    // emptied: written as an empty text
    n->DBMemo1->setFocus();
    n->DBMemo1->selectAll();
    QTest::keyClick(n->DBMemo1, Qt::Key_Delete);
    click(n->findChild<QPushButton*>("BitBtn1"));
    EXPECT_EQ(rows("select spe, remarks from tbl_wksremarks where dt1 = '2026-03-03' and tshop = '3A' order by spe"),
              QStringList({"|915 note", "SPE|"}));
}

TEST_F(CompanionsTest, LineEffOfAQnWeighsItsDaysBySections)
{
    line(QStringLiteral("TS1"), QStringLiteral("SL"), QStringLiteral("3A"));
    // Days are weighted by csect: eff1 is (80*10 + 90*30 + 50*0) / 40 = 87.50 and eff2 is (70*10 +
    // 100*30) / 40 = 92.50. A plain mean of eff1 would be 73.33.
    row(QStringLiteral("TS1"), 1, {{"eff1", 80}, {"eff2", 70}, {"csect", 10}, {"csect_sp", 10}});
    dayRow(QStringLiteral("TS1"), 1, 2, {{"eff1", 90}, {"eff2", 100}, {"csect", 30}}, kDay.addDays(-1));
    dayRow(QStringLiteral("TS1"), 1, 3, {{"eff1", 50}, {"eff2", 50}, {"csect", 0}}, kDay.addDays(-2));
    // With its 50 sections counted, eff1 would drop to (3500 + 500) / 90 = 44.44.
    run("insert into line_shjs (pline, seq, dseq, flag, dt1, eff1, eff2, csect) values ('TS1', 1, 9, '1', :x1, 10, 10, 50)",
        {kDay.addDays(-3)});   // a removed row does not count
    row(QStringLiteral("TS1"), 2, {{"eff1", 70}, {"eff2", 70}, {"csect", 0}});
    Tfrmachieving* f = open(true);
    load(f, "SL", {"3A"});
    ASSERT_EQ(shown(f).value(0), "TS1/1");
    f->ReviewWAveLineEff1->trigger();
    UiTestUtil::flushEvents();
    Tfrmqneff* q = frmqneff;
    ASSERT_TRUE(q);
    EXPECT_EQ(q->Label2->text(), "87.50");
    EXPECT_EQ(q->Label4->text(), "92.50");
    // a QN without days of sections, on the open form
    OpenLineEffByQn(QStringLiteral("TS1"), 2);
    EXPECT_EQ(static_cast<Tfrmqneff*>(frmqneff), q);
    // The sections of TS1/2 add up to 0, so there is no weight to divide by and both figures
    // become 0.00 despite its 70s.
    EXPECT_EQ(q->Label2->text(), "0.00");
    EXPECT_EQ(q->Label4->text(), "0.00");
}

class PdfBatchTest : public FlagTest {
protected:
    void SetUp() override
    {
        FlagTest::SetUp();
        keep = QDir::currentPath();
        // No output folder is given to the batch form, so the current folder decides where the
        // test finds its files.
        QDir::setCurrent(pdfs.path());
    }
    void TearDown() override
    {
        // The old folder is restored while pdfs still exists; the temporary folder is deleted with
        // the fixture, and the process must not be left inside it.
        QDir::setCurrent(keep);
        FlagTest::TearDown();
    }
    QString keep;
};

TEST_F(PdfBatchTest, OneFileOfBothSheetsPerWorkshopAndDayWithRows)
{
    line(QStringLiteral("TS1"), QStringLiteral("SL"), QStringLiteral("3A"));
    line(QStringLiteral("TS2"), QStringLiteral("SL"), QStringLiteral("3B"));
    row(QStringLiteral("TS1"), 1, {{"csect_sp", 8}, {"dbl_sp", 91.25}});
    dayRow(QStringLiteral("TS1"), 1, 2, {{"csect_sp", 8}, {"dbl_sp", 87.5}}, kDay.addDays(1));
    // It shares 4 March with the second row of TS1, so 50.00 would turn up in 3A_20260304.pdf if
    // the batch filtered by day alone.
    row(QStringLiteral("TS2"), 2, {{"csect_sp", 8}, {"dbl_sp", 50}}, kDay.addDays(1));   // another workshop
    ASSERT_TRUE(OpenGaiPdfFiles());
    Tfrmpdfgai* b = frmpdfgai;
    ASSERT_TRUE(b);
    EXPECT_EQ(b->ComboBox1->currentText(), "SL");
    EXPECT_EQ(b->DateEdit1->Date(), QDate::currentDate());
    QTest::keyClicks(b->ComboBox2->lineEdit(), QStringLiteral("3a"));
    // The range covers 2 to 5 March, but 3A has rows on the 3rd and 4th alone, so four days give
    // two files.
    b->DateEdit1->setDate2(kDay.addDays(-1));
    b->DateEdit2->setDate2(kDay.addDays(2));
    click(b->findChild<QPushButton*>("BitBtn1"));
    QStringList files = QDir(pdfs.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    EXPECT_EQ(files, QStringList({"3A_20260303.pdf", "3A_20260304.pdf"}));
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());   // nothing on screen
    const struct {
        const char* file;
        const char* gai;
    } cases[] = {{"3A_20260303.pdf", "91.25"}, {"3A_20260304.pdf", "87.50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString text = pdftext::text(pdfs.filePath(QString::fromLatin1(c.file)));
        EXPECT_TRUE(text.contains("Main Sheet")) << text.toStdString();
        EXPECT_TRUE(text.contains("Supplement Sheet"));
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.gai)));
        EXPECT_FALSE(text.contains("50.00"));
    }
    // the GAI form made for the batch stays hidden; its own Preview shows on screen again
    ASSERT_TRUE(frmachieving);
    EXPECT_FALSE(frmachieving->isVisible());
    EXPECT_EQ(frmachieving->ppReport1()->DeviceType, ReportDevice::Screen);
    // a range without ledger rows writes nothing
    for (const QString& f : files) QFile::remove(pdfs.filePath(f));
    // 8 and 9 March lie after the last row, and the earlier files are already deleted, so a file
    // listed now could come only from this run.
    b->DateEdit1->setDate2(kDay.addDays(5));
    b->DateEdit2->setDate2(kDay.addDays(6));
    click(b->findChild<QPushButton*>("BitBtn1"));
    EXPECT_TRUE(QDir(pdfs.path()).entryList({"*.pdf"}, QDir::Files).isEmpty());
}

} // namespace flag_companions_tests
