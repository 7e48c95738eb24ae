// The board's transit dialogs on an open planning board: the GAI export in
// the board's two modes and the waiting-for-packing filter.
#include "tests/transitsum/transitfixture.h"
#include "tests/worksheet/worksheet_fixture.h"
#include "tests/common/uitest.h"
#include "tests/common/xlsxreader.h"

#include "board/transitsum/boarddialogs.h"

#include <QTemporaryDir>

namespace transitsum_test {

class TransitBoardTest : public WorksheetTest, public TransitRows {
protected:
    QTemporaryDir files;
    // Exports with the open board's mode, as the form was opened; returns "Actual output" and "Def Sect hr" by day.
    QStringList exportGai(bool changeModeAfterOpening = false)
    {
        OpenForm(frmexportgai, {FormOwner::None, ShowAs::Show});
        flush();
        Tfrmexportgai* f = frmexportgai.get();
        if (changeModeAfterOpening) BoardControls(b()).lbl850->setText(QString());
        formCtl<DateEdit>(f, "DateEdit1")->setDate2(d27(3, 1));   // no "To": every day from "From"
        MessageService::pushText(files.filePath(QStringLiteral("gai%1.xls").arg(++n_)));
        QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
        flush();
        XlsxReadBack x;
        EXPECT_TRUE(x.load(f->lastExport()));
        EXPECT_EQ(x.text("P1"), "Def Sect hr");
        EXPECT_EQ(x.text("T1"), "Actual output");
        QStringList out;
        for (int r = 2; r <= x.maxRow(); ++r)
            if (x.text(QStringLiteral("B%1").arg(r)) == "T001A")
                out << x.text(QStringLiteral("T%1").arg(r)) + "/" + x.text(QStringLiteral("P%1").arg(r));
        f->Close();
        flush();
        return out;
    }
    int n_ = 0;
};

TEST_F(TransitBoardTest, GaiExportFollowsTheBoardsModeWithZeroDivisorDays)
{
    threeQns();
    ledgerDay("T001A", 1, 1, d27(3, 10), 40, 25, "0", 20, 80, 10);   // Def Sect hr 10
    ledgerDay("T001A", 1, 2, d27(3, 11), 30, 20, "0", 0, 80, 10);    // no pieces per section: 0
    ledgerDay("T001A", 1, 3, d27(3, 12), 30, 20, "1", 20, 80, 10);   // cancelled
    ledgerDay("T001A", 1, 4, d27(2, 12), 30, 20, "0", 20, 80, 10);   // before "From"
    openBoard();
    ASSERT_EQ(BoardControls(b()).lbl850->text(), "SPE");
    EXPECT_EQ(exportGai(), QStringList({"25/10", "20/0"}));          // 850 output
    EXPECT_EQ(exportGai(true), QStringList({"25/10", "20/0"}));      // the mode taken when it opened
    BoardControls(b()).lbl850->setText(QString());
    EXPECT_EQ(exportGai(), QStringList({"40/10", "30/0"}));          // 915 output
}

TEST_F(TransitBoardTest, WaitingForPackingSetsTheBoardsFilterAndReloads)
{
    openBoard();
    OpenForm(frmwaitingforpacking, {FormOwner::None, ShowAs::Show});
    flush();
    Tfrmwaitingforpacking* f = frmwaitingforpacking.get();
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit1")->Date(), QDate::currentDate());
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit2")->Date(), QDate::currentDate().addDays(20));
    // An empty date: nothing happens, the dialog stays.
    formCtl<DateEdit>(f, "DateEdit2")->clear();
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    flush();
    ASSERT_TRUE(frmwaitingforpacking.get());
    EXPECT_FALSE(b()->findChild<QCheckBox*>("chk12")->isChecked());
    // Both dates: the board's box, its window and its reload.
    const QString before = b()->tblshedule->CommandText;
    formCtl<DateEdit>(f, "DateEdit2")->setDate2(QDate::currentDate().addDays(5));
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    flush();
    EXPECT_FALSE(frmwaitingforpacking.get());
    EXPECT_TRUE(b()->findChild<QCheckBox*>("chk12")->isChecked());
    EXPECT_EQ(b()->findChild<DateEdit*>("DateEdit3")->Date(), QDate::currentDate());
    EXPECT_EQ(b()->findChild<DateEdit*>("DateEdit4")->Date(), QDate::currentDate().addDays(5));
    EXPECT_NE(b()->tblshedule->CommandText, before);
    EXPECT_TRUE(b()->tblshedule->CommandText.contains("tbl_kesto_rwo"));
}

} // namespace transitsum_test
