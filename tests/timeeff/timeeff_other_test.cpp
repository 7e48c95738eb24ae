// Labor's time efficiency by month, the sewers' working hours and the output
// and FAE SAH by customer.
#include "tests/timeeff/timeeff_fixture.h"

#include "analysis/timeeff/Tfrmoutput_faesah.h"
#include "analysis/timeeff/Tfrmsewerwkhrs.h"
#include "analysis/timeeff/Tfrmtimeeff.h"
#include "platform/ui/radiogroup.h"
#include "tests/common/xlsxreader.h"

#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <iostream>

namespace timeefftest {
namespace {

using MonthForm = TimeEffTest;
using SewerForm = TimeEffTest;
using FaeForm = TimeEffTest;

// The rule takes today's date as an argument, so the test can fix the awkward dates: January goes
// back to December of the year before (2027-01-15 gives 2026-12-01 to 2026-12-31), a 30-day month
// ends on the 30th, and March of a leap year gives a February of 29 days.
TEST(MonthRule, OkGeneratesTheMonthBeforeToday)
{
    struct Case { QDate today, first, last; };
    const Case cases[] = {{QDate(2027, 1, 15), QDate(2026, 12, 1), QDate(2026, 12, 31)},
                          {QDate(2026, 12, 17), QDate(2026, 11, 1), QDate(2026, 11, 30)},
                          {QDate(2028, 3, 1), QDate(2028, 2, 1), QDate(2028, 2, 29)}};
    for (const Case& c : cases) {
        QDate f, l;
        Tfrmtimeeff::generationMonth(c.today, f, l);
        EXPECT_EQ(f, c.first) << c.today.toString().toStdString();
        EXPECT_EQ(l, c.last) << c.today.toString().toStdString();
    }
}

// Runs the whole path of the form: BitBtn3 generates and lists the month, the hours are typed into
// the grid, BitBtn1 stores them with the figures that follow, and BitBtn2 prints. The test calls
// no procedure itself, so the row found after BitBtn3 comes from the form.
TEST_F(MonthForm, OkGeneratesLastMonthAndTypedHoursAreSavedAndPrinted)
{
    QDate first, last;
    Tfrmtimeeff::generationMonth(QDate::currentDate(), first, last);
    // The form only generates the month before today, so the case table moves from kDay to the 4th
    // and 5th of that month. Both days stay inside the month, and the row 40 days earlier stays
    // outside it.
    twoDays(first.addDays(3));
    auto* f = static_cast<Tfrmtimeeff*>(OpenTimeEfficiencyByMonth());
    ASSERT_TRUE(f);
    QApplication::setActiveWindow(f->window());
    const QDate today = QDate::currentDate();
    EXPECT_EQ(formCtl<QSpinBox>(f, "SpinEdit2")->value(), 1);
    EXPECT_EQ(formCtl<QSpinBox>(f, "SpinEdit4")->value(), today.month() == 1 ? 12 : today.month() - 1);
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), "ZZ");
    click(f, "BitBtn3");
    ASSERT_EQ(f->Query1->RecordCount(), 1);
    // 400 and 360 pieces on the first day and 220 on the second make 980; the rows that must not
    // count would each raise this.
    EXPECT_EQ(f->Query1->FieldByName("tqty")->AsInteger(), 980);
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    EXPECT_EQ(g->column("TMEFF").title(), QString::fromUtf8("Labor's Time Eff% 工時效率"));
    type(f, g, 0, "SHRS", "500");
    click(f, "BitBtn1");
    // Reads the month row back from the table, so the checks below prove what was saved and not
    // just what the grid shows. It hides the fixture's function of the same name.
    auto stored = [&first](const char* c) {
        return SqlValue(QStringLiteral("select %1 from tbl_tmeff where tplant = 'ZZ' and yr = :x1 and mn = :x2").arg(QLatin1String(c)),
                        {first.year(), first.month()});
    };
    EXPECT_DOUBLE_EQ(stored("shrs").toDouble(), 500);
    // 400 standard hours over the 500 typed give 80 %. The difference is taken from the 72.73 %
    // that the ledger gives by itself, 400 * 100 / 550, which leaves 7.27.
    EXPECT_NEAR(stored("tmeff").toDouble(), 80, 1e-9);
    EXPECT_NEAR(stored("diff").toDouble(), 80 - 40000.0 / 550, 1e-9);
    click(f, "BitBtn2");
    // Compatibility normalization folds variant forms of the Chinese characters in the extracted
    // text into the ordinary ones, and simplified() reduces the gaps between columns to one space.
    // Without these steps the literal comparisons below could miss text that is on the page.
    const QString pdf = lastPdfText().normalized(QString::NormalizationForm_KC).simplified();
    EXPECT_TRUE(pdf.contains("Time Eff % Report")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QString::fromUtf8("工時效率報表")));
    EXPECT_TRUE(pdf.contains("Factory: ZZ"));
    EXPECT_TRUE(pdf.contains("80.00 72.73 7.27")) << pdf.toStdString();
    // clearing the hours: 0 and 0, "shrs=0," sent
    type(f, g, 0, "SHRS", "");
    click(f, "BitBtn1");
    EXPECT_DOUBLE_EQ(stored("shrs").toDouble(), 0);
    EXPECT_DOUBLE_EQ(stored("tmeff").toDouble(), 0);
    EXPECT_DOUBLE_EQ(stored("diff").toDouble(), 0);
}

