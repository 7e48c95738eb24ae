// Plan and WIP report by RWO: the slot-matrix rules (stage colours, the
// difference percentage, the counts line, the layout choice), then a notice
// whose RWO colours use every layout printed to PDF and read back, with the
// colours and totals of its lines and footers caught as they print, and the
// whole road from the report hub on a notice with real QNs.
#include "tests/common/pdftext.h"
#include "tests/delivery/kestoform.h"

#include "delivery/hub/Tfrmkestoprint.h"
#include "delivery/hub/reportforms.h"
#include "delivery/reports/Tfrmkestorpt8.h"
#include "delivery/reports/slotmatrix.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace planwip_tests {
using namespace kestotest;

// Checks a printed report at three depths. The first tests call the slotmatrix functions with
// literal values. The middle ones write heading and size rows to the database, let fill() run the
// summary procedure and open the queries, then print to a redirected PDF; catchers chained behind
// band handlers record captions, colours and totals during the print, and the text is read back
// from the file. The last ones click through the forms instead. Report's redirect folder and file
// list are static state shared by the tests, so the fixtures set them before a print, and a test
// expects exactly one file after it.
const QColor kRed(Qt::red), kGreen(0, 128, 0), kBlack(Qt::black);

// The later stage is compared with the earlier one: smaller is red, equal black, larger green. Two
// nulls are equal, so black; null to 0 counts as a rise, so green; 50 to null is a fall, so red.
TEST(SlotMatrixRules, StageColourTakesNullAsLessThanAnyNumber)
{
    struct Case { QVariant earlier, later; QColor color; };
    const Case cases[] = {
        {100, 80, kRed}, {100, 100, kBlack}, {100, 120, kGreen},   // T1 100 against T2
        {50, 50, kBlack}, {50, QVariant(), kRed},                   // AQL 50 against ex-factory
        {QVariant(), QVariant(), kBlack}, {QVariant(), 0, kGreen}, {999, 1000, kGreen}, {1000, 999, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.earlier.toString().toStdString() + " / " + c.later.toString().toStdString());
        EXPECT_EQ(slotmatrix::stageColor(c.earlier, c.later), c.color);
    }
}

