// The main window's ways to these forms: the hidden "Lend / Borrow SWF", the
// "915 GAI" button, the deploy board's handler bound to no item, and the
// current line calendar's "CU Analysis".
#include "tests/common/mainwindowtest.h"

#include "masterdata/cuanalysis/Tfrmcalendarchart.h"
#include "masterdata/deployboard/TfrmdWFDeployBoard.h"
#include "masterdata/ewsgai/TfrmEWsGAI.h"
#include "masterdata/linecalendar/Tfrmcurrcal.h"
#include "masterdata/loan/Tfrmloan.h"
#include "masterdata/masterdataforms.h"

#include <QAction>
#include <QPushButton>

namespace calanalysis_menu_tests {

// Signs on as ADMIN in the main window, then opens the forms by triggering its actions or calling
// its handler, and checks the global form pointers, captions and window states. Each step flushes
// before it looks at a pointer. The chart is reached in two hops, since its button sits on the
// current line calendar.
class AnalysisMenuTest : public MainWindowDbTest {
protected:
    void SetUp() override
    {
        MainWindowDbTest::SetUp();
        // The forms are registered before the sign-on and before an action asks for one.
        registerMasterdataForms();
        signOn("ADMIN", "ADMIN");
        flush();
        ASSERT_TRUE(w->signedOn());
    }
};

TEST_F(AnalysisMenuTest, FormsReachedFromTheMainWindow)
{
    // Hiding the action does not disable it: trigger still opens the form.
    EXPECT_FALSE(w->action("LendBorrowSWF1")->isVisible());
    w->action("LendBorrowSWF1")->trigger();
    flush();
    ASSERT_TRUE(frmloan);
    EXPECT_EQ(frmloan->Caption(), "Lend / Borrow SWF");

    w->action("tbn9701")->trigger();
    flush();
    ASSERT_TRUE(frmEWsGAI);
    EXPECT_EQ(frmEWsGAI->Caption(), "End Phase Sewing Workshop's Weekly GAI");
    EXPECT_TRUE(frmEWsGAI->isMaximized());

    w->dWFDeployBoard1Click();
    flush();
    ASSERT_TRUE(frmdWFDeployBoard);
    EXPECT_TRUE(frmdWFDeployBoard->isMaximized());
    EXPECT_EQ(frmdWFDeployBoard->findChild<DateEdit*>("DateEdit1")->Date(), QDate::currentDate());

    w->action("CurrentLineWorkCalendar1")->trigger();
    flush();
    ASSERT_TRUE(frmcurrcal);
    QPushButton* cu = frmcurrcal->findChild<QPushButton*>("BitBtn5");
    // A click on a disabled button does nothing, so this stops here rather than at the missing
    // chart.
    ASSERT_TRUE(cu && cu->isEnabled());
    cu->click();
    flush();
    ASSERT_TRUE(frmcalendarchart);
    EXPECT_EQ(frmcalendarchart->Caption(), "Capacity Utilization Analysis Chart");
}

} // namespace calanalysis_menu_tests
