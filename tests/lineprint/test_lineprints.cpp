// The Line Profile's prints, driven through the form's buttons and read back from the PDF.
#include "tests/lineinfo/lineinfo_fixture.h"
#include "masterdata/lineinfo/reports/TLineProfilePrints.h"
#include "masterdata/lineinfo/reports/Tfrmscxdy.h"
#include "masterdata/lineinfo/reports/Tfrmtbfx1.h"
#include "platform/format/formatting.h"
#include "tests/common/pdftext.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Runs the Line Profile's reports with Report output redirected to a temporary folder, then reads
// the PDFs back as text. A test sets up its rows with SQL, presses the button a user would press,
// and checks the printed text, the number of files and the messages. The list of redirected files
// is shared state that grows with each print, so tests compare its size or clear it between cases.
// Expected totals are either worked out from the rows set up or asked from the database.
// SpeedButton2 prints one line or opens the summary dialog, depending on the page that is showing.
class LinePrintTest : public LineInfoTest {
protected:
    QTemporaryDir out;
    void SetUp() override
    {
        // The base fixture goes first; the messages are cleared last, so anything recorded during
        // its setup does not count against a test that expects none.
        LineInfoTest::SetUp();
        Report::setRedirectFolder(out.path());
        Report::clearRedirectedFiles();
        MessageService::clear();
    }
    void TearDown() override
    {
        // The print dialog can still be open when a test ends early, so it is closed before the
        // base fixture is torn down.
        if (frmscxdy) frmscxdy->Close();
        // MEROVAN_KEEP_PDF=<folder> keeps the printed files for a look.
        const QString keep = qEnvironmentVariable("MEROVAN_KEEP_PDF");
        // The copy has to happen while the temporary folder still exists. The test's name goes in
        // front so that files of different tests do not collide. QFile::copy does not overwrite,
        // so a file kept from an earlier run stays as it was.
        for (const QString& f : Report::redirectedFiles())
            if (!keep.isEmpty()) QFile::copy(f, keep + "/" + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" + QFileInfo(f).fileName());
        Report::setRedirectFolder(QString());
        LineInfoTest::TearDown();
    }

    // Prints the Line Profile of one line as the Preview button does on a line page.
    QString printProfile(const QString& pline, const std::function<void()>& beforeClick = {})
    {
        Tfrmlineinfo* f = openForm();
        // Closing and opening the table reads its rows again, so the form lists what the test has
        // just written with SQL.
        f->tblline->Close();
        f->tblline->Open();
        // EXPECT is used here because the ASSERT macros return without a value and do not compile
        // in a function that returns a QString.
        EXPECT_TRUE(f->tblline->Locate("pline", pline));
        // Page 1 is the page of a single line. On page 0 the same SpeedButton2 opens the summary
        // dialog instead of printing.
        f->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
        settle();
        const int before = int(Report::redirectedFiles().size());
        // Runs after the form has loaded its rows and before the print, so a test can change the
        // database behind the form's back.
        if (beforeClick) beforeClick();
        click(f, "SpeedButton2");
        EXPECT_EQ(MessageService::texts(), QStringList());
        // Anything but exactly one new file gives an empty string, which callers catch with
        // ASSERT_FALSE(t.isEmpty()).
        if (Report::redirectedFiles().size() != before + 1) return {};
        // simplified() turns line breaks and runs of blanks into single blanks, so an expected
        // phrase is found even where the page wraps it.
        return pdftext::text(Report::redirectedFiles().last()).simplified();
    }

    QString lastPdfText() const
    {
        // The line breaks are kept here, unlike in printProfile, because callers split the text
        // into rows. The empty check is needed, as last() must not be called on an empty list.
        return Report::redirectedFiles().isEmpty() ? QString() : pdftext::text(Report::redirectedFiles().last());
    }
};

TEST_F(LinePrintTest, ProfileOfAKbLine)
{
    // Two learning phases have hours, 40 and 60, and the other eight are 0. The phase figures
    // checked below follow from these values.
    exec("update tblline set workert=38, workero=38, learn1=40, learn2=0, learn3=60, learn4=0, learn5=0, learn6=0, "
         "learn7=0, learn8=0, learn9=0, learn10=0, lactive=1 where pline='T101K'");
    // Takes away the end of one shift period, so the print has to show a period that is open at
    // the end.
    exec("update tbl_shift set et03=null where sftc='K1'");
    exec("insert into line_approval (tplant, usr1, usr2) values ('KB', 'Preparer KB', 'Approver KB')");
    exec("delete from line_shjs where pline='T101K'");   // the demo's ledger of the line left out
    const QString t = printProfile("T101K");
    ASSERT_FALSE(t.isEmpty());
    EXPECT_TRUE(t.contains("Line Profile")) << t.toStdString();
    EXPECT_TRUE(t.contains("- T101K"));
    // The sum starts from the 38 workers set above: 38 + 0.40 + 1.60 + 2.80 = 42.80.
    EXPECT_TRUE(t.contains("+ 0.40 + 1.60 + 2.80 = 42.80")) << t.toStdString();
    EXPECT_TRUE(t.contains("based on line of 20 sect hr / day"));
    // At 20 section hours a day, 40 hours take 2.0 days, from 0.0 to 2.0. The empty phase starts
    // and ends at 2.0, and the 60 hours take 3.0 days, up to 5.0. Together that makes 100 hours in
    // 5.0 days.
    EXPECT_TRUE(t.contains("40 / 2.0 (0.0-2.0)"));
    EXPECT_TRUE(t.contains("0 / 0.0 (2.0-2.0)"));            // a phase of 0 section hours
    EXPECT_TRUE(t.contains("60 / 3.0 (2.0-5.0)"));
    EXPECT_TRUE(t.contains("Total Sect Hr 100 / Total Working Days: 5.0"));
    EXPECT_TRUE(t.contains("(from 1st phase / 100 sect hr)"));
    EXPECT_TRUE(t.contains("This Factory(incl 3 workshops):"));
    // The KB print carries 9226/7 and the SL print in the next test 9226/6, so each test also
    // checks that the other factory's text is absent.
    EXPECT_TRUE(t.contains("9226/7"));
    EXPECT_FALSE(t.contains("9226/6"));
    EXPECT_FALSE(t.contains("OT2"));                          // hidden for KB
    EXPECT_TRUE(t.contains("OT1"));
    EXPECT_TRUE(t.contains("17:00 -"));                       // a period without an end time
    EXPECT_TRUE(t.contains("07:30 - 11:30"));
    // The SL print counts 6 of these. KB hides the OT2 row, and its Sunday cell goes with it,
    // which leaves 5.
    EXPECT_EQ(t.count("n.a."), 5);                           // Sunday, OT2 row hidden
    EXPECT_TRUE(t.contains("Curr LB On-Std % (W/Ave) 0.00")); // no ledger rows in 90 days
    EXPECT_TRUE(t.contains("Curr LB Opt Perf % (W/Ave) 0.00"));
    // The names come from the line_approval row inserted for KB: usr1 prepares and usr2 approves.
    EXPECT_TRUE(t.contains("Prepared by Preparer KB"));
    EXPECT_TRUE(t.contains("Approved by Approver KB"));
    EXPECT_TRUE(t.contains("Page 1 of 1") || t.contains("1 of 1"));
}

TEST_F(LinePrintTest, ProfileOfAnSlLineWithLedgerAndRun)
{
    exec("update tblline set workert=46, workero=50, ysjhl=90, lactive=1 where pline='T001U'");
    exec("delete from line_shjs where pline='T001U'");   // the demo's ledger of the line left out: only the rows below
    // All dates are counted from today, so the rows stay inside or outside the 90 days whenever
    // the test is run.
    const QDate today = QDate::currentDate();
    exec(QStringLiteral("insert into tblshedule (pline, seq, sopno, ordline, acol, yzh, cfksrq, cfksjs, cfwcrq, cfwcjs) "
                        "values ('T001U', 9001, 'SO1', 1, 'C1', 0, '%1', 4, '%2', 10)")
             .arg(today.addDays(-10).toString("yyyy-MM-dd"), today.addDays(20).toString("yyyy-MM-dd")));
    exec(QStringLiteral("insert into line_shjs (pline, seq, dseq, flag, dt1, csect, ceot, eff1, eff2) "
                        "values ('T001U', 9001, 1, '0', '%1', 20, 4, 80, 90)").arg(today.addDays(-5).toString("yyyy-MM-dd")));
    // This row is 200 days old and must be left out. If it counted, its 91 and 60 would pull the
    // averages away from the 80.00 and 90.00 expected below.
    exec(QStringLiteral("insert into line_shjs (pline, seq, dseq, flag, dt1, csect, ceot, eff1, eff2) "
                        "values ('T001U', 9001, 2, '0', '%1', 24, 0, 91, 60)").arg(today.addDays(-200).toString("yyyy-MM-dd")));
    const QString t = printProfile("T001U");
    ASSERT_FALSE(t.isEmpty());
    // The first sum starts from workert: 46 + 0.50 + 3.50 + 3.00 = 53.00. The second starts from
    // workero: 50 + 1.09 + 3.26 + 3.26 = 57.61. Different values in the two columns show which one
    // feeds which sum.
    EXPECT_TRUE(t.contains("+ 0.50 + 3.50 + 3.00 = 53.00")) << t.toStdString();
    EXPECT_TRUE(t.contains("+ 1.09 + 3.26 + 3.26 = 57.61"));
    EXPECT_TRUE(t.contains("based on line of 24 sect hr / day"));
    EXPECT_TRUE(t.contains("This Factory(incl 7 workshops):"));
    EXPECT_TRUE(t.contains("9226/6"));
    EXPECT_FALSE(t.contains("9226/7"));
    EXPECT_TRUE(t.contains("OT2"));
    EXPECT_EQ(t.count("n.a."), 6);                           // Sunday
    EXPECT_TRUE(t.contains("Curr LB On-Std % (W/Ave) 80.00"));   // only the rows of the last 90 days
    EXPECT_TRUE(t.contains("Curr LB Opt Perf % (W/Ave) 90.00"));
    EXPECT_TRUE(t.contains("Def LB Opt Perf % (W/Ave) 87.30"));
    // The order started ten days ago with cfksjs 4, so the print calls it an actual start and
    // shows the hours as 4.0.
    EXPECT_TRUE(t.contains("Actual start date/sect hr " + today.addDays(-10).toString("yyyy-MM-dd") + "/4.0"));
    // With no names between them the two captions meet once the blanks are collapsed. That is how
    // the missing signers show up in the text.
    EXPECT_TRUE(t.contains("Prepared by Approved by"));          // no signers for SL
}

TEST_F(LinePrintTest, ActiveLineStartingTodayOrLaterHasNoStartDate)
{
    exec("update tblline set lactive=1 where pline='T002U'");
    exec("delete from tblshedule where pline='T002U'");   // its only QN is the one below
    // Today is the edge case. A start ten days ago is printed as actual in the test above, but a
    // start today does not count as begun, so just the planning caption may appear.
    exec(QStringLiteral("insert into tblshedule (pline, seq, sopno, ordline, acol, yzh, cfksrq, cfksjs) "
                        "values ('T002U', 9001, 'SO1', 1, 'C1', 0, '%1', 4)").arg(QDate::currentDate().toString("yyyy-MM-dd")));
    const QString t = printProfile("T002U");
    ASSERT_FALSE(t.isEmpty());
    EXPECT_FALSE(t.contains("Actual start date/sect hr")) << t.toStdString();
    EXPECT_TRUE(t.contains("Planning start date/sect hr"));
}

TEST_F(LinePrintTest, InactiveLineTakesStartAndEndFromTheLog)
{
    // An order that started 30 days ago would give an active line its start date. It is here to
    // show that an inactive line ignores it.
    exec(QStringLiteral("insert into tblshedule (pline, seq, sopno, ordline, acol, yzh, cfksrq, cfksjs) "
                        "values ('T001U', 9001, 'SO1', 1, 'C1', 0, '%1', 4)")
             .arg(QDate::currentDate().addDays(-30).toString("yyyy-MM-dd")));
    // The line turns inactive after the form listed it; the print re-reads it by its code.
    const QString t = printProfile("T001U", [this] { exec("update tblline set lactive=0 where pline='T001U'"); });
    ASSERT_FALSE(t.isEmpty());
    // The 2019 dates and the hours 12.0 and 24.0 come from the log of T001U. The order would have
    // given a date 30 days back and 4.0.
    EXPECT_TRUE(t.contains("Actual start date/sect hr 2019-03-04/12.0")) << t.toStdString();
    EXPECT_TRUE(t.contains("Projected end date/sect hr 2019-03-31/24.0"));
}

TEST_F(LinePrintTest, WorkforceSummaryGroupsByLineType)
{
    // Everything but three lines is made inactive, because the report prints active lines and the
    // expected text below is complete.
    exec("update tblline set lactive=0 where tplant<>'SL'");
    exec("update tblline set lactive=0 where tplant='SL' and pline not in ('T001U','T002U','T011B')");
    exec("update tblline set ltype='A', workert=30, workero=30, gy=0 where pline='T001U'");
    // gy is kept equal to workero minus workert: 27 - 30 = -3 here, and 25 - 20 = +5 for T011B.
    exec("update tblline set ltype='A', workert=30, workero=27, gy=-3 where pline='T002U'");
    exec("update tblline set ltype='B', workert=20, workero=25, gy=5, tshop='3B' where pline='T011B'");
    Tfrmlineinfo* f = openForm();
    click(f, "SpeedButton9");
    EXPECT_EQ(MessageService::texts(), QStringList());
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QStringList l = pdftext::simpleLines(lastPdfText());
    // The whole page is compared, so order, grouping and stray rows are covered as well. Type A
    // adds up to 60 and 57, which is -3; type B to 20 and 25, which is +5; the total is 80 and 82,
    // so +2. A difference of zero prints as "+0".
    const QStringList expected = {
        "Line Profile - dSWF Summary",
        "Factory Workshop Line #",
        "Workshop Line Default Current Over / Shortage",
        "3A T001U 30 30 +0",
        "3A T002U 30 27 -3",
        "Sub-total # of lines:2 ttl default dSWF: 60 ttl current dSWF: 57 ttl over/shortage: -3",
        "Workshop Line Default Current Over / Shortage",
        "3B T011B 20 25 +5",
        "Sub-total # of lines:1 ttl default dSWF: 20 ttl current dSWF: 25 ttl over/shortage: +5",
        "Total: # of lines: 3 ttl default dSWF: 80 ttl current dSWF: 82 ttl over/shortage: +2",
    };
    EXPECT_EQ(l, expected);
}

TEST_F(LinePrintTest, WorkforceSummaryCaptionsFromTheLineAndNothingForInactive)
{
    Tfrmlineinfo* f = openForm();
    auto* edit3 = ctl<QLineEdit>(f, "Edit3");
    // Just the line box is filled. The factory SL and workshop 3B in the caption must therefore
    // come from the line itself.
    edit3->setText("T011B");
    click(f, "SpeedButton9");
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    EXPECT_TRUE(pdftext::simpleLines(lastPdfText()).contains("Factory SL Workshop 3B Line # T011B"))
        << lastPdfText().toStdString();
    exec("update tblline set lactive=0 where pline='T011B'");
    click(f, "SpeedButton9");
    EXPECT_EQ(Report::redirectedFiles().size(), 1);   // only inactive lines: no preview, no message
    EXPECT_EQ(MessageService::count(), 0);
    ctl<QLineEdit>(f, "Edit1")->setText("S'L");       // a quote in a filter box is quoted, not an error
    click(f, "SpeedButton9");
    EXPECT_EQ(Report::redirectedFiles().size(), 1);
    // The count covers all the clicks of this test, so neither the empty results nor the quote may
    // have raised a message.
    EXPECT_EQ(MessageService::count(), 0);
}

// The factory, workshop and line boxes each narrow the summary, its totals
// and its captions; a workshop code shared by two factories tells the
// workshop filter from the factory filter.
TEST_F(LinePrintTest, WorkforceSummaryFilters)
{
    exec("update tblline set lactive=0");
    exec("update tblline set lactive=1 where pline in ('T001U','T002U','T011B','T101K')");
    // T101K belongs to KB but now shares workshop 3A with the SL lines, so a filter on the
    // workshop alone has to bring lines of both factories.
    exec("update tblline set tshop='3A' where pline='T101K'");
    // One run of the report: the text of the three boxes, the lines expected in print order, and
    // the caption row. An empty list of lines means that no file may be made.
    struct Case {
        const char* fty;
        const char* shop;
        const char* line;
        QStringList lines;     // listed, in order; empty: nothing printed
        const char* captions;  // the header's factory / workshop / line
    };
    // The filters apply together, so KB with T001U, a line of SL, finds nothing. With 3A alone the
    // caption names KB, the factory of the first line listed; with no filter the three captions
    // stay blank.
    const Case cases[] = {
        {"", "", "", {"T101K", "T001U", "T002U", "T011B"}, "Factory Workshop Line #"},
        {"SL", "", "", {"T001U", "T002U", "T011B"}, "Factory SL Workshop Line #"},
        {"", "3A", "", {"T101K", "T001U", "T002U"}, "Factory KB Workshop 3A Line #"},
        {"SL", "3A", "", {"T001U", "T002U"}, "Factory SL Workshop 3A Line #"},
        {"", "", "T011B", {"T011B"}, "Factory SL Workshop 3B Line # T011B"},
        {"SL", "3B", "T011B", {"T011B"}, "Factory SL Workshop 3B Line # T011B"},
        {"KB", "", "T001U", {}, ""},
        {"", "3B", "T001U", {}, ""},
    };
    Tfrmlineinfo* f = openForm();
    const QStringList all = {"T001U", "T002U", "T011B", "T101K"};
    for (const Case& c : cases) {
        const QString name = QString("[%1|%2|%3]").arg(c.fty, c.shop, c.line);
        ctl<QLineEdit>(f, "Edit1")->setText(c.fty);
        ctl<QLineEdit>(f, "Edit2")->setText(c.shop);
        ctl<QLineEdit>(f, "Edit3")->setText(c.line);
        // Clearing the list for each case lets the size checks below speak of this case alone.
        Report::clearRedirectedFiles();
        click(f, "SpeedButton9");
        EXPECT_EQ(MessageService::count(), 0) << name.toStdString();
        if (c.lines.isEmpty()) {
            EXPECT_TRUE(Report::redirectedFiles().isEmpty()) << name.toStdString();
            continue;
        }
        ASSERT_EQ(Report::redirectedFiles().size(), 1) << name.toStdString();
        const QStringList l = pdftext::simpleLines(lastPdfText());
        QStringList listed;
        // The line code is the second word of a detail row, as in "3A T001U 30 30 +0". A caption
        // row such as "Factory SL Workshop 3B Line # T011B" has SL there and is not counted.
        // value(1) gives an empty string for rows of one word.
        for (const QString& row : l)
            for (const QString& line : all)
                if (row.split(' ').value(1) == line) listed << line;
        EXPECT_EQ(listed, c.lines) << name.toStdString();
        EXPECT_TRUE(l.contains(QString::fromLatin1(c.captions))) << name.toStdString() << "\n" << l.join("\n").toStdString();
        // The blank after the number is part of the match, so a total of 1 line is not mistaken
        // for 10 or more.
        const QString total = QString("Total: # of lines: %1 ").arg(c.lines.size());
        EXPECT_TRUE(std::any_of(l.begin(), l.end(), [&](const QString& r) { return r.startsWith(total); }))
            << name.toStdString() << "\n" << l.join("\n").toStdString();
    }
}

TEST_F(LinePrintTest, AdaptabilityReportOfTheLinesFactory)
{
    // Adaptability is removed from all lines first, so the report rests on just the three lines
    // set below.
    exec("update tblline set adpt=null");
    exec("update tblline set lactive=1, ldesc='DADU', ttype='K', adpt=80, workert=30 where pline='T101K'");
    exec("update tblline set lactive=1, ldesc='DADU', ttype='K', adpt=90, workert=10 where pline='T102K'");
    exec("update tblline set lactive=1, ldesc='ZED', ttype='B', adpt=90, workert=20 where pline='T111B'");
    Tfrmlineinfo* f = openForm();
    f->tblline->Close();
    f->tblline->Open();
    // The report covers the factory of the current line, so standing on T101K gives the KB report.
    ASSERT_TRUE(f->tblline->Locate("pline", "T101K"));
    click(f, "SpeedButton12");
    EXPECT_EQ(MessageService::texts(), QStringList());
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QStringList l = pdftext::simpleLines(lastPdfText());
    EXPECT_TRUE(l.contains("Factory KB")) << l.join("\n").toStdString();
    // The distinct adaptability values become the column heads, in rising order.
    EXPECT_TRUE(l.join("\n").contains("80.00 90.00"));
    // DADU has one line at 80 and one at 90, two in all. Weighted by workert that is (80 * 30 + 90
    // * 10) / 40 = 82.50; a plain average would give 85.00.
    EXPECT_TRUE(l.contains("DADU K 1 1 2 82.50")) << l.join("\n").toStdString();   // weighted by stationed wf
    EXPECT_TRUE(l.contains("ZED B 0 1 1 90.00"));
    // A second run writes its own rows; each print shows only its run.
    click(f, "SpeedButton12");
    ASSERT_EQ(Report::redirectedFiles().size(), 2);
    // Both runs leave their rows in tbl_lc_adpt under their own tm. If the print did not filter by
    // it, DADU would show up twice.
    EXPECT_EQ(pdftext::text(Report::redirectedFiles().last()).count("DADU"), 1);
    EXPECT_EQ(db("select count(distinct tm) from tbl_lc_adpt").toInt(), 2);
    // Runs clear their stamp first and drop runs older than a week.
    exec("insert into tbl_lc_adpt(tm,cust,ptyp) values(dateadd(-8 day to current_timestamp),'OLD','B')");
    const QString stamp = "'2030-01-01 10:00:00'";
    // The procedure is called directly with a fixed stamp, so that it can be run twice on the same
    // one. An equal row count after the second call shows that the old rows were cleared and not
    // doubled.
    exec("execute procedure sp_gen_lcadpt(" + stamp + ",'KB')");
    const int rows = db("select count(*) from tbl_lc_adpt where tm=" + stamp).toInt();
    EXPECT_GT(rows, 0);
    exec("execute procedure sp_gen_lcadpt(" + stamp + ",'KB')");
    EXPECT_EQ(db("select count(*) from tbl_lc_adpt where tm=" + stamp).toInt(), rows);
    EXPECT_EQ(db("select count(*) from tbl_lc_adpt where cust='OLD'").toInt(), 0);
    // Three stamps are left: the two prints and the fixed one. The row that was eight days old
    // would have been a fourth.
    EXPECT_EQ(db("select count(distinct tm) from tbl_lc_adpt").toInt(), 3);
    // A factory without lines of any adaptability: no preview, no message.
    exec("update tblline set adpt=null where tplant='KB'");
    click(f, "SpeedButton12");
    EXPECT_EQ(Report::redirectedFiles().size(), 2);
    EXPECT_EQ(MessageService::count(), 0);
}

TEST_F(LinePrintTest, SummaryDialogCriteriaAndClosingLine)
{
    exec("update tblline set workert=60, workero=58 where pline='T001U'");
    // The two updates give shortages of 2 and 3 workers, so the total of over and shortage checked
    // below is not zero by chance of the data.
    exec("update tblline set workert=60, workero=57, sectox=99 where pline='T101K'");
    exec("update tblline set tshop='' where pline='T002U'");   // lines without a workshop never appear
    Tfrmlineinfo* f = openForm();
    // On page 0 the button opens the dialog with the criteria; nothing is printed until its
    // BitBtn1 is pressed.
    f->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(0);
    click(f, "SpeedButton2");
    ASSERT_TRUE(frmscxdy);
    Tfrmscxdy* d = frmscxdy;
    EXPECT_TRUE(d->isVisible());
    EXPECT_GT(ctl<QComboBox>(d, "ComboBox4")->count(), 0);
    click(d, "BitBtn1");
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QString t = lastPdfText();
    const QString s = t.simplified();
    EXPECT_TRUE(s.contains("Line Profile Summary")) << t.toStdString();
    EXPECT_FALSE(s.contains("T002U"));
    // This also guards the loop below, which would pass without a check if no row held T101K.
    EXPECT_TRUE(s.contains("T101K"));
    // The KB line shows "na" for OT2.
    for (const QString& line : pdftext::simpleLines(t))
        if (line.contains("T101K")) { EXPECT_TRUE(line.contains(" na ")) << line.toStdString(); }
    // The expected figures come from the database under the conditions the report is expected to
    // use: lines with a workshop, in the factories SL and KB. The test thus holds when the demo
    // data changes.
    const int active = db("select count(*) from tblline where tshop>'' and tplant in ('SL','KB') and lactive=1").toInt();
    const int inactive = db("select count(*) from tblline where tshop>'' and tplant in ('SL','KB') and lactive=0").toInt();
    const int n1 = db("select sum(workert) from tblline where tshop>'' and tplant in ('SL','KB')").toInt();
    const int n2 = db("select sum(workero) from tblline where tshop>'' and tplant in ('SL','KB')").toInt();
    EXPECT_TRUE(s.contains(QStringLiteral("# of lines: Active: %1 Inactive: %2 Ttl: %3 Ttl of stationed wf: %4 "
                                          "Ttl of curr wf: %5 Ttl over/shortage wf: %6")
                               .arg(active).arg(inactive).arg(active + inactive).arg(n1).arg(n2).arg(n2 - n1)))
        << s.toStdString();
    EXPECT_TRUE(s.contains("SBKB & SBSL are scheduling buffer pools"));

    // Option "Active" with the factory KB: the title and an inactive count of 0.
    ctl<QRadioButton>(d, "xh1_1")->setChecked(true);
    ctl<QComboBox>(d, "ComboBox4")->setEditText("KB");
    click(d, "BitBtn1");
    // The file list is not cleared between the prints of this test, so the second report makes it
    // 2. The searches without a match below must leave it there.
    ASSERT_EQ(Report::redirectedFiles().size(), 2);
    const QString s2 = lastPdfText().simplified();
    EXPECT_TRUE(s2.contains("Factory's Line profile - Active")) << s2.toStdString();
    EXPECT_TRUE(s2.contains("Inactive: 0"));
    // T001U belongs to SL, so its absence shows that the factory criterion was applied along with
    // the option.
    EXPECT_FALSE(s2.contains("T001U"));
    // No line matches: no preview, no message.
    ctl<QComboBox>(d, "ComboBox1")->setEditText("NO SUCH CUSTOMER");
    click(d, "BitBtn1");
    EXPECT_EQ(Report::redirectedFiles().size(), 2);
    // The customer is added to the criteria already set. An empty result ends quietly, with
    // neither a file nor a message.
    EXPECT_EQ(MessageService::count(), 0);
    // A quote in a criterion is bound as text, never breaks the statement.
    ctl<QComboBox>(d, "ComboBox1")->setEditText("O'NEIL");
    click(d, "BitBtn1");
    EXPECT_EQ(Report::redirectedFiles().size(), 2);
    EXPECT_EQ(MessageService::count(), 0);
}

// Needs neither form nor database, so it is a plain TEST without the fixture. A missing time
// leaves its place empty but keeps the dash with its blanks, so "17:00 - " ends in a blank.
TEST(LinePrintPeriods, PeriodText)
{
    EXPECT_EQ(TLineProfilePrints::periodText(QTime(7, 30), QTime(11, 30)), "07:30 - 11:30");
    EXPECT_EQ(TLineProfilePrints::periodText(QTime(17, 0), QVariant()), "17:00 - ");
    EXPECT_EQ(TLineProfilePrints::periodText(QVariant(), QVariant()), " - ");
}

// The hidden options of the print dialog, driven as the code would: the
// weekly capacity report and the capacity of one line read into the chart form.
TEST_F(LinePrintTest, HiddenCapacityOptionsOfThePrintDialog)
{
    // The dialog is opened directly here, without going through the Line Profile form. The hidden
    // options can still be set from code, since setChecked does not depend on visibility.
    Tfrmscxdy* d = OpenLineProfilePrintDialog();
    settle();
    ASSERT_TRUE(d);
    EXPECT_FALSE(ctl<QRadioButton>(d, "opt2")->isVisible());
    const int y = QDate::currentDate().year();
    // opt2: the period defaults to the current year; workshop 3A only
    ctl<QRadioButton>(d, "opt2")->setChecked(true);
    ctl<QComboBox>(d, "ComboBox2")->setEditText("3A");
    click(d, "BitBtn1");
    EXPECT_EQ(MessageService::texts(), QStringList());
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QStringList l = pdftext::simpleLines(lastPdfText());
    EXPECT_TRUE(l.contains(QString::fromUtf8("生產線產能報表"))) << l.join("\n").toStdString();
    EXPECT_TRUE(l.join("\n").contains("Workshop 3A")) << l.join("\n").toStdString();
    const QVariant firstWeek = db(QString("select min(wkno) from week52 b join tblline a on a.pline=b.line "
                                          "where a.tshop='3A' and a.pline='T001U' and b.date1>='%1-01-01' and b.date1<='%1-12-31'").arg(y));
    // Without calendar rows for this year min() gives null, which toInt() would turn into week 0.
    // The assertion stops the test before that.
    ASSERT_FALSE(firstWeek.isNull());
    // The capacity of a week is the sum over its calendar rows of secto times workert, limited to
    // the current year like the report's default period.
    const double cap = db(QString("select sum(b.secto*b.workert) from week52 b where b.line='T001U' and b.wkno=%1 "
                                  "and b.date1>='%2-01-01' and b.date1<='%2-12-31'").arg(firstWeek.toInt()).arg(y)).toDouble();
    // The number is formatted with thousands separators before the search, so that it reads as it
    // does on the page.
    EXPECT_TRUE(l.join("\n").contains(QString("3A T001U %1 %2").arg(firstWeek.toInt()).arg(FormatFloat("#,0;-#,0", cap))))
        << l.join("\n").toStdString();
    EXPECT_FALSE(l.join("\n").contains("T011B"));   // workshop 3B

    // opt3: a line is needed; the rows go to the chart form, nothing is shown
    ctl<QRadioButton>(d, "opt3")->setChecked(true);
    click(d, "BitBtn1");
    // Edit1 is still empty at the first click, so the dialog asks for a line and goes no further.
    // The second click, with T001U filled in, does the work.
    EXPECT_EQ(MessageService::last().text, QString::fromUtf8("請選擇拉名!"));
    ctl<QLineEdit>(d, "Edit1")->setText("T001U");
    click(d, "BitBtn1");
    ASSERT_TRUE(frmtbfx1);
    EXPECT_FALSE(frmtbfx1->isVisible());
    // The chart form gets one record per week number of the year, which is why the count takes
    // distinct weeks and not calendar rows.
    EXPECT_EQ(frmtbfx1->Query1->RecordCount(),
              db(QString("select count(distinct wkno) from week52 where line='T001U' and date1>='%1-01-01' and date1<='%1-12-31'").arg(y)).toInt());
    // Still the one file from opt2: opt3 loads the chart form and prints nothing.
    EXPECT_EQ(Report::redirectedFiles().size(), 1);
    d->Close();
    settle();
    // The chart form was never shown, so a user could not close it. It has to go together with the
    // dialog that made it.
    EXPECT_FALSE(frmtbfx1);
}

} // namespace
