// The main window's routines of the front-phase teams and core tech, bound to
// no menu item: each team's caption into the schedule form, core tech opened.
#include "tests/common/mainwindowtest.h"

#include "analysis/analysisforms.h"
#include "analysis/frontphase/Tfrmcoretech.h"
#include "analysis/frontphase/Tfrmotherqn.h"

#include <QComboBox>

namespace frontphase_main_tests {

// Each test starts with a signed-on main window, so a test body can call the window's routines
// directly and then check the global form pointers.
class FrontPhaseMain : public MainWindowDbTest {
protected:
    void SetUp() override
    {
        MainWindowDbTest::SetUp();
        registerAnalysisForms();
        signOn("ADMIN", "ADMIN");
        flush();
        // A fatal failure in SetUp keeps the test body from running without a sign-on.
        ASSERT_TRUE(w->signedOn());
    }
};

TEST_F(FrontPhaseMain, RoutinesOpenTheirForms)
{
    // Pointers to member functions let one loop run the four routines.
    const struct {
        void (Tfrmmain::*routine)();
        const char* caption;
    } teams[] = {{&Tfrmmain::FrontOpts1Click, "PP - Front Phase Stitching Team"},
                 {&Tfrmmain::PPBonding1Click, "PP - Front Phase Bonding Team"},
                 {&Tfrmmain::PPPadPrintandWeldingTeam1Click, "PP - Pad Print and Welding Team"},
                 {&Tfrmmain::PPShoulderStrapMaking1Click, "PP - Strap Making Team"}};
    for (const auto& t : teams) {
        (w->*t.routine)();
        flush();
        // Nothing closes the form between passes, so from the second team on it is the caption
        // checks that show the routine ran.
        ASSERT_TRUE(frmotherqn) << t.caption;
        EXPECT_EQ(frmotherqn->Caption(), t.caption);
        auto* team = frmotherqn->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        EXPECT_EQ(team->currentText(), t.caption);
        EXPECT_FALSE(team->isEnabled());
        EXPECT_TRUE(frmotherqn->isMaximized());
    }
    w->TalvexCoreTech1Click();
    flush();
    ASSERT_TRUE(frmcoretech);
    EXPECT_EQ(frmcoretech->Caption(), "Talvex - Core Tech Ws");
    EXPECT_TRUE(frmcoretech->isMaximized());
    // Checked once for all five routines, as the test clears no messages in between.
    EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
}

} // namespace frontphase_main_tests
