// The GAI periodic summary: figures of a day and of a month from the maker
// procedures over the copied live rows, the colour rules, the copy refreshed
// at each query, the customer and hidden-plant runs, export and print.
#include "tests/gai/gaisum_fixture.h"

#include "platform/ui/datagrid.h"

#include <QPushButton>
#include <QWindow>
#include <iostream>

using namespace gaisumtest;

class GaiSummaryTest : public GaiSumTest {};

// Day 03-03 of CN: the SL row and the day's weighted averages; the removed row,
// the row without sections, SC1 and the KB row count nowhere.
TEST_F(GaiSummaryTest, DayFiguresOfTheLiveRows)
{
    summaryRows();
    Tfrmgaisummary* f = openSummary();
    query(f, "CN", mar26(3), mar26(3), false);
    ASSERT_EQ(f->ADOQuery1->RecordCount(), 1);
    const struct { const char* field; double expected; } cases[] = {
        {"sxsj", 20},   {"sxgsl", 83.33}, {"apcl", 320},  {"sjcl", 320},    {"dbl", 100},       {"aprs", 20},
        {"aprs1", 21},  {"sjrs", 22.6},   {"apbz", 1.05}, {"sjrs1", 0.8},   {"aplxl", 80},      {"sjlxl", 80},
        {"sjlxl_rj", 70}, {"sjcl_z", 320}, {"sxgsl_p", 83.33}, {"dbl_p", 100}, {"sjrs_p", 22.6}, {"sjlxl_rj_p", 70},
    };
    for (const auto& c : cases) EXPECT_NEAR(figure(f, "2026-03-03", "SL", c.field), c.expected, 0.005) << c.field;
    printRows(formCtl<DataGrid>(f, "DBGridEh1"));
    // the maker copy holds exactly the counted rows of the run
    EXPECT_EQ(scalarMaker("select count(*) from tbl_merovan_gai_src").toInt(), 2);
    // KB is not part of CN; alone it shows its own row
    query(f, "KB", mar26(3), mar26(3), false);
    ASSERT_EQ(f->ADOQuery1->RecordCount(), 1);
    EXPECT_NEAR(figure(f, "2026-03-03", "KB", "sxsj"), 50, 1e-9);
}

// The month of CN: the figures over both days and the ranking of the run stamp,
// printed in the ranking block with the rank columns the first row fills.
TEST_F(GaiSummaryTest, MonthFiguresAndRankingPrint)
{
    summaryRows();
    Tfrmgaisummary* f = openSummary();
    query(f, "CN", mar26(1), mar26(31), true);
    ASSERT_EQ(f->ADOQuery1->RecordCount(), 1);
    EXPECT_NEAR(figure(f, "2026-03", "SL", "dbl"), 91.67, 0.005);
    EXPECT_NEAR(figure(f, "2026-03", "SL", "aprs1"), 20.33, 0.005);
    EXPECT_NEAR(figure(f, "2026-03", "SL", "sjrs"), 21.4, 0.005);
    EXPECT_NEAR(figure(f, "2026-03", "SL", "sjlxl"), 73.33, 0.005);
    printRows(formCtl<DataGrid>(f, "DBGridEh1"));
    EXPECT_EQ(rowsOf(maker(), "select seq, items, r1, r2, r3 from tbl_merovan_gaisummary_tmp where tm = '" +
                                  f->runStamp().toString("yyyy-MM-dd hh:mm:ss.zzz") + "' order by seq"),
              QStringList({"1|GAI %|TZ1 94.23|TZ2 75.00|", "2|Line Eff %|TZ1 75.00|TZ2 62.50|"}));
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn3"), Qt::LeftButton);
    const QString pdf = lastPdf();
    EXPECT_TRUE(pdf.contains("GAI Monthly Periodic Summary Analysis")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("Ranking"));
    EXPECT_TRUE(pdf.contains("TZ1 94.23"));
    EXPECT_TRUE(pdf.contains("TZ2 75.00"));
    EXPECT_TRUE(pdf.contains("TZ2 62.50"));
    EXPECT_TRUE(pdf.contains("91.67"));
    // two ranks filled: headings 1 and 2 only
    const QStringList lines = pdftext::simpleLines(pdf);
    const auto head = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith("1 2"); });
    ASSERT_NE(head, lines.end()) << pdf.toStdString();
    EXPECT_EQ(*head, "1 2");
}

