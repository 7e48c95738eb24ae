// Bands and memos split across pages, section sub-reports with their own page
// header and footer, page numbers restarting per group or section.
#include "platform/report/report.h"
#include "tests/report/pdfread.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Prints small reports to a PDF in a temporary folder, reads the text back through pdfread and
// compares the lines of the pages with the expected layout. Much of the proof lies in which line
// comes first or last on a page, so rows carry numbers and a split can be placed exactly.
// googletest builds a fresh fixture for each test, so no test sees another's files, and the folder
// is removed with the fixture.
class ReportPagingTest : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    // Without a name the path is the same on each call, so a second print in one test writes over
    // the first. Pass a name to keep two prints apart, as the section test does for its second
    // run.
    QString pdf(const QString& name = QStringLiteral("out.pdf")) const { return tmp.filePath(name); }

    static QStringList numbered(const QString& prefix, int n)
    {
        QStringList l;
        for (int i = 1; i <= n; ++i) l << QStringLiteral("%1%2").arg(prefix).arg(i, 3, 10, QLatin1Char('0'));
        return l;
    }

    // All lines of all pages that hold a text, in page order.
    static QStringList linesWith(const QStringList& pages, const QString& prefix)
    {
        // The text may stand anywhere in a line: " note " finds "r01 note 01". Repeats are kept,
        // so comparing the result with a full expected list shows lost, doubled and reordered
        // lines at once.
        QStringList out;
        for (const QString& p : pages)
            for (const QString& l : pdfread::simpleLines(p))
                if (l.contains(prefix)) out << l;
        return out;
    }

    // Gives a report a fixed first and last line on its pages. Tests then find body text between
    // them: index 1 is the first body line and size - 2 the last one.
    static void pageFrame(Report& r)
    {
        r.Header()->Height = 8;
        r.Header()->addLabel("ppLabel91", "PAGE HEADER", 0, 0, 60, 5);
        r.Footer()->Height = 6;
        auto* pg = r.Footer()->add<ReportSystemVariable>("ppSystemVariable1", 0, 0, 60, 5);
        // This type prints as "Page 1 of 3", so the text depends on a total that is settled only
        // when the whole report has been laid out.
        pg->VarType = ReportSystemVariable::PageNoDesc;
    }
};

TEST_F(ReportPagingTest, MemoTallerThanAPageSplitsByLinesUnderHeaderAndFooter)
{
    Report r(nullptr, "ppReport1");
    pageFrame(r);
    r.Title()->Height = 5;
    r.Title()->addLabel("ppLabel1", "TITLE LINE", 0, 0, 60, 5);
    auto* memo = r.Title()->add<ReportMemo>("ppMemo1", 0, 5, 120, 4);
    // The memo is designed 4 high but has 160 lines, so it must grow past the page end. The title
    // band then has to be split inside one component, not between two bands.
    memo->Stretch = true;
    memo->Lines = numbered("memo line ", 160);
    auto* below = r.Title()->addLabel("ppLabel2", "AFTER THE MEMO", 0, 10, 60, 5);
    below->ShiftRelativeTo = memo;
    ASSERT_TRUE(r.PrintToPdf(pdf()));

    const QStringList pages = pdfread::pages(pdf());
    ASSERT_GE(pages.size(), 2);
    EXPECT_EQ(linesWith(pages, "memo line "), numbered("memo line ", 160));   // none lost, none twice, in order
    for (int i = 0; i < pages.size(); ++i) {
        const QStringList l = pdfread::simpleLines(pages[i]);
        EXPECT_EQ(l.first(), "PAGE HEADER") << i;
        EXPECT_EQ(l.last(), QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size())) << i;   // the footer stays clear
    }
    EXPECT_EQ(pdfread::simpleLines(pages[0]).at(1), "TITLE LINE");
    // On the page: the last memo line of page 1 ends above the footer and the
    // first of page 2 starts below the page header.
    const QString bbox = pdfread::run("pdftotext", {"-bbox", pdf(), "-"});
    // The text before the first "<page " becomes element 0, so page 1 is at index 1 and page 2 at
    // index 2. Two pages therefore need at least three parts.
    const QStringList pageXml = bbox.split("<page ");
    ASSERT_GE(pageXml.size(), 3);
    // Returns the lowest bottom edge of a word on the page, or its highest top edge, in points
    // counted down from the top of the page. The match is on the whole word and its case, so
    // "memo" does not find the MEMO of the label, nor "Page" the PAGE of the header.
    auto extent = [](const QString& xml, const QString& word, bool lowest) {
        const QRegularExpression re(QStringLiteral("yMin=\"([0-9.]+)\"[^>]*yMax=\"([0-9.]+)\">%1<").arg(word));
        // A word that is not found leaves the start value, 0 or 1e9. The four range checks after
        // the calls fail on these values, so a missing word cannot pass as a good position.
        double v = lowest ? 0 : 1e9;
        for (auto it = re.globalMatch(xml); it.hasNext();) {
            const auto m = it.next();
            v = lowest ? std::max(v, m.captured(2).toDouble()) : std::min(v, m.captured(1).toDouble());
        }
        return v;
    };
    const double memoEnd = extent(pageXml[1], "memo", true), footerTop = extent(pageXml[1], "Page", false);
    const double memoStart = extent(pageXml[2], "memo", false), headerEnd = extent(pageXml[2], "HEADER", true);
    ASSERT_GT(memoEnd, 700);       // points: found, and low on an A4 page
    ASSERT_LT(footerTop, 842);
    ASSERT_GT(headerEnd, 0);
    ASSERT_LT(memoStart, 100);
    EXPECT_LT(memoEnd, footerTop);
    EXPECT_GT(memoStart, headerEnd);
    const QStringList last = pdfread::simpleLines(pages.last());
    // The last line of the page is the footer, so the label is second from the end and the final
    // memo line third. Both must be on the same page for this to hold.
    EXPECT_EQ(last.at(last.size() - 2), "AFTER THE MEMO");
    EXPECT_EQ(last.at(last.size() - 3), "memo line 160");
}

