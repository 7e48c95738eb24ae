// The board's print commands: Preview to the sewing-schedule print (shown,
// or printed at once for the report boxes), to a dashboard plan print over a
// snapshot, to the weekly plan for one week; the order prints.
#include "tests/worksheet/worksheet_fixture.h"

#include "board/prints/Tfrmprintschedule.h"
#include "board/prints/boardprints.h"
#include "board/prints/orderprints.h"
#include "board/weekplan/Tfrmweeklysewingdata.h"
#include "platform/report/report.h"
#include "tests/common/pdftext.h"

#include <QTemporaryDir>

// Drives the board's print buttons and reads the result back as text. SetUp opens the board for
// plant ZZ and sends each report to PDF files in a temporary folder, so a test follows one path:
// set criteria, search with SpeedButton1Click, press a print button, then check the form that
// opened or the text from lastPdf. Forms are reached through global pointers, and flush must run
// after a close or click before their state is checked.
class BoardPrintCommands : public WorksheetTest {
protected:
    void SetUp() override
    {
        WorksheetTest::SetUp();
        // The redirect must stand before a print command runs, and the list of files is emptied so
        // that lastPdf cannot pick up a report from an earlier test.
        Report::setRedirectFolder(pdfs.path());
        Report::clearRedirectedFiles();
        ASSERT_NE(openBoard(), nullptr);
        setFty("ZZ");
    }
    void TearDown() override
    {
        // Lifted before the fixture is destroyed, because the folder goes with the pdfs member.
        Report::setRedirectFolder(QString());
        WorksheetTest::TearDown();
    }
    // Gives an empty string when nothing was printed, so a contains check fails cleanly instead of
    // reading the last entry of an empty list.
    QString lastPdf() const
    {
        const QStringList f = Report::redirectedFiles();
        return f.isEmpty() ? QString() : pdftext::text(f.last());
    }
    QTemporaryDir pdfs;
};

TEST_F(BoardPrintCommands, PreviewHandsTheCriteriaToTheSchedulePrint)
{
    BoardControls u = ctl();
    u.Edit4->setEditText("3A");
    b()->SpeedButton1Click();
    ASSERT_FALSE(keys().isEmpty());
    b()->BitBtn3Click();
    Tfrmprintschedule* f = frmprintschedule;
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->findChild<QLineEdit*>("Edit6")->text(), "ZZ");
    EXPECT_EQ(f->findChild<QLineEdit*>("Edit4")->text(), "3A");
    // Opening the dialog prints nothing yet; the PDF comes only from its BitBtn1 below.
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
    // The board closed, the dialog works on what it was given.
    b()->Close();
    flush();
    f->findChild<QPushButton*>("BitBtn1")->click();
    flush();
    const QString text = lastPdf();
    EXPECT_TRUE(text.contains("T801Z")) << text.toStdString();
    EXPECT_FALSE(text.contains("T802Z"));   // workshop 3B and PPW stay out
    f->Close();
    flush();
}

TEST_F(BoardPrintCommands, AReportBoxPrintsAtOnceAndClearsWaitingForPacking)
{
    b()->SpeedButton1Click();
    // BoardControls has no member for chk12, so both boxes are looked up by name here.
    b()->findChild<QCheckBox*>("chk12")->setChecked(true);
    b()->findChild<QCheckBox*>("chk11")->setChecked(true);
    b()->BitBtn3Click();
    Tfrmprintschedule* f = frmprintschedule;
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(b()->findChild<QCheckBox*>("chk12")->isChecked());
    EXPECT_TRUE(f->findChild<QCheckBox*>("chk11")->isChecked());
    EXPECT_TRUE(f->snapshotSql.contains(" and rqxc<qrxc and rqxc<0"));
    f->Close();
    flush();
}

