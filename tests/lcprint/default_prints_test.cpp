// The default line calendar's prints: the "Preview Option" dialog, by line
// (detail and summary) and by workshop (daily and period).
#include "tests/lcprint/lcprint_fixture.h"

#include "masterdata/linecalendar/prints/Tfrmcalendar_sum.h"
#include "platform/format/formatting.h"
#include "platform/ui/messages.h"

namespace {

// Gives lines days with known section counts, drives the calendar form to a print and counts
// matching lines in the resulting PDF text, so the expected figures follow from the makeDays
// arguments. A print is reached either through the option dialog or by calling a pre_ method on
// the form directly. Both roads share the global form pointers and the list of redirected files:
// printed() counts the prints since SetUp, while lastText() reads only the newest, so a text must
// be taken before the next print.
class DefaultPrintsTest : public LcPrintTest {
protected:
    // The filters and dates go in before SpeedButton1 is clicked, since the load has to find them
    // in the controls. A test that wants an empty date at print time clears it after this call.
    Tfrmcalendar* loaded(const QString& plant, const QString& shop, const QString& line, const QDate& a, const QDate& b)
    {
        Tfrmcalendar* f = openShown(frmcalendar);
        filter(f, plant, shop, line);
        dates(f, a, b);
        click(f, "SpeedButton1");
        return f;
    }
};

// With a line in the filter the dialog opens on choice 0, by line. The percentages compare the 21
// net sections with the optimum and the bottom line: 21/22 - 1 = -4.55 and 21/20 - 1 = 5.00.
TEST_F(DefaultPrintsTest, ByLineDetailThroughTheDialog)
{
    makeDays("ZL01", mon, sun, 22, 20);
    Tfrmcalendar* f = loaded("ZZ", "", "ZL01", mon, sun);
    click(f, "BitBtn4");
    ASSERT_TRUE(frmpoption);
    EXPECT_EQ(formCtl<QLabel>(frmpoption, "Label1")->text(), "Def_1");
    EXPECT_EQ(formCtl<RadioGroup>(frmpoption, "xh1")->ItemIndex(), 0);
    preview(0);
    ASSERT_EQ(printed(), 1);
    const QString t = lastText();
    EXPECT_TRUE(t.contains("Default Workshop's Line work Calendar & CU % by line")) << t.toStdString();
    EXPECT_TRUE(t.contains("Version: 2.6.0"));
    // Each working day: 21 default sections against 22 and 20.
    EXPECT_EQ(linesWith(t, {"2031/03/03", "22.0 20.0 21.0 10.0 10.0 1.0 0.0 -4.55 5.00 100.00"}), 1) << t.toStdString();
    // Only lines with working sections carry these percentages. The Sunday and Public Holiday
    // footers add up to zero and print dashes, so they stay out of the 23.
    EXPECT_EQ(linesWith(t, {"-4.55 5.00 100.00"}), 20 + 3);   // the days, W, Operating, Total
    EXPECT_EQ(linesWith(t, {"Working Day (W) : 20", "440.0 400.0 420.0 200.0 200.0 20.0 0.0 -4.55 5.00 100.00"}), 1)
        << t.toStdString();
    // makeDays marks Saturdays as "S" too, so four weeks give 8 days here, not 4.
    EXPECT_EQ(linesWith(t, {"Sunday (S) : 8", "0.0 0.0 0.0 0.0 0.0 0.0 0.0 -- -- --"}), 1) << t.toStdString();
    EXPECT_EQ(linesWith(t, {"Public Holiday (H) : 0"}), 1);
    EXPECT_EQ(linesWith(t, {"Operating : 20", "440.0 400.0 420.0"}), 1);
    EXPECT_EQ(linesWith(t, {"Total", "440.0 400.0 420.0"}), 1);
    EXPECT_TRUE(t.contains("OT2"));
    // The dialog stays open for the next print.
    EXPECT_TRUE(frmpoption);
}

// Each case sets a choice against the calendar's filters and reads back where the group ends up.
// With plant ZZ alone, choosing 0 returns to 1 and gives the "By Line needs" message.
TEST_F(DefaultPrintsTest, OptionSnapsToTheCalendarsFilters)
{
    struct Case {
        const char* plant;
        const char* shop;
        const char* line;
        int chosen;
        int expected;
    };
    const Case cases[] = {
        {"ZZ", "", "", 0, 1},     // only a plant: by workshop
        {"ZZ", "Z1", "", 1, 0},   // a workshop: by line
        {"", "", "ZL01", 1, 0},   // a line: by line
        {"", "", "", 1, 1},       // no filter: the choice stands
        {"", "", "", 0, 0},
    };
    Tfrmcalendar* f = openShown(frmcalendar);
    for (const Case& c : cases) {
        filter(f, c.plant, c.shop, c.line);
        click(f, "BitBtn3");
        RadioGroup* g = formCtl<RadioGroup>(frmpoption, "xh1");
        EXPECT_EQ(formCtl<QLabel>(frmpoption, "Label1")->text(), "Def_2");
        // Cleared just before the choice, so that the texts read below come from this choice and
        // not from opening the dialog or an earlier case.
        MessageService::clear();
        g->setItemIndex(c.chosen);
        settle();
        EXPECT_EQ(g->ItemIndex(), c.expected) << c.plant << "/" << c.shop << "/" << c.line;
        // A choice that snaps back says what it needs.
        const QStringList said = MessageService::texts();
        if (c.chosen == c.expected) {
            EXPECT_TRUE(said.isEmpty()) << said.join("|").toStdString();
        } else {
            EXPECT_EQ(said, QStringList{c.chosen == 0
                                            ? "By Line needs a workshop or a line: choose one on the calendar first."
                                            : "By Workshop prints a whole factory: clear the workshop and the line "
                                              "on the calendar first."});
        }
    }
}

// The line belongs to plant KB while the filter says KBT, so finding ZK01 in the print proves the
// mapping. An optimum of 0 cannot be divided by, so its percentage is dashes while 21/20 - 1 still
// gives 5.00.
TEST_F(DefaultPrintsTest, KbtSelectsKbWhoseOt2IsHiddenAndAZeroOptimumPrintsDashes)
{
    addLine("ZK01", "ZK", "KB");
    makeDays("ZK01", mon, fri, 0, 20);
    Tfrmcalendar* f = loaded("KBT", "ZK", "", mon, fri);
    f->pre_byline_dtl();
    ASSERT_EQ(printed(), 1);
    const QString t = lastText();
    EXPECT_FALSE(t.contains("OT2")) << t.toStdString();
    EXPECT_TRUE(t.contains("ZK01"));
    // Without OT2 the row goes from OT 1.0 straight to the percentages. The footers hold sums such
    // as 100.0 and 105.0, so just the five day rows match.
    EXPECT_EQ(linesWith(t, {"0.0 20.0 21.0 10.0 10.0 1.0 -- 5.00 100.00"}), 5) << t.toStdString();
    // The operating line's CU follows the optimum sum.
    EXPECT_EQ(linesWith(t, {"Operating : 5", "-- 5.00 --"}), 1) << t.toStdString();
}

// An empty date edit leaves the rows open at that end; the footers count the same days.
TEST_F(DefaultPrintsTest, EmptyDatesGiveFootersOfThePrintedDays)
{
    const QDate m27(2027, 3, 1);   // inside the summaries' default period
    makeDays("ZL01", m27, m27.addDays(27), 22, 20);
    Tfrmcalendar* f = loaded("ZZ", "", "ZL01", m27, m27.addDays(27));
    // Cleared after the load, so the print itself has to cope with the open end. The working-day
    // footer must still reach 20 x 21 = 420.
    formCtl<DateEdit>(f, "DateEdit2")->setDate2(QDate());
    f->pre_byline_dtl();
    ASSERT_EQ(printed(), 1);
    QString t = lastText();
    EXPECT_EQ(linesWith(t, {"Working Day (W) : 20", "420.0"}), 1) << t.toStdString();
    EXPECT_EQ(linesWith(t, {"Total", "-4.55 5.00 100.00"}), 1);

    // Now both ends are empty, and the summary falls back to 2006/01/01 up to the end of next
    // year. That end moves with the clock: March 2027 lies inside it from 2026 on.
    formCtl<DateEdit>(f, "DateEdit1")->setDate2(QDate());
    f->pre_byline_sum();
    ASSERT_EQ(printed(), 2);
    t = lastText();
    EXPECT_TRUE(t.contains("2006/01/01")) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("%1/12/31").arg(QDate::currentDate().year() + 1)));
    EXPECT_EQ(linesWith(t, {"ZL01 20 440.0 400.0 420.0", "-4.55 5.00 100.00"}), 1) << t.toStdString();
    EXPECT_EQ(linesWith(t, {"TTL 1", "440.0 400.0 420.0", "-4.55 5.00 100.00"}), 1) << t.toStdString();
    EXPECT_EQ(linesWith(t, {"Average by line", "440.0 400.0 420.0", "-4.55 5.00 100.00"}), 1);
}