TEST_F(ReportPagingTest, StretchedBandMovesWholeOrContinuesOnTheNextPage)
{
    // Rows of a label and a 12-line memo; one of them meets the page end.
    auto build = [](Report& r, bool keepTogether) {
        // Builds 12 rows of one label line and 12 note lines. The row number stands in each note,
        // "r03 note 07", so a line at a page edge tells which row was split and where.
        auto* p = new MemoryPipeline(&r, "ppDBPipeline1");
        p->setFields({"name", "notes"});
        for (int i = 1; i <= 12; ++i) {
            QStringList notes;
            for (int k = 1; k <= 12; ++k) notes << QStringLiteral("r%1 note %2").arg(i, 2, 10, QLatin1Char('0')).arg(k, 2, 10, QLatin1Char('0'));
            p->addRow({QStringLiteral("row %1").arg(i, 2, 10, QLatin1Char('0')), notes.join('\n')});
        }
        r.setPipeline(p);
        // The band is 9 high: 5 for the label and 4 for the memo before it stretches. Printed,
        // each row is much taller, since the memo grows to 12 lines.
        r.Detail()->Height = 9;
        r.Detail()->addDBText("ppDBText1", "name", 0, 0, 30, 5);
        auto* m = r.Detail()->add<ReportDBMemo>("ppDBMemo1", 0, 5, 100, 4);
        m->DataField = "notes";
        m->Stretch = true;
        m->KeepTogether = keepTogether;
    };
    // Each pass builds a new report, so nothing carries over from the other mode. The text must be
    // complete and in order in both; only the place of the page break differs.
    for (bool keep : {true, false}) {
        Report r(nullptr, "ppReport1");
        build(r, keep);
        ASSERT_TRUE(r.PrintToPdf(pdf()));
        const QStringList pages = pdfread::pages(pdf());
        ASSERT_GE(pages.size(), 2);
        QStringList all;
        for (int i = 1; i <= 12; ++i)
            for (int k = 1; k <= 12; ++k)
                all << QStringLiteral("r%1 note %2").arg(i, 2, 10, QLatin1Char('0')).arg(k, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(linesWith(pages, " note "), all) << keep;
        // Where does the row that meets the end of page 1 go?
        const QStringList first = pdfread::simpleLines(pages[0]);
        const QStringList second = pdfread::simpleLines(pages[1]);
        // There is no page header or footer here, so the first and last lines of a page are body
        // text. Kept together, page 1 ends with the last note of a row and page 2 opens with the
        // next row's label.
        if (keep) {
            EXPECT_TRUE(first.last().endsWith("note 12")) << first.last().toStdString();
            EXPECT_TRUE(second.first().startsWith("row ")) << second.first().toStdString();
        } else {
            EXPECT_FALSE(first.last().endsWith("note 12")) << first.last().toStdString();
            EXPECT_TRUE(second.first().contains(" note ")) << second.first().toStdString();
            // A page that opened with note 01 would mean the memo had moved over whole and left
            // its label behind. Any later number shows that the memo began on page 1 and was cut
            // between two lines.
            EXPECT_NE(second.first().right(2), "01");
        }
    }
}

TEST_F(ReportPagingTest, PageNumbersRestartPerGroup)
{
    Report r(nullptr, "ppReport1");
    auto* p = new MemoryPipeline(&r, "ppDBPipeline1");
    p->setFields({"grp", "name"});
    // The 120 rows of 5 and the group header of 6 make 606 mm, more than two A4 pages of 297 mm
    // can hold. The ten rows of G2 need 56 mm and fit on one page.
    for (int i = 1; i <= 120; ++i) p->addRow({"G1", QStringLiteral("a%1").arg(i, 3, 10, QLatin1Char('0'))});
    for (int i = 1; i <= 10; ++i) p->addRow({"G2", QStringLiteral("b%1").arg(i, 3, 10, QLatin1Char('0'))});
    r.setPipeline(p);
    pageFrame(r);
    auto* hdr = r.Header()->addLabel("ppLabel92", QString(), 100, 0, 60, 5);
    // Runs for each page header and sets the label just before it prints. "sheet 1/3" on the very
    // first page shows that the group's total must be known by then. The lambda holds hdr and r by
    // reference, so both must live until printing is over.
    r.Header()->BeforePrint = [&] {
        hdr->Caption = QStringLiteral("sheet %1/%2 abs %3").arg(r.PageNo()).arg(r.PageSetCount()).arg(r.AbsolutePageNo());
    };
    ReportGroup* g = r.addGroup("ppGroup1", "grp");
    // No other setting here asks for a page break, yet G2 is expected on a sheet of its own:
    // restarting the number also starts the group on a new page.
    g->ResetPageNo = true;
    g->Header()->Height = 6;
    g->Header()->addDBText("ppDBText1", "grp", 0, 0, 20, 5);
    r.Detail()->Height = 5;
    r.Detail()->addDBText("ppDBText2", "name", 0, 0, 20, 5);
    ASSERT_TRUE(r.PrintToPdf(pdf()));
    const QStringList pages = pdfread::pages(pdf());
    ASSERT_EQ(pages.size(), 4);   // 120 rows of 5 mm need three pages
    const QStringList expected = {"Page 1 of 3", "Page 2 of 3", "Page 3 of 3", "Page 1 of 1"};
    const QStringList heads = {"sheet 1/3 abs 1", "sheet 2/3 abs 2", "sheet 3/3 abs 3", "sheet 1/1 abs 4"};
    for (int i = 0; i < 4; ++i) {
        const QStringList l = pdfread::simpleLines(pages[i]);
        EXPECT_EQ(l.last(), expected[i]);
        // The caption stands at the same height as PAGE HEADER but starts at 100, so the reader
        // joins the two into one line with a space between them.
        EXPECT_EQ(l.first(), "PAGE HEADER " + heads[i]);
    }
    EXPECT_EQ(pdfread::simpleLines(pages[3]).at(1), "G2");
    EXPECT_EQ(r.PageCount(), 4);
}

TEST_F(ReportPagingTest, SectionSubReportsPrintUnderTheirOwnPageHeaderAndFooter)
{
    Report r(nullptr, "ppReport1");
    pageFrame(r);
    r.Title()->Height = 5;
    r.Title()->addLabel("ppLabel1", "MAIN BODY", 0, 0, 60, 5);
    r.Summary()->Height = 5;
    // The three sub-reports share one position in the band, so the expected sequence is the order
    // in which they were added: section 1, section 2, then the inline one.
    auto* a = r.Summary()->add<ReportSubReport>("ppSubReport1", 0, 0, 100, 5);
    auto* b = r.Summary()->add<ReportSubReport>("ppSubReport2", 0, 0, 100, 5);
    auto* tail = r.Summary()->add<ReportSubReport>("ppSubReport3", 0, 0, 100, 5);
    int n = 0;
    for (ReportSubReport* s : {a, b}) {
        ++n;
        s->PrintBehavior = ReportSubReport::Section;
        s->ResetPageNo = true;
        Report* sr = s->SubReport();
        auto* rows = new MemoryPipeline(&r, QStringLiteral("ppDBPipeline%1").arg(n + 1));
        rows->setFields({"name"});
        // 70 rows of 5 mm make 350 mm and run onto a second page. Five rows stay on one, which
        // gives one section with a page break and one without.
        for (int i = 1; i <= (n == 1 ? 70 : 5); ++i) rows->addRow({QStringLiteral("s%1 row %2").arg(n).arg(i, 3, 10, QLatin1Char('0'))});
        sr->setPipeline(rows);
        sr->Header()->Height = 8;
        sr->Header()->addLabel("ppLabel3", QStringLiteral("SECTION %1 HEADER").arg(n), 0, 0, 60, 5);
        sr->Detail()->Height = 5;
        sr->Detail()->addDBText("ppDBText1", "name", 0, 0, 40, 5);
        sr->Footer()->Height = 6;
        auto* pg = sr->Footer()->add<ReportSystemVariable>("ppSystemVariable2", 0, 0, 60, 5);
        pg->VarType = ReportSystemVariable::PageSetDesc;
    }
    tail->SubReport()->Title()->Height = 5;
    tail->SubReport()->Title()->addLabel("ppLabel4", "BACK IN THE MAIN REPORT", 0, 0, 80, 5);

    ASSERT_TRUE(r.PrintToPdf(pdf()));
    const QStringList pages = pdfread::pages(pdf());
    ASSERT_EQ(pages.size(), 5);   // main, section 1 (two pages), section 2, main again
    auto lines = [&](int i) { return pdfread::simpleLines(pages[i]); };
    // The main report counts its own two pages and leaves out the three section pages between
    // them, because both sections restart their numbers.
    EXPECT_EQ(lines(0), (QStringList{"PAGE HEADER", "MAIN BODY", "Page 1 of 2"}));
    for (int i : {1, 2}) {
        EXPECT_EQ(lines(i).first(), "SECTION 1 HEADER");
        EXPECT_EQ(lines(i).last(), QStringLiteral("%1 of 2").arg(i));
        EXPECT_FALSE(pages[i].contains("PAGE HEADER"));
    }
    EXPECT_EQ(linesWith(pages, "s1 row").size(), 70);
    EXPECT_EQ(lines(3).first(), "SECTION 2 HEADER");
    EXPECT_EQ(lines(3).last(), "1 of 1");
    // Seven lines are the section header, five rows and the footer, so nothing of the main report
    // has slipped onto the page.
    EXPECT_EQ(lines(3).size(), 7);
    EXPECT_EQ(lines(4), (QStringList{"PAGE HEADER", "BACK IN THE MAIN REPORT", "Page 2 of 2"}));

    // Without restarting, the sections count on with the main report.
    a->ResetPageNo = false;
    b->ResetPageNo = false;
    ASSERT_TRUE(r.PrintToPdf(pdf("running.pdf")));
    const QStringList run = pdfread::pages(pdf("running.pdf"));
    ASSERT_EQ(run.size(), 5);
    EXPECT_EQ(pdfread::simpleLines(run[3]).last(), "4 of 5");
    EXPECT_EQ(pdfread::simpleLines(run[4]).last(), "Page 5 of 5");
}

TEST_F(ReportPagingTest, NestedSubReportsInGroupFootersHiddenAtRunTime)
{
    Report r(nullptr, "ppReport1");
    auto* lines = new MemoryPipeline(&r, "ppDBPipeline1");
    lines->setFields({"plant", "line"});
    // Rows of one plant stand together because a group ends when its field changes.
    for (const char* l : {"SL:T001", "SL:T002", "KB:K001"}) {
        const QStringList parts = QString::fromLatin1(l).split(':');
        lines->addRow({parts[0], parts[1]});
    }
    r.setPipeline(lines);
    ReportGroup* g = r.addGroup("ppGroup1", "plant");
    g->Header()->Height = 5;
    g->Header()->addDBText("ppDBText1", "plant", 0, 0, 20, 5);
    r.Detail()->Height = 5;
    r.Detail()->addDBText("ppDBText2", "line", 5, 0, 20, 5);
    g->Footer()->Height = 5;
    auto* shifts = g->Footer()->add<ReportSubReport>("ppSubReport1", 10, 0, 150, 5);
    auto* shiftRows = new MemoryPipeline(&r, "ppDBPipeline2");
    shiftRows->setFields({"shift"});
    Report* s1 = shifts->SubReport();
    s1->setPipeline(shiftRows);
    s1->Detail()->Height = 5;
    s1->Detail()->addDBText("ppDBText3", "shift", 0, 0, 30, 5);
    // Inside each shift row: its breaks, from a third pipeline.
    auto* breaks = s1->Detail()->add<ReportSubReport>("ppSubReport2", 10, 5, 100, 5);
    auto* breakRows = new MemoryPipeline(&r, "ppDBPipeline3");
    breakRows->setFields({"brk"});
    breaks->SubReport()->setPipeline(breakRows);
    breaks->SubReport()->Detail()->Height = 5;
    breaks->SubReport()->Detail()->addDBText("ppDBText4", "brk", 0, 0, 40, 5);
    // Refills the inner rows before each shift row prints, so the nested sub-report finds the
    // breaks of the current shift and not those of the one before.
    s1->Detail()->BeforePrint = [&] {
        breakRows->clearRows();
        const QString sh = shiftRows->Value("shift").toString();
        breakRows->addRow({sh + " break 10:00"});
        breakRows->addRow({sh + " break 15:00"});
    };
    // Runs when a group ends and must still read the plant of that group, not of the next row: the
    // footer after T002 has to give "SL day".
    g->Footer()->BeforePrint = [&] {
        const QString plant = lines->Value("plant").toString();
        // Set on each footer, both ways, since a sub-report once hidden would stay hidden for
        // later groups.
        shifts->Visible = plant != "KB";   // KB has no shifts to show
        shiftRows->clearRows();
        shiftRows->addRow({plant + " day"});
        shiftRows->addRow({plant + " night"});
    };
    ASSERT_TRUE(r.PrintToPdf(pdf()));
    EXPECT_EQ(pdfread::simpleLines(pdfread::text(pdf())),
              (QStringList{"SL", "T001", "T002", "SL day", "SL day break 10:00", "SL day break 15:00", "SL night",
                           "SL night break 10:00", "SL night break 15:00", "KB", "K001"}));
}

TEST_F(ReportPagingTest, MemoContinuesInTheNextPageColumn)
{
    Report r(nullptr, "ppReport1");
    r.Columns = 2;
    r.ColumnSpacing = 10;
    auto* p = new MemoryPipeline(&r, "ppDBPipeline1");
    p->setFields({"notes"});
    p->addRow({numbered("col line ", 120).join('\n')});
    r.setPipeline(p);
    r.Detail()->Height = 4;
    auto* m = r.Detail()->add<ReportDBMemo>("ppDBMemo1", 0, 0, 60, 4);
    m->DataField = "notes";
    m->Stretch = true;
    // All 120 lines are in one record, so the right column can only be filled by splitting the
    // memo.
    m->KeepTogether = false;
    ASSERT_TRUE(r.PrintToPdf(pdf()));
    const QStringList pages = pdfread::pages(pdf());
    ASSERT_EQ(pages.size(), 1);   // two columns of about 87 lines hold all 120
    // Side by side: the first line of the right column stands beside "col line 001".
    const QStringList first = pdfread::simpleLines(pages[0]);
    ASSERT_FALSE(first.isEmpty());
    const QStringList pair = first[0].split(' ');
    ASSERT_EQ(pair.size(), 6) << first[0].toStdString();
    EXPECT_EQ(pair[2], "001");
    const int second = pair[5].toInt();
    // With 120 lines, a right column that starts after 60 is no longer than the left one. The
    // split by words below relies on this: a row of three words then always belongs to the left.
    EXPECT_GT(second, 60);
    // Left column 1 .. second-1, right column second .. 120: every line once.
    QStringList left, right;
    for (const QString& l : first) {
        const QStringList w = l.split(' ');
        left << w.mid(0, 3).join(' ');
        // If the left column holds 87 lines, the right has 33: the first 33 rows have six words
        // and the other 54 have three.
        if (w.size() == 6) right << w.mid(3).join(' ');
    }
    EXPECT_EQ(left + right, numbered("col line ", 120));
}

} // namespace
