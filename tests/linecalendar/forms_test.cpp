// The default, adjusted and current line calendars driven through their controls.
#include "tests/linecalendar/linecal_fixture.h"

#include "masterdata/linecalendar/Tfrmcalendar.h"
#include "masterdata/linecalendar/Tfrmcalnotepad.h"
#include "masterdata/linecalendar/Tfrmccl.h"
#include "masterdata/linecalendar/Tfrmcurrcal.h"
#include "masterdata/linecalendar/Tfrmcurrcal_td.h"
#include "masterdata/linecalendar/Tfrmprjcal.h"
#include "masterdata/linecalendar/Tfrmspsect.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "tests/common/pdftext.h"
#include "tests/common/xlsxreader.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QDate mon(2031, 3, 3);   // a Monday of a week without factory calendar
}

// Form tests built on static helpers that find controls and actions by object name. press() and
// click() call settle() before they return, so a test can assert right after them. filter() and
// dates() only fill the controls, and nothing is listed until a button, an action or a click
// handler runs. A usual test makes line days with set_calendar, opens a form, fills the filters,
// triggers it, and then compares the form's dataset with the table.
class LineCalFormsTest : public LineCalTest {
protected:
    static void press(QWidget* form, const char* action)
    {
        QAction* a = form->findChild<QAction*>(QLatin1String(action));
        // A fatal assertion returns only from the function it stands in, so a missing action ends
        // this helper without a null dereference, while the calling test runs on with a recorded
        // failure.
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
        settle();
    }
    static void click(QWidget* form, const char* button)
    {
        auto* b = formCtl<QPushButton>(form, button);
        ASSERT_NE(b, nullptr);
        b->click();
        settle();
    }
    static void filter(QWidget* form, const QString& plant, const QString& shop, const QString& line)
    {
        // The text is typed rather than picked from the list, so a test can enter a value such as
        // "KBT" that need not be one of the items.
        formCtl<QComboBox>(form, "ComboBox1")->setEditText(plant);
        formCtl<QComboBox>(form, "ComboBox2")->setEditText(shop);
        formCtl<QComboBox>(form, "ComboBox3")->setEditText(line);
    }
    static void dates(QWidget* form, const QDate& a, const QDate& b)
    {
        setDates(formCtl<DateEdit>(form, "DateEdit1"), formCtl<DateEdit>(form, "DateEdit2"), a, b);
    }
    // Reads one field of every row in the dataset's current order. The walk moves the cursor and
    // leaves it at the end, so a test that needs a certain row must position again afterwards.
    static QStringList column(ClientDataSet* ds, const char* f)
    {
        QStringList l;
        for (ds->First(); !ds->Eof(); ds->Next())
            l << ds->FieldByName(QLatin1String(f))->AsString();
        return l;
    }
};

// With both dates cleared, the button makes the missing days from today to 31 December, but the
// list it shows is not cut to that period.
TEST_F(LineCalFormsTest, OkWithoutFiltersPreparesTodayToYearEndAndListsEveryActiveDay)
{
    Tfrmcalendar* f = openShown(frmcalendar);
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit1")->Date(), QDate::currentDate());
    dates(f, QDate(), QDate());
    const QDate today = QDate::currentDate(), end(today.year(), 12, 31);
    // ZL01 must start without days. Otherwise the counts after the click would not prove that the
    // click made them.
    EXPECT_EQ(db(QStringLiteral("select count(*) from week52 where line='ZL01'")).toInt(), 0);
    click(f, "SpeedButton1");
    EXPECT_EQ(MessageService::texts(), QStringList());
    // daysTo() leaves out the first day, hence the + 1. On 30 December it gives 1, and two days
    // are expected.
    EXPECT_EQ(days("ZL01", today, end).size(), today.daysTo(end) + 1);
    EXPECT_EQ(db(QStringLiteral("select count(*) from week52 where line='ZL01' and date1<'%1'").arg(iso(today))).toInt(), 0);
    // every date, every active line with a workshop
    EXPECT_EQ(f->week52->RecordCount(),
              db("select count(*) from week52 w where tshop>'' and line in (select pline from tblline where lactive=1 "
                 "and w.tplant=tblline.tplant)").toInt());
    // A lower bound of 4745 rows keeps the comparison above from passing on two small or empty
    // results.
    EXPECT_GT(f->week52->RecordCount(), 13 * 365);
}