// The workshop block counts the workshop's own plant: Z1 of plant YY stays out.
TEST_F(DefaultPrintsTest, ByWorkshopDailyBlocksPerWorkshopOfThePlant)
{
    addLine("ZY01", "Z1", "YY");
    for (const char* l : {"ZL01", "ZL02", "ZL03", "ZY01"})
        makeDays(l, mon, fri, 22, 20);
    Tfrmcalendar* f = loaded("ZZ", "", "", mon, fri);
    click(f, "BitBtn4");
    EXPECT_EQ(formCtl<RadioGroup>(frmpoption, "xh1")->ItemIndex(), 1);
    preview(1);
    ASSERT_EQ(printed(), 1);
    ASSERT_TRUE(frmcalendar_sum);
    EXPECT_FALSE(frmcalendar_sum->isVisible());
    const QString t = lastText();
    EXPECT_TRUE(t.contains("Default Factory's Line work Calendar & CU% by Workshop")) << t.toStdString();
    // The by-workshop daily print puts the 100.00 column before the bottom line percentage, the
    // reverse of the by-line prints.
    EXPECT_EQ(linesWith(t, {"Z1 2 2031/03/03", "44.0 40.0 42.0", "-4.55 100.00 5.00"}), 1) << t.toStdString();
    EXPECT_EQ(linesWith(t, {"Working Day (W) : 5", "220.0 200.0 210.0 100.0 100.0 10.0 0.0 -4.55 100.00 5.00"}), 1)
        << t.toStdString();
    EXPECT_EQ(linesWith(t, {"Working Day (W) : 5", "110.0 100.0 105.0"}), 1);
    EXPECT_EQ(linesWith(t, {"Working Day (W) : 5", "330.0 300.0 315.0"}), 0);
    // Monday to Friday holds no weekend day, so each of the two workshop blocks prints an empty
    // Sunday footer.
    EXPECT_EQ(linesWith(t, {"Sunday (S) : 0", "0.0 0.0 0.0 0.0 0.0 0.0 0.0 -- -- --"}), 2) << t.toStdString();
    EXPECT_EQ(linesWith(t, {"Total", "330.0 300.0 315.0", "-4.55 100.00 5.00"}), 1) << t.toStdString();
    EXPECT_TRUE(t.contains("# of workshop: 2 # of line: 3"));
}

