// Capacity utilisation: the server's run, the dialog and hidden chart form,
// the charts and the landscape report with the chart pictures.
#include "tests/calendar/calendar_fixture.h"

#include "masterdata/cuanalysis/CuOptions.h"
#include "masterdata/cuanalysis/Tfrmcalendarchart.h"
#include "masterdata/cuanalysis/Tfrmcurrchart.h"
#include "masterdata/cuanalysis/curules.h"
#include "platform/chart/dbchart.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/dbcontrols.h"

#include <QRadioButton>

#include <QDir>

namespace cu_tests {

// Seeds line days for plant ZZ, runs the capacity utilisation analysis on them and compares stored
// rows, charts and PDF text with figures worked out by hand. lineDay writes the input, openDialog
// and daily prepare the dialog, and a click on BitBtn1 makes the run, so the rows must be in place
// before the click. A run keys its rows by a time stamp, which the chart form exposes as tm and
// the tests use to read the results back. The rules in curules are also called directly, with no
// rows or form.
class CuTest : public CalendarTest {
protected:
    // A line day of plant ZZ (no demo data there).
    void lineDay(const QString& line, const QString& ws, const QString& date, double deflt, double net,
                 double optimum = -1, double bottom = -1, double a2 = 0)
    {
        // A negative optimum or bottom is written as SQL null, so the defaults of -1 mean "none
        // set", which differs from a stored 0. The three strings go in with one arg call; the
        // later calls then fill %4 to %8 in order, so their sequence must match the column list.
        exec(QStringLiteral("insert into week52 (line, date1, tplant, tshop, lactive, csect, ttl, ottl, workero, a2) "
                            "values ('%1', '%2', 'ZZ', '%3', 1, %4, %5, %6, %7, %8)")
                 .arg(line, date, ws).arg(deflt).arg(net)
                 .arg(optimum < 0 ? QStringLiteral("null") : QString::number(optimum))
                 .arg(bottom < 0 ? QStringLiteral("null") : QString::number(bottom))
                 .arg(a2));
    }
    Tfrmcalendarchart* openDialog()
    {
        OpenOptions o;
        o.owner = FormOwner::None;
        o.show = ShowAs::Show;
        return OpenForm(frmcalendarchart, o);
    }
    // Daily is chosen before the dates are filled in, since DateEdit1 is disabled while the dialog
    // stands on its weekly default. An empty fty or ws leaves that filter blank.
    static void daily(QWidget* form, const QString& fty, const QString& ws, const QDate& from, const QDate& to)
    {
        formCtl<QComboBox>(form, "ComboBox1")->setEditText(fty);
        formCtl<QComboBox>(form, "ComboBox2")->setEditText(ws);
        formCtl<CuOptions>(form, "Options")->choose(CuOptions::Daily);
        formCtl<DateEdit>(form, "DateEdit1")->setDate2(from);
        formCtl<DateEdit>(form, "DateEdit2")->setDate2(to);
    }
    // An empty list after a run shows that the chart pictures made for the report were removed
    // again.
    QStringList tempFiles() { return QDir(SiteSettings::instance().tempDir()).entryList(QDir::Files); }
};

TEST_F(CuTest, AxisBoundsAndLossTitle)
{
    const struct {
        double min, max;
        int lower, upper;
    } axes[] = {{93.4, 101.2, 80, 110}, {3, 60, 0, 70}, {5, 5, 0, 10}, {100, 100, 90, 110}};
    // Both bounds start from the ten at or below the value; the lower one then goes down by 10 but
    // not under 0, the upper one goes up by 10. So 93.4 gives 90 - 10 = 80, 3 gives 0 instead of
    // -10, and 60 gives 70. A value that is itself a multiple of ten still gets a margin: 100
    // gives 90 and 110.
    for (const auto& a : axes) {
        EXPECT_EQ(curules::axisLower(a.min), a.lower) << a.min;
        EXPECT_EQ(curules::axisUpper(a.max), a.upper) << a.max;
    }
    // The arguments are default, then net: 1880 - 2000 = -120, and -120 / 2000 = -6.00%.
    EXPECT_EQ(curules::lossText(2000, 1880), "(-120.0 sect hr, -6.00%)");
    // With a default of 0 there is nothing to divide by, so the percentage is 0.00 while the
    // difference is still shown with its sign.
    EXPECT_EQ(curules::lossText(0, 10), "(+10.0 sect hr, 0.00%)");
}

TEST_F(CuTest, ReportLineFiguresAndNoDefault)
{
    // Arguments are optimum, bottom line, default and net. The first two differences are taken
    // from the default: 1000 - 1100 = -100 and 1000 - 900 = +100. The loss is 950 - 1000 = -50,
    // the average 950 / 1000 = 95.00, which is 2.00 short of the target of 97, and the actual loss
    // -50 / 1000 = -5.00%.
    const curules::ReportLine l = curules::reportLine(1100, 900, 1000, 950);
    EXPECT_EQ(l.diffOptimum, "-100.0");
    EXPECT_EQ(l.diffBottom, "+100.0");
    EXPECT_EQ(l.loss, "-50.0");
    EXPECT_EQ(l.average, "95.00");
    EXPECT_FALSE(l.averageReached);
    EXPECT_EQ(l.toTarget, "-2.00");
    EXPECT_EQ(l.actualLoss, "-5.00");
    EXPECT_TRUE(curules::reportLine(0, 0, 1000, 970).averageReached);   // 97.00 reaches the target
    EXPECT_EQ(curules::targetColour(97.0), QColor(0, 128, 0));
    // The target is inclusive: 97.0 is green, and a hundredth less is already red.
    EXPECT_EQ(curules::targetColour(96.99), QColor(255, 0, 0));
    // A default of 0 allows no ratio, so the three figures derived from it print as dashes instead
    // of a misleading 0.
    const curules::ReportLine none = curules::reportLine(0, 0, 0, 0);
    EXPECT_EQ(none.average, "--");
    EXPECT_EQ(none.toTarget, "--");
    EXPECT_EQ(none.actualLoss, "--");
}

// 1 January 2027 is a Friday of ISO week 53 (of 2026).
TEST_F(CuTest, DialogDefaultsToTheIsoWeek)
{
    Tfrmcalendarchart* d = openDialog();
    // The year edits must take the ISO year, not the calendar year: week 53 of 2026 runs from
    // Monday 28 December 2026 to Sunday 3 January 2027. Pairing 2027 with week 53 would name a
    // week that does not exist.
    d->showDefaults(QDate(2027, 1, 1));
    auto spin = [d](const char* n) { return formCtl<SpinEdit>(d, n); };
    EXPECT_EQ(spin("SpinEdit1")->Value(), 2026);
    EXPECT_EQ(spin("SpinEdit2")->Value(), 53);
    EXPECT_EQ(spin("SpinEdit3")->Value(), 2026);
    EXPECT_EQ(spin("SpinEdit4")->Value(), 53);
    // The default week holds the day: the run finds it.
    lineDay("ZL01", "ZW1", "2027-01-01", 20, 19);
    formCtl<QComboBox>(d, "ComboBox1")->setEditText("ZZ");
    click(d, "BitBtn1");
    ASSERT_TRUE(frmcurrchart);
    // The stamp is the key of the run's rows, so it is formatted down to the milliseconds; a
    // shorter text would not match them.
    const QString tm = frmcurrchart->tm.toString("yyyy-MM-dd hh:mm:ss.zzz");
    // Rows with seq -1 hold the whole selection and k numbers the periods. Here 19 / 20 = 95%.
    EXPECT_DOUBLE_EQ(scalar("select dcu from wk52_tmpchart where tm='" + tm + "' and seq=-1 and k=1").toDouble(), 95.0);
    EXPECT_EQ(scalar("select count(*) from wk52_tmpchart where tm='" + tm + "' and seq=-1").toInt(), 1);
    EXPECT_TRUE(formCtl<QRadioButton>(d, "RadioButton2")->isChecked());
    EXPECT_FALSE(formCtl<DateEdit>(d, "DateEdit1")->isEnabled());
    EXPECT_FALSE(spin("SpinEdit6")->isEnabled());
    // Monthly: the month edits only, on this month.
    formCtl<QRadioButton>(d, "RadioButton3")->click();
    EXPECT_TRUE(spin("SpinEdit6")->isEnabled());
    EXPECT_FALSE(spin("SpinEdit2")->isEnabled());
    // The expected month comes from today's date, not from the 1 January handed to showDefaults.
    EXPECT_EQ(spin("SpinEdit6")->Value(), QDate::currentDate().month());
    // The lists: workshops of active lines, customers of open QNs.
    EXPECT_GE(formCtl<QComboBox>(d, "ComboBox2")->findText("3A"), 0);
    EXPECT_GE(formCtl<QComboBox>(d, "ComboBox3")->findText("DEMO"), 0);
}

// A workshop of two lines over two days, default 20 each: net 19 + 17, then 20 + 20;
// no optimum or bottom line (0).
TEST_F(CuTest, FactoryRunChartsAndReport)
{
    for (const char* line : {"ZL01", "ZL02"}) {
        const bool first = QLatin1String(line) == QLatin1String("ZL01");
        // ZL01 alone gets an a2 of 1, and on the first day only, so that the value can be
        // recognised in wk52_tmp_05 further down.
        lineDay(line, "ZW1", "2030-03-04", 20, first ? 19 : 17, -1, -1, first ? 1 : 0);
        lineDay(line, "ZW1", "2030-03-05", 20, 20);
    }
    Tfrmcalendarchart* d = openDialog();
    daily(d, "ZZ", QString(), QDate(2030, 3, 4), QDate(2030, 3, 5));
    click(d, "BitBtn1");
    Tfrmcurrchart* c = frmcurrchart;
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->isVisible());
    const QString tm = c->tm.toString("yyyy-MM-dd hh:mm:ss.zzz");
    auto dcu = [&](int seq, int k) {
        return scalar(QStringLiteral("select dcu from wk52_tmpchart where tm='%1' and seq=%2 and k=%3").arg(tm).arg(seq).arg(k)).toDouble();
    };
    // k is the day within the range: (19 + 17) / 40 = 90% on the first and 40 / 40 = 100% on the
    // second. As ZW1 is the only workshop here, its row (seq 1) and the total (seq -1) agree.
    EXPECT_DOUBLE_EQ(dcu(1, 1), 90.0);
    EXPECT_DOUBLE_EQ(dcu(1, 2), 100.0);
    EXPECT_DOUBLE_EQ(dcu(-1, 1), 90.0);
    EXPECT_DOUBLE_EQ(dcu(-1, 2), 100.0);
    EXPECT_EQ(scalar("select tshop from wk52_tmpchart where tm='" + tm + "' and seq=-1 and k=1").toString(), "ZZ Fty");
    EXPECT_EQ(scalar("select p0 from wk52_tmp_05 where tm='" + tm + "' and seq=1").toDouble(), 1.0);
    // Daily DCU chart: the whole as a line 5 wide, the workshop as bars.
    DBChart* daily = formCtl<DBChart>(c, "DBChart2");
    EXPECT_EQ(daily->Categories(), (QStringList{"2030/03/04", "2030/03/05"}));
    ASSERT_EQ(daily->SeriesCount(), 2);
    EXPECT_DOUBLE_EQ(daily->ValueAt(1, 0), 90.0);
    EXPECT_EQ(daily->SeriesColor(1), QColor(0, 128, 0));
    EXPECT_EQ(daily->chart()->title(), "Daily DCU %");
    EXPECT_EQ(formCtl<DBChart>(c, "DBChart1")->SeriesCount(), 4);   // optimum, net, default, bottom line
    // Over both days the default is 4 x 20 = 80 and the net 19 + 17 + 20 + 20 = 76, so the loss is
    // -4.0 or -5.00%.
    EXPECT_EQ(formCtl<DBChart>(c, "DBChart4")->chart()->title(), "Pie Chart of Capacity Loss - ZZ Factory  (-4.0 sect hr, -5.00%)");
    // The report: the total line "ZZ Fty" with both days, and no picture left behind.
    const QString pdf = lastPdfText();
    EXPECT_TRUE(pdf.contains("Factory's Capacity Utilization Analysis report by workshop"));
    EXPECT_TRUE(pdf.contains("2030/03/04"));
    bool total = false;
    for (const QString& l : pdftext::simpleLines(pdf))
        total = total || (l.startsWith("ZZ Fty 90.00 100.00") && l.contains(" 0.0 0.0 80.0 +80.0 +80.0 76.0 -4.0 95.00 -2.00 -5.00"));
    EXPECT_TRUE(total) << pdf.toStdString();
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(", ").toStdString();
}

