// The banded engine on small layouts, checked on the PDF it writes.
#include "platform/report/report.h"
#include "tests/report/pdfread.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsView>
#include <QScrollBar>
#include <QImage>
#include <QPrintPreviewWidget>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// These tests need no database: rows come from a MemoryPipeline and results are read back from
// files in a temporary folder that is deleted with the fixture.
class ReportEngineTest : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    // A test that prints twice and wants to keep both results has to pass a second name, since the
    // default is the same path each time.
    QString pdf(const QString& name = QStringLiteral("out.pdf")) const { return tmp.filePath(name); }

    // Rows: grp, name, qty
    MemoryPipeline* groupedRows(QObject* owner)
    {
        // The quantities add up to 6.5 for A and 30 for B, so 36.5 in all. Other tests compare
        // against these sums, so a changed row here changes their expected text.
        auto* p = new MemoryPipeline(owner, QStringLiteral("ppDBPipeline1"));
        p->setFields({QStringLiteral("grp"), QStringLiteral("name"), QStringLiteral("qty")});
        p->addRow({"A", "apple", 1.5});
        p->addRow({"A", "apricot", 2});
        p->addRow({"A", "avocado", 3});
        p->addRow({"B", "banana", 10});
        p->addRow({"B", "blueberry", 20});
        return p;
    }

    // Detail rows "row 001" … with a group key per block of `perGroup` rows.
    MemoryPipeline* numberedRows(QObject* owner, int n, int perGroup)
    {
        auto* p = new MemoryPipeline(owner, QStringLiteral("ppDBPipeline1"));
        p->setFields({QStringLiteral("grp"), QStringLiteral("name")});
        // Rows count from 1 and the division rounds down: with 9 per group, row 9 gives 8 / 9 + 1
        // = 1 and row 10 gives 9 / 9 + 1 = 2. The fixed width of three digits keeps a search for
        // "row 001" from hitting another row. A group size above n puts all the rows in G01, and
        // zero is not allowed.
        for (int i = 1; i <= n; ++i)
            p->addRow({QStringLiteral("G%1").arg((i - 1) / perGroup + 1, 2, 10, QLatin1Char('0')),
                       QStringLiteral("row %1").arg(i, 3, 10, QLatin1Char('0'))});
        return p;
    }

    // Pages count from 1, so 0 is free to mean that the text is on none of them. With several
    // matches the first page wins.
    static int pageOf(const QStringList& pages, const QString& needle)
    {
        for (int i = 0; i < pages.size(); ++i)
            if (pages[i].contains(needle)) return i + 1;
        return 0;
    }
};

TEST_F(ReportEngineTest, GroupBreaksSubTotalsAndRunningTotalReset)
{
    Report r(nullptr, QStringLiteral("ppReport1"));
    r.setPipeline(groupedRows(&r));
    r.Header()->Height = 10;
    r.Header()->addLabel(QStringLiteral("title001"), QStringLiteral("Fruit list"), 0, 0, 60, 6);
    ReportGroup* g = r.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("grp"));
    g->Header()->Height = 6;
    g->Header()->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Group:"), 0, 0, 20, 5);
    g->Header()->addDBText(QStringLiteral("ppDBText1"), QStringLiteral("grp"), 25, 0, 20, 5);
    r.Detail()->Height = 5;
    r.Detail()->addDBText(QStringLiteral("ppDBText2"), QStringLiteral("name"), 10, 0, 40, 5);
    r.Detail()->addDBText(QStringLiteral("ppDBText3"), QStringLiteral("qty"), 60, 0, 20, 5, QStringLiteral("#,0.00"));
    // No calculation type is set here, and the expected lines show that the default is a sum.
    // Placed in the detail band, it prints the value reached so far: 1.50, 3.50, 6.50.
    auto* running = r.Detail()->add<ReportDBCalc>(QStringLiteral("ppDBCalc1"), 100, 0, 30, 5);
    running->DataField = QStringLiteral("qty");
    running->DisplayFormat = QStringLiteral("'run='#,0.00");
    // Without the reset, banana would continue from 6.50 and print 16.50.
    running->ResetGroup = g;
    g->Footer()->Height = 6;
    g->Footer()->addLabel(QStringLiteral("line0002"), QStringLiteral("Sub-total"), 0, 0, 30, 5);
    auto* sub = g->Footer()->add<ReportDBCalc>(QStringLiteral("ppDBCalc2"), 60, 0, 30, 5);
    sub->DataField = QStringLiteral("qty");
    sub->DisplayFormat = QStringLiteral("#,0.00");
    sub->ResetGroup = g;
    auto* cnt = g->Footer()->add<ReportDBCalc>(QStringLiteral("ppDBCalc3"), 100, 0, 30, 5);
    // A count needs no DataField, as it goes by rows and not by values.
    cnt->DBCalcType = ReportDBCalc::Count;
    // Text in single quotes is printed as it stands and the rest is the number mask, so 3 comes
    // out as n=3.
    cnt->DisplayFormat = QStringLiteral("'n='0");
    cnt->ResetGroup = g;
    r.Summary()->Height = 6;
    r.Summary()->addLabel(QStringLiteral("line002"), QStringLiteral("Grand total"), 0, 0, 30, 5);
    // No reset group is set, so this one runs over both groups: 6.50 + 30.00.
    auto* grand = r.Summary()->add<ReportDBCalc>(QStringLiteral("ppDBCalc4"), 60, 0, 30, 5);
    grand->DataField = QStringLiteral("qty");
    grand->DisplayFormat = QStringLiteral("#,0.00");

    // A footer handler reads the current row: the last row of its group.
    QStringList footerRows;
    // The footer prints once per pass, so without the test for the second pass each name would be
    // collected twice. The pipeline still gives the last row of the closing group, not the first
    // row of the next.
    g->Footer()->BeforePrint = [&] {
        if (r.SecondPass()) footerRows << r.Pipeline()->Value("name").toString();
    };

    ASSERT_TRUE(r.PrintToPdf(pdf()));
    const QStringList l = pdfread::simpleLines(pdfread::text(pdf()));
    const QStringList expected = {
        "Fruit list",
        "Group: A",
        "apple 1.50 run=1.50",
        "apricot 2.00 run=3.50",
        "avocado 3.00 run=6.50",
        "Sub-total 6.50 n=3",
        "Group: B",
        "banana 10.00 run=10.00",       // running total reset by the group
        "blueberry 20.00 run=30.00",
        "Sub-total 30.00 n=2",
        "Grand total 36.50",
    };
    EXPECT_EQ(l, expected);
    EXPECT_EQ(footerRows, (QStringList{"avocado", "blueberry"}));
}

