// The factory calendar: loads, row saves, remarks, option names, rights,
// weekly subtotals, the chooser and the print.
#include "tests/calendar/calendar_fixture.h"

#include "masterdata/calendar/Tfrm_ftycal_desc.h"
#include "masterdata/calendar/Tfrmftycalendar.h"
#include "masterdata/calendar/Tfrmftycalendar_rmk.h"
#include "masterdata/calendar/Tfrmnewcap_calendar.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/radiogroup.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <QComboBox>
#include <QPushButton>
#include <QRectF>
#include <QTest>

namespace factory_calendar_tests {

// Works the factory calendar through its controls and checks the day rows in tplant_wk52, the
// option names in tplant_wk52_des and the text of the printed PDF. The tests write their own days
// for plant ZZ in 2031 and use the demo data for the other plants, apart from the HK print. A test
// writes its days first, then opens the form, then loads, because the grid, the remark dialog, the
// subtotals and the print all work on the loaded rows.
class FactoryCalendarTest : public CalendarTest {
protected:
    Tfrmftycalendar* open()
    {
        Tfrmftycalendar* f = OpenForm(frmftycalendar, {FormOwner::None, ShowAs::Show});
        settle();
        return f;
    }
    // Loads a plant over a period through the controls.
    void load(Tfrmftycalendar* f, const QString& plant, const QString& from = QString(), const QString& to = QString())
    {
        // The dates go in before the plant, because the plant change starts the load and the
        // period must already stand. A date left out is an empty text, which becomes an invalid
        // QDate and leaves that end of the period open.
        formCtl<DateEdit>(f, "DateTimePicker1")->setDate2(QDate::fromString(from, Qt::ISODate));
        formCtl<DateEdit>(f, "DateTimePicker2")->setDate2(QDate::fromString(to, Qt::ISODate));
        formCtl<QComboBox>(f, "ComboBox1")->setEditText(plant);   // the plant change loads
        settle();
    }
    // The fixture week of plant ZZ: Sunday 2 March 2031 to Saturday 8 March, week 10.
    void fixtureWeek()
    {
        day("ZZ", "2031-03-02", "RDF", 0, 0, 0, 1, 10);
        // The three numbers after the day type are the two provided section counts and the
        // overtime, so this Monday has 16 + 4 + 0 = 20 sections.
        day("ZZ", "2031-03-03", "WD", 16, 4, 0, 1, 10);
        day("ZZ", "2031-03-04", "WD", 8, 8, 4, 1, 10);
        day("ZZ", "2031-03-05", "H", 0, 0, 0, 1, 10);
        day("ZZ", "2031-03-06", "WD", 8, 8, 2, 1, 10);
        day("ZZ", "2031-03-07", "WD", 8, 8, 4, 1, 10);
        day("ZZ", "2031-03-08", "RDS", 0, 0, 0, 1, 10);
        // Monday's overtime becomes null instead of 0, so a test that types overtime there starts
        // from an empty field.
        exec("update tplant_wk52 set sectc=null where tplant='ZZ' and date1='2031-03-03'");
    }
};

TEST_F(FactoryCalendarTest, OvertimeTypedOnADayWritesItsProvidedSections)
{
    fixtureWeek();
    Tfrmftycalendar* f = open();
    load(f, "ZZ", "2031-03-01", "2031-03-31");
    ASSERT_EQ(f->Query1->RecordCount(), 7);
    ASSERT_TRUE(f->Query1->Locate("date1", QDate(2031, 3, 3)));
    f->Query1->Edit();
    f->Query1->FieldByName("sectc")->setAsInteger(3);
    // The day's total follows at once, before the save: 16 + 4 + 3 = 23.
    EXPECT_EQ(f->Query1->FieldByName("secto")->AsInteger(), 23);
    click(f, "BitBtn1");
    EXPECT_EQ(cell("sectc", "ZZ", "2031-03-03").toInt(), 3);
    EXPECT_EQ(cell("secto", "ZZ", "2031-03-03").toInt(), 23);
    EXPECT_EQ(cell("sectc", "ZZ", "2031-03-04").toInt(), 4) << "only the edited day is written";
}

TEST_F(FactoryCalendarTest, F12GivesTheWeeksHandWorkedSubtotals)
{
    fixtureWeek();
    Tfrmftycalendar* f = open();
    load(f, "ZZ");
    f->setFocus();
    // The fixture stores 0 in ttl, so the 78 below can come only from this action.
    f->ModifyCalendar1->trigger();
    settle();
    // 20 + 20 + 18 + 20 = 78 sections in the week, on every day of it.
    ASSERT_EQ(f->Query1->RecordCount(), 7);
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(formCtl<DataGrid>(f, "DBGridEh1")->cellText(r, formCtl<DataGrid>(f, "DBGridEh1")->column("ttl").index()), "78") << r;
    EXPECT_EQ(f->ModifyCalendar1->shortcut(), QKeySequence(Qt::Key_F12));
}

TEST_F(FactoryCalendarTest, RemarkWithAQuoteGoesToEveryDayOfTheMonth)
{
    fixtureWeek();
    // A day of the next month, which the remark for March must leave alone.
    day("ZZ", "2031-04-01", "WD", 8, 8, 4, 1, 14);
    Tfrmftycalendar* f = open();
    load(f, "ZZ");
    click(f, "BitBtn3");
    ASSERT_TRUE(frmftycalendar_rmk);
    // Quotes, a percent sign and a double dash would each change an SQL text they were pasted
    // into, so the remark must come back unchanged.
    const QString remark = "Line T001's restart; 50% 'overtime' -- done";
    formCtl<QPlainTextEdit>(frmftycalendar_rmk, "Memo1")->setPlainText(remark);
    click(frmftycalendar_rmk, "BitBtn1");
    // Inside the SQL literal each quote is doubled. The count covers the seven fixture days of
    // March.
    EXPECT_EQ(scalar("select count(*) from tplant_wk52 where tplant='ZZ' and m1=3 and rmk='Line T001''s restart; 50% ''overtime'' -- done'").toInt(), 7);
    EXPECT_EQ(cell("rmk", "ZZ", "2031-04-01").toString(), "");
    // The grid keeps the old remark until the next load; then the dialog shows the new one.
    click(f, "BitBtn3");
    EXPECT_EQ(formCtl<QPlainTextEdit>(frmftycalendar_rmk, "Memo1")->toPlainText(), "");
    // Loads the rows again, so the dialog opened next takes the remark from fresh data.
    click(f, "SpeedButton1");
    click(f, "BitBtn3");
    EXPECT_EQ(formCtl<QPlainTextEdit>(frmftycalendar_rmk, "Memo1")->toPlainText(), remark);
}

// A remark longer than its column says so with the limit; 550 characters are saved.
// The remark window is a dialog of the calendar's window and closes with the calendar.
TEST_F(FactoryCalendarTest, RemarkOverItsColumnSaysTheLimitAndTheWindowGoesWithTheForm)
{
    fixtureWeek();
    Tfrmftycalendar* f = open();
    load(f, "ZZ");
    click(f, "BitBtn3");
    ASSERT_TRUE(frmftycalendar_rmk);
    EXPECT_EQ(frmftycalendar_rmk->parentWidget(), f->window());
    EXPECT_EQ(frmftycalendar_rmk->windowType(), Qt::Dialog);
    auto* memo = formCtl<QPlainTextEdit>(frmftycalendar_rmk, "Memo1");
    struct Case {
        int length;
        QString message;
        int saved;   // days holding the remark afterwards
    };
    // The refused length comes first, while the days still have empty remarks: its 0 shows that
    // nothing was written, not even a shortened text. The next length is the longest that fits.
    const Case cases[] = {
        {551, "The remark is too long (at most 550 characters, 551 given).", 0},
        {550, "", 7},
    };
    for (const Case& c : cases) {
        // Without this the message of the case before would still be the last one, and the
        // expected empty text could not be told from it.
        MessageService::clear();
        memo->setPlainText(QString(c.length, QLatin1Char('r')));
        click(frmftycalendar_rmk, "BitBtn1");
        EXPECT_EQ(MessageService::last().text, c.message) << c.length;
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from tplant_wk52 where tplant='ZZ' and m1=3 and "
                                        "char_length(rmk)=%1").arg(c.length)).toInt(), c.saved) << c.length;
    }
    f->Close();
    settle();
    // The global pointer becomes null once the calendar has taken its remark window with it.
    EXPECT_FALSE(frmftycalendar_rmk);
}