// Days without an optimum or bottom line count 0 there: the sums are those of
// the days that have one, and a unit with none at all gets OCU and BCU 0.
TEST_F(CuTest, EmptyOptimumCountsZero)
{
    lineDay("ZL01", "ZW1", "2030-03-04", 20, 19, 25, 18);
    lineDay("ZL02", "ZW1", "2030-03-04", 20, 17);
    lineDay("ZL04", "ZW4", "2030-03-04", 20, 18);
    // The procedure is called directly with a fixed stamp, which lets the queries below name the
    // run without a chart form.
    exec("execute procedure sp_gen_wk52chart_new('2030-03-04 10:00:00', 'ZZ', '', 0, 0, 0, 0, 0, 0, 0, 0, "
         "'2030-03-04', '2030-03-04')");
    auto row = [&](const char* ws, const char* col) {
        return scalar(QStringLiteral("select %1 from wk52_tmpchart where tm='2030-03-04 10:00:00' and tshop='%2'")
                          .arg(QLatin1String(col), QLatin1String(ws)));
    };
    // ocu and bcu divide the whole net by the optimum and bottom sums, even if some lines have
    // none. ZW1: net 19 + 17 = 36, so 36 / 25 = 144% and 36 / 18 = 200%. The factory adds ZW4's 18
    // to the net but nothing to the divisors: 54 / 25 = 216% and 54 / 18 = 300%.
    const struct {
        const char* ws;
        double ct, t, ot, w, ocu, bcu;
    } cases[] = {{"ZW1", 40, 36, 25, 18, 144, 200}, {"ZW4", 20, 18, 0, 0, 0, 0}, {"ZZ Fty", 60, 54, 25, 18, 216, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ws);
        EXPECT_DOUBLE_EQ(row(c.ws, "ct").toDouble(), c.ct);
        EXPECT_DOUBLE_EQ(row(c.ws, "t").toDouble(), c.t);
        EXPECT_DOUBLE_EQ(row(c.ws, "ot").toDouble(), c.ot);
        EXPECT_DOUBLE_EQ(row(c.ws, "w").toDouble(), c.w);
        EXPECT_DOUBLE_EQ(row(c.ws, "ocu").toDouble(), c.ocu);
        EXPECT_DOUBLE_EQ(row(c.ws, "bcu").toDouble(), c.bcu);
    }
}

