// The quantity, value, working hours and dWF report printed to PDF and read
// back: quarter titles, figures, the half years, the year with its CM % lines
// and the summary page; a year without rows prints nothing.
#include "tests/capacity/budget_fixture.h"

using BudgetPrint = BudgetTest;


TEST_F(BudgetPrint, QuartersYearAndCmLines)
{
    valueCase();
    auto* f = openForm<Tfrmnewcap_salesvalue>(OpenSalesValueReport());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(formCtl<QRadioButton>(f, "xh5")->isChecked());
    EXPECT_FALSE(formCtl<QRadioButton>(f, "xh5")->isVisible());
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit1")->value(), QDate::currentDate().year());
    setYear(formCtl<SpinEdit>(f, "SpinEdit1"), kYear);
    press(f, "BitBtn1");
    const QString t = squeeze(lastPdfText());
    ASSERT_FALSE(t.isEmpty());
    EXPECT_TRUE(t.contains("CP in Qty, Sales Value, Working Hrs & dWF Needed Report")) << t.toStdString();
    EXPECT_TRUE(t.contains("Year: 2027"));
    for (const char* q : {"1st Quarter", "2nd Quarter", "3rd Quarter", "4th Quarter", "1st Half Year", "2nd Half Year",
                          "Full Year", "Quarter 4"})
        EXPECT_TRUE(t.contains(QLatin1String(q))) << q;
    // March: projection B 600 at 13.00 (7,800), SAH 0.4000, 240 hours; the quarter's total 600.
    EXPECT_TRUE(t.contains(QRegularExpression("Sales Projection B 0 0\\.00 0 0\\.0000 0 0 0 0 0\\.00 0 0\\.0000 0 0 0 "
                                              "600 13\\.00 7,800 0\\.4000 240 0 0 600 7,800 240 0")))
        << t.toStdString();
    // CWO of the quarter: 450 pieces, 180 hours (another plant's 300 left out).
    EXPECT_TRUE(t.contains(QRegularExpression("CWO B 0 0\\.00 0 0\\.0000 0 0 0 0 0\\.00 0 0\\.0000 0 0 0 "
                                              "450 13\\.00 5,850 0\\.4000 180 0 0 450 5,850 180 0")))
        << t.toStdString();
    // The year: CWO 1,450 pieces, 580 hours.
    EXPECT_TRUE(t.contains(QRegularExpression("CWO Total 1,450 [0-9.]+ [0-9,]+ 0\\.4000 580 0 0"))) << t.toStdString();
    EXPECT_TRUE(t.contains("Notepad:-"));
    EXPECT_TRUE(t.contains("1. dWF Needed* is the projected")) << t.toStdString();
    EXPECT_TRUE(t.contains("2. Delivered (actual)"));
    EXPECT_TRUE(t.contains("PS:- CM% in Qty (Jan: 0.00% Feb: 0.00% Mar: 75.00% Apr: 0.00% May: 0.00% Jun: 0.00% "
                           "Jul: 0.00% Aug: 0.00% Sep: 0.00% Oct: 0.00% Nov: 0.00% Dec: 0.00% ) = 241.67%"))
        << t.toStdString();
    EXPECT_TRUE(t.contains("PS:- CM% in Value (Jan: 0.00% Feb: 0.00% Mar: 75.00% Apr: 0.00%")) << t.toStdString();
    // A CM % section of two rows (quarters 1 and 2): the lines leave the other
    // months out and still end with " )" and the year figure.
    RunSql("delete from tbl_cap_oa_valuesah where tm = :x1 and qt = 19 and seq1 > 2", {f->runStamp});
    Report::clearRedirectedFiles();
    f->ppReport3->Print();
    const QString t2 = squeeze(lastPdfText());
    EXPECT_TRUE(t2.contains("PS:- CM% in Qty (Jan: 0.00% Feb: 0.00% Mar: 75.00% Apr: 0.00% May: 0.00% Jun: 0.00% ) = 241.67%"))
        << t2.toStdString();
    EXPECT_TRUE(t2.contains("PS:- CM% in Value (Jan: 0.00% Feb: 0.00% Mar: 75.00% Apr: 0.00% May: 0.00% Jun: 0.00% ) = 75.00%"));
    // The summary: CWO B by month, quarter and year.
    EXPECT_TRUE(t.contains(QRegularExpression("CWO - B 0 0 450 0 0 0 0 0 0 1,000 0 0 450 0 0 1,000 1,450")))
        << t.toStdString();
}

// A year whose run makes no rows prints nothing; without xh5 nothing runs.
TEST_F(BudgetPrint, NothingToPrint)
{
    auto* f = openForm<Tfrmnewcap_salesvalue>(OpenSalesValueReport());
    setYear(formCtl<SpinEdit>(f, "SpinEdit1"), 2029);
    press(f, "BitBtn1");
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
    valueCase();
    formCtl<QRadioButton>(f, "xh5")->setChecked(false);
    setYear(formCtl<SpinEdit>(f, "SpinEdit1"), kYear);
    press(f, "BitBtn1");
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
    EXPECT_DOUBLE_EQ(num("select count(*) from tbl_cap_oa_valuesah where yr = 2027"), 0);
}
