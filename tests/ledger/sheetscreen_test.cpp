// The ledger sheet on a 1024x768 screen: it opens within it, Save, Preview
// and Exit in view, the sewing dates whole; Exit clicked where it is drawn.
#include "tests/ledger/sheetfixture.h"

#include "tests/common/screenfit.h"
#include "tests/common/uitest.h"

#include <QImage>

namespace ledger_sheet_screen_tests {
using namespace sheettest;

TEST_F(SheetTest, OpensWithin1024x768WithItsButtonsInViewAndWholeSewingDates)
{
    twoDays();
    Tfrmzktd* f = open("SPE");
    ASSERT_TRUE(f);
    EXPECT_EQ(ScreenFit::openSizeProblem(f), "");
    f->resize(ScreenFit::kSmallScreen);
    UiTestUtil::flushEvents();
    EXPECT_EQ(ScreenFit::buttonsOutOfView(f, {"BitBtn1", "BitBtn2", "BitBtn3"}), QStringList());
    DataGrid* g = f->DBGridEh1;
    ASSERT_EQ(g->model()->rowCount(), 2);
    const int dt1 = g->column("DT1").index();
    for (int r = 0; r < g->model()->rowCount(); ++r) {
        EXPECT_NE(g->cellText(r, dt1), "");
        EXPECT_EQ(g->elidedCellText(r, dt1), "") << "sewing date cut: " << g->cellText(r, dt1).toStdString();
    }
    // The totals of the second footer row show whole.
    for (int c = 0; c < g->columnCount(); ++c) {
        if (g->column(c).visible() && !g->footerText(c, 1).isEmpty() && g->footerText(c, 1).front().isDigit()) {
            EXPECT_EQ(g->footerOverflowText(c, 1), "") << g->column(c).fieldName().toStdString();
        }
    }
    const QString shot = UiTestUtil::screenshot(f, QStringLiteral("Tfrmzktd_1024x768"));
    EXPECT_EQ(QImage(shot).size(), ScreenFit::kSmallScreen);
    // Exit, clicked where it is drawn, closes the sheet.
    click(f->BitBtn3);
    UiTestUtil::flushEvents();
    EXPECT_FALSE(frmzktd);
}

} // namespace ledger_sheet_screen_tests
