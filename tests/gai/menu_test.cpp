// The goal achievement index form from the main window: "850 GAI" from the
// menu and from its tool button, the hidden "915 GAI" by its shortcut, the
// usage log, and a screenshot of a demo day.
#include "tests/common/mainwindowtest.h"
#include "tests/common/uitest.h"

#include "achievement/achievementforms.h"
#include "achievement/gai/Tfrmachieving.h"
#include "achievement/gai/checkcombo.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"

#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

namespace gai_menu_tests {

// Each test starts in a main window signed on as ADMIN, with the achievement forms registered
// beforehand so that menu, tool button and shortcut can open them.
class GaiMenuTest : public MainWindowDbTest {
protected:
    void SetUp() override
    {
        MainWindowDbTest::SetUp();
        registerAchievementForms();
        signOn(QStringLiteral("ADMIN"), QStringLiteral("ADMIN"));
        flush();
    }
};

TEST_F(GaiMenuTest, EightFiftyFromTheMenuAndTheToolButtonNineFifteenByItsShortcut)
{
    // The count is taken before the form opens, so the check below holds whatever the log already
    // contains.
    const int logged = scalarMaker(QStringLiteral("select count(*) from sysuseinfo where menuid='Talvex - GAI'")).toInt();
    w->action(QStringLiteral("TalvexGoachievement1"))->trigger();
    flush();
    ASSERT_TRUE(frmachieving);
    EXPECT_TRUE(frmachieving->Caption().startsWith(QStringLiteral("850 GAI - AL Ws")));
    EXPECT_EQ(frmachieving->lbl850->text(), "SPE");
    EXPECT_TRUE(frmachieving->isMaximized());
    EXPECT_EQ(frmachieving->DBGridEh1->column(36).fieldName(), "DBL_SP");
    EXPECT_EQ(scalarMaker(QStringLiteral("select count(*) from sysuseinfo where menuid='Talvex - GAI'")).toInt(),
              logged + 1);
    frmachieving->Close();
    flush();
    ASSERT_FALSE(frmachieving);

    // The click goes to the button widget the toolbar made for the action, not to the action
    // itself. Without such a widget the cast gives null and the assertion stops the test before
    // the click.
    auto* tool = qobject_cast<QToolButton*>(w->tbar1->widgetForAction(w->action(QStringLiteral("tbn06"))));
    ASSERT_TRUE(tool);
    QTest::mouseClick(tool, Qt::LeftButton);
    flush();
    ASSERT_TRUE(frmachieving);
    EXPECT_EQ(frmachieving->lbl850->text(), "SPE");

    // the same instance turns 915 (the shortcut with the focus outside the form)
    Tfrmachieving* before = frmachieving;
    // Activating the main window and focusing its toolbar takes the focus away from the form, so
    // the shortcut has to work at window level.
    QApplication::setActiveWindow(w);
    w->tbar1->setFocus();
    QTest::keyClick(w->tbar1, Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
    flush();
    EXPECT_EQ(frmachieving.get(), before);
    EXPECT_TRUE(frmachieving->Caption().startsWith(QStringLiteral("915 GAI - EWs")));
    EXPECT_EQ(frmachieving->lbl850->text(), "");
    EXPECT_EQ(frmachieving->DBGridEh1->column(18).fieldName(), "PSECT");
    EXPECT_EQ(frmachieving->DBGridEh1->column(33).fieldName(), "PQTY");
}

TEST_F(GaiMenuTest, ADemoDayOfPlantSl)
{
    w->action(QStringLiteral("TalvexGoachievement1"))->trigger();
    flush();
    ASSERT_TRUE(frmachieving);
    Tfrmachieving* f = frmachieving;
    // Selecting the present text first makes the typed plant replace it instead of being added to
    // it.
    f->ComboBox1->lineEdit()->selectAll();
    QTest::keyClicks(f->ComboBox1->lineEdit(), QStringLiteral("SL"));
    f->DateEdit1->setDate2(QDate::currentDate().addDays(-1));
    QTest::mouseClick(f->BitBtn9, Qt::LeftButton);
    flush();
    ASSERT_TRUE(f->Query1->Active());
    EXPECT_GT(f->Query1->RecordCount(), 0);
    EXPECT_FALSE(f->DBGridEh1->footerText(5, 0).isEmpty());
    // ADMIN holds r_ppw: the PPW line's rows are among the day's
    EXPECT_EQ(f->Label12->text(), "1");
    EXPECT_TRUE(f->Query1->Locate(QStringLiteral("tshop"), QStringLiteral("PPW")));
    const QString path = UiTestUtil::screenshot(w, QStringLiteral("gai_demo_day_850"));
    EXPECT_TRUE(QFile::exists(path));

    // without r_ppw the same day shows no PPW row
    ClientDataSet right;
    // The form that is already open still has the old right, so it is closed and opened again
    // before the second load. Label12 must then show 0.
    right.ExecuteWith(QStringLiteral("update tbluser set r_ppw = '0' where usr = 'ADMIN'"));
    f->Close();
    flush();
    w->action(QStringLiteral("TalvexGoachievement1"))->trigger();
    flush();
    ASSERT_TRUE(frmachieving);
    // The first form was closed, so f has to be set to the new instance before it is used again.
    f = frmachieving;
    f->ComboBox1->lineEdit()->selectAll();
    QTest::keyClicks(f->ComboBox1->lineEdit(), QStringLiteral("SL"));
    f->DateEdit1->setDate2(QDate::currentDate().addDays(-1));
    QTest::mouseClick(f->BitBtn9, Qt::LeftButton);
    flush();
    ASSERT_TRUE(f->Query1->Active());
    // The day must still have rows; otherwise the failed search for PPW below would prove nothing
    // about the right.
    EXPECT_GT(f->Query1->RecordCount(), 0);
    EXPECT_EQ(f->Label12->text(), "0");
    EXPECT_FALSE(f->Query1->Locate(QStringLiteral("tshop"), QStringLiteral("PPW")));
}

} // namespace gai_menu_tests