TEST_F(BoardPrintCommands, DashboardsSnapshotAndPrintThePlan)
{
    BoardControls u = ctl();
    // click() emits clicked as well as toggled, while setChecked() would emit only toggled.
    u.chk2->click();   // QNs u/d stream
    ASSERT_FALSE(keys().isEmpty());
    b()->BitBtn3Click();
    // An aggregate over no rows still returns one row holding null, hence the test for null
    // besides the one for validity.
    const QVariant tm = scalar("select max(tm) from tblshedule_plc");
    ASSERT_TRUE(tm.isValid() && !tm.isNull());
    ClientDataSet ds;
    ds.OpenWith("select pline||'/'||seq||'/'||plc from tblshedule_plc where tm=:x1 order by pline, seq", {tm});
    QStringList rows;
    for (ds.First(); !ds.Eof(); ds.Next()) rows << ds.Fields(0)->AsString();
    EXPECT_EQ(rows, QStringList{"T802Z/903/0"});   // T056F stays out of the stream dashboard
    ASSERT_TRUE(frmprint5);
    EXPECT_TRUE(frmprint5->label("ppLabel59").startsWith(QStringLiteral("---- 分游數頁提示")));
    EXPECT_TRUE(lastPdf().contains("PLC acted and DTA acted"));
    b()->Close();
    flush();
    EXPECT_FALSE(frmprint5);
}

TEST_F(BoardPrintCommands, OneWeekOpensTheWeeklyPlanAndAnEmptyBoardSaysSo)
{
    BoardControls u = ctl();
    b()->BitBtn3Click();   // dataset closed: nothing
    EXPECT_EQ(MessageService::count(), 0);
    // No row of the fixture has plant QQ, so this search leaves an open but empty dataset, which
    // is answered with a message, unlike the closed one above.
    setFty("QQ");
    b()->SpeedButton1Click();
    b()->BitBtn3Click();
    EXPECT_EQ(MessageService::last().text, "No any outstanding record!");
    setFty("ZZ");
    // A Sunday and the Monday after it, while T801Z/901 is sewing.
    QDate d = QDate::currentDate().addDays(11);
    while (d.dayOfWeek() != Qt::Sunday) d = d.addDays(1);
    // The search for a Sunday starts 11 days ahead and ends at most 17 ahead, so the Monday is at
    // most day 18; T801Z/901 runs from day 10 to day 20 and covers both.
    u.DateEdit1->setDate2(d);
    u.DateEdit2->setDate2(d.addDays(1));
    b()->SpeedButton1Click();
    b()->BitBtn3Click();
    ASSERT_TRUE(frmweeklysewingdata);
    // The expected week number is read from the calendar rows of plant SL, although the board is
    // set to ZZ.
    const QString wk = scalar(QStringLiteral("select wkno from tplant_wk52 where tplant='SL' and opt_c=1 and date1='%1'")
                                  .arg(d.toString("yyyy-MM-dd"))).toString();
    EXPECT_EQ(frmweeklysewingdata->findChild<QLabel*>("Label1")->text(), QStringLiteral("週 ") + wk);
    EXPECT_EQ(frmweeklysewingdata->windowTitle(), QStringLiteral("週 ") + wk + QStringLiteral(" 縫合生產之計劃和執控表"));
    const WeekPlanBoard taken = frmweeklysewingdata->boardValues();
    EXPECT_EQ(taken.plant, "ZZ");
    EXPECT_EQ(taken.first, d);
    EXPECT_EQ(taken.last, d.addDays(1));
    frmweeklysewingdata->Close();
    flush();
    EXPECT_FALSE(frmweeklysewingdata);
}

TEST_F(BoardPrintCommands, OrderButtonsOpenTheLastOrdersForm)
{
    BoardControls u = ctl();
    u.Edit2->setEditText("T801Z");
    b()->BitBtn8Click();
    ASSERT_TRUE(frmlastorders);
    EXPECT_EQ(frmlastorders->windowTitle(), "Preparing for Zoda Order(s) Print");
    EXPECT_EQ(frmlastorders->findChild<QLabel*>("Label1")->text(), "Zoda Order(s)");
    frmlastorders->findChild<QPushButton*>("BitBtn1")->click();
    flush();
    const QString text = lastPdf();
    EXPECT_TRUE(text.contains("Zoda 1 Order(s)(Line Work Start Date / ZZ)")) << text.toStdString();
    frmlastorders->Close();
    flush();
    b()->BitBtn5Click();
    EXPECT_EQ(frmlastorders->windowTitle(), "Last Order(s) Print");
    b()->BitBtn4Click();
    EXPECT_TRUE(lastPdf().contains("(Line Work Start Date / ZZ)"));
}