TEST_F(ReportEngineTest, PageNumberAndPageCountAcrossPages)
{
    Report r(nullptr, QStringLiteral("ppReport1"));
    // At 5 mm each, 150 rows take 750 mm, more than the 594 mm of two A4 sheets on end, which is
    // why at least three pages are expected.
    r.setPipeline(numberedRows(&r, 150, 1000));
    r.Header()->Height = 8;
    auto* pg = r.Header()->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 150, 0, 40, 5);
    // This prints "Page 1 of 3" style text. The total is known only after all the rows have been
    // laid out once, so it depends on the first pass.
    pg->VarType = ReportSystemVariable::PageNoDesc;
    auto* date = r.Header()->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 0, 0, 40, 5);
    date->VarType = ReportSystemVariable::PrintDate;
    date->DisplayFormat = QStringLiteral("yyyy-MM-dd");
    r.Detail()->Height = 5;
    r.Detail()->addDBText(QStringLiteral("ppDBText1"), QStringLiteral("name"), 0, 0, 40, 5);
    r.Footer()->Height = 6;
    auto* no = r.Footer()->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable3"), 0, 0, 40, 5);
    no->VarType = ReportSystemVariable::PageNo;

    std::vector<int> passesSeen;
    // The handler runs for each row but records the pass number only when it changes, so two
    // passes leave just 1 and 2 instead of 300 entries.
    r.Detail()->BeforePrint = [&] { if (passesSeen.empty() || passesSeen.back() != r.CurrentPass()) passesSeen.push_back(r.CurrentPass()); };

    ASSERT_TRUE(r.PrintToPdf(pdf()));
    const QStringList pages = pdfread::pages(pdf());
    const int n = int(pages.size());
    // The loop and the check on the last row make sense only for a report of several pages, so the
    // test stops here otherwise.
    ASSERT_GE(n, 3);
    EXPECT_EQ(r.PageCount(), n);
    for (int i = 0; i < n; ++i) {
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(n))) << i;
        EXPECT_TRUE(pages[i].contains(QDate::currentDate().toString("yyyy-MM-dd")));
        // The footer holds nothing but the bare page number, so that number must be the last line
        // of its page.
        EXPECT_EQ(pdfread::simpleLines(pages[i]).last(), QString::number(i + 1));
    }
    EXPECT_EQ(passesSeen, (std::vector<int>{1, 2}));
    EXPECT_EQ(pageOf(pages, "row 001"), 1);
    EXPECT_EQ(pageOf(pages, "row 150"), n);
}

// Pages go to the PDF while the next ones are laid out: a handler that fails
// half-way stops the print with its error, the pages laid out before it stay
// in a readable file, and the next print runs whole.
TEST_F(ReportEngineTest, AHandlerFailingHalfWayStopsThePrintWithTheDrawnPagesKept)
{
    Report r(nullptr, QStringLiteral("ppReport1"));
    r.setPipeline(numberedRows(&r, 300, 1000));
    r.Header()->Height = 8;
    r.Header()->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 150, 0, 40, 5)->VarType =
        ReportSystemVariable::PageNoDesc;
    r.Detail()->Height = 5;
    r.Detail()->addDBText(QStringLiteral("ppDBText1"), QStringLiteral("name"), 0, 0, 40, 5);
    // The row counter is raised before it is compared, so it is never 0 and a failAt of 0 means
    // that no row fails.
    int failAt = 0, row = 0;
    // The counter starts again with each print, which makes failAt a row of the current print and
    // not of all prints together.
    r.BeforePrint = [&] { row = 0; };
    r.Detail()->BeforePrint = [&] {
        // The pass is tested first, so rows of pass one are not counted and the 200th call is data
        // row 200. By then pass one is complete and the page total is known.
        if (r.SecondPass() && ++row == failAt) throw std::runtime_error("stopped at row 200");
    };

    failAt = 200;
    try {
        r.PrintToPdf(pdf());
        // Reached only if the print returns normally, with either result. Without it, a lost
        // exception would let the test go on.
        ADD_FAILURE() << "the handler's error was swallowed";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "stopped at row 200");
    }
    const QStringList drawn = pdfread::pages(pdf());
    ASSERT_GE(drawn.size(), 2);
    EXPECT_EQ(pageOf(drawn, "row 001"), 1);
    // The handler throws before its band is drawn, so row 200 itself must be missing from the
    // file.
    EXPECT_EQ(pageOf(drawn, "row 200"), 0);
    // The count still covers the whole report, not just the pages that were written. The kept
    // pages must show it as their total, and the complete print further down must come to the same
    // number.
    const int n = r.PageCount();
    for (int i = 0; i < drawn.size(); ++i)
        EXPECT_TRUE(drawn[i].contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(n))) << i;

    failAt = 0;
    // The same report object is used again, so this also shows that the exception left no state
    // behind that spoils a later print. The new name keeps the file of the stopped print as it is.
    ASSERT_TRUE(r.PrintToPdf(pdf(QStringLiteral("again.pdf"))));
    const QStringList all = pdfread::pages(pdf(QStringLiteral("again.pdf")));
    EXPECT_EQ(int(all.size()), n);
    EXPECT_EQ(pageOf(all, "row 300"), n);
}

