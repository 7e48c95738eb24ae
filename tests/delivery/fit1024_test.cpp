// The notice form, its manifest and its write-off form on a 1024x768 screen:
// every command button in view (the button rows wrap, nothing runs off the
// form), with a screenshot of each.
#include "tests/common/mainwindowtest.h"
#include "tests/delivery/voyagefixture.h"

#include "delivery/voyage/Tfrmvoyage.h"
#include "delivery/writeoff/Tfrmkestowrite.h"
#include "tests/common/formfit.h"

#include <QApplication>

namespace fit1024_tests {
using namespace voyagetest;

class NoticeFormsFit : public VoyageFormBase {};

TEST_F(NoticeFormsFit, NoticeManifestAndWriteOffKeepTheirButtonsInView)
{
    run("update tbl_kesto_m set status = '1' where seq = 1");
    signOnWith({"r52", "r54", "r55", "r58", "r61", "r62"});
    frame_->window()->resize(formfit::kScreen);
    open();
    enter(QStringLiteral("SL"), QStringLiteral("K-A"));
    ASSERT_TRUE(f->isMaximized());
    formfit::expectFits(f, QStringLiteral("Tfrmkesto"));
    // The sixteen buttons lie on more than one line, Exit among them.
    auto* save = ctl<QPushButton>("BitBtn1");
    auto* exit = ctl<QPushButton>("BitBtn15");
    EXPECT_GT(exit->mapTo(f, QPoint(0, 0)).y(), save->mapTo(f, QPoint(0, 0)).y());
    // Still the buttons they were: Exit closes the form (below), Save saves.

    MessageService::setDefaultAnswer(mrOk);
    click("BitBtn4");   // Manifest Instruction
    Tfrmvoyage* voyage = openedForm<Tfrmvoyage>("Tfrmvoyage");
    ASSERT_TRUE(voyage);
    EXPECT_EQ(voyage->noticeContext(), f);   // handed the notice it was opened on
    QApplication::setActiveWindow(voyage);
    UiTestUtil::flushEvents();
    formfit::expectFits(voyage, QStringLiteral("Tfrmvoyage"));
    voyage->Close();
    UiTestUtil::flushEvents();

    MessageService::setDefaultAnswer(mrCancel);
    click("BitBtn8");   // Write-off
    Tfrmkestowrite* writeOff = openedForm<Tfrmkestowrite>("Tfrmkestowrite");
    ASSERT_TRUE(writeOff);
    UiTestUtil::flushEvents();
    formfit::expectFits(writeOff, QStringLiteral("Tfrmkestowrite"));
    writeOff->Close();
    UiTestUtil::flushEvents();

    QTest::mouseClick(exit, Qt::LeftButton);
    UiTestUtil::flushEvents();
    EXPECT_FALSE(openedForm<Tfrmkesto>("Tfrmkesto"));
}

// In the main window itself (menus, tool bars and status bar above and below
// its MDI area) the notice form opened from its tool button fits as well.
class NoticeInMainWindow : public MainWindowDbTest {};

TEST_F(NoticeInMainWindow, NoticeFormFitsTheMainWindowAt1024x768)
{
    registerDeliveryForms();
    openWindow();
    w->resize(formfit::kScreen);
    signOn(QStringLiteral("admin"), QStringLiteral("admin"));
    clickTool("tbn09");
    Tfrmkesto* notice = openedForm<Tfrmkesto>("Tfrmkesto");
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->isMaximized());
    formfit::expectFits(notice, QStringLiteral("Tfrmkesto_mainwindow"));
}

} // namespace fit1024_tests
