// The English daily 850 GAI and workforce deployment report: Preview on the
// GAI form in English prints the main and supplement sheets through the report
// form; read back with their colours.
#include "tests/gai/flag_fixture.h"

#include "achievement/gai/gaireport.h"
#include "achievement/gaiprint/Tfrmachieving_en.h"

namespace flag_daily_tests {
using namespace flagtest;

// Prints the English daily report for four QNs on two lines and checks the result as text, as ink
// colour and as label captions. SetUp seeds the ledger, a workshop remark and the session language
// before a test opens the GAI form. The tests then load the day through drive, click the print
// button and read the redirected PDFs or the hidden report form. The language is session state
// outside the fixture, so TearDown has to clear it.
class EnglishDailyTest : public FlagTest {
protected:
    void SetUp() override
    {
        FlagTest::SetUp();
        line("A1", "SL", "AL1");
        line("A2", "SL", "AL1");
        addQn("A1", 1, 1000, 85, {}, 0, false, "STY1", "3");
        addQn("A1", 2, 1000, 85);
        addQn("A2", 3, 1000, 85);
        addQn("A2", 4, 1000, 85);
        // GAI % 0, 100, 99.99, 0.01; workforce (mwfsc, alrs, csect_sp)
        row("A1", 1, {{"dbl_sp", 0}, {"mwfsc", 21}, {"alrs", 22}, {"csect_sp", 16}, {"mwflbc", -1}});
        row("A1", 2, {{"dbl_sp", 100}, {"mwfsc", 21}, {"alrs", 25}, {"csect_sp", 4}});
        row("A2", 3, {{"dbl_sp", 99.99}, {"mwfsc", 20}, {"alrs", 18}, {"csect_sp", 20}});
        row("A2", 4, {{"dbl_sp", 0.01}, {"mwfsc", 30}, {"alrs", 30}, {"csect_sp", 0}});   // no sections: not weighed
        run("insert into tbl_wksremarks (dt1, tplant, tshop, spe, remarks) values (:x1, 'SL', 'AL1', 'SPE', "
            "'Two lines short of staff')", {kDay});
        CurrentSession().interfaceLanguage = QStringLiteral("English");
    }
    void TearDown() override
    {
        CurrentSession().interfaceLanguage.clear();
        FlagTest::TearDown();
    }
};

TEST_F(EnglishDailyTest, MainAndSupplementSheetsOfAPastDay)
{
    Tfrmachieving* f = open(true);
    drive(f, QStringLiteral("SL"), QStringLiteral("AL1"));
    ASSERT_EQ(shown(f).size(), 4);
    click(f->BitBtn2);
    const QStringList files = Report::redirectedFiles();
    // The main sheet comes first and the supplement second; the indexes used below depend on that
    // order.
    ASSERT_EQ(files.size(), 2);
    EXPECT_TRUE(frmachieving_en);   // hidden, kept for the next print
    EXPECT_FALSE(frmachieving_en->isVisible());
    const QString main = pdftext::text(files[0]).simplified();
    // The two totals add up line averages weighted by csect_sp. For mwfsc, A1 gives (21*16 + 21*4)
    // / 20 = 21 and A2 gives 20, hence 41.00. For alrs, A1 gives (22*16 + 25*4) / 20 = 22.60 and
    // A2 gives 18, hence 40.60.
    for (const char* want : {"Merovan - Daily 850 GAI & WF Deployment Report **** Review Accomplished Result",
                             "Main Sheet", "Week#: 10", "Fty:", "AL Ws:", "Order Information", "GAI %", "41.00",
                             "40.60", "AL Ws Remarks: -", "AL1: Two lines short of staff", "850 GAI action log: -"})
        EXPECT_TRUE(main.contains(QString::fromUtf8(want))) << want << "\n" << main.toStdString();
    // the start phase: "3" of QN A1/1, none elsewhere
    EXPECT_TRUE(main.contains(" 3.0 ")) << main.toStdString();
    // The blanks on both sides keep 1.0 from matching inside a figure such as 21.00.
    EXPECT_TRUE(main.contains(" 1.0 "));
    const QString supplement = pdftext::text(files[1]).simplified();
    for (const char* want : {"Supplement Sheet", "Week# 10", "SAH Information", "Line Eff % As at date"})
        EXPECT_TRUE(supplement.contains(QString::fromUtf8(want))) << want << "\n" << supplement.toStdString();
    // GAI % red strictly between 0 and 100; the actual workforce red below plan
    const auto coloured = colouredTexts(files[0]);
    const QString red = QStringLiteral("#ff0000"), black = QStringLiteral("#000000");
    // 100.00 tests the upper edge, where red must stop; 99.99 and 0.01 are the closest two-decimal
    // values inside the range.
    const struct {
        const char* text;
        QString colour;
    } cases[] = {{"99.99", red}, {"0.01", red}, {"100.00", black}, {"22.00", red}, {"25.00", black}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this count, a figure absent from the page would pass, since its colour would
        // never be compared.
        int seen = 0;
        // One PDF text can hold several figures, so it is split at spaces and compared word by
        // word; 0.01 then cannot match inside 10.01.
        for (const auto& [text, colour] : coloured)
            if (text.split(' ', Qt::SkipEmptyParts).contains(QString::fromLatin1(c.text))) {
                ++seen;
                EXPECT_EQ(colour, c.colour);
            }
        EXPECT_GT(seen, 0);
    }
    // a second print re-uses the hidden form
    Tfrmachieving_en* en = frmachieving_en;
    // Clearing the list makes the later size count the second print alone.
    Report::clearRedirectedFiles();
    click(f->BitBtn2);
    EXPECT_EQ(static_cast<Tfrmachieving_en*>(frmachieving_en), en);
    EXPECT_EQ(Report::redirectedFiles().size(), 2);
}

TEST_F(EnglishDailyTest, NoSectionsLeaveTheWorkforceTotalsEmpty)
{
    run("update line_shjs set csect_sp = 0");
    Tfrmachieving* f = open(true);
    drive(f, QStringLiteral("SL"), QStringLiteral("AL1"));
    click(f->BitBtn2);
    ASSERT_TRUE(frmachieving_en && frmachieving_en->sheets());
    Report* r = frmachieving_en->sheets()->mainSheet;
    // With no sections to divide by, the captions must be blank, not 0.00. They are read from the
    // labels because PDF text would not show which label is empty.
    EXPECT_EQ(r->Component<ReportLabel>(QStringLiteral("tawf001"))->Caption, QString());
    EXPECT_EQ(r->Component<ReportLabel>(QStringLiteral("tsjrs001"))->Caption, QString());
}

} // namespace flag_daily_tests
