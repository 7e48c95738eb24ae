// The Default Line Work Calendar from the main window: a new line's week made
// by "OK", then rebuilt by "Set Standard Calendar" after a factory-calendar
// change, keeping what was typed.
#include "tests/common/mainwindowtest.h"

#include "masterdata/linecalendar/Tfrmcalendar.h"
#include "masterdata/linecalendar/Tfrmccl.h"
#include "masterdata/linecalendar/Tfrmcurrcal.h"
#include "masterdata/masterdataforms.h"
#include "platform/ui/datagrid.h"

#include <QMdiSubWindow>

// Signs on to the main window once and drives two calendar windows over a single seeded line,
// checking each result in the form's dataset or by direct SQL on week52. The steps form a chain:
// the optimum of 30 saved in the first window and the 1.5 typed in the second one's dialog must
// both still be there after the F10 rebuild at the end. Moving or dropping a step therefore breaks
// the later expectations. Clicks and openings are followed by settle(), so that posted events and
// deferred deletions are done before the next check.
class LineCalMainWindowTest : public MainWindowDbTest {
protected:
    void SetUp() override
    {
        MainWindowDbTest::SetUp();
        registerMasterdataForms();
        // The shift is found through plant ZZ and code Z1, which the line below repeats. Its total
        // of 11.25 still includes the 0.25 h rest; without it 11 h remain, and a working day is
        // expected to hold twice that, 22.
        exec("insert into tbl_shift(seq,tplant,sftc,sft,tt01,ltt01,tt02,ltt02,tt03,ltt03,tt04,ltt04,tt05,tt) "
             "values(901,'ZZ','Z1','Test shift',4.25,0.25,4,0,1.5,0,0.5,0,1,11.25)");
        exec("insert into tblline(pline,tplant,tshop,lactive,sftc) values('ZL01','ZZ','Z1',1,'Z1')");
    }
    // Deferred deletions are sent explicitly because processEvents() alone leaves them pending
    // when no event loop is running. Handling one round can post new events, hence the repetition.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
        }
    }
    // Reads the stored row and not the form's dataset, so a value seen here has really been saved.
    // The column name goes into the SQL text as it stands.
    double dayValue(const QDate& d, const char* column)
    {
        return scalar(QStringLiteral("select %1 from week52 where line='ZL01' and date1='%2'")
                          .arg(QLatin1String(column), d.toString("yyyy-MM-dd"))).toDouble();
    }
};