TEST_F(FactoryCalendarTest, OptionNamesGoToTheItemOfTheirOptionAndSaveWithQuotes)
{
    fixtureWeek();
    // Option 5 is inserted before option 2 and options 1, 3 and 4 get no name, so filling the
    // items by row order would put the names in the wrong places.
    exec("insert into tplant_wk52_des (tplant, optc, des) values ('ZZ', 5, '40 hrs five days')");
    exec("insert into tplant_wk52_des (tplant, optc, des) values ('ZZ', 2, '60 hrs six days')");
    Tfrmftycalendar* f = open();
    load(f, "ZZ");
    // Items count from 0 and options from 1. Option 1 has no stored name and keeps its default
    // text.
    EXPECT_EQ(formCtl<RadioGroup>(f, "RadioGroup1")->Items().at(0), "Calendar1");
    EXPECT_EQ(formCtl<RadioGroup>(f, "RadioGroup1")->Items().at(1), "60 hrs six days");
    EXPECT_EQ(formCtl<RadioGroup>(f, "RadioGroup1")->Items().at(4), "40 hrs five days");

    f->ChangeCalendardescription1->trigger();
    settle();
    ASSERT_TRUE(frm_ftycal_desc);
    EXPECT_EQ(formCtl<QLabel>(frm_ftycal_desc, "Label2")->text(), "ZZ");
    // edit takes the option number itself, not an item index.
    EXPECT_EQ(frm_ftycal_desc->edit(5)->text(), "40 hrs five days");
    frm_ftycal_desc->edit(2)->setText("58 hrs O'Neil's plan");
    click(frm_ftycal_desc, "BitBtn1");
    EXPECT_EQ(scalar("select des from tplant_wk52_des where tplant='ZZ' and optc=2").toString(), "58 hrs O'Neil's plan");
    // Saving the names leaves an unchanged one as it was.
    EXPECT_EQ(scalar("select des from tplant_wk52_des where tplant='ZZ' and optc=5").toString(), "40 hrs five days");
}