TEST_F(LineCalFormsTest, PlantKbtListsKbAndTheCstColumnFollowsPlantWorkshopAndLine)
{
    Tfrmcalendar* f = openShown(frmcalendar);
    const QDate from = QDate::currentDate(), to = from.addDays(6);
    dates(f, from, to);
    filter(f, "KBT", "", "");
    click(f, "SpeedButton1");
    ASSERT_GT(f->week52->RecordCount(), 0);
    // removeDuplicates() returns how many entries it dropped. If all N rows name the same plant, N
    // - 1 are dropped; with 6 rows of one plant that is 5. A second plant in the list would make
    // the number smaller.
    EXPECT_EQ(column(f->week52, "tplant").removeDuplicates(), f->week52->RecordCount() - 1);
    EXPECT_EQ(column(f->week52, "tplant").first(), "KB");
    EXPECT_EQ(f->week52->RecordCount(),
              db(QStringLiteral("select count(*) from week52 where tplant='KB' and lactive=1 and tshop>'' and date1>='%1' "
                                "and date1<='%2'").arg(iso(from), iso(to))).toInt());
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    EXPECT_TRUE(g->column("osect").visible());    // "KBT" is not "KB"
    filter(f, "KB", "", "");
    click(f, "SpeedButton1");
    EXPECT_FALSE(g->column("osect").visible());
    // Plant SL does not hide the column by itself here; this step pairs it with workshop KB1A. The
    // steps after it keep plant and workshop and change only the line, so T095 hiding the column
    // and T111 showing it again must come from the line.
    filter(f, "SL", "KB1A", "");
    click(f, "SpeedButton1");
    EXPECT_FALSE(g->column("osect").visible());
    filter(f, "ZZ", "Z1", "T095");
    click(f, "SpeedButton1");
    EXPECT_FALSE(g->column("osect").visible());
    filter(f, "ZZ", "Z1", "T111");
    click(f, "SpeedButton1");
    // The column was hidden by the click before, so this also proves that each "OK" sets the
    // visibility anew in both directions.
    EXPECT_TRUE(g->column("osect").visible());
}

// Edits stay in the client dataset and recompute the row there. Only BitBtn2 writes to the server,
// once for each changed row and not once for each changed field.
TEST_F(LineCalFormsTest, EditingTwiceSendsOneUpdateWithTheFinalValues)
{
    logUpdates();
    Tfrmcalendar* f = openShown(frmcalendar);
    dates(f, mon, mon.addDays(1));
    filter(f, "", "", "ZL01");
    click(f, "SpeedButton1");
    ASSERT_EQ(f->week52->RecordCount(), 2);
    ClientDataSet* d = f->week52;
    d->First();
    d->Edit();
    d->FieldByName("sectt")->setAsFloat(9);
    // The shift gives 8 + 8 + 4 + 2 = 22 sections, so raising N1 from 8 to 9 must give 23 before
    // anything is posted or saved.
    EXPECT_EQ(d->FieldByName("csect")->AsFloat(), 23);   // recomputed at once
    d->FieldByName("sectt")->setAsFloat(10);
    d->FieldByName("ottl")->setAsFloat(0);
    EXPECT_EQ(d->FieldByName("ocu")->AsFloat(), 0);       // an optimum of 0: no percentage
    // Clearing is not the same as entering 0: a 0 stays a real optimum, while an empty one is
    // replaced on saving.
    d->FieldByName("ottl")->Clear();
    // Nothing may have reached the table yet, although three fields were changed and one of them
    // twice.
    EXPECT_EQ(db("select count(*) from t_upd").toInt(), 0);
    // The row is still in edit mode because the test never posts it, so the save has to take in
    // the pending edit itself.
    click(f, "BitBtn2");
    EXPECT_EQ(MessageService::texts(), QStringList());
    EXPECT_EQ(db("select count(*) from t_upd").toInt(), 1);
    const QVariantMap m = day("ZL01", mon);
    EXPECT_EQ(num(m, "sectt"), 10);
    // 10 + 8 + 4 + 2, worked out from the last value typed and not from the 9 in between.
    EXPECT_EQ(num(m, "csect"), 24);
    EXPECT_EQ(num(m, "ottl"), 24);   // an empty optimum is saved as the default total
    EXPECT_EQ(num(m, "ocu"), 0);
    // The second listed day was not edited and keeps the shift's 8 sections.
    EXPECT_EQ(num(day("ZL01", mon.addDays(1)), "sectt"), 8);
}

