// The flow sheets of flows 2 to 4 on their holders, printed to PDF and read
// back: state words and marks, date columns, round numbers, cells, totals,
// periods and notes; the round-number procedures.
#include "tests/flows/flowsfixture.h"

#include "platform/report/report.h"
#include "transit/flows/FlowSheet.h"
#include "transit/flows/Tfrmlwosum1.h"
#include "platform/data/runstamp.h"
#include "transit/lwo/Tfrmlwo.h"

#include <QPushButton>

using namespace flowstest;

namespace {

// Cells of one size line of a hand-built run: per date k the first, middle and
// last stage quantities.
struct HandRow {
    int did;
    const char* size;
    // Printed as the first three numbers of a size row, so 100, 98, 95 reads "S 100 98 95". pqty
    // is the quantity of the stage before the flow, from which diff is taken.
    int qty, tqn, pqty;
    // Element 0 goes to column 01. A short or empty list leaves the remaining columns unwritten,
    // and an invalid QVariant writes NULL, which prints as a blank cell, while a 0 prints as 0.
    QList<QVariant> first, middle, last;
    // Totals and differences are stored as given, not summed from the lists, so a test has to keep
    // them in step itself. diff2 belongs to the middle stage but comes after diff1; the
    // initialisers are positional, and a swap would still compile.
    int tqty, tq, ttqty, diff, diff1, diff2;
    // Complete flags of the first, last and middle stage, in that order; a 1 prints a tick where
    // the sheet shows that flag.
    int cmp, cmp1, cmp2;
};

// Lets a test print from a run written straight into tbl_trans_dt and tbl_trans_qty, so that the
// sheet is compared with known numbers without the flow procedures. A test builds a run, prints it
// by its stamp and reads the PDF back through printedText or printedFiles, which also empty the
// list of files, so that the next print is counted from zero.
class FlowSheetTest : public FlowsTest {
protected:
    void TearDown() override
    {
        // Deletes the real sheet holders, of which the base TearDown handles only frmlwosum1. It
        // deletes that one again, which relies on the variable reading null by then. Deleting null
        // does nothing, so holders that a test did not open need no check.
        for (TForm* f : std::initializer_list<TForm*>{frmdailyT2.get(), frmdailyT2_1.get(), frmdailyT3.get(),
                                                     frmdailyT4.get(), frmdailyt4_1.get(), frmflow2report1.get(),
                                                     frmlwosum1.get()})
            delete f;
        FlowsTest::TearDown();
    }
    static QDate date(int k) { return QDate(2026, 4, 1).addDays(k - 1); }
    // A run of flow typ with `dates` dated columns (ctNN "k/k-1", or three
    // stages "k/k+1/k-1") and the given size lines.
    QDateTime handRun(const QString& typ, int dates, const QList<HandRow>& rows, bool threeStages = false,
                      const QString& line = QStringLiteral("TL01"), int seq = 1)
    {
        const QDateTime tm = NewRunStamp();
        run("insert into tbl_trans_dt (tm, pline, seq, typ) values (:x1, :x2, :x3, :x4)", {tm, line, seq, typ});
        for (int k = 1; k <= dates; ++k) {
            // The stages get different round numbers for the same date, so a sheet that swaps two
            // of them prints another SEQ row. Date 2 is "2/1", or "2/3/1" with three stages.
            const QString ct = threeStages ? QStringLiteral("%1/%2/%3").arg(k).arg(k + 1).arg(k - 1)
                                           : QStringLiteral("%1/%2").arg(k).arg(k - 1);
            // One arg call fills both %1 places, so k = 3 names dt03 and ct03. Column names cannot
            // be bound as parameters, so they are built into the text.
            run(QStringLiteral("update tbl_trans_dt set dt%1 = :x1, ct%1 = :x2 where tm = :x3 and pline = :x4 and seq = :x5")
                    .arg(k, 2, 10, QLatin1Char('0')),
                {date(k), ct, tm, line, seq});
        }
        for (const HandRow& r : rows) {
            run("insert into tbl_trans_qty (pline, seq, tm, typ, did, psiz, qty, tqn, pqty, tqty, tq, ttqty, diff, diff1, "
                "diff2, cmp, cmp1, cmp2) values (:x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, :x9, :x10, :x11, :x12, :x13, "
                ":x14, :x15, :x16, :x17, :x18)",
                {line, seq, tm, typ, r.did, r.size, r.qty, r.tqn, r.pqty, r.tqty, r.tq, r.ttqty, r.diff, r.diff1, r.diff2,
                 r.cmp, r.cmp1, r.cmp2});
            // The row is found by stamp and did alone, without pline and seq, so one stamp must
            // hold the size lines of a single QN here.
            auto put = [&](const char* stem, const QList<QVariant>& v) {
                for (int k = 1; k <= v.size(); ++k)
                    run(QStringLiteral("update tbl_trans_qty set %1%2 = :x1 where tm = :x2 and did = :x3")
                            .arg(QString::fromLatin1(stem))
                            .arg(k, 2, 10, QLatin1Char('0')),
                        {v[k - 1], tm, r.did});
            };
            put("tq", r.first);
            put("q", r.middle);
            put("ttq", r.last);
        }
        return tm;
    }
    // One size line with `dates` dates of 1 in every stage.
    QDateTime simpleRun(const QString& typ, int dates, bool threeStages = false)
    {
        QList<QVariant> ones;
        for (int k = 0; k < dates; ++k)
            ones << 1;
        // The three totals equal the number of dates, being sums of that many ones. With 0 dates
        // the run still has its one size line of 10, enough for a title and a totals row.
        return handRun(typ, dates, {{1, "S", 10, 10, 10, ones, ones, ones, dates, dates, dates, 0, 0, 0, 1, 0, 0}},
                       threeStages);
    }
    void setFlag4(const QVariant& flag4) { run("update tblshedule set flag4 = :x1 where pline='TL01' and seq=1", {flag4}); }
    // Returns the first line that has the part anywhere in it, so the part must not occur earlier
    // in the sheet. Without a match the result is empty, and comparisons with expected text fail.
    static QString lineWith(const QString& text, const QString& part)
    {
        for (const QString& l : pdftext::simpleLines(text))
            if (l.contains(part))
                return l;
        return QString();
    }
    QStringList printedFiles()
    {
        const QStringList files = Report::redirectedFiles();
        Report::clearRedirectedFiles();
        return files;
    }
};

TEST_F(FlowSheetTest, StateWordAndMarksByFlowAndLetter)
{
    struct Case {
        QVariant flag4;
        int flow;
        const char* holder;
        QString word, marks;   // marks: the end of the totals row
    };
    // The start mark prints along with a later letter even when flag4 lacks it: "bH" gives F H and
    // "EHK" gives J K. H ends flow 2 and P ends flow 4, but the H in "EHK" leaves flow 3 at WIP,
    // so a letter counts only for its own flow. A small g prints both marks small.
    const Case cases[] = {
        {QVariant(), 2, "TfrmdailyT2", " - Planning", " 0 0"},   // no marks
        {"bF", 2, "TfrmdailyT2", " - WIP", " F"},
        {"bH", 2, "TfrmdailyT2", " - Finished", " F H"},
        {"bg", 2, "TfrmdailyT2", " - WIP", " f g"},
        {"EHK", 3, "TfrmdailyT3", " - WIP", " J K"},
        {"EHLP", 4, "TfrmdailyT4", " - Finished", " M P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 flow %2").arg(c.flag4.toString()).arg(c.flow).toStdString());
        setFlag4(c.flag4);
        const QDateTime tm = simpleRun(QString::number(c.flow), 0);
        PrintFlowSheet(QString::fromLatin1(c.holder), QStringLiteral("QN Flow"), QStringLiteral("TL01"), 1, tm, c.flow);
        const QString text = printedText();
        EXPECT_TRUE(lineWith(text, "QN Flow").endsWith(c.word)) << lineWith(text, "QN Flow").toStdString();
        // The 10 is the quantity of simpleRun's one size; it keeps the search off the SEQ row,
        // which contains "Total Flow Diff".
        const QString total = lineWith(text, "Total 10");
        EXPECT_TRUE(total.endsWith(c.marks)) << total.toStdString();
    }
}