// r3 decides the grid only: every user writes a month's remark and the option
// names; without r3 (GUEST's null r3, or a stored false) the days cannot be edited.
TEST_F(FactoryCalendarTest, R3DecidesTheGridOnlyRemarksAndNamesAreWrittenByEveryone)
{
    fixtureWeek();
    exec("insert into tplant_wk52_des (tplant, optc, des) values ('ZZ', 1, 'one')");
    exec(QStringLiteral("insert into tbluser (usr, passwrd, pwd, dept, r1, r2, r3) values ('NOR3', '', '', 'PPC', 1, 1, 0)"));
    struct Case {
        const char* user;
        bool gridEditable;
    };
    // ADMIN and PLANNER may edit the days. GUEST has a null r3 and NOR3 a stored 0, and both must
    // count as no right.
    const Case cases[] = {{"ADMIN", true}, {"PLANNER", true}, {"GUEST", false}, {"NOR3", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        signAs(QString::fromLatin1(c.user));
        Tfrmftycalendar* f = open();
        load(f, "ZZ");
        EXPECT_EQ(formCtl<DataGrid>(f, "DBGridEh1")->isReadOnly(), !c.gridEditable);
        if (!c.gridEditable) {
            // The dataset refuses the edit as well, so the block does not depend on the grid
            // alone.
            EXPECT_THROW(f->Query1->Edit(), DataError);
        }

        MessageService::clear();
        // The user's name makes the text different in each pass, so rows written by an earlier
        // pass cannot satisfy the count.
        const QString remark = QStringLiteral("remark of %1").arg(c.user);
        click(f, "BitBtn3");
        ASSERT_TRUE(frmftycalendar_rmk);
        QPlainTextEdit* memo = formCtl<QPlainTextEdit>(frmftycalendar_rmk, "Memo1");
        memo->clear();
        memo->setFocus();
        // Real key strokes are used because setPlainText would also fill a read-only editor and so
        // prove nothing about the right.
        QTest::keyClicks(memo, remark);
        click(frmftycalendar_rmk, "BitBtn1");
        EXPECT_FALSE(MessageService::texts().contains("You have no right!"));
        EXPECT_GT(scalar(QStringLiteral("select count(*) from tplant_wk52 where rmk='%1'").arg(remark)).toInt(), 0);

        f->ChangeCalendardescription1->trigger();
        settle();
        ASSERT_TRUE(frm_ftycal_desc);
        const QString name = QStringLiteral("named by %1").arg(c.user);
        QLineEdit* e = frm_ftycal_desc->edit(1);
        e->clear();
        e->setFocus();
        QTest::keyClicks(e, name);
        click(frm_ftycal_desc, "BitBtn1");
        EXPECT_EQ(scalar("select des from tplant_wk52_des where tplant='ZZ' and optc=1").toString(), name);
        EXPECT_FALSE(MessageService::texts().contains("You have no right!"));

        // Loading, the subtotals and the print stay available.
        f->ModifyCalendar1->trigger();
        settle();
        EXPECT_EQ(cell("ttl", "ZZ", "2031-03-03").toInt(), 78);
        // The form is closed so that the next pass opens it under its own user.
        f->Close();
        settle();
    }
}

TEST_F(FactoryCalendarTest, PlantTextDecidesRowsGroupAndLabel)
{
    Tfrmftycalendar* f = open();
    // The text KBT is not a plant of its own: it loads the rows of KB and shows the second option
    // group in place of the first.
    load(f, "KBT", "2026-01-01", "2026-01-31");
    EXPECT_TRUE(formCtl<RadioGroup>(f, "RadioGroup2")->isVisibleTo(f));
    EXPECT_FALSE(formCtl<RadioGroup>(f, "RadioGroup1")->isVisibleTo(f));
    EXPECT_EQ(f->Query1->RecordCount(), 31);
    EXPECT_EQ(f->Query1->FieldByName("tplant")->AsString(), "KB");
    EXPECT_EQ(formCtl<QLabel>(f, "Label1")->text(), "Factory");

    load(f, "HK");
    // HK replaces the general label with its own name, and the demo data has no days for it.
    EXPECT_EQ(formCtl<QLabel>(f, "Label1")->text(), "HK");
    EXPECT_TRUE(formCtl<RadioGroup>(f, "RadioGroup1")->isVisibleTo(f));
    EXPECT_EQ(f->Query1->RecordCount(), 0);

    // An empty plant loads the option of every plant, by plant and date.
    load(f, "", "2026-01-01", "2026-01-01");
    // One day of option 1 for each of the two demo plants, KB and SL.
    EXPECT_EQ(f->Query1->RecordCount(), 2);
    f->Query1->First();
    EXPECT_EQ(f->Query1->FieldByName("tplant")->AsString(), "KB");
    // Another option of the visible group loads its rows.
    load(f, "SL", "2026-01-05", "2026-01-05");
    // Item 1 is option 2, and the change loads without a further click.
    formCtl<RadioGroup>(f, "RadioGroup1")->setItemIndex(1);
    settle();
    EXPECT_EQ(f->Query1->FieldByName("opt_c")->AsInteger(), 2);
}

TEST_F(FactoryCalendarTest, ChooserOpensTheCalendarAsAWindowOfItsOwn)
{
    Tfrmnewcap_calendar* c = showCalendarChooser();
    settle();
    EXPECT_EQ(c->Caption(), "Factory Calendar / LW Calendar");
    // Just the buttons that open or close something here are usable; these three stay disabled.
    for (const char* b : {"BitBtn2", "BitBtn3", "BitBtn4"})
        EXPECT_FALSE(formCtl<QPushButton>(c, b)->isEnabled()) << b;
    click(c, "BitBtn1");
    ASSERT_TRUE(frmftycalendar);
    EXPECT_EQ(frmftycalendar->formStyle(), FormStyle::Normal);
    EXPECT_TRUE(frmftycalendar->isVisible());
    // The calendar is a top-level window, not a child of the chooser, which is why closing the
    // chooser below leaves it open.
    EXPECT_TRUE(frmftycalendar->isWindow());
    click(c, "BitBtn5");
    EXPECT_FALSE(frmnewcap_calendar);
    EXPECT_TRUE(frmftycalendar) << "the calendar outlives the chooser";
}

TEST_F(FactoryCalendarTest, HubSetsThePlantAndCallsThePlantChange)
{
    Tfrmftycalendar* f = open();
    // Blocked signals keep the new plant text from loading by itself. The load then happens once,
    // in the direct call of ComboBox1Change, after both dates are set.
    formCtl<QComboBox>(f, "ComboBox1")->blockSignals(true);
    formCtl<QComboBox>(f, "ComboBox1")->setEditText("SL");
    formCtl<QComboBox>(f, "ComboBox1")->blockSignals(false);
    formCtl<DateEdit>(f, "DateTimePicker1")->setDate2(QDate(2026, 2, 1));
    formCtl<DateEdit>(f, "DateTimePicker2")->setDate2(QDate(2026, 2, 28));
    f->ComboBox1Change();
    EXPECT_EQ(f->Query1->RecordCount(), 28);
    EXPECT_EQ(formCtl<RadioGroup>(f, "RadioGroup1")->Items().at(0), "54 hrs Mon-Fri 10 hrs, Sat 4 hrs");
}

// The print: a month of 31 days with 23 working days of 20 sections, 4 RDF, 2 RDS and 2 holidays.
class FactoryCalendarPrintTest : public FactoryCalendarTest {
protected:
    // Builds July 2031, which starts on a Tuesday. The four Sundays become RDF, the first two
    // Saturdays RDS, and the 1st and 15th H; the later Saturdays fall through to working days.
    // That gives 31 - 4 - 2 - 2 = 23.
    void fixtureMonth()
    {
        int wd = 0, rdf = 0, rds = 0, h = 0;
        for (int i = 1; i <= 31; ++i) {
            const QDate d(2031, 7, i);
            const QString date = d.toString(Qt::ISODate);
            // Numbers weeks from Sunday, with the week of 1 January as week 1. That day is a
            // Wednesday in 2031, so the sum is the day of the year plus 9: 1 July is day 182 and
            // 191 / 7 gives 27, while Sunday 6 July is day 187 and 196 / 7 gives 28.
            const int wk = (d.dayOfYear() + QDate(2031, 1, 1).dayOfWeek() % 7 + 1 + 5) / 7;
            if (d.dayOfWeek() == 7 && rdf < 4) { day("ZZ", date, "RDF", 0, 0, 0, 1, wk); ++rdf; }
            else if (d.dayOfWeek() == 6 && rds < 2) { day("ZZ", date, "RDS", 0, 0, 0, 1, wk); ++rds; }
            else if ((i == 1 || i == 15) && h < 2) { day("ZZ", date, "H", 0, 0, 0, 1, wk); ++h; }
            else { day("ZZ", date, "WD", 8, 8, 4, 1, wk); ++wd; }
        }
        // Stops a changed fixture before it makes the printed figures wrong. A fatal assertion
        // needs a function that returns void.
        ASSERT_EQ(wd, 23);
        exec("update tplant_wk52 set rmk='Audit week' where tplant='ZZ' and m1=7");
    }
};

TEST_F(FactoryCalendarPrintTest, MonthSummaryReadsBackFromThePdf)
{
    fixtureMonth();
    Tfrmftycalendar* f = open();
    load(f, "ZZ", "2031-07-01", "2031-07-31");
    const QString pdf = dir() + "/cal.pdf";
    f->printCalendar(pdf);
    const QString t = pdftext::text(pdf);
    const QString s = pdftext::simpleLines(t).join("\n");
    EXPECT_TRUE(s.contains("Factory Operation Calendar (ISO 8601)")) << s.toStdString();
    EXPECT_TRUE(s.contains("Ttl days of this month: 31 days")) << s.toStdString();
    // 23 of 31 days are 74.19 percent, and the other 8 days are 25.81 percent.
    EXPECT_TRUE(s.contains("Ttl working days (WD): 23 days (74.19%)"));
    EXPECT_TRUE(s.contains("Ttl non-working days (H + RD): 8 days (25.81%)"));
    EXPECT_TRUE(s.contains("(i) Ttl legal holidays (H): 2 days"));
    EXPECT_TRUE(s.contains("(ii) Ttl weekly rest days (RD): 6 days"));
    // The share of holidays leaves the rest days out: 2 / (23 + 2) = 8 percent.
    EXPECT_TRUE(s.contains("[H/(WD+H) %]: 8.00%"));
    // 23 days of 20 sections are 460 sections, printed as 230 hours, so a section counts as half
    // an hour and a day as 10 hours.
    EXPECT_TRUE(s.contains("Ttl working hrs = 230.0 hrs"));
    EXPECT_TRUE(s.contains("working day = 10.0 hrs"));
    EXPECT_TRUE(s.contains("Audit week"));
    EXPECT_TRUE(s.contains("Sub-total (week: 27)"));
    EXPECT_TRUE(s.contains("Version: 2.6.0"));
}

TEST_F(FactoryCalendarPrintTest, AMonthWithoutWorkingDaysPrintsDashesAndHkItsTitle)
{
    day("HK", "2031-08-03", "RDF", 0, 0, 0, 1, 32);
    day("HK", "2031-08-04", "H", 0, 0, 0, 1, 32);
    Tfrmftycalendar* f = open();
    load(f, "HK", "2031-08-01", "2031-08-31");
    const QString pdf = dir() + "/hk.pdf";
    f->printCalendar(pdf);
    const QString s = pdftext::simpleLines(pdftext::text(pdf)).join("\n");
    EXPECT_TRUE(s.contains("HK Office Calendar - Logistic Purpose (ISO 8601)")) << s.toStdString();
    // The percentage is taken over the 31 days of the period, not over the two rows loaded, so it
    // is 0.00% and not a dash.
    EXPECT_TRUE(s.contains("Ttl working days (WD): 0 days (0.00%)"));
    // One holiday and no working day: 1 / (0 + 1) = 100 percent.
    EXPECT_TRUE(s.contains("[H/(WD+H) %]: 100.00%"));
    // The average would divide by zero working days, so a dash is printed.
    EXPECT_TRUE(s.contains("working day = --"));

    // Empty date edits give the print no month days to count.
    load(f, "HK");
    f->printCalendar(dir() + "/hk2.pdf");
    const QString s2 = pdftext::simpleLines(pdftext::text(dir() + "/hk2.pdf")).join("\n");
    // Now the number of month days is zero too, so the percentage also turns into a dash.
    EXPECT_TRUE(s2.contains("Ttl working days (WD): 0 days (--)")) << s2.toStdString();
}

// No text of the page header overprints another ("Version" stood on "Work Section Hr").
TEST_F(FactoryCalendarPrintTest, HeaderTextsDoNotOverlap)
{
    fixtureMonth();
    Tfrmftycalendar* f = open();
    load(f, "ZZ", "2031-07-01", "2031-07-31");
    f->printCalendar(dir() + "/head.pdf");
    // The report object is still there after printing, and its header components keep the
    // positions checked below.
    ASSERT_TRUE(f->ppReport1);
    QList<QPair<QString, QRectF>> texts;
    for (ReportComponent* c : f->ppReport1->Header()->findChildren<ReportComponent*>()) {
        auto* l = qobject_cast<ReportLabel*>(c);
        // Blank labels print nothing, and ruled lines are left out further down, so neither can
        // overprint a text.
        if (l && l->Caption.trimmed().isEmpty())
            continue;
        if (qobject_cast<ReportLine*>(c))
            continue;
        texts.append({c->objectName(), QRectF(c->Left, c->Top, c->Width, c->Height)});
    }
    // Makes sure that the header really supplied texts; with an empty list the loops below would
    // pass without checking anything.
    ASSERT_GT(texts.size(), 20);
    for (int i = 0; i < texts.size(); ++i)
        for (int j = i + 1; j < texts.size(); ++j) {
            // Two-line titles share their column on purpose; "Version" shares nothing.
            if (texts[i].first != "version" && texts[j].first != "version")
                continue;
            // Rectangles that merely touch at an edge do not intersect, so labels may stand
            // directly side by side.
            EXPECT_FALSE(texts[i].second.intersects(texts[j].second)) << texts[i].first.toStdString() << " / "
                                                                       << texts[j].first.toStdString();
        }
}

TEST_F(FactoryCalendarPrintTest, NothingPrintsBeforeALoad)
{
    Tfrmftycalendar* f = open();
    // Empties the list of printed files first, so that what the check finds can come only from
    // this click.
    Report::clearRedirectedFiles();
    click(f, "BitBtn2");
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
}

} // namespace factory_calendar_tests
