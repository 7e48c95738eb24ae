// The output and on-hold report forms offscreen as their hubs open them:
// criteria typed and clicked, Preview clicked, the PDF read back.
#include "tests/analysisrun/output_fixture.h"

#include "analysis/output/Tfrmanalysis_wm.h"
#include "analysis/output/Tfrmdailyoutput.h"
#include "analysis/output/Tfrmonhold.h"
#include "analysis/output/Tfrmoutput_sect.h"
#include "analysis/output/Tfrmoutput_smv.h"
#include "analysis/output/Tfrmoutput_ttl.h"
#include "platform/chart/dbchart.h"

#include <QDir>
#include <QFileInfo>
#include <QRadioButton>

using namespace outrep;

class OutputForms : public OutputTest {
protected:
    static void click(QWidget* f, const char* name)
    {
        auto* w = formCtl<QAbstractButton>(f, name);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // A plain window of its own, shown.
    static void expectPlainWindow(QWidget* f)
    {
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->isWindow());
        EXPECT_FALSE(f->isMaximized());
    }
};

// A factory: its output of both years as a chart picture and a month table;
// the total series of a year on its first row, cells by month.
TEST_F(OutputForms, TotalOutputChartOfAFactory)
{
    smvRows();
    smvRows(QStringLiteral("ZZ"), QDate(2024, 11, 1), 11);
    auto* f = open<Tfrmoutput_ttl>(&OpenTotalOutput);
    ASSERT_NE(f, nullptr);
    expectPlainWindow(f);
    EXPECT_EQ(f->factory(), QString());
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit1")->value(), QDate::currentDate().year());
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit2")->value(), QDate::currentDate().year());
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("zz"));
    typeInto(formCtl<SpinEdit>(f, "SpinEdit1"), QStringLiteral("2024"));
    typeInto(formCtl<SpinEdit>(f, "SpinEdit2"), QStringLiteral("2025"));
    preview(f);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(pdftext::pages(pdf).size(), 1);
    EXPECT_EQ(line(QStringLiteral("ZZ Factory")), QStringLiteral("ZZ Factory - Total Output in 2024 and 2025"));
    EXPECT_EQ(line(QStringLiteral("2024 Total O/P")), QStringLiteral("2024 Total O/P 790 100 890"));
    EXPECT_EQ(line(QStringLiteral("2024 Chase Back O/P")), QStringLiteral("2024 Chase Back O/P 30 0 30"));
    EXPECT_EQ(line(QStringLiteral("2025 Total O/P")), QStringLiteral("2025 Total O/P 790 100 890"));
    EXPECT_EQ(caption(f, QStringLiteral("r011")), QStringLiteral("790"));
    EXPECT_EQ(caption(f, QStringLiteral("t003")), QStringLiteral("790"));
    EXPECT_EQ(caption(f, QStringLiteral("t011")), QString());
    EXPECT_EQ(f->DBChart1->SeriesCount(), 4);
    EXPECT_TRUE(QFileInfo::exists(QDir(SiteSettings::instance().tempDir())
                                      .filePath(f->Stamp().time().toString(QStringLiteral("hhmmss")) + QStringLiteral("addrpt9.png"))));
    // both years alike: each year's rows fill its own two table rows
    typeInto(formCtl<SpinEdit>(f, "SpinEdit1"), QStringLiteral("2025"));
    preview(f);
    EXPECT_EQ(line(QStringLiteral("ZZ Factory")), QStringLiteral("ZZ Factory - Total Output in 2025 and 2025"));
    EXPECT_EQ(caption(f, QStringLiteral("r003")), QStringLiteral("790"));
    EXPECT_EQ(caption(f, QStringLiteral("t003")), QStringLiteral("790"));
    EXPECT_EQ(caption(f, QStringLiteral("r011")), QString());
    // the factory emptied again: the comparison of SL and KB
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QString());
    preview(f);
    EXPECT_EQ(line(QStringLiteral("Total Output :")), QStringLiteral("Total Output : < SL & KB >"));
}