TEST_F(MonthForm, PreviewWithoutRowsDoesNothing)
{
    auto* f = static_cast<Tfrmtimeeff*>(OpenTimeEfficiencyByMonth());
    ASSERT_TRUE(f);
    // a period whose months were never generated
    formCtl<QSpinBox>(f, "SpinEdit1")->setValue(2012);
    // SpinEdit1 and SpinEdit2 are the year and month of the start, SpinEdit3 and SpinEdit4 those
    // of the end. The start month keeps its opening value 1, so the period is the whole of 2012.
    formCtl<QSpinBox>(f, "SpinEdit3")->setValue(2012);
    formCtl<QSpinBox>(f, "SpinEdit4")->setValue(12);
    click(f, "BitBtn3");
    EXPECT_EQ(f->Query1->RecordCount(), 0);
    click(f, "BitBtn2");
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
}

// Must show: a reversed range of months lists nothing and the form says why.
TEST_F(MonthForm, AReversedRangeShowsNothingAndSaysWhy)
{
    auto* f = static_cast<Tfrmtimeeff*>(OpenTimeEfficiencyByMonth());
    ASSERT_TRUE(f);
    formCtl<QSpinBox>(f, "SpinEdit1")->setValue(2026);
    formCtl<QSpinBox>(f, "SpinEdit2")->setValue(5);
    formCtl<QSpinBox>(f, "SpinEdit3")->setValue(2026);
    formCtl<QSpinBox>(f, "SpinEdit4")->setValue(3);
    click(f, "BitBtn3");
    // Unlike a valid period without rows, which leaves an open query with 0 records, a reversed
    // range leaves the query closed.
    EXPECT_FALSE(f->Query1->Active());
    EXPECT_EQ(ShownFormNote(f), QStringLiteral("The start month 2026-05 is after the end month 2026-03: nothing to show."));
    std::cout << "[ labour-time efficiency, months reversed ] " << ShownFormNote(f).toStdString() << std::endl;
}

// Opens the form on plant ZZ and the given days. Callers insert their ledger rows first and press
// no button afterwards: setting the filters lists the days, and settle() lets that finish before
// the query is read. Returns null when the form does not open, so callers assert on it.
Tfrmsewerwkhrs* openSewers(const QDate& d1 = kDay, const QDate& d2 = kDay.addDays(1))
{
    auto* f = static_cast<Tfrmsewerwkhrs*>(OpenSewerWorkingHours());
    if (!f) return nullptr;
    QApplication::setActiveWindow(f->window());
    TimeEffTest::typeInto(formCtl<QComboBox>(f, "ComboBox1"), "ZZ");
    formCtl<DateEdit>(f, "DateEdit1")->setDate2(d1);
    formCtl<DateEdit>(f, "DateEdit2")->setDate2(d2);
    TimeEffTest::settle();
    return f;
}

