// The demo's current month prints figures for an SL and a KB workshop.
#include "tests/lcprint/lcprint_fixture.h"

#include "platform/ui/messages.h"

namespace {

// Prints the current month from the default and the current calendar for each workshop, then runs
// the QN split for both plants. The figures depend on the demo data and today's date, so the tests
// match patterns or check for rows instead of fixed numbers.
class DemoPrintsTest : public LcPrintTest {};

TEST_F(DemoPrintsTest, CurrentMonthOfAnSlAndAKbWorkshop)
{
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    const QDate last = first.addMonths(1).addDays(-1);
    const struct {
        const char* plant;
        const char* shop;
    } cases[] = {{"SL", "4A"}, {"KB", "KB1A"}};
    for (const auto& c : cases) {
        // Starts the count afresh for each workshop, so that 1 and 2 below hold in the second
        // round too.
        Report::clearRedirectedFiles();
        Tfrmcalendar* d = openShown(frmcalendar);
        filter(d, c.plant, c.shop, "");
        dates(d, first, last);
        d->SpeedButton2Click();
        d->pre_byline_dtl();
        ASSERT_EQ(printed(), 1) << c.plant;
        // Percentages against optimum and bottom line on the working-day line.
        EXPECT_TRUE(QRegularExpression("Working Day \\(W\\) : [1-9]\\d* .* -?\\d+\\.\\d\\d -?\\d+\\.\\d\\d 100\\.00")
                        .match(lastText())
                        .hasMatch())
            << c.plant << "\n" << lastText().toStdString();

        Tfrmcurrcal* f = openShown(frmcurrcal);
        filter(f, c.plant, c.shop, "");
        dates(f, first, last);
        f->SpeedButton2Click();
        f->BitBtn3Click();
        ASSERT_EQ(printed(), 2) << c.plant;
        // Rows of QNs (a QN number other than 0) with their CU figures.
        EXPECT_TRUE(QRegularExpression("(^|\\n)T\\d{3}[A-Z] [1-9]\\d* .* \\d+\\.\\d\\d \\d+\\.\\d\\d \\d+\\.\\d\\d")
                        .match(lastText())
                        .hasMatch())
            << c.plant << "\n" << lastText().toStdString();
        EXPECT_EQ(WaitCursor::depth(), 0);
        d->Close();
        f->Close();
        settle();
    }
}

// Workshop and line stay empty, so the whole plant is split. splitOfProcedure itself checks that
// every selected line day comes back; the size check adds that at least one row carries a QN.
TEST_F(DemoPrintsTest, CurrentMonthSplitByQnAsTheProcedure)
{
    const QDate today = QDate::currentDate();
    for (const char* plant : {"SL", "KB"}) {
        calprint::Filter f;
        f.plant = plant;
        f.from = QDate(today.year(), today.month(), 1);
        f.to = f.from.addMonths(1).addDays(-1);
        EXPECT_GT(splitOfProcedure(f).size(), 0) << plant;
    }
}

} // namespace
