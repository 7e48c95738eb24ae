// Sign-off and closing the main window with edits pending in two forms: the
// question per form (Save / Discard / Cancel), what reaches the database, and
// that nothing of the session stays on screen for the next user.
#include "tests/main/mainwindow_fixture.h"

#include "masterdata/calendar/Tfrmftycalendar.h"
#include "masterdata/calendar/Tfrmftycalendar_rmk.h"
#include "masterdata/lineinfo/Tfrmlineinfo.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/pendingedits.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

namespace signoff_tests {

class SignOffTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        signOn(QStringLiteral("admin"), QStringLiteral("admin"));
        flush();
        ASSERT_TRUE(w->signedOn());
        firstDay = QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1);
        lefft0 = scalar("select lefft from tblline where pline='T001U'").toDouble();
        sectc0 = sectc();
    }

    // Line Profile on line T001U with "77" typed into its line efficiency, not saved.
    void typeIntoLineProfile()
    {
        ASSERT_TRUE(w->triggerItem(QStringLiteral("tbn2")));
        flush();
        ASSERT_TRUE(frmlineinfo);
        formCtl<QLineEdit>(frmlineinfo, "Edit3")->setText(QStringLiteral("T001U"));
        formCtl<QAbstractButton>(frmlineinfo, "SpeedButton6")->click();
        flush();
        ASSERT_EQ(frmlineinfo->tblline->RecordCount(), 1);
        DBEdit* e = nullptr;
        for (DBEdit* d : frmlineinfo->findChildren<DBEdit*>())
            if (d->property("DataField").toString().compare("lefft", Qt::CaseInsensitive) == 0)
                e = d;
        ASSERT_NE(e, nullptr);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("77"));
        ASSERT_TRUE(HasPendingEdits(frmlineinfo));
    }

    // The factory calendar of SL this month with "7" typed into the first day's
    // OT cell: the cell's editor is still open.
    void typeIntoFactoryCalendar()
    {
        ASSERT_TRUE(w->triggerItem(QStringLiteral("tbn18")));
        flush();
        ASSERT_TRUE(frmftycalendar);
        Tfrmftycalendar* f = frmftycalendar;
        formCtl<DateEdit>(f, "DateTimePicker1")->setDate2(firstDay);
        formCtl<DateEdit>(f, "DateTimePicker2")->setDate2(firstDay.addMonths(1).addDays(-1));
        formCtl<QComboBox>(f, "ComboBox1")->setEditText(QStringLiteral("SL"));
        flush();
        ASSERT_GT(f->Query1->RecordCount(), 27);
        f->Query1->First();
        ASSERT_EQ(f->Query1->FieldByName("date1")->AsDate(), firstDay);
        DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
        g->setFocus();
        g->setCurrentIndex(g->model()->index(0, g->column(QStringLiteral("sectc")).index()));
        QTest::keyClick(g, Qt::Key_F2);
        auto* ed = qobject_cast<QLineEdit*>(g->viewport()->findChild<QWidget*>("InplaceEditor"));
        ASSERT_NE(ed, nullptr);
        ed->selectAll();
        QTest::keyClicks(ed, QStringLiteral("7"));
        ASSERT_TRUE(HasPendingEdits(f));
    }

    void restoreSectc()
    {
        exec(QStringLiteral("update tplant_wk52 set sectc=%1 where tplant='SL' and opt_c=1 and date1='%2'")
                 .arg(sectc0)
                 .arg(firstDay.toString(Qt::ISODate)));
    }
    double lefft() { return scalar("select lefft from tblline where pline='T001U'").toDouble(); }
    int sectc()
    {
        return scalar(QStringLiteral("select coalesce(sectc, 0) from tplant_wk52 where tplant='SL' and opt_c=1 "
                                     "and date1='%1'").arg(firstDay.toString(Qt::ISODate))).toInt();
    }
    // Nothing of the session on screen: no MDI child, no form window shown.
    void expectNothingLeft()
    {
        flush();
        EXPECT_TRUE(FormHost::mdiForms().isEmpty());
        for (TForm* f : FormHost::plainForms())
            EXPECT_FALSE(f->isVisible()) << f->metaObject()->className();
        EXPECT_FALSE(frmlineinfo);
        EXPECT_FALSE(frmftycalendar);
        EXPECT_FALSE(frmftycalendar_rmk);
    }

    QDate firstDay;
    double lefft0 = 0;
    int sectc0 = 0;
};

