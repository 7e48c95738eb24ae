// The six analysis forms offscreen as the hub opens them: criteria typed and
// Preview clicked, the one-page PDF read back (titles, grid, colours), the
// chart picture in the temporary folder.
#include "tests/analysisrun/analysisrun_fixture.h"

#include "analysis/charts/Tfrmleff_cust.h"
#include "analysis/charts/Tfrmleff_ws.h"
#include "analysis/charts/Tfrmonhold_ws.h"
#include "analysis/charts/Tfrmprod_fty.h"
#include "analysis/charts/Tfrmprod_ws.h"
#include "analysis/charts/Tfrmprodc_ws.h"
#include "platform/chart/dbchart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace anarun;

class AnalysisForms : public AnalysisRunTest {
protected:
    void SetUp() override
    {
        AnalysisRunTest::SetUp();
        tempDir = SiteSettings::instance().tempDir();
    }
    // The run's picture: "hhnnss" of its stamp + the form's name + ".png".
    QString picture(AnalysisForm* f, const char* name) const
    {
        return QDir(tempDir).filePath(f->Stamp().time().toString(QStringLiteral("hhmmss")) + QLatin1String(name)
                                      + QStringLiteral(".png"));
    }
    // Twelve workshops ZB01 .. ZB12 of plant "ZY", one ledger row and line day
    // each; ZB01 has a default efficiency of 0.
    static void twelveWorkshops()
    {
        for (int i = 1; i <= 12; ++i) {
            const QString shop = QStringLiteral("ZB%1").arg(i, 2, 10, QLatin1Char('0'));
            const QString line = QStringLiteral("TZB%1").arg(i, 2, 10, QLatin1Char('0'));
            day(line, shop, 1, kFirst, {{"tplant", QStringLiteral("ZY")}, {"eff1", i == 1 ? 0 : 80}, {"eff2", 70 + i}, {"csect", 10}});
            calendar(line, shop, kFirst, 10, 10, 0, 20, {{"tplant", QStringLiteral("ZY")}});
        }
    }
    QString tempDir;
};

// Line Eff% by Ws: opened with the factory empty and both dates today; ZZ in
// March: the chart's two series over ZA1 and ZA2, the grid in returned order,
// opt perf green above the default and red below it.
TEST_F(AnalysisForms, LineEffByWsPrintsChartAndGrid)
{
    caseRows();
    auto* f = open<Tfrmleff_ws>(&OpenLineEffByWs);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->isWindow());
    EXPECT_EQ(f->subWindow(), nullptr);
    EXPECT_EQ(f->factory(), QString());
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit1")->Date(), QDate::currentDate());
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit2")->Date(), QDate::currentDate());
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("zz"));
    setDates(f, kFirst, kLast);
    preview(f);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(pdftext::pages(pdf).size(), 1);
    EXPECT_EQ(line(QStringLiteral("Line Eff% (by Ws)")), QStringLiteral("Line Eff% (by Ws) < ZZ >"));
    EXPECT_TRUE(lines.contains(QStringLiteral("[ 2027/03/01 - 2027/03/31 ]"))) << text.toStdString();
    EXPECT_EQ(line(QStringLiteral("Workshop")), QStringLiteral("Workshop ZA1 ZA2"));
    EXPECT_EQ(line(QStringLiteral("Default Eff %")), QStringLiteral("Default Eff % 85.00 100.00"));
    EXPECT_EQ(line(QStringLiteral("Opt Perf Eff %")), QStringLiteral("Opt Perf Eff % 85.50 90.00"));
    EXPECT_EQ(line(QStringLiteral("Difference (%)")), QStringLiteral("Difference (%) 0.59 -10.00"));
    EXPECT_EQ(line(QStringLiteral("Difference 0")), QStringLiteral("Difference 0.50 -10.00"));
    EXPECT_EQ(colour(f, QStringLiteral("y001")), QColor(0, 128, 0));
    EXPECT_EQ(colour(f, QStringLiteral("y002")), QColor(255, 0, 0));
    EXPECT_EQ(caption(f, QStringLiteral("ws003")), QString());
    // the chart: a line series per typ over the labels, drawn into the picture
    EXPECT_EQ(f->DBChart1->SeriesCount(), 2);
    EXPECT_EQ(f->DBChart1->Categories(), (QStringList{"ZA1", "ZA2"}));
    EXPECT_DOUBLE_EQ(f->DBChart1->ValueAt(1, 0), 85.5);
    EXPECT_FALSE(f->DBChart1->isVisible());
    const QString png = picture(f, "addrpt1");
    EXPECT_TRUE(QFileInfo::exists(png)) << png.toStdString();
    EXPECT_EQ(QImage(png).size(), QSize(737, 313));
    EXPECT_EQ(WaitCursor::depth(), 0);
}

