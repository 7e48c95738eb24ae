// Goods exit passes: numbering, the pass of the same advices in the same
// order found again, typed boxes written as typed, the pass form with its
// number as a Code 39 barcode read back from the page.
#include "tests/shipping/shipfixture.h"

#include "platform/data/sitesettings.h"
#include "platform/report/report.h"
#include "shipping/advice/Tfrmshpadvice2.h"
#include "shipping/exitpass/TfrmExfty.h"
#include "tests/common/pdftext.h"

#include <QCheckBox>
#include <iostream>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

namespace exitpass_tests {
using namespace shiptest;

// Reads the Code 39 text of one scan line of bar and space runs (narrow = 1, wide = 3 units).
QString decodeCode39(const std::vector<int>& runs, int narrow)
{
    // The lookup is built from the widths the barcode code itself produces for each character at a
    // wide-to-narrow ratio of 3. A scanned group of bars is therefore recognised when the page
    // shows the same pattern that the drawing code was given.
    QHash<QString, QChar> table;
    const QString alphabet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*");
    for (QChar c : alphabet) {
        QStringList key;
        for (int m : ReportBarCode::Code39Modules(QString(c), 3))
            key << QString::number(m);
        table.insert(key.join(QLatin1Char(',')), c);
    }
    QString out;
    // A Code 39 character is nine runs, five bars and four spaces, followed by a narrow gap, so
    // the step of 10 skips the gap. The last character has no gap after it, which is why the bound
    // asks for nine runs. For *EX0010001*, 11 characters make 109 runs and the last group starts
    // at 100.
    for (size_t i = 0; i + 9 <= runs.size(); i += 10) {
        QStringList key;
        // The cut lies halfway between the two nominal widths: with a narrow width of 10, a run
        // over 20 pixels is wide. Edges blurred by a few pixels still sort correctly.
        for (size_t k = i; k < i + 9; ++k)
            key << QString::number(runs[k] > 2 * narrow ? 3 : 1);
        // A pattern that is not in the table becomes a question mark, so a misread bar shows its
        // place in the result instead of shortening it.
        out += table.value(key.join(QLatin1Char(',')), QLatin1Char('?'));
    }
    return out;
}

// Starts every test with two advices of plant SL in week 5 of 2024 and sends printed reports to a
// temporary folder. The tests go through issue(), which takes the same path as a user: enquiry,
// marks, button.
class ExitPass : public ShipTest {
protected:
    void SetUp() override
    {
        ShipTest::SetUp();
        Report::setRedirectFolder(pdfDir.path());
        Report::clearRedirectedFiles();
        manifest(1, 1, "SL", 5, "2024-02-01", {{"R1", 100, 100, 10, 50}});
        for (const char* n : {"SL-2024-05-01", "SL-2024-05-03"})
            run("insert into tbl_kesto_shpadvice1 (tplant, shpno, yr, wk, seq) values ('SL', :x1, 2024, 5, :x2)",
                {QLatin1String(n), QString::fromLatin1(n).endsWith("01") ? 1 : 2});
    }
    void TearDown() override
    {
        // The redirect is lifted here because the folder is removed with the fixture object, and a
        // later report must not be sent to it.
        Report::setRedirectFolder(QString());
        ShipTest::TearDown();
    }
    // Marks the enquiry's rows in the given order and issues the pass.
    TfrmExfty* issue(const QList<int>& rows)
    {
        // Closing the forms first removes the pass form of an earlier call. Otherwise a call that
        // issues nothing could hand back that old form, and the null result expected for an empty
        // selection could not be told.
        UiTestUtil::closeAllForms();
        Tfrmshpadvice2* e = OpenAdviceEnquiry("SL", 2024, 5, true);
        UiTestUtil::flushEvents();
        // Sorting by number fixes what the row indexes mean: 0 is SL-2024-05-01, 1 is
        // SL-2024-05-03, and 2 is the advice that a test adds later.
        e->Query1->setIndexFieldNames("shpno");
        for (int r : rows)
            mark(e->DBGridEh1, r);
        click(e, "BitBtn7");
        return frmExfty.get();
    }
    QTemporaryDir pdfDir;
};

TEST(ExitPassNumber, SevenDigitsAfterTheHighest)
{
    struct Case { const char* highest; const char* next; };
    // An empty highest number starts the series at EX0010001. The other cases carry into further
    // digits, up to EX0999999, which must fill the seventh digit and become EX1000000.
    for (const Case& c : {Case{"", "EX0010001"}, Case{"EX0010001", "EX0010002"}, Case{"EX0010099", "EX0010100"},
                          Case{"EX0999999", "EX1000000"}})
        EXPECT_EQ(NextExitPassNumber(QLatin1String(c.highest)), QLatin1String(c.next)) << c.highest;
    // Each entry is the plant, a hyphen and the advice number. The plant appears twice because
    // these advice numbers begin with it too.
    EXPECT_EQ(ExitPassKey({{"SL", "SL-2024-05-01"}, {"SL", "SL-2024-05-03"}}), "SL-SL-2024-05-01,SL-SL-2024-05-03");
}

TEST_F(ExitPass, IssuedFoundAgainAndNumberedAfterTheHighest)
{
    struct Step { QList<int> rows; const char* number; const char* key; int passes; };
    // The steps share one table and run in order: the second finds the pass the first one stored,
    // and the counts are running totals.
    const Step steps[] = {
        {{0, 1}, "EX0010001", "SL-SL-2024-05-01,SL-SL-2024-05-03", 1},
        {{0, 1}, "EX0010001", "SL-SL-2024-05-01,SL-SL-2024-05-03", 1},   // the same list reopens it
        {{1, 0}, "EX0010002", "SL-SL-2024-05-03,SL-SL-2024-05-01", 2},   // another order is another pass
        {{}, nullptr, nullptr, 2},                                        // nothing marked: nothing
    };
    for (const Step& s : steps) {
        TfrmExfty* f = issue(s.rows);
        if (!s.number) {
            EXPECT_FALSE(f);
        } else {
            ASSERT_TRUE(f);
            EXPECT_EQ(f->edt1->text(), QLatin1String(s.number));
            EXPECT_EQ(value("select ex_shpno from tbl_kesto_exit where ex_no=:x1", {QLatin1String(s.number)}).toString(),
                      QLatin1String(s.key));
        }
        EXPECT_EQ(num("select count(*) from tbl_kesto_exit"), s.passes);
    }
    // The second pass is raised to EX0010099, leaving a hole after EX0010001. The next pass must
    // continue from the highest number, giving EX0010100, and must not fill the hole.
    run("update tbl_kesto_exit set ex_no='EX0010099' where ex_no='EX0010002'");
    run("insert into tbl_kesto_shpadvice1 (tplant, shpno, yr, wk, seq) values ('SL', 'SL-2024-05-04', 2024, 5, 3)");
    TfrmExfty* f = issue({2});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->edt1->text(), "EX0010100");
}