// The two questions come front form first: Line Profile, then the factory calendar.
TEST_F(SignOffTest, PendingEditsInTwoFormsAskSaveDiscardOrCancel)
{
    struct Case {
        const char* name;
        QList<int> answers;      // Line Profile, calendar
        int questions;
        bool signedOn;
        bool calendarSaved;
        bool lineSaved;
    };
    const Case cases[] = {
        {"cancel keeps the session", {mrCancel}, 1, true, false, false},
        {"save both", {mrYes, mrYes}, 2, false, true, true},
        {"discard both", {mrNo, mrNo}, 2, false, false, false},
        {"discard one, save the other", {mrNo, mrYes}, 2, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!w->signedOn())
            signOn(QStringLiteral("admin"), QStringLiteral("admin"));
        flush();
        ASSERT_TRUE(w->signedOn());
        typeIntoFactoryCalendar();
        typeIntoLineProfile();
        MessageService::clear();
        for (int a : c.answers)
            MessageService::pushAnswer(a);

        w->N14Click();
        flush();

        ASSERT_EQ(MessageService::count(), c.questions) << MessageService::texts().join("|").toStdString();
        EXPECT_EQ(MessageService::records()[0].text, "Save the changes in \"Line Profile (PLC & Eff%)\"?");
        EXPECT_EQ(MessageService::records()[0].buttons, mbSave | mbDiscard | mbCancel);
        if (c.questions > 1) {
            EXPECT_EQ(MessageService::records()[1].text, "Save the changes in \"Fty Calendar\"?");
        }
        EXPECT_EQ(w->signedOn(), c.signedOn);
        EXPECT_EQ(sectc(), c.calendarSaved ? 7 : sectc0);
        EXPECT_DOUBLE_EQ(lefft(), c.lineSaved ? 77.0 : lefft0);
        if (c.signedOn) {
            // Cancel: both forms stay open with what was typed.
            ASSERT_TRUE(frmlineinfo);
            ASSERT_TRUE(frmftycalendar);
            EXPECT_TRUE(HasPendingEdits(frmlineinfo));
            EXPECT_TRUE(HasPendingEdits(frmftycalendar));
            EXPECT_TRUE(w->GroupBox1->isHidden());
            MessageService::setDefaultAnswer(mrNo);
            w->N14Click();
            MessageService::setDefaultAnswer(mrNone);
            ASSERT_FALSE(w->signedOn());
        }
        expectNothingLeft();
        // Back as they were for the next case.
        exec(QStringLiteral("update tblline set lefft=%1 where pline='T001U'").arg(lefft0));
        restoreSectc();
    }
}

// A row that cannot be posted (a new line without its code) is refused in words
// after the question and discarded: nothing carries over to the next user.
TEST_F(SignOffTest, AnUnpostableRowIsDiscardedAfterTheQuestion)
{
    ASSERT_TRUE(w->triggerItem(QStringLiteral("tbn2")));
    flush();
    ASSERT_TRUE(frmlineinfo);
    const int lines = scalar("select count(*) from tblline").toInt();
    formCtl<QAbstractButton>(frmlineinfo, "SpeedButton4")->click();   // new line
    flush();
    for (DBEdit* d : frmlineinfo->findChildren<DBEdit*>())
        if (d->property("DataField").toString().compare("tplant", Qt::CaseInsensitive) == 0) {
            d->setFocus();
            QTest::keyClicks(d, QStringLiteral("SL"));
        }
    ASSERT_TRUE(HasPendingEdits(frmlineinfo));
    MessageService::clear();
    MessageService::pushAnswer(mrYes);

    w->N14Click();
    flush();

    EXPECT_FALSE(w->signedOn());
    EXPECT_EQ(MessageService::texts(),
              QStringList({"Save the changes in \"Line Profile (PLC & Eff%)\"?", "Enter the Line."}));   // the box's caption
    EXPECT_EQ(scalar("select count(*) from tblline").toInt(), lines);
    expectNothingLeft();
}

// Windows of forms (the month remark window) close with their forms; a
// restricted user reaches "Sign Off" too.
TEST_F(SignOffTest, GuestSignsOffAndWindowsCloseWithTheForms)
{
    typeIntoFactoryCalendar();
    formCtl<QAbstractButton>(frmftycalendar, "BitBtn3")->click();   // remarks
    flush();
    ASSERT_TRUE(frmftycalendar_rmk);
    EXPECT_TRUE(frmftycalendar_rmk->isVisible());
    MessageService::clear();
    MessageService::pushAnswer(mrNo);
    ASSERT_TRUE(w->triggerItem(QStringLiteral("N14")));
    flush();
    EXPECT_FALSE(w->signedOn());
    EXPECT_EQ(MessageService::count(), 1);
    expectNothingLeft();

    signOn(QStringLiteral("guest"), QStringLiteral("guest"));
    flush();
    ASSERT_TRUE(w->signedOn());
    EXPECT_TRUE(menuEnabled("N10"));
    EXPECT_TRUE(act("N14")->isEnabled());
    EXPECT_TRUE(act("N13")->isEnabled());
    EXPECT_FALSE(act("N11")->isEnabled());
    EXPECT_FALSE(act("N17")->isEnabled());
    act("N14")->trigger();
    flush();
    EXPECT_FALSE(w->signedOn());
    EXPECT_FALSE(w->GroupBox1->isHidden());
}

// Closing the main window asks the same question; Cancel keeps it open.
TEST_F(SignOffTest, ClosingTheMainWindowSettlesATypedCalendarCell)
{
    typeIntoFactoryCalendar();
    MessageService::clear();
    MessageService::pushAnswer(mrCancel);
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(MessageService::last().text, "Save the changes in \"Fty Calendar\"?");
    EXPECT_EQ(sectc(), sectc0);

    MessageService::pushAnswer(mrYes);
    EXPECT_TRUE(w->close());
    EXPECT_EQ(sectc(), 7);
    restoreSectc();
}

}  // namespace signoff_tests