TEST_F(ReportEngineTest, SecondPassPrintsWhatALaterBandComputedInTheFirst)
{
    Report r(nullptr, QStringLiteral("ppReport1"));
    r.setPipeline(groupedRows(&r));
    r.Header()->Height = 8;
    auto* fwd = r.Header()->addLabel(QStringLiteral("x01"), QString(), 0, 0, 80, 5);
    r.Detail()->Height = 5;
    r.Detail()->addDBText(QStringLiteral("ppDBText1"), QStringLiteral("name"), 0, 0, 40, 5);
    r.Summary()->Height = 6;
    auto* total = r.Summary()->addLabel(QStringLiteral("act01"), QString(), 0, 0, 80, 5);
    double sum = 0;
    QString fromSummary;
    // The header prints ahead of the rows, so in pass one it has no total to show yet. It also
    // clears the sum, or pass two would add the rows again and reach 73. This works because five
    // rows stay on one page; a header on a second page would clear the sum halfway.
    r.Header()->BeforePrint = [&] {
        fwd->Caption = r.SecondPass() ? QStringLiteral("Total ahead: ") + fromSummary : QStringLiteral("pending");
        sum = 0;
    };
    r.Detail()->BeforePrint = [&] { sum += r.Pipeline()->Value("qty").toDouble(); };
    r.Summary()->BeforePrint = [&] {
        total->Caption = QStringLiteral("Total: %1").arg(sum);
        // The value is kept from pass one and is what the header of pass two picks up.
        if (r.FirstPass()) fromSummary = QString::number(sum);
    };
    ASSERT_TRUE(r.PrintToPdf(pdf()));
    const QString t = pdfread::text(pdf());
    EXPECT_TRUE(t.contains("Total ahead: 36.5")) << t.toStdString();
    // Captions set in the first pass must not reach the file, as only the pages of the second are
    // written.
    EXPECT_FALSE(t.contains("pending"));
    EXPECT_TRUE(t.contains("Total: 36.5"));
}

TEST_F(ReportEngineTest, KeepTogetherMovesAWholeGroupToTheNextPage)
{
    // 12 groups of 9 rows, 5 mm each: a page of A5 holds about 36 rows,
    // so without keep-together some group splits across pages.
    for (bool keep : {false, true}) {
        Report r(nullptr, QStringLiteral("ppReport1"));
        r.PaperSize = QPageSize::A5;
        r.setPipeline(numberedRows(&r, 108, 9));
        ReportGroup* g = r.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("grp"));
        // Apart from the file name this is the only difference between the two runs, so any change
        // in the page breaks comes from it.
        g->KeepTogether = keep;
        g->Header()->Height = 6;
        g->Header()->addDBText(QStringLiteral("ppDBText1"), QStringLiteral("grp"), 0, 0, 30, 5);
        r.Detail()->Height = 5;
        r.Detail()->addDBText(QStringLiteral("ppDBText2"), QStringLiteral("name"), 10, 0, 40, 5);
        g->Footer()->Height = 6;
        // A group that moves to the next page is laid out again. The count in its footer shows
        // whether its rows were then counted a second time.
        auto* c = g->Footer()->add<ReportDBCalc>(QStringLiteral("ppDBCalc1"), 0, 0, 40, 5);
        c->DBCalcType = ReportDBCalc::Count;
        c->ResetGroup = g;
        c->DisplayFormat = QStringLiteral("'rows: '0");
        const QString file = pdf(keep ? "keep.pdf" : "flow.pdf");
        ASSERT_TRUE(r.PrintToPdf(file));
        const QStringList pages = pdfread::pages(file);
        int split = 0;
        for (int grp = 1; grp <= 12; ++grp) {
            // Group 3, for example, runs from row 2 * 9 + 1 = 19 to row 3 * 9 = 27. If those two
            // are on different pages, the group was split.
            const int first = pageOf(pages, QStringLiteral("row %1").arg((grp - 1) * 9 + 1, 3, 10, QLatin1Char('0')));
            const int last = pageOf(pages, QStringLiteral("row %1").arg(grp * 9, 3, 10, QLatin1Char('0')));
            if (first != last) ++split;
        }
        const QString all = pdfread::text(file);
        EXPECT_EQ(all.count("rows: 9"), 12);   // totals not doubled by the re-layout
        // This matches rows 001 to 099, while rows 100 to 108 begin with "row 1". A row lost or
        // printed twice among the first 99 would change the count.
        EXPECT_EQ(all.count("row 0"), 99);
        // The run without keep-together has to split a group; otherwise a result of 0 in the other
        // run would prove nothing.
        if (keep) EXPECT_EQ(split, 0);
        else EXPECT_GT(split, 0);
    }
}

TEST_F(ReportEngineTest, NewPagePerGroupAndHeaderReprintedOnEachPage)
{
    Report r(nullptr, QStringLiteral("ppReport1"));
    r.PaperSize = QPageSize::A5;
    auto* p = numberedRows(&r, 60, 50);   // G01 with 50 rows spans two pages, G02 10 rows
    r.setPipeline(p);
    ReportGroup* g = r.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("grp"));
    g->NewPage = true;
    g->ReprintOnSubsequentPage = true;
    g->Header()->Height = 6;
    g->Header()->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Group"), 0, 0, 15, 5);
    g->Header()->addDBText(QStringLiteral("ppDBText1"), QStringLiteral("grp"), 20, 0, 30, 5);
    r.Detail()->Height = 5;
    r.Detail()->addDBText(QStringLiteral("ppDBText2"), QStringLiteral("name"), 10, 0, 40, 5);
    r.Summary()->NewPage = true;
    r.Summary()->Height = 6;
    r.Summary()->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("End of list"), 0, 0, 40, 5);
    ASSERT_TRUE(r.PrintToPdf(pdf()));
    const QStringList pages = pdfread::pages(pdf());
    // Two pages for G01, one for G02 and one for the summary. G01 does not get an empty page in
    // front of it, although each group asks for a new one.
    ASSERT_EQ(pages.size(), 4);
    EXPECT_TRUE(pdfread::simpleLines(pages[0]).first() == "Group G01");
    EXPECT_TRUE(pdfread::simpleLines(pages[1]).first() == "Group G01");   // reprinted
    EXPECT_TRUE(pdfread::simpleLines(pages[2]).first() == "Group G02");   // new page per group
    // Row 51 is the first of G02, since 50 / 50 + 1 = 2.
    EXPECT_EQ(pageOf(pages, "row 051"), 3);
    EXPECT_EQ(pdfread::simpleLines(pages[3]), QStringList{"End of list"});   // summary on a new page
}

