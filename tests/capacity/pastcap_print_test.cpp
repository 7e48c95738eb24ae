// The three prints of past performance read back from their PDFs: the period
// lines, the summary and the comparison among SL, GG and RX.
#include "tests/capacity/pastcap_fixture.h"

#include "capacity/pastcap/pastcapfigures.h"

namespace {
// One row per plant around Sunday 2024-01-14: SL, GG and RX on 01-10 with
// their own efficiency, RX also on 2023-05-01 (its first day).
void addChinaRows()
{
    PastCapTest::addRow({"T911", 1, "0", "SL", "B1", "2024-01-10", 10, 2, 20, 20, 80, 90, 100, 0.5, 20, 10}, 9011);
    PastCapTest::addRow({"T912", 1, "0", "GG", "B1", "2024-01-10", 10, 2, 20, 20, 70, 75, 100, 0.5, 22, 10}, 9012);
    PastCapTest::addRow({"T913", 1, "0", "RX", "K1", "2024-01-10", 10, 2, 20, 20, 60, 65, 100, 0.5, 24, 10}, 9013);
    PastCapTest::addRow({"T913", 2, "0", "RX", "K1", "2023-05-01", 10, 2, 20, 20, 50, 55, 100, 0.5, 24, 10}, 9013);
}

// The lines of a page that hold a text.
QStringList linesWith(const QString& text, const QString& needle)
{
    QStringList found;
    for (const QString& l : text.split(QLatin1Char('\n')))
        if (l.simplified().contains(needle))
            found << l.simplified();
    return found;
}
} // namespace

// Preview of the capture form: title, factory "GG (RX) ", the start date and
// the five periods with their lines; nothing while no Sunday was processed.
TEST_F(PastCapTest, PeriodLinesPrint)
{
    addChinaRows();
    Tfrmnewcap_ref1* f = openCapture();
    typeFactory(f, QStringLiteral("GG"));
    press(formCtl<QPushButton>(f, "BitBtn3"));
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
    setDate(f, QDate(2024, 1, 14));
    press(formCtl<QRadioButton>(f, "xh3"));
    press(formCtl<QPushButton>(f, "BitBtn3"));
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QString pdf = lastPdfText();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Capture Factory Past Performance Data for FC Setup"))) << pdf.toStdString();
    EXPECT_EQ(linesWith(pdf, QStringLiteral("Factory:")),
              QStringList{"Factory: GG (RX) Calculation Backward Start on: 2024-01-14 (NoT + CsT)"});
    EXPECT_EQ(linesWith(pdf, QStringLiteral("Months")).size() + linesWith(pdf, QStringLiteral("1 Month")).size(), 5);
    EXPECT_EQ(linesWith(pdf, QStringLiteral("6 Months (23/07/14 to 24/01/14)")).size(), 1) << pdf.toStdString();
    EXPECT_EQ(linesWith(pdf, QStringLiteral("B (SAH: 0.5000 Eff%*: 70.00)")).size(), 3) << pdf.toStdString();
}

// The summary form's print: head, the three class boxes, the workforce box
// and the checked period; "GG (RX) " for GG; nothing without a 1-month line.
TEST_F(PastCapTest, SummaryPrint)
{
    addChinaRows();
    Tfrmnewcap_ref1* f = openCapture();
    typeFactory(f, QStringLiteral("GG"));
    setDate(f, QDate(2024, 1, 14));
    press(formCtl<QRadioButton>(f, "xh3"));
    press(formCtl<QPushButton>(f, "BitBtn2"));
    Tfrmnewcap_pastperf* p = frmnewcap_pastperf.get();
    ASSERT_NE(p, nullptr);
    press(formCtl<QPushButton>(p, "BitBtn1"));
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QString pdf = lastPdfText();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Capture Factory Past Performance Data for FC Setup & WF Shortage"))) << pdf.toStdString();
    EXPECT_EQ(linesWith(pdf, QStringLiteral("Factory:")), QStringList{"Factory: GG (RX) Calculation Backward Start on: 2024-01-14"});
    for (const char* head : {"1) NoT: -", "2) CsT: -", "3) NoT + CsT: -", "WF Shortage in Assembly Line: -"})
        EXPECT_EQ(linesWith(pdf, QString::fromLatin1(head)).size(), 1) << head;
    EXPECT_EQ(linesWith(pdf, QStringLiteral("1 month: B (SAH: 0.5000 Eff%*: 70.00) / W/A (SAH: 0.5000 Eff%*: 70.00)")).size(), 2)   // NoT and NoT + CsT
        << pdf.toStdString();
    EXPECT_EQ(linesWith(pdf, QStringLiteral("CsT's Time: 1.00 (20.00%)")).size(), 1);   // 1 CsT hour over 5 SAH hours
    EXPECT_EQ(linesWith(pdf, QStringLiteral("22.00 ppl/line")).size(), 4);               // 6, 3, 1 months and the checked one
    EXPECT_EQ(linesWith(pdf, QStringLiteral("6 months: On-line WF (LB3): 20.00 ppl/line On-line WF (LB6): 22.00 ppl/line")).size(), 1);
    EXPECT_FALSE(pdf.contains(QStringLiteral("(F)")));
    EXPECT_FALSE(pdf.contains(QStringLiteral("(E)")));

    // a period without a 1-month line prints nothing
    formCtl<QLabel>(p, "lbln01")->clear();
    press(formCtl<QPushButton>(p, "BitBtn1"));
    EXPECT_EQ(Report::redirectedFiles().size(), 1);
}

