// The all-customer SAH summaries of the Customer Profile read back from their
// PDF: "SAH" with and without a factory, "KBT" as KB, "SAH + GAI%" with its
// label grid, the customer's sales-people report, "SAH with Style #"; and the
// grade, colour and footer rules of the band handlers.
#include "tests/sah/sahformtest.h"

#include "masterdata/customer/sah/Tfrmshvplusgai.h"
#include "masterdata/customer/sah/sahsummary.h"

namespace {

using namespace sahfix;

// A limit is tested on the value itself and just beside it, because the side it falls on differs:
// a grade limit belongs to the lower grade, while both GAI limits belong to the black middle band.
TEST(SahSummaryRules, GradesAndColours)
{
    const QColor green(0, 128, 0), red(255, 0, 0), black(0, 0, 0);
    struct G {
        double v;
        const char* text;
        QColor color;
    };
    // A value exactly on a limit takes the lower grade: 90.01 is A, 90 is B, 80 is already C.
    // Colours change less often than letters: A and B are green, C and D black, F and U red. The
    // leading blank is part of the text.
    const G grades[] = {{90.01, " A", green}, {90, " B", green}, {80.01, " B", green}, {80, " C", black},
                        {70, " D", black},   {60, " F", red},    {30.01, " F", red},  {30, " U", red},
                        {-5, " U", red}};
    for (const G& g : grades) {
        SCOPED_TRACE(g.v);
        EXPECT_EQ(sah::gradeOf(g.v).text, QLatin1String(g.text));
        EXPECT_EQ(sah::gradeOf(g.v).color, g.color);
    }
    // Here 90 and 75 are both still black; only above 90 turns green and only below 75 turns red.
    const std::pair<double, QColor> gai[] = {{90.01, green}, {90, black}, {75, black}, {74.99, red}, {0, red}};
    for (const auto& [v, c] : gai)
        EXPECT_EQ(sah::gaiColor(v), c) << v;
    // A lower SHV is the better one, so the first argument below the second gives green. Swapping
    // the arguments would exchange green and red.
    EXPECT_EQ(sah::shvColor(0.4, 0.5), green);
    EXPECT_EQ(sah::shvColor(0.5, 0.5), black);
    EXPECT_EQ(sah::shvColor(0.6, 0.5), red);
    EXPECT_EQ(sah::signColor(0), black);
    EXPECT_EQ(sah::signColor(0.01), green);
    EXPECT_EQ(sah::signColor(-0.01), red);
    EXPECT_EQ(sah::productLine(QStringLiteral("B")), QStringLiteral("Product Type / Code:   BRA / B :- "));
    EXPECT_EQ(sah::productLine(QStringLiteral("K")), QStringLiteral("Product Type / Code:   KNICKER / K :- "));
    // Type P is printed with the code U, so the printed code is not simply the argument.
    EXPECT_EQ(sah::productLine(QStringLiteral("P")), QStringLiteral("Product Type / Code:   UNDERWEAR / U :- "));
}

// The footer percentages are quotients of averages, so the cases cover ordinary divisors as well
// as null and zero ones.
TEST(SahSummaryRules, FooterFigures)
{
    const QVariant null;
    struct Case {
        const char* name;
        sah::Averages a;
        const char *e0, *e4, *e1, *e2, *g1, *g2, *diff, *s3;
        // False when the seventh average, the divisor of both GAI figures, is null or zero.
        bool gaiSet;
    };
    // In the first row 0.3125 / 0.5 gives e0 62.50, 0.3125 / 0.390625 gives e4 80.00, 0.3125 /
    // 0.44 gives e1 71.02 and 0.5 / 0.44 gives e2 113.64. The average 78.125 prints as 78.13, so
    // diff is 78.13 - 71.02 = 7.11. In the last row the divisors 0 give 0.00, and diff is 50.00 -
    // 0.00.
    const Case cases[] = {
        // Go live divides by its own SHV; GAI 920 and 960 of 1000.
        {"figures", {0.2, 0.3125, 0.5, 0.44, 0.390625, 78.125, 1000, 920, 960}, "62.50", "80.00", "71.02", "113.64",
         "92.00", "96.00", "7.11", "0.4400", true},
        // Nothing: every figure zero, no division, GAI keeps its colour.
        {"null", {null, null, null, null, null, null, null, null, null}, "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
         "0.00", "0.0000", false},
        {"no on-std, no opt perf", {0.2, 0.3, 0, 0, 0.4, 50, 0, 0, 0}, "0.00", "75.00", "0.00", "0.00", "0.00", "0.00",
         "50.00", "0.0000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const sah::FooterTexts t = sah::footerTexts(c.a);
        EXPECT_EQ(t.e0, QLatin1String(c.e0));
        EXPECT_EQ(t.e4, QLatin1String(c.e4));
        EXPECT_EQ(t.e1, QLatin1String(c.e1));
        EXPECT_EQ(t.e2, QLatin1String(c.e2));
        EXPECT_EQ(t.g1, QLatin1String(c.g1));
        EXPECT_EQ(t.g2, QLatin1String(c.g2));
        EXPECT_EQ(t.diff, QLatin1String(c.diff));
        EXPECT_EQ(t.s3, QLatin1String(c.s3));
        EXPECT_EQ(t.gaiSet, c.gaiSet);
    }
    // The difference of the printed numbers: 85.126 and 80.124 print 85.13 and 80.12.
    sah::Averages a{0, 80.124, 0, 100, 0, 85.126, 0, 0, 0};
    // Rounding comes before subtracting: 85.13 - 80.12 is 5.01, whereas 85.126 - 80.124 is 5.002
    // and would print 5.00.
    const sah::FooterTexts t = sah::footerTexts(a);
    EXPECT_EQ(t.e3, QStringLiteral("85.13"));
    EXPECT_EQ(t.e1, QStringLiteral("80.12"));
    EXPECT_EQ(t.diff, QStringLiteral("5.01"));
    EXPECT_EQ(t.s3Color, QColor(255, 0, 0));   // opt perf 100 above on-std 0
}

// Each test opens the profile for a period, clicks one of its print buttons and checks the
// redirected PDF instead of a preview.
class SahSummaryPrintTest : public SahFormTest {
protected:
    void SetUp() override
    {
        SahFormTest::SetUp();
        twoPlants([this](const QString& sql) { exec(sql); }, true);
    }
    // Compatibility normalisation turns ligatures and special blanks from the PDF into plain
    // characters, and simplified() makes each run of white space one blank. Expected texts must
    // therefore hold single blanks: the three before "BRA" in the product line are read back as
    // one.
    QString words() { return lastPdfText().normalized(QString::NormalizationForm_KC).simplified(); }
    // An empty customer or factory leaves that field of the profile unfilled, which decides what
    // the print buttons do.
    Tfrmcustomer* march(const QString& cust, const QString& factory)
    {
        return profile(cust, factory, QDate(2026, 3, 1), QDate(2026, 3, 31));
    }
};

TEST_F(SahSummaryPrintTest, SahWithoutAFactoryEndsWithTheConsolidatedPage)
{
    Tfrmcustomer* f = march(QString(), QString());
    click(f, "BitBtn2");
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QString t = words();
    // The figures are those of the first footer case as printed: 0.390625 appears as 0.3906,
    // 78.125 as 78.13, and 0.3125 / 0.44 as 71.02.
    for (const char* s : {"Summary of Customer Profile - SAH", "/ Product Category", "(Weighted average)", "Placed",
                          "<Consolidated (SL+KB)>", "Factory All", "2026-03-01", "2026-03-31", "Version 2.6.0",
                          "Product Type / Code: BRA / B :-", "Product Type / Code: KNICKER / K :-", "ALFA LTD", "BETA",
                          "1,000", "3,000", "0.3125", "0.3906", "0.6250", "0.4400", "78.13", "71.02", "Ttl:", "W/Ave:",
                          "Notepad:- The character behind *Related to line is the grade ranking indicator"})
        EXPECT_TRUE(t.contains(QLatin1String(s))) << s;
    EXPECT_EQ(f->sahmode, QStringLiteral("0"));
    EXPECT_EQ(MessageService::count(), 0);
}

TEST_F(SahSummaryPrintTest, FactoryPrintsItsRowsAndTheNotes)
{
    struct Case {
        const char* factory;
        std::vector<const char*> has, hasNot;
    };
    // The absent texts matter as much as the present ones: BETA belongs to the SL print and must
    // not show up under KBT, and a chosen factory drops the consolidated page.
    const Case cases[] = {
        {"SL", {"Factory SL", "BETA", "Notepad:-"}, {"<Consolidated", "KNICKER"}},
        // KBT selects KB; the header shows what was typed.
        {"KBT", {"Factory KBT", "ALFA LTD", "0.6250", "50.00"}, {"BETA", "<Consolidated"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factory);
        // Redirected files add up over clicks, so without this the count of 1 below would fail in
        // the second pass.
        Report::clearRedirectedFiles();
        click(march(QString(), QLatin1String(c.factory)), "BitBtn2");
        ASSERT_EQ(Report::redirectedFiles().size(), 1);
        const QString t = words();
        for (const char* s : c.has)
            EXPECT_TRUE(t.contains(QLatin1String(s))) << s;
        for (const char* s : c.hasNot)
            EXPECT_FALSE(t.contains(QLatin1String(s))) << s;
    }
    // No rows of the factory: nothing printed.
    Report::clearRedirectedFiles();
    click(march(QString(), QStringLiteral("RX")), "BitBtn2");
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
}

TEST_F(SahSummaryPrintTest, SahWithACustomerPrintsItsSalesPeopleReport)
{
    // The same button as for the summaries; the filled customer makes it print the sales-people
    // report instead.
    click(march(QStringLiteral("ALFA"), QStringLiteral("SL")), "BitBtn2");
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QString t = words();
    for (const char* s : {"Customer Profile for Sales people - SAH", "/ Product Category & Brand/Customer dependent",
                          "Version 3.1.1", "ALFA"})
        EXPECT_TRUE(t.contains(QLatin1String(s))) << s;
    // Missing a date: nothing.
    Report::clearRedirectedFiles();
    // Customer, factory and end date are given, so the empty start date alone stops the print.
    click(profile(QStringLiteral("ALFA"), QStringLiteral("SL"), QDate(), QDate(2026, 3, 31)), "BitBtn2");
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
}

TEST_F(SahSummaryPrintTest, GaiPrintWithItsLabelGridAndRanks)
{
    click(march(QString(), QString()), "BitBtn10");
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    // The print creates this form for its label grid but must not show it. The pointer is asserted
    // first because the next line dereferences it.
    ASSERT_NE(frmshvplusgai, nullptr);
    EXPECT_FALSE(frmshvplusgai->isVisible());
    const QString t = words();
    for (const char* s : {"Summary of Customer Profile - SHV (Weighted average),", "QN's LB Eff% & QN's GAI % Analysis Report",
                          "A) Summary by Product Type/Code and Factory [Customer dependent]: -", "Factory SL+KB",
                          "B) Summary by Product Type/Code and Factory: -", "C) Summary by Factory: -",
                          "D) Consolidated (SL+KB) by Product Type/Code [Customer dependent]: -", "92.00", "96.00",
                          "(1)", "25.00%", "75.00%", "28.57%", "91.33", "97.33", "QN's GAI %", "CsT",
                          "2. The number behind GAI% is the ranking indicator"})
        EXPECT_TRUE(t.contains(QLatin1String(s))) << s;
    // With a customer the button does nothing.
    Report::clearRedirectedFiles();
    // Unlike BitBtn2, which prints another report for a customer, this button prints nothing then.
    click(march(QStringLiteral("ALFA"), QString()), "BitBtn10");
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
}

// The labels could keep texts from an earlier print, so a full March print is followed by a sparse
// February one in the same session.
TEST_F(SahSummaryPrintTest, ASecondGaiPrintShowsNoValueOfTheFirst)
{
    click(march(QString(), QString()), "BitBtn10");
    // Proves that the first print did hold the value; otherwise its absence from the second would
    // show nothing.
    ASSERT_TRUE(words().contains(QStringLiteral("91.33")));
    // February: one QN of GAMA in KB, no goal days.
    Qn g;
    // The date lies outside March and the quantity 777 is not among the March figures, so finding
    // it identifies the February print.
    g.pline = QStringLiteral("T101K"); g.seq = 960; g.j_no = QStringLiteral("GAMA0001"); g.plant = QStringLiteral("KB");
    g.artno = QStringLiteral("GA100-B-01-A-S"); g.pd4 = QStringLiteral("2026-02-10"); g.scqty = 777;
    exec(insertQn(g));
    click(profile(QString(), QString(), QDate(2026, 2, 1), QDate(2026, 2, 28)), "BitBtn10");
    // Two files, because the list is not cleared between the clicks; words() then reads the later
    // one.
    ASSERT_EQ(Report::redirectedFiles().size(), 2);
    const QString t = words();
    EXPECT_TRUE(t.contains(QStringLiteral("777")));
    // All of these come from the March data, so any one of them here would be a leftover.
    for (const char* s : {"92.00", "96.00", "91.33", "97.33", "90.00", "1,000", "3,000", "0.3125", "25.00%", "ALFA"})
        EXPECT_FALSE(t.contains(QLatin1String(s))) << s;
}

// This button opens a window on the screen and makes no PDF, hence the check that no file was
// redirected.
TEST_F(SahSummaryPrintTest, SahWithStyleOpensTheStyleListForACustomer)
{
    click(march(QStringLiteral("ALFA"), QStringLiteral("SL")), "BitBtn8");
    ASSERT_NE(frmcuststyleshv, nullptr);
    EXPECT_TRUE(frmcuststyleshv->isVisible());
    EXPECT_FALSE(frmcuststyleshv->isMaximized());
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
}

} // namespace