TEST_F(ReportEngineTest, SubReportsWithOwnDataChainedAndDropped)
{
    Report r(nullptr, QStringLiteral("ppReport1"));
    auto* master = new MemoryPipeline(&r, QStringLiteral("ppDBPipeline1"));
    master->setFields({"line"});
    master->addRow({"L01"});
    master->addRow({"L02"});
    r.setPipeline(master);
    r.Detail()->Height = 6;
    r.Detail()->addDBText(QStringLiteral("ppDBText1"), QStringLiteral("line"), 0, 0, 30, 5);
    // The sub-report starts at 6 mm, where the band's own height ends. The band has to grow by the
    // rows printed inside it, so that L02 comes below the sum of L01.
    auto* sub = r.Detail()->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 10, 6, 150, 5);
    auto* orders = new MemoryPipeline(&r, QStringLiteral("ppDBPipeline2"));
    orders->setFields({"qn", "qty"});
    Report* sr = sub->SubReport();
    sr->setPipeline(orders);
    sr->Detail()->Height = 5;
    sr->Detail()->addDBText(QStringLiteral("ppDBText2"), QStringLiteral("qn"), 0, 0, 30, 5);
    sr->Detail()->addDBText(QStringLiteral("ppDBText3"), QStringLiteral("qty"), 40, 0, 20, 5, "#,0");
    sr->Summary()->Height = 5;
    // No reset group is needed: the sub-report runs once per master row and its totals start
    // afresh each time, giving 3,000 and then 6,000 rather than 9,000.
    auto* subTotal = sr->Summary()->add<ReportDBCalc>(QStringLiteral("ppDBCalc1"), 40, 0, 30, 5);
    subTotal->DataField = "qty";
    subTotal->DisplayFormat = "'sum '#,0";
    // The master band's handler reloads the sub-report's rows.
    r.Detail()->BeforePrint = [&] {
        // The rows are replaced before the band prints its sub-report. Without the clearing, L02
        // would also list the orders of L01, and the second pass would add them all again.
        orders->clearRows();
        const QString line = master->Value("line").toString();
        // L01 gets two orders and L02 three, with quantities 1000, 2000 and 3000, so the sums
        // differ between the lines.
        for (int k = 1; k <= (line == "L01" ? 2 : 3); ++k) orders->addRow({line + "-Q" + QString::number(k), 1000 * k});
    };
    // Two chained sub-reports in the summary; hiding the first drops the second.
    r.Summary()->Height = 5;
    auto* s1 = r.Summary()->add<ReportSubReport>(QStringLiteral("ppSubReport2"), 0, 0, 100, 5);
    // This sub-report has no pipeline at all, and its title still prints.
    s1->SubReport()->Title()->Height = 5;
    s1->SubReport()->Title()->addLabel("ppLabel1", "chain one", 0, 0, 40, 5);
    auto* s2 = r.Summary()->add<ReportSubReport>(QStringLiteral("ppSubReport3"), 0, 5, 100, 5);
    s2->ShiftRelativeTo = s1;
    s2->SubReport()->Title()->Height = 5;
    s2->SubReport()->Title()->addLabel("ppLabel2", "chain two", 0, 0, 40, 5);

    ASSERT_TRUE(r.PrintToPdf(pdf()));
    EXPECT_EQ(pdfread::simpleLines(pdfread::text(pdf())),
              (QStringList{"L01", "L01-Q1 1,000", "L01-Q2 2,000", "sum 3,000", "L02", "L02-Q1 1,000", "L02-Q2 2,000",
                           "L02-Q3 3,000", "sum 6,000", "chain one", "chain two"}));
    // The object stays in the band and is only switched off. The second one is still visible
    // itself, so if it disappears, that comes from its link to the first.
    s1->Visible = false;
    ASSERT_TRUE(r.PrintToPdf(pdf("dropped.pdf")));
    const QString t = pdfread::text(pdf("dropped.pdf"));
    EXPECT_FALSE(t.contains("chain one"));
    EXPECT_FALSE(t.contains("chain two"));
    // The sub-report in the detail band is not part of the chain and must be unaffected.
    EXPECT_TRUE(t.contains("sum 6,000"));
}

TEST_F(ReportEngineTest, SuppressRepeatedValuesAndRebindAtPrintTime)
{
    Report r(nullptr, QStringLiteral("ppReport1"));
    r.setPipeline(groupedRows(&r));
    r.Detail()->Height = 5;
    auto* grp = r.Detail()->addDBText(QStringLiteral("ppDBText1"), QStringLiteral("grp"), 0, 0, 10, 5);
    // The value prints only on the row where it changes, so A stands beside apple, and apricot and
    // avocado have no group text.
    grp->SuppressRepeatedValues = true;
    auto* val = r.Detail()->addDBText(QStringLiteral("ppDBText2"), QStringLiteral("name"), 20, 0, 40, 5);
    // The handler re-binds the field: quantities for group B.
    r.Detail()->BeforePrint = [&] {
        // Both cases have to be set on every row. The first pass ends on group B, so a handler
        // that only switched to qty would leave group A of the second pass printing quantities.
        val->DataField = r.Pipeline()->Value("grp").toString() == "B" ? "qty" : "name";
        val->DisplayFormat = val->DataField == "qty" ? "0.0" : QString();
    };
    ASSERT_TRUE(r.PrintToPdf(pdf()));
    EXPECT_EQ(pdfread::simpleLines(pdfread::text(pdf())),
              (QStringList{"A apple", "apricot", "avocado", "B 10.0", "20.0"}));
}

TEST_F(ReportEngineTest, TwoPageColumnsFillLeftThenRight)
{
    Report r(nullptr, QStringLiteral("ppReport1"));
    r.PaperSize = QPageSize::A5;
    r.Columns = 2;
    r.ColumnSpacing = 4;
    // The rows need 250 mm in all, more than one column of an A5 page 210 mm high, so some must go
    // to the second column.
    r.setPipeline(numberedRows(&r, 50, 1000));
    r.Header()->Height = 6;
    r.Header()->addLabel("ppLabel1", "Labels", 0, 0, 40, 5);
    r.Detail()->Height = 5;
    r.Detail()->addDBText(QStringLiteral("ppDBText1"), QStringLiteral("name"), 0, 0, 40, 5);
    r.Summary()->Height = 5;
    r.Summary()->addLabel("ppLabel2", "END OF LABELS", 0, 0, 40, 5);
    ASSERT_TRUE(r.PrintToPdf(pdf()));
    const QStringList pages = pdfread::pages(pdf());
    // Column one fills the page, so the summary, which goes below both columns, starts a page.
    ASSERT_EQ(pages.size(), 2);
    // The summary page repeats the page header but carries no rows.
    EXPECT_EQ(pdfread::simpleLines(pages[1]), (QStringList{"Labels", "END OF LABELS"}));
    const QStringList l = pdfread::simpleLines(pages[0]);
    EXPECT_EQ(l[0], "Labels");
    ASSERT_GE(l.size(), 3);
    // first line: row 001 on the left, the first row of column two on the right
    EXPECT_TRUE(l[1].startsWith("row 001 row 0")) << l[1].toStdString();
    // All the rows must appear exactly once, over both columns.
    EXPECT_EQ(pdfread::text(pdf()).count("row "), 50);
}