// The comparison: SL, GG, RX in that order in every window; RX's 9- and
// 12-month rows and its 12-month workforce empty while its rows begin after
// their back dates; a back date equal to RX's first day fills; a second run
// keeps no figure of the first.
TEST_F(PastCapTest, ComparisonAmongChinaFactories)
{
    addChinaRows();
    Tfrmnewcap_ref1* f = openCapture();
    setDate(f, QDate(2024, 1, 14));
    press(formCtl<QPushButton>(f, "BitBtn4"));
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    QString pdf = pdftext::raw(Report::redirectedFiles().last());
    pdftext::keepCopy(Report::redirectedFiles().last());
    EXPECT_TRUE(pdf.contains(QStringLiteral("comparison among China Factories"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Page: 1 of 2")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Page: 2 of 2")));
    EXPECT_EQ(linesWith(pdf, QStringLiteral("Calculation Backward Start on: 2024-01-14")).size(), 2);
    // per window the rows come SL, GG, RX: 1, 3 and 6 months have all three
    const QStringList rows = linesWith(pdf, QStringLiteral("(SAH:"));
    QStringList plants;
    for (const QString& r : rows)
        plants << r.section(QLatin1Char(':'), 0, 0);
    EXPECT_EQ(plants.mid(0, 9), (QStringList{"SL", "GG", "RX", "SL", "GG", "RX", "SL", "GG", "RX"}));
    // NoT + CsT of SL, 1 month, with its weighted averages
    EXPECT_TRUE(rows.contains(QStringLiteral("SL: B (SAH: 0.5000 Eff%*: 80.00) W/A (SAH: 0.5000 Eff%*: 80.00)"))) << rows.join('\n').toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("RX: K (SAH: 0.5000 Eff%*: 60.00) W/A (SAH: 0.5000 Eff%*: 60.00)")));
    // CsT of GG a month: 1 hour over 5 SAH hours (1-month window, undivided)
    EXPECT_TRUE(rows.contains(QStringLiteral("GG: B (SAH: 0.5000 Eff%*: 75.00) W/A (SAH: 0.5000 Eff%*: 75.00) CsT's Time: 1.00 (20.00%)")));
    // section B: no RX row while RX begins on 2023-05-01 (B9 2023-04-14)
    EXPECT_EQ(rows.filter(QStringLiteral("RX:")).size(), 9) << rows.join('\n').toStdString();
    EXPECT_EQ(linesWith(pdf, QStringLiteral("ppl / Line")).size(), 5);   // SL, GG, RX at 6 months; SL, GG at 12
    // a back date equal to RX's first day fills its 9-month rows
    PastCapTest::addRow({"T913", 3, "0", "RX", "K1", "2023-04-14", 10, 2, 20, 20, 50, 55, 100, 0.5, 24, 10}, 9013);
    RunSql(QStringLiteral("delete from line_shjs where tplant='GG'"));
    press(formCtl<QPushButton>(f, "BitBtn4"));
    ASSERT_EQ(Report::redirectedFiles().size(), 2);
    pdf = pdftext::raw(Report::redirectedFiles().last());
    const QStringList again = linesWith(pdf, QStringLiteral("(SAH:"));
    EXPECT_EQ(again.filter(QStringLiteral("RX:")).size(), 12) << again.join('\n').toStdString();
    EXPECT_EQ(again.filter(QStringLiteral("GG:")).size(), 0);
    EXPECT_FALSE(pdf.contains(QStringLiteral("75.00")));
    EXPECT_FALSE(pdf.contains(QStringLiteral("22.00 ppl / Line")));
}