// The apostrophe in the note would end an SQL string literal early if the text were pasted into a
// statement, so it has to come back from the table exactly as typed.
TEST_F(LineCalFormsTest, NotesWithAQuoteAreStoredUnchanged)
{
    Tfrmcalendar* f = openShown(frmcalendar);
    dates(f, mon, mon);
    filter(f, "", "", "ZL01");
    click(f, "SpeedButton1");
    click(f, "BitBtn1");
    ASSERT_TRUE(frmcalnotepad);
    DBMemo* memo = formCtl<DBMemo>(frmcalnotepad, "DBMemo1");
    memo->setFocus();
    QTest::keyClicks(memo, "Bottom line isn't reached");
    click(frmcalnotepad, "BitBtn1");
    EXPECT_EQ(str(day("ZL01", mon), "lmemo"), "Bottom line isn't reached");
    // a notepad that outlives its calendar saves nothing
    f->Close();
    settle();
    // Closing the calendar does not take the notepad with it, so its button can still be clicked
    // when there is no calendar left to save into.
    ASSERT_TRUE(frmcalnotepad);
    click(frmcalnotepad, "BitBtn1");
    EXPECT_EQ(str(day("ZL01", mon), "lmemo"), "Bottom line isn't reached");
}

// The right r2 as the users hold it: only a stored false (GUEST in the demo)
// makes the grids read-only, a null r2 keeps them editable; the pop-up
// commands read no right and refuse nobody.
TEST_F(LineCalFormsTest, R2FalseOnlyMakesTheGridsReadOnly)
{
    struct Case {
        const char* name;
        const char* user;
        const char* r2;   // written over the demo's value ("null" too); nullptr keeps it
        bool readOnly;
    };
    const Case cases[] = {
        {"ADMIN", "ADMIN", nullptr, false},
        {"PLANNER", "PLANNER", nullptr, false},
        {"GUEST (r2 false)", "GUEST", nullptr, true},
        {"GUEST with a null r2", "GUEST", "null", false},
    };
    // The order of the cases matters. The last one overwrites GUEST's r2 with null, and that value
    // stays in the table for the rest of the test, so the case that needs the stored false has to
    // come before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.r2)
            exec(QStringLiteral("update tbluser set r2=%1 where usr='%2'").arg(c.r2, c.user));
        // The user is set before the forms are opened, and all three are closed at the end of each
        // round, so each form is opened under the right being tested.
        CurrentSession().userId = c.user;
        Tfrmcalendar* f = openShown(frmcalendar);
        EXPECT_EQ(formCtl<DataGrid>(f, "DBGridEh1")->isReadOnly(), c.readOnly);
        dates(f, mon, mon);
        filter(f, "", "", "ZL01");
        click(f, "SpeedButton1");   // "OK" stays available
        EXPECT_EQ(f->week52->RecordCount(), 1);
        Tfrmcurrcal* cur = openShown(frmcurrcal);
        EXPECT_EQ(formCtl<DataGrid>(cur, "DBGridEh1")->isReadOnly(), c.readOnly);
        Tfrmprjcal* adj = openShown(frmprjcal);
        EXPECT_EQ(formCtl<DataGrid>(adj, "DBGridEh1")->isReadOnly(), c.readOnly);
        const std::pair<TForm*, const char*> commands[] = {
            {f, "SetStandardCalendar1"}, {f, "CopyFromOtherLine1"}, {cur, "ModifyCalendar1"},
            {cur, "Set1"},               {adj, "ModifyCalendar1"},
        };
        for (const auto& [form, a] : commands) {
            // Texts left by an earlier command would otherwise be counted against this one.
            MessageService::clear();
            QAction* item = form->findChild<QAction*>(QLatin1String(a));
            ASSERT_NE(item, nullptr) << a;
            bool ran = false;
            // The flag proves that the key sequence reached the action. Without it the check for
            // the refusal text would also pass when the shortcut did nothing at all.
            const QMetaObject::Connection seen = QObject::connect(item, &QAction::triggered, [&ran] { ran = true; });
            // Qt gives a window's shortcuts only to the active window, and three forms are open
            // here, so the one under test has to be activated first.
            QApplication::setActiveWindow(form->window());
            form->setFocus();
            QTest::keySequence(form, item->shortcut());
            settle();
            // The lambda holds a reference to ran, which ends with this round of the loop. A
            // connection left in place would write to a dead variable the next time the action
            // fires.
            QObject::disconnect(seen);
            EXPECT_TRUE(ran) << a;
            EXPECT_FALSE(MessageService::texts().contains("You have no right!")) << a;
        }
        // The casts give the list one element type, since the three pointers have different
        // classes.
        for (TForm* w : {static_cast<TForm*>(f), static_cast<TForm*>(cur), static_cast<TForm*>(adj)})
            w->Close();
        settle();
    }
}