// No factory: SL against KB, both years, with differences, SMV per piece and
// shares; a year without output of a plant shows "0.00" and "0.00%".
TEST_F(OutputForms, TotalOutputComparisonOfSlAndKb)
{
    smvRows(QStringLiteral("SL"), kMar, 1);
    smvRows(QStringLiteral("KB"), QDate(2024, 3, 1), 11);
    auto* f = open<Tfrmoutput_ttl>(&OpenTotalOutput);
    ASSERT_NE(f, nullptr);
    typeInto(formCtl<SpinEdit>(f, "SpinEdit1"), QStringLiteral("2025"));
    typeInto(formCtl<SpinEdit>(f, "SpinEdit2"), QStringLiteral("2024"));
    preview(f);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(line(QStringLiteral("Total Output :")), QStringLiteral("Total Output : < SL & KB >"));
    EXPECT_TRUE(lines.contains(QStringLiteral("[ Year 2025 Vs Year 2024 ]")));
    // SL: NoT 48 sections over 860 pieces (1.67), chase 2 over 30 (2.00);
    // KB the same a year earlier; the totals 50 sections over 890 (1.69)
    const QStringList expected{
        "SL Fty", "Sect Hr 48 1.67 0 0.00 48", "Total Output 860 0 860", "Chase back Sect Hr 2 2.00 0 0.00 2",
        "Chase back Total Output 30 0 30", "Total Output - NoT+CsT 890 0 890", "KB Fty", "Sect Hr 0 0.00 48 1.67 -48",
        "Total Output 0 860 -860", "Ttl Sect Hr - SL & KB 50 1.69 50 1.69 0", "Total Output - SL & KB 890 890 0",
        "SL: 100.00% SL: 0.00%", "KB: 0.00% KB: 100.00%"};
    for (const QString& l : expected) EXPECT_TRUE(lines.contains(l)) << l.toStdString();
    EXPECT_EQ(f->ppReport2->Component<ReportLabel>(QStringLiteral("a003"))->Caption, QStringLiteral("2025 ttl - 2024 ttl"));
}

// Output Vs SMV: one year, SMV per piece on the plant's sections; a factory
// other than SL or KB prints an empty table.
TEST_F(OutputForms, OutputVsSmv)
{
    smvRows(QStringLiteral("SL"), kMar, 1);
    auto* f = open<Tfrmoutput_smv>(&OpenOutputVsSmv);
    ASSERT_NE(f, nullptr);
    expectPlainWindow(f);
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit1")->value(), QDate::currentDate().year());
    typeInto(formCtl<SpinEdit>(f, "SpinEdit1"), QStringLiteral("2025"));
    preview(f);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(line(QStringLiteral("Total Output Vs SMV")), QStringLiteral("Total Output Vs SMV < SL & KB >"));
    EXPECT_TRUE(lines.contains(QStringLiteral("[ Year 2025 ]")));
    for (const char* l : {"Sect Hr 48 1.67", "Chase back Sect Hr 2 2.00", "Total Output - NoT+CsT 890", "Sect Hr 0 0.00",
                          "Total Output - SL & KB 890", "SL: 100.00%", "KB: 0.00%"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(l))) << l;
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("fj"));
    preview(f);
    EXPECT_EQ(line(QStringLiteral("Total Output Vs SMV")), QStringLiteral("Total Output Vs SMV < FJ >"));
    EXPECT_EQ(caption(f, QStringLiteral("x001")), QString());
    EXPECT_EQ(caption(f, QStringLiteral("x011")), QString());
}

