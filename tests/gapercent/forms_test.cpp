// The forms driven as a user does: opened through the analysis hub's openers,
// inputs typed, buttons clicked, prints read back from their PDFs. The rules
// behind the prints (sub-titles, colours, ranks, plant pairs, chart scale) as
// tables of cases.
#include "tests/gapercent/gapercent_fixture.h"

#include "achievement/gapercent/Tfrmftyanalysis.h"
#include "achievement/gapercent/Tfrmgapercentage.h"
#include "achievement/gapercent/Tfrmline_opt_cmp.h"
#include "achievement/gapercent/Tfrmlineeff_summary.h"
#include "achievement/gapercent/Tfrmpechart.h"
#include "achievement/gapercent/Tfrmpechart1.h"
#include "achievement/gapercent/Tfrmplctracking.h"
#include "achievement/gapercent/gapercentreport.h"
#include "achievement/lineeff/effchartparts.h"
#include "platform/chart/dbchart.h"

#include <QRegularExpression>

namespace gapercent_form_tests {
using namespace gapercenttest;

// The cases fix the order of precedence: a range beats a four-character project in the title but
// leaves the heading at "Customer ". A seven-character project changes both title and heading.
TEST(GaPercentRules, SubTitlesColoursAndRanks)
{
    struct Title { const char* project; const char* range; bool independent; const char* title; const char* heading; };
    const Title titles[] = {
        {"ZQ71ABC", "", false, "-  Project dependent", "Project "},
        {"ZQ71", "", false, "-  Customer dependent", "Customer "},
        {"ZQ71", "X72", false, "-  Season & Range dependent (X72)", "Customer "},
        {"", "X72", false, "-  Customer independent", "Customer "},
        {"", "", true, "-  Customer / Product independent", "Customer "},
    };
    for (const Title& t : titles) {
        const GaSubTitle s = GaSubTitleFor(t.project, t.range, t.independent);
        EXPECT_EQ(s.title, t.title) << t.project << '/' << t.range;
        EXPECT_EQ(s.custHeading, t.heading) << t.project << '/' << t.range;
    }
    struct Look { double v; QColor colour; bool bold; };
    // Both limits are exclusive. Exactly 90 and exactly 75 stay black, 90.01 turns green and bold,
    // and 74.99 turns red without bold.
    const Look looks[] = {{90, Qt::black, false}, {90.01, QColor(0, 128, 0), true}, {75, Qt::black, false},
                          {74.99, QColor(255, 0, 0), false}};
    for (const Look& l : looks) {
        EXPECT_EQ(GaFigureLook(l.v).colour, l.colour) << l.v;
        EXPECT_EQ(GaFigureLook(l.v).bold, l.bold) << l.v;
    }
    // Rank 0 prints as nothing, while a negative rank still gets its parentheses.
    EXPECT_EQ(GaRankText(0), "");
    EXPECT_EQ(GaRankText(-1), "(-1)");
    EXPECT_EQ(GaRankText(2), "(2)");
}

TEST(GaPercentRules, PlantPairs)
{
    const QColor red(255, 0, 0), green(0, 128, 0);
    // The second figure is the opt perf. It decides whether a plant takes part in a comparison, so
    // {50, 0} drops out as the second plant although its first figure is set.
    const PlantEff sl{60, 75}, kb{100, 80}, none, kbZero{50, 0}, slZero{10, 0};
    const PairFigures slKb = ComparePlants(sl, kb);
    // The texts are first plant minus second: 60 - 100 = -40 and 75 - 80 = -5. The third compares
    // the gaps within the plants: (75 - 60) - (80 - 100) = 15 + 20 = 35.
    EXPECT_EQ(QStringList({slKb.text[0], slKb.text[1], slKb.text[2]}), QStringList({"-40.00", "-5.00", "35.00"}));
    EXPECT_EQ(slKb.colour[0], red);
    EXPECT_EQ(slKb.colour[1], red);
    EXPECT_EQ(slKb.colour[2], green);
    // a second plant without rows, or with an opt perf of exactly 0, does not compare
    for (const PlantEff& q : {none, kbZero}) EXPECT_EQ(ComparePlants(sl, q).text[1], "- -");
    EXPECT_EQ(ComparePlants(none, kb).text[0], "- -");
    // a first plant at 0 still compares
    EXPECT_EQ(ComparePlants(slZero, kb).text[1], "-80.00");
    // A plant against itself gives a difference of 0, which is neither red nor green.
    EXPECT_EQ(ComparePlants(kb, kb).colour[2], QColor(Qt::black));
}

TEST(GaPercentRules, ChartScale)
{
    struct Case { double min, max, lo, hi; };
    // The bounds are multiples of ten that leave room around the data. A maximum of 120 already
    // sits on a ten and still moves up to 130, and 82 goes down to 70 rather than 80. A minimum of
    // -3 is held at 0.
    const Case cases[] = {{82, 120, 70, 130}, {4.6, 57.5, 0, 60}, {57.5, 95.5, 50, 100}, {-3, 95, 0, 100}};
    for (const Case& c : cases) {
        const AxisBounds b = EffAxisBounds(c.min, c.max);
        EXPECT_EQ(b.min, c.lo) << c.min;
        EXPECT_EQ(b.max, c.hi) << c.max;
    }
}

// Runs the forms on a small set of three lines in one workshop, whose sums the expected print rows
// are worked out from. Opening a form, typing, clicking and settling come before any reading,
// because the checks look at the PDF files the click produced. A test that adds rows to TG1, TG2
// or TG3 changes the totals and ranks of its own report.
class GaPercentForms : public GaPercentTest {
protected:
    void SetUp() override
    {
        GaPercentTest::SetUp();
        for (const char* l : {"TG1", "TG2", "TG3"}) line(l, "SL", "3A");
        // In the figures, the first is the plan, the second the output and the third an amount
        // added to the output for the second percentage. The fifth times the sixth gives the
        // minutes that the third is measured against in the opt perf report. TG1 over both days
        // has plan 1000, output 920 and 40 added.
        day("TG1", 1, 1, kDay1, {400, 380, 20, 20, 1, 20, 80, 95});
        day("TG1", 1, 2, kDay2, {600, 540, 20, 30, 2, 20, 90, 90});
        // The fifth figure is 0 here, so TG2 has no chase-back time and serves as the case without
        // a percentage.
        day("TG2", 2, 1, kDay1, {500, 350, 0, 25, 0, 20, 80, 70});
        // The added 6 lifts TG3 from 95 to 101, which puts it above its plan of 100.
        day("TG3", 3, 1, kDay2, {100, 95, 6, 5, 0, 20, 80, 95});
    }
    Tfrmgapercentage* openGai()
    {
        OpenGaPercentage();
        settle();
        Tfrmgapercentage* f = frmgapercentage;
        // Both dates are set here because the report covers the period between them, and the rows
        // of the set-up lie on exactly these two days.
        ctl<DateEdit>(f, "DateEdit1")->setDate2(kDay1);
        ctl<DateEdit>(f, "DateEdit2")->setDate2(kDay2);
        return f;
    }
    // The lines of the last print, blanks between dashes dropped ("- -" prints
    // close enough for pdftotext to close it up or not).
    QStringList lines() { return dashes(pdftext::simpleLines(lastPdfText())); }
    static QStringList dashes(QStringList l)
    {
        // The look-around matches just the blank, so the dashes stay and a run of several closes
        // up in one pass: "- - - -" becomes "----". Expected rows must therefore be written with
        // closed dashes. The blank in "-40.00 -5.00" stays because a digit stands before it.
        for (QString& s : l) s.replace(QRegularExpression(QStringLiteral("(?<=-) (?=-)")), QString());
        return l;
    }
};

TEST_F(GaPercentForms, GaiReportByLineWithRanksAndSections)
{
    Tfrmgapercentage* f = openGai();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ctl<DateEdit>(f, "DateEdit1")->Date(), kDay1);
    typeInto(ctl<QComboBox>(f, "ComboBox2"), "3A");
    QTest::mouseClick(ctl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    settle();
    // Asserted before the text is read, since lines() takes the last printed file and needs one to
    // exist.
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QStringList l = lines();
    EXPECT_FALSE(lineWith(l, "GAI % Analysis Report").isEmpty());
    EXPECT_FALSE(lineWith(l, "- Customer independent").isEmpty());
    EXPECT_FALSE(lineWith(l, "Time Period from: 2030-05-06 to: 2030-05-07 [Based on Daily GAI]").isEmpty());
    // TG1: 920 / 1000 = 92.00, and with the 40 added 960 / 1000 = 96.00. Ranks run from the
    // highest percentage down, so TG3 with 95.00 is first, TG1 second and TG2 with 70.00 third.
    EXPECT_EQ(lineStarting(l, "BAR0 B SL 3A TG1"), "BAR0 B SL 3A TG1 1000 920 92.00 (2) 960 96.00 (2)");
    EXPECT_EQ(lineStarting(l, "BAR0 B SL 3A TG2"), "BAR0 B SL 3A TG2 500 350 70.00 (3) 350 70.00 (3)");
    EXPECT_EQ(lineStarting(l, "BAR0 B SL 3A TG3"), "BAR0 B SL 3A TG3 100 95 95.00 (1) 101 101.00 (1)");
    // the workshop, factory and product rows, without ranks below the workshop
    EXPECT_EQ(lineStarting(l, "BAR0 B SL 3A 3"), "BAR0 B SL 3A 3 1600 1365 85.31 (1) 1411 88.19 (1)");
    // On the summing rows the codes below the level give way to counts: here one workshop and
    // three lines, and on the next row one factory as well. 1365 / 1600 = 85.31 and 1411 / 1600 =
    // 88.19 are taken from the sums, not averaged from the lines' percentages.
    EXPECT_EQ(lineStarting(l, "BAR0 B SL 1 3"), "BAR0 B SL 1 3 1600 1365 85.31 1411 88.19");
    EXPECT_EQ(lineStarting(l, "BAR0 1 B 1 3"), "BAR0 1 B 1 3 1600 1365 85.31 1411 88.19");
    for (const char* s : {"Line dependent : -", "Ws dependent : -", "Fty dependent : -", "Product dependent : -",
                          "[Notepad:- The number behind GAI% is the ranking indicator"})
        EXPECT_FALSE(lineWith(l, s).isEmpty()) << s;
    // colours of the line band: TG1's 92 is green and bold, as its workshop and line code
    EXPECT_EQ(frmgapercentage->ppReport1->Component<ReportLabel>("rk001")->Caption, "(1)");
}

TEST_F(GaPercentForms, QnGaiProjectHeadingsAndTitles)
{
    // This is the one row whose j_no starts with the typed project, so TG2's other day in BAR0
    // must stay out of the figures: 90 of 100, not 440 of 600.
    day("TG2", 2, 2, kDay2, {100, 90, 0, 10, 0, 20, 80, 90}, {{"j_no", "ZQ71ABC01"}});
    Tfrmgapercentage* f = openGai();
    typeInto(ctl<QLineEdit>(f, "Edit1"), "ZQ71ABC");
    tick(ctl<QRadioButton>(f, "xh1"));
    QTest::mouseClick(ctl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    settle();
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QStringList l = lines();
    EXPECT_FALSE(lineWith(l, "- Project dependent").isEmpty());
    EXPECT_FALSE(lineWith(l, "[Calculated on QN GAI]").isEmpty());
    EXPECT_EQ(f->ppReport1->Component<ReportLabel>("ppLabel1")->Caption, "Project ");
    EXPECT_EQ(f->ppReport1->Component<ReportLabel>("ppLabel9")->Caption, "Project ");
    EXPECT_EQ(lineStarting(l, "ZQ71ABC B SL 3A TG2"), "ZQ71ABC B SL 3A TG2 100 90 90.00 (1) 90 90.00 (1)");
    // a later run without a project puts the headings back to "Customer "
    typeInto(ctl<QLineEdit>(f, "Edit1"), "");
    // The second print goes through the same form, so a caption set by the first run would still
    // be there if the run did not set it again.
    QTest::mouseClick(ctl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    settle();
    EXPECT_EQ(f->ppReport1->Component<ReportLabel>("ppLabel1")->Caption, "Customer ");
}

TEST_F(GaPercentForms, SummaryWhenNoUnitIsGivenOnBothButtons)
{
    Tfrmgapercentage* f = openGai();
    // An empty factory sends both buttons to the summary. The loop prints once with each, and the
    // same checks then run over both files.
    typeInto(ctl<QComboBox>(f, "ComboBox1"), "");
    for (const char* button : {"BitBtn1", "BitBtn2"}) {
        QTest::mouseClick(ctl<QPushButton>(f, button), Qt::LeftButton);
        settle();
    }
    ASSERT_EQ(Report::redirectedFiles().size(), 2);
    for (const QString& pdf : Report::redirectedFiles()) {
        const QStringList l = dashes(pdftext::simpleLines(pdftext::raw(pdf)));
        EXPECT_FALSE(lineWith(l, "GAI % Analysis Report").isEmpty());
        EXPECT_FALSE(lineWith(l, "A). Customer dependent & Factory independent").isEmpty());
        // The single customer row carries ranks, while the rows below, which lead with dashes in
        // place of a customer, do not. The percentages are those of the three lines together, 1365
        // and 1411 over 1600.
        EXPECT_EQ(lineStarting(l, "BAR0 B 1"), "BAR0 B 1 85.31 (1) 88.19 (1)");
        EXPECT_EQ(lineStarting(l, "-- B SL"), "-- B SL 85.31 88.19");
        EXPECT_EQ(lineStarting(l, "-- B+K+U SL"), "-- B+K+U SL 85.31 88.19");
    }
    // The second button would otherwise have gone through the opt perf form. That it does not
    // exist shows that the summary path was taken.
    EXPECT_EQ(frmlineeff_summary.get(), nullptr);
    // "Without Ws & Line" with a factory: the factory-dependent titles
    typeInto(ctl<QComboBox>(f, "ComboBox1"), "SL");
    tick(ctl<QCheckBox>(f, "chk1"));
    QTest::mouseClick(ctl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    settle();
    EXPECT_FALSE(lineWith(lines(), "A). Customer dependent & Factory dependent").isEmpty());
}

// The total row mixes two kinds of sum. 83.75 is weighted by plan: (1000 x 86 + 500 x 80 + 100 x
// 80) / 1600. The 46 counts all added amounts, 40 + 0 + 6, but 66.67 is still 40 / 60, because TG3
// has an added amount without chase-back time and is left out of the percentage.
TEST_F(GaPercentForms, OptPerfReportWithDashesAndTheFramedTotal)
{
    Tfrmgapercentage* f = openGai();
    typeInto(ctl<QComboBox>(f, "ComboBox2"), "3A");
    QTest::mouseClick(ctl<QPushButton>(f, "BitBtn2"), Qt::LeftButton);
    settle();
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QStringList l = lines();
    EXPECT_FALSE(lineWith(l, "Opt Perf Eff % Analysis Report").isEmpty());
    // The basis note belongs to the GAI report, so finding it here would mean that the wrong
    // report was printed.
    EXPECT_TRUE(lineWith(l, "[Based on Daily GAI]").isEmpty());
    // 86.00 weights the two days by plan: (400 x 80 + 600 x 90) / 1000. 66.67 is the added 40 over
    // 1 x 20 + 2 x 20 = 60 minutes.
    EXPECT_EQ(lineStarting(l, "BAR0 B SL 3A TG1"), "BAR0 B SL 3A TG1 920 86.00 92.00 (2) 40 66.67 (1)");
    // no chase-back time: "- -" on the line; 0 in the sub-reports
    EXPECT_EQ(lineStarting(l, "BAR0 B SL 3A TG2"), "BAR0 B SL 3A TG2 350 80.00 70.00 (3) ---- (2)");
    // the total: one product code, factory, workshop; three lines
    EXPECT_EQ(lineStarting(l, "-- 1 1 1 3"), "-- 1 1 1 3 1365 83.75 85.31 46 66.67");
    // the report form is never shown and is kept for the next run
    ASSERT_NE(frmlineeff_summary.get(), nullptr);
    EXPECT_FALSE(frmlineeff_summary->isVisible());
}

TEST_F(GaPercentForms, FinishedQnsOnBothReports)
{
    // The "x" marks the QN of TG1 as finished, and its line and seq match TG1's day rows. TG2 and
    // TG3 get no such QN, so with chk3 ticked they disappear and TG1 moves from rank 2 to rank 1.
    qn("TG1", 1, "BAR0001", "STY1", 1000, kDay1, "x");
    Tfrmgapercentage* f = openGai();
    typeInto(ctl<QComboBox>(f, "ComboBox2"), "3A");
    tick(ctl<QCheckBox>(f, "chk3"));
    tick(ctl<QRadioButton>(f, "xh1"));
    for (const char* button : {"BitBtn1", "BitBtn2"}) {
        QTest::mouseClick(ctl<QPushButton>(f, button), Qt::LeftButton);
        settle();
    }
    ASSERT_EQ(Report::redirectedFiles().size(), 2);
    const QStringList gai = dashes(pdftext::simpleLines(pdftext::raw(Report::redirectedFiles()[0])));
    EXPECT_EQ(lineStarting(gai, "BAR0 B SL 3A TG1"), "BAR0 B SL 3A TG1 1000 920 92.00 (1) 960 96.00 (1)");
    EXPECT_TRUE(lineStarting(gai, "BAR0 B SL 3A TG2").isEmpty());
    // lines() reads the last file, which is the opt perf print because BitBtn2 was clicked second.
    // The GAI print has to be read by its index.
    const QStringList eff = lines();
    EXPECT_EQ(lineStarting(eff, "BAR0 B SL 3A TG1"), "BAR0 B SL 3A TG1 920 86.00 92.00 (1) 40 66.67 (1)");
    EXPECT_TRUE(lineStarting(eff, "BAR0 B SL 3A TG3").isEmpty());
}

TEST_F(GaPercentForms, RunWithoutLinesPrintsNothing)
{
    Tfrmgapercentage* f = openGai();
    // No line is set up in workshop 4D. An empty run must end quietly, without a file and without
    // a message.
    typeInto(ctl<QComboBox>(f, "ComboBox2"), "4D");
    for (const char* button : {"BitBtn1", "BitBtn2"}) {
        QTest::mouseClick(ctl<QPushButton>(f, button), Qt::LeftButton);
        settle();
    }
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
    EXPECT_TRUE(MessageService::records().isEmpty());
}

TEST_F(GaPercentForms, LineListFollowsFactoryAndWorkshop)
{
    line("TX1", "ZX", "ZW9");
    line("TX2", "ZX", "ZW9");
    // Same factory but another workshop, so the list is wrong if it filters by factory alone.
    line("TX3", "ZX", "ZW8");
    Tfrmgapercentage* f = openGai();
    typeInto(ctl<QComboBox>(f, "ComboBox1"), "ZX");
    typeInto(ctl<QComboBox>(f, "ComboBox2"), "ZW9");
    auto* box = ctl<QComboBox>(f, "ComboBox3");
    // The list is filled when the box gets the focus, so the factory and the workshop must be
    // typed before this.
    box->setFocus();
    settle();
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    // Sorted here so that the test does not depend on the order in which the box lists the lines.
    items.sort();
    EXPECT_EQ(items, QStringList({"TX1", "TX2"}));
}

TEST_F(GaPercentForms, LineComparisonPairFooter)
{
    line("TC1", "SL", "3D");
    line("TC2", "KB", "KB2");
    qn("TC1", 1, "CMP1001", "CSTY1", 1000, kDay1);
    qn("TC2", 1, "CMP1002", "CSTY1", 800, kDay1);
    // TC1 prints 60.00 and 75.00 with their difference 15.00, then 300 made of 1000, which leaves
    // 700. TC2 gives 100.00, 80.00 and -20.00, and 800 - 200 = 600.
    day("TC1", 1, 1, kDay1, {0, 300, 0, 20, 0, 20, 80, 75}, {{"j_no", "CMP1001"}, {"cstyle", "CSTY1"}, {"tmu", 0.5}, {"alrs", 25}});
    day("TC2", 1, 1, kDay1, {0, 200, 0, 10, 0, 25, 80, 80}, {{"j_no", "CMP1002"}, {"cstyle", "CSTY1"}, {"tmu", 0.5}, {"alrs", 20}});
    OpenLineOptComparison();
    settle();
    Tfrmline_opt_cmp* f = frmline_opt_cmp;
    ASSERT_NE(f, nullptr);
    typeInto(ctl<UpperComboBox>(f, "ComboBox1"), "CMP1");
    auto* styles = ctl<UpperComboBox>(f, "ComboBox2");
    styles->setFocus();
    settle();
    // Both plants make CSTY1, yet the style is offered once.
    EXPECT_EQ(styles->count(), 1);
    ctl<DateEdit>(f, "DateEdit1")->setDate2(kDay1);
    ctl<DateEdit>(f, "DateEdit2")->setDate2(kDay2);
    QTest::mouseClick(ctl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    settle();
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QStringList l = lines();
    EXPECT_FALSE(lineWith(l, "- CMP1").isEmpty());
    EXPECT_FALSE(lineWith(l, "Date Period from : 2030/05/06 to : 2030/05/07").isEmpty());
    EXPECT_EQ(lineStarting(l, "B CMP1 CSTY1 SL TC1"), "B CMP1 CSTY1 SL TC1 2030/05/06 60.00 75.00 15.00 300 60.00 1000 700");
    // The row starts at the plant because customer and style are the same as in the row above and
    // are not printed again.
    EXPECT_EQ(lineStarting(l, "KB TC2"), "KB TC2 2030/05/06 100.00 80.00 -20.00 200 40.00 800 600");
    // the plant footers, then the pairs: SL vs FJ and KB vs FJ without FJ, SL vs KB compared
    EXPECT_FALSE(lineWith(l, "SL 60.00 75.00 15.00 300 60.00 1000 700").isEmpty());
    EXPECT_FALSE(lineWith(l, "-40.00 -5.00 35.00").isEmpty());
    Report* r = f->ppReport1;
    for (const char* n : {"sf001", "sf002", "sf003", "kf001", "kf002", "kf003"})
        EXPECT_EQ(r->Component<ReportLabel>(n)->Caption, "- -") << n;
    // The first difference, -40, is red and the third, 35, is green, by the same rule that the
    // plant pair cases check.
    EXPECT_EQ(r->Component<ReportLabel>("sk001")->FontColor, QColor(255, 0, 0));
    EXPECT_EQ(r->Component<ReportLabel>("sk003")->FontColor, QColor(0, 128, 0));
}

TEST_F(GaPercentForms, LineComparisonOfEveryCustomer)
{
    line("TC1", "SL", "3D");
    qn("TC1", 1, "CMP1001", "CSTY1", 1000, kDay1);
    day("TC1", 1, 1, kDay1, {0, 300, 0, 20, 0, 20, 80, 75}, {{"j_no", "CMP1001"}, {"cstyle", "CSTY1"}, {"tmu", 0.5}, {"alrs", 25}});
    OpenLineOptComparison();
    settle();
    Tfrmline_opt_cmp* f = frmline_opt_cmp;
    auto* styles = ctl<UpperComboBox>(f, "ComboBox2");
    styles->setFocus();
    settle();
    // With no customer typed the list covers the styles of all customers, so the test looks for
    // its own style instead of counting the entries.
    EXPECT_GE(styles->findText("CSTY1"), 0);
    ctl<DateEdit>(f, "DateEdit1")->setDate2(kDay1);
    ctl<DateEdit>(f, "DateEdit2")->setDate2(kDay1);
    QTest::mouseClick(ctl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    settle();
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QStringList l = lines();
    EXPECT_FALSE(lineWith(l, "- Customer independent").isEmpty());
    // made in SL only: no pair compares
    for (const char* n : {"sf001", "sk002", "kf003"}) EXPECT_EQ(f->ppReport1->Component<ReportLabel>(n)->Caption, "- -") << n;
}

TEST_F(GaPercentForms, ProductivityOfAFactoryAndOfAllFactories)
{
    line("TP1", "PX", "PW1");
    line("TP3", "PX", "PW2");
    // TP1 has 75 and a DCU of 19 / 20, which prints 75 x 0.95 = 71.25. TP3 has 90 and 20 / 20 and
    // keeps its 90.00. For the factory the two parts are combined before multiplying: 82.5 x 39 /
    // 40 = 80.44, not the 80.63 that averaging the two printed figures would give.
    day("TP1", 1, 1, kDay1, {0, 300, 0, 20, 0, 20, 80, 75});
    day("TP3", 3, 1, kDay1, {0, 300, 0, 20, 0, 20, 80, 90});
    lineDay("TP1", kDay1, 19, 20);
    lineDay("TP3", kDay1, 20, 20);
    OpenPeChart();
    settle();
    Tfrmpechart* f = frmpechart;
    typeInto(ctl<UpperComboBox>(f, "ComboBox1"), "PX");
    ctl<DateEdit>(f, "DateEdit1")->setDate2(kDay1);
    ctl<DateEdit>(f, "DateEdit2")->setDate2(kDay1);
    QTest::mouseClick(ctl<QPushButton>(f, "BitBtn2"), Qt::LeftButton);
    settle();
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    QStringList l = lines();
    EXPECT_FALSE(lineWith(l, "Factory's Productivity Efficiency Analysis Report by Workshop").isEmpty());
    EXPECT_EQ(lineStarting(l, "PW1"), "PW1 71.25");
    EXPECT_EQ(lineStarting(l, "PW2"), "PW2 90.00");
    // the factory, W(75, 90) x DCU 97.5, last in the table and not in the charts
    EXPECT_EQ(lineStarting(l, "PX"), "PX 80.44");
    // Two records for two workshops: the factory row of the table is not among them.
    EXPECT_EQ(frmpechart1->Query3->RecordCount(), 2);
    // neither factory nor workshop: the factories, the title as it was
    typeInto(ctl<UpperComboBox>(f, "ComboBox1"), "");
    QTest::mouseClick(ctl<QPushButton>(f, "BitBtn2"), Qt::LeftButton);
    settle();
    ASSERT_EQ(Report::redirectedFiles().size(), 2);
    l = lines();
    EXPECT_FALSE(lineWith(l, "Factory's Productivity Efficiency Analysis Report by Workshop").isEmpty());
    EXPECT_EQ(lineStarting(l, "PX"), "PX 80.44");
}

TEST_F(GaPercentForms, ProductivityChartsAndTable)
{
    line("TP1", "SL", "PW1");
    line("TP2", "SL", "PW1");
    day("TP1", 1, 1, kDay1, {0, 300, 0, 20, 0, 20, 80, 75});
    day("TP2", 2, 1, kDay1, {0, 300, 0, 20, 0, 20, 80, 90});
    // TP1 has no row on the second day, so its print row ends after one figure, and the workshop's
    // second figure comes from TP2 alone, 100.00.
    day("TP2", 2, 2, kDay2, {0, 300, 0, 20, 0, 20, 80, 100});
    lineDay("TP1", kDay1, 19, 20);
    lineDay("TP2", kDay1, 20, 20);
    lineDay("TP2", kDay2, 20, 20);
    OpenPeChart();
    settle();
    Tfrmpechart* f = frmpechart;
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ctl<SpinEdit>(f, "Edit1")->maximum(), QDate::currentDate().year() + 1);
    typeInto(ctl<UpperComboBox>(f, "ComboBox3"), "PW1");
    ctl<DateEdit>(f, "DateEdit1")->setDate2(kDay1);
    ctl<DateEdit>(f, "DateEdit2")->setDate2(kDay2);
    QTest::mouseClick(ctl<QPushButton>(f, "BitBtn2"), Qt::LeftButton);
    settle();
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QStringList l = lines();
    EXPECT_FALSE(lineWith(l, "Workshop's Productivity Efficiency Analysis Report by Line").isEmpty());
    EXPECT_FALSE(lineWith(l, "2030-05-06 2030-05-07").isEmpty());
    EXPECT_EQ(lineStarting(l, "TP1"), "TP1 71.25");
    EXPECT_EQ(lineStarting(l, "TP2"), "TP2 90.00 100.00");
    // the workshop: W(75, 90) x DCU 97.5 on day 1
    EXPECT_EQ(lineStarting(l, "PW1"), "PW1 80.44 100.00");
    Report* r = frmpechart1->ppReport1;
    EXPECT_TRUE(r->Component<ReportCheckBox>("chk01")->Checked);
    // the charts leave the workshop out
    EXPECT_EQ(frmpechart1->Query3->RecordCount(), 3);
    EXPECT_EQ(frmpechart1->DBChart1->SeriesCount(), 3);
}

TEST_F(GaPercentForms, ProductivityByMonthUpToNextYear)
{
    // the year spins run through next year
    const int y = QDate::currentDate().year() + 1;
    line("TP1", "SL", "PW1");
    // The data lies in the year under test, which moves with the calendar, so both the rows and
    // the expected captions are built from y.
    day("TP1", 1, 1, QDate(y, 5, 6), {0, 300, 0, 20, 0, 20, 80, 75});
    day("TP1", 1, 2, QDate(y, 5, 7), {0, 300, 0, 20, 0, 20, 80, 85});
    lineDay("TP1", QDate(y, 5, 6), 19, 20);
    lineDay("TP1", QDate(y, 5, 7), 20, 20);
    OpenPeChart();
    settle();
    Tfrmpechart* f = frmpechart;
    typeInto(ctl<UpperComboBox>(f, "ComboBox3"), "PW1");
    // Choosing the month period locks the date boxes and enables the spins, so it has to be ticked
    // before the year and month are typed.
    tick(ctl<QRadioButton>(f, "xh3"));
    EXPECT_FALSE(ctl<DateEdit>(f, "DateEdit1")->isEnabled());
    EXPECT_TRUE(ctl<SpinEdit>(f, "Edit5")->isEnabled());
    EXPECT_EQ(ctl<SpinEdit>(f, "Edit7")->maximum(), y);
    for (const char* e : {"Edit5", "Edit7"}) typeInto(ctl<SpinEdit>(f, e), y);
    // Reads the year back, since a spin box with a lower maximum would not have taken it.
    EXPECT_EQ(ctl<SpinEdit>(f, "Edit5")->Value(), y);
    for (const char* e : {"Edit6", "Edit8"}) typeInto(ctl<SpinEdit>(f, e), 5);
    QTest::mouseClick(ctl<QPushButton>(f, "BitBtn2"), Qt::LeftButton);
    settle();
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    // one period: W(75, 85) = 80 by a DCU of 39 / 40
    EXPECT_EQ(lineStarting(lines(), "TP1"), "TP1 78.00");
    Report* r = frmpechart1->ppReport1;
    EXPECT_TRUE(r->Component<ReportCheckBox>("chk03")->Checked);
    EXPECT_EQ(r->Component<ReportLabel>("year003")->Caption, QString::number(y));
    // The month caption is printed without a leading zero, while the period heading below pads it
    // to two digits.
    EXPECT_EQ(r->Component<ReportLabel>("month004")->Caption, "5");
    EXPECT_EQ(r->Component<ReportLabel>("wkno01")->Caption, QStringLiteral("%1-05").arg(y));
    EXPECT_EQ(r->Component<ReportLabel>("from001")->Caption, "");
}

TEST_F(GaPercentForms, EmptyProductivityRunPrintsNothing)
{
    OpenPeChart();
    settle();
    Tfrmpechart* f = frmpechart;
    // The set-up rows all belong to SL, so a run for FJ finds nothing and must stay as quiet as an
    // empty GAI run.
    typeInto(ctl<UpperComboBox>(f, "ComboBox1"), "FJ");
    ctl<DateEdit>(f, "DateEdit1")->setDate2(kDay1);
    ctl<DateEdit>(f, "DateEdit2")->setDate2(kDay1);
    QTest::mouseClick(ctl<QPushButton>(f, "BitBtn2"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
    EXPECT_TRUE(MessageService::records().isEmpty());
}

TEST_F(GaPercentForms, FactoryMatrixAndWorkshopPage)
{
    line("TM1", "SL", "3A");
    // The third day keeps the set-up rows of days 1 and 2 out of the matrix. Both projects start
    // with REVA and so share one customer, with flag6 splitting them into 300 for B and 150 for K.
    // There is no U, which has to print as 0. Each has 75 percent of its plan, 300 / 400 and 150 /
    // 200.
    day("TM1", 7, 1, kDay3, {400, 300, 0, 20, 0, 20, 80, 75}, {{"j_no", "REVA001"}, {"flag6", "B"}});
    day("TM1", 8, 1, kDay3, {200, 150, 0, 10, 0, 20, 80, 75}, {{"j_no", "REVA002"}, {"flag6", "K"}});
    OpenFactoryAnalysis();
    settle();
    Tfrmftyanalysis* f = frmftyanalysis;
    ASSERT_NE(f, nullptr);
    ctl<DateEdit>(f, "DateEdit1")->setDate2(kDay3);
    ctl<DateEdit>(f, "DateEdit2")->setDate2(kDay3);
    QTest::mouseClick(ctl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    settle();
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QStringList pages = pdftext::pages(Report::redirectedFiles().last());
    // Asserted rather than expected, because the second page is read by index further down.
    ASSERT_EQ(pages.size(), 2);
    const QStringList first = pdftext::simpleLines(pages[0]);
    EXPECT_FALSE(lineWith(first, "Customer Dependent").isEmpty());
    EXPECT_FALSE(lineWith(first, "Page 1 of 2").isEmpty());
    // seq 5 without decimals, seq 4 with two; REVA B, K, U, Ttl ... Factory B, K, U, Ttl
    const QString output = lineWith(first, "Output (pcs) Output");
    EXPECT_TRUE(output.startsWith("Output (pcs) Output 300 150 0 450 ")) << output.toStdString();
    // Checked from the end because the customer and factory blocks need not be adjacent. With one
    // customer the factory block repeats its figures.
    EXPECT_TRUE(output.endsWith(" 300 150 0 450")) << output.toStdString();
    EXPECT_TRUE(lineWith(first, "GAI with CsT %").endsWith(" 75.00 75.00 0.00 75.00")) << lineWith(first, "GAI with CsT %").toStdString();
    const QStringList second = pdftext::simpleLines(pages[1]);
    EXPECT_FALSE(lineWith(second, "Workshop Dependent").isEmpty());
    EXPECT_FALSE(lineWith(second, "Page 2 of 2").isEmpty());
    EXPECT_TRUE(lineWith(second, "Output (pcs) Output").startsWith("Output (pcs) Output 450.00 0.00")) << lineWith(second, "Output").toStdString();
}

TEST_F(GaPercentForms, PlcTrackingLayoutAndWorkshopList)
{
    line("TQ1", "KB", "KB1A");
    // ZZ9 belongs to KB as well, so its absence from the list shows that the factory alone does
    // not decide which workshops are offered.
    line("TQ2", "KB", "ZZ9");
    OpenPlcTracking();
    settle();
    Tfrmplctracking* f = frmplctracking;
    ASSERT_NE(f, nullptr);
    auto* shops = ctl<UpperComboBox>(f, "ComboBox2");
    shops->setFocus();
    settle();
    // Without a factory the workshop list stays empty even after the box gets the focus.
    EXPECT_EQ(shops->count(), 0);
    typeInto(ctl<UpperComboBox>(f, "ComboBox1"), "KB");
    // The focus goes elsewhere first, since giving it to a box that already has it sends no focus
    // event and the list would not be filled again.
    ctl<UpperComboBox>(f, "ComboBox4")->setFocus();
    shops->setFocus();
    settle();
    QStringList items;
    for (int i = 0; i < shops->count(); ++i) items << shops->itemText(i);
    EXPECT_TRUE(items.contains("KB1A"));
    EXPECT_FALSE(items.contains("ZZ9"));
    QTest::mouseClick(ctl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    settle();
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QStringList l = lines();
    // No figures are checked here, just the fixed headings, which must be printed for this run.
    EXPECT_FALSE(lineWith(l, "Phase of Learning Curve - Setup Change Tracking").isEmpty());
    EXPECT_FALSE(lineWith(l, "Setup Comparison - next version (new plan)").isEmpty());
    EXPECT_FALSE(lineWith(l, "Current Opt Performance").isEmpty());
}

} // namespace gapercent_form_tests
