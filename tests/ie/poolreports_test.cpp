// The machine pool's prints: the type breakdown of the pool list, the
// machine/worker ratio of sp_gen_mcratio and the machine cards.
#include "tests/ie/ie_fixture.h"
#include "ie/ieopen.h"

#include "ie/mcpool/Tfrmallmc.h"
#include "platform/report/report.h"

#include <QProcess>

namespace {

// Runs the pool form on a machine table that holds just the rows a test inserts, and checks its
// figures and printed pages. SetUp empties the machine and brand tables, so counts and percentages
// can be worked out by hand from the test's own rows. Each test inserts its rows first and then
// calls openOn, which opens the form and narrows it to one plant. Prints are started with the
// form's buttons and read back from the redirected PDF.
class PoolReportTest : public IeTest {
protected:
    void SetUp() override
    {
        IeTest::SetUp();
        RunSql(QStringLiteral("delete from tbl_mcpool"));
        RunSql(QStringLiteral("delete from tbl_mcbrand"));
    }
    Tfrmallmc* openOn(const QString& plant)
    {
        auto* f = OpenMachinePool();
        settle();
        // The plant goes in once the opened form has settled, so the form is already showing data
        // when its filter changes.
        typeInto(formCtl<QComboBox>(f, "ComboBox1"), plant);
        return f;
    }
};

TEST_F(PoolReportTest, BreakdownPercentagesOfTheFilteredMachines)
{
    // Three SN and five OV machines make eight for plant RP: 3/8 is 37.50% and 5/8 is 62.50%.
    for (int i = 1; i <= 8; ++i)
        machine(i, QStringLiteral("RP-%1").arg(i), QStringLiteral("RP"), i <= 3 ? QStringLiteral("SN") : QStringLiteral("OV"),
                i <= 3 ? QStringLiteral("平車") : QStringLiteral("拷車"));
    // A ninth machine in another plant; if the filter let it through, SN would show 4 of 9, or
    // 44.44%.
    machine(9, QStringLiteral("XX-1"), QStringLiteral("XX"), QStringLiteral("SN"), QStringLiteral("平車"));
    Tfrmallmc* f = openOn(QStringLiteral("RP"));
    const QStringList lines = f->typeBreakdown();
    // The smaller group is expected first, so the lines do not run by descending count.
    EXPECT_EQ(lines, (QStringList{"SN / 平車:  3 (37.50%)", "OV / 拷車:  5 (62.50%)"}));
    click(f, "BitBtn4");
    const QString text = lastPdfText();
    EXPECT_TRUE(text.contains("Mc Pool"));
    EXPECT_TRUE(text.contains("37.50%"));
    EXPECT_TRUE(text.contains("RP-8"));
    EXPECT_FALSE(text.contains("XX-1"));
}

TEST_F(PoolReportTest, TwentyFiveTypesShowTheFirstTwentyFour)
{
    // The numbers are padded to two digits so that text order equals numeric order, T02 before
    // T10.
    for (int i = 1; i <= 25; ++i)
        machine(i, QStringLiteral("RP-%1").arg(i), QStringLiteral("RP"), QStringLiteral("T%1").arg(i, 2, 10, QLatin1Char('0')),
                QStringLiteral("型%1").arg(i, 2, 10, QLatin1Char('0')));
    Tfrmallmc* f = openOn(QStringLiteral("RP"));
    const QStringList lines = f->typeBreakdown();
    ASSERT_EQ(lines.size(), 24);
    // The share is 1/25, taken over the whole filtered pool including the type that gets no line;
    // over the 24 shown it would be 4.17%.
    EXPECT_EQ(lines.first(), QStringLiteral("T01 / 型01:  1 (4.00%)"));
    EXPECT_EQ(lines.last(), QStringLiteral("T24 / 型24:  1 (4.00%)"));
}

TEST_F(PoolReportTest, RatioOfWorkshopsAndItsTotal)
{
    RunSql(QStringLiteral("insert into tblline (pline, tplant, tshop, lactive, workert) values ('TRP01', 'RP', 'RP1', 1, 3)"));
    RunSql(QStringLiteral("insert into tblline (pline, tplant, tshop, lactive, workert) values ('TRP02', 'RP', 'RP1', 1, 2)"));
    // An inactive line: its 40 workers must stay out of the workshop's 5.
    RunSql(QStringLiteral("insert into tblline (pline, tplant, tshop, lactive, workert) values ('TRP03', 'RP', 'RP1', 0, 40)"));
    // Machines count for RP1 whether they are placed on the workshop itself or on one of its
    // lines, TRP01 or TRP02.
    machine(1, "RP-1", "RP", "SN", "平車", "RP1", "2");
    machine(2, "RP-2", "RP", "SN", "平車", "TRP01", "3");
    machine(3, "RP-3", "RP", "OV", "拷車", "TRP02", "3");
    machine(4, "RP-4", "RP", "SN", "平車", "RP1", "2");
    machine(5, "RP-5", "RP", "OV", "拷車", "Reserve", "1");   // not placed
    Tfrmallmc* f = openOn(QStringLiteral("RP"));
    click(f, "BitBtn5");
    ASSERT_TRUE(f->Query4->Active());
    ASSERT_EQ(f->Query4->RecordCount(), 1);
    EXPECT_EQ(f->Query4->FieldByName("tshop")->AsString(), QStringLiteral("RP1"));
    EXPECT_EQ(f->Query4->FieldByName("m01")->AsInteger(), 3);   // SN, the most numerous
    EXPECT_EQ(f->Query4->FieldByName("m02")->AsInteger(), 1);   // OV
    EXPECT_EQ(f->Query4->FieldByName("mt")->AsInteger(), 4);
    EXPECT_EQ(f->Query4->FieldByName("wf")->AsInteger(), 5);
    // Workers per machine: (3 + 2) / 4 = 1.25.
    EXPECT_NEAR(f->Query4->FieldByName("ratio")->AsFloat(), 1.25, 1e-9);
    const QString text = lastPdfText();
    EXPECT_TRUE(text.contains("Sewing Machine Allocation List"));
    EXPECT_TRUE(text.contains("1:1.25"));
    // The type names behind the numbered columns are stored under the run's stamp; me01 names the
    // type counted in m01.
    EXPECT_EQ(SqlValue(QStringLiteral("select me01 from tbl_mc_ratio_h where tm = :x1"), {f->lastRatioStamp}).toString(),
              QStringLiteral("SN"));
    // A plant without rows prints nothing and says nothing.
    Report::clearRedirectedFiles();
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("QQ"));
    click(f, "BitBtn5");
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
    EXPECT_EQ(MessageService::count(), 0);
    // A null first argument gives empty text; otherwise the second is divided by the first, 150 /
    // 120 = 1.25.
    EXPECT_EQ(Tfrmallmc::totalRatioText(QVariant(), 3), QString());
    EXPECT_EQ(Tfrmallmc::totalRatioText(120, 150), QStringLiteral("1:1.25"));
}