// A monthly SL run and a daily CN run print no ranking block.
TEST_F(GaiSummaryTest, RankingOnlyForMonthlyGroups)
{
    summaryRows();
    Tfrmgaisummary* f = openSummary();
    for (const auto& [plant, monthly] : {std::pair{"SL", true}, std::pair{"CN", false}}) {
        query(f, plant, mar26(1), mar26(31), monthly);
        ASSERT_GT(f->ADOQuery1->RecordCount(), 0);
        QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn3"), Qt::LeftButton);
        const QString pdf = lastPdf();
        EXPECT_TRUE(pdf.contains("83.33") || pdf.contains("91.67")) << pdf.toStdString();
        EXPECT_FALSE(pdf.contains("Ranking")) << plant;
    }
}

// The colour rules at their edges, as the grid paints the cells.
TEST_F(GaiSummaryTest, ColoursAtTheEdges)
{
    const struct { double dbl; GaiMark expected; } gai[] = {
        {90, GaiMark::None}, {89.99, GaiMark::Red}, {100, GaiMark::Green}, {99.99, GaiMark::None}};
    for (const auto& c : gai) EXPECT_EQ(GaiPercentMark(c.dbl), c.expected) << c.dbl;
    const struct { double apbz; GaiMark expected; } arr[] = {
        {0.95, GaiMark::None}, {0.9499, GaiMark::Red}, {1, GaiMark::Green}};
    for (const auto& c : arr) EXPECT_EQ(ArrangementMark(c.apbz), c.expected) << c.apbz;
    const struct { double aplxl, sjlxl; GaiMark expected; } eff[] = {
        {80, 77, GaiMark::None}, {80, 76.99, GaiMark::Red}, {80, 83, GaiMark::Green}, {80, 82.99, GaiMark::None},
        {73.33, 70.33, GaiMark::None}};
    for (const auto& c : eff) EXPECT_EQ(LineEffMark(c.aplxl, c.sjlxl), c.expected) << c.sjlxl;

    // the grid: GAI 90 default, 89.99 red, 100 green; actual eff 3 below default, 3.01 below red, 3 above green
    line("TZ1", "SL", "4B");
    line("TZ2", "SL", "4B");
    line("TZ3", "SL", "4B");
    day("TZ1", 1, mar26(3), {10, 10, 100, 90, 20, 20, 20, 0, 80, 77, 70});
    day("TZ2", 1, mar26(4), {10, 10, 100, 89.99, 20, 20, 20, 0, 80, 76.99, 70});
    day("TZ3", 1, mar26(5), {10, 10, 100, 100, 20, 20, 20, 0, 80, 83, 70});
    Tfrmgaisummary* f = openSummary();
    query(f, "SL", mar26(3), mar26(5), false);
    ASSERT_EQ(f->ADOQuery1->RecordCount(), 3);
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    const int cDbl = g->column("dbl").index(), cEff = g->column("sjlxl").index(), cApbz = g->column("apbz").index();
    const QColor base = g->cellParams(0, g->column("sxsj").index()).foreground;
    EXPECT_EQ(g->cellText(1, cDbl), "89.99");
    EXPECT_EQ(g->cellParams(0, cDbl).foreground, base);
    EXPECT_EQ(g->cellParams(1, cDbl).foreground, QColor(Qt::red));
    EXPECT_EQ(g->cellParams(2, cDbl).foreground, QColor(0, 128, 0));
    EXPECT_EQ(g->cellParams(0, cEff).foreground, base);
    EXPECT_EQ(g->cellParams(1, cEff).foreground, QColor(Qt::red));
    EXPECT_EQ(g->cellParams(2, cEff).foreground, QColor(0, 128, 0));
    EXPECT_EQ(g->cellParams(0, cApbz).foreground, QColor(0, 128, 0));   // 20 ÷ 20 = 1
}

// A ledger row edited after a query shows at the next query: the copy is replaced.
TEST_F(GaiSummaryTest, EditedLedgerRowShowsAtTheNextQuery)
{
    summaryRows();
    Tfrmgaisummary* f = openSummary();
    query(f, "SL", mar26(3), mar26(3), false);
    EXPECT_NEAR(figure(f, "2026-03-03", "SL", "sjcl"), 320, 1e-9);
    run("update line_shjs set aqty_sp = 300 where pline = 'TZ2' and seq = 1 and dt1 = :x1", {mar26(3)});
    query(f, "SL", mar26(3), mar26(3), false);
    EXPECT_NEAR(figure(f, "2026-03-03", "SL", "sjcl"), 572, 1e-9);
    EXPECT_NEAR(figure(f, "2026-03-03", "SL", "dbl"), 178.75, 0.005);
    // a row removed from the ledger leaves the copy too
    run("update line_shjs set flag = '1' where pline = 'TZ2' and seq = 1 and dt1 = :x1", {mar26(3)});
    query(f, "SL", mar26(3), mar26(3), false);
    EXPECT_NEAR(figure(f, "2026-03-03", "SL", "sjcl"), 272, 1e-9);
    // every plant (empty plant text): the KB and SL rows, one row per plant
    query(f, "", mar26(3), mar26(3), false);
    EXPECT_EQ(f->ADOQuery1->RecordCount(), 2);
}