TEST_F(LineCalFormsTest, FromWithoutToOrLineListsFromThatDayOn)
{
    // An empty line makes days for all active lines, here the ten days from mon to mon + 9.
    run("execute procedure set_calendar(:x1,:x2,:x3)", {"", mon, mon.addDays(9)});
    Tfrmcalendar* f = openShown(frmcalendar);
    formCtl<DateEdit>(f, "DateEdit1")->setDate2(mon.addDays(5));
    formCtl<DateEdit>(f, "DateEdit2")->setDate2(QDate());
    filter(f, "ZZ", "", "");
    click(f, "SpeedButton1");
    EXPECT_EQ(f->week52->RecordCount(),
              db(QStringLiteral("select count(*) from week52 where tplant='ZZ' and lactive=1 and date1>='%1'")
                     .arg(iso(mon.addDays(5)))).toInt());
    // From mon + 5 to mon + 9 there are 5 days for each of the three test lines of plant ZZ, so at
    // least 15 rows.
    EXPECT_GE(f->week52->RecordCount(), 3 * 5);
    f->week52->First();
    EXPECT_EQ(f->week52->FieldByName("date1")->AsDate(), mon.addDays(5));
    // To without From: every day up to it.
    formCtl<DateEdit>(f, "DateEdit1")->setDate2(QDate());
    formCtl<DateEdit>(f, "DateEdit2")->setDate2(mon.addDays(2));
    click(f, "SpeedButton1");
    EXPECT_EQ(f->week52->RecordCount(),
              db(QStringLiteral("select count(*) from week52 where tplant='ZZ' and lactive=1 and tshop>'' and date1<='%1'")
                     .arg(iso(mon.addDays(2)))).toInt());
    // Up to mon + 2 there are 3 days for each of the three lines, so at least 9 rows. An empty
    // From sets no lower bound.
    EXPECT_GE(f->week52->RecordCount(), 3 * 3);
    f->week52->Last();
    EXPECT_LE(f->week52->FieldByName("date1")->AsDate(), mon.addDays(2));
}

// Down on the last row and Insert are the usual grid keys for adding a row. Neither may change the
// row count or leave the dataset in insert mode.
TEST_F(LineCalFormsTest, GridRefusesAppendedRows)
{
    Tfrmcalendar* f = openShown(frmcalendar);
    dates(f, mon, mon);
    filter(f, "", "", "ZL01");
    click(f, "SpeedButton1");
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    g->setFocus();
    // The cursor has to stand on the last row, so that Down has no next row to move to.
    f->week52->Last();
    QTest::keyClick(g, Qt::Key_Down);
    QTest::keyClick(g, Qt::Key_Insert);
    settle();
    EXPECT_EQ(f->week52->RecordCount(), 1);
    EXPECT_EQ(f->week52->State(), DataSetState::Browse);
}