class Flow2SheetTest : public FlowSheetTest {
protected:
    // Sizes S and M over three dates: sewn / T2 per date.
    QDateTime threeDates()
    {
        // Differences of S: 95 - 50 = 45 and 50 - 45 = 5; of M: 150 - 100 = 50 and 100 - 40 = 60.
        // M has NULL as its sewn quantity of date 2, so its printed row is one number shorter than
        // that of S.
        return handRun("2", 3,
                       {{1, "S", 100, 98, 95, {20, 30, 0}, {}, {0, 25, 20}, 50, 0, 45, 45, 5, 0, 1, 0, 0},
                        {2, "M", 200, 0, 150, {40, QVariant(), 60}, {}, {35, 0, 5}, 100, 0, 40, 50, 60, 0, 0, 0, 0}});
    }
    void sewingDays(const QList<QDate>& days)
    {
        int n = 0;
        for (const QDate& d : days)
            run("insert into line_shjs (pline, seq, dseq, flag, dt1) values ('TL01', 1, :x1, '0', :x2)", {++n, d});
    }
    void t2Rounds(bool complete)
    {
        // The update has no did, so cmp2 marks T2 complete for the QN as a whole and not for one
        // size.
        run("update tbl_lwo set pqty = 10, pq1 = 5, pdt1 = :x1, pq2 = 5, pdt2 = :x2, cmp2 = :x3 "
            "where pline='TL01' and seq=1",
            {date(2), date(3), complete ? 1 : 0});
    }
};