// Year mode: the months as heads, ratios with three decimals, the plant's
// totals of the year below its rows.
TEST_F(OutputForms, OutputVsSectByYear)
{
    smvRows();
    auto* f = open<Tfrmoutput_sect>(&OpenOutputVsSect);
    ASSERT_NE(f, nullptr);
    expectPlainWindow(f);
    EXPECT_TRUE(formCtl<QRadioButton>(f, "xh1")->isChecked());
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("zz"));
    typeInto(formCtl<SpinEdit>(f, "SpinEdit1"), QStringLiteral("2025"));
    preview(f);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(line(QStringLiteral("Total Output Vs Sect Hr")), QStringLiteral("Total Output Vs Sect Hr < ZZ >"));
    EXPECT_TRUE(lines.contains(QStringLiteral("[ Year 2025 ]")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec")));
    for (const char* l : {"Sect Hr 0 0 38 10 0 0 0 0 0 0 0 0", "SMV/pc 0.000 0.000 1.500 3.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000",
                          "SMV/pc - NoT+CsT 0.000 0.000 1.519 3.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000",
                          "Default SMV/pc 0.000 0.000 1.463 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000",
                          "Output / Line / Day 0.000 0.000 380.000 100.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000",
                          "Opt Perf Eff % 0.000 0.000 77.632 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(l))) << l;
}

// Week mode: the weeks of the range as heads (the rest empty); the totals
// from the first day of the first week to the last day of the last week of
// plant KB's calendar.
TEST_F(OutputForms, OutputVsSectByWeek)
{
    smvRows();
    auto* f = open<Tfrmoutput_sect>(&OpenOutputVsSect);
    ASSERT_NE(f, nullptr);
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("ZZ"));
    click(f, "xh3");
    typeInto(formCtl<SpinEdit>(f, "SpinEdit2"), QStringLiteral("2025"));
    typeInto(formCtl<SpinEdit>(f, "SpinEdit3"), QStringLiteral("9"));
    typeInto(formCtl<SpinEdit>(f, "SpinEdit4"), QStringLiteral("2025"));
    typeInto(formCtl<SpinEdit>(f, "SpinEdit5"), QStringLiteral("13"));
    preview(f);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(lines.contains(QStringLiteral("[ Week from 2025-9 to 2025-13 ]")));
    EXPECT_TRUE(lines.contains(QStringLiteral("2025-09 2025-10 2025-11 2025-12 2025-13")));
    EXPECT_EQ(caption(f, QStringLiteral("m006")), QString());
    EXPECT_TRUE(lines.contains(QStringLiteral("Total Output 760 0 0 0 0")));
}

// The days of the range: section hours and the output per line weighted by
// them; the summary weighs every line day of the range.
TEST_F(OutputForms, DailyOutputWeighsLineDays)
{
    const Values zx{{"tplant", QStringLiteral("ZX")}};
    auto with = [&](Values v) {
        v.insert(zx.begin(), zx.end());
        return v;
    };
    day(QStringLiteral("TZX01"), QStringLiteral("ZX1"), 1, kMar, with({{"csect", 20}, {"aqty", 400}, {"diff", 400}}));
    day(QStringLiteral("TZX02"), QStringLiteral("ZX2"), 1, kMar, with({{"csect", 10}, {"aqty", 100}, {"diff", 100}}));
    day(QStringLiteral("TZX01"), QStringLiteral("ZX1"), 2, kMar.addDays(1), with({{"csect", 10}, {"aqty", 390}, {"diff", 390}}));
    // not a sewing line; a day without NoT sections; the sentinel
    day(QStringLiteral("PZX01"), QStringLiteral("ZX1"), 1, kMar, with({{"csect", 10}, {"aqty", 999}, {"diff", 999}}));
    day(QStringLiteral("TZX03"), QStringLiteral("ZX1"), 1, kMar, with({{"csect", 0}, {"ceot", 2}, {"aqty1", 50}, {"diff", 50.01}}));
    day(QStringLiteral("TZX04"), QStringLiteral("ZX1"), 1, kMar, with({{"csect", 5}, {"aqty", 0}, {"diff", 0.01}}));
    auto* f = open<Tfrmdailyoutput>(&OpenDailyOutput);
    ASSERT_NE(f, nullptr);
    expectPlainWindow(f);
    EXPECT_EQ(f->factory(), QStringLiteral("SL"));
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit1")->Date(), QDate::currentDate().addDays(-7));
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit2")->Date(), QDate::currentDate().addDays(-1));
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("zx"));
    setDates(f, kMar, kMar.addDays(30));
    preview(f);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(lines.contains(QStringLiteral("2025-03-01 30.00 300.00")));
    EXPECT_TRUE(lines.contains(QStringLiteral("2025-03-02 10.00 390.00")));
    EXPECT_EQ(line(QStringLiteral("W/Avg")), QStringLiteral("W/Avg (output / line / day): - 322.50"));
    EXPECT_TRUE(text.contains(QStringLiteral("Date Range: 2025/03/01 ~ 2025/03/31")));
    // a workshop: its lines only; a quote in the text is a value, not SQL
    typeInto(formCtl<QComboBox>(f, "ComboBox2"), QStringLiteral("zx2"));
    preview(f);
    EXPECT_TRUE(lines.contains(QStringLiteral("2025-03-01 10.00 100.00")));
    EXPECT_EQ(line(QStringLiteral("W/Avg")), QStringLiteral("W/Avg (output / line / day): - 100.00"));
    const int printed = int(Report::redirectedFiles().size());
    typeInto(formCtl<QComboBox>(f, "ComboBox2"), QStringLiteral("X'OR'1'='1"));
    auto* b = formCtl<QPushButton>(f, "BitBtn1");
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    settle();
    EXPECT_EQ(Report::redirectedFiles().size(), printed);
    EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
}

// By date one line per line day, by month one per line; workshop
// sub-totals and the grand total; the meeting code prints in its column but
// is no on-hold time.
TEST_F(OutputForms, OnHoldByDateAndMonth)
{
    onholdDays();
    calendar(QStringLiteral("TZA21"), QStringLiteral("ZA2"), kMar, 10, 10, 0, 20, {{"d2", 4}});
    auto* f = open<Tfrmonhold>(&OpenOnHoldAnalysis);
    ASSERT_NE(f, nullptr);
    expectPlainWindow(f);
    EXPECT_EQ(f->factory(), QStringLiteral("SL"));
    EXPECT_EQ(f->workshop(), QStringLiteral("4B"));
    EXPECT_TRUE(formCtl<QRadioButton>(f, "xh1")->isChecked());
    EXPECT_FALSE(formCtl<QWidget>(f, "rg2")->isEnabled());
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("zz"));
    typeInto(formCtl<QComboBox>(f, "ComboBox2"), QString());
    setDates(f, kMar, kMar.addDays(30));
    preview(f);
    ASSERT_FALSE(pdf.isEmpty());
    const QStringList byDate{"ZA1 TZA11 20 1.5 1.0 0.0 0.0 0.0 1.0 0.0 0.0 0.5", "ZA1 TZA11 20 2.0 0.0 0.0 2.0 0.0 0.0 0.0 0.0 0.0",
                             "Sub-total 40 3.5 1.0 0.0 2.0 0.0 1.0 0.0 0.0 0.5", "ZA2 TZA21 20 4.0 0.0 0.0 0.0 4.0 0.0 0.0 0.0 0.0",
                             "Sub-total 20 4.0 0.0 0.0 0.0 4.0 0.0 0.0 0.0 0.0", "Grand-total 60 7.5 1.0 0.0 2.0 4.0 1.0 0.0 0.0 0.5"};
    for (const QString& l : byDate) EXPECT_TRUE(lines.contains(l)) << l.toStdString();
    click(f, "xh3");
    EXPECT_TRUE(formCtl<QWidget>(f, "rg3")->isEnabled());
    for (const char* n : {"SpinEdit5", "SpinEdit7"}) typeInto(formCtl<SpinEdit>(f, n), QStringLiteral("2025"));
    for (const char* n : {"SpinEdit6", "SpinEdit8"}) typeInto(formCtl<SpinEdit>(f, n), QStringLiteral("3"));
    preview(f);
    EXPECT_TRUE(lines.contains(QStringLiteral("ZA1 TZA11 40 3.5 1.0 0.0 2.0 0.0 1.0 0.0 0.0 0.5")));
    EXPECT_TRUE(text.contains(QStringLiteral("2025-3")));
    // a customer group: its QNs only, named after the title
    customerQns();
    typeInto(formCtl<QComboBox>(f, "ComboBox3"), QStringLiteral("zcu1"));
    preview(f);
    EXPECT_EQ(line(QStringLiteral("On-hold Time Analysis Report")), QStringLiteral("On-hold Time Analysis Report - ZCU1"));
    EXPECT_TRUE(lines.contains(QStringLiteral("ZA1 TZA11 12 1.0 1.0 0.0 0.0 0.0 0.5 0.0 0.0 0.0")));
    EXPECT_EQ(line(QStringLiteral("Grand-total")), QStringLiteral("Grand-total 12 1.0 1.0 0.0 0.0 0.0 0.5 0.0 0.0 0.0"));
}