// A workshop typed while a factory is chosen: by line of the workshop only.
TEST_F(AnalysisForms, LineEffByWsWorkshopGoesByLine)
{
    caseRows();
    auto* f = open<Tfrmleff_ws>(&OpenLineEffByWs);
    ASSERT_NE(f, nullptr);
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("SL"));
    typeInto(formCtl<QComboBox>(f, "ComboBox2"), QStringLiteral("ZA2"));
    setDates(f, kFirst, kLast);
    preview(f);
    EXPECT_EQ(line(QStringLiteral("Line Eff% (by Ws)")), QStringLiteral("Line Eff% (by Ws) < ZA2 >"));
    EXPECT_EQ(line(QStringLiteral("Line #")), QStringLiteral("Line # TZA21"));
    EXPECT_EQ(line(QStringLiteral("Opt Perf Eff %")), QStringLiteral("Opt Perf Eff % 90.00"));
    // the hub's button again: the same form, the factory emptied and the dates
    // today, the workshop kept
    EXPECT_EQ(open<Tfrmleff_ws>(&OpenLineEffByWs), f);
    EXPECT_EQ(f->factory(), QString());
    EXPECT_EQ(f->workshop(), QStringLiteral("ZA2"));
    EXPECT_EQ(f->firstDay(), QDate::currentDate());
}

// Both dates emptied: 1 January 2008 to today; the ZZ rows lie after today, so
// the run is empty: an empty grid under an empty chart.
TEST_F(AnalysisForms, EmptyDatesAndEmptyRun)
{
    caseRows(QDate::currentDate().addMonths(1));
    auto* f = open<Tfrmleff_ws>(&OpenLineEffByWs);
    ASSERT_NE(f, nullptr);
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("ZZ"));
    formCtl<DateEdit>(f, "DateEdit1")->clear();
    formCtl<DateEdit>(f, "DateEdit2")->clear();
    preview(f);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(lines.contains(QStringLiteral("[ 2008/01/01 - %1 ]").arg(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")))))
        << text.toStdString();
    EXPECT_EQ(line(QStringLiteral("Workshop")), QStringLiteral("Workshop"));
    EXPECT_EQ(line(QStringLiteral("Default Eff %")), QStringLiteral("Default Eff %"));
    EXPECT_EQ(f->DBChart1->SeriesCount(), 0);
    EXPECT_TRUE(QFileInfo::exists(picture(f, "addrpt1")));
}

// Twelve labels: eleven grid columns, the chart shows all; a default of 0
// prints "0.00" as its difference in per cent. Opt Perf/CU/PE: seq 12 left out.
TEST_F(AnalysisForms, GridLimits)
{
    twelveWorkshops();
    auto* f = open<Tfrmleff_ws>(&OpenLineEffByWs);
    ASSERT_NE(f, nullptr);
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("ZY"));
    setDates(f, kFirst, kLast);
    preview(f);
    EXPECT_EQ(f->DBChart1->Categories().size(), 12);
    int shown = 0;
    for (int i = 1; i <= 11; ++i) shown += caption(f, AnalysisCellName(QStringLiteral("ws"), i)).isEmpty() ? 0 : 1;
    EXPECT_EQ(shown, 11);
    EXPECT_FALSE(text.contains(QStringLiteral("ZB12")) && text.contains(QStringLiteral("ZB11")) && text.contains(QStringLiteral("ZB10"))
                 && text.contains(QStringLiteral("ZB01")) && text.count(QStringLiteral("ZB")) > 11);
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("ZB\\d\\d"))), 11);
    for (int i = 1; i <= 11; ++i)
        if (caption(f, AnalysisCellName(QStringLiteral("ws"), i)) == QLatin1String("ZB01")) {
            EXPECT_EQ(caption(f, AnalysisCellName(QStringLiteral("x"), i)), QStringLiteral("0.00"));
            EXPECT_EQ(caption(f, AnalysisCellName(QStringLiteral("w"), i)), QStringLiteral("0.00"));
        }

    auto* p = open<Tfrmprod_ws>(&OpenOptPerfCuPeByWs);
    ASSERT_NE(p, nullptr);
    typeInto(formCtl<QComboBox>(p, "ComboBox1"), QStringLiteral("ZY"));
    setDates(p, kFirst, kLast);
    preview(p);
    EXPECT_EQ(p->DBChart1->Categories().size(), 12);
    EXPECT_EQ(line(QStringLiteral("Workshop")),
              QStringLiteral("Workshop ZB01 ZB02 ZB03 ZB04 ZB05 ZB06 ZB07 ZB08 ZB09 ZB10 ZB11"));
    EXPECT_EQ(line(QStringLiteral("DCU %")), QStringLiteral("DCU % 100.00 100.00 100.00 100.00 100.00 100.00 100.00 100.00 100.00 "
                                                            "100.00 100.00"));
}