TEST_F(ReportEngineTest, PaperSizesAndOrientation)
{
    struct Case { QPageSize::PageSizeId id; QPageLayout::Orientation o; const char* size; };
    // The sizes are in points of 1/72 inch: 210 mm / 25.4 * 72 is 595, and 8.5 inches * 72 is 612.
    // Landscape swaps the two numbers while the paper name stays the same.
    const Case cases[] = {
        {QPageSize::A4, QPageLayout::Portrait, "595 x 842 pts (A4)"},
        {QPageSize::A4, QPageLayout::Landscape, "842 x 595 pts (A4)"},
        {QPageSize::Letter, QPageLayout::Portrait, "612 x 792 pts (letter)"},
        {QPageSize::Letter, QPageLayout::Landscape, "792 x 612 pts (letter)"},
        {QPageSize::A3, QPageLayout::Landscape, "1191 x 842 pts (A3)"},
    };
    for (const Case& c : cases) {
        Report r(nullptr, QStringLiteral("ppReport1"));
        r.PaperSize = c.id;
        r.Orientation = c.o;
        // With no pipeline set, a title alone is enough to give a page.
        r.Title()->addLabel("ppLabel1", "x", 0, 0, 10, 5);
        ASSERT_TRUE(r.PrintToPdf(pdf()));
        EXPECT_TRUE(pdfread::info(pdf()).contains(QString::fromLatin1(c.size))) << c.size << pdfread::info(pdf()).toStdString();
    }
}

TEST_F(ReportEngineTest, MarginsAndPositionsInMillimetres)
{
    Report r(nullptr, QStringLiteral("ppReport1"));
    // With 20 mm margins, a box at 0,0 of 50 by 10 mm must cover 20 to 70 mm across and 20 to 30
    // mm down on the sheet.
    r.setMargins(20);
    r.Title()->Height = 10;
    auto* box = r.Title()->add<ReportShape>("ppShape1", 0, 0, 50, 10);
    box->BrushColor = Qt::black;
    ASSERT_TRUE(r.PrintToPdf(pdf()));
    // Rasterise at 25.4 dpi: one pixel per millimetre.
    QProcess::execute("pdftoppm", {"-r", "25.4", "-png", "-singlefile", pdf(), tmp.filePath("page")});
    QImage img(tmp.filePath("page.png"));
    // The result of pdftoppm is not looked at, so a tool that is missing or fails shows up here as
    // an image that cannot be loaded.
    ASSERT_FALSE(img.isNull());
    auto dark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 100; };
    // The probes stay 2 mm away from the edges, so a softened edge pixel cannot change the result:
    // 18 is left of the box, 22 and 68 are inside it, 72 is right of it, and 32 is below it.
    EXPECT_FALSE(dark(18, 25));
    EXPECT_TRUE(dark(22, 22));
    EXPECT_TRUE(dark(68, 28));
    EXPECT_FALSE(dark(72, 25));
    EXPECT_FALSE(dark(40, 32));
}

TEST_F(ReportEngineTest, MemoWrapsAndStretchesItsBand)
{
    Report r(nullptr, QStringLiteral("ppReport1"));
    r.Title()->Height = 5;
    auto* memo = r.Title()->add<ReportMemo>("ppMemo1", 0, 0, 40, 4);
    memo->Stretch = true;
    // The empty entry is a blank line of its own. The last entry is far too long for 40 mm, so it
    // has to wrap and the memo outgrows its 4 mm.
    memo->Lines = {"Notepad: - ", "", "SBKB & SBSL are scheduling buffer pools, SBKB is for KB factory, SBSL is for SL factory."};
    auto* after = r.Title()->addLabel("ppLabel1", "BELOW THE MEMO", 0, 5, 60, 4);
    // The label is designed at 5 mm, just below the unstretched memo. The link moves it down as
    // the memo grows; otherwise the wrapped text would run over it.
    after->ShiftRelativeTo = memo;
    ASSERT_TRUE(r.PrintToPdf(pdf()));
    const QStringList l = pdfread::simpleLines(pdfread::text(pdf()));
    ASSERT_GE(l.size(), 5);
    EXPECT_EQ(l.first(), "Notepad: -");
    EXPECT_EQ(l.last(), "BELOW THE MEMO");
    // The wrap may fall at any space in this phrase, so the lines are joined with spaces before
    // searching.
    EXPECT_TRUE(l.join(' ').contains("SBSL is for SL factory."));
}

TEST_F(ReportEngineTest, ComponentsFoundByNameAndChangedWhilePrinting)
{
    Report r(nullptr, QStringLiteral("ppReport1"));
    r.setPipeline(groupedRows(&r));
    r.Header()->Height = 8;
    r.Header()->addLabel("title001", "Line Profile Summary", 0, 0, 100, 6)->Font.setPointSize(16);
    r.Detail()->Height = 5;
    r.Detail()->addDBText("ppDBText1", "name", 0, 0, 40, 5);
    r.Detail()->addLabel("sectox01", "", 50, 0, 20, 5);
    auto* hidden = r.Detail()->addLabel("ppLabel9", "HIDDEN", 80, 0, 20, 5);
    r.Detail()->BeforePrint = [&] {
        // The label is looked up by its name for each row, which gives the same object each time,
        // so what is set here applies from this row on.
        auto* l = r.Component<ReportLabel>("sectox01");
        // Caption, colour and weight are set for both cases, because one label serves all the rows
        // and would otherwise keep the look of an earlier one.
        l->Caption = r.Pipeline()->Value("grp").toString() == "B" ? "na" : "ok";
        l->FontColor = l->Caption == "na" ? Qt::red : Qt::black;
        l->Font.setBold(l->Caption == "na");
    };
    hidden->Visible = false;
    // The caption has two spaces before the dash but the expected line has one, as runs of spaces
    // are not kept in the text read back.
    r.Component<ReportLabel>("title001")->Caption = "Workshop's Line Profile  - All";
    // An unknown name raises an error instead of returning null, so callers need no null check.
    EXPECT_THROW(r.Component<ReportLabel>("nosuch"), std::runtime_error);
    ASSERT_TRUE(r.PrintToPdf(pdf()));
    const QStringList l = pdfread::simpleLines(pdfread::text(pdf()));
    EXPECT_EQ(l, (QStringList{"Workshop's Line Profile - All", "apple ok", "apricot ok", "avocado ok", "banana na",
                              "blueberry na"}));
}

