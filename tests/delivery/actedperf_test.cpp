// Manifest acted-performance report by RWO: the grade and layout tables, the
// work rows of a manifest under a run stamp, the QN matrix in its nine
// layouts with its size lines and footers caught as they print, the counts
// lines, and the report printed from the hub to PDF and read back.
#include "tests/common/pdftext.h"
#include "tests/delivery/voyagefixture.h"

#include "delivery/hub/Tfrmkestoprint.h"
#include "delivery/hub/reportforms.h"
#include "delivery/reports/Tfrmkestoactd1.h"
#include "delivery/reports/slotmatrix.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace actedperf_tests {
using namespace kestotest;

// The green is the dark one, 0,128,0; Qt::green is 0,255,0 and would not compare equal.
const QColor kRed(Qt::red), kGreen(0, 128, 0), kBlack(Qt::black);

TEST(ActedPerfRules, GradeOfTheManifestDifference)
{
    struct Case { double kesto, diff; const char* grade; const char* pct; };
    // The grade goes by the size of the percentage, whatever its sign, and each limit still
    // belongs to the better grade: 10 of 1000 is 1.0 % and an A, 11 is 1.1 % and a B. The steps
    // end at 1, 2, 3, 4 and 5 %, with U beyond. A Kesto quantity of 0 cannot be divided by and
    // counts as 0.0 %, grade A, even with a difference of -5.
    const Case cases[] = {
        {1000, -10, "Grade: A", "(-1.0%)"}, {1000, -11, "Grade: B", "(-1.1%)"}, {1000, 20, "Grade: B", "(2.0%)"},
        {1000, 50, "Grade: F", "(5.0%)"},   {1000, 51, "Grade: U", "(5.1%)"},   {1000, -60, "Grade: U", "(-6.0%)"},
        {1000, 30, "Grade: C", "(3.0%)"},   {1000, -40, "Grade: D", "(-4.0%)"}, {0, -5, "Grade: A", "(0.0%)"},
        {0, 0, "Grade: A", "(0.0%)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kesto) + " " + std::to_string(c.diff));
        EXPECT_EQ(Tfrmkestoactd1::gradeCaption(c.diff, c.kesto), QLatin1String(c.grade));
        EXPECT_EQ(slotmatrix::percentText(c.diff, c.kesto), QLatin1String(c.pct));
    }
}

TEST(ActedPerfRules, LayoutByTheQnsOfTheColour)
{
    // Gives the slot numbers 1 to n, a row of QNs without a gap.
    auto range = [](int n) { QList<int> l; for (int i = 1; i <= n; ++i) l << i; return l; };
    struct Case { const char* name; QList<int> qns; int nslots; };
    // The layout is the next even number of slots that holds the QNs, at least 2 and at most 18: 3
    // QNs take 4 slots, 17 take 18, and 20 still take 18. In the last case slot 3 is empty, so the
    // layout stays at 2 although slot 4 is filled.
    const Case cases[] = {
        {"0 QNs", {}, 2},       {"1 QN", range(1), 2},    {"2 QNs", range(2), 2},    {"3 QNs", range(3), 4},
        {"5 QNs", range(5), 6}, {"7 QNs", range(7), 8},   {"9 QNs", range(9), 10},   {"13 QNs", range(13), 14},
        {"17 QNs", range(17), 18}, {"20 QNs", range(20), 18}, {"qn3 null, qn4 set", {1, 2, 4}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // chooseSlots asks about a slot through the function it is given, so the rule can be tried
        // here without a dataset.
        EXPECT_EQ(Tfrmkestoactd1::chooseSlots([&](int n) { return c.qns.contains(n); }), c.nslots);
    }
    // The label name is built from the layout and the slot. The last digit is the place within a
    // pair of slots and the middle one the pair counted from 0: slot 3 is the first of pair 1 and
    // ends in 11, slot 18 the second of pair 8 and ends in 82.
    EXPECT_EQ(Tfrmkestoactd1::slotHeading(2, 2), QStringLiteral("rwo002"));
    EXPECT_EQ(Tfrmkestoactd1::slotHeading(4, 3), QStringLiteral("rwo211"));
    EXPECT_EQ(Tfrmkestoactd1::slotHeading(18, 18), QStringLiteral("rwo982"));
}

// ---- the work rows of a manifest --------------------------------------------------

class ActedProcsTest : public voyagetest::VoyageTest {};

// Notice 2 "K-B" of the same plant goes out earlier and ships 20 of size S
// through the first slot QN; notice 1's manifest 1 ships 30 of S and 10 of M.
TEST_F(ActedProcsTest, WorkRowsCarryEverySizeLineWithWriteOffAndShippedBefore)
{
    newVoyage(1, 0);
    // Moves notice 2 ahead of notice 1's date of 2026-12-10, so that its 20 pieces count as
    // shipped before.
    run("update tbl_kesto_m set exfty = '2026-12-01' where seq = 2");
    round("TL02", 1, 1, 20, "2026-12-01", "K-B", "1");
    round("TL02", 1, 2, 30, "2026-12-10", "K-A", "1");
    round("TL01", 2, 1, 10, "2026-12-10", "K-A", "1");
    // The write-off is booked for size S alone, which lets the check further down tell a size with
    // a write-off from one without.
    run("insert into tbl_kesto_writeoff (seq, j_no, j2_job, ordline, rwo, acol, did, psiz, spqty, writeoff, hqty, swing) "
        "values (1, 'CUS1P1', 'W1', 1, 'R1', '01', 1, 'S', 3, 2, 4, 5)");
    const QDateTime tm(QDate(2026, 12, 15), QTime(9, 30));
    // Has to run before the summary: it brings the voyage rows up to date, the cwo of the heading
    // row among them, and the summary is then compared with those rows.
    run("execute procedure sp_kesto_updvoyage(1)");
    EXPECT_EQ(value("select cwo from tbl_kesto_voyage_h where seq = 1 and seq1 = 1").toString(), QStringLiteral("C1"));
    // If the second pass added rows instead of replacing them, the sums below would double, for
    // example 300 to 600 for size S.
    for (int pass = 0; pass < 2; ++pass)   // a re-run under the same stamp replaces its rows
        run("execute procedure sp_kesto_rsummary_2(:x1, 1, 1)", {tm});

    // Before / after: every size's quantities, slot by slot, nothing lost or counted twice.
    const QString sums = "select psiz, coalesce(sum(sqty), 0), coalesce(sum(qty), 0), coalesce(sum(q1qty + q2qty + q3qty), 0), "
                         "coalesce(sum(q1pqty + q2pqty + q3pqty), 0), coalesce(sum(q1t4qty), 0) + coalesce(sum(q2t4qty), 0) + "
                         "coalesce(sum(q3t4qty), 0) from %1 where seq = 1 and seq1 = 1 %2 group by psiz order by psiz";
    // Runs a query and gives one string per row, its cells joined by a bar, so that a whole result
    // can be compared in one step and a mismatch shows every value.
    auto table = [&](const QString& sql, const QVariantList& v) {
        QStringList rows;
        ClientDataSet q;
        q.OpenWith(sql, v);
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList cells;
            for (int i = 0; i < q.FieldCount(); ++i) cells << q.Fields(i)->AsString();
            rows << cells.join('|');
        }
        return rows;
    };
    // The same sums are taken from the voyage rows and from the work rows; only the latter are
    // limited to the stamp.
    const QStringList before = table(sums.arg(QStringLiteral("tbl_kesto_voyage_d"), QString()), {});
    const QStringList after = table(sums.arg(QStringLiteral("tbl_kesto_d_tmp"), QStringLiteral("and tm = :x1")), {tm});
    EXPECT_EQ(before, after);
    // For S the columns read Kesto 100, QN 300, then the same two totals added up from the slots,
    // and ex-factory 30. The 20 pieces of notice 2 are not in that 30; they appear only as shipped
    // before.
    EXPECT_EQ(after, (QStringList{"M|40|200|200|40|10", "S|100|300|300|100|30"}));

    // S takes 3 and 2 from the write-off row and 20 from notice 2. M has neither, and its cells
    // are expected as 0.
    struct Row { const char* psiz; int spqty, writeoff, shpqty; };
    for (const Row& r : {Row{"S", 3, 2, 20}, Row{"M", 0, 0, 0}}) {
        SCOPED_TRACE(r.psiz);
        EXPECT_EQ(table("select spqty, writeoff, shpqty, cstyle from tbl_kesto_d_tmp where tm = :x1 and seq1 = 1 and psiz = :x2",
                        {tm, r.psiz}),
                  QStringList{QStringLiteral("%1|%2|%3|ST-1").arg(r.spqty).arg(r.writeoff).arg(r.shpqty)});
    }
    // Slot rows: slots 1 and 2 (TL02, TL01), 3 (TL03) and 4 (none), the rest without QN.
    EXPECT_EQ(table("select psiz, s1, s2, coalesce(s3, -1), coalesce(s9, -1) from tbl_kesto_shpqty_rwo where tm = :x1 "
                    "order by psiz",
                    {tm}),
              (QStringList{"M|0|0|-1|-1", "S|20|0|-1|-1"}));
}

// ---- the report on a manifest made row by row --------------------------------------

// Notice 90 "K-AP" (plant SL, acted), manifest 1 "M-1"; RWO colours of
// project P1 with n QNs in slots 1..n, each size line with QN 100, Kesto 50,
// picked 50, T1 50, T2 40, T3 45, AQL 45, ex-factory 45 in every slot.
class ActedReportTest : public KestoFormTest {
protected:
    void SetUp() override
    {
        // The base class goes first, since the statements below need its database.
        KestoFormTest::SetUp();
        // Rows left in these tables would change the layouts and counts, so each test starts with
        // them empty.
        for (const char* t : {"tbl_kesto_pack", "tbl_kesto_voyage_d", "tbl_kesto_voyage_h", "tbl_kesto_voyage_rwo",
                              "tbl_kesto_custpoqty", "tbl_kesto_d_tmp", "tbl_kesto_shpqty_rwo"})
            run(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        // The folder and the list of printed files are static in Report, so they are set here for
        // each test and the folder is reset in TearDown.
        Report::setRedirectFolder(pdfDir.path());
        Report::clearRedirectedFiles();
        noticeRow(QStringLiteral("K-AP"));
    }
    void TearDown() override
    {
        // The report forms outlive a print, and the tests hang their own handlers on them that
        // refer to local variables. Dropping the forms keeps those handlers from running in a
        // later test.
        kestoreports::forgetReportForms();
        Report::setRedirectFolder(QString());
        KestoFormTest::TearDown();
    }
    void noticeRow(const QString& kesto)
    {
        // Deleting first lets a test call this again with another notice number. The colours and
        // size lines of notice 90 live in other tables and stay as they are.
        run("delete from tbl_kesto_m where seq = 90");
        run("delete from tbl_kesto_voyage_m where seq = 90");
        run("insert into tbl_kesto_m (seq, kesto, tplant, status, exfty, wk, actdt, acttm) values "
            "(90, :x1, 'SL', '6', '2026-12-10', 50, '2026-12-11', '14:05:00')",
            {kesto});
        run("insert into tbl_kesto_voyage_m (seq, seq1, voyn, shpm, exfty, extm, ver) values "
            "(90, 1, 'M-1', 'SEA', '2026-12-10', '08:30:00', '2')");
    }
    // A colour with n QNs on its heading row (none when heading is false) and sizes size lines.
    void colour(const QString& rwo, const QString& acol, int qns, int sizes = 1, bool heading = true,
                const QList<int>& nslots = {})
    {
        // Numbers the colours 1, 2, 3 in the order they are added; rows in tbl_kesto_custpoqty
        // refer to a colour by this number.
        const int dseq = num("select coalesce(max(dseq), 0) + 1 from tbl_kesto_voyage_rwo where seq = 90");
        run("insert into tbl_kesto_voyage_rwo (seq, seq1, dseq, j_no, j2_job, rwo, acol, cstyle, custpo, cname, qty) "
            "values (90, 1, :x1, 'P1', 'W1', :x2, :x3, :x4, :x5, 'NAVY', 100)",
            {dseq, rwo, acol, "ST-" + rwo, "PO-" + rwo});
        // A given list of slots wins over qns, which makes gaps possible: {1, 2, 4} leaves slot 3
        // null.
        QList<int> filled = nslots;
        if (filled.isEmpty())
            for (int k = 1; k <= qns; ++k) filled << k;
        if (heading) {
            QStringList cols{"seq", "seq1", "j_no", "j2_job", "rwo", "acol", "cwo"}, marks;
            QVariantList vals{90, 1, "P1", "W1", rwo, acol, "C1"};
            for (int k : filled) {
                // Columns are written for slots up to 25 only. That is more than the 18 slots a
                // layout can show, so a test can store QNs that do not fit.
                if (k > 25) continue;
                cols << QStringLiteral("qn%1").arg(k) << QStringLiteral("q%1line").arg(k);
                vals << QStringLiteral("Q%1").arg(k) << QStringLiteral("L%1").arg(k);
            }
            // One marker per value, numbered from :x1; cols and vals must therefore grow together
            // and in the same order.
            for (int i = 1; i <= vals.size(); ++i) marks << QStringLiteral(":x%1").arg(i);
            run(QStringLiteral("insert into tbl_kesto_voyage_h (%1) values (%2)").arg(cols.join(','), marks.join(',')), vals);
        }
        // With sizes at 0 the colour gets no size line and the test adds its own through sizeLine.
        for (int s = 1; s <= sizes; ++s) {
            // The totals match the slots written below: 3 slots give QN 300, Kesto 150 and a
            // difference of -15, which is ex-factory 45 less Kesto 50, three times.
            QVariantMap cols{{"qty", 100 * int(filled.size())}, {"sqty", 50 * int(filled.size())}, {"diff", -5 * int(filled.size())}};
            for (int k : filled)
                if (k <= 25)
                    for (auto [suffix, v] : {std::pair{"qty", 100}, {"pqty", 50}, {"pkqty", 50}, {"t1qty", 50}, {"t2qty", 40},
                                             {"t3qty", 45}, {"aqqty", 45}, {"t4qty", 45}})
                        cols[QStringLiteral("q%1%2").arg(k).arg(QLatin1String(suffix))] = v;
            sizeLine(rwo, acol, s, cols);
        }
    }
    void sizeLine(const QString& rwo, const QString& acol, int did, const QVariantMap& values)
    {
        // The fixed columns come first, then those of the map, so values must not name one of them
        // again. The size is called S with the did behind it, S1 for did 1.
        QStringList cols{"seq", "seq1", "j_no", "j2_job", "ordline", "rwo", "acol", "did", "psiz"}, marks;
        QVariantList vals{90, 1, "P1", "W1", 1, rwo, acol, did, QStringLiteral("S%1").arg(did)};
        for (auto it = values.begin(); it != values.end(); ++it) {
            cols << it.key();
            vals << it.value();
        }
        for (int i = 1; i <= vals.size(); ++i) marks << QStringLiteral(":x%1").arg(i);
        run(QStringLiteral("insert into tbl_kesto_voyage_d (%1) values (%2)").arg(cols.join(','), marks.join(',')), vals);
    }
    // Opens the report form without showing it, so that a test can hang handlers on its bands
    // before printing. print() then uses this same form, which is why the handlers are run.
    Tfrmkestoactd1* form()
    {
        OpenOptions o;
        o.owner = FormOwner::None;
        o.show = ShowAs::None;
        return OpenForm(frmkestoactd1, o);
    }
    // The hub's steps for the acted performance (or a stage report's title).
    void print(bool acted = true, const QString& title = QString())
    {
        kestoreports::NoticeRow n;
        n.seq = 90;
        // Read from the table and not fixed, because noticeRow may have changed the number; the
        // other fields repeat what noticeRow stores.
        n.kesto = value("select kesto from tbl_kesto_m where seq = 90").toString();
        n.plant = QStringLiteral("SL");
        n.status = QStringLiteral("6");
        n.exfty = QDate(2026, 12, 10);
        n.actdt = QDate(2026, 12, 11);
        n.acttm = QTime(14, 5);
        n.wk = 50;
        n.context = frmkesto.get();   // the notice form, when open
        // Set before printing starts, since a handler that runs during the print uses it to find
        // the work rows of this run.
        stamp = QDateTime(QDate(2026, 12, 15), QTime(10, 0));
        kestoreports::printManifestByRwo(n, stamp, QStringLiteral("1"), acted, title, true);
    }
    // Puts f behind the band's own BeforePrint handler, so f sees captions, colours and visibility
    // as the report has just set them. The own handler is called without a test for an empty one,
    // so the band must already have it: open the form first.
    static void after(ReportBand* b, std::function<void()> f)
    {
        auto own = b->BeforePrint;
        b->BeforePrint = [own, f] { own(); f(); };
    }
    static int shownSlots(Report* sub)
    {
        // Looks from the widest layout down for a visible group header. Layout 2 is the answer
        // when none of the others shows; its own band is not asked.
        for (int nslots = 18; nslots >= 4; nslots -= 2)
            if (sub->Component<ReportBand>(QStringLiteral("ppGroupHeaderBand%1").arg(Tfrmkestoactd1::layoutGroup(nslots)))->Visible)
                return nslots;
        return 2;
    }
    QString pdfText() { return pdftext::text(Report::redirectedFiles().last()); }
    QDateTime stamp;
    // The printed files go away with the fixture, so they have to be read within the test.
    QTemporaryDir pdfDir;
};

// One RWO per case: the layout, its last slot heading and whether the size
// line shows the last slot's cells.
TEST_F(ActedReportTest, NineLayoutsWithTheirHeadingsAndLastSlot)
{
    struct Case { const char* rwo; int qns; bool heading; QList<int> nslots; int layout; bool lastShown; };
    // R4N has three QNs but its third slot is empty, so it falls to layout 2, whose last slot is
    // filled. R01 has the same layout with the last slot empty.
    const Case cases[] = {
        {"R00", 0, false, {}, 2, false}, {"R01", 1, true, {}, 2, false},   {"R02", 2, true, {}, 2, true},
        {"R03", 3, true, {}, 4, false},  {"R05", 5, true, {}, 6, false},   {"R07", 7, true, {}, 8, false},
        {"R17", 17, true, {}, 18, false}, {"R18", 18, true, {}, 18, true}, {"R20", 20, true, {}, 18, true},
        {"R4N", 3, true, {1, 2, 4}, 2, true},
    };
    for (const Case& c : cases)
        colour(QLatin1String(c.rwo), "01", c.qns, 1, c.heading, c.nslots);
    Tfrmkestoactd1* f = form();
    Report* sub = f->SubReport1;
    struct Seen { int layout; bool lastShown; QStringList headings; };
    QMap<QString, Seen> seen;   // the second pass wins
    // Runs once for each size line, after the report has filled the band, while Query1 still
    // stands on that line.
    after(sub->Detail(), [&] {
        const int nslots = shownSlots(sub);
        // Names the cell of the last pair of slots in slot row 0: d2001 for layout 2, d2081 for
        // layout 18. The final 1 is added outside the pattern because arg would read %21 as one
        // marker.
        Seen s{nslots, sub->Component<ReportLabel>(QStringLiteral("d2%1%2").arg(0).arg(nslots / 2 - 1) + "1")->Visible, {}};
        for (int n = 1; n <= nslots; ++n)
            s.headings << sub->Component<ReportLabel>(Tfrmkestoactd1::slotHeading(nslots, n))->Caption;
        seen[f->Query1->FieldByName("rwo")->AsString()] = s;
    });
    print();
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rwo);
        ASSERT_TRUE(seen.contains(QLatin1String(c.rwo)));
        EXPECT_EQ(seen[c.rwo].layout, c.layout);
        EXPECT_EQ(seen[c.rwo].lastShown, c.lastShown);
    }
    // R00 has no heading row at all; both headings must come out blank, not with text left from
    // another RWO.
    EXPECT_EQ(seen["R00"].headings, (QStringList{"", ""}));
    EXPECT_EQ(seen["R01"].headings, (QStringList{"L1  QN #: W1-C1-R01-Q1", ""}));
    // Every heading row here has C1 as its cwo, so whether it is printed depends on the layout:
    // with 6 slots it is, with 8 or 18 it is not.
    EXPECT_EQ(seen["R05"].headings.at(4), QStringLiteral("L5  QN #: W1-C1-R05-Q5"));   // with the CWO
    EXPECT_EQ(seen["R07"].headings.at(6), QStringLiteral("L7  QN #: W1-R07-Q7"));      // without
    EXPECT_EQ(seen["R17"].headings.last(), QString());
    EXPECT_EQ(seen["R20"].headings.last(), QStringLiteral("L18  QN #: W1-R20-Q18"));
    EXPECT_EQ(seen["R4N"].headings, (QStringList{"L1  QN #: W1-C1-R4N-Q1", "L2  QN #: W1-C1-R4N-Q2"}));
    // simplified turns runs of blanks into one, so the two blanks after L5 in the caption are a
    // single one in the text searched for.
    const QString text = pdfText().simplified();
    EXPECT_TRUE(text.contains(QLatin1String("L5 QN #: W1-C1-R05-Q5")));
    // The heading row of R20 does hold Q19 and Q20; the widest layout ends at slot 18 and leaves
    // them out.
    EXPECT_FALSE(text.contains(QLatin1String("W1-R20-Q19")));
}