// Line Eff% by Customers: no factory reads "< SL & FJ & GG >"; by seq.
TEST_F(AnalysisForms, LineEffByCustomers)
{
    caseRows();
    RunSql(QStringLiteral("update line_shjs set j_no = 'ZAA9-002' where pline = 'TZA21'"));
    auto* f = open<Tfrmleff_cust>(&OpenLineEffByCustomer);
    ASSERT_NE(f, nullptr);
    setDates(f, kFirst, kLast);
    preview(f);
    EXPECT_EQ(line(QStringLiteral("Line Eff% (by Key Customers)")), QStringLiteral("Line Eff% (by Key Customers) < SL & FJ & GG >"));
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("ZZ"));
    preview(f);
    EXPECT_EQ(line(QStringLiteral("Line Eff% (by Key Customers)")), QStringLiteral("Line Eff% (by Key Customers) < ZZ >"));
    EXPECT_EQ(line(QStringLiteral("ZAA9")), QStringLiteral("ZAA9 ZCU1"));
    EXPECT_EQ(line(QStringLiteral("Default target")), QStringLiteral("Default target 100.00 85.00"));
    EXPECT_EQ(line(QStringLiteral("Opt perf eff%")), QStringLiteral("Opt perf eff% 90.00 85.50"));
    EXPECT_EQ(colour(f, QStringLiteral("y001")), QColor(255, 0, 0));
    EXPECT_TRUE(QFileInfo::exists(picture(f, "addrpt2")));
}

// Opt Perf Eff, CU and PE by Ws: each value in the row its typ names.
TEST_F(AnalysisForms, OptPerfCuPeByWs)
{
    caseRows();
    auto* f = open<Tfrmprod_ws>(&OpenOptPerfCuPeByWs);
    ASSERT_NE(f, nullptr);
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("ZZ"));
    setDates(f, kFirst, kLast);
    preview(f);
    EXPECT_EQ(line(QStringLiteral("Opt Perf Eff, CU and PE (by Ws)")), QStringLiteral("Opt Perf Eff, CU and PE (by Ws) < ZZ >"));
    EXPECT_EQ(line(QStringLiteral("Workshop")), QStringLiteral("Workshop ZA1 ZA2"));
    EXPECT_EQ(line(QStringLiteral("Opt Perf Eff %")), QStringLiteral("Opt Perf Eff % 85.50 90.00"));
    EXPECT_EQ(line(QStringLiteral("DCU %")), QStringLiteral("DCU % 97.50 87.50"));
    EXPECT_EQ(line(QStringLiteral("Prod. Eff %")), QStringLiteral("Prod. Eff % 83.36 78.75"));
    EXPECT_EQ(f->DBChart1->SeriesCount(), 3);
    EXPECT_TRUE(QFileInfo::exists(picture(f, "addrpt6")));
    // by line of a workshop, whatever the factory: TZY11 of plant ZY has no line days
    typeInto(formCtl<QComboBox>(f, "ComboBox2"), QStringLiteral("ZA1"));
    preview(f);
    EXPECT_EQ(line(QStringLiteral("Line #")), QStringLiteral("Line # TZA11 TZY11"));
    EXPECT_EQ(line(QStringLiteral("Prod. Eff %")), QStringLiteral("Prod. Eff % 83.36 0.00"));
}

