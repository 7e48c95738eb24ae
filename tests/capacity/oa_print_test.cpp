// The prints of the default projection: by week and month with the product
// shares, and all customers side by side with their sub-totals and the totals.
#include "tests/capacity/oa_fixture.h"

using OaPrint = OaTest;

// The two orders land in different weeks: B1 in week 7 by its aT3 date, K1 in week 12 by its
// delivery date, because its T3 and aT3 are equal.
TEST_F(OaPrint, CustomerByWeekAndByMonth)
{
    customer("SL", "ZQAB");
    cwo("SL", "ZQAB0001", "B1", 1000, QDate(2027, 3, 20), QDate(2027, 2, 25), QDate(2027, 2, 10), 0.3);
    cwo("SL", "ZQAB0002", "K1", 450, QDate(2027, 3, 20), QDate(2027, 3, 18), QDate(2027, 3, 18), 0.4);
    complete();
    generate("ZQAB");
    // A direct update does not refresh the totals, so tqty is set along with uqty. Week 14 was
    // chosen because it spans two months: four days in March, three in April.
    RunSql("update tbl_cap_oa set uqty = 700, tqty = 700 where cust = 'ZQAB' and wk = 14");
    Tfrmoaprojection* f = openProjection();
    setYear(f, kYear);
    clickNode(f, QStringLiteral("ZQAB"));
    click(f, "BitBtn3");
    QString t = squeeze(lastPdfText());
    EXPECT_TRUE(t.contains("Capacity Planning - Sales Projection")) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("Week from 1 to 53"))) << t.toStdString();
    // The last two figures are the month shares of week 14, 4/7 and 3/7.
    EXPECT_TRUE(t.contains(QRegularExpression("SL ZQAB 2027 14 0 0 700 700 0\\.57 0\\.43"))) << t.toStdString();
    // Total 2,150: B 1,000 46.51 %, K 450 20.93 %, U 700 32.56 %.
    EXPECT_TRUE(t.contains(QRegularExpression("Total: - 1,000 450 700 2,150"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("%: - 46\\.51 % 20\\.93 % 32\\.56 % 100\\.00 %"))) << t.toStdString();

    // Months 3 to 4: March 450 + 400, April 300; no ratio columns.
    Report::clearRedirectedFiles();
    clickRadio(f->xh2);
    // Week 14 is divided by its shares: 700 x 4/7 = 400 pieces go to March and 300 to April.
    f->SpinEdit4->setValue(3);
    f->SpinEdit5->setValue(4);
    settle();
    click(f, "BitBtn3");
    t = squeeze(lastPdfText());
    EXPECT_TRUE(t.contains(QRegularExpression("Month from 3 to 4"))) << t.toStdString();
    // The closing \s keeps 850 from matching the start of a longer number.
    EXPECT_TRUE(t.contains(QRegularExpression("SL ZQAB 2027 3 0 450 400 850\\s"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("SL ZQAB 2027 4 0 0 300 300\\s"))) << t.toStdString();
    EXPECT_FALSE(t.contains("Current Month"));
    // The 1,000 B pieces of week 7 belong to February and fall outside the range, which leaves 450
    // + 700.
    EXPECT_TRUE(t.contains(QRegularExpression("Total: - 0 450 700 1,150"))) << t.toStdString();
}

// With no pieces at all the shares would divide by zero. Both prints must show 0.00 for the
// products; the print of one customer still gives its total as 100.00.
TEST_F(OaPrint, AllZeroSharesPrintZero)
{
    customer("SL", "ZQAB");
    generate("ZQAB");
    Tfrmoaprojection* f = openProjection();
    setYear(f, kYear);
    clickNode(f, QStringLiteral("ZQAB"));
    click(f, "BitBtn3");
    const QString t = squeeze(lastPdfText());
    EXPECT_TRUE(t.contains(QRegularExpression("%: - 0\\.00 % 0\\.00 % 0\\.00 % 100\\.00 %"))) << t.toStdString();
    Report::clearRedirectedFiles();
    clickNode(f, QStringLiteral("ALL"));
    click(f, "BitBtn4");
    const QString t2 = squeeze(lastPdfText());
    // Six customer slots of four figures each (B, K, U and total) make the 24 zeros.
    EXPECT_TRUE(t2.contains(QRegularExpression("%: (0\\.00\\s+){24}"))) << t2.toStdString();
}

// Twenty-one customers of 100 pieces each in week 20: ten slots printed, the
// period's total over all of them.
TEST_F(OaPrint, AllCustomersSideBySide)
{
    for (int i = 1; i <= 21; ++i) {
        // Pads the number to two digits, ZC01 to ZC21, so that sorting by code follows the count.
        const QString c = QStringLiteral("ZC%1").arg(i, 2, 10, QLatin1Char('0'));
        customer("SL", c);
        // 60 + 30 + 10 gives 100 pieces per customer, and the default months put week 20 wholly in
        // May for the monthly print below.
        oaRow(c, 20, 60, 30, 10);
    }
    Tfrmoaprojection* f = openProjection();
    setYear(f, kYear);
    // Week 19 has no rows, so the totals of the two weeks equal those of week 20.
    f->SpinEdit2->setValue(19);
    f->SpinEdit3->setValue(20);
    settle();
    click(f, "BitBtn4");
    const QString t = squeeze(lastPdfText());
    EXPECT_TRUE(t.contains("Capacity Planning - Sales Projection (by Customer)")) << t.toStdString();
    // All customers have the same number of pieces, so the code decides who gets the ten printed
    // slots.
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(t.contains(QStringLiteral("ZC%1").arg(i, 2, 10, QLatin1Char('0')))) << i;
    for (int i = 11; i <= 21; ++i)
        EXPECT_FALSE(t.contains(QStringLiteral("ZC%1").arg(i))) << i;
    // Slots 1 to 6: week 20 and the group's sums and shares (60 of 2,100 = 2.86).
    EXPECT_TRUE(t.contains(QRegularExpression("\\n ?20 (60 30 10 100\\s+){6}"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("Total: (60 30 10 100\\s+){6}"))) << t.toStdString();
    // The shares are taken of all 21 customers' 2,100 pieces, not of the printed slots: 30 gives
    // 1.43, 10 gives 0.48 and 100 gives 4.76.
    EXPECT_TRUE(t.contains(QRegularExpression("%: (2\\.86 1\\.43 0\\.48 4\\.76\\s+){6}"))) << t.toStdString();
    // Slots 7 to 10, the ten slots' B, K, U, and the period's total over all 21.
    EXPECT_TRUE(t.contains(QRegularExpression("Weekly"))) << t.toStdString();
    // 600, 300 and 100 add up the ten printed slots, while 2,100 also holds the eleven customers
    // that are not printed.
    EXPECT_TRUE(t.contains(QRegularExpression("\\n ?20 (60 30 10 100 ){4}600 300 100 2,100"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QRegularExpression("Total: (60 30 10 100 ){4}600 300 100 2,100"))) << t.toStdString();
    // The slots' sums are measured against the same 2,100: 600 is 28.57 %, 300 is 14.29 % and 100
    // is 4.76 %.
    EXPECT_TRUE(t.contains(QRegularExpression("%: (2\\.86 1\\.43 0\\.48 4\\.76\\s+){4}28\\.57 14\\.29 4\\.76 100\\.00")))
        << t.toStdString();

    // By month: May holds week 20; the month rows of "ALL" print the same total.
    Report::clearRedirectedFiles();
    clickRadio(f->xh2);
    f->SpinEdit4->setValue(5);
    f->SpinEdit5->setValue(5);
    settle();
    click(f, "BitBtn4");
    const QString m = squeeze(lastPdfText());
    EXPECT_TRUE(m.contains("Month from 5 to 5")) << m.toStdString();
    EXPECT_TRUE(m.contains("Monthly")) << m.toStdString();
    // The row now starts with the month, 5, and its figures equal those of week 20.
    EXPECT_TRUE(m.contains(QRegularExpression("\\n ?5 (60 30 10 100\\s+){4}600 300 100 2,100"))) << m.toStdString();
    Report::clearRedirectedFiles();
    // The tree still stands on "ALL", so this button prints the summed row: 21 x 60 = 1,260, 21 x
    // 30 = 630 and 21 x 10 = 210. The files were cleared first so that the text read is that of
    // this print.
    click(f, "BitBtn3");
    const QString a = squeeze(lastPdfText());
    EXPECT_TRUE(a.contains(QRegularExpression("SL ALL 2027 5 1,260 630 210 2,100"))) << a.toStdString();
}
