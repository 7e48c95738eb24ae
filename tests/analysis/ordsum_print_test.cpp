// The order-out summaries printed from a run: paired statuses and the seven
// statuses, read back from their PDF files.
#include "tests/analysis/ordsum_fixture.h"

#include "analysis/order_summary/Tfrmordersummary1.h"
#include "analysis/order_summary/Tfrmordersummary_01.h"
#include "analysis/order_summary/seasoncodes.h"
#include "platform/report/report.h"

namespace ordsumtest {
namespace {

using Print = OrdSumTest;

// Prints order-out summaries and checks them twice: in the label captions the print leaves on the
// form's report, and in the text of the PDF it writes. A test loads the order lines and fills a
// run, then PrintOrderOut prints that run by its time stamp in one of two layouts. The captions
// give exact figures, while the PDF shows that the texts reached the page.
QString caption(ordsum::SummaryForm* f, const char* name)
{
    return f->ppReport1->Component<ReportLabel>(QString::fromLatin1(name))->Caption;
}

struct Expect {
    const char* label;
    const char* text;
};

// The PDF's text with its runs of blanks made one, as the layout's spacing varies.
void expectInPdf(const QString& pdf, std::initializer_list<const char*> texts)
{
    const QString flat = pdf.simplified();
    for (const char* t : texts)
        EXPECT_TRUE(flat.contains(QString::fromUtf8(t).simplified())) << t << "\n" << pdf.toStdString();
}

// A wrong caption does not stop the loop, so one test run names each label that differs.
void expectLabels(ordsum::SummaryForm* f, std::initializer_list<Expect> list)
{
    for (const Expect& e : list)
        EXPECT_EQ(caption(f, e.label), QLatin1String(e.text)) << e.label;
}

TEST_F(Print, PairedStatuses)
{
    zqos();
    // The run's rows must exist before the print, which finds them by the stamp kRun.
    summaryRun();
    ASSERT_TRUE(PrintOrderOut(OrderOutLayout::Paired, kRun, "ZQOS", "53"));
    ASSERT_NE(frmordersummary_01.get(), nullptr);
    EXPECT_FALSE(frmordersummary_01->isVisible());
    // The figures agree with each other: styles 1 + 1 + 1 in c03 and 2 in c04 make the 5 of
    // ttl001.
    expectLabels(frmordersummary_01, {
        {"x07", "1"}, {"x09", "150"}, {"ra04", "1"}, {"ra05", "100"}, {"ck004", "1"}, {"ck005", "40"},
        {"x08", "2"}, {"x10", "90"}, {"ttl001", "5"}, {"c03", "3"}, {"c04", "2"}, {"x008", "5"},
        {"new001", "2  (Initial 1)"}, {"dcd001", "# of DC date = 2"},
        // the style-item total
        {"y05", "1"}, {"y07", "150"}, {"r003", "1"}, {"r004", "100"}, {"chk003", "1"}, {"chk004", "40"},
        {"y06", "2"}, {"y08", "90"}, {"y001", "5"}, {"c003", "3"}, {"c004", "2"},
        {"subtitle001", "(ORDER OUT)"}, {"rx001", "Range(Collection)"}, {"rx002", "range"},
    });
    const QString pdf = lastPdfText();
    const QString title = ordsum::seasonName("53") + " Order Summary - ZQOS";
    EXPECT_EQ(caption(frmordersummary_01, "title001"), title);
    expectInPdf(pdf, {"B-F1(C1)", "K-F2(PJ)", "B-R1(PJ)", "U-N1(PJ) / K-N2(PJ)", "2 (Initial 1)", "# of DC date = 2",
                      "Lace (old) : B-R1 : lower cup", "Notepad: - Revision for out", "(ORDER OUT)", "Range(Collection)"});
    EXPECT_TRUE(pdf.simplified().contains(title)) << pdf.toStdString();
}

TEST_F(Print, SevenStatuses)
{
    zqos();
    summaryRun();
    ASSERT_TRUE(PrintOrderOut(OrderOutLayout::Seven, kRun, "ZQOS", "53"));
    ASSERT_NE(frmordersummary1.get(), nullptr);
    // The revision of 100 pieces stands under rvs004 and rvs005 here, with ra04 at 0; the paired
    // layout shows the same 100 under ra04 and ra05.
    expectLabels(frmordersummary1, {
        {"x07", "1"}, {"x09", "150"}, {"rvs004", "1"}, {"rvs005", "100"}, {"ck004", "1"}, {"ck005", "40"},
        {"x08", "2"}, {"x10", "90"}, {"rpt004", "0"}, {"rpt005", "0"}, {"rnc004", "0"}, {"rnc005", "0"},
        {"ra04", "0"}, {"ra05", "0"}, {"ttl001", "5"}, {"new001", "(New  1)"}, {"dcd001", "# of DC date = 2"},
        {"rv003", "1"}, {"rv004", "100"}, {"rp003", "0"}, {"rp004", "0"},
    });
    const QString pdf = lastPdfText();
    expectInPdf(pdf, {"B-F1(C1)", "(New 1)", "# of DC date = 2", "Lace (old) : lower cup", "Notepad: - Reason for out",
                      "Style No.(Repeat)"});
}

TEST_F(Print, OutRunOfRevaAndEmptyRun)
{
    zqos();
    // The rename comes before the procedure, which picks its lines by customer 'REVA'.
    RunSql("update tbl_ord_prj set cust = 'REVA' where cust = 'ZQOS'");
    RunSql("execute procedure sp_gen_tmpordsummary_out(:x1, 'REVA', '53')", {kOutRun});
    ASSERT_TRUE(PrintOrderOut(OrderOutLayout::Paired, kOutRun, "REVA", "53"));
    expectLabels(frmordersummary_01, {
        {"x07", "1"}, {"x09", "70"}, {"x08", "1"}, {"x10", "25"}, {"ttl001", "2"}, {"rx001", "Brand Name"},
        {"rx002", "brand"}, {"dx001", "SO "}, {"dx002", "Del "}, {"dx003", "date "}, {"dcd001", "# of SO Del date = 1"},
    });
    // REVA is printed under the name VIZ, so the title must not be built from the customer code
    // alone.
    EXPECT_TRUE(caption(frmordersummary_01, "title001").endsWith(" Order Summary - VIZ"));
    EXPECT_TRUE(lastPdfText().contains("Brand Name"));

    const int printed = int(Report::redirectedFiles().size());
    // One second past kOutRun no rows are stamped, so the print must return false and leave the
    // count of files as it was.
    EXPECT_FALSE(PrintOrderOut(OrderOutLayout::Seven, kOutRun.addSecs(1), "REVA", "53"));
    EXPECT_EQ(int(Report::redirectedFiles().size()), printed);
}

} // namespace
} // namespace ordsumtest