// Productivity Eff% by Factory: opened on the current month; the year boxes
// hold 2007 to the current year; the chart of the factory months, no grid.
TEST_F(AnalysisForms, ProductivityByFactory)
{
    const int year = QDate::currentDate().year();
    caseRows(QDate(year, 3, 1));
    auto* f = open<Tfrmprod_fty>(&OpenProductivityByFactory);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit1")->Value(), year);
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit2")->Value(), QDate::currentDate().month());
    // a year below the range comes back to 2007, an emptied box reads 2007,
    // a month beyond 12 is refused
    typeInto(formCtl<SpinEdit>(f, "SpinEdit1"), QStringLiteral("2005"));
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit1")->Value(), 2007);
    typeInto(formCtl<SpinEdit>(f, "SpinEdit3"), QString());
    EXPECT_EQ(f->spinValue("SpinEdit3"), 2007);
    typeInto(formCtl<SpinEdit>(f, "SpinEdit4"), QStringLiteral("13"));
    EXPECT_LE(formCtl<SpinEdit>(f, "SpinEdit4")->Value(), 12);

    typeInto(formCtl<SpinEdit>(f, "SpinEdit1"), QString::number(year));
    typeInto(formCtl<SpinEdit>(f, "SpinEdit2"), QStringLiteral("3"));
    typeInto(formCtl<SpinEdit>(f, "SpinEdit3"), QString::number(year));
    typeInto(formCtl<SpinEdit>(f, "SpinEdit4"), QStringLiteral("3"));
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("ZZ"));
    preview(f);
    EXPECT_EQ(line(QStringLiteral("Productivity Eff% in")), QStringLiteral("Productivity Eff% in < ZZ >"));
    EXPECT_TRUE(lines.contains(QStringLiteral("[ %1/3 - %1/3 ]").arg(year))) << text.toStdString();
    EXPECT_EQ(f->DBChart1->Categories(), QStringList{QStringLiteral("%1-03").arg(year)});
    EXPECT_NEAR(f->DBChart1->ValueAt(0, 0), 80.77, 0.005);
    EXPECT_TRUE(QFileInfo::exists(picture(f, "addrpt4")));
}

// Production Eff% by Ws: one line per month, heads the labels ascending, an
// empty value prints nothing.
TEST_F(AnalysisForms, ProductionEffByWs)
{
    const int year = QDate::currentDate().year();
    caseRows(QDate(year, 3, 1));
    auto* f = open<Tfrmprodc_ws>(&OpenProductionEffByWs);
    ASSERT_NE(f, nullptr);
    typeInto(formCtl<SpinEdit>(f, "SpinEdit1"), QString::number(year));
    typeInto(formCtl<SpinEdit>(f, "SpinEdit2"), QStringLiteral("2"));
    typeInto(formCtl<SpinEdit>(f, "SpinEdit3"), QString::number(year));
    typeInto(formCtl<SpinEdit>(f, "SpinEdit4"), QStringLiteral("4"));
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("ZZ"));
    preview(f);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(line(QStringLiteral("Productivity Eff% in")), QStringLiteral("Productivity Eff% in < ZZ >"));
    EXPECT_TRUE(lines.contains(QStringLiteral("[ %1/2 - %1/4 ]").arg(year))) << text.toStdString();
    EXPECT_EQ(line(QStringLiteral("Month")), QStringLiteral("Month ZA1 ZA2"));
    EXPECT_EQ(line(QStringLiteral("%1 - 2").arg(year)), QStringLiteral("%1 - 2").arg(year));
    EXPECT_EQ(line(QStringLiteral("%1 - 3").arg(year)), QStringLiteral("%1 - 3 83.36 78.75").arg(year));
    EXPECT_EQ(line(QStringLiteral("%1 - 4").arg(year)), QStringLiteral("%1 - 4 0.00").arg(year));
    EXPECT_EQ(f->DBChart1, nullptr);
    typeInto(formCtl<QComboBox>(f, "ComboBox2"), QStringLiteral("ZA1"));
    preview(f);
    EXPECT_EQ(line(QStringLiteral("Productivity Eff% in")), QStringLiteral("Productivity Eff% in < ZA1 >"));
    EXPECT_EQ(line(QStringLiteral("Month")), QStringLiteral("Month TZA11 TZY11"));
    EXPECT_EQ(line(QStringLiteral("%1 - 3").arg(year)), QStringLiteral("%1 - 3 83.36 0.00").arg(year));
}