// Size 1: slot row 0 with QN 120 + 80, Kesto 100 + 50 and 20 shipped before:
// 30 to come. Size 2: slots 2 and 12 with Kesto 100, picked 90, T1 90, T2 95.
TEST_F(ActedReportTest, SkuLineBalanceAndStageColours)
{
    // Twelve QNs and no size lines: the layout has 12 slots, and the two lines with uneven
    // quantities follow by hand.
    colour("RSK", "01", 12, 0);
    QVariantMap s1{{"qty", 200}, {"sqty", 150}, {"diff", -7}, {"q1qty", 120}, {"q2qty", 80}, {"q1pqty", 100}, {"q2pqty", 50},
                   {"q1t4qty", 60}, {"q2t4qty", 40}, {"q3qty", 0}};
    sizeLine("RSK", "01", 1, s1);
    QVariantMap s2{{"qty", 200}, {"sqty", 200}, {"diff", 0}};
    // Both slots get the same numbers, so any difference in colour between them comes from the
    // slot and not from the data.
    for (int k : {2, 12})
        for (auto [suffix, v] : {std::pair{"qty", 100}, {"pqty", 100}, {"pkqty", 90}, {"t1qty", 90}, {"t2qty", 95}})
            s2[QStringLiteral("q%1%2").arg(k).arg(QLatin1String(suffix))] = v;
    sizeLine("RSK", "01", 2, s2);
    Tfrmkestoactd1* f = form();
    Report* sub = f->SubReport1;
    // What earlier notices shipped of size 1 in slot row 0.
    f->ppReport1->BeforePrint = [&] {
        // The table was emptied in SetUp and gets its rows for this stamp during the print, so an
        // update ahead of print() would change nothing. Here the rows exist and the lines are not
        // yet printed. Only did 1 is changed, so size 2 has nothing shipped before.
        run("update tbl_kesto_shpqty_rwo set s1 = 20 where tm = :x1 and did = 1", {stamp});
    };
    // Both maps are keyed by did and then by label name. A later pass over the same line
    // overwrites the earlier one.
    QMap<int, QMap<QString, QString>> captions;
    QMap<int, QMap<QString, QColor>> colours;
    after(sub->Detail(), [&] {
        const int did = f->Query1->FieldByName("did")->AsInteger();
        for (const char* n : {"d0004", "d0005", "d0006", "d0015", "d0016", "d1011", "dp001"})
            captions[did][n] = sub->Component<ReportLabel>(QLatin1String(n))->Caption;
        for (const char* n : {"d2005", "d2003", "d2004", "d2055", "d2053", "d2054", "dd001"})
            colours[did][n] = sub->Component<ReportComponent>(QLatin1String(n))->FontColor;
    });
    print();
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    EXPECT_EQ(captions[1]["d0004"], QStringLiteral("100"));   // ex-fty of slots 1 and 2
    EXPECT_EQ(captions[1]["d0005"], QStringLiteral("20"));
    EXPECT_EQ(captions[1]["d0006"], QStringLiteral("30"));    // 120 + 80 - 100 - 50 - 20
    EXPECT_EQ(captions[1]["d0015"], QStringLiteral("0"));     // no shipped-before for row 1
    EXPECT_EQ(captions[1]["d1011"], QStringLiteral("-"));     // slot 3 without QN quantity
    EXPECT_EQ(captions[1]["dp001"], QString());
    // Size 1 is short by 7 and prints its difference in red; size 2 has a difference of 0 and
    // stays black.
    EXPECT_EQ(colours[1]["dd001"], kRed);
    EXPECT_EQ(colours[2]["dd001"], kBlack);
    // slot 2: picked red, T1 black, T2 green; slot 12: T1 red against Kesto, picked black
    EXPECT_EQ(colours[2]["d2005"], kRed);
    // T1 is measured against the stage before it: 90 against 90 picked is no change.
    EXPECT_EQ(colours[2]["d2003"], kBlack);
    // T2 is 95 against 90 at T1, more than the stage before, hence green.
    EXPECT_EQ(colours[2]["d2004"], kGreen);
    // In slot 12 the picked cell is not coloured although 90 is below 100; the shortfall shows at
    // T1 instead.
    EXPECT_EQ(colours[2]["d2055"], kBlack);
    EXPECT_EQ(colours[2]["d2053"], kRed);
    EXPECT_EQ(colours[2]["d2054"], kGreen);
}