TEST_F(LineCalMainWindowTest, NewLineWeekIsMadeByOkAndRebuiltByF10KeepingWhatWasTyped)
{
    signOn("ADMIN", "ADMIN");
    ASSERT_TRUE(w->signedOn());
    ASSERT_TRUE(w->itemAvailable("N4"));
    ASSERT_TRUE(w->triggerItem("N4"));
    settle();
    ASSERT_TRUE(frmcalendar);
    Tfrmcalendar* f = frmcalendar;
    EXPECT_TRUE(f->windowTitle().startsWith("Default Line Work Calendar"));
    // A Sunday, so the seven days filtered below are exactly one calendar week.
    const QDate sun(2031, 3, 2);
    formCtl<DateEdit>(f, "DateEdit1")->setDate2(sun);
    formCtl<DateEdit>(f, "DateEdit2")->setDate2(sun.addDays(6));
    formCtl<QComboBox>(f, "ComboBox3")->setEditText("ZL01");
    QTest::mouseClick(formCtl<QPushButton>(f, "SpeedButton1"), Qt::LeftButton);
    settle();
    ClientDataSet* d = f->week52;
    ASSERT_EQ(d->RecordCount(), 7);
    // the hand-worked week: Sunday rests; N1 2 x (4.25 - 0.25), N2 8, OT1+2 4, CsT 2
    d->First();
    EXPECT_EQ(d->FieldByName("wday")->AsString(), "S");
    EXPECT_EQ(d->FieldByName("csect")->AsFloat(), 0);
    for (d->Next(); !d->Eof(); d->Next()) {
        EXPECT_EQ(d->FieldByName("wday")->AsString(), "W");
        EXPECT_EQ(d->FieldByName("sectt")->AsFloat(), 8);
        EXPECT_EQ(d->FieldByName("sectt1")->AsFloat(), 8);
        EXPECT_EQ(d->FieldByName("sectc")->AsFloat(), 4);
        EXPECT_EQ(d->FieldByName("osect")->AsFloat(), 2);
        EXPECT_EQ(d->FieldByName("csect")->AsFloat(), 22);
        // Weeks start on Sunday and 1 January 2031 is a Wednesday, so week 2 starts on 5 January
        // and week 10 on 2 March, 56 days later.
        EXPECT_EQ(d->FieldByName("wkno")->AsInteger(), 10);
    }
    // an optimum typed for Monday
    const QDate mon = sun.addDays(1);
    ASSERT_TRUE(d->Locate("date1", mon));
    d->Edit();
    d->FieldByName("ottl")->setAsFloat(30);
    // The derived column must follow while the row is still in edit, before saving: 22 h against
    // 30 gives about -26.67 percent.
    EXPECT_EQ(d->FieldByName("ocu")->AsFloat(), 22.0 * 100 / 30 - 100);
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn2"), Qt::LeftButton);
    settle();
    EXPECT_EQ(dayValue(mon, "ottl"), 30);

    // a loss typed in the current calendar's stoppage dialog
    ASSERT_TRUE(w->triggerItem("CurrentLineWorkCalendar1"));
    settle();
    ASSERT_TRUE(frmcurrcal);
    // One day only, so the stoppage dialog opened below works on Monday's row.
    formCtl<DateEdit>(frmcurrcal, "DateEdit1")->setDate2(mon);
    formCtl<DateEdit>(frmcurrcal, "DateEdit2")->setDate2(mon);
    formCtl<QComboBox>(frmcurrcal, "ComboBox3")->setEditText("ZL01");
    QTest::mouseClick(formCtl<QPushButton>(frmcurrcal, "SpeedButton1"), Qt::LeftButton);
    settle();
    ASSERT_EQ(frmcurrcal->week52->RecordCount(), 1);
    frmcurrcal->DBGridEh1Columns16EditButtonClick();
    settle();
    ASSERT_TRUE(frmccl);
    // A dialog of the calendar's window: kept above it, not a window of its own behind it.
    EXPECT_EQ(frmccl->parentWidget(), frmcurrcal->window());
    EXPECT_EQ(frmccl->windowType(), Qt::Dialog);
    auto* c2 = frmccl->findChild<DBEdit*>("DBEdit3");
    c2->setFocus();
    QTest::keyClicks(c2, "1.5");
    QTest::mouseClick(frmccl->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    settle();
    EXPECT_EQ(dayValue(mon, "c2"), 1.5);
    // It closes with the calendar it belongs to.
    frmcurrcal->Close();
    settle();
    EXPECT_FALSE(frmccl);

    // the factory calendar now has the week: Monday to Friday 10 + 10, Wednesday a holiday
    for (int i = 0; i < 7; ++i) {
        // Week 11 differs on purpose from the computed 10, so the later check can tell which
        // source the rebuild used.
        const QDate x = sun.addDays(i);
        const QString wd = i == 0 ? "RDF" : i == 3 ? "H" : i == 6 ? "RDS" : "WD";
        const int n = wd == "WD" ? 10 : 0;
        exec(QStringLiteral("insert into tplant_wk52(tplant,opt_c,date1,wkno,wday,sectt,sectt1,sectc,osect,secto) "
                            "values('ZZ',1,'%1',11,'%2',%3,%3,0,0,%4)").arg(x.toString("yyyy-MM-dd"), wd).arg(n).arg(2 * n));
    }
    // Drops earlier messages, so the list compared below holds only what F10 produced.
    MessageService::clear();
    f->activateWindow();
    formCtl<DataGrid>(f, "DBGridEh1")->setFocus();
    QTest::keyClick(formCtl<DataGrid>(f, "DBGridEh1"), Qt::Key_F10);
    settle();
    EXPECT_EQ(MessageService::texts(), QStringList({"OK!"}));
    // the window kept its filters while the other calendar was open
    EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox3")->currentText(), "ZL01");
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit1")->Date(), sun);
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit2")->Date(), sun.addDays(6));
    QTest::mouseClick(formCtl<QPushButton>(f, "SpeedButton1"), Qt::LeftButton);
    settle();
    ASSERT_EQ(d->RecordCount(), 7);
    ASSERT_TRUE(d->Locate("date1", mon));
    EXPECT_EQ(d->FieldByName("sectt")->AsFloat(), 10);
    EXPECT_EQ(d->FieldByName("sectc")->AsFloat(), 0);
    // 10 + 10 with no overtime or CsT: the shift's 4 and 2 must be gone.
    EXPECT_EQ(d->FieldByName("csect")->AsFloat(), 20);
    EXPECT_EQ(d->FieldByName("wkno")->AsInteger(), 11);
    EXPECT_EQ(d->FieldByName("ottl")->AsFloat(), 30);   // kept
    EXPECT_EQ(d->FieldByName("c2")->AsFloat(), 1.5);    // kept
    EXPECT_EQ(d->FieldByName("flag")->AsString(), "2c(1.5)");
    // The 20 h of the rebuilt day less the kept loss of 1.5.
    EXPECT_EQ(d->FieldByName("ttl")->AsFloat(), 18.5);
    ASSERT_TRUE(d->Locate("date1", sun.addDays(3)));
    EXPECT_EQ(d->FieldByName("wday")->AsString(), "H");
    EXPECT_EQ(d->FieldByName("csect")->AsFloat(), 0);
}