// Grouping by workshop code alone would merge both Z1 into one row of 3 lines and 330.0. The
// average is 440/4 = 110.0.
TEST_F(DefaultPrintsTest, ByWorkshopPeriodPrintsOneCodeOfTwoPlantsApart)
{
    addLine("ZY01", "Z1", "YY");
    for (const char* l : {"ZL01", "ZL02", "ZL03", "ZY01"})
        makeDays(l, mon, fri, 22, 20);
    Tfrmcalendar* f = openShown(frmcalendar);   // no "OK": the days of the other lines are not made
    filter(f, "", "", "");
    dates(f, mon, fri);
    f->pre_bywks_sum();
    ASSERT_EQ(printed(), 1);
    const QString t = lastText();
    EXPECT_TRUE(t.contains("Default Factory's Line work Calendar by workshop summary")) << t.toStdString();
    EXPECT_EQ(linesWith(t, {"Z1 1 110.0 100.0 105.0", "-4.55 5.00 100.00"}), 1) << t.toStdString();
    EXPECT_EQ(linesWith(t, {"Z1 2 220.0 200.0 210.0", "-4.55 5.00 100.00"}), 1) << t.toStdString();
    EXPECT_EQ(linesWith(t, {"Z2 1 110.0 100.0 105.0"}), 1);
    // Average by line over the four lines of both plants.
    EXPECT_EQ(linesWith(t, {"Average by line", "110.0 100.0 105.0 50.0 50.0 5.0 0.0 -4.55 5.00 100.00"}), 1)
        << t.toStdString();
}

// The dialog outlives the calendar it was opened from, so its preview button has to check that the
// calendar still exists before printing.
TEST_F(DefaultPrintsTest, PreviewAfterTheCalendarClosedSaysSo)
{
    makeDays("ZL01", mon, fri, 22, 20);
    Tfrmcalendar* f = loaded("ZZ", "", "ZL01", mon, fri);
    click(f, "BitBtn4");
    f->Close();
    settle();
    ASSERT_FALSE(frmcalendar);
    ASSERT_TRUE(frmpoption);
    click(frmpoption, "BitBtn1");
    EXPECT_EQ(printed(), 0);
    EXPECT_EQ(MessageService::last().text, "The calendar of this preview is closed.");
}

// The hub's road: a hidden plain window, its controls set, its hidden "OK", the prints.
TEST_F(DefaultPrintsTest, HubPrintsFromAHiddenCalendar)
{
    for (const char* l : {"ZL01", "ZL02"})
        makeDays(l, mon, fri, 22, 20);
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::None;
    Tfrmcalendar* f = OpenForm(frmcalendar, o);
    f->setFormStyle(FormStyle::Normal);
    f->hide();
    filter(f, "ZZ", "Z1", "");
    dates(f, mon, mon);
    f->SpeedButton2Click();
    f->pre_byline_dtl();
    formCtl<QComboBox>(f, "ComboBox2")->setEditText(QString());
    f->SpeedButton2Click();
    f->pre_bywks_dtl();
    ASSERT_EQ(printed(), 2);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(linesWith(lastText(), {"Z1 2 2031/03/03", "44.0 40.0 42.0"}), 1) << lastText().toStdString();
}

} // namespace