// Five customer POs of one colour: five packing lines; the packing subreport
// and the matrix summary count them as RWO lines, the manifest footer its one
// RWO line. On a notice numbered with GP the footer adds one colour.
TEST_F(ActedReportTest, CountsLinesOfPackingLinesAndRwoLines)
{
    // Three colours over two RWOs. Style and customer PO are made from the RWO name, which gives
    // the footer 2 styles and 2 POs for 3 RWO lines.
    colour("RPO", "01", 1);
    colour("RPO", "02", 1);
    colour("RPQ", "03", 1);
    // The POs belong to dseq 1, the first colour added. The other two colours keep one packing
    // line each, so there are 5 + 2 = 7 lines and as many different POs.
    for (int p = 1; p <= 5; ++p)
        run("insert into tbl_kesto_custpoqty (seq, dseq, pseq, custpo, acol, did, psize, sqty, qty) "
            "values (90, 1, :x1, :x2, '01', 1, 'S1', 10, 10)",
            {p, QStringLiteral("PO-%1").arg(p)});
    for (const char* kesto : {"K-AP", "K-GP9"}) {
        SCOPED_TRACE(kesto);
        // Only the notice row changes between the two rounds, so a different count can only come
        // from the number of the notice.
        noticeRow(QLatin1String(kesto));
        // The notice form has to be open with this notice loaded, since print() passes it on as
        // the context.
        open();
        enter(QStringLiteral("SL"), QLatin1String(kesto));
        Report::clearRedirectedFiles();
        print();
        ASSERT_EQ(Report::redirectedFiles().size(), 1);
        const QString text = pdfText().simplified();
        const int c = QLatin1String(kesto) == QLatin1String("K-GP9") ? 4 : 3;
        // arg replaces both places marked %1, so the style colour and the colour name get the same
        // count.
        const QString footer = QStringLiteral("Ttl: Project=1 Cust Style=2 Style Clr Code=%1 Cust Clr Name=%1 Cust PO=2 WO=1 RWO=3 QN=0").arg(c);
        EXPECT_TRUE(text.contains(footer)) << footer.toStdString() << "\n" << text.toStdString();
        const QString packing = QStringLiteral("Ttl: Project=1 Cust Style=2 Style Clr Code=3 Cust Clr Name=3 Cust PO=7 WO=1 RWO=7 QN=0");
        EXPECT_EQ(text.count(packing), 2) << text.toStdString();   // section A and the matrix summary
        // Still 5 in the second round: the print replaces the packing rows of the notice and does
        // not add to them.
        EXPECT_EQ(num("select count(*) from tbl_kesto_pack where seq = 90 and acol = '01'"), 5);
        // The next round must open the notice form anew to see the changed number.
        UiTestUtil::closeAllForms();
    }
}

