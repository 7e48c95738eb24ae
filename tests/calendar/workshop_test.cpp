// Workshop calendar: the section and deployment rules, the making of missing
// days, the row save and the two opening modes.
#include "tests/calendar/calendar_fixture.h"

#include "masterdata/calendar/Tfrmwscalendar.h"
#include "masterdata/calendar/calendarrules.h"
#include "platform/format/formatting.h"
#include "platform/ui/dbcontrols.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include "platform/ui/radiogroup.h"

namespace workshop_tests {

// Checks the workshop calendar from its arithmetic up to the form. The rule tests call calrules
// directly for section totals, loss and deployment percent; the form tests load a plant, workshop
// and period, which also writes missing days to wk52_ws, then edit and save. ws() reads the table
// itself, so a passing check means the value was stored and not merely displayed. Dates in 2030
// are used where the test supplies its own days.
TEST(WorkshopRules, RevisedTotalAndCuLoss)
{
    // The total is n1 + n2 + ot, and the loss is the share taken by meeting and linking: 16 + 4 +
    // 2 = 22, of which 20 remain, so 100 - 2000 / 22 = 9.09. A total of 0 gives a loss of 0
    // instead of a division by zero. Empty values count as 0, so the last case is 100 - 6 x 100 /
    // 8 = 25.
    const struct { QVariant n1, n2, ot, meeting, linking; double total, loss; } cases[] = {
        {16, 4, 2, 1, 1, 22, 100 - 20.0 * 100 / 22},
        {0, 0, 0, 1, 0, 0, 0},
        {QVariant(), 8, QVariant(), QVariant(), 2, 8, 25},
    };
    for (const auto& c : cases) {
        const calrules::WsSections s = calrules::wsSections(c.n1, c.n2, c.ot, c.meeting, c.linking);
        EXPECT_DOUBLE_EQ(s.total, c.total);
        EXPECT_NEAR(s.cuLoss, c.loss, 1e-9);
    }
    EXPECT_EQ(FormatFloat("0.00", calrules::wsSections(16, 4, 2, 1, 1).cuLoss), "9.09");
}

TEST(WorkshopRules, DeploymentPercent)
{
    // awf covers the normal sections and awfO the overtime, weighted by sections: (20 x 27 + 4 x
    // 15) / 24 = 25 people, and 25 of 30 is 83.33. An empty head count falls back to dwf, so the
    // last case uses 30 for overtime: 660 / 24 = 27.5, or 91.67. No sections or no dwf gives 100.
    const struct { QVariant dwf, awf, awfO, n1, n2, ot; double pct; } cases[] = {
        {30, 27, 15, 10, 10, 4, 83.333333333333},
        {30, QVariant(), QVariant(), 10, 10, 4, 100},
        {30, 27, 15, 0, 0, 0, 100},
        {QVariant(), 27, 15, 10, 10, 4, 100},
        {30, 27, QVariant(), 20, 0, 4, (20 * 27 + 4 * 30) / 24.0 * 100 / 30},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(calrules::wsDeployment(c.dwf, c.awf, c.awfO, c.n1, c.n2, c.ot), c.pct, 1e-9);
    // The percent sign is only appended; the value is already in percent and is not multiplied by
    // 100.
    EXPECT_EQ(FormatFloat("#0%", calrules::wsDeployment(30, 27, 15, 10, 10, 4)), "83%");
}

class WorkshopCalendarTest : public CalendarTest {
protected:
    Tfrmwscalendar* open()
    {
        Tfrmwscalendar* f = OpenForm(frmwscalendar, {FormOwner::None, ShowAs::Show});
        settle();
        return f;
    }
    // Loading is not read-only: pressing the button creates the period's missing days for the
    // chosen workshop.
    void load(Tfrmwscalendar* f, const QString& plant, const QString& ws, const QDate& from, const QDate& to)
    {
        formCtl<QComboBox>(f, "ComboBox1")->setEditText(plant);
        formCtl<QComboBox>(f, "ComboBox2")->setEditText(ws);
        formCtl<DateEdit>(f, "DateTimePicker1")->setDate2(from);
        formCtl<DateEdit>(f, "DateTimePicker2")->setDate2(to);
        click(f, "SpeedButton1");
    }
    // Filters on workshop and date but not on plant, so the tests use workshop codes that identify
    // the plant themselves.
    QVariant ws(const QString& column, const QString& w, const QDate& d)
    {
        return scalar(QStringLiteral("select %1 from wk52_ws where ws='%2' and date1='%3'").arg(column, w, d.toString(Qt::ISODate)));
    }
};

TEST_F(WorkshopCalendarTest, LoadMakesMissingDaysFromTheFactoryCalendarAndKeepsExistingOnes)
{
    const QDate mon(2030, 3, 4), sun(2030, 3, 3);
    day("SL", "2030-03-03", "RDF", 0, 0, 0, 1, 10);
    day("SL", "2030-03-04", "WD", 8, 8, 4, 1, 10);
    // Inserted before the load with figures the factory calendar would not give, so any
    // overwriting shows.
    exec("insert into wk52_ws (tplant, ws, date1, wkno, wday, sectt, def_ky, dwf) values ('SL', '3A', '2030-03-05', 10, 'H', 3, 3, 5)");
    Tfrmwscalendar* f = open();
    load(f, "SL", "3A", sun, QDate(2030, 3, 5));
    EXPECT_EQ(f->Query1->RecordCount(), 3);
    EXPECT_EQ(ws("wday", "3A", sun).toString(), "RDF");
    EXPECT_EQ(ws("wday", "3A", mon).toString(), "WD");
    EXPECT_EQ(ws("wkno", "3A", mon).toInt(), 10);
    // The day's 8 + 8 + 4 sections become both the default and the revised total.
    EXPECT_DOUBLE_EQ(ws("def_tg", "3A", mon).toDouble(), 20);
    EXPECT_DOUBLE_EQ(ws("def_ky", "3A", mon).toDouble(), 20);
    EXPECT_DOUBLE_EQ(ws("sectc", "3A", mon).toDouble(), 4);
    // The workforce of the active T and PP lines of 3A.
    EXPECT_EQ(ws("dwf", "3A", mon).toInt(),
              scalar("select sum(workert) from tblline where lactive=1 and tshop='3A' and (pline like 'T%' or pline like 'PP%')").toInt());
    // Keeps the comparison above from passing with 0 on both sides when no line matches.
    EXPECT_GT(ws("dwf", "3A", mon).toInt(), 0);
    EXPECT_TRUE(ws("awf", "3A", mon).isNull());
    EXPECT_DOUBLE_EQ(ws("dwf_p", "3A", mon).toDouble(), 100);
    EXPECT_EQ(ws("wday", "3A", QDate(2030, 3, 5)).toString(), "H") << "existing rows are never touched";
    EXPECT_EQ(ws("dwf", "3A", QDate(2030, 3, 5)).toInt(), 5);
    EXPECT_EQ(scalar("select count(*) from wk52_ws where date1='2030-03-04'").toInt(), 1) << "only the chosen workshop";
    EXPECT_EQ(formCtl<DataGrid>(f, "DBGridEh1")->footerText(0), "Ttl:");
    // 0 + 20 + 3 = 23: the footer adds the kept row's own figure to those of the new days.
    EXPECT_EQ(formCtl<DataGrid>(f, "DBGridEh1")->footerText(9), "23.0");
}

TEST_F(WorkshopCalendarTest, EditedDayIsWrittenWithItsLossAndDeployment)
{
    Tfrmwscalendar* f = open();
    const QDate d(2030, 6, 3);
    load(f, "SL", "3B", d, d);
    ASSERT_EQ(f->Query1->RecordCount(), 1);
    ClientDataSet* q = f->Query1;
    // From here the derived fields are read before any save, so they have to follow each single
    // field change.
    q->Edit();
    q->FieldByName("sectt")->setAsFloat(16);
    q->FieldByName("sectt1")->setAsFloat(4);
    q->FieldByName("sectc")->setAsFloat(2);
    q->FieldByName("def_kh")->setAsFloat(1);
    q->FieldByName("def_lk")->setAsFloat(1);
    EXPECT_NEAR(q->FieldByName("dcu")->AsFloat(), 9.0909, 1e-4);
    EXPECT_DOUBLE_EQ(q->FieldByName("def_ky")->AsFloat(), 22);
    q->FieldByName("dwf")->setAsInteger(30);
    EXPECT_DOUBLE_EQ(q->FieldByName("dwf_p")->AsFloat(), 100) << "empty deployed workforce counts as the default";
    // Now 24 sections with 27 people in normal time and 15 in overtime, the 83.33 percent case of
    // the rule test.
    q->FieldByName("sectt")->setAsFloat(10);
    q->FieldByName("sectt1")->setAsFloat(10);
    q->FieldByName("sectc")->setAsFloat(4);
    q->FieldByName("awf")->setAsInteger(27);
    q->FieldByName("awf_o")->setAsInteger(15);
    EXPECT_NEAR(q->FieldByName("dwf_p")->AsFloat(), 83.3333, 1e-4);
    EXPECT_EQ(formCtl<DataGrid>(f, "DBGridEh1")->cellText(0, 17), "83%");
    q->FieldByName("wday")->setAsString("RDS");
    click(f, "BitBtn1");
    EXPECT_NEAR(ws("dwf_p", "3B", d).toDouble(), 83.3333, 1e-4);
    EXPECT_EQ(ws("awf", "3B", d).toInt(), 27);
    // The revised total follows the edit as well: 10 + 10 + 4 = 24.
    EXPECT_DOUBLE_EQ(ws("def_ky", "3B", d).toDouble(), 24);
    EXPECT_EQ(ws("wday", "3B", d).toString(), "RDS");

    q->Edit();
    // Cleared counts have to be stored as null, not 0, and the percentage then returns to 100.
    q->FieldByName("awf")->Clear();
    q->FieldByName("awf_o")->Clear();
    click(f, "BitBtn1");
    EXPECT_TRUE(ws("awf", "3B", d).isNull());
    EXPECT_DOUBLE_EQ(ws("dwf_p", "3B", d).toDouble(), 100);
}

TEST_F(WorkshopCalendarTest, EmptyDatesLoadFromTodayToTheEndOfTheYear)
{
    Tfrmwscalendar* f = open();
    EXPECT_EQ(formCtl<DateEdit>(f, "DateTimePicker1")->Date(), QDate::currentDate());
    // Cleared boxes have no date of their own, so periodFrom() and periodTo() supply the defaults.
    formCtl<DateEdit>(f, "DateTimePicker1")->clear();
    formCtl<DateEdit>(f, "DateTimePicker2")->clear();
    EXPECT_EQ(f->periodFrom(), QDate::currentDate());
    EXPECT_EQ(f->periodTo(), QDate(QDate::currentDate().year(), 12, 31));
    formCtl<QComboBox>(f, "ComboBox1")->setEditText("KB");
    // The workshop list is read only after the plant is set and the box has focus, so it must hold
    // that plant's workshops alone.
    formCtl<QComboBox>(f, "ComboBox2")->setFocus();
    settle();
    QStringList shops;
    for (int i = 0; i < formCtl<QComboBox>(f, "ComboBox2")->count(); ++i)
        shops << formCtl<QComboBox>(f, "ComboBox2")->itemText(i);
    // Sorted because the check is about which workshops are offered, not their order.
    shops.sort();
    EXPECT_EQ(shops, QStringList({"KB1A", "KB1B"}));
}

} // namespace workshop_tests
