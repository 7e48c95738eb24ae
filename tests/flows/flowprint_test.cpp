// The flow buttons, the Flow 1 sheet, the print entry points and the transit
// summary, printed to PDF and read back.
#include "tests/flows/flowsfixture.h"

#include "platform/report/report.h"
#include "transit/flows/Tfrmlwosum1.h"
#include "transit/lwo/Tfrmlwo.h"

#include <QPushButton>
#include <QRegularExpression>

using namespace flowstest;

namespace {

class FlowPrintTest : public FlowsTest {
protected:
    void SetUp() override
    {
        FlowsTest::SetUp();
        registerStandIns();
        enterRounds();
    }
    Tfrmlwo* ledger()
    {
        Tfrmlwo* f = open();
        EXPECT_TRUE(f);
        return f;
    }
    // The SET fragment goes into the statement as it stands, so its placeholders must run from :x1
    // in the order of the values. Only TL01/1 is touched.
    void setQn(const QString& sets, const QVariantList& values = {})
    {
        run(QStringLiteral("update tblshedule set %1 where pline='TL01' and seq=1").arg(sets), values);
    }
    // Uses EXPECT because fatal googletest assertions need a function returning void. A wrong name
    // is reported with the name, and the null pointer still goes back to the caller.
    static QPushButton* button(QWidget* f, const char* name)
    {
        auto* b = f->findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_TRUE(b) << name;
        return b;
    }
    // Matches the text anywhere in a line, not just at its start, and the first hit wins. Without
    // a hit the result is empty, so an EXPECT_FALSE on its content also passes when the line is
    // missing; pair it with a positive check.
    static QString lineWith(const QString& text, const QString& start)
    {
        for (const QString& l : pdftext::simpleLines(text))
            if (l.contains(start))
                return l;
        return QString();
    }
};

TEST_F(FlowPrintTest, Flow1ButtonOpensTheViewAndItsPreviewPrintsTheSheet)
{
    // The ex-factory date gets a time of 08:00 on purpose, so that the checks below can show the
    // sheet drops it.
    setQn("flag4 = 'dxx', cstyle = 'STY9', cplan = :x1, cfksrq = :x2, tzlcrq = null, yqlcrq = :x3",
          {day(1), day(3), QDateTime(QDate(2027, 1, 4), QTime(8, 0))});
    run("update tbl_lwo_dt set remarks = 'short on M' where pline='TL01' and seq=1");
    Tfrmlwo* f = ledger();
    QTest::mouseClick(button(f, "BitBtn4"), Qt::LeftButton);
    ASSERT_TRUE(standInView);
    EXPECT_EQ(standInView->windowTitle(), "Flow 1");
    EXPECT_EQ(standInView->Query1->RecordCount(), 3);
    // The rows in the view must carry the stamp of the run this click made, which ties them to
    // this run and not to an earlier one.
    EXPECT_EQ(standInView->Query1->FieldByName("tm")->AsDateTime(), f->runStamp());

    // Bold for quantities above 0, per printed cell of picked column 2.
    QStringList cells;
    // Must be set before Preview, since it collects while the report prints. Counting the second
    // pass alone keeps cells of the first pass out of the list. The suffix records the font: "40b"
    // is a bold 40, "0r" a regular 0.
    f->ppReport2->Detail()->AfterPrint = [&] {
        auto* p = f->ppReport2->Component<ReportLabel>("p02");
        if (f->ppReport2->SecondPass())
            cells << p->Caption + (p->Font.bold() ? "b" : "r");
    };
    standInView->Preview();
    const QString text = printedText();
    EXPECT_EQ(cells, QStringList({"40b", "70b", "0r"}));
    EXPECT_EQ(lineWith(text, "QN Flow 1"), "QN Flow 1/ (Picked - > Transit 1 ) - WIP") << text.toStdString();
    EXPECT_TRUE(text.contains("STY9"));
    EXPECT_TRUE(text.contains("W1 - R1 - 1/1"));
    EXPECT_TRUE(text.contains("2026/03/01"));   // CWO factory start
    // The dates of the QN: the CWO ex-factory date as a date alone, an empty
    // one (QN organized ex-factory) as nothing.
    const QString dates = lineWith(text, "2026/03/01");
    EXPECT_TRUE(dates.contains("2027/01/04")) << dates.toStdString();
    EXPECT_FALSE(dates.contains("2027/01/04 08")) << dates.toStdString();
    EXPECT_FALSE(dates.contains("/ /")) << dates.toStdString();
    EXPECT_FALSE(text.contains("/  /")) << text.toStdString();
    // Three dated columns, with their SEQ numbers.
    EXPECT_EQ(lineWith(text, "26/03/02"), "Size QN Qty 26/03/02 26/03/05 26/03/09 Picked T1 LWO Qty Picked");
    EXPECT_EQ(lineWith(text, "SEQ"), "SEQ 1 0 2 1 0 2 Total Flow Diff");
    // After the QN quantity come picked and T1 for each date, then both totals and both
    // differences. For M: 167 - 70 picked = 97, and 70 - 20 in T1 = 50. For S: 60 + 40 = 100
    // picked leaves 0, and 50 + 45 = 95 in T1 leaves 5.
    EXPECT_EQ(lineWith(text, "M 167"), "M 167 0 0 70 20 0 0 70 20 97 50");
    EXPECT_EQ(lineWith(text, "S 100"), "S 100 60 0 40 50 0 45 100 95 0 5 ✓");
    // Total row: sums, per-column totals, and the marks of "d".
    EXPECT_EQ(lineWith(text, "Total 333"), "Total 333 0 60 0 110 70 0 45 170 115 163 55 b d");
    // Picking is not complete (size M), T1 neither: finishes empty.
    EXPECT_EQ(lineWith(text, "Picked Date"), "Flow Period : Picked Date : - Start 26/03/02 Finish Transit 1 Date : - Start 26/03/05 Finish");
    EXPECT_TRUE(lineWith(text, "Notepad").startsWith("Notepad for flow diff : - short on M"));
    EXPECT_TRUE(text.contains("Represent \"Complete\""));
}

// The finish is the last dated round of a stage, 26/03/05 for picking and 26/03/09 for T1, and it
// prints once the stage's flag is set on the size lines with a quantity. Comparing the end of the
// line also proves that nothing follows an empty finish.
TEST_F(FlowPrintTest, Flow1PeriodFinishesPrintOnlyWhenTheStageIsComplete)
{
    struct Case { bool picked, t1; QString line; };
    const Case cases[] = {
        {true, false, "Picked Date : - Start 26/03/02 Finish 26/03/05 Transit 1 Date : - Start 26/03/05 Finish"},
        {true, true, "Picked Date : - Start 26/03/02 Finish 26/03/05 Transit 1 Date : - Start 26/03/05 Finish 26/03/09"},
    };
    Tfrmlwo* f = ledger();
    for (const Case& c : cases) {
        // Both flags are written in each pass, so no case inherits a state from the one before.
        run("update tbl_lwo set cmp = :x1, cmp1 = :x2 where pline='TL01' and seq=1 and pqty > 0",
            {c.picked ? 1 : 0, c.t1 ? 1 : 0});
        QTest::mouseClick(button(f, "BitBtn4"), Qt::LeftButton);
        standInView->Preview();
        EXPECT_TRUE(lineWith(printedText(), "Picked Date").endsWith(c.line));
    }
}

// Two views are open at once and Flow 2 is run last. The preview from the older Flow 4 view must
// still print its own rows, not those of the latest run.
TEST_F(FlowPrintTest, Flow4ThenFlow2ThenPreviewInTheFlow4ViewPrintsFlow4Rows)
{
    Tfrmlwo* f = ledger();
    QTest::mouseClick(button(f, "BitBtn7"), Qt::LeftButton);
    ASSERT_TRUE(standInView2);
    EXPECT_EQ(standInView2->windowTitle(), "Flow 4");
    QTest::mouseClick(button(f, "BitBtn5"), Qt::LeftButton);
    ASSERT_TRUE(standInView);
    EXPECT_EQ(standInView->windowTitle(), "Flow 2");
    EXPECT_EQ(standInView->Query1->FieldByName("typ")->AsString(), "2");

    standInView2->Preview();
    ASSERT_TRUE(standInT4_1);
    EXPECT_EQ(standInT4_1->Query7->RecordCount(), 3);
    const QString text = printedText();
    EXPECT_EQ(lineWith(text, "Sheet41"), "Sheet41 - Planning");
    // The word boundaries count a 4 standing alone, one for each of the three rows, and leave out
    // the 4 inside "Sheet41" or a longer number.
    EXPECT_EQ(text.count(QRegularExpression("\\b4\\b")), 3) << text.toStdString();
    // The QN summary keeps the stamp of its last run (Flow 2).
    EXPECT_EQ(f->runStamp(), standInView->property(kRunStampProperty).toDateTime());
}

TEST_F(FlowPrintTest, Flow2PrintsItsSecondSheetOnlyWithAnEleventhDate)
{
    Tfrmlwo* f = ledger();
    setQn("flag4 = 'AgKN'");
    // Up to 10 T2 dates: one sheet; 11: two (the second from date 11).
    for (int n : {10, 11}) {
        SCOPED_TRACE(n);
        // Fills the numbered T2 quantity and date columns of one size line with 1 to n April. The
        // second pass rewrites the first ten and adds the eleventh.
        for (int k = 1; k <= n; ++k)
            run(QStringLiteral("update tbl_lwo set pq%1 = 1, pdt%1 = :x1 where pline='TL01' and seq=1 and did=1").arg(k),
                {QDate(2026, 4, k)});
        QTest::mouseClick(button(f, "BitBtn5"), Qt::LeftButton);
        standInView->Preview();
        const QStringList files = Report::redirectedFiles();
        // Without clearing, the second pass would also count the first pass's file. The list was
        // copied before, so it stays usable below.
        Report::clearRedirectedFiles();
        ASSERT_EQ(files.size(), n == 10 ? 1 : 2);
        EXPECT_EQ(lineWith(pdftext::text(files.first()), "Sheet"), "Sheet2 - WIP");
        if (n == 11) {
            EXPECT_EQ(lineWith(pdftext::text(files.last()), "Sheet"), "Sheet21 - WIP");
        }
    }
    // Flow 3 and Flow 4 (three-stage) sheets carry their own state words.
    QTest::mouseClick(button(f, "BitBtn6"), Qt::LeftButton);
    standInView->Preview();
    EXPECT_EQ(lineWith(printedText(), "Sheet"), "Sheet3 - WIP");
}

TEST_F(FlowPrintTest, HubEntryPointKeepsTheCallersTitleAndStamp)
{
    Tfrmlwo* f = QnSummaryForPrints();
    f->loadLedger("TL01", 1);
    const QDateTime tm = QDateTime::currentDateTime();
    // The procedure and the form must get the same stamp, as the caller does the run here instead
    // of a flow button.
    run("execute procedure sp_calc_trans(:x1,:x2,:x3,:x4)", {"TL01", 1, "1", tm});
    f->setRunStamp(tm);
    EXPECT_EQ(f->runStamp(), tm);
    for (const QString& word : {QStringLiteral(" - Finished"), QStringLiteral(" - Planning")}) {
        // The caller's word has to survive the preview; the button path in the first test prints "
        // - WIP" in the same place.
        f->ppReport2->Component<ReportLabel>("title001")->Caption = word;
        f->previewT_1();
        const QString text = printedText();
        EXPECT_EQ(lineWith(text, "QN Flow 1"), "QN Flow 1/ (Picked - > Transit 1 )" + word);
        EXPECT_TRUE(text.contains("26/03/09"));
    }
    EXPECT_FALSE(f->isVisible());
    // The form from the hub entry point belongs to the caller, so the test deletes it.
    delete f;
}

class SummaryPrintTest : public FlowPrintTest {
protected:
    // Stage totals of two size lines: picked 100 / 70, T1 95 / 20 ... and
    // rounds dated in each stage.
    void SetUp() override
    {
        FlowPrintTest::SetUp();
        // These values come on top of the rounds from the base SetUp, which has to run first. The
        // T1 and T2 flags are set on this line alone and the picking flag is not set here, so
        // those stages stay open for the QN as a whole.
        setRow(1, {{"qty", 300}, {"t1b", 90}, {"tsqty", 90}, {"tpqty", 80}, {"pq1", 80}, {"pdt1", day(12)},
                   {"tfqty", 70}, {"fq1", 70}, {"fdt1", day(14)}, {"taql", 60}, {"aq1", 60}, {"adt1", day(13)},
                   {"teqty", 50}, {"eq1", 50}, {"ted1", day(15)}, {"tiqty", 40}, {"cmp1", 1}, {"cmp2", 1}});
        setRow(2, {{"tsqty", 10}, {"tpqty", 5}});
    }
    // Can be called again on the same form: the second call in the test below expects flags and
    // notes changed in the database since the first.
    QString summary(Tfrmlwo* f)
    {
        QTest::mouseClick(button(f, "BitBtn3"), Qt::LeftButton);
        return printedText();
    }
};

TEST_F(SummaryPrintTest, TotalsDiffLinePeriodsAndNotes)
{
    setQn("cwo = 'C7', tzlcrq = null");
    run("update tbl_lwo_dt set t2memo = 'two short', pmemo = 'one carton open' where pline='TL01' and seq=1");
    // Takes the third size line off the print, and its 66 pieces off the QN total: 333 - 66 = 267.
    run("update tbl_lwo set pqty = 0 where pline='TL01' and seq=1 and did=3");
    Tfrmlwo* f = ledger();
    const QString text = summary(f);
    EXPECT_TRUE(text.contains("Qty Note Transit Summary")) << text.toStdString();
    EXPECT_TRUE(text.contains("W1 - C7 - R1 - 1/1"));
    EXPECT_FALSE(lineWith(text, "L ").startsWith("L ")) << "a size line without pqty is not printed";
    // Totals, then each stage against the one before; iPacked and T3 always 0.
    EXPECT_EQ(lineWith(text, "Total"), "Total 800 267 0 0 170 115 90 100 85 85 70 70 60 50 40");
    // Later stage minus earlier one, so a shortage is negative: T1 115 - 170 = -55, served 90 -
    // 115 = -25, sewn 100 - 90 = 10.
    EXPECT_EQ(lineWith(text, "Diff"), "Diff -55 -25 10 -15 0 -15 0 -10 -10 -10");
    // Picked not complete (M), T1 and T2 complete over the printed lines? T1
    // and T2 are complete only on S: finishes empty; AQL always; Ex-fty
    // complete when no shipped line is open.
    EXPECT_EQ(lineWith(text, "Picked Date"),
              "Flow Period : Picked Date : - Start 26/03/02 Finish Transit 1 Date : - Start 26/03/05 Finish "
              "Served Date : - Start Finish Sewn Date : - Start Finish");
    // iPacked and T3 have no dates of their own here; they show the start of T2 and of cPacked.
    EXPECT_EQ(lineWith(text, "Transit 2 Date"),
              "Transit 2 Date : - Start 26/03/12 Finish iPacked Date : - Start 26/03/12 Finish "
              "cPacked Date : - Start 26/03/14 Finish Transit 3 Date : - Start 26/03/14 Finish");
    EXPECT_EQ(lineWith(text, "AQL Date"),
              "AQL Date : - Start 26/03/13 Finish 26/03/13 Ex-fty Date : - Start 26/03/15 Finish "
              "Invoiced Date : - Start Finish");
    // Notes: only the T2 and cPack notes, in that order.
    const int t2 = text.indexOf("T2 diff: two short"), cp = text.indexOf("cPack diff: one carton open");
    // indexOf gives -1 for a missing note, so presence is checked before the order.
    EXPECT_GE(t2, 0);
    EXPECT_GT(cp, t2);
    EXPECT_FALSE(text.contains("Picked diff"));

    // All stages complete: every finish prints.
    run("update tbl_lwo set cmp = 1, cmp1 = 1, cmp2 = 1, cmp3 = 1, cmp4 = 1 where pline='TL01' and seq=1");
    // Adds the three notes still empty, so that all five print and their order can be checked.
    run("update tbl_lwo_dt set remarks = 'r', smemo = 's', aqlmemo = 'a' where pline='TL01' and seq=1");
    const QString done = summary(f);
    EXPECT_TRUE(lineWith(done, "Picked Date").contains("Start 26/03/02 Finish 26/03/05 Transit 1"));
    EXPECT_TRUE(lineWith(done, "Transit 2 Date").endsWith("Transit 3 Date : - Start 26/03/14 Finish 26/03/14"));
    EXPECT_TRUE(lineWith(done, "AQL Date").contains("Ex-fty Date : - Start 26/03/15 Finish 26/03/15"));
    QStringList order;
    for (const char* n : {"Picked diff: r", "Sewn diff: s", "AQL diff: a", "T2 diff: two short", "cPack diff: one"})
        order << QString::number(done.indexOf(QString::fromLatin1(n)));
    QStringList sorted = order;
    // The positions are held as strings and must be compared as numbers; as text, "1000" would
    // sort before "999".
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(order, sorted);
    // Needed beside the order check: a missing first note gives -1, which sorts to the front and
    // would pass as ordered.
    EXPECT_FALSE(order.contains("-1"));
}

TEST_F(SummaryPrintTest, RaziProjectsPrintTheSecondLayout)
{
    run("update tblshedule set j_no = 'XRAZIP' where pline='TL01' and seq=1");
    Tfrmlwo* f = ledger();
    const QString text = summary(f);
    ASSERT_TRUE(frmlwosum1);
    // The second layout has a form of its own, which is created to print but must not appear on
    // screen.
    EXPECT_FALSE(frmlwosum1->isVisible());
    // All three size lines are there, as this test leaves the third one its quantity.
    EXPECT_EQ(frmlwosum1->Query1->RecordCount(), 3);
    EXPECT_TRUE(text.contains("XRAZIP"));
    // The second layout's first column is the RWO quantity, not the CWO one.
    EXPECT_TRUE(text.contains("RWO")) << text.toStdString();
    EXPECT_FALSE(text.contains("CWO")) << text.toStdString();
}

TEST_F(SummaryPrintTest, TheHubPrintsWithNoWindowShown)
{
    Tfrmlwo* f = QnSummaryForPrints();
    f->loadLedger("TL01", 1);
    // Calls the handler directly instead of clicking, since the form is not shown.
    f->BitBtn3Click();
    EXPECT_TRUE(printedText().contains("Qty Note Transit Summary"));
    EXPECT_FALSE(f->isVisible());
    delete f;
}

} // namespace