// The customer box lists the capacity customer groups when the form shows
// and the active customers' project groups once it is entered.
TEST_F(OutputForms, OutputVsSectCustomerLists)
{
    RunSql(QStringLiteral("insert into tbl_cap_custgrp (j_no, cust) values ('ZGRP', 'Z')"));
    auto* f = open<Tfrmoutput_sect>(&OpenOutputVsSect);
    ASSERT_NE(f, nullptr);
    auto* box = formCtl<QComboBox>(f, "ComboBox3");
    auto items = [&] {
        QStringList l;
        for (int i = 0; i < box->count(); ++i) l << box->itemText(i);
        l.sort();
        return l;
    };
    const QStringList groups = rows("select distinct j_no from tbl_cap_custgrp order by 1");
    const QStringList projects = rows("select distinct pgrp from cust_exfty where act = 1 order by 1");
    ASSERT_NE(groups, projects);
    EXPECT_EQ(items(), groups);
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton, {}, box->lineEdit()->rect().center());
    settle();
    EXPECT_EQ(items(), projects);
}

// The month's report of all factories: on-hold codes per factory, the
// projects' output and hours, and six months of output per workshop, each
// month in its own cell.
TEST_F(OutputForms, WeeklyMonthlySixMonths)
{
    const Values zq{{"tplant", QStringLiteral("ZQ")}};
    auto out = [&](const char* line, const char* shop, int dseq, const QDate& d, double q, const char* jno) {
        day(QString::fromLatin1(line), QString::fromLatin1(shop), dseq, d,
            {{"tplant", QStringLiteral("ZQ")}, {"csect", 10}, {"aqty", q}, {"diff", q}, {"j_no", QString::fromLatin1(jno)}});
    };
    out("TQ4A1", "4A", 1, QDate(2012, 12, 3), 100, "ZCU1-001");
    out("TQ4A1", "4A", 2, QDate(2013, 2, 4), 200, "ZCU1-001");
    out("TQ4A1", "4A", 3, QDate(2013, 5, 6), 300, "ZCU1-001");
    out("TQ4B1", "4B", 1, QDate(2013, 1, 7), 50, "ZCV1-001");
    out("TQ4B1", "4B", 2, QDate(2013, 5, 7), 100, "ZCV1-001");
    out("TQKB1", "KB3A", 1, QDate(2013, 1, 7), 999, "ZCV1-001");
    calendar(QStringLiteral("TQ4A1"), QStringLiteral("4A"), QDate(2013, 5, 6), 10, 10, 0, 20, {{"tplant", QStringLiteral("ZQ")}, {"a2", 1.5}, {"b2", 0}, {"c2", 0}, {"d2", 0}, {"e2", 0}, {"f2", 1}, {"g2", 0}, {"h2", 0}});
    auto* f = open<Tfrmanalysis_wm>(&OpenWeeklyMonthlyReports);
    ASSERT_NE(f, nullptr);
    expectPlainWindow(f);
    EXPECT_TRUE(formCtl<QRadioButton>(f, "xh3")->isChecked());
    EXPECT_FALSE(formCtl<QWidget>(f, "Edit1")->isEnabled());
    typeInto(formCtl<SpinEdit>(f, "Edit7"), QStringLiteral("2013"));
    typeInto(formCtl<SpinEdit>(f, "Edit8"), QStringLiteral("5"));
    const int before = int(Report::redirectedFiles().size());
    auto* b = formCtl<QPushButton>(f, "BitBtn2");
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    settle();
    ASSERT_EQ(Report::redirectedFiles().size(), before + 1);
    pdf = Report::redirectedFiles().last();
    pdftext::keepCopy(pdf);
    text = pdftext::text(pdf);
    lines = pdftext::simpleLines(text);
    EXPECT_TRUE(lines.contains(QStringLiteral("ZQ 1.5 0.0 0.0 0.0 0.0 1.0 0.0 0.0 2.5")));
    EXPECT_TRUE(lines.contains(QStringLiteral("2012 - 12 2013 - 1 2013 - 2 2013 - 3 2013 - 4 2013 - 5")));
    EXPECT_TRUE(lines.contains(QStringLiteral("4A 100 0 200 0 0 300")));
    EXPECT_TRUE(lines.contains(QStringLiteral("4B 0 50 0 0 0 100")));
    EXPECT_TRUE(lines.contains(QStringLiteral("ZQ 100 50 200 0 0 400")));
    EXPECT_FALSE(text.contains(QStringLiteral("KB3A")));
    // By Week prints nothing
    click(f, "xh2");
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    settle();
    EXPECT_EQ(Report::redirectedFiles().size(), before + 1);
}