// The hand-worked line: Default 1000, Net 950, Optimum 1100, Bottom Line 900.
TEST_F(CuTest, WorkshopRunPrintsTheHandWorkedLine)
{
    lineDay("ZL03", "ZW2", "2030-03-06", 1000, 950, 1100, 900);
    Tfrmcalendarchart* d = openDialog();
    // A workshop without a factory selects the report by line.
    daily(d, QString(), "ZW2", QDate(2030, 3, 6), QDate(2030, 3, 6));
    click(d, "BitBtn1");
    const QString pdf = lastPdfText();
    EXPECT_TRUE(pdf.contains("Workshop's Capacity Utilization Analysis report by line"));
    bool line = false;
    for (const QString& l : pdftext::simpleLines(pdf))
        line = line || l == "ZL03 95.00 1100.0 900.0 1000.0 -100.0 +100.0 950.0 -50.0 95.00 -2.00 -5.00";
    EXPECT_TRUE(line) << pdf.toStdString();
    // The three chart pictures are in the PDF; their files are gone.
    const QStringList images = pdftext::run("pdfimages", {"-list", Report::redirectedFiles().last()}).split('\n', Qt::SkipEmptyParts);
    // pdfimages prints two heading lines before its list, hence the 2 taken off.
    EXPECT_GE(images.size() - 2, 3) << images.join('\n').toStdString();
    EXPECT_TRUE(tempFiles().isEmpty());
}