TEST_F(ReportEngineTest, ChineseAndBengaliText)
{
    Report r(nullptr, QStringLiteral("ppReport1"));
    r.Title()->Height = 20;
    r.Title()->addLabel("ppLabel1", QString::fromUtf8("全數拉 生產線產能報表"), 0, 0, 80, 6);
    r.Title()->addLabel("ppLabel2", QString::fromUtf8("সেলাই লাইন"), 0, 8, 80, 6);
    ASSERT_TRUE(r.PrintToPdf(pdf()));
    // Extraction may give CJK radicals for unified ideographs: compare in NFKC.
    // Bengali pre-base vowel signs do not survive extraction; a word without one does.
    const QString t = pdfread::text(pdf()).normalized(QString::NormalizationForm_KC);
    EXPECT_TRUE(t.contains(QString::fromUtf8("全數拉 生產線產能報表"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("লাইন"))) << t.toStdString();
    // The text read back does not tell which fonts drew it, so the font list is checked as well.
    // This needs fonts on the machine with CJK and Bengali in their names.
    const QString fonts = pdfread::run("pdffonts", {pdf()});
    EXPECT_TRUE(fonts.contains("CJK")) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains("Bengali")) << fonts.toStdString();
}

TEST_F(ReportEngineTest, CheckBoxesShapesLinesImagesAndRichText)
{
    Report r(nullptr, QStringLiteral("ppReport1"));
    auto* p = new MemoryPipeline(&r, "ppDBPipeline1");
    p->setFields({"pline", "lactive"});
    p->addRow({"T001", 1});
    p->addRow({"T002", 0});
    r.setPipeline(p);
    // Nothing else on the page is blue, so the blue pixels looked for at the end can come only
    // from this picture.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(tmp.filePath("logo.png")));
    r.Title()->Height = 30;
    auto* img = r.Title()->add<ReportImage>("ppImage1", 0, 0, 20, 10);
    EXPECT_TRUE(img->LoadFromFile(tmp.filePath("logo.png")));
    auto* missing = r.Title()->add<ReportImage>("ppImage2", 30, 0, 20, 10);
    // A failed load is reported by the return value. The empty image stays in the band, and the
    // print must cope with it.
    EXPECT_FALSE(missing->LoadFromFile(tmp.filePath("nosuch.png")));
    auto* rich = r.Title()->add<ReportRichText>("ppRichText1", 0, 12, 150, 5);
    rich->AddRun("Red: below 82.45 ", Qt::red, true);
    rich->AddRun("Green: above 97", Qt::darkGreen);
    r.Title()->add<ReportLine>("ppLine1", 0, 20, 150, 1);
    auto* shade = r.Title()->add<ReportShape>("ppShape1", 0, 22, 150, 6);
    shade->BrushColor = QColor(220, 220, 220);
    shade->Pen = false;
    r.Detail()->Height = 6;
    r.Detail()->addDBText("ppDBText1", "pline", 0, 0, 20, 5);
    auto* cb = r.Detail()->add<ReportCheckBox>("ppDBCheckBox1", 30, 0, 4, 4);
    cb->DataField = "lactive";
    auto* free = r.Detail()->add<ReportCheckBox>("ppCheckBox1", 40, 0, 4, 4);
    // This box has no DataField and takes its state from Checked. It is switched off, so the ticks
    // in the text can come only from the bound box.
    free->Checked = false;
    ASSERT_TRUE(r.PrintToPdf(pdf()));
    const QStringList l = pdfread::simpleLines(pdfread::text(pdf()));
    EXPECT_TRUE(l.contains("Red: below 82.45 Green: above 97")) << l.join("|").toStdString();
    // The tick is drawn as a character, so it can be read back as text. The value 1 gives a tick
    // after T001, and 0 leaves T002 alone on its line.
    EXPECT_TRUE(l.contains(QString::fromUtf8("T001 ✓"))) << l.join("|").toStdString();
    EXPECT_TRUE(l.contains("T002"));
    const QString images = pdfread::run("pdfimages", {"-list", pdf()});
    EXPECT_EQ(images.split('\n', Qt::SkipEmptyParts).size(), 3);   // two heading lines + one image
    // The run colours reach the page: red and green pixels exist.
    QProcess::execute("pdftoppm", {"-r", "100", "-png", "-singlefile", pdf(), tmp.filePath("page")});
    QImage page(tmp.filePath("page.png"));
    // One matching pixel anywhere is enough for each colour; the flags are only ever switched on.
    bool red = false, green = false, blue = false;
    // The title band takes 30 mm at the top, so the upper quarter of the page covers all the
    // coloured items.
    for (int y = 0; y < page.height() / 4; ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            red |= c.red() > 200 && c.green() < 60 && c.blue() < 60;
            // Qt's darkGreen is 0,128,0, so the limit for green has to be much lower than the 200
            // used for red and blue.
            green |= c.green() > 80 && c.red() < 40 && c.blue() < 40;
            blue |= c.blue() > 200 && c.red() < 40 && c.green() < 40;
        }
    EXPECT_TRUE(red);
    EXPECT_TRUE(green);
    EXPECT_TRUE(blue);
}