// The form is opened without a window and its handler is called directly. SpeedButton2Click only
// lists, unlike SpeedButton1, which first makes the missing days.
TEST_F(LineCalFormsTest, HiddenOkWorksFromTheControlsAlone)
{
    run("execute procedure set_calendar(:x1,:x2,:x3)", {"ZL01", mon, mon.addDays(2)});
    OpenOptions o;
    o.show = ShowAs::None;
    Tfrmcalendar* f = OpenForm(frmcalendar, o);
    filter(f, "ZZ", "Z1", "");
    dates(f, mon, mon.addDays(6));
    f->SpeedButton2Click();
    // ZL01 has 3 days and ZL02, in the same workshop, has none, so a seven-day period still lists
    // 3 rows.
    EXPECT_EQ(f->week52->RecordCount(), 3);   // no days are made
    EXPECT_EQ(days("ZL02", mon, mon.addDays(6)).size(), 0);
    // An open end: up to the To date, from the From date, or every day.
    dates(f, QDate(), mon.addDays(1));
    // Of the stored days mon, mon + 1 and mon + 2, an open From with To at mon + 1 leaves the
    // first two.
    f->SpeedButton2Click();
    EXPECT_EQ(f->week52->RecordCount(), 2);
    dates(f, mon.addDays(1), QDate());
    // An open To from mon + 1 leaves the last two of the three days.
    f->SpeedButton2Click();
    EXPECT_EQ(f->week52->RecordCount(), 2);
    dates(f, QDate(), QDate());
    // With both ends open all three stored days are listed, and no days up to the year's end are
    // made.
    f->SpeedButton2Click();
    EXPECT_EQ(f->week52->RecordCount(), 3);
    OpenForm(frmcurrcal, o);
    filter(frmcurrcal, "ZZ", "", "ZL01");
    dates(frmcurrcal, mon, mon.addDays(1));
    frmcurrcal->SpeedButton2Click();
    EXPECT_EQ(frmcurrcal->week52->RecordCount(), 2);
}

TEST_F(LineCalFormsTest, AdjustedCalendarAppliesAnOptionAndPostsOnClose)
{
    run("execute procedure set_calendar(:x1,:x2,:x3)", {"", mon, mon.addDays(6)});
    // Option 3 gets 9 + 9 sections for Monday to Saturday. Sunday gets no entry and so keeps its 0
    // sections.
    for (int i = 0; i < 6; ++i)
        factoryDay(mon.addDays(i), "WD", 9, 9, 0, 0, 10, 3);
    Tfrmprjcal* f = openShown(frmprjcal);
    dates(f, mon, mon.addDays(6));
    filter(f, "", "", "");
    MessageService::pushText(QStringLiteral("3"));
    // The days were made before option 3 existed and hold the shift's 8 sections, so a command
    // that ran without filters would show up as 9 on ZL01.
    press(f, "ModifyCalendar1");   // no filter: nothing
    EXPECT_EQ(num(day("ZL01", mon), "sectt"), 8);
    filter(f, "ZZ", "Z2", "");
    // Both queued answers are "3", so the outcome does not depend on whether the command without
    // filters used up the first one.
    MessageService::pushText(QStringLiteral("3"));
    press(f, "ModifyCalendar1");
    EXPECT_EQ(num(day("ZL03", mon), "sectt"), 9);
    // ZL01 belongs to workshop Z1 and must not be changed by a command limited to Z2.
    EXPECT_EQ(num(day("ZL01", mon), "sectt"), 8);
    click(f, "SpeedButton1");
    // ZL03 is the only line of workshop Z2 here, so seven days give seven rows.
    EXPECT_EQ(f->week52->RecordCount(), 7);
    EXPECT_EQ(formCtl<DataGrid>(f, "DBGridEh1")->footerText(0, 1), "W/Ave");
    // Six working days of 9 give 54, shown as "54.0"; Sunday adds 0.
    EXPECT_EQ(formCtl<DataGrid>(f, "DBGridEh1")->footerText(10), FormatFloat("0.0", 9 * 6));   // N1 of the week
    f->week52->First();
    f->week52->Edit();
    f->week52->FieldByName("workero")->setAsFloat(15);
    // No save button is clicked and the row is still being edited, so closing the form has to post
    // the edit and write it.
    f->Close();
    settle();
    EXPECT_EQ(num(day("ZL03", mon), "workero"), 15);
}