TEST_F(ExitPass, PrintWritesTheBoxesAndDrawsTheNumberAsCode39)
{
    SiteSettings::instance().setValue(QStringLiteral("shipping/exit_pass_company"), QStringLiteral("Merovan Plant SL"));
    TfrmExfty* f = issue({0});
    ASSERT_TRUE(f);
    QApplication::setActiveWindow(f);
    QTest::keyClicks(f->edt2, "TRUCK-9");
    QTest::keyClicks(f->edt3, "120");
    QTest::keyClicks(f->edt5, "O'Hara");
    QTest::keyClicks(f->Edt8, "830.5");
    // The emptied box has to reach ex_dt as a null, which is checked after the print below.
    f->_edt2->clear();
    click(f, "BitBtn1");
    ClientDataSet q;
    q.OpenWith("select * from tbl_kesto_exit where ex_no='EX0010001'");
    EXPECT_EQ(q.FieldByName("ex_truck")->AsString(), "TRUCK-9");
    EXPECT_EQ(q.FieldByName("ex_box")->AsString(), "120");
    EXPECT_EQ(q.FieldByName("ex_count")->AsString(), "O'Hara");
    EXPECT_EQ(q.FieldByName("ex_mz")->AsString(), "830.5");
    EXPECT_TRUE(q.FieldByName("ex_dt")->IsNull());
    const QStringList files = Report::redirectedFiles();
    ASSERT_EQ(files.size(), 1);
    const QString text = pdftext::text(files.last());
    EXPECT_TRUE(text.contains("Merovan Plant SL"));
    EXPECT_TRUE(text.contains("O'Hara"));
    EXPECT_FALSE(text.contains("830.5"));   // weights only with the check box
    // The barcode row: rasterise the band and read one scan line through the bars.
    QTemporaryDir tmp;
    const int cropY = int((6.35 + 20 + 4) / 25.4 * 1000) - 50;
    const int cropX = int((6.35 + 80) / 25.4 * 1000) - 20;
    // Only a band of 4400 by 100 pixels of page one is drawn. The option for a single file keeps
    // the page number out of the name, so the image is p.png; if the tool fails, the null check
    // stops the test.
    QProcess::execute("pdftoppm", {"-r", "1000", "-gray", "-singlefile", "-png", "-f", "1", "-l", "1", "-x",
                                   QString::number(cropX), "-y", QString::number(cropY), "-W", "4400", "-H", "100",
                                   files.last(), tmp.filePath("p")});
    QImage img(tmp.filePath("p.png"));
    ASSERT_FALSE(img.isNull());
    const int y = 50;
    const int x0 = 0;
    std::vector<int> runs;
    bool started = false, inBar = false;
    int len = 0;
    for (int x = x0; x < img.width(); ++x) {
        // White before the first bar is skipped, so runs[0] is a bar and the list then alternates
        // between space and bar, as the decoder needs.
        const bool dark = qGray(img.pixel(x, y)) < 128;
        if (!started) {
            if (!dark)
                continue;
            started = inBar = true;
        }
        if (dark == inBar) {
            ++len;
            // A wide space is about 30 pixels, so a white run over 60 cannot belong to the code.
            // Leaving here with inBar false also keeps that white run out of the list.
            if (!inBar && len > 60)   // the quiet zone after the last bar
                break;
            continue;
        }
        runs.push_back(len);
        inBar = dark;
        // The pixel that ended the old run is already the first one of the new run.
        len = 1;
    }
    if (inBar && len)
        runs.push_back(len);
    // The narrow width is 10 pixels at this resolution, about 0.25 mm on paper.
    const QString decoded = decodeCode39(runs, 10);
    std::cout << "decoded barcode: " << decoded.toStdString() << std::endl;
    EXPECT_EQ(decoded, "*EX0010001*");
    // With the check box the weights print.
    f->CheckBox1->setChecked(true);
    click(f, "BitBtn1");
    EXPECT_TRUE(pdftext::text(Report::redirectedFiles().last()).contains("830.5"));
}

TEST_F(ExitPass, EnquiryListsAndExports)
{
    issue({0});
    issue({1});
    UiTestUtil::closeAllForms();
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    Tfrmexfty_enquery* e = OpenForm(frmexfty_enquery, o);
    EXPECT_EQ(e->Query1->RecordCount(), 2);
    QTemporaryDir out;
    // The file name is queued before the click because the export asks for it while the click is
    // being handled. The name is given as .xls, and the file is written as .xlsx.
    MessageService::pushText(out.filePath("passes.xls"));
    click(e, "BitBtn1");
    EXPECT_TRUE(QFile::exists(out.filePath("passes.xlsx")));
}

} // namespace exitpass_tests