TEST_F(SewerForm, OpensOnSlAndTheCurrentMonth)
{
    auto* f = static_cast<Tfrmsewerwkhrs*>(OpenSewerWorkingHours());
    ASSERT_TRUE(f);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(f->factory(), "SL");
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit1")->Date(), QDate(today.year(), today.month(), 1));
    // On the first two days of a month this To date lies before the From date; the query is
    // expected to be open even then.
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit2")->Date(), today.addDays(-2));
    EXPECT_TRUE(f->Query1->Active());
    // an emptied To date lists up to two days before today
    formCtl<DateEdit>(f, "DateEdit2")->setDate2(QDate());
    settle();
    EXPECT_EQ(f->toDate(), today.addDays(-2));
}

// Row 0 is kDay and row 1 the day after. The hours are typed in steps, so that the footers are
// seen with no day, one day and both days filled in, and again after one is cleared.
TEST_F(SewerForm, TypedHoursGiveTheEfficiencyAndTheTotals)
{
    twoDays();
    Tfrmsewerwkhrs* f = openSewers();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Query1->RecordCount(), 2);
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    // No hours are typed yet, so the total efficiency is 0 and not a division by zero.
    EXPECT_EQ(footer(g, "EFF"), "0.00");
    type(f, g, 0, "ONDUTYHRS", "320");
    click(f, "BitBtn1");
    EXPECT_DOUBLE_EQ(SqlValue("select eff from tbl_sewing_hrs where tplant = 'ZZ' and dt1 = :x1", {kDay}).toDouble(), 90.625);
    EXPECT_EQ(footer(g, "EFF"), "90.63");
    // The totals take in only days with hours typed. The second day is listed but has none, so the
    // footer stops at 2031-03-10 and the produced hours are 290, not 400.
    EXPECT_EQ(footer(g, "DT1"), "up-to: 2031-03-10");
    EXPECT_EQ(footer(g, "ONDUTYHRS"), "320.00");
    EXPECT_EQ(footer(g, "PRDHRS"), "290.00");
    // With both days filled in the total is (290 + 110) * 100 / (320 + 100) = 95.24.
    type(f, g, 1, "ONDUTYHRS", "100");
    click(f, "BitBtn1");
    // the period's SAH over its hours, not the mean of the days (100.31)
    EXPECT_EQ(footer(g, "EFF"), "95.24");
    // the summary layout: the month's line
    QTest::mouseClick(formCtl<QRadioButton>(f, "xh1"), Qt::LeftButton);
    click(f, "BitBtn2");
    QString pdf = lastPdfText().simplified();
    EXPECT_TRUE(pdf.contains("Efficiency Calculation Table - Summary by month")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("From 2031-03-10 to 2031-03-11"));
    EXPECT_TRUE(pdf.contains("2031 - 3 420.00 400.00 95.24")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("Up-to: 2031-03-11 Average 95.24")) << pdf.toStdString();
    // the detail layout: the days
    QTest::mouseClick(formCtl<QRadioButton>(f, "xh2"), Qt::LeftButton);
    click(f, "BitBtn2");
    pdf = lastPdfText().simplified();
    EXPECT_TRUE(pdf.contains("- Detail by date"));
    EXPECT_TRUE(pdf.contains("2031-03-10 320.00 290.00 90.63")) << pdf.toStdString();
    EXPECT_FALSE(pdf.contains("2031 - 3"));
    // cleared hours are written as 0, and the day leaves the totals
    type(f, g, 0, "ONDUTYHRS", "");
    click(f, "BitBtn1");
    EXPECT_DOUBLE_EQ(SqlValue("select ondutyhrs from tbl_sewing_hrs where tplant = 'ZZ' and dt1 = :x1", {kDay}).toDouble(), 0);
    EXPECT_DOUBLE_EQ(SqlValue("select eff from tbl_sewing_hrs where tplant = 'ZZ' and dt1 = :x1", {kDay}).toDouble(), 0);
    // Only the second day still has hours: 110 * 100 / 100.
    EXPECT_EQ(footer(g, "EFF"), "110.00");
}