TEST_F(ReportEngineTest, Code39BarcodeDecodesFromThePage)
{
    // Element widths of one character: 9 elements, 3 of them wide.
    const auto star = ReportBarCode::Code39Modules("*", 3);
    EXPECT_EQ(star, (std::vector<int>{1, 3, 1, 1, 3, 1, 3, 1, 1}));
    // One character that cannot be encoded makes the whole result empty, instead of being left
    // out.
    EXPECT_TRUE(ReportBarCode::Code39Modules("a#", 3).empty());

    Report r(nullptr, QStringLiteral("ppReport1"));
    r.Title()->Height = 20;
    auto* bc = r.Title()->add<ReportBarCode>("ppBarCode1", 0, 0, 120, 15);
    // The data is given without the asterisks that start and stop a Code 39 symbol. The bars must
    // still contain them, as the comparison below shows.
    bc->Data = "QN-2026";
    ASSERT_TRUE(r.PrintToPdf(pdf()));
    EXPECT_TRUE(pdfread::text(pdf()).contains("QN-2026"));
    // Rasterise at 1000 dpi and read one scan line across the bars.
    QProcess::execute("pdftoppm", {"-r", "1000", "-gray", "-x", "0", "-y", "0", "-W", "5000", "-H", "400",
                                   "-png", "-singlefile", pdf(), tmp.filePath("bars")});
    QImage img(tmp.filePath("bars.png"));
    ASSERT_FALSE(img.isNull());
    // This gives pixel row 368, which lies inside the 400 rows cut out above. A larger offset
    // would need a higher cut-out.
    const int y = int((6.35 + 3) / 25.4 * 1000);
    std::vector<int> runs;
    bool inBar = false;
    int len = 0;
    bool started = false;
    for (int x = 0; x < img.width(); ++x) {
        const bool dark = qGray(img.pixel(x, y)) < 128;
        // White pixels before the first bar are skipped. At the first dark pixel the length starts
        // at 0, and the next line then counts that same pixel as 1.
        if (!started) { if (!dark) continue; started = true; inBar = true; len = 0; }
        if (dark == inBar) { ++len; continue; }
        // A change of colour closes the run. The current pixel already belongs to the next one,
        // which is why the length restarts at 1 and not 0.
        runs.push_back(len);
        inBar = dark;
        len = 1;
    }
    if (inBar && len) runs.push_back(len);   // a trailing space run is the quiet zone
    const auto expected = ReportBarCode::Code39Modules("*QN-2026*", 3);
    // Nine characters of 9 elements and the 8 gaps between them make 89 runs. The sizes must agree
    // before the loop compares the two lists by index.
    ASSERT_EQ(runs.size(), expected.size()) << ::testing::PrintToString(runs);
    // 0.254 mm at 1000 dpi is 10 pixels; wide elements about 30.
    for (size_t i = 0; i < runs.size(); ++i) EXPECT_NEAR(runs[i], expected[i] * 10, 3) << i;
}

TEST_F(ReportEngineTest, PerRecordImagesHiddenDetailAndSubReportOnNewPage)
{
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(tmp.filePath("a.png")));
    Report r(nullptr, QStringLiteral("ppReport1"));
    auto* p = new MemoryPipeline(&r, "ppDBPipeline1");
    p->setFields({"grp", "pic", "qty"});
    // The order of the two A rows matters: the unreadable picture is the last one, and that is the
    // row the footer takes its picture from.
    p->addRow({"A", tmp.filePath("a.png"), 1});
    p->addRow({"A", tmp.filePath("missing.png"), 2});   // an unreadable picture prints nothing
    p->addRow({"B", QString(), 3});
    r.setPipeline(p);
    ReportGroup* g = r.addGroup("ppGroup1", "grp");
    // The footer is 12 mm high so that the 10 mm picture fits in it.
    g->Footer()->Height = 12;
    g->Footer()->addDBText("ppDBText1", "grp", 0, 0, 10, 5);
    auto* img = g->Footer()->add<ReportImage>("ppDBImage1", 20, 0, 10, 10);
    img->DataField = "pic";
    auto* sum = g->Footer()->add<ReportDBCalc>("ppDBCalc1", 40, 0, 20, 5);
    sum->DataField = "qty";
    sum->ResetGroup = g;
    r.Detail()->Height = 5;
    r.Detail()->addDBText("ppDBText2", "qty", 0, 0, 10, 5, "'qty '0");
    // Hiding the band drops its lines but not its rows: they are still read and added up, so the
    // footers show 1 + 2 = 3 for A and 3 for B.
    r.Detail()->Visible = false;   // footers only
    r.Summary()->Height = 5;
    auto* sub = r.Summary()->add<ReportSubReport>("ppSubReport1", 0, 0, 100, 5);
    // The page break belongs to the sub-report and not to the summary band holding it, yet the
    // appendix must start on page two.
    sub->NewPage = true;
    sub->SubReport()->Title()->Height = 5;
    sub->SubReport()->Title()->addLabel("ppLabel1", "Appendix", 0, 0, 40, 5);
    ASSERT_TRUE(r.PrintToPdf(pdf()));
    const QStringList pages = pdfread::pages(pdf());
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pdfread::simpleLines(pages[0]), (QStringList{"A 3", "B 3"}));
    EXPECT_EQ(pdfread::simpleLines(pages[1]), QStringList{"Appendix"});
    // The first group's picture is the only image; it was taken from the row of the footer (the last of A),
    // which is unreadable, so the page holds none. With the readable path last, it holds one.
    EXPECT_EQ(pdfread::run("pdfimages", {"-list", pdf()}).split('\n', Qt::SkipEmptyParts).size(), 2);
    // The pipeline is refilled in place and the same report printed again. Only one group is left,
    // now with the readable picture last.
    p->clearRows();
    p->addRow({"A", tmp.filePath("missing.png"), 2});
    p->addRow({"A", tmp.filePath("a.png"), 1});
    ASSERT_TRUE(r.PrintToPdf(pdf("one.pdf")));
    EXPECT_EQ(pdfread::run("pdfimages", {"-list", pdf("one.pdf")}).split('\n', Qt::SkipEmptyParts).size(), 3);
}