TEST_F(LineCalFormsTest, TypingIntoTheStoppageDialogRecomputesTheRowBeforeSaving)
{
    run("execute procedure set_calendar(:x1,:x2,:x3)", {"ZL01", mon, mon});
    EXPECT_EQ(Tfrmccl::openFor(nullptr), nullptr);   // no calendar: no dialog
    EXPECT_FALSE(frmccl);
    Tfrmcurrcal* c = openShown(frmcurrcal);
    dates(c, mon, mon);
    filter(c, "", "", "ZL01");
    click(c, "SpeedButton1");
    ASSERT_EQ(c->week52->RecordCount(), 1);
    // The total is read before the typing, as the base for the difference checked below.
    const double ttl = c->week52->FieldByName("ttl")->AsFloat();
    c->DBGridEh1Columns16EditButtonClick();
    settle();
    ASSERT_TRUE(frmccl);
    DBEdit* box = formCtl<DBEdit>(frmccl, "DBEdit3");   // 2c
    box->setFocus();
    QTest::keyClicks(box, "1.5");
    // Return commits the typed text to the field, and this sets off the recomputation.
    QTest::keyClick(box, Qt::Key_Return);
    settle();
    ClientDataSet* d = c->week52;
    EXPECT_EQ(d->FieldByName("c2")->AsFloat(), 1.5);
    EXPECT_EQ(d->FieldByName("lsect")->AsFloat(), 1.5);
    EXPECT_EQ(d->FieldByName("flag")->AsString(), "2c(1.5)");
    // The 1.5 lost sections come off the day's total at once, so 22 becomes 20.5 while the table
    // still holds the old day.
    EXPECT_EQ(d->FieldByName("ttl")->AsFloat(), ttl - 1.5);
    EXPECT_EQ(num(day("ZL01", mon), "c2"), 0);   // nothing saved yet
    // The dialog edits the calendar's own dataset, so its button saves that row together with the
    // recomputed columns.
    click(frmccl, "BitBtn1");
    EXPECT_EQ(num(day("ZL01", mon), "c2"), 1.5);
    EXPECT_EQ(str(day("ZL01", mon), "flag"), "2c(1.5)");
}

// One dialog serves several columns of the grid, and the column whose button was clicked decides
// which fields its boxes are bound to.
TEST_F(LineCalFormsTest, RegularTimeDialogBindsByMode)
{
    run("execute procedure set_calendar(:x1,:x2,:x3)", {"ZL01", mon, mon});
    Tfrmcurrcal* c = openShown(frmcurrcal);
    dates(c, mon, mon);
    filter(c, "", "", "ZL01");
    click(c, "SpeedButton1");
    c->DBGridEh1Columns26EditButtonClick();
    ASSERT_TRUE(frmcurrcal_td);
    EXPECT_EQ(formCtl<DBEdit>(frmcurrcal_td, "DBEdit6")->DataField(), "arr_m2");
    c->DBGridEh1Columns24EditButtonClick();
    EXPECT_EQ(formCtl<DBEdit>(frmcurrcal_td, "DBEdit1")->DataField(), "def_kh1");
    // This mode has no field for the sixth box. Both the field name and the data source must be
    // cleared, or the box would stay tied to arr_m2 from the mode before.
    EXPECT_EQ(formCtl<DBEdit>(frmcurrcal_td, "DBEdit6")->DataField(), "");
    EXPECT_EQ(formCtl<DBEdit>(frmcurrcal_td, "DBEdit6")->dataSource(), nullptr);
    c->DBGridEh1Columns28EditButtonClick();
    EXPECT_EQ(formCtl<DBEdit>(frmcurrcal_td, "DBEdit4")->DataField(), "zsect");
    EXPECT_TRUE(frmcurrcal_td->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(LineCalFormsTest, StoppagePrintShowsTheDialogsCodesAndColumns)
{
    QTemporaryDir pdfDir;
    // The redirect folder and the list of files are static and so shared by the whole process. The
    // list is emptied so that the count of 1 covers this print alone, and the folder is reset once
    // the text has been read.
    Report::setRedirectFolder(pdfDir.path());
    Report::clearRedirectedFiles();
    run("execute procedure set_calendar(:x1,:x2,:x3)", {"ZL01", mon, mon});
    // e2=7 is a decoy. The printed 2e has to come from cur_kh3, and 7.0 must not appear anywhere
    // in the report.
    exec(QStringLiteral("update week52 set a2=2,cur_kh3=1.25,e2=7 where line='ZL01' and date1='%1'").arg(iso(mon)));
    Tfrmcurrcal* c = openShown(frmcurrcal);
    dates(c, mon, mon);
    filter(c, "", "", "ZL01");
    click(c, "SpeedButton1");
    c->DBGridEh1Columns16EditButtonClick();
    click(frmccl, "BitBtn2");
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QString t = pdftext::text(Report::redirectedFiles().last());
    Report::setRedirectFolder(QString());
    EXPECT_TRUE(t.contains("Factory: ZZ")) << t.toStdString();
    EXPECT_TRUE(t.contains("Date: 2031/03/03")) << t.toStdString();
    EXPECT_TRUE(t.contains("2a: 2.0")) << t.toStdString();
    EXPECT_TRUE(t.contains("2b: 0.0")) << t.toStdString();
    // 1.25 is printed with one decimal and rounded up to 1.3.
    EXPECT_TRUE(t.contains("2e: 1.3")) << t.toStdString();   // the special meeting, not e2
    EXPECT_FALSE(t.contains("7.0")) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("2e = 特殊會"))) << t.toStdString();
}