TEST_F(Flow2SheetTest, ThreeDatesHeadingsRoundsCellsTotalsPeriodsAndNotes)
{
    setFlag4("bG");
    run("update tblshedule set cplan = null where pline='TL01' and seq=1");
    run("update tbl_lwo_dt set smemo = 'two S short', t2memo = 'M held' where pline='TL01' and seq=1");
    sewingDays({date(1), date(3)});
    t2Rounds(false);
    const QDateTime tm = threeDates();
    PrintFlowSheet("TfrmdailyT2", "QN Flow 2", "TL01", 1, tm, 2);
    const QString text = printedText();
    EXPECT_EQ(lineWith(text, "QN Flow 2"), "QN Flow 2/ (Served -> Sewn -> Transit 2) - WIP") << text.toStdString();
    // Three dated columns; Served headings stay hidden, its cells print 0.
    EXPECT_EQ(lineWith(text, "26/04/01"), "Size QN Qty T1 26/04/01 26/04/02 26/04/03 Sewn T2 T1 Sewn");
    // Three numbers per date: Served 0, sewn round k and T2 round k - 1, so date 2 gives 0 2 1.
    EXPECT_EQ(lineWith(text, "SEQ"), "SEQ 0 1 0 0 2 1 0 3 2 Total Flow Diff");
    EXPECT_EQ(lineWith(text, "(p) (C)"), "(p) (C) Qty Sewn T2 Sewn T2 Sewn T2 Sewn T2");   // and the Flow Diff pair
    // After T1 come Served, sewn and T2 for three dates, then seven zeros, the Served cells of the
    // unused dates of a ten-date page. The totals 50 and 45, the differences 45 and 5 and the tick
    // from cmp end the row.
    EXPECT_EQ(lineWith(text, "S 100"), "S 100 98 95 0 20 0 0 30 25 0 0 20 0 0 0 0 0 0 0 50 45 45 5 ✓");
    EXPECT_EQ(lineWith(text, "M 200"), "M 200 0 150 0 40 35 0 0 0 60 5 0 0 0 0 0 0 0 100 40 50 60");
    // Column totals; the (C) sum prints; the marks of "G".
    EXPECT_EQ(lineWith(text, "Total 300"), "Total 300 98 245 0 60 35 0 30 25 0 60 25 0 0 0 0 0 0 0 150 85 95 65 F G");
    // Sewing period complete (last day past); T2 not complete: no finish.
    EXPECT_EQ(lineWith(text, "Sewn Date"),
              "Flow Period : Sewn Date : - Start 26/04/01 Finish 26/04/03 Transit 2 Date : - Start 26/04/02 Finish");
    const QString all = pdftext::simpleLines(text).join('\n');
    EXPECT_TRUE(all.contains("Notepad for flow diff : - Sewn: - two S short")) << all.toStdString();
    EXPECT_TRUE(all.contains("T2: - M held"));
    EXPECT_LT(all.indexOf("Sewn: -"), all.indexOf("T2: -"));

    // With T2 complete the finish prints.
    t2Rounds(true);
    // Only the T2 flag has changed since the first print. The stamp is the same, so the period has
    // to be read afresh for each print and not kept with the run.
    PrintFlowSheet("TfrmdailyT2", "QN Flow 2", "TL01", 1, tm, 2);
    EXPECT_TRUE(lineWith(printedText(), "Sewn Date").endsWith("Transit 2 Date : - Start 26/04/02 Finish 26/04/03"));
}

TEST_F(Flow2SheetTest, PeriodProceduresRunOncePerPrint)
{
    sewingDays({date(1)});
    const QDateTime tm = threeDates();
    auto stamps = [this](const char* table) {
        return value(QStringLiteral("select count(distinct tm) from %1 where pline='TL01' and seq=1").arg(table)).toInt();
    };
    const int dt0 = stamps("tbl_lwo_tmp_dt"), sew0 = stamps("tbl_lwo_sewdt");
    PrintFlowSheet("TfrmdailyT2", "QN Flow 2", "TL01", 1, tm, 2);
    printedText();
    EXPECT_EQ(stamps("tbl_lwo_tmp_dt") - dt0, 1);
    EXPECT_EQ(stamps("tbl_lwo_sewdt") - sew0, 1);
    ASSERT_TRUE(frmdailyT2);
    // The two runs are the one that fills tbl_lwo_tmp_dt and the one that fills tbl_lwo_sewdt.
    EXPECT_EQ(frmdailyT2->periodRuns, 2);
}