// ---- from the hub, read back -------------------------------------------------------

class ActedHubTest : public voyagetest::VoyageFormBase {
protected:
    void SetUp() override
    {
        voyagetest::VoyageFormBase::SetUp();
        Report::setRedirectFolder(pdfDir.path());
        Report::clearRedirectedFiles();
        // Together with the two rounds below this makes the figures of the report: 95 of S and 38
        // of M leave the factory.
        newVoyage(1, 0);
        round("TL02", 1, 1, 95, "2026-12-10", "K-A", "1");
        round("TL01", 2, 1, 38, "2026-12-10", "K-A", "1");
        // Status 6 with an acted date and time is what makes the hub offer the acted performance;
        // the tests set the status lower to reach a stage report.
        run("update tbl_kesto_m set status = '6', actdt = '2026-12-11', acttm = '14:05:00', marks = 'fty note' where seq = 1");
        run("update tbl_kesto_voyage_m set shpm = 'SEA', ver = '3', memo1 = 'by sea' where seq = 1");
    }
    void TearDown() override
    {
        Report::setRedirectFolder(QString());
        voyagetest::VoyageFormBase::TearDown();
    }
    QString pdfText() { return pdftext::text(Report::redirectedFiles().last()); }
    // Goes the way a user does: open the notice form, enter plant and notice, press the button.
    // The result is null if the print form did not open, so callers check it.
    Tfrmkestoprint* hub()
    {
        open();
        enter(QStringLiteral("SL"), QStringLiteral("K-A"));
        click("BitBtn6");
        return frmkestoprint.get();
    }
    void tick(Tfrmkestoprint* h, const char* box, bool on)
    {
        auto* c = formCtl<QCheckBox>(h, box);
        // Clicks only if the box is not yet as wanted, since a click toggles it. The point lies
        // near the left edge, on the box itself, as a click on the empty part of the control would
        // not count.
        if (c->isChecked() != on)
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
        // A disabled box ignores the click and fails here. As in any helper, the ASSERT ends only
        // tick, not the test.
        ASSERT_EQ(c->isChecked(), on);
    }
    void preview(Tfrmkestoprint* h)
    {
        // The form is made the active window before the click, and the events are worked off
        // afterwards, so the print is done when this returns.
        QApplication::setActiveWindow(h);
        auto* b = formCtl<QPushButton>(h, "BitBtn1");
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        UiTestUtil::flushEvents();
    }
    QTemporaryDir pdfDir;
};