// On-hold by Ws: hours per week in the chart, the hours and their share of
// the default working time in the grid; no working time shows 0.00 %.
TEST_F(AnalysisForms, OnHoldByWs)
{
    caseRows();
    calendar(QStringLiteral("TZA31"), QStringLiteral("ZA3"), kFirst, 0, 0, 0, 0, {{"a2", 1}});
    auto* f = open<Tfrmonhold_ws>(&OpenOnHoldByWs);
    ASSERT_NE(f, nullptr);
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("ZZ"));
    setDates(f, kFirst, kLast);
    preview(f);
    EXPECT_EQ(line(QStringLiteral("On-hold Time Analysis (by Ws)")), QStringLiteral("On-hold Time Analysis (by Ws) < ZZ >"));
    EXPECT_EQ(line(QStringLiteral("Workshop")), QStringLiteral("Workshop ZA1 ZA2 ZA3"));
    EXPECT_EQ(line(QStringLiteral("On-hold time")), QStringLiteral("On-hold time 3.0 0.0 1.0"));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("7\\.50 %\\s+0\\.00 %\\s+0\\.00 %")))) << text.toStdString();
    EXPECT_EQ(f->DBChart1->Categories(), QStringList{QStringLiteral("2027-W09")});
    EXPECT_EQ(f->DBChart1->SeriesCount(), 3);
    EXPECT_TRUE(QFileInfo::exists(picture(f, "addrpt3")));
    // by line: the workshop's active lines only
    typeInto(formCtl<QComboBox>(f, "ComboBox2"), QStringLiteral("ZA1"));
    preview(f);
    EXPECT_EQ(line(QStringLiteral("Line #")), QStringLiteral("Line # TZA11"));
    EXPECT_EQ(line(QStringLiteral("On-hold time")), QStringLiteral("On-hold time 3.0"));
}

// The pictures go to the configured temporary folder; pictures of runs older than seven days are removed, newer ones stay. A
// picture that cannot be written ends the run with an error box, no preview,
// the cursor back.
TEST_F(AnalysisForms, PicturesFolder)
{
    caseRows();
    QTemporaryDir root;
    const QString missing = QDir(root.path()).filePath(QStringLiteral("pictures"));
    SiteSettings::instance().setValue(QStringLiteral("paths/temp"), missing);
    ASSERT_EQ(SiteSettings::instance().tempDir(), QDir::cleanPath(missing));
    const QString old = QDir(missing).filePath(QStringLiteral("010203addrpt1.png"));
    const QString recent = QDir(missing).filePath(QStringLiteral("010204addrpt1.png"));
    for (const QString& p : {old, recent}) {
        QFile file(p);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    {
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addDays(-8), QFileDevice::FileModificationTime);
    }
    auto* f = open<Tfrmonhold_ws>(&OpenOnHoldByWs);
    ASSERT_NE(f, nullptr);
    setDates(f, kFirst, kLast);
    preview(f);
    EXPECT_TRUE(QFileInfo::exists(QDir(missing).filePath(f->Stamp().time().toString(QStringLiteral("hhmmss")) + "addrpt3.png")));
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_TRUE(QFileInfo::exists(recent));

    // a folder that cannot be made: a file stands in its way
    const QString blocked = QDir(root.path()).filePath(QStringLiteral("file"));
    {
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    SiteSettings::instance().setValue(QStringLiteral("paths/temp"), blocked + QStringLiteral("/sub"));
    const int printed = int(Report::redirectedFiles().size());
    MessageService::clear();
    preview(f);
    EXPECT_EQ(int(Report::redirectedFiles().size()), printed);
    EXPECT_EQ(MessageService::count(), 1);
    EXPECT_EQ(WaitCursor::depth(), 0);
}
