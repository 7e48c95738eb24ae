// Line shifts: period hours, totals, the row save, the key clash, delete and export.
#include "tests/calendar/calendar_fixture.h"

#include "masterdata/calendar/Tfrmshift.h"
#include "masterdata/calendar/calendarrules.h"
#include "tests/common/xlsxreader.h"

#include <QTest>

namespace shift_tests {

// Checks the shift rules first as plain functions and then through the shift form. The rule tests
// pass values straight to calrules, while the form tests open Tfrmshift on the whole of tbl_shift,
// act through buttons, keys and dataset fields, and compare the form's rows with the table. Dialog
// answers are queued in MessageService before the action that asks for them, since the prompt is
// answered while the action runs.
TEST(ShiftHours, PeriodsCountFromStartToEndAcrossMidnight)
{
    // An end earlier than the start belongs to the next day: 22:00 to 06:00 is 2 + 6 = 8 hours.
    // Equal times mean 0, not 24.
    const struct { const char* st; const char* et; double hours; } cases[] = {
        {"07:30", "11:45", 4.25}, {"22:00", "06:00", 8.00}, {"09:00", "09:00", 0}, {"23:30", "00:15", 0.75},
    };
    for (const auto& c : cases) {
        const auto h = calrules::periodHours(QTime::fromString(c.st, "hh:mm"), QTime::fromString(c.et, "hh:mm"));
        // Must stop here on an empty result, because the next line dereferences it.
        ASSERT_TRUE(h.has_value()) << c.st;
        EXPECT_NEAR(*h, c.hours, 1e-9) << c.st << "-" << c.et;
    }
    // A missing time gives no value at all, which callers can tell apart from a period of 0 hours.
    EXPECT_FALSE(calrules::periodHours(QTime(7, 0), QVariant()).has_value());
}

TEST(ShiftHours, TotalsCountEmptyPeriodsAsZeroAndRestOnlyWithAStoredStartBeforeTheEnd)
{
    // Each entry holds the hours, the rest, the rest's start and the period's end.
    calrules::ShiftPeriod p[5];
    p[0] = {4.0, 0.5, QTime(10, 0), QTime(11, 0)};   // rest inside the period: subtracted
    p[1] = {4.0, 0.5, QVariant(), QTime(17, 0)};      // no rest start: not subtracted
    p[2] = {2.0, 0.25, QTime(20, 0), QTime(19, 0)};   // rest start after the end: not subtracted
    p[3] = {QVariant(), QVariant(), QVariant(), QVariant()};
    p[4] = {1.0, QVariant(), QVariant(), QVariant()};
    // 3.5 + 4 + 2 + 0 + 1 = 10.5; only the first period loses its rest.
    EXPECT_DOUBLE_EQ(calrules::shiftWorkingHours(p), 10.5);
    const QVariant rest[4] = {0.5, QVariant(), 0.25, 1.0};
    // The rest total has no start condition, so it counts rests that the working hours ignored:
    // 0.5 + 0 + 0.25 + 1 = 1.75.
    EXPECT_DOUBLE_EQ(calrules::shiftRestHours(rest), 1.75);
}

class ShiftFormTest : public CalendarTest {
protected:
    // The query is opened here explicitly, and the tests rely on its rows being loaded when this
    // returns.
    Tfrmshift* open()
    {
        Tfrmshift* f = OpenForm(frmshift, {FormOwner::None, ShowAs::Show}, [](Tfrmshift& s) {
            s.Query1->OpenWith("select * from tbl_shift");
        });
        settle();
        return f;
    }
};

TEST_F(ShiftFormTest, ANewShiftGetsTheNextKeyItsHoursAndIsWritten)
{
    // Read before the form opens, so the new row cannot influence the expected key.
    const int next = scalar("select max(seq) from tbl_shift").toInt() + 1;
    Tfrmshift* f = open();
    click(f, "BitBtn1");
    ClientDataSet* q = f->Query1;
    ASSERT_EQ(q->State(), DataSetState::Insert);
    EXPECT_EQ(q->FieldByName("seq")->AsInteger(), next);
    q->FieldByName("tplant")->setAsString("SL");
    q->FieldByName("sftc")->setAsString("N9");
    q->FieldByName("st01")->setValue(QTime(7, 30));
    q->FieldByName("et01")->setValue(QTime(11, 45));
    q->FieldByName("st02")->setValue(QTime(22, 0));
    EXPECT_TRUE(q->FieldByName("tt02")->IsNull()) << "an end still empty leaves the hours";
    q->FieldByName("et02")->setValue(QTime(6, 0));
    q->FieldByName("ltt01")->setAsFloat(0.25);
    EXPECT_NEAR(q->FieldByName("tt01")->AsFloat(), 4.25, 1e-9);
    EXPECT_NEAR(q->FieldByName("tt02")->AsFloat(), 8.0, 1e-9);
    // 4.25 + 8 = 12.25. The 0.25 rest shows in ltt but is not taken off, as no rest start was
    // entered.
    EXPECT_NEAR(q->FieldByName("tt")->AsFloat(), 12.25, 1e-9) << "empty periods count 0";
    EXPECT_NEAR(q->FieldByName("ltt")->AsFloat(), 0.25, 1e-9);
    click(f, "BitBtn3");
    const QString where = QStringLiteral(" from tbl_shift where seq=%1").arg(next);
    EXPECT_EQ(scalar("select sftc" + where).toString(), "N9");
    EXPECT_NEAR(scalar("select tt02" + where).toDouble(), 8.0, 1e-9);
    EXPECT_NEAR(scalar("select tt" + where).toDouble(), 12.25, 1e-9);
    // An untouched efrom is stored as "- -", whereas an untouched time such as st03 stays null.
    EXPECT_EQ(scalar("select efrom" + where).toString(), "- -");
    EXPECT_EQ(scalar("select et02" + where).toTime(), QTime(6, 0));
    EXPECT_TRUE(scalar("select st03" + where).isNull());

    // An edit of the saved row is an update, dates written whatever the locale.
    q->Edit();
    q->FieldByName("efm")->setValue(QDate(2031, 2, 3));
    // The apostrophes would end an SQL literal early if the save did not escape or bind them.
    q->FieldByName("rmk")->setAsString("O'Neil's shift");
    click(f, "BitBtn3");
    EXPECT_EQ(scalar("select efm" + where).toDate(), QDate(2031, 2, 3));
    EXPECT_EQ(scalar("select rmk" + where).toString(), "O'Neil's shift");
    // Still one row, so the second save did not insert again.
    EXPECT_EQ(scalar("select count(*)" + where).toInt(), 1);
}

TEST_F(ShiftFormTest, AKeyTakenMeanwhileIsRefusedAndTheOtherRowKept)
{
    Tfrmshift* f = open();
    click(f, "BitBtn1");
    // The key is fixed when the row is started, not when it is saved, which leaves room for the
    // insert below to take it first.
    const int key = f->Query1->FieldByName("seq")->AsInteger();
    exec(QStringLiteral("insert into tbl_shift (seq, tplant, sftc) values (%1, 'KB', 'OTHER')").arg(key));
    f->Query1->FieldByName("sftc")->setAsString("MINE");
    click(f, "BitBtn3");
    EXPECT_EQ(scalar(QStringLiteral("select sftc from tbl_shift where seq=%1").arg(key)).toString(), "OTHER");
    EXPECT_TRUE(MessageService::texts().join("|").contains(QString::number(key))) << MessageService::texts().join("|").toStdString();
    // The refused row must leave the form's dataset too, or the grid would show a shift the table
    // lacks.
    EXPECT_FALSE(f->Query1->Locate("sftc", "MINE"));
}

TEST_F(ShiftFormTest, CtrlDeleteAsksAndDeletesTheTableRow)
{
    Tfrmshift* f = open();
    // The delete acts on the current row. Cancelling leaves the cursor there, so the second key
    // press needs no new Locate.
    ASSERT_TRUE(f->Query1->Locate("sftc", "O2"));
    const int before = f->Query1->RecordCount();
    MessageService::pushAnswer(mrCancel);
    formCtl<DataGrid>(f, "DBGridEh1")->setFocus();
    QTest::keyClick(formCtl<DataGrid>(f, "DBGridEh1"), Qt::Key_Delete, Qt::ControlModifier);
    settle();
    EXPECT_EQ(MessageService::last().text, "Want to delete this shift?");
    EXPECT_EQ(f->Query1->RecordCount(), before);
    EXPECT_EQ(scalar("select count(*) from tbl_shift where sftc='O2'").toInt(), 1);

    MessageService::pushAnswer(mrOk);
    QTest::keyClick(formCtl<DataGrid>(f, "DBGridEh1"), Qt::Key_Delete, Qt::ControlModifier);
    settle();
    EXPECT_EQ(f->Query1->RecordCount(), before - 1);
    EXPECT_EQ(scalar("select count(*) from tbl_shift where sftc='O2'").toInt(), 0);
}

TEST_F(ShiftFormTest, ExportWritesTheChosenFile)
{
    Tfrmshift* f = open();
    const QString path = dir() + "/shifts.xlsx";
    // Queued as the answer to the file name prompt that the export button raises.
    MessageService::pushText(path);
    click(f, "BitBtn4");
    EXPECT_EQ(MessageService::last().text, "OK");
    XlsxReadBack x;
    ASSERT_TRUE(x.load(path));
    EXPECT_EQ(x.text("A1"), "Shift");
    bool night = false;
    // The form's query has no order by, so O2 may be on any row. The search ends at row 39 and
    // needs widening if the table outgrows it.
    for (int r = 1; r < 40; ++r)
        night = night || x.text(QStringLiteral("B%1").arg(r)) == "O2";
    EXPECT_TRUE(night);
}

} // namespace shift_tests