TEST_F(PoolReportTest, ACardWithBothPictures)
{
    const QString mcPic = QStringLiteral(MEROVAN_SOURCE_DIR "/demo/ie_mc_lockstitch.png");
    const QString modelPic = QStringLiteral(MEROVAN_SOURCE_DIR "/demo/ie_model_juki.png");
    machine(1, "RP-1", "RP", "SN", "平車");
    // The name set here equals mbrand of the brand row below, the one place where the speed, area
    // and memo expected on the card are stored.
    RunSql(QStringLiteral("update tbl_mcpool set mname = 'JUKI DDL', img = :x1 where seq = 1"), {mcPic});
    RunSql(QStringLiteral("insert into tbl_mcbrand (seq, tplant, mbrand, mcimg, maxspeed, sewarea1, memo1) "
                          "values (1, 'RP', 'JUKI DDL', :x1, '5000 spm', '110 mm', 'Oil weekly')"), {modelPic});
    Tfrmallmc* f = openOn(QStringLiteral("RP"));
    click(f, "BitBtn6");
    const QString text = lastPdfText();
    EXPECT_TRUE(text.contains("Mc ID Card"));
    EXPECT_TRUE(text.contains("5000 spm"));
    EXPECT_TRUE(text.contains("110 mm"));
    EXPECT_TRUE(text.contains("Oil weekly"));
    // Extracted text cannot show whether pictures were drawn, so pdfimages, which must be
    // installed, lists those embedded in the PDF.
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), Report::redirectedFiles().last()});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QStringList imageLines = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // A lower bound, since a picture with transparency can add a line for its mask.
    EXPECT_GE(imageLines.size() - 2, 2);   // two header lines, then one line per image
}

} // namespace
