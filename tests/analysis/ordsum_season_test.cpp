// The season order summaries of the three generators, run as the hub runs
// them and read back from their PDF files; the routing and the projection
// bounds of the label rewrite; the labels a row's marks give.
#include "tests/analysis/ordsum_fixture.h"

#include "analysis/order_summary/Tfrmordersummary1.h"
#include "analysis/order_summary/Tfrmordersummary_0.h"
#include "analysis/order_summary/Tfrmordersummary_01.h"
#include "analysis/order_summary/Tfrmordersummary_02.h"
#include "analysis/order_summary/Tfrmordersummary_03.h"
#include "analysis/order_summary/seasoncodes.h"
#include "platform/report/report.h"

namespace ordsumtest {
namespace {

// Runs the season order summaries over one small set of order lines and checks form labels, PDF
// text and the rows stored in tbl_tmp_ordsummary. A test calls marked() to load and adjust the
// lines, run() to generate and print, and then reads the form that the generator and customer lead
// to. The forms are globals that keep the values of their last print, so checks must follow their
// own run. The stage codes are shared in the same way. A last test checks the label rule by
// itself, without a database.
class SeasonSummary : public OrdSumTest {
public:
    // The ZQOS lines of season 53 with the marks of the printed case table:
    // range "Daily" (core, 2031-03-01: F1, F2 and the repeat R1) and "Lace (old)"
    // (fashion, 2031-04-01: N1, N2); products B 190, K 130, U 60 of 380 pieces;
    // two out style items.
    static void marked(const char* cust = "ZQOS")
    {
        // The ZQOS lines have to be loaded first, as the updates below change rows and add none.
        zqos();
        RunSql("update tbl_ord_prj set jhrs1 = 'Core', jhrs2 = 'Daily', dcdate = '2031-03-01' "
               "where cust = 'ZQOS' and jhrs = '53' and cstyle in ('F1', 'F2', 'R1')");
        RunSql("update tbl_ord_prj set jhrs1 = 'Fashion', jhrs2 = 'Lace (old)', dcdate = '2031-04-01' "
               "where cust = 'ZQOS' and jhrs = '53' and cstyle in ('N1', 'N2')");
        RunSql("update tbl_ord_prj set flag6 = 'K' where cust = 'ZQOS' and cstyle = 'R1'");
        RunSql("update tbl_ord_prj set flag6 = 'B' where cust = 'ZQOS' and cstyle = 'F2'");
        RunSql("update tbl_ord_prj set orn = 'RVS: shorter strap' where cust = 'ZQOS' and orn starting with 'RVS'");
        // With WHT at 40, N1 comes to 60 pieces; N2's 30 make the 90 of the fashion range. F1 150,
        // R1 100 and F2 40 make the 290 of the core range, 380 together.
        RunSql("update tbl_ord_prj set qty = 40 where cust = 'ZQOS' and jhrs = '53' and cstyle = 'N1' and acol = 'WHT'");
        RunSql("update tbl_ord_prj set qty = 30 where cust = 'ZQOS' and jhrs = '53' and cstyle = 'N2'");
        RunSql("update tbl_ord_prj set jhrs1 = 'Swim' where cust = 'ZQOS' and cstyle = 'X2'");
        // The lines already belong to ZQOS, so there is nothing to rename.
        if (qstrcmp(cust, "ZQOS") == 0)
            return;
        const QString c = QString::fromLatin1(cust);
        // The rename comes after the updates above, since they find their rows by cust = 'ZQOS'.
        RunSql("update tbl_ord_prj set cust = :x1 where cust = 'ZQOS'", {c});
        // F1's price goes with it (the first four letters of the project name the customer)
        RunSql("update tbl_sop set j_no = :x1 || substring(j_no from 5) where j_no starting with 'ZQOS'", {c});
        // The rest of the project name from its fifth letter is kept. For SALL1 five letters take
        // the place of four, so the name grows by one.
        RunSql("update tbl_erppric set j_no = :x1 || substring(j_no from 5) where j_no starting with 'ZQOS'", {c});
    }
    // Kind 1 asks for the order-out summary and 0 for the season summary. A source other than 0
    // matters for REVA over all plants.
    static void run(OrderSummaryGenerator g, const char* cust, const char* plant = "SL", int kind = 0, int source = 0,
                    const char* season = "53")
    {
        // The count is taken before the run, so a message box raised by the run itself fails the
        // check, with the box's text in the output.
        const int boxes = BoxesShown();
        // The request takes source before kind, the reverse of this function's parameters; both
        // are int, so a swap would compile unnoticed.
        RunOrderSummary(g, {QString::fromLatin1(season), QString::fromLatin1(cust), QString::fromLatin1(plant), source, kind});
        settle();
        EXPECT_EQ(BoxesShown(), boxes) << MessageService::last().text.toStdString();
    }
    // Gives the caption as the last print left it. For a label in a repeated band that is the
    // value of the last line printed.
    static QString cap(ordsum::SummaryForm* f, const char* name)
    {
        return f->ppReport1->Component<ReportLabel>(QString::fromLatin1(name))->Caption;
    }
    static QString memo(ordsum::SummaryForm* f, const char* name)
    {
        // Joining with a line break keeps a second line visible to the comparison, so a match with
        // a one-line text also shows that the memo has no more lines.
        return f->ppReport1->Component<ReportMemo>(QString::fromLatin1(name))->Lines.join(QLatin1Char('\n'));
    }
    struct Expect {
        const char* label;
        const char* text;
    };
    static void expectLabels(ordsum::SummaryForm* f, std::initializer_list<Expect> list)
    {
        for (const Expect& e : list)
            EXPECT_EQ(cap(f, e.label), QString::fromUtf8(e.text)) << e.label;
    }
    // Both sides have their runs of blanks made one, so "Daily  :  K-R1" is found as "Daily :
    // K-R1", also across a line break. Exact blanks are checked on the labels instead.
    void expectInPdf(std::initializer_list<const char*> texts)
    {
        const QString pdf = lastPdfText();
        const QString flat = pdf.simplified();
        for (const char* t : texts)
            EXPECT_TRUE(flat.contains(QString::fromUtf8(t).simplified())) << t << "\n" << pdf.toStdString();
    }
    // The labels of the run's rows, "style/flag6 item|range", sorted.
    static QString labels(const QString& cust)
    {
        // Earlier runs of the customer stay in the table, so max(tm) picks the latest. The
        // distinct folds a style's colour rows into one entry, and the inner order makes the list
        // comparable as text. A null item or range would make the whole entry null and drop it
        // from list().
        return SqlValue("select list(l, ', ') from (select distinct cstyle || '/' || flag6 || ' ' || jhrs1 || '|' || jhrs2 as l "
                        "from tbl_tmp_ordsummary where cust = :x1 and tm = (select max(tm) from tbl_tmp_ordsummary "
                        "where cust = :x1) order by 1)",
                        {cust})
            .toString();
    }
};

// The figures every season layout shares, from the generator's labels.
const SeasonSummary::Expect kTotals[] = {
    {"new001", "2  (Initial 1)"}, {"rx002", "range"}, {"ttl001", "5"}, {"ttl002", "5"},
    {"c03", "3"}, {"c04", "2"}, {"x008", "5"}, {"x009", "5"},
    {"c003", "3"}, {"c004", "2"}, {"y001", "5"},
    {"f01", "Core: 290 (76.32%)"}, {"f02", "Fashion: 90 (23.68%)"},
    {"b01", "B: 190 (50.00%)"}, {"b02", "K: 130 (34.21%)"}, {"b03", "U: 60 (15.79%)"},
    {"x010", "39.47%"}, {"ck009", "10.53%"}, {"x011", "23.68%"},
};

// SALL through the SallAfgh generator is printed by Tfrmordersummary_02, with DC dates and the
// time table.
TEST_F(SeasonSummary, DcDateLayoutOfSall)
{
    marked("SALL");
    run(OrderSummaryGenerator::SallAfgh, "SALL");
    // The form is created by the run; without it the checks below would go through a null pointer,
    // so the test stops here.
    ASSERT_NE(frmordersummary_02.get(), nullptr);
    Tfrmordersummary_02* f = frmordersummary_02;
    EXPECT_FALSE(f->isVisible());
    // The array cannot be passed to expectLabels, which takes an initializer list. The shares are
    // of 380 pieces: Core 290 / 380 = 76.32%, B 190 / 380 = 50.00%, x010 150 / 380 = 39.47%.
    for (const Expect& e : kTotals)
        EXPECT_EQ(cap(f, e.label), QString::fromUtf8(e.text)) << e.label;
    // The three xt figures split the same 380 pieces: 100 of the repeat R1, 190 of F1 and F2 (150
    // + 40), 90 of N1 and N2. The share in rvs009 is 100 / 380 = 26.32%.
    expectLabels(f, {
        // totals row: the seven statuses, Repeat Rvs = R1 (T), Flow NC = F1 (O), Flow Chkg = F2 (G), initial
        {"rvs004", "1"}, {"rvs005", "100"}, {"x07", "1"}, {"x09", "150"}, {"ck004", "1"}, {"ck005", "40"},
        {"x08", "2"}, {"x10", "90"}, {"rpt004", "0"}, {"rpt005", "0"}, {"rnc004", "0"}, {"ra04", "0"},
        {"dcd001", "# of DC date = 2"}, {"dx001", "DC "}, {"dx002", "date "}, {"dx003", " "},
        {"subtitle001", "(Greige Commitment)"}, {"rx001", "Range(Collection)"},
        // stage C1: no colours in the status box
        {"rvs008", "0"}, {"x004", "0"}, {"ck008", "0"}, {"x007", "0"}, {"rpt008", "0"},
        {"rvs006", "1"}, {"rvs007", "100"}, {"x002", "1"}, {"x003", "150"}, {"x005", "2"}, {"x006", "90"},
        {"xt01", "100"}, {"xt02", "190"}, {"xt03", "90"}, {"xt001", "0"},
        {"rvs009", "26.32%"}, {"rpt009", "0.00%"},
        // style counts, sub-report totals, turnover (F1: 150 x 12.5)
        {"z001", "0"}, {"z003", "1"}, {"z004", "1"}, {"z005", "1"}, {"z007", "2"},
        {"stt3", "5"}, {"stt4", "380"}, {"rv003", "1"}, {"rv004", "100"}, {"y06", "2"}, {"y08", "90"},
        {"tover001", "Turnover(HKD): 1875.00"},
        // time table: the run's DC dates with their ranges
        {"s001", "1 / (1)"}, {"adc001", "2031-03-01"}, {"s002", "2 / (1)"}, {"adc002", "2031-04-01"}, {"s003", "3 / (0)"},
        {"adc003", ""},
        // notepad
        {"ppLabel94", "Range(s) - Out : 2"}, {"ppLabel95", "Style(s) - Out : 2"}, {"ppLabel96", "Color(s) - Out :  N/A "},
    });
    // The run sets the stage code, and the status box depends on it: at C1 its colour cells are
    // "0".
    EXPECT_EQ(ordsum::stagecode(), "C1");
    EXPECT_EQ(cap(f, "title001"), ordsum::seasonName("53") + " Order Summary (Quantity) - SALL");
    // The memo joins range, product letter with style, and the note without its "RVS:" prefix. The
    // double blanks count here, as the comparison is exact.
    EXPECT_EQ(memo(f, "ppMemo1"), "Daily  :  K-R1 : shorter strap");
    // Visible is the band's own print setting, not the widget state. It is on when the time table
    // is printed.
    EXPECT_TRUE(f->findChild<ReportBand*>("ppGroupFooterBand3")->Visible);
    // the range lines, last printed: Lace (old)
    EXPECT_EQ(memo(f, "x06"), "U-N1(PJ) / K-N2(PJ)");
    // Lace (old) has just initial styles, which go to x06, so the list of the other statuses must
    // be emptied again after the Daily line.
    EXPECT_EQ(memo(f, "rpt003"), "");
    expectLabels(f, {{"x02", "2"}, {"x04", "90"}, {"x0001", "F"}, {"rvs001", "0"}, {"sc002", "2"}, {"c02", "2"}});
    // The labels keep one range line, so the PDF is where both the Daily and the Lace (old) lines
    // can be seen from the same run.
    expectInPdf({"B-F1(C1)^ / K-R1(PJ)* / B-F2(PJ)!", "U-N1(PJ) / K-N2(PJ)", "Daily  :  K-R1 : shorter strap",
                 "Range(s) - Out : 2", "Style(s) - Out : 2", "Core: 290 (76.32%)", "Fashion: 90 (23.68%)",
                 "B: 190 (50.00%)", "K: 130 (34.21%)", "U: 60 (15.79%)", "26.32%", "39.47%", "10.53%", "23.68%",
                 "2 (Initial 1)", "# of DC date = 2", "1 / (1)", "2 / (1)", "3 / (0)", "2031-03-01",
                 "Turnover(HKD): 1875.00", "Nr of Style/Style#", "Order Summary Status", "Time Table (Dead Date)",
                 "NC = No change request RVS = Revision request", "TIP", "Core Bra", "Core Knicker",
                 "Fashion Undies(Cami)", "Fashion Knicker", "Sport", "Swim", "(Greige Commitment)"});
    // The product letter adds the word to the item: B gives Bra, K Knicker and U Undies(Cami). R1
    // is K here, so it becomes "Core Knicker" beside the "Core Bra" of F1 and F2.
    EXPECT_EQ(labels("SALL"), "F1/B Core Bra|Daily, F2/B Core Bra|Daily, N1/U Fashion Undies(Cami)|Lace (old), "
                              "N2/K Fashion Knicker|Lace (old), R1/K Core Knicker|Daily");
}

TEST_F(SeasonSummary, RangeLinesOfTheDcLayout)
{
    // one range line at a time: Daily only
    marked("SALL");
    // An empty style takes the two fashion styles out of the summary. Daily is then the last range
    // printed, and its values stay in the labels.
    RunSql("update tbl_ord_prj set cstyle = '' where cust = 'SALL' and cstyle in ('N1', 'N2')");
    run(OrderSummaryGenerator::SallAfgh, "SALL");
    Tfrmordersummary_02* f = frmordersummary_02;
    ASSERT_NE(f, nullptr);
    // The three styles share one memo and are told apart by their marks: ^ on F1, * on R1 and ! on
    // F2.
    EXPECT_EQ(memo(f, "rpt003"), "B-F1(C1)^ / K-R1(PJ)* / B-F2(PJ)!");
    EXPECT_EQ(memo(f, "x06"), "");
    // A group without pieces has an empty caption (f02), while a status without pieces still shows
    // "0.00%" (x011). The second date stays in the time table with no range, "2 / (0)".
    expectLabels(f, {{"rvs001", "1"}, {"rvs002", "100"}, {"ck001", "1"}, {"ck002", "40"}, {"x01", "1"}, {"x03", "150"},
                     {"x02", "0"}, {"x04", "0"}, {"rpt001", "0"}, {"x0001", "C"}, {"c01", "3"}, {"c02", "0"}, {"sc002", "3"},
                     {"new001", "1  (Initial 1)"}, {"ttl001", "3"}, {"xt03", "0"}, {"x011", "0.00%"}, {"f02", ""},
                     {"s002", "2 / (0)"}});
    expectInPdf({"Daily", "2031-03-01", "SEA", "290"});
}

// An ordinary customer through the Single generator gets Tfrmordersummary_03: SO delivery dates
// instead of DC dates, no out counts and no time table.
TEST_F(SeasonSummary, SingleCustomerLayout)
{
    marked();
    run(OrderSummaryGenerator::Single, "ZQOS");
    ASSERT_NE(frmordersummary_03.get(), nullptr);
    Tfrmordersummary_03* f = frmordersummary_03;
    for (const Expect& e : kTotals)
        EXPECT_EQ(cap(f, e.label), QString::fromUtf8(e.text)) << e.label;
    expectLabels(f, {
        {"dcd001", "# of SO Del date = 2"}, {"dx001", "SO "}, {"dx002", "Del "}, {"dx003", "date "},
        {"rvs008", "0"}, {"x004", "0"}, {"x007", "0"}, {"rvs009", "26.32%"},
        {"ppLabel94", "Range(s) - Out :  N/A "}, {"ppLabel95", "Style(s) - Out :  N/A "}, {"ppLabel96", "Color(s) - Out :  N/A "},
    });
    // Tfrmordersummary_03 keeps its stage in a variable of its own, apart from the one stagecode()
    // gives.
    EXPECT_EQ(ordsum::stagecode03(), "C1");
    EXPECT_EQ(memo(f, "x06"), "U-N1(PJ) / K-N2(PJ)");
    EXPECT_FALSE(f->findChild<ReportBand*>("ppGroupFooterBand3")->Visible);
    // ppMemo2 is hidden along with the band; the missing "TIP" in the PDF below checks the same on
    // paper.
    EXPECT_FALSE(f->ppReport1->Component<ReportMemo>("ppMemo2")->Visible);
    const QString pdf = lastPdfText();
    // A hidden band could still leave its heading on the page, so its absence is checked in the
    // printed text too.
    EXPECT_FALSE(pdf.contains("Time Table (Dead Date)")) << pdf.toStdString();
    EXPECT_FALSE(pdf.contains("TIP"));
    expectInPdf({"B-F1(C1)^ / K-R1(PJ)* / B-F2(PJ)!", "# of SO Del date = 2", "Range(s) - Out : N/A",
                 "Style(s) - Out : N/A", "Color(s) - Out : N/A", "Daily : K-R1 : shorter strap"});
}

// The customer SALL1 is passed on by the Single generator to the paired layout of
// Tfrmordersummary_0.
TEST_F(SeasonSummary, PairedLayoutThroughSall1)
{
    marked("SALL1");
    run(OrderSummaryGenerator::Single, "SALL1");
    ASSERT_NE(frmordersummary_0.get(), nullptr);
    Tfrmordersummary_0* f = frmordersummary_0;
    // The revision R1 is shown under the ra labels here, with the same 100 pieces and 26.32% that
    // the other season layouts show under rvs.
    expectLabels(f, {
        {"new001", "2  (Initial 1)"}, {"ttl001", "5"}, {"ttl002", "5"}, {"dcd001", "# of SO Del date = 2"},
        {"x07", "1"}, {"x09", "150"}, {"ra04", "1"}, {"ra05", "100"}, {"ck004", "1"}, {"ck005", "40"}, {"x08", "2"}, {"x10", "90"},
        {"c03", "3"}, {"c04", "2"}, {"x008", "5"}, {"x009", "5"},
        // stage C1: the four colour cells "0"
        {"ck008", "0"}, {"x004", "0"}, {"ra08", "0"}, {"x007", "0"},
        {"x002", "1"}, {"x003", "150"}, {"ra06", "1"}, {"ra07", "100"}, {"ck006", "1"}, {"ck007", "40"}, {"x005", "2"}, {"x006", "90"},
        {"x010", "39.47%"}, {"ra09", "26.32%"}, {"ck009", "10.53%"}, {"x011", "23.68%"},
        {"f01", "Core: 290 (76.32%)"}, {"b02", "K: 130 (34.21%)"},
        {"stt3", "5"}, {"stt4", "380"}, {"y05", "1"}, {"r003", "1"}, {"r004", "100"},
        {"ppLabel94", "Range(s) - Out : 2"},
    });
    EXPECT_EQ(cap(f, "title001"), ordsum::seasonName("53") + " Order Summary (Quantity) - SALL1");
    EXPECT_TRUE(f->findChild<ReportBand*>("ppGroupFooterBand3")->Visible);
    // one run only: Tfrmordersummary_03 generated nothing itself
    EXPECT_EQ(SqlValue("select count(*) || '/' || count(distinct tm) from tbl_tmp_ordsummary where cust = 'SALL1'").toString(), "7/1");
    expectInPdf({"B-F1(C1)", "K-R1(PJ)*", "B-F2(PJ)", "U-N1(PJ) / K-N2(PJ)", "Daily : K-R1 : shorter strap",
                 "Core: 290 (76.32%)", "TIP", "Time Table (Dead Date)", "1 / (1)"});
    // the Daily line: each pair in its own list, the repeat R1 marked
    RunSql("update tbl_ord_prj set cstyle = '' where cust = 'SALL1' and cstyle in ('N1', 'N2')");
    // f is used again after this run, so the run must fill the same form and not replace it.
    run(OrderSummaryGenerator::Single, "SALL1");
    EXPECT_EQ(memo(f, "x05"), "B-F1(C1)");
    EXPECT_EQ(memo(f, "ra03"), "K-R1(PJ)*");
    EXPECT_EQ(memo(f, "ck003"), "B-F2(PJ)");
    EXPECT_EQ(memo(f, "x06"), "");
    expectLabels(f, {{"x01", "1"}, {"x03", "150"}, {"ra01", "1"}, {"ra02", "100"}, {"ck001", "1"}, {"ck002", "40"}, {"x02", "0"}});
}

TEST_F(SeasonSummary, RoutingAndProjectionBounds)
{
    marked("SALL");
    // One style for each range is left, F1 and N1, which keeps the expected labels short.
    RunSql("update tbl_ord_prj set cstyle = '' where cust = 'SALL' and cstyle in ('F2', 'R1', 'N2')");
    // The two texts differ in the item word alone, so a case shows just whether the rewrite took
    // place.
    const QString rewritten = "F1/B Core Bra|Daily, N1/U Fashion Undies(Cami)|Lace (old)";
    const QString kept = "F1/B Core|Daily, N1/U Fashion|Lace (old)";
    // Puts the projection rows into a known state: the old ones are deleted and at most one is
    // added. That row's season is then the smallest and its seq the sequence that goes with it; a
    // null season leaves none.
    auto projection = [](const char* season, const char* seq) {
        RunSql("delete from tbl_tmp_ordsummary_01 where jcpo = 'PJ'");
        if (season)
            RunSql("insert into tbl_tmp_ordsummary_01 (cust, season, pjc1, jcpo, seq) values ('ZZPJ', :x1, 'Projection', 'PJ', :x2)",
                   {QString::fromLatin1(season), QString::fromLatin1(seq)});
    };
    // The expected result rewrites tells whether the run, always of season 53 here, adds the
    // product word to the items.
    struct Case {
        OrderSummaryGenerator generator;
        const char* cust;
        const char* s4;     // smallest projection season (null: none)
        const char* s5;     // its sequence
        bool rewrites;
    };
    // For SALL, SallAfgh rewrites when the season lies above s4 and below s5: 53 with 51/60 does,
    // with 53/60 or 51/52 it does not. Sall1 looks at s4 alone and needs a season below it: 53
    // with 60 does, with 53 it does not.
    const Case cases[] = {
        {OrderSummaryGenerator::SallAfgh, "SALL", nullptr, nullptr, true},   // no bounds: below "99"
        {OrderSummaryGenerator::SallAfgh, "SALL", "53", "60", false},        // the smallest projection season itself
        {OrderSummaryGenerator::SallAfgh, "SALL", "51", "52", false},        // not below the sequence
        {OrderSummaryGenerator::SallAfgh, "SALL", "51", "60", true},
        {OrderSummaryGenerator::SallAfgh, "AFGH", "53", "53", true},         // always
        {OrderSummaryGenerator::Sall1, "SALL", nullptr, nullptr, false},     // no projection season: never
        {OrderSummaryGenerator::Sall1, "SALL", "53", "99", false},
        {OrderSummaryGenerator::Sall1, "SALL", "60", "10", true},            // below the season, whatever the sequence
        {OrderSummaryGenerator::Single, "SALL", "53", "53", true},           // no bounds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cust) + " " + (c.s4 ? c.s4 : "-") + "/" + (c.s5 ? c.s5 : "-"));
        // The list names both customers because the case before may have left the lines under
        // either one.
        RunSql("update tbl_ord_prj set cust = :x1 where cust in ('SALL', 'AFGH')", {QString::fromLatin1(c.cust)});
        // The bounds must be in place before the run, which reads them while it generates.
        projection(c.s4, c.s5);
        run(c.generator, c.cust);
        // The rows are read by customer and latest stamp, so what earlier cases stored for the
        // same customer does not mix in.
        EXPECT_EQ(labels(c.cust), c.rewrites ? rewritten : kept);
    }

    // REVA over all plants: the source's procedure, dated by season, no time table
    RunSql("update tbl_ord_prj set cust = 'REVA' where cust in ('SALL', 'AFGH')");
    // For all plants the season takes the place of the delivery date, so the lines fall into one
    // date group and dcd001 counts 1.
    run(OrderSummaryGenerator::Single, "REVA", "ALL", 0, 1);
    Tfrmordersummary_03* f = frmordersummary_03;
    ASSERT_NE(f, nullptr);
    expectLabels(f, {{"dx001", "SO "}, {"dx002", "Season "}, {"dx003", " "}, {"rx001", "Brand Name"}, {"rx002", "brand"},
                     {"dcd001", "# of SO Season = 1"}});
    EXPECT_TRUE(cap(f, "title001").endsWith(" Order Summary (Quantity) - VIZ - (ALL)"));
    EXPECT_FALSE(f->findChild<ReportBand*>("ppGroupFooterBand3")->Visible);
    // This reads REVA's rows without regard to the run, so it must stand before the next run,
    // which stores rows of REVA with real dates.
    EXPECT_EQ(SqlValue("select list(distinct dcdate) from tbl_tmp_ordsummary where cust = 'REVA'").toString(), "53");
    // REVA of one plant through _02: the plant's procedure, its SO dates, no time table
    run(OrderSummaryGenerator::SallAfgh, "REVA", "KB", 0, 0, "52");
    Tfrmordersummary_02* g = frmordersummary_02;
    ASSERT_NE(g, nullptr);
    expectLabels(g, {{"dx001", "SO "}, {"dx002", "Del "}, {"dx003", "date "}, {"stt4", "5"}, {"subtitle001", "(Projection)"}});
    EXPECT_TRUE(cap(g, "title001").endsWith(" Order Summary (Quantity) - VIZ - (KB)"));
    EXPECT_FALSE(g->findChild<ReportBand*>("ppGroupFooterBand3")->Visible);
    EXPECT_EQ(ordsum::stagecode(), "PJ");

    // another customer's plant through _03: sp_gen_tmpordsummary_new with the plant
    RunSql("update tbl_ord_prj set cust = 'ZEZQ' where cust = 'REVA'");
    // The Single generator fills Tfrmordersummary_03 again, so f from the REVA run above is read
    // for the new figures.
    run(OrderSummaryGenerator::Single, "ZEZQ", "KB", 0, 0, "52");
    expectLabels(f, {{"stt4", "5"}, {"dx002", "Del "}, {"subtitle001", "(Projection)"}});
    EXPECT_EQ(ordsum::stagecode03(), "PJ");
}

TEST_F(SeasonSummary, OutSummaryAndEmptyRuns)
{
    marked("SALL");
    // XX is a stage no run sets here, so any change by an out run would show.
    ordsum::stagecode() = "XX";
    struct Case {
        OrderSummaryGenerator generator;
        const char* cust;
        bool paired;
    };
    // The flag tells which form the out run prints on: SallAfgh and Sall1 use the paired
    // Tfrmordersummary_01, Single the seven statuses of Tfrmordersummary1.
    const Case cases[] = {
        {OrderSummaryGenerator::SallAfgh, "SALL", true},
        {OrderSummaryGenerator::Sall1, "SALL", true},
        {OrderSummaryGenerator::Single, "SALL", false},
    };
    for (const Case& c : cases) {
        const int printed = int(Report::redirectedFiles().size());
        run(c.generator, c.cust, "SL", 1);
        // Exactly one new file is required before the PDF is read; otherwise lastPdfText() could
        // give the file of an earlier case.
        ASSERT_EQ(int(Report::redirectedFiles().size()), printed + 1);
        // The two forms are different classes, and the conditional needs one type, so both are
        // cast to their common base.
        ordsum::SummaryForm* out = c.paired ? static_cast<ordsum::SummaryForm*>(frmordersummary_01.get())
                                            : static_cast<ordsum::SummaryForm*>(frmordersummary1.get());
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(cap(out, "subtitle001"), "(ORDER OUT)");
        // The two out style items set up by marked() are counted, not the five styles of the
        // season.
        EXPECT_EQ(cap(out, "ttl001"), "2");
        expectInPdf({"(ORDER OUT)", "Order Summary - SALL"});
    }
    EXPECT_EQ(ordsum::stagecode(), "XX");   // the out runs leave the stage alone

    // a season without lines: the out run shows nothing, the summary its headings with "0"
    const int printed = int(Report::redirectedFiles().size());
    // An out run without rows prints no file, yet run() also checks that it raises no message box.
    run(OrderSummaryGenerator::SallAfgh, "SALL", "SL", 1, 0, "54");
    EXPECT_EQ(int(Report::redirectedFiles().size()), printed);
    run(OrderSummaryGenerator::SallAfgh, "SALL", "SL", 0, 0, "54");
    ASSERT_EQ(int(Report::redirectedFiles().size()), printed + 1);
    Tfrmordersummary_02* f = frmordersummary_02;
    // With a total of 0 the shares must come out as "0.00%" instead of failing on the division,
    // and the captions of groups without pieces stay empty.
    expectLabels(f, {{"ttl001", "0"}, {"x09", "0"}, {"new001", "0  (Initial 0)"}, {"dcd001", "# of DC date = 0"},
                     {"x010", "0.00%"}, {"f01", ""}, {"b01", ""}, {"stt4", "0"}, {"s001", "1 / (0)"},
                     {"tover001", "Turnover(HKD): 0.00"}, {"ppLabel94", "Range(s) - Out : 0"},
                     {"subtitle001", "(Talvex)"}});
    // The summary has now replaced the XX set above, even though it found no lines.
    EXPECT_EQ(ordsum::stagecode(), "PO");
    expectInPdf({"Order Summary Status", "# of DC date = 0", "0 (Initial 0)", "Turnover(HKD): 0.00"});
}

// Rows the rewrite cannot label fully must keep what they have, while the other rows of the same
// run are still rewritten.
TEST_F(SeasonSummary, RewriteKeepsRowsWithoutMarks)
{
    marked();
    // N1 without a range has no marks; F2 of another product letter gets no word
    RunSql("update tbl_ord_prj set jhrs2 = null where cust = 'ZQOS' and cstyle = 'N1'");
    // X is not one of the letters with a word (B, K, U), so F2 keeps the plain item "Core" next to
    // its range.
    RunSql("update tbl_ord_prj set flag6 = 'X' where cust = 'ZQOS' and cstyle = 'F2'");
    run(OrderSummaryGenerator::Single, "ZQOS");
    // A null is shown as "-", which tells it from an empty text and keeps the row in the list. A
    // style's colour rows fold into one entry, so colours labelled differently would show as a
    // longer list. The latest stamp is taken over the whole table, which fits because this test
    // makes a single run.
    auto item = [](const char* style) {
        return SqlValue("select list(distinct coalesce(jhrs1, '-') || '|' || coalesce(jhrs2, '-')) from tbl_tmp_ordsummary "
                        "where cust = 'ZQOS' and cstyle = :x1 and tm = (select max(tm) from tbl_tmp_ordsummary)",
                        {QString::fromLatin1(style)})
            .toString();
    };
    // Without a range N1 gets no product word either, although its letter U has one; its range
    // stays null and is not turned into an empty text.
    EXPECT_EQ(item("N1"), "Fashion|-");
    EXPECT_EQ(item("F2"), "Core|Daily");
    EXPECT_EQ(item("F1"), "Core Bra|Daily");
    EXPECT_EQ(item("N2"), "Fashion Knicker|Lace (old)");
}

// Calls the label rule directly, so text shapes that the order lines above do not contain can be
// tried without a run.
TEST(SeasonLabels, MarksGiveItemAndRange)
{
    struct Case {
        const char* fmarks1;
        const char* flag6;
        const char* item;
        const char* range;
    };
    // The item is the text before ":" and the range the text from there to the first "-", both
    // trimmed. " Lace : Lace (old) -x-y" gives "Lace" and "Lace (old)", and K2 counts by its first
    // letter. In "Lace-Up:Daily-" the first "-" comes before the ":", so the range is empty
    // despite the later one. With no name the word keeps its leading blank, " Bra".
    const Case cases[] = {
        {"Core:Daily-", "B", "Core Bra", "Daily"},
        {" Lace : Lace (old) -x-y", "K2", "Lace Knicker", "Lace (old)"},
        {"Cami:Seamless-", "U", "Cami Undies(Cami)", "Seamless"},
        {"Core:Daily-", "X", "Core", "Daily"},          // another product letter: no word
        {"Core:Daily-", "", "Core", "Daily"},
        {"NoMarks", "B", " Bra", ""},                    // no ":": no name, no range
        {"Core:Daily", "K", "Core Knicker", ""},        // no "-"
        {"Lace-Up:Daily-", "B", "Lace-Up Bra", ""},     // "-" before ":"
    };
    for (const Case& c : cases) {
        const ordsum::StyleLabels l = ordsum::styleLabels(QString::fromUtf8(c.fmarks1), QString::fromUtf8(c.flag6));
        // The comparison is exact, so the blank in " Bra" is part of the expected result.
        EXPECT_EQ(l.item, QString::fromUtf8(c.item)) << c.fmarks1;
        EXPECT_EQ(l.range, QString::fromUtf8(c.range)) << c.fmarks1;
    }
}

} // namespace
} // namespace ordsumtest