// Opens the form on plant ZZ for kDay alone, which keeps the 220 pieces of the next day out of the
// figures. Nothing is listed yet; callers press BitBtn1 for that, and again after each change of
// the options.
Tfrmoutput_faesah* openFae()
{
    auto* f = static_cast<Tfrmoutput_faesah*>(OpenOutputFaeSah());
    if (!f) return nullptr;
    QApplication::setActiveWindow(f->window());
    TimeEffTest::typeInto(formCtl<QComboBox>(f, "ComboBox1"), "ZZ");
    formCtl<DateEdit>(f, "DateEdit1")->setDate2(kDay);
    formCtl<DateEdit>(f, "DateEdit2")->setDate2(kDay);
    return f;
}

TEST_F(FaeForm, ByProductSumsTheSahPartsOfOwnLines)
{
    twoDays();
    // Same plant, day and customer as the own lines, so only the line name sets this row apart. If
    // it were counted, the total would be 320 instead of 290.
    ledger("S.OS1", 5, 1, kDay, {{"csect", 8}, {"aqty", 100}, {"diff", 100}, {"asah", 0.3}});
    Tfrmoutput_faesah* f = openFae();
    ASSERT_TRUE(f);
    click(f, "BitBtn1");
    ASSERT_EQ(f->Query1->RecordCount(), 1);
    DataGrid* g = formCtl<DataGrid>(f, "cxGrid1");
    // The parts are rates per piece times output: 400 * 0.02 = 8, 400 * 0.03 = 12, 400 * 0.4 + 360
    // * 0.25 = 250 and 400 * 0.05 = 20, together 290. T902 has only the 0.25, and its empty parts
    // add nothing. SAH is 290 / 760. The style stays empty because one product row covers both
    // styles.
    const std::pair<const char*, const char*> cells[] = {{"CUST", "ZCUS"}, {"PROD", "B"},     {"CSTYLE", ""},
                                                         {"TTLSAH", "290.00"}, {"OUTPUT", "760"}, {"SAH", "0.3816"},
                                                         {"TPSAH", "8.00"}, {"TFSAH", "12.00"}, {"TASAH", "250.00"}, {"TESAH", "20.00"}};
    for (const auto& [c, v] : cells) EXPECT_EQ(g->displayText(0, g->column(c).index()), v) << c;
    EXPECT_EQ(footer(g, "TTLSAH"), "290.00");
    EXPECT_EQ(footer(g, "TASAH"), "250.00");
    EXPECT_TRUE(g->column("TPSAH").visible());
    EXPECT_FALSE(g->column("LINE").visible());
    EXPECT_FALSE(g->column("PRJNO").visible());
    // by WO: a row per line, Line shown, the parts hidden
    f->findChild<RadioGroup*>("xh2")->button(1)->click();
    click(f, "BitBtn1");
    EXPECT_EQ(f->Query1->RecordCount(), 2);
    EXPECT_TRUE(g->column("LINE").visible());
    EXPECT_TRUE(g->column("PRJNO").visible());
    EXPECT_FALSE(g->column("TPSAH").visible());
    EXPECT_EQ(footer(g, "OUTPUT"), "760");
    // the sub-contractors: the S.OS line only
    f->findChild<RadioGroup*>("xh1")->button(1)->click();
    click(f, "BitBtn1");
    ASSERT_EQ(f->Query1->RecordCount(), 1);
    EXPECT_EQ(g->displayText(0, g->column("LINE").index()), "S.OS1");
    // 100 pieces at 0.3.
    EXPECT_EQ(footer(g, "TTLSAH"), "30.00");
    // the export writes the rows shown
    QTemporaryDir dir;
    // The file name is queued before the click because the export asks for it while the click is
    // handled. The name given ends in .xls, but the file is read back as .xlsx.
    MessageService::pushText(dir.filePath("fae.xls"));
    click(f, "BitBtn2");
    XlsxReadBack book;
    ASSERT_TRUE(book.load(dir.filePath("fae.xlsx")));
    EXPECT_EQ(book.text("A1"), "Customer");
}

} // namespace
} // namespace timeefftest
