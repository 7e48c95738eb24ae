// The calendar items of the main window: signed on, opened from the menu and tool bar.
#include "tests/calendar/calendar_fixture.h"

#include "app/main/Tfrmmain.h"
#include "masterdata/calendar/Tfrmeffsetup.h"
#include "masterdata/calendar/Tfrmftycalendar.h"
#include "masterdata/calendar/Tfrmshift.h"
#include "masterdata/calendar/Tfrmwscalendar.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/dbcontrols.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include "tests/common/uitest.h"
#include <QImage>
#include <QScrollBar>
#include <QMdiArea>

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include "platform/ui/radiogroup.h"

namespace calendar_menu_tests {

// Drives the calendar forms through a signed-on main window, the way a user reaches them. SetUp
// points the site settings at a temporary folder, builds the window and signs on; each test then
// triggers actions and inspects the forms through their global pointers. The settings must be
// written before the window is created, and settle() follows each action so that pending events
// are handled before anything is checked. TearDown undoes this in reverse, with the forms closed
// before the main window goes.
class CalendarMenuTest : public CalendarTest {
protected:
    void SetUp() override
    {
        CalendarTest::SetUp();
        // Both settings files get the same content. A failed open ends SetUp at once, and
        // googletest then skips the test body but still runs TearDown.
        for (const char* n : {"conip.ini", "conip_test.ini"}) {
            QFile f(exeDir.path() + "/" + n);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("embedded\n");
        }
        SiteSettings::instance().setExeDir(exeDir.path());
        w = new Tfrmmain;
        w->resize(1280, 800);
        w->show();
        QApplication::setActiveWindow(w);
        // Emptied first, because keyClicks adds to whatever text the box already shows.
        w->ComboBox1->setEditText(QString());
        QTest::keyClicks(w->ComboBox1, "ADMIN");
        QTest::keyClicks(w->Edit1, "ADMIN");
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        settle();
        ASSERT_TRUE(w->signedOn());
    }
    void TearDown() override
    {
        // Forms that are windows of their own are not children of the main window and would
        // otherwise stay open into the next test.
        for (QWidget* tl : QApplication::topLevelWidgets())
            if (qobject_cast<TForm*>(tl))
                tl->close();
        // The QPointer is null if SetUp stopped early or closing already destroyed the window, and
        // deleting null does nothing.
        delete w.data();
        settle();
        SiteSettings::instance().setExeDir(QString());
        CalendarTest::TearDown();
    }
    QTemporaryDir exeDir;
    QPointer<Tfrmmain> w;
};

TEST_F(CalendarMenuTest, FactoryCalendarFromTheMenuEditedAndSubtotalled)
{
    w->action("HKOfficeFactoryCalendar1")->trigger();
    settle();
    Tfrmftycalendar* f = frmftycalendar;
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isMaximized());
    EXPECT_TRUE(f->Caption().endsWith(" - Test"));
    formCtl<DateEdit>(f, "DateTimePicker1")->setDate2(QDate(2026, 3, 1));
    formCtl<DateEdit>(f, "DateTimePicker2")->setDate2(QDate(2026, 3, 7));
    formCtl<QComboBox>(f, "ComboBox1")->setEditText("SL");
    settle();
    ASSERT_EQ(f->Query1->RecordCount(), 7);
    // Monday 2 March: 8 sections of overtime instead of 4 through the grid.
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    ASSERT_TRUE(f->Query1->Locate("date1", QDate(2026, 3, 2)));
    // RecNo counts from 1 and model rows from 0.
    const int row = f->Query1->RecNo() - 1;
    ASSERT_TRUE(g->model()->setData(g->model()->index(row, g->column("sectc").index()), 8, Qt::EditRole));
    // The total is recomputed and stored by the save: 8 + 8 + 8 = 24.
    click(f, "BitBtn1");
    EXPECT_EQ(cell("secto", "SL", "2026-03-02").toInt(), 24);
    f->setFocus();
    // F12 comes after the save, so the subtotals are built from the stored 24. The week is 4 x 20
    // + 24 + 8 = 112, shown on all seven rows, the Sunday included.
    QTest::keyClick(f, Qt::Key_F12);
    settle();
    // Week 10 of option 1: five days of 20 sections, Saturday 8, one of them now 24.
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(g->cellText(r, g->column("ttl").index()), "112") << r;
    UiTestUtil::screenshot(f, "factory_calendar_f12");
}

TEST_F(CalendarMenuTest, WorkshopCalendarModesShiftsAndHiddenCapacity)
{
    w->action("N27")->trigger();
    settle();
    ASSERT_TRUE(frmwscalendar);
    EXPECT_EQ(frmwscalendar->Caption(), "Workshop Calendar");
    // Fetched once and used again after N99, so N99 has to switch the form already open; a newly
    // built form would leave this pointer stale.
    DataGrid* g = frmwscalendar->findChild<DataGrid*>("DBGridEh1");
    for (int c = 14; c <= 17; ++c)
        EXPECT_FALSE(g->column(c).visible()) << c;
    w->action("N99")->trigger();
    settle();
    EXPECT_EQ(frmwscalendar->Caption(), "Workshop Calendar - End phase (915) Ws");
    for (int c = 14; c <= 17; ++c)
        EXPECT_TRUE(g->column(c).visible()) << c;

    w->action("Shift1")->trigger();
    settle();
    ASSERT_TRUE(frmshift);
    EXPECT_EQ(frmshift->Query1->RecordCount(), scalar("select count(*) from tbl_shift").toInt());

    EXPECT_FALSE(w->action("N25")->isVisible());
    // The hidden menu item cannot be clicked, so its handler is called directly.
    w->N25Click();
    settle();
    ASSERT_TRUE(frmeffsetup);
    EXPECT_GT(frmeffsetup->tbleffmaster->RecordCount(), 0);
    EXPECT_EQ(scalar("select count(*) from tbl_eff_master where fty_seq<10").toInt(), frmeffsetup->tbleffmaster->RecordCount());
}

TEST_F(CalendarMenuTest, FactoryCalendarAt1024x768KeepsExitInView)
{
    // A maximized window would not keep the size set next.
    w->showNormal();
    w->resize(1024, 768);
    settle();
    w->action("HKOfficeFactoryCalendar1")->trigger();
    settle();
    Tfrmftycalendar* f = frmftycalendar;
    ASSERT_TRUE(f);
    QMdiArea* area = w->MdiArea;
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << "no sideways scroll of the form";
    for (const char* name : {"BitBtn4", "SpeedButton1"}) {
        QWidget* b = formCtl<QWidget>(f, name);
        ASSERT_TRUE(b);
        // The button's rectangle in viewport coordinates; contains() demands the whole button, so
        // one cut off at the edge fails too.
        const QRect r(b->mapTo(area->viewport(), QPoint(0, 0)), b->size());
        EXPECT_TRUE(area->viewport()->rect().contains(r)) << name << " at " << r.x() << "," << r.y();
    }
    // Confirms that the window really was 1024x768. Had its contents forced it larger, the checks
    // above would have passed without proving anything.
    const QString shot = UiTestUtil::screenshot(w, QStringLiteral("factory_calendar_1024x768"));
    EXPECT_EQ(QImage(shot).size(), QSize(1024, 768));
}

} // namespace calendar_menu_tests