// The daily operation report drives the dialog without showing it.
TEST_F(CuTest, HubRoadPrintsWithoutShowingTheDialog)
{
    lineDay("ZL01", "ZW1", "2030-03-04", 20, 19);
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::None;
    Tfrmcalendarchart* d = OpenForm(frmcalendarchart, o);
    daily(d, "ZZ", QString(), QDate(2030, 3, 4), QDate(2030, 3, 4));
    // The handler is called directly because the form is not on screen to be clicked.
    d->BitBtn1Click();
    settle();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Report::redirectedFiles().size(), 1);
    EXPECT_TRUE(lastPdfText().contains("ZZ Fty"));
}

TEST_F(CuTest, NothingWithoutFactoryOrWorkshop)
{
    Tfrmcalendarchart* d = openDialog();
    daily(d, QString(), QString(), QDate(2030, 3, 4), QDate(2030, 3, 4));
    click(d, "BitBtn1");
    // The dialog stops before a chart form is created, so the global pointer stays null and no
    // report file appears.
    EXPECT_FALSE(frmcurrchart);
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
    // The chart form itself says so.
    Tfrmcurrchart c;
    c.BitBtn1Click();
    EXPECT_EQ(MessageService::last().text, "Please select factory or workshop first!");
}

} // namespace cu_tests