TEST_F(LineCalFormsTest, WeightedAveragesOfTheFootersAfterLoadingAndSaving)
{
    // The totals are then written straight into the two rows, so the footers work on known sums:
    // def_ky 20 + 20 = 40, ttl 19 + 21 = 40 and lsect 2 + 0 = 2.
    run("execute procedure set_calendar(:x1,:x2,:x3)", {"ZL01", mon, mon.addDays(1)});
    exec(QStringLiteral("update week52 set a2=2,e2=1,lsect=2,cur_td=1,def_ky=20,ttl=19 where line='ZL01' and date1='%1'").arg(iso(mon)));
    exec(QStringLiteral("update week52 set f2=1,lsect=0,cur_td=1,def_ky=20,ttl=21 where line='ZL01' and date1='%1'")
             .arg(iso(mon.addDays(1))));
    Tfrmcurrcal* c = openShown(frmcurrcal);
    dates(c, mon, mon.addDays(1));
    filter(c, "", "", "ZL01");
    click(c, "SpeedButton1");
    DataGrid* g = formCtl<DataGrid>(c, "DBGridEh1");
    // Returns the second footer line of a column. The column is looked up by field name, so the
    // test does not depend on the order of the columns.
    auto wave = [&](const char* f) { return g->footerText(g->column(QLatin1String(f)).index(), 1); };
    EXPECT_EQ(wave("arr_cu"), "5.00");
    EXPECT_EQ(wave("dcu"), "5.00");
    EXPECT_EQ(wave("ocu"), "10.00");
    EXPECT_EQ(g->footerText(0, 1), "W/Ave:");
    EXPECT_EQ(g->footerText(0), "Ttl:");
    EXPECT_EQ(g->footerText(g->column("lsect").index()), "2.0");
    // a save shows the same three averages
    c->week52->First();
    c->week52->Edit();
    // The edit changes a reserve figure only, so the three averages have to be the same after the
    // save as after loading.
    c->week52->FieldByName("osect")->setAsFloat(1);
    click(c, "BitBtn2");
    EXPECT_EQ(MessageService::texts(), QStringList());
    EXPECT_EQ(wave("arr_cu"), "5.00");
    EXPECT_EQ(wave("dcu"), "5.00");
    EXPECT_EQ(wave("ocu"), "10.00");
    // a period without a day over 0: "0.00"
    dates(c, mon.addDays(20), mon.addDays(20));
    // Twenty days after the Monday is Sunday 23 March, a rest day without sections. With nothing
    // to weigh by, the average must read 0.00 and not fail on a division by zero.
    click(c, "SpeedButton1");
    EXPECT_EQ(wave("ocu"), "0.00");
}