TEST_F(ActedHubTest, ActedPerformanceThenAStageReportFromOneHub)
{
    Tfrmkestoprint* h = hub();
    ASSERT_TRUE(h);
    tick(h, "xh07", false);
    tick(h, "xh17", true);
    preview(h);
    // A refused print usually leaves a message; it is shown when the file is missing.
    ASSERT_EQ(Report::redirectedFiles().size(), 1) << MessageService::last().text.toStdString();
    pdftext::keepCopy(Report::redirectedFiles().last());
    const QStringList pages = pdftext::pages(Report::redirectedFiles().last());
    // Section C starts a new page, so there are at least two.
    ASSERT_GE(pages.size(), 2);
    const QString all = pages.join(' ').simplified();
    const QString first = pages.first().simplified();
    // sections in order, C on a page of its own
    const int a = all.indexOf(QLatin1String("A) Shipping information (apply to by RWO only) : -"));
    const int b = all.indexOf(QLatin1String("B) Transit flow Summary : -"));
    const int c = all.indexOf(QLatin1String("C) Transit flow details - RWO dependent with SKU : -"));
    // A section that is missing gives -1 and breaks the chain, so this checks presence as well as
    // order.
    EXPECT_TRUE(a >= 0 && a < b && b < c) << all.toStdString();
    EXPECT_FALSE(first.contains(QLatin1String("C) Transit flow details")));
    // S: Kesto 100, shipped 95; M: Kesto 40, shipped 38: -7 on 140 = -5.0 %, grade F
    for (const char* s : {"Kesto Manifest acted performance by RWO", "- by sea", "Acted On: 26-12-11 / 14:05", "K-A-1",
                          "Version 3", "(-5.0%)", "TIP", "Excellent", "Un-classified", "fty note",
                          "Ttl: Project=1 Cust Style=1 Style Clr Code=1 Cust Clr Name=1 Cust PO=0 WO=1 RWO=1 QN=3",
                          "TL02 QN #: W1-C1-R1-QN-102"})
        EXPECT_TRUE(all.contains(QLatin1String(s))) << s << "\n" << all.toStdString();
    EXPECT_EQ(all.count(QLatin1String("Grade: F")), pages.size() + 1);   // every page header and the grade footer
    EXPECT_TRUE(first.startsWith(QLatin1String("Kesto Manifest acted performance by RWO"))) << first.toStdString();

    // At the manifest-instruction stage the hub offers that report: its title, no stamp, no grade.
    UiTestUtil::closeAllForms();
    // The status is changed in the table while the forms are closed; hub() then loads the notice
    // again and offers the boxes for stage 2.
    run("update tbl_kesto_m set status = '2' where seq = 1");
    h = hub();
    ASSERT_TRUE(h);
    // Forgets the first print, so that the count of 1 and the text read below belong to the stage
    // report.
    Report::clearRedirectedFiles();
    tick(h, "xh03", false);
    tick(h, "xh13", true);
    preview(h);
    ASSERT_EQ(Report::redirectedFiles().size(), 1) << MessageService::last().text.toStdString();
    const QString stage = pdfText().simplified();
    EXPECT_TRUE(stage.startsWith(QLatin1String("Kesto Manifest Instruction - RWO"))) << stage.toStdString();
    // The stamp, the grade and the legend of the grades belong to the acted performance; the same
    // report form must hide all of them here.
    for (const char* s : {"Acted On:", "Grade:", "TIP", "acted performance"})
        EXPECT_FALSE(stage.contains(QLatin1String(s))) << s;
    EXPECT_TRUE(stage.contains(QLatin1String("B) Transit flow Summary : -")));

    // The acted performance on the form the hub keeps: its own title, stamp and grade again.
    Report::clearRedirectedFiles();
    // The notice still has status 2, so it is the acted flag, not the status, that brings the
    // grade back. It also shows that nothing the stage report hid or renamed stays that way.
    kestoreports::printManifestByRwo(kestoreports::currentNotice(openedForm<Tfrmkesto>("Tfrmkesto")), QDateTime::currentDateTime(), QStringLiteral("1"), true,
                                     QString(), true);
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QString again = pdfText().simplified();
    EXPECT_TRUE(again.startsWith(QLatin1String("Kesto Manifest acted performance by RWO"))) << again.toStdString();
    EXPECT_TRUE(again.contains(QLatin1String("Grade: F")));
}