TEST_F(Flow2SheetTest, TwentyDatesPrintPagesFromDatesOneAndElevenAndEveryDateOnce)
{
    Tfrmlwo* f = open();
    ASSERT_TRUE(f);
    struct Case { int dates; QStringList firstDates; };
    // The first page holds ten dates and the second up to thirteen: 26 dates split into 1 to 10,
    // 11 to 23 and 24 to 26. Each page is a file of its own.
    const Case cases[] = {{10, {"26/04/01"}}, {20, {"26/04/01", "26/04/11"}}, {26, {"26/04/01", "26/04/11", "26/04/24"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dates);
        const QDateTime tm = simpleRun("2", c.dates);
        f->setRunStamp(tm);
        f->previewT_2();
        const QStringList files = printedFiles();
        ASSERT_EQ(files.size(), c.firstDates.size());
        QStringList all;
        for (int i = 0; i < files.size(); ++i) {
            const QString text = pdftext::text(files[i]);
            const QString heads = lineWith(text, "26/04/");
            EXPECT_TRUE(heads.contains(c.firstDates[i])) << heads.toStdString();
            for (const QString& w : heads.split(' '))
                if (w.startsWith("26/04/"))
                    all << w;
            if (i > 0) {
                EXPECT_EQ(lineWith(text, "QN Flow 2"), "QN Flow 2/ (Sewn - > Transit 2) - Planning");
                // The second page's SEQ row shows the captions of its dates.
                EXPECT_TRUE(lineWith(text, QStringLiteral("%1/%2").arg(c.firstDates[i].right(2).toInt()).arg(c.firstDates[i].right(2).toInt() - 1)).size() > 0);
            }
        }
        // The right number of dates and no duplicates together mean that no date is lost at a page
        // break or printed on two pages. The size is checked first, as removeDuplicates shortens
        // the list.
        EXPECT_EQ(all.size(), c.dates) << all.join(' ').toStdString();
        EXPECT_EQ(all.removeDuplicates(), 0);
    }
}

TEST_F(Flow2SheetTest, AHolderReusedAfterTenDatesShowsThreeColumns)
{
    // This print fills all ten columns. What a print shows or hides on the holder has to be set
    // again by the next one; leftovers would raise the counts of 3 and 3 + 1 below.
    PrintFlowSheet("TfrmdailyT2", "QN Flow 2", "TL01", 1, simpleRun("2", 10), 2);
    EXPECT_EQ(lineWith(printedText(), "26/04/").count("26/04/"), 10);
    PrintFlowSheet("TfrmdailyT2", "QN Flow 2", "TL01", 1, threeDates(), 2);
    const QString text = printedText();
    EXPECT_EQ(lineWith(text, "26/04/").count("26/04/"), 3);
    EXPECT_EQ(lineWith(text, "(p) (C)").count("Sewn T2"), 3 + 1);   // and the Flow Diff pair
    EXPECT_EQ(lineWith(text, "SEQ"), "SEQ 0 1 0 0 2 1 0 3 2 Total Flow Diff");
}

TEST_F(Flow2SheetTest, PreviewOfTheFlow2GridPrintsTheSheetOfItsRun)
{
    setFlag4("bF");
    t2Rounds(false);
    Tfrmlwo* f = open();
    ASSERT_TRUE(f);
    // BitBtn5 opens the flow 2 grid, whose own BitBtn1 then prints. registerStandIns is not called
    // here, so the registry gives the real view.
    QTest::mouseClick(f->findChild<QPushButton*>("BitBtn5"), Qt::LeftButton);
    TForm* grid = FormRegistry::current(QStringLiteral("Tfrmtransitflow"));
    ASSERT_TRUE(grid);
    QApplication::setActiveWindow(grid);
    QTest::mouseClick(grid->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    const QString text = printedText();
    EXPECT_EQ(lineWith(text, "QN Flow 2"), "QN Flow 2/ (Served -> Sewn -> Transit 2) - WIP");
    EXPECT_TRUE(lineWith(text, "26/04/").contains("26/04/02 26/04/03")) << text.toStdString();
    grid->Close();
}

TEST_F(FlowSheetTest, Flow3NamesThePackKindAndPrintsCartonCellsTwice)
{
    setFlag4("EHK");
    // A g on one size line is enough to turn the pack heading into gPack; the next test, without
    // it, expects iPack.
    run("update tbl_lwo set iga_p = 'g' where pline='TL01' and seq=1 and did=2");
    run("update tbl_lwo_dt set pmemo = 'carton 3 open' where pline='TL01' and seq=1");
    // The middle list and its total 70 do not reach the sheet, which fills cPacked and T3 both
    // from the last list: 20 20 on date 1, 30 30 on date 2 and 50 50 as totals. The single tick
    // comes from cmp; cmp1 is 0, and the 1 in cmp2 prints nothing.
    const QDateTime tm = handRun("3", 2, {{1, "S", 100, 100, 90, {50, 40}, {30, 40}, {20, 30}, 90, 70, 50, 0, 20, 20, 1, 0, 1}});
    PrintFlowSheet("TfrmdailyT3", "QN Flow 3", "TL01", 1, tm, 3);
    const QString text = printedText();
    EXPECT_EQ(lineWith(text, "QN Flow 3"), "QN Flow 3/ (gPack - > cPacked - > Transit 3) - WIP") << text.toStdString();
    EXPECT_EQ(lineWith(text, "(p) (C)"), "(p) (C) Qty gPack cPacked T3 gPack cPacked T3 gPack cPacked T3");
    EXPECT_EQ(lineWith(text, "Size"), "Size QN Qty T2 26/04/01 26/04/02 gPack cPacked T3 T2 gPack cPacked");
    // Pack type from tqNN, carton from ttqNN twice; totals tqty, ttqty twice;
    // differences diff (T2 - pack), diff1 (pack - cPacked), diff2; ticks cmp, cmp1 twice.
    EXPECT_EQ(lineWith(text, "S 100"), "S 100 100 90 50 20 20 40 30 30 90 50 50 0 20 20 ✓");
    // Pack round (ct "k/k-1": first k) over the pack cell, carton round over both carton cells.
    EXPECT_EQ(lineWith(text, "SEQ"), "SEQ 1 0 0 2 1 1 Total Flow Diff");
    EXPECT_TRUE(lineWith(text, "Total 100").endsWith("J K"));
    EXPECT_TRUE(text.contains("carton 3 open"));
}

// A real flow-3 run: pack rounds on 04-01 and 04-03, carton rounds on 04-02
// and 04-03; the sheet prints every stage in its own column and the totals
// row sums each field once.
TEST_F(FlowSheetTest, Flow3PrintsARealRunWithItsTotalsAndDifferences)
{
    setFlag4("EHK");
    const QDate d1(2026, 4, 1), d2(2026, 4, 2), d3(2026, 4, 3);
    // Round dates are QN-wide: every size line carries them.
    for (int did = 1; did <= 3; ++did)
        setRow(did, {{"ipd1", d1}, {"ipd2", d3}, {"fdt1", d2}, {"fdt2", d3}});
    // Packed 70 + 50 = 120 equals the T2 quantity, so diff is 0; cartons 60 + 40 = 100 leave diff1
    // at 20.
    setRow(1, {{"tpqty", 120}, {"ip1", 70}, {"ip2", 50}, {"tip", 120}, {"cmpip", 1}, {"fq1", 60}, {"fq2", 40}, {"tfqty", 100}});
    // Only round 1 has quantities: 90 - 80 = 10 and 80 - 20 = 60. The second round dates are set
    // all the same, so date 3 prints zeros for this size.
    setRow(2, {{"tpqty", 90}, {"ip1", 80}, {"tip", 80}, {"fq1", 20}, {"tfqty", 20}});
    setRow(3, {{"tpqty", 0}});   // nothing packed: zeros, counted in no total
    const QDateTime tm = NewRunStamp();
    run("execute procedure sp_calc_trans('TL01', 1, '3', :x1)", {tm});
    // The run as laid out: pack in tq/tqty, cPacked in ttq/ttqty, diff T2 - pack, diff1 pack - cPacked, diff2 0.
    EXPECT_EQ(value("select list(psiz || ':' || tq01 || '/' || ttq02 || '/' || tq03 || '/' || ttq03 || '/' || tqty || '/' "
                    "|| ttqty || '/' || diff || '/' || diff1 || '/' || diff2, ' ') from (select * from tbl_trans_qty "
                    "where tm = :x1 and typ = '3' order by did)", {tm}).toString(),
              "S:70/60/50/40/120/100/0/20/0 M:80/20/0/0/80/20/10/60/0 L:0/0/0/0/0/0/0/0/0");
    PrintFlowSheet("TfrmdailyT3", "QN Flow 3", "TL01", 1, tm, 3);
    const QString text = printedText();
    EXPECT_EQ(lineWith(text, "QN Flow 3"), "QN Flow 3/ (iPack - > cPacked - > Transit 3) - WIP");
    EXPECT_EQ(lineWith(text, "Size"), "Size QN Qty T2 26/04/01 26/04/02 26/04/03 iPack cPacked T3 T2 iPack cPacked");
    // Rounds: pack 1 on 04-01, carton 1 on 04-02, pack 2 and carton 2 on 04-03.
    EXPECT_EQ(lineWith(text, "SEQ"), "SEQ 1 0 0 0 1 1 2 2 2 Total Flow Diff");
    // Size, (p), (C), T2; per date pack, cPacked, T3; totals pack, cPacked, T3; diffs T2-pack, pack-cPacked, cPacked-T3.
    struct Row {
        const char* start;
        const char* line;
    } const rows[] = {
        {"S ", "S 100 120 70 0 0 0 60 60 50 40 40 120 100 100 0 20 0 ✓"},
        {"M ", "M 166 90 80 0 0 0 20 20 0 0 0 80 20 20 10 60 0"},
        {"L ", "L 67 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
        // Each field once: cPacked and T3 totals 120 each, never 240; no picked quantity confirmed: (C) empty.
        {"Total 333", "Total 333 210 150 0 0 0 80 80 50 40 40 200 120 120 10 80 0 J K"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.start);
        QString got;
        // The prefixes end in a blank, so "S " matches neither Size nor SEQ. There is no break, so
        // the last matching line counts.
        for (const QString& l : pdftext::simpleLines(text))
            if (l.startsWith(QString::fromLatin1(r.start)))
                got = l;
        // The total row adds up the sizes: T2 120 + 90 = 210, pack on 04-01 70 + 80 = 150, cPacked
        // 100 + 20 = 120, differences 0 + 10 = 10 and 20 + 60 = 80.
        EXPECT_EQ(got, QString::fromUtf8(r.line));
    }
    // Carton packing began 04-02; no size line is complete, so no finish.
    EXPECT_EQ(lineWith(text, "Packed Date"),
              "Flow Period : Packed Date : - Start 26/04/02 Finish Transit 3 Date : - Start 26/04/02 Finish");
}

TEST_F(FlowSheetTest, Flow4TenDatesKeepNineAndTenExFactoryOnly)
{
    QList<QVariant> ex, inv;
    for (int k = 1; k <= 10; ++k) {
        ex << k;
        inv << 10 * k;
    }
    const QDateTime tm = handRun("4", 10, {{1, "S", 100, 100, 90, ex, {}, inv, 55, 0, 550, 35, -495, 0, 0, 0, 0}});
    PrintFlowSheet("TfrmdailyT4", "QN Flow 4", "TL01", 1, tm, 4);
    const QString text = printedText();
    EXPECT_EQ(lineWith(text, "QN Flow 4"), "QN Flow 4/ ( Ex-fty -> Invoiced ) - Planning") << text.toStdString();
    // Dates 9 and 10 print their ex-factory 9 and 10 alone: the invoiced 90 and 100 have no cell,
    // yet the total 550 includes them. The differences are 90 - 55 = 35 and 55 - 550 = -495.
    EXPECT_EQ(lineWith(text, "S 100"), "S 100 100 90 1 10 2 20 3 30 4 40 5 50 6 60 7 70 8 80 9 10 55 550 35 -495");
    // Rounds of dates 1..8 from the procedure (ct "k/k-1"), 9 and 10 "0" over Ex-fty alone.
    EXPECT_EQ(lineWith(text, "SEQ"), "SEQ 1 0 2 1 3 2 4 3 5 4 6 5 7 6 8 7 0 0 Total Flow Diff");
    EXPECT_EQ(lineWith(text, "Ex-fty Invd Ex-fty").count("Invd"), 8 + 1);
}

TEST_F(FlowSheetTest, Flow4AqlSheetReadsStagesInRunOrder)
{
    setFlag4("EHLn");
    run("update tbl_lwo_dt set aqlmemo = '', t4memo = 'truck late' where pline='TL01' and seq=1");
    // AQL passed tq, ex-factory q, invoiced ttq.
    const QDateTime tm = handRun("4", 2, {{1, "34B", 50, 50, 50, {50, 0}, {30, 20}, {0, 30}, 50, 50, 30, 0, 20, 0, 1, 0, 1}},
                                 true);
    PrintFlowSheet("Tfrmdailyt4_1", "QN Flow 4", "TL01", 1, tm, 4);
    const QString text = printedText();
    EXPECT_EQ(lineWith(text, "QN Flow 4"), "QN Flow 4/ ( AQL -> Ex-fty -> Invoiced ) - WIP") << text.toStdString();
    EXPECT_EQ(lineWith(text, "SEQ"), "SEQ 1/2/0 2/3/1 Total Flow Diff");
    // Each date prints tq, q, ttq: 50 30 0, then 0 20 30. The differences come out as diff, diff2,
    // diff1, that is 0 0 20, and the two ticks are cmp and cmp2, as cmp1 is 0.
    EXPECT_EQ(lineWith(text, "34B"), "34B 50 50 50 50 30 0 0 20 30 50 50 30 0 0 20 ✓ ✓");
    EXPECT_TRUE(lineWith(text, "Total 50").endsWith("m n"));
    EXPECT_TRUE(text.contains("Ex-fty: - truck late"));
    EXPECT_FALSE(text.contains("AQL: -"));
}

TEST_F(FlowSheetTest, RoundProceduresTakeTheQnPairOrTheStampsOnlyQn)
{
    run("insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, rwo, cwo, fccs, scqty, yzh) "
        "values ('TL01', 2, 'SO1', 1, '01', 'KB', '3A', 'CUS1P1', 'W1', 'R1', 'C1', '1/2', 10, 0)");
    // Four header rows will share this stamp, two QNs by two flows, so a lookup by stamp alone
    // could not tell them apart.
    const QDateTime tm = NewRunStamp();
    for (const auto& [seq, ct2, ct3] : {std::tuple{1, "4/2", "7/1/5"}, std::tuple{2, "9/8", "3/0/6"}}) {
        run("insert into tbl_trans_dt (tm, pline, seq, typ, dt01, ct01) values (:x1, 'TL01', :x2, '2', :x3, :x4)",
            {tm, seq, date(1), QString::fromLatin1(ct2)});
        run("insert into tbl_trans_dt (tm, pline, seq, typ, dt01, ct01) values (:x1, 'TL01', :x2, '4', :x3, :x4)",
            {tm, seq, date(1), QString::fromLatin1(ct3)});
    }
    struct Case { QString sql; int seq; QString expected; };
    // SEQ_4 returns the outer two of three numbers, so 7/1/5 gives 7 and 5. SEQ_2AQL on the
    // two-part 9/8 gives 0 for the middle stage.
    const Case cases[] = {
        {"select o_cnt || '|' || o_cnt1 from SP_CALC_TRANS_SEQ_2(:x1, 1, 'TL01', :x2)", 1, "4|2"},
        {"select o_cnt || '|' || o_cnt1 from SP_CALC_TRANS_SEQ_2(:x1, 1, 'TL01', :x2)", 2, "9|8"},
        {"select o_cnt || '|' || o_cnt0 || '|' || o_cnt1 from SP_CALC_TRANS_SEQ_2AQL(:x1, 1, 'TL01', :x2)", 2, "9|0|8"},
        {"select o_cnt || '|' || o_cnt1 from SP_CALC_TRANS_SEQ_4(:x1, 1, 'TL01', :x2)", 1, "7|5"},
        {"select o_cnt || '|' || o_cnt1 from SP_CALC_TRANS_SEQ_4(:x1, 1, 'TL01', :x2)", 2, "3|6"},
        {"select o_cnt || '|' || o_cnt1 from SP_CALC_TRANS_SEQ_4(:x1, 2, 'TL01', :x2)", 2, "0|0"},   // no date 2
        {"select o_cnt || '|' || o_cnt1 from SP_CALC_TRANS_SEQ_3(:x1, 1, 'TL01', :x2)", 1, "0|0"},   // no flow 3 run
    };
    for (const Case& c : cases)
        EXPECT_EQ(value(c.sql, {tm, c.seq}).toString(), c.expected) << c.sql.toStdString() << " seq " << c.seq;
    // Two arguments: the stamp's only QN of that flow.
    const QDateTime one = simpleRun("3", 2);
    // simpleRun wrote "2/1" for date 2 under a stamp of its own, so the call needs no QN.
    EXPECT_EQ(value("select o_cnt || '|' || o_cnt1 from SP_CALC_TRANS_SEQ_3(:x1, 2)", {one}).toString(), "2|1");
}

} // namespace

namespace {

TEST_F(FlowSheetTest, RaziTransitSummaryPrintsTheDiffRowAndItsPeriodsOnce)
{
    run("update tblshedule set j_no = 'CUSRAZI1' where pline='TL01' and seq=1");
    setRow(1, {{"pqty", 100}, {"tqty", 100}, {"ttqty", 95}, {"t1b", 95}, {"tsqty", 93}, {"taql", 93}, {"tpqty", 90},
               {"tfqty", 88}, {"teqty", 88}, {"tiqty", 80}, {"ttq1", 95}, {"ttd1", day(5)}, {"cmp1", 1}});
    // setRow marked T1 complete on size S alone; the finish date needs the flag on every size
    // line.
    run("update tbl_lwo set cmp1 = 1 where pline='TL01' and seq=1");
    run("update tbl_lwo_dt set smemo = 'two seconds', aqlmemo = 'lot 2 held' where pline='TL01' and seq=1");
    Tfrmlwo* f = open();
    ASSERT_TRUE(f);
    // Counted after open() and just before the click, so that the difference shows only stamps
    // written by the print.
    const int stamps0 = value("select count(distinct tm) from tbl_lwo_tmp_dt where pline='TL01' and seq=1").toInt();
    QTest::mouseClick(f->findChild<QPushButton*>("BitBtn3"), Qt::LeftButton);
    const QString text = printedText();
    ASSERT_TRUE(frmlwosum1);
    EXPECT_FALSE(frmlwosum1->isVisible());
    EXPECT_TRUE(text.contains("Qty Note Transit Summary")) << text.toStdString();
    EXPECT_TRUE(lineWith(text, "QN#").contains("W1 - R1 - 1/1"));
    EXPECT_TRUE(lineWith(text, "Total").startsWith("Total ")) << text.toStdString();
    EXPECT_TRUE(lineWith(text, "Total").endsWith(" 0 100 95 95 93 93 90 90 88 88 88 80")) << text.toStdString();
    // Each entry is a stage less the one before it along 100 95 95 93 93 90 90 88 88 88 80: 95 -
    // 100 = -5, 93 - 95 = -2, 80 - 88 = -8. Eleven totals give ten differences.
    EXPECT_EQ(lineWith(text, "Diff"), "Diff -5 0 -2 0 -3 0 -2 0 0 -8");
    // T1 complete on every line: its finish prints.
    EXPECT_TRUE(lineWith(text, "Transit 1 Date").contains("Transit 1 Date : - Start 26/03/05 Finish 26/03/05"));
    const QString all = pdftext::simpleLines(text).join('\n');
    EXPECT_TRUE(all.contains("Sewn diff: two seconds")) << all.toStdString();
    EXPECT_LT(all.indexOf("Sewn diff: two seconds"), all.indexOf("AQL diff: lot 2 held"));
    // One stamp, each stage's procedure once, for the two passes of the print.
    EXPECT_EQ(value("select count(distinct tm) from tbl_lwo_tmp_dt where pline='TL01' and seq=1").toInt() - stamps0, 1);
    // Five procedure runs share the one new stamp; a second pass that ran them again would give
    // 10.
    EXPECT_EQ(frmlwosum1->periodRuns, 5);
}

} // namespace

namespace {

TEST_F(FlowSheetTest, Flow2AqlSheetPrintsFourSubColumnsAndItsRounds)
{
    setFlag4("BG");
    run("update tbl_lwo_dt set aqlmemo = 'lot 1 rework', smemo = '', t2memo = 'M held' where pline='TL01' and seq=1");
    // Sewn tq, AQL q, T2 ttq; ct "k/k+1/k-1".
    const QDateTime tm = handRun("2", 2, {{1, "S", 100, 100, 95, {50, 40}, {45, 40}, {0, 80}, 90, 85, 80, 5, 10, 5, 1, 0, 0}},
                                 true);
    Tfrmlwo* f = open();
    ASSERT_TRUE(f);
    f->setRunStamp(tm);
    f->previewT_2AQL();
    const QString text = printedText();
    EXPECT_EQ(lineWith(text, "QN Flow 2"), "QN Flow 2/ (Served -> Sewn -> AQL -> Transit 2) - WIP") << text.toStdString();
    // The ct text is split here into one number per stage after the Served 0, so "1/2/0" prints as
    // 0 1 2 0; the flow 4 AQL sheet prints it whole.
    EXPECT_EQ(lineWith(text, "SEQ"), "SEQ 0 1 2 0 0 2 3 1 Total Flow Diff");
    // Served "0" in every dated block and "0 " as its total; the footer leaves Served empty.
    EXPECT_EQ(lineWith(text, "S 100"), "S 100 100 95 0 50 45 0 0 40 40 80 0 90 85 80 5 10 ✓");
    EXPECT_EQ(lineWith(text, "Total 100"), "Total 100 100 95 50 45 0 40 40 80 90 85 80 5 10 F G");
    const QString all = pdftext::simpleLines(text).join('\n');
    EXPECT_LT(all.indexOf("AQL: - lot 1 rework"), all.indexOf("T2: - M held"));
    EXPECT_FALSE(all.contains("Sewn: -"));
}

} // namespace