TEST_F(LineCalFormsTest, ModifyCalendarSendsFromAndTo)
{
    run("execute procedure set_calendar(:x1,:x2,:x3)", {"", mon, mon.addDays(2)});
    // All three days get a loss of 0.5, so only the dates sent by the command can keep the third
    // day at 0.
    for (int i = 0; i < 3; ++i)
        exec(QStringLiteral("insert into qn_calendar(pline,seq,dt1,b2) values('ZL01',1,'%1',0.5)").arg(iso(mon.addDays(i))));
    exec(QStringLiteral("update week52 set def_kh1=1 where line='ZL02' and date1='%1'").arg(iso(mon.addDays(1))));
    Tfrmcurrcal* c = openShown(frmcurrcal);
    filter(c, "ZZ", "", "");
    dates(c, mon, mon.addDays(1));
    // The command works from the filters and dates alone; no list was loaded before it.
    press(c, "ModifyCalendar1");
    EXPECT_EQ(num(day("ZL01", mon), "b2"), 0.5);
    EXPECT_EQ(num(day("ZL01", mon.addDays(1)), "b2"), 0.5);   // the To date counts
    EXPECT_EQ(num(day("ZL01", mon.addDays(2)), "b2"), 0);
    // The same command also carries the default non-production into the plan: def_kh1=1 on ZL02
    // becomes arr_kh1=1.
    EXPECT_EQ(num(day("ZL02", mon.addDays(1)), "arr_kh1"), 1);
    // A depth of 0 means that each wait cursor set during the command was taken back.
    EXPECT_EQ(WaitCursor::depth(), 0);
}

TEST_F(LineCalFormsTest, NonProductionPlanningThenOk)
{
    run("execute procedure set_calendar(:x1,:x2,:x3)", {"", mon, mon});
    exec(QStringLiteral("update week52 set def_lk=0.5 where line='ZL01' and date1='%1'").arg(iso(mon)));
    Tfrmcurrcal* c = openShown(frmcurrcal);
    filter(c, "", "", "ZL01");
    dates(c, mon, mon);
    // Without a plant the command still lists the line, but arr_lk stays 0 although def_lk is 0.5.
    press(c, "Set1");   // no plant: only "OK"
    EXPECT_EQ(c->week52->RecordCount(), 1);
    EXPECT_EQ(num(day("ZL01", mon), "arr_lk"), 0);
    filter(c, "ZZ", "", "ZL01");
    press(c, "Set1");
    // The value is read from the open dataset, so the list must have been loaded again after the
    // server wrote the plan.
    EXPECT_EQ(c->week52->FieldByName("arr_lk")->AsFloat(), 0.5);
    EXPECT_EQ(c->week52->FieldByName("arr_khe")->AsString(), "3.2a(0.5)");
}

TEST_F(LineCalFormsTest, ExportWritesTheGridToTheChosenWorkbook)
{
    run("execute procedure set_calendar(:x1,:x2,:x3)", {"ZL01", mon, mon.addDays(1)});
    Tfrmcurrcal* c = openShown(frmcurrcal);
    filter(c, "", "", "ZL01");
    dates(c, mon, mon.addDays(1));
    click(c, "SpeedButton1");
    QTemporaryDir dir;
    const QString file = dir.filePath("calendar.xls");
    // Queued as the answer to the save dialog. The name ends in .xls on purpose, to see the
    // extension corrected.
    MessageService::pushText(file);
    press(c, "Export1");
    EXPECT_EQ(MessageService::last().text, "OK");
    for (const MessageRecord& r : MessageService::records()) {
        if (r.kind == MessageRecord::SaveFile) {
            EXPECT_EQ(r.filter, "*.xlsx|*.xlsx");   // a workbook is named .xlsx
        }
    }
    XlsxReadBack x;
    // "calendar.xls" plus "x" is the name that must really exist on disk.
    ASSERT_TRUE(x.load(file + "x"));
    QStringList texts;
    for (const XlsxReadCell& cell : x.cells)
        texts << cell.text;
    // Footer labels and a line code are looked for, so that both the footers and the data rows are
    // known to be exported.
    EXPECT_TRUE(texts.contains("W/Ave:")) << texts.join("|").toStdString();
    EXPECT_TRUE(texts.contains("Ttl:"));
    EXPECT_TRUE(texts.contains("ZL01"));
}
