// "Re-scheduling" through the board's controls: the row written back, the
// line computed again by the server as of today, the line's open QNs
// reloaded on the same QN and passed on to the work-process database; and the
// scheduling dialog that sets a start first.
#include "tests/worksheet/boardline_fixture.h"

#include "tests/customer/gridinput.h"

#include "board/worksheet/Tfrmcalcschedule.h"
#include "platform/ui/messages.h"

#include <QSpinBox>

namespace reschedule_tests {

class RescheduleTest : public BoardLineTest {};

const std::vector<Expect> kFirst = {{1, 1, 0, 2, 10}, {2, 2, 10, 4, 15}, {3, 4, 0, 4, 5}, {4, 4, 15, 5, 5}};
const std::vector<Expect> kSlower = {{1, 1, 0, 2, 20}, {2, 4, 0, 5, 5}, {3, 4, 0, 4, 5}, {4, 5, 5, 5, 15}};


TEST_F(RescheduleTest, TheTypedEfficiencyReachesTheServerAndTheLineIsReloadedOnTheSameQn)
{
    ASSERT_NE(openBoard(), nullptr);
    auto* rescheduling = formCtl<QPushButton>(b(), "BitBtn1");
    ASSERT_TRUE(rescheduling->isEnabled());

    // Not in edit: nothing posted, the line computed; a board of two lines shows only the current row's line.
    loadBoth("TQN1", 3);
    ASSERT_TRUE(boardKeys().contains("TQN2/1"));
    ClearStatusMessage();
    rescheduling->click();
    EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
    EXPECT_EQ(LastStatusMessage(), "Re-scheduled 4 QNs.");   // no box of its own: a status-bar line
    checkDates(kFirst);
    EXPECT_EQ(boardKeys(), (QStringList{"TQN1/1", "TQN1/2", "TQN1/3", "TQN1/4"}));
    EXPECT_EQ(current(), "TQN1/3");
    EXPECT_EQ(b()->tblshedule->FieldByName("cfwcrq")->AsDate(), day(4));   // the reload shows the new dates

    // A's efficiency typed into the grid (60 %): the write-back goes first, B and D move, C keeps its lock.
    ASSERT_TRUE(b()->tblshedule->Locate("seq", 1));
    ASSERT_TRUE(gridinput::setCell(b()->cxView1, "ysjhl", 60.0));
    ASSERT_EQ(b()->tblshedule->State(), DataSetState::Edit);
    rescheduling->click();
    EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
    checkDates(kSlower);
    EXPECT_NEAR(qn("TQN1", 1).value("shjs").toDouble(), 16, 1e-9);
    EXPECT_EQ(current(), "TQN1/1");

    // The open QNs of the criteria went to the work-process database with their start section.
    EXPECT_EQ(scalarMaker("select count(*) from talvex_qn where pline = 'TQN1'").toInt(), 4);
    EXPECT_EQ(scalarMaker("select cfwcrq from talvex_qn where pline = 'TQN1' and seq = 2").toDate(), day(5));
    EXPECT_NEAR(scalarMaker("select cfksjs from talvex_qn where pline = 'TQN1' and seq = 4").toDouble(), 5, 1e-9);

    // A QN finished meanwhile is not reloaded; the cursor stays on the line's first open QN.
    ASSERT_TRUE(b()->tblshedule->Locate("seq", 2));
    run("update tblshedule set yzh = 1 where pline = 'TQN1' and seq = 2");
    rescheduling->click();
    EXPECT_EQ(boardKeys(), (QStringList{"TQN1/1", "TQN1/3", "TQN1/4"}));
    EXPECT_EQ(current(), "TQN1/1");
}

TEST_F(RescheduleTest, TheSchedulingDialogsStartReachesTheServerBeforeTheLineIsComputed)
{
    ASSERT_NE(openBoard(), nullptr);
    loadBoth("TQN1", 3);
    ctl().Edit2->setEditText("TQN1");   // the tool button's opener asks for a line
    ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{"TQN1", 3}));
    b()->activateWindow();
    w->tbn10Click();
    flush();
    ASSERT_TRUE(frmcalcschedule);
    Tfrmcalcschedule* d = frmcalcschedule.get();
    EXPECT_TRUE(d->Caption().startsWith("Scheduling"));
    d->findChild<DateEdit*>("DateEdit1")->setDate2(day(6));
    d->findChild<QSpinBox*>("SpinEdit1")->setValue(2);
    formCtl<QPushButton>(d, "BitBtn1")->click();
    flush();
    EXPECT_FALSE(frmcalcschedule);   // the dialog closes itself
    EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
    // C is locked: it keeps the start typed into the dialog and finishes 5 sections later.
    const QVariantMap c = qn("TQN1", 3);
    EXPECT_EQ(c.value("cfksrq").toDate(), day(6));
    EXPECT_NEAR(c.value("cfksjs").toDouble(), 2, 1e-9);
    EXPECT_EQ(c.value("cfwcrq").toDate(), day(6));
    EXPECT_NEAR(c.value("cfwcjs").toDouble(), 7, 1e-9);
    EXPECT_EQ(boardKeys(), (QStringList{"TQN1/1", "TQN1/2", "TQN1/3", "TQN1/4"}));
    EXPECT_EQ(current(), "TQN1/3");

    // Without a date the dialog only closes.
    w->tbn10Click();
    flush();
    ASSERT_TRUE(frmcalcschedule);
    frmcalcschedule->findChild<DateEdit*>("DateEdit1")->setDate2(QDate());
    formCtl<QPushButton>(frmcalcschedule.get(), "BitBtn1")->click();
    flush();
    EXPECT_FALSE(frmcalcschedule);
    EXPECT_EQ(qn("TQN1", 3).value("cfksrq").toDate(), day(6));
}

// A QN the work-process database refuses stops the pass with its message;
// the QNs passed before it stay there and the next re-scheduling passes again.
TEST_F(RescheduleTest, ARefusedQnStopsThePassAndKeepsTheQnsPassedBeforeIt)
{
    execMaker("create exception ex_talvex_refused 'refused by the work process'");
    execMaker("create trigger talvex_qn_refuse for talvex_qn before insert as begin "
              "if (new.pline = 'TQN1' and new.seq = 3) then exception ex_talvex_refused; end");
    execMaker("delete from talvex_qn");
    ASSERT_NE(openBoard(), nullptr);
    loadBoth("TQN1", 1);
    MessageService::clear();
    formCtl<QPushButton>(b(), "BitBtn1")->click();
    flush();
    ASSERT_GE(MessageService::count(), 1);
    EXPECT_TRUE(MessageService::last().text.contains("refused by the work process")) << MessageService::last().text.toStdString();
    const int kept = scalarMaker("select count(*) from talvex_qn").toInt();
    EXPECT_GT(kept, 0);
    EXPECT_EQ(scalarMaker("select count(*) from talvex_qn where pline = 'TQN1' and seq = 3").toInt(), 0);

    // Refused no more: the next run passes every QN, the earlier ones as they were.
    execMaker("drop trigger talvex_qn_refuse");
    MessageService::clear();
    formCtl<QPushButton>(b(), "BitBtn1")->click();
    flush();
    EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
    EXPECT_EQ(scalarMaker("select count(*) from talvex_qn where pline = 'TQN1'").toInt(), 4);
    EXPECT_GT(scalarMaker("select count(*) from talvex_qn").toInt(), kept);
}

}  // namespace reschedule_tests