// No size lines on the manifest: the acted performance alone prints nothing
// and says nothing; after the by-WO print and "Continue?" answered OK it says
// why it prints nothing.
TEST_F(ActedHubTest, ManifestWithoutSizeLinesPrintsNothing)
{
    // Both the size lines and their RWO rows go; the notice and its manifest stay, so the hub
    // still opens.
    run("delete from tbl_kesto_voyage_d");
    run("delete from tbl_kesto_voyage_rwo");
    Tfrmkestoprint* h = hub();
    ASSERT_TRUE(h);
    // The text is built from the notice on the open form, so the hub has to be open by now.
    const QString why = QStringLiteral("Manifest 1 of notice %1 has no rows to print.")
                            .arg(kestoreports::currentNotice(openedForm<Tfrmkesto>("Tfrmkesto")).kesto);
    struct Case { bool byWo; QStringList said; };
    // The first case prints the acted performance alone, the second ticks the by-WO print as well.
    // Both use the same hub, so each sets the boxes itself.
    const Case cases[] = {{false, {}}, {true, {QStringLiteral("Continue?"), why}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byWo);
        tick(h, "xh07", c.byWo);
        tick(h, "xh17", true);
        // Messages and files of the case before are dropped, so that each case is judged on its
        // own.
        MessageService::clear();
        Report::clearRedirectedFiles();
        // The answer has to wait in the queue before the click, because the question comes up
        // while preview is still running.
        if (c.byWo) MessageService::pushAnswer(mrOk);
        preview(h);
        EXPECT_TRUE(Report::redirectedFiles().isEmpty());
        QStringList said;
        for (const MessageRecord& m : MessageService::records()) said << m.text;
        // The whole list is compared, so an extra message fails the case as much as a missing one.
        EXPECT_EQ(said, c.said);
    }
}

} // namespace actedperf_tests
