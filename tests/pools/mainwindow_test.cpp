// The main window reaches the pool and learning-curve forms by their entries;
// hidden entries stay hidden, and the simulated factory's short cut works.
#include "tests/pools/pools_fixture.h"

#include "masterdata/plc/Tfrmftylearn.h"
#include "masterdata/pools/Tfrmmwf.h"
#include "masterdata/pools/Tfrmswfpool.h"
#include "masterdata/simfactory/Tfrmsimfactory.h"
#include "masterdata/simfactory/Tfrmsimversion.h"

#include <QAction>
#include <QTest>

class PoolMainWindowTest : public PoolTest {};

TEST_F(PoolMainWindowTest, EntriesOpenTheFormsAndHiddenOnesStayHidden)
{
    // Being available is separate from being visible: the entries checked as hidden in the next
    // loop must be available here as well.
    for (const char* item : {"N26", "tbn04", "StationedWorkforcePoolProfile1", "tbn01", "M1", "tbn02"})
        EXPECT_TRUE(main->itemAvailable(QLatin1String(item))) << item;
    for (const char* hidden : {"StationedWorkforcePoolProfile1", "tbn01", "M1", "tbn02"}) {
        QAction* a = main->action(QLatin1String(hidden));
        ASSERT_TRUE(a) << hidden;
        EXPECT_FALSE(a->isVisible()) << hidden;
    }
    main->action("N26")->trigger();
    settle();
    EXPECT_TRUE(frmftylearn);
    // A hidden entry can still be triggered from code, and it must open its form just as a visible
    // one does.
    main->action("StationedWorkforcePoolProfile1")->trigger();
    settle();
    ASSERT_TRUE(frmswfpool);
    EXPECT_TRUE(frmswfpool->canWrite());
    main->action("M1")->trigger();
    settle();
    EXPECT_TRUE(frmmwf);
    // Using the entry must not make it appear in the menu.
    EXPECT_FALSE(main->action("StationedWorkforcePoolProfile1")->isVisible());
}

TEST_F(PoolMainWindowTest, DefaultSahShortCutCopiesTheReferenceSah)
{
    Tfrmsimfactory* f = openShown(frmsimfactory);
    EXPECT_FALSE(f->defaultSAH1->isVisible());
    click(f, "SpeedButton2");
    ASSERT_TRUE(frmsimversion->Query4->Locate("ver", 1));
    click(frmsimversion, "BitBtn1");
    click(f, "BitBtn1");   // calculated: the results page shows the grid
    ClientDataSet* q = f->Query5;
    q->First();
    // The reference SAH is posted before the short cut is used, so the command finds a finished
    // row to copy from.
    q->Edit();
    q->FieldByName("refsah")->setAsFloat(0.3);
    q->Post();
    QWidget* grid = formCtl<QWidget>(f, "DBGridEh3");
    // Qt matches a window's short cut only while that window is active, so the window is activated
    // and the grid focused before the keys are sent.
    QApplication::setActiveWindow(f->window());
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
    settle();
    q->First();
    EXPECT_DOUBLE_EQ(q->FieldByName("psah")->AsFloat(), 0.3);
    // A separate dataset reads the stored row by run stamp and line, which shows that the copied
    // value reached the table and not just the grid.
    ClientDataSet row;
    row.OpenWith("select psah from tbl_simline where tm=:x1 and pline=:x2", {f->stamp(), q->FieldByName("pline")->AsString()});
    EXPECT_DOUBLE_EQ(row.Fields(0)->AsFloat(), 0.3);
}