// The customer is bound with "%" appended (a j_no prefix); "Hidden Fty" sums the plants in one row.
TEST_F(GaiSummaryTest, CustomerPrefixAndHiddenPlants)
{
    summaryRows();
    Tfrmgaisummary* f = openSummary();
    query(f, "CN", mar26(3), mar26(3), false, "J-TZ2");
    ASSERT_EQ(f->ADOQuery1->RecordCount(), 1);
    EXPECT_NEAR(figure(f, "2026-03-03", "SL", "sjcl"), 48, 1e-9);
    // a quote in the customer text is a value like any other
    query(f, "CN", mar26(3), mar26(3), false, "J-'X");
    EXPECT_EQ(f->ADOQuery1->RecordCount(), 0);
    query(f, "", mar26(1), mar26(31), true, "J-", true);
    ASSERT_EQ(f->ADOQuery1->RecordCount(), 1);
    EXPECT_NEAR(figure(f, "2026-03", "", "sxsj"), 80, 1e-9);   // 16 + 4 + 10 + KB 50
    EXPECT_EQ(scalarMaker("select count(*) from tbl_merovan_gaisummary_tmp where seq = 1").toInt(), 1);
}

// The GAI form's popup opens the summary maximised; export: the grid's rows to a workbook.
TEST_F(GaiSummaryTest, ExportAndOpener)
{
    summaryRows();
    // the GAI form's popup "GAI Periodic Summary Analysis"
    Tfrmachieving* gai = open(true);
    gai->GAIPeriodicSummary1->trigger();
    UiTestUtil::flushEvents();
    TForm* opened = frmgaisummary;
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->isMaximized());
    EXPECT_EQ(opened->windowTitle(), "GAI Periodic Summary Analysis");
    auto* f = dynamic_cast<Tfrmgaisummary*>(opened);
    ASSERT_TRUE(f);
    query(f, "CN", mar26(3), mar26(4), false);
    ASSERT_EQ(f->ADOQuery1->RecordCount(), 2);
    // the day's totals merge over its plants' rows only
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    EXPECT_FALSE(g->mergedWithPrevious(1, g->column("sjcl_z").index()));
    const QStringList texts = exportedTexts(f, "BitBtn2", dir() + "/gaisum.xls");
    for (const char* t : {"2026-03-03", "2026-03-04", "達標率", "320", "120"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    // no rows: the preview does nothing
    query(f, "GX", mar26(3), mar26(4), false);
    Report::clearRedirectedFiles();
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn3"), Qt::LeftButton);
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
}

// Must show: a reversed period shows nothing and the form says why; the
// print preview opens above the summary, which stays on top.
TEST_F(GaiSummaryTest, ReversedPeriodSaysWhyAndThePreviewOpensAboveTheForm)
{
    summaryRows();
    Tfrmgaisummary* f = openSummary();
    query(f, "CN", mar26(3), mar26(3), false);
    ASSERT_EQ(f->ADOQuery1->RecordCount(), 1);
    query(f, "CN", mar26(31), mar26(1), false);
    EXPECT_FALSE(f->ADOQuery1->Active());
    EXPECT_EQ(ShownFormNote(f), "The start date 2026-03-31 is after the end date 2026-03-01: nothing to show.");
    std::cout << "[ GAI summary 03-31 .. 03-01 ] " << ShownFormNote(f).toStdString() << std::endl;

    query(f, "CN", mar26(1), mar26(31), true);
    ASSERT_EQ(f->ADOQuery1->RecordCount(), 1);
    ASSERT_TRUE(f->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    Report::setRedirectFolder(QString());
    int previews = 0;
    Report::setModalPreviewHandler([&](ReportPreviewForm& p) {
        ++previews;
        ASSERT_TRUE(p.windowHandle());
        EXPECT_EQ(p.windowHandle()->transientParent(), f->window()->windowHandle());
        EXPECT_TRUE(p.isWindow());
        EXPECT_TRUE(p.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_GT(p.PageCount(), 0);
    });
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn3"), Qt::LeftButton);
    Report::setModalPreviewHandler(nullptr);
    EXPECT_EQ(previews, 1);
}