// The text is 100 * diff / qty with one decimal: -25 on 1000 gives (-2.5%), and 1 on 800 is 0.125,
// shown as (0.1%). A zero or negative quantity gives (0.0%) instead of a division.
TEST(SlotMatrixRules, PercentageOfTheNoticeQuantity)
{
    struct Case { double diff, qty; const char* text; QColor color; };
    const Case cases[] = {
        {-30, 600, "(-5.0%)", kRed}, {-25, 1000, "(-2.5%)", kRed}, {0, 1000, "(0.0%)", kBlack},
        {-12, 480, "(-2.5%)", kRed}, {12, 0, "(0.0%)", kGreen},  {5, -3, "(0.0%)", kGreen},
        {1, 800, "(0.1%)", kGreen},   {-0.2, 1000, "(0.0%)", kRed}, {125, 1000, "(12.5%)", kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(slotmatrix::percentText(c.diff, c.qty), QLatin1String(c.text));
        // The colour comes from the raw difference, not from the rounded text: -0.2 on 1000 reads
        // (0.0%) without a minus sign and is still red.
        EXPECT_EQ(slotmatrix::differenceColor(c.diff), c.color);
    }
}

TEST(SlotMatrixRules, CountsLine)
{
    // The values are not passed in print order: the second one is 2, yet Cust Style, the second
    // count printed, reads 1. Swapping arguments to follow the printed line would put counts under
    // the wrong names.
    EXPECT_EQ(slotmatrix::countsLine({1, 2, 1, 2, 3, 3, 4}),
              QStringLiteral("Ttl:    Project=1    Cust Style=1    Clr=2    WO=2    Cust PO=3    RWO=3    QN=4"));
    // With a null first value and zero counts the whole "Ttl:" part goes, and QN stands alone with
    // no leading gap.
    EXPECT_EQ(slotmatrix::countsLine({QVariant(), 0, 0, 0, 0, 0, 4}), QStringLiteral("QN=4"));
    // A null QN drops just its own entry, while a count of 0 is still printed, as Cust PO=0 shows.
    EXPECT_EQ(slotmatrix::countsLine({1, 1, 1, 1, 0, 1, QVariant()}),
              QStringLiteral("Ttl:    Project=1    Cust Style=1    Clr=1    WO=1    Cust PO=0    RWO=1"));
}

// Slots holding a QN -> slots of the layout, three a row (and two a row).
TEST(SlotMatrixRules, LayoutChoiceTable)
{
    // qns lists the slot numbers that hold a QN, not how many there are; expect is in slots, so it
    // is a multiple of perRow.
    struct Case { const char* name; QList<int> qns; int perRow, maxRows, expect; };
    auto range = [](int a, int b) { QList<int> l; for (int i = a; i <= b; ++i) l << i; return l; };
    const Case cases[] = {
        {"slots 1-2", range(1, 2), 3, 6, 3},     {"slots 1-4", range(1, 4), 3, 6, 6},
        {"slots 1-7", range(1, 7), 3, 6, 9},     {"slots 1-10", range(1, 10), 3, 6, 12},
        {"slots 1-13", range(1, 13), 3, 6, 15},  {"slots 1-16", range(1, 16), 3, 6, 18},
        {"all 25", range(1, 25), 3, 6, 18},      {"no heading row", {}, 3, 6, 3},
        {"slot 5 without 4", {1, 2, 3, 5}, 3, 6, 3}, {"slot 16 alone", {16}, 3, 6, 18},
        {"two a row: 3 QNs", range(1, 3), 2, 9, 4}, {"two a row: 17 QNs", range(1, 17), 2, 9, 18},
        {"two a row: qn4 without qn3", {1, 2, 4}, 2, 9, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The choice looks at the first slot of a row. Slot 16 alone opens row 6 (5 * 3 + 1),
        // giving 18 slots, while 1, 2, 3, 5 stays at one row because slot 4 is empty. Nothing
        // filled still gives one row, and 25 QNs stop at maxRows.
        const int rows = slotmatrix::chooseRows([&](int n) { return c.qns.contains(n); }, c.perRow, c.maxRows);
        EXPECT_EQ(rows * c.perRow, c.expect);
    }
}

// A notice (seq 70, project P1, WO W1) whose RWO colours carry QNs in the
// slots given; every slot k has line L<k>, QN Q<k> and, per size line,
// QN 100, Kesto 50, T1 50, T2 40, T3 45, AQL 45, ex-factory null.
class PlanWipReportTest : public KestoTest {
protected:
    void SetUp() override
    {
        KestoTest::SetUp();
        registerDeliveryForms();
        Report::setRedirectFolder(pdfDir.path());
        Report::clearRedirectedFiles();
        // fill() uses the same stamp in each test, so summary rows left from an earlier run would
        // pass Query4's filter on seq and tm.
        run("delete from tbl_kesto_d_tmp");
        notice(70, QStringLiteral("K-PW"), QStringLiteral("SL"));
    }
    void TearDown() override
    {
        kestoreports::forgetReportForms();
        UiTestUtil::closeAllForms();
        // The folder setting outlives the fixture, but pdfDir removes its directory when it is
        // destroyed, so the path must not stay in force for later tests.
        Report::setRedirectFolder(QString());
        KestoTest::TearDown();
    }
    // Writes the one row that names the QNs of an RWO colour. The size rows hold quantities
    // without names, so a colour with no such row has no QN numbers to print.
    void heading(const QString& rwo, const QString& acol, int qns)
    {
        // The five fixed markers belong to the five starting values below; columns, values and
        // markers have to grow in step, since the insert pairs them by position.
        QStringList cols{"seq", "j_no", "j2_job", "rwo", "acol"}, marks{":x1", ":x2", ":x3", ":x4", ":x5"};
        QVariantList vals{70, "P1", "W1", rwo, acol};
        for (int k = 1; k <= qns; ++k) {
            cols << QStringLiteral("qn%1").arg(k) << QStringLiteral("q%1line").arg(k);
            vals << QStringLiteral("Q%1").arg(k) << QStringLiteral("L%1").arg(k);
            // Both values are already appended here, so the size is the number of the second one:
            // for k = 1 there are 7 values, and the markers are :x6 and :x7.
            marks << QStringLiteral(":x%1").arg(vals.size() - 1) << QStringLiteral(":x%1").arg(vals.size());
        }
        run(QStringLiteral("insert into tbl_kesto_h (%1) values (%2)").arg(cols.join(','), marks.join(',')), vals);
    }
    // A size line with slots 1..qns filled; zeroSlot gets QN quantity 0.
    void size(const QString& rwo, const QString& acol, int did, int qns, int diff, int zeroSlot = 0)
    {
        QStringList cols{"seq", "j_no", "j2_job", "ordline", "rwo", "acol", "did", "psiz", "cstyle", "qty", "sqty", "diff"};
        // The percentage tests rest on sqty, 50 a slot, and not on qty: three sizes of four slots
        // give 3 * 200 = 600. The difference is stored as passed in and is not derived from the
        // quantities.
        QVariantList vals{70, "P1", "W1", 1, rwo, acol, did, QStringLiteral("S%1").arg(did), "ST-" + rwo, 100 * qns, 50 * qns,
                          diff};
        // No ex-factory column is in this list, so it stays null in the row, which is what the
        // last stage colour is tested with.
        for (int k = 1; k <= qns; ++k)
            for (auto [suffix, v] : {std::pair{"qty", 100}, {"pqty", 50}, {"t1qty", 50}, {"t2qty", 40}, {"t3qty", 45},
                                     {"aqqty", 45}}) {
                cols << QStringLiteral("q%1%2").arg(k).arg(QLatin1String(suffix));
                // Slots count from 1, so the default zeroSlot of 0 matches none. Just the slot's
                // QN quantity becomes 0; its stage quantities and the row's qty and sqty keep
                // their full values.
                vals << (k == zeroSlot && QLatin1String(suffix) == QLatin1String("qty") ? 0 : v);
            }
        QStringList marks;
        // Markers are numbered after the values are complete: 12 fixed ones plus 6 a slot, so 36
        // for four slots.
        for (int i = 1; i <= vals.size(); ++i) marks << QStringLiteral(":x%1").arg(i);
        run(QStringLiteral("insert into tbl_kesto_d (%1) values (%2)").arg(cols.join(','), marks.join(',')), vals);
    }
    // The difference is given per size line, so a footer sums it: three sizes at -10 make -30.
    // Without a heading the size lines still carry filled slots, which tests the layout choice
    // when no heading row is found.
    void colour(const QString& rwo, const QString& acol, int qns, int sizes, int diff, bool withHeading = true)
    {
        if (withHeading) heading(rwo, acol, qns);
        for (int s = 1; s <= sizes; ++s) size(rwo, acol, s, qns, diff);
    }
    // The report as the hub fills it (without the procedures that rebuild the size lines).
    Tfrmkestorpt8* fill()
    {
        // One stamp goes to the procedure and to Query4's filter; if the two differed, the summary
        // would come back empty.
        stamp = QDateTime(QDate(2026, 12, 15), QTime(10, 0));
        // Has to run before Query4 opens, because it writes the rows that query reads.
        run("execute procedure sp_kesto_rsummary(:x1, :x2)", {stamp, 70});
        OpenOptions o;
        o.owner = FormOwner::None;
        o.show = ShowAs::None;
        Tfrmkestorpt8* f = OpenForm(frmkestorpt8, o);
        f->Query4->OpenWith(QStringLiteral("select * from tbl_kesto_d_tmp where seq=:x1 and tm=:x2 order by j_no,j2_job,rwo,acol"),
                            {70, stamp});
        // The sort keeps the colours of an RWO together with the lowest acol first. The group
        // totals depend on adjacent rows, and the layout depends on which colour comes first.
        f->Query1->OpenWith(QStringLiteral("select * from tbl_kesto_d where seq=:x1 order by j_no,ordline,j2_job,rwo,acol,did"),
                            {70});
        return f;
    }
    // Chains a catcher behind a band's own handler.
    static void after(ReportBand* b, std::function<void()> f)
    {
        // The band's own handler is copied and runs first, so the catcher sees the captions,
        // colours and visibility it has just set. It is called without a check, so the band must
        // already have one.
        auto own = b->BeforePrint;
        b->BeforePrint = [own, f] { own(); f(); };
    }
    // Reads the layout in use from the report itself: the group header left visible tells the
    // number of rows. The one-row layout is the fallback and its band is not checked.
    static int shownRows(Report* sub)
    {
        for (int rows = 6; rows >= 2; --rows)
            if (sub->Component<ReportBand>(QStringLiteral("ppGroupHeaderBand%1").arg(Tfrmkestorpt8::layoutGroup(rows)))->Visible)
                return rows;
        return 1;
    }
    // Takes the newest file, so the list must not be empty; callers assert its size first.
    QString pdfText() { return pdftext::text(Report::redirectedFiles().last()); }
    QDateTime stamp;
    QTemporaryDir pdfDir;
};

// Every layout in one notice; the layout is chosen from the RWO's first colour.
TEST_F(PlanWipReportTest, SixLayoutsPrintAndReadBack)
{
    colour("R02", "01", 2, 1, -5);
    colour("R04", "01", 4, 3, -10);   // -30 on 600
    colour("R04", "02", 4, 1, 0);
    // A surplus of 12 on 7 * 50 = 350, in a layout of three rows.
    colour("R07", "01", 7, 1, 12);
    colour("R10", "01", 10, 1, 0);
    colour("R13", "01", 13, 1, 0);
    colour("R16", "01", 16, 1, 0);
    // More QNs than the largest layout has room for: slots 19 to 25 are stored but must not reach
    // the paper.
    colour("R25", "01", 25, 1, 0);
    colour("R2C", "01", 2, 1, 0);
    colour("R2C", "02", 7, 1, 0);     // prints in the first colour's 3-slot layout
    colour("RNH", "01", 5, 1, 0, false);
    Tfrmkestorpt8* f = fill();
    Report* sub = f->SubReport1;
    QMap<QString, int> layout;          // rwo/acol -> slots, second pass wins
    // Recorded while a detail line prints, when the group header for its RWO has already been
    // chosen; rows are turned into slots by the factor 3.
    after(sub->Detail(), [&] {
        layout[f->Query1->FieldByName("rwo")->AsString() + "/" + f->Query1->FieldByName("acol")->AsString()] = 3 * shownRows(sub);
    });
    f->ppReport1->Print();
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QMap<QString, int> expected{{"R02/01", 3},  {"R04/01", 6},  {"R04/02", 6},  {"R07/01", 9},
                                      {"R10/01", 12}, {"R13/01", 15}, {"R16/01", 18}, {"R25/01", 18},
                                      {"R2C/01", 3},  {"R2C/02", 3},  {"RNH/01", 3}};
    // Comparing whole maps also fails on a colour that was not printed or one that was not
    // expected.
    EXPECT_EQ(layout, expected);

    pdftext::keepCopy(Report::redirectedFiles().last());
    // Collapses line breaks and runs of spaces, so the phrases below match however the PDF spaces
    // them.
    const QString text = pdfText().simplified();
    // W1-R2C-Q3 exists just in the heading of colour 02, so finding it shows that the second
    // colour prints its own QNs inside the first colour's three slots. Both R02 (-5 on 100) and
    // R04/01 (-30 on 600) give (-5.0%).
    for (const char* s : {"L1 QN #: W1-R02-Q1", "L2 QN #: W1-R02-Q2", "L4 QN #: W1-R04-Q4", "L7 QN #: W1-R07-Q7",
                          "L10 QN #: W1-R10-Q10", "L13 QN #: W1-R13-Q13", "L16 QN #: W1-R16-Q16", "L18 QN #: W1-R25-Q18",
                          "L3 QN #: W1-R2C-Q3", "RWO dependent : -", "Summary : -", "Sub total:", "Grand total:",
                          "Notepad: - <Fty>", "Notepad: - <Head office>", "(-5.0%)"})
        EXPECT_TRUE(text.contains(QLatin1String(s))) << s;
    // Slots beyond a layout never print; slot 19 of the 25-QN colour neither.
    for (const char* s : {"W1-R16-Q17", "W1-R25-Q19", "W1-R2C-Q4", "W1-RNH-Q1"})
        EXPECT_FALSE(text.contains(QLatin1String(s))) << s;
}

// Cell colours, the "-" of a zero QN, the hidden last-row slots, and the
// footers: 3-slot totals run over the RWO's colours, 6- and 9-slot ones do not.
TEST_F(PlanWipReportTest, LinesAndFootersColourAndTotal)
{
    colour("R04", "01", 4, 3, -10);
    colour("R04", "02", 4, 1, 0);
    // Heading and size line are written separately here because colour() has no way to pass the
    // zero slot.
    heading("R07", "01", 7);
    size("R07", "01", 1, 7, 12, 4);
    colour("R2C", "01", 2, 1, 0);
    colour("R2C", "02", 7, 1, 0);
    Tfrmkestorpt8* f = fill();
    Report* sub = f->SubReport1;
    // slot1 runs from QN and Kesto through to ex-factory; colors starts at T1, the first stage
    // with an earlier one to compare. Rows are counted from 0 in col3Row1, so it is the third
    // column of the second row.
    struct Line { QStringList slot1, slot4; QList<QColor> colors; bool col3Row1; QColor diff; };
    QMap<QString, Line> lines;
    after(sub->Detail(), [&] {
        auto cell = [sub](const char* n) { return sub->Component<ReportLabel>(QLatin1String(n)); };
        Line l;
        for (const char* n : {"d1001", "d1002", "d1003", "d1004", "d1006", "d1007", "d1008"}) l.slot1 << cell(n)->Caption;
        for (const char* n : {"d1011", "d1012", "d1013"}) l.slot4 << cell(n)->Caption;
        for (const char* n : {"d1003", "d1004", "d1006", "d1007", "d1008"}) l.colors << cell(n)->FontColor;
        l.col3Row1 = cell("d3011")->Visible;
        l.diff = sub->Component<ReportComponent>("dd001")->FontColor;
        // The key includes the size, since a colour can have several lines; if a line is laid out
        // more than once, the last state replaces the earlier one.
        lines[f->Query1->FieldByName("rwo")->AsString() + "/" + f->Query1->FieldByName("acol")->AsString() + "/" + f->Query1->FieldByName("psiz")->AsString()] = l;
    });
    struct Foot { qint64 b1001; QString bs, pct; QColor diff, pctColor; };
    QMap<QString, Foot> feet;
    // Three layouts are enough: the data above gives one row for R2C, two for R04 and three for
    // R07.
    for (int rows : {1, 2, 3})
        after(sub->Component<ReportBand>(QStringLiteral("ppGroupFooterBand%1").arg(Tfrmkestorpt8::layoutGroup(rows))), [&, rows] {
            // Ignores the footer of a layout that is not the one shown, which would otherwise
            // overwrite the entry of the same colour with figures that are not printed.
            if (shownRows(sub) != rows) return;
            const int k = rows;
            // Each layout has its own controls, so the slot 1 total has a different name in each;
            // Foot::b1001 holds it whichever layout it came from.
            const QString first = rows == 1 ? "b1001" : rows == 2 ? "b1011" : "b1031";
            // The one-row layout is given no bs caption, because its slot total needs no second
            // row added to it.
            Foot ft{qint64(sub->Component<ReportDBCalc>(first)->Value()),
                    rows == 1 ? QString() : sub->Component<ReportLabel>(QStringLiteral("bs") + QString::number(rows - 1) + QStringLiteral("101"))->Caption,
                    sub->Component<ReportLabel>(QStringLiteral("bp00%1").arg(k))->Caption,
                    sub->Component<ReportComponent>(QStringLiteral("bd00%1").arg(k))->FontColor,
                    sub->Component<ReportComponent>(QStringLiteral("bp00%1").arg(k))->FontColor};
            feet[f->Query1->FieldByName("rwo")->AsString() + "/" + f->Query1->FieldByName("acol")->AsString()] = ft;
        });
    f->ppReport1->Print();
    const QList<QColor> stages{kBlack, kRed, kGreen, kBlack, kRed};   // T1 50 = Kesto, T2 40, T3 45, AQL 45, ex-fty null
    EXPECT_EQ(lines["R04/01/S1"].slot1, (QStringList{"100", "50", "50", "40", "45", "45", ""}));
    EXPECT_EQ(lines["R04/01/S1"].colors, stages);
    EXPECT_EQ(lines["R04/01/S1"].diff, kRed);
    // R04 has QNs in slots 1-4: row 1 shows slot 4 only.
    EXPECT_FALSE(lines["R04/01/S1"].col3Row1);
    // A QN quantity of 0 turns the slot's cells into dashes even though Kesto 50 and T1 50 are
    // stored for it.
    EXPECT_EQ(lines["R07/01/S1"].slot4, (QStringList{"-", "-", "-"}));
    EXPECT_EQ(lines["R07/01/S1"].diff, kGreen);
    // Slots 5 and 6 stay visible here because row 1 is not the last row; unused slots are hidden
    // in the last row alone.
    EXPECT_TRUE(lines["R07/01/S1"].col3Row1);

    struct Case { const char* key; qint64 b1001; const char* bs; const char* pct; QColor diff, pctColor; };
    // R07's percentage is 12 on 7 * 50 = 350, or 3.43, shown as 3.4. Its difference is green but
    // the percentage stays black: a shortage colours both labels, a surplus just the difference.
    const Case cases[] = {
        {"R04/01", 300, "600", "(-5.0%)", kRed, kRed},     // three sizes of one colour; bs = slots 1 + 4
        {"R04/02", 100, "200", "(0.0%)", kBlack, kBlack},  // its own colour only
        {"R07/01", 100, "200", "(3.4%)", kGreen, kBlack},  // slot 4 QN 0: 100 (slot 1) + 0 + 100 (slot 7)
        {"R2C/01", 100, "", "(0.0%)", kBlack, kBlack},
        {"R2C/02", 200, "", "(0.0%)", kBlack, kBlack},     // 3-slot totals span the RWO's colours
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Must come before the lookup, since operator[] on a missing key would insert an empty
        // Foot and hide that the footer never printed.
        ASSERT_TRUE(feet.contains(QLatin1String(c.key)));
        const Foot& ft = feet[QLatin1String(c.key)];
        EXPECT_EQ(ft.b1001, c.b1001);
        EXPECT_EQ(ft.bs, QLatin1String(c.bs));
        EXPECT_EQ(ft.pct, QLatin1String(c.pct));
        EXPECT_EQ(ft.diff, c.diff);
        EXPECT_EQ(ft.pctColor, c.pctColor);
    }
}

// Counts line: three RWO lines of one project, two WOs, one style, two
// colours, three POs and four matching QNs; then one QN on two lines.
TEST_F(PlanWipReportTest, CountsLineCountsAQnOnceForEveryLineItMatches)
{
    struct L { int dseq; const char* job; const char* rwo; const char* acol; const char* po; };
    // RWO counts lines, not names: R04 appears twice and R07 once, giving 3. Colours, WOs, styles
    // and POs are counted once per distinct value.
    for (const L& l : {L{1, "W1", "R04", "01", "PO1"}, L{2, "W1", "R04", "02", "PO2"}, L{3, "W2", "R07", "02", "PO3"}})
        run("insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, cstyle, custpo) values (70, :x1, 'P1', :x2, :x3, "
            ":x4, 'ST-A', :x5)",
            {l.dseq, l.job, l.rwo, l.acol, l.po});
    auto qn = [this](const char* line, const char* job, const char* rwo, const char* acol) {
        run("insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, rwo, cwo, fccs, cwono1, "
            "cfksrq, scqty, yzh) values (:x1, 1, 'SO1', 1, :x4, 'SL', '3A', 'P1', :x2, :x3, 'C1', '1/1', :x1, '2026-12-01', "
            "100, 0)",
            {line, job, rwo, acol});
    };
    qn("CL1", "W1", "R04", "01");
    qn("CL2", "W1", "R04", "01");
    qn("CL3", "W1", "R04", "02");
    qn("CL4", "W2", "R07", "02");
    qn("CL5", "W9", "R04", "01");   // another WO: no match
    colour("R04", "01", 4, 1, 0);
    // The changes add up: the second case runs on the data of the first. Its new line repeats W2,
    // R07, 02 and PO3, so CL4 matches twice and QN goes to 5 and RWO to 4, while the distinct
    // counts stay.
    struct Case { const char* name; std::function<void()> change; const char* line; };
    const Case cases[] = {
        {"four QNs", [] {}, "Ttl: Project=1 Cust Style=1 Clr=2 WO=2 Cust PO=3 RWO=3 QN=4"},
        {"a QN on two lines",
         [this] {
             run("insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, cstyle, custpo) values (70, 4, 'P1', 'W2', "
                 "'R07', '02', 'ST-A', 'PO3')");
         },
         "Ttl: Project=1 Cust Style=1 Clr=2 WO=2 Cust PO=3 RWO=4 QN=5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        Report::clearRedirectedFiles();
        // Filling again reruns the procedure and reopens the queries, so the added line can show
        // in the second print.
        fill()->ppReport1->Print();
        ASSERT_EQ(Report::redirectedFiles().size(), 1);
        EXPECT_TRUE(pdfText().simplified().contains(QLatin1String(c.line))) << pdfText().toStdString();
    }
}

// The hub's Preview with only "Kesto apply" by RWO ticked: the notice's size
// lines are generated, summed under the run stamp and printed with the QN
// headings, the notepads and the counts line.
class PlanWipHubTest : public KestoFormTest {
protected:
    void SetUp() override
    {
        KestoFormTest::SetUp();
        Report::setRedirectFolder(pdfDir.path());
        Report::clearRedirectedFiles();
    }
    void TearDown() override
    {
        KestoFormTest::TearDown();
        Report::setRedirectFolder(QString());
    }
    QTemporaryDir pdfDir;
};

TEST_F(PlanWipHubTest, PreviewPrintsTheReportByRwo)
{
    threeQns();
    run("update tbl_kesto_rwo set cstyle = 'ST-1', custpo = 'PO-9'");
    run("update tbl_kesto_m set kesto = 'K-TM1', status = '0', exfty = '2026-12-10', wk = 50, marks = 'fty note', "
        "marks1 = 'office note' where seq = 1");
    open();
    enter(QStringLiteral("SL"), QStringLiteral("K-TM1"));
    click("BitBtn6");
    Tfrmkestoprint* hub = frmkestoprint.get();
    ASSERT_TRUE(hub);
    QApplication::setActiveWindow(hub);
    auto* byWo = formCtl<QCheckBox>(hub, "xh01");
    // Clicks near the left edge, on the box itself, because a click in the empty part of a wide
    // check box does not toggle it. The box starts ticked, so one click clears it; the asserts
    // below confirm both states before Preview.
    QTest::mouseClick(byWo, Qt::LeftButton, {}, QPoint(6, byWo->height() / 2));
    ASSERT_FALSE(byWo->isChecked());
    ASSERT_TRUE(formCtl<QCheckBox>(hub, "xh11")->isChecked());
    auto* preview = formCtl<QPushButton>(hub, "BitBtn1");
    QTest::mouseClick(preview, Qt::LeftButton, {}, preview->rect().center());
    UiTestUtil::flushEvents();
    // One file shows that the cleared by-WO report was not printed as well.
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    EXPECT_EQ(num("select count(*) from tbl_kesto_d_tmp where seq = 1"), 1);
    const QString text = pdftext::text(Report::redirectedFiles().last()).simplified();
    for (const char* s : {"Kesto Plan Application by RWO", "K-TM1", "2026-12-10", "TL02 QN #: W1-R1-QN-102",
                          "TL01 QN #: W1-R1-QN-101", "TL03 QN #: W1-R1-QN-103", "fty note", "office note",
                          "Ttl: Project=1 Cust Style=1 Clr=1 WO=1 Cust PO=1 RWO=1 QN=3"})
        EXPECT_TRUE(text.contains(QLatin1String(s))) << s << "\n" << text.toStdString();
}

// By WO: one WO colour of two RWOs prints as one summary line and, size by
// size, with both RWOs side by side; the third block stays empty.
TEST_F(PlanWipHubTest, PreviewPrintsTheReportByWoWithTwoRwos)
{
    // Adds R2 to the same WO and colour as R1, with order, size, QN and ledger rows of its own, so
    // that the two RWOs have to merge into one WO colour.
    threeQns();
    run("insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty) "
        "values ('CUS1P1', 'SO1', 2, 'W1', 'R2', '01', 3, '', 'S', 120)");
    run("insert into tbl_sop (sopno, ordline, j_no, j2_job, rwo, acol, qty, tplant, cstyle, fdt, exfty, ddt) "
        "values ('SO1', 2, 'CUS1P1', 'W1', 'R2', '01', 120, 'SL', 'ST-1', '2026-11-01', '2026-12-10', '2026-12-20')");
    addQn(QStringLiteral("TL04"), QStringLiteral("QN-104"), QStringLiteral("2026-12-03"), QStringLiteral("R2"));
    ledger(QStringLiteral("TL04"), 3, {{"pqty", 120}});
    line(1, 2, QStringLiteral("R2"));
    run("update tbl_kesto_rwo set bcn = 'M-1', cname = 'NAVY', custpo = 'PO-9' where seq = 1");
    run("update tbl_kesto_m set kesto = 'K-TM1', status = '0', exfty = '2026-12-10', wk = 50, marks = 'fty note' "
        "where seq = 1");
    open();
    enter(QStringLiteral("SL"), QStringLiteral("K-TM1"));
    click("BitBtn6");
    Tfrmkestoprint* hub = frmkestoprint.get();
    ASSERT_TRUE(hub);
    QApplication::setActiveWindow(hub);
    auto* byRwo = formCtl<QCheckBox>(hub, "xh11");
    QTest::mouseClick(byRwo, Qt::LeftButton, {}, QPoint(6, byRwo->height() / 2));
    ASSERT_FALSE(byRwo->isChecked());
    auto* preview = formCtl<QPushButton>(hub, "BitBtn1");
    QTest::mouseClick(preview, Qt::LeftButton, {}, preview->rect().center());
    UiTestUtil::flushEvents();
    // The last message is added to the failure text, as a refused preview would show there and
    // leave no file.
    ASSERT_EQ(Report::redirectedFiles().size(), 1) << MessageService::last().text.toStdString();
    const QStringList pages = pdftext::pages(Report::redirectedFiles().last());
    // The first page is taken as the summary and the rest as the size details, so fewer than two
    // pages would leave nothing to check in the second part.
    ASSERT_GE(pages.size(), 2);
    const QString summary = pages.first().simplified(), sizes = pages.mid(1).join(' ').simplified();
    for (const char* s : {"Kesto Plan Application by WO (Appoint Clr)", "Transit flow Summary : -", "M-1", "NAVY", "PO-9",
                          "fty note", "Ttl: Project=1 Cust Style=1 Clr=1 WO=1 Cust PO=1 RWO=2 QN=4"})
        EXPECT_TRUE(summary.contains(QLatin1String(s))) << s << "\n" << summary.toStdString();
    for (const char* s : {"Transit flow details - WO dependent (appoint clr) : -", "RWO #: W1-R1", "RWO #: W1-R2", "Sub total:",
                          "Grand total:"})
        EXPECT_TRUE(sizes.contains(QLatin1String(s))) << s << "\n" << sizes.toStdString();
    EXPECT_FALSE(sizes.contains(QLatin1String("RWO #: W1-R3")));
    // One WO colour: one summary row; its size rows carry both RWOs' blocks.
    EXPECT_EQ(num("select count(*) from tbl_kesto_r_tmp_sum where seq = 1"), 1);
    // R1 brings 500 and R2 the 120 added above. The row count is checked first because this reads
    // a single row.
    EXPECT_EQ(num("select r1qty + r2qty from tbl_kesto_r_tmp_sum where seq = 1"), 620);
}

} // namespace planwip_tests