TEST_F(ReportEngineTest, RedirectedPrintWritesPdfAndShowsNoWindow)
{
    // The folder is set for the class and not for one report, so it applies to any report printed
    // until it is cleared.
    Report::setRedirectFolder(tmp.filePath("out"));
    // The list of files is shared as well, and entries left by earlier prints would upset the
    // count of 2 below.
    Report::clearRedirectedFiles();
    Report r(nullptr, QStringLiteral("ppReport7"));
    r.Title()->addLabel("ppLabel1", "redirected", 0, 0, 40, 5);
    r.DeviceType = ReportDevice::Screen;
    r.Print();
    r.DeviceType = ReportDevice::Printer;
    r.Print();
    // The folder is cleared before the first assertion, so a failure there cannot leave later
    // tests printing to files instead of opening their previews.
    Report::setRedirectFolder(QString());
    ASSERT_EQ(Report::redirectedFiles().size(), 2);
    EXPECT_TRUE(pdfread::text(Report::redirectedFiles().at(0)).contains("redirected"));
    // The screen device would otherwise open a preview window; redirected, it must not create one.
    EXPECT_EQ(r.Preview(), nullptr);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() || std::none_of(QApplication::topLevelWidgets().begin(),
        QApplication::topLevelWidgets().end(), [](QWidget* w) { return w->isVisible(); }));
    // Direct PDF device and an unwritable path.
    r.DeviceType = ReportDevice::PdfFile;
    r.PdfFileName = pdf("direct.pdf");
    r.Print();
    EXPECT_TRUE(QFile::exists(pdf("direct.pdf")));
    // A path that cannot be written gives false and no exception.
    EXPECT_FALSE(r.PrintToPdf("/nonexistent-dir/x.pdf"));
}

TEST_F(ReportEngineTest, PreviewOpensAtTheTopLeftOfPageOne)
{
    Report r(nullptr, QStringLiteral("ppReport1"));
    r.Orientation = QPageLayout::Landscape;
    r.setPipeline(numberedRows(&r, 150, 1000));
    r.Detail()->Height = 5;
    r.Detail()->addDBText("ppDBText1", "name", 0, 0, 40, 5);
    // A modal preview would hold Print until the window is closed. Without it, Print returns with
    // the window open and the test can work on it.
    r.ModalPreview = false;
    // At 150 percent a landscape page is larger than the view in both directions, which the scroll
    // bar checks below depend on.
    r.OnPreviewFormCreate = [](ReportPreviewForm& f) { f.setZoomPercent(150); };
    r.Print();
    ReportPreviewForm* f = r.Preview();
    ASSERT_NE(f, nullptr);
    // Handling the first round of events can post new ones, such as a layout after a resize, so a
    // second round is run.
    auto settle = [&] {
        QApplication::processEvents();
        QApplication::processEvents();
    };
    settle();
    // The preview widget offers no access to its scroll bars, so its inner graphics view is looked
    // up as a child object.
    auto* gv = f->PreviewWidget()->findChild<QGraphicsView*>();
    ASSERT_NE(gv, nullptr);
    // The ranges are checked first, because a view with nothing to scroll would be at its minimum
    // anyway.
    auto atStart = [&] {
        // Something to scroll both ways, and the view at its top-left.
        EXPECT_GT(gv->verticalScrollBar()->maximum(), gv->verticalScrollBar()->minimum());
        EXPECT_GT(gv->horizontalScrollBar()->maximum(), gv->horizontalScrollBar()->minimum());
        EXPECT_EQ(gv->verticalScrollBar()->value(), gv->verticalScrollBar()->minimum());
        EXPECT_EQ(gv->horizontalScrollBar()->value(), gv->horizontalScrollBar()->minimum());
        EXPECT_EQ(f->CurrentPage(), 1);
    };
    atStart();
    // Restored to a smaller window before the user moved: still the top-left.
    f->showNormal();
    f->resize(500, 400);
    settle();
    atStart();
    // Once the user scrolls, a resize keeps the user's place.
    gv->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    const int v = gv->verticalScrollBar()->value();
    EXPECT_GT(v, gv->verticalScrollBar()->minimum());
    f->resize(520, 420);
    settle();
    // The exact position may shift with the new window size, so the check is only that the view
    // did not jump back to the top.
    EXPECT_GT(gv->verticalScrollBar()->value(), gv->verticalScrollBar()->minimum());
    f->close();
    // The form is deleted by a deferred event, which processEvents does not deliver by itself.
    // Sending it here removes the form while its report still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ReportEngineTest, PreviewWindowMaximisedAtFullSizeWithNavigation)
{
    Report r(nullptr, QStringLiteral("ppReport1"));
    r.setPipeline(numberedRows(&r, 150, 1000));
    r.Detail()->Height = 5;
    r.Detail()->addDBText("ppDBText1", "name", 0, 0, 40, 5);
    r.ModalPreview = false;
    bool created = false;
    r.OnPreviewFormCreate = [&](ReportPreviewForm& f) {
        created = true;
        f.setZoomPercent(100);
    };
    r.Print();
    ASSERT_TRUE(created);
    ReportPreviewForm* f = r.Preview();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
    EXPECT_DOUBLE_EQ(f->ZoomPercent(), 100.0);
    EXPECT_EQ(f->PageCount(), r.PageCount());
    // With three pages or more, the page before the last is not the first, so each navigation step
    // has a result of its own.
    ASSERT_GE(f->PageCount(), 3);
    f->LastPage();
    EXPECT_EQ(f->CurrentPage(), f->PageCount());
    f->PriorPage();
    EXPECT_EQ(f->CurrentPage(), f->PageCount() - 1);
    f->FirstPage();
    EXPECT_EQ(f->CurrentPage(), 1);
    f->NextPage();
    EXPECT_EQ(f->CurrentPage(), 2);
    // The zoom is changed on the inner widget and read through the form, so the form must report
    // the live value and not the 100 it was given.
    f->PreviewWidget()->zoomIn();
    EXPECT_GT(f->ZoomPercent(), 100.0);
    EXPECT_TRUE(f->SaveAsPdf(pdf("fromPreview.pdf")));
    // Row 150 is on the last page, so finding it shows that the whole report was saved and not
    // just page 2, which is on view.
    EXPECT_TRUE(pdfread::text(pdf("fromPreview.pdf")).contains("row 150"));
    f->PrintWithDialog();   // never blocks in tests
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Once its form is deleted the report must give null here, not an address that is no longer
    // valid.
    EXPECT_EQ(r.Preview(), nullptr);

    // A report freed with its form takes its open preview with it.
    auto* owned = new Report(nullptr, QStringLiteral("ppReport2"));
    owned->Title()->addLabel("ppLabel1", "x", 0, 0, 10, 5);
    owned->ModalPreview = false;
    owned->Print();
    // A QPointer turns null when its object is deleted, so the check after the delete is valid; a
    // plain pointer would just keep the old address.
    QPointer<ReportPreviewForm> open = owned->Preview();
    ASSERT_TRUE(open);
    delete owned;
    EXPECT_TRUE(open.isNull());
}

} // namespace
