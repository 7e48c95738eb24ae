// Manifest transit-flow details: the date texts, the work rows of one
// manifest (stages of the colour's slot QNs, rounds of earlier notices and of
// this manifest, write-offs, other open notices, packing lines), the report
// read back from its PDF with its colours caught as the bands print, and the
// report hub's button on a real notice.
#include "tests/common/pdftext.h"
#include "tests/delivery/voyagefixture.h"

#include "delivery/hub/Tfrmkestoprint.h"
#include "delivery/hub/reportforms.h"
#include "delivery/reports/Tfrmkesto_transitflowdetails.h"
#include "delivery/reports/slotmatrix.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <tuple>

namespace transitflow_tests {
using namespace voyagetest;

// These rules are static functions, so they are tested without the database fixture.
TEST(TransitFlowRules, DateTextsAndPercentage)
{
    using F = Tfrmkesto_transitflowdetails;
    struct Case { QDate d; const char* text; };
    const Case cases[] = {
        {QDate(2026, 1, 5), "Jan 05 (Mon)  "}, {QDate(2026, 12, 13), "Dec 13 (Sun)  "},
        {QDate(2026, 2, 28), "Feb 28 (Sat)  "}, {QDate(2027, 5, 1), "May 01 (Sat)  "}, {QDate(), ""},
    };
    // The expected text has a two-digit day and ends in two blanks, which belong to the result. An
    // invalid date gives an empty text instead of a made-up one.
    for (const Case& c : cases)
        EXPECT_EQ(F::dtwk(c.d), QLatin1String(c.text)) << c.text;
    // The month text carries its own trailing blank, and month 0 gives an empty text.
    EXPECT_EQ(F::dt_mth(9), QStringLiteral("Sep "));
    EXPECT_EQ(F::dt_mth(0), QString());
    EXPECT_EQ(F::dt_wkd(QDate(2026, 12, 11)), QStringLiteral("(Fri)"));
    struct P { double d, b; const char* text; };
    // In each case d is the difference and b the base: -20 on 140 is -14.29, printed as -14.3%. A
    // zero or negative base gives "0.0%" instead of a division. -0.2 on 1000 is -0.02%, which
    // rounds to zero and must lose its minus sign.
    for (const P& p : {P{-20, 140, "-14.3%"}, P{-30, 600, "-5.0%"}, P{0, 100, "0.0%"}, P{80, 0, "0.0%"},
                       P{-5, -1, "0.0%"}, P{-0.2, 1000, "0.0%"}, P{25, 200, "12.5%"}})
        EXPECT_EQ(slotmatrix::percent(p.d, p.b), QLatin1String(p.text)) << p.text;
}

// Notice 1 "K-A" (SL, ex-factory 2026-12-10) types S 100 and M 40 and ships
// them on manifest 1. Its slot QNs TL02, TL01, TL03 have these ledger
// figures (TL03 none at all):
//   size QN    picked T1  T2  T3  AQL ex-fty
//   S    TL01  50     50  45  40  40  30
//   S    TL02  100    90  80  70  60  50
//   M    TL02  60     60  60  60  60  40
// Rounds: TL02 S 20 for "K-B" (earlier, acted) and 30 for K-A manifest 1;
// TL01 S 10 for K-A manifest 2, 5 for "K-D" (later) and 7 for "K-C" (KB);
// TL02 M 15 for K-A manifest 1. K-B wrote off S: defect 3, lost 2, held 4;
// K-A's own S row: defect 1, lost 2, held 3, swung 4. K-D (SL, active) holds
// S 30; K-C (KB) S 7. Two packing lines: 4 + 6 cartons, 50 + 70.5 kg, 0.5 + 1.5 CBM.
template <class Base>
class TransitFlowBase : public Base {
protected:
    using Base::run;
    using Base::value;
    using Base::num;
    using Base::typed;
    using Base::generate;
    using Base::ledger;
    using Base::round;
    using Base::newVoyage;
    // Builds the ledger, rounds and write-offs first, then the manifest, and last the manifest's
    // texts and packing lines, because the updates at the end need the manifest's rows to exist.
    void SetUp() override
    {
        Base::SetUp();
        // Both result tables are emptied so that checks which do not filter by stamp, such as the
        // count of distinct stamps in the hub test, see only their own run.
        run("delete from tbl_kesto_newtransitflow");
        run("delete from tbl_kesto_newtransitflow_qn");
        // K-B is put a week before K-A and marked as acted, so its round and write-off count as
        // earlier shipments. K-D below is a week later than K-A and still open.
        run("update tbl_kesto_m set exfty = '2026-12-03', status = '6' where seq = 2");
        run("insert into tbl_kesto_m (seq, kesto, tplant, status, exfty) values (4, 'K-D', 'SL', '1', '2026-12-17')");
        run("insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol) values (4, 1, 'CUS1P1', 'W1', 'R1', '01')");
        generate(4);
        generate(3);
        typed(4, "S", 30);
        typed(4, "M", 0);
        typed(3, "S", 7);
        // Over the slots the S stages add up to 50 + 100 = 150 picked, 140, 125, 110, 100 and 30 +
        // 50 = 80 at ex-factory. TL03 gets no ledger on purpose, to show that a slot without
        // figures still appears.
        ledger("TL01", 1, {{"tqty", 50}, {"ttqty", 50}, {"tpqty", 45}, {"tfqty", 40}, {"aq_qty", 40}, {"teqty", 30}});
        ledger("TL02", 1, {{"tqty", 100}, {"ttqty", 90}, {"tpqty", 80}, {"tfqty", 70}, {"aq_qty", 60}, {"teqty", 50}});
        ledger("TL02", 2, {{"tqty", 60}, {"ttqty", 60}, {"tpqty", 60}, {"tfqty", 60}, {"aq_qty", 60}, {"teqty", 40}});
        // Of the S rounds only two may count: K-B's 20 as already shipped and the 30 of K-A's
        // manifest 1. The 10 of manifest 2, the 5 of the later K-D and the 7 of K-C at the other
        // plant are there to be left out.
        round("TL02", 1, 1, 20, "2026-12-03", "K-B", "1");
        round("TL02", 1, 2, 30, "2026-12-10", "K-A", "1");
        round("TL01", 1, 1, 10, "2026-12-11", "K-A", "2");
        round("TL01", 1, 2, 5, "2026-12-17", "K-D", "1");
        round("TL01", 1, 3, 7, "2026-12-01", "K-C", "1");
        round("TL02", 2, 1, 15, "2026-12-10", "K-A", "1");
        writeoff(2, 1, {{"writeoff", 3}, {"lstqty", 2}, {"hqty", 4}});
        // The 9s belong to the later notice and must not reach any total: the earlier write-offs
        // are expected as 3 + 2 = 5 and the held quantity as 4.
        writeoff(4, 1, {{"writeoff", 9}, {"lstqty", 9}, {"hqty", 9}});
        writeoff(1, 1, {{"writeoff", 1}, {"lstqty", 2}, {"hqty", 3}, {"swing", 4}});
        run("update tblshedule set iecls = '2B' where pline = 'TL02'");
        // The manifest is made from the notice here; the statements after it fill in the rows that
        // this creates.
        newVoyage(1, 0);
        run("update tbl_kesto_voyage_rwo set custpo = 'PO-9', cname = 'NAVY' where seq = 1");
        // Both times are left null on purpose. The report is expected to print the ex-factory date
        // with 17:00, but the forwarder closing date alone.
        run("update tbl_kesto_voyage_m set exfty = '2026-01-05', extm = null, memo1 = 'DIRI', truck = 'Truck 7', "
            "indt = '2026-01-02', intm = null, vess = 'MV Kestrel', lport = 'Colombo', dest = 'Felixstowe', "
            "rair = 'load PR16 last' where seq = 1 and seq1 = 1");
        // Lines that may already be there are removed, so the carton, weight and volume totals
        // come from the two lines below alone.
        run("delete from tbl_kesto_pack");
        for (auto [d, box, wght, cbm] : {std::tuple{1, 4.0, 50.0, 0.5}, std::tuple{2, 6.0, 70.5, 1.5}})
            run("insert into tbl_kesto_pack (seq, seq1, dseq, j_no, j2_job, rwo, acol, custpo, box, wght, cbm, dest) "
                "values (1, 1, :x1, 'CUS1P1', 'W1', 'R1', '01', 'PO-9', :x2, :x3, :x4, 'DC9')",
                {d, box, wght, cbm});
        // A fixed stamp serves as the key of a run: the procedure writes it to its rows and the
        // tests select by it.
        stamp = QDateTime(QDate(2026, 12, 15), QTime(9, 30));
    }
    // Makes sure the row for this notice and size exists, then sets the named columns one at a
    // time; columns missing from the map keep what they had.
    void writeoff(int seq, int did, const QVariantMap& cols)
    {
        run("update or insert into tbl_kesto_writeoff (seq, j_no, j2_job, ordline, rwo, acol, did) "
            "values (:x1, 'CUS1P1', 'W1', 1, 'R1', '01', :x2) matching (seq, j_no, j2_job, rwo, acol, did)",
            {seq, did});
        for (auto it = cols.begin(); it != cols.end(); ++it)
            run(QStringLiteral("update tbl_kesto_writeoff set %1 = :x1 where seq = :x2 and did = :x3").arg(it.key()),
                {it.value(), seq, did});
    }
    // Runs the procedure for notice 1 under the current stamp. Calling it again without changing
    // stamp reuses the same key.
    void details(int seq1 = 1) { run("execute procedure SP_KESTO_TRANSITFLOWDETAILS(1, :x1, :x2)", {seq1, stamp}); }
    QDateTime stamp;
};

using TransitFlowProcTest = TransitFlowBase<VoyageTest>;

TEST_F(TransitFlowProcTest, SizeLinesOfTheManifest)
{
    details();
    // The names here and the values in each case are matched by position, so a column added in one
    // list has to be added at the same place in both value lists.
    const QStringList cols = {"qty", "sqty", "sqty_diff", "pk_p", "t1_p", "t2_p", "t3_p", "aq_p", "t4_p",
                              "pk_p_d1", "t1_p_d1", "t2_p_d1", "t3_p_d1", "aq_p_d1", "t4_p_d1", "shpqty", "ssqty",
                              "phold", "ntoshp", "t4d2", "cs_defect", "cs_lst", "chold", "cswing", "bqty", "toshpqty"};
    struct Case { const char* psiz; QList<int> values; };
    // The S figures can be followed by hand: each _d1 is the stage less the manifest's 100, so 150
    // gives 50 and 80 gives -20. The balance bqty is 300 - 100 - 20 - 30 = 150, and toshpqty is
    // 100 less the 30 already in this manifest's round, so 70.
    const Case cases[] = {
        {"S", {300, 100, 200, 150, 140, 125, 110, 100, 80, 50, 40, 25, 10, 0, -20, 20, 5, 4, 30, 30, 1, 2, 3, 4, 150, 70}},
        {"M", {200, 40, 160, 60, 60, 60, 60, 60, 40, 20, 20, 20, 20, 20, 0, 0, 0, 0, 0, 15, 0, 0, 0, 0, 160, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.psiz);
        // The loop runs over the column names, so each value list must be at least as long, or it
        // would be read past its end.
        for (int i = 0; i < cols.size(); ++i)
            EXPECT_EQ(num(QStringLiteral("select %1 from tbl_kesto_newtransitflow where tm = :x1 and psiz = :x2")
                              .arg(cols[i]),
                          {stamp, QLatin1String(c.psiz)}),
                      c.values[i])
                << cols[i].toStdString();
    }
    ClientDataSet q;
    q.OpenWith(QStringLiteral("select * from tbl_kesto_newtransitflow where tm = :x1 and psiz = 'S'"), {stamp});
    auto t = [&q](const char* f) { return q.FieldByName(QLatin1String(f))->AsString(); };
    // The texts are joined into one string, so a single comparison shows all of them when one is
    // wrong.
    EXPECT_EQ(QStringList({t("cwo"), t("cls"), t("custpo"), t("cname"), t("cstyle"), t("dest")}).join('|'),
              QStringLiteral("C1|2B|PO-9|NAVY|ST-1|DC9"));
    EXPECT_DOUBLE_EQ(q.FieldByName("box")->AsFloat(), 10);
    // The two packing lines are summed: 50 + 70.5 kg, as with 4 + 6 cartons and 0.5 + 1.5 CBM.
    EXPECT_DOUBLE_EQ(q.FieldByName("wght")->AsFloat(), 120.5);
    EXPECT_DOUBLE_EQ(q.FieldByName("cbm")->AsFloat(), 2);
    // The figure comes from the volume and not from the scales: 334 is 167 for each of the 2 CBM.
    EXPECT_DOUBLE_EQ(q.FieldByName("v_wght")->AsFloat(), 334);
    // The one-letter flag (not printed) is a column of the table, one character wide.
    EXPECT_EQ(num("select f.rdb$character_length from rdb$relation_fields r join rdb$fields f on "
                  "f.rdb$field_name = r.rdb$field_source where r.rdb$relation_name = 'TBL_KESTO_NEWTRANSITFLOW' and "
                  "r.rdb$field_name = 'KESTO_S'"),
              1);
    // One row per slot QN, in slot order by line.
    ClientDataSet qn;
    qn.OpenWith(QStringLiteral("select pline || '/' || tqn || '/' || j2_job || '/' || acol || '/' || seq1 || '/' || "
                               "coalesce(cstyle, '') from tbl_kesto_newtransitflow_qn where tm = :x1 order by pline"),
                {stamp});
    QStringList rows;
    for (qn.First(); !qn.Eof(); qn.Next())
        rows << qn.Fields(0)->AsString();
    // TL03 is listed although it has no ledger figures: the QN rows follow the colour's slots, not
    // the production so far.
    EXPECT_EQ(rows, (QStringList{"TL01/QN-101/W1/01/1/ST-1", "TL02/QN-102/W1/01/1/ST-1", "TL03/QN-103/W1/01/1/ST-1"}));
}

// The stage sums of the run against the colour's QNs' ledger: nothing lost,
// nothing counted twice; a second run under the same stamp replaces the first.
TEST_F(TransitFlowProcTest, StageSumsMatchTheLedgerAndARerunReplaces)
{
    // Pairs each stage column of the result with the ledger column it is summed from.
    struct Stage { const char* col; const char* ledger; };
    const Stage stages[] = {{"pk_p", "tqty"}, {"t1_p", "ttqty"}, {"t2_p", "tpqty"},
                            {"t3_p", "tfqty"}, {"aq_p", "aq_qty"}, {"t4_p", "teqty"}};
    // The second pass runs under the same stamp. If the procedure added rows instead of replacing
    // them, the counts would be 4 and 6 and the sums would double.
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        details();
        EXPECT_EQ(num("select count(*) from tbl_kesto_newtransitflow where tm = :x1", {stamp}), 2);
        EXPECT_EQ(num("select count(*) from tbl_kesto_newtransitflow_qn where tm = :x1", {stamp}), 3);
        // The expected side is summed from the ledger and not written as constants, so it still
        // holds when the fixture's figures change. The coalesce turns a sum over no rows into 0.
        for (const Stage& s : stages)
            for (int did : {1, 2})
                EXPECT_EQ(num(QStringLiteral("select sum(%1) from tbl_kesto_newtransitflow where tm = :x1 and did = :x2")
                                  .arg(QLatin1String(s.col)),
                              {stamp, did}),
                          num(QStringLiteral("select coalesce(sum(%1), 0) from tbl_lwo where pline in ('TL01', 'TL02', "
                                             "'TL03') and seq = 1 and did = :x1")
                                  .arg(QLatin1String(s.ledger)),
                              {did}))
                    << s.col << " did " << did;
    }
    // An unknown manifest or notice leaves no rows.
    for (auto [seq, seq1] : {std::pair{1, 9}, std::pair{99, 1}}) {
        // The stamp still has the rows of the second pass when this first runs, so the 0 also
        // shows that a run without a result clears what stood under its stamp.
        run("execute procedure SP_KESTO_TRANSITFLOWDETAILS(:x1, :x2, :x3)", {seq, seq1, stamp});
        EXPECT_EQ(num("select count(*) from tbl_kesto_newtransitflow where tm = :x1", {stamp}), 0);
        EXPECT_EQ(num("select count(*) from tbl_kesto_newtransitflow_qn where tm = :x1", {stamp}), 0);
    }
}

// The report through the hub's entry routine, read back from its PDF.
class TransitFlowReportTest : public TransitFlowBase<VoyageFormBase> {
protected:
    void SetUp() override
    {
        TransitFlowBase<VoyageFormBase>::SetUp();
        // Printing goes to files in a temporary folder, where the tests can count and read them.
        Report::setRedirectFolder(pdfDir.path());
        // The list of files is shared by all reports, so it is emptied for the tests that expect
        // exactly one file.
        Report::clearRedirectedFiles();
    }
    void TearDown() override
    {
        // The report forms are dropped before the base is taken down, so the handlers that refer
        // to a test's local variables do not stay for the next test.
        kestoreports::forgetReportForms();
        Report::setRedirectFolder(QString());
        TransitFlowBase<VoyageFormBase>::TearDown();
    }
    // Chains a catcher behind a band's own handler.
    static void after(ReportBand* b, std::function<void()> f)
    {
        // The band's own handler is copied and run first, so the catcher sees the captions and
        // colours it has just set. It is called without a check, so this is meant for bands that
        // already have a handler.
        auto own = b->BeforePrint;
        b->BeforePrint = [own, f] { own(); f(); };
    }
    // Prints and returns the form; hook sets the catchers when the form is made.
    Tfrmkesto_transitflowdetails* print(const std::function<void(Tfrmkesto_transitflowdetails&)>& hook = {})
    {
        kestoreports::NoticeRow n;
        n.seq = 1;
        // The form is made here, ahead of printing, so that the hook can attach its catchers in
        // time. When the form already exists the hook is skipped, which keeps catchers from being
        // chained twice.
        if (!frmkesto_transitflowdetails) {
            OpenOptions o;
            o.owner = FormOwner::None;
            o.show = ShowAs::None;
            OpenForm(frmkesto_transitflowdetails, o);
            if (hook)
                hook(*frmkesto_transitflowdetails);
        }
        // This is the hub's own printing routine, and it works with the same global form that was
        // prepared above.
        kestoreports::printTransitFlow(n, stamp, 1);
        return frmkesto_transitflowdetails.get();
    }
    // Reads the newest file with runs of white space reduced to one blank, so an expected text
    // matches across line breaks. At least one file must exist, so tests check the count first.
    QString pdf() { return pdftext::text(Report::redirectedFiles().last()).simplified(); }
    QTemporaryDir pdfDir;
};

const QColor kRed(Qt::red), kBlack(Qt::black);

TEST_F(TransitFlowReportTest, PrintsEverySectionAndReadsBack)
{
    // The actual date is set without a time, and the page is expected to show "Jan 06 (Tue)" for
    // it.
    run("update tbl_kesto_voyage_m set status = '6', actdt = '2026-01-06', acttm = null where seq = 1 and seq1 = 1");
    struct Seen { QString pct; QColor pctColor, t4d1, pkd1; };
    QMap<QString, Seen> seen;   // B1 row, colour sub-total, B2 total: second pass wins
    // The PDF text holds no colours, so they are caught from the components at the moment each
    // band prints.
    print([&](Tfrmkesto_transitflowdetails& f) {
        after(f.SubReportB1->Detail(), [&f, &seen] {
            Report* r = f.SubReportB1;
            seen["B1"] = {r->Component<ReportLabel>("b_pct")->Caption, r->Component<ReportLabel>("b_pct")->FontColor,
                          r->Component<ReportComponent>("b_t4_p_d1")->FontColor,
                          r->Component<ReportComponent>("b_pk_p_d1")->FontColor};
        });
        // The two footers differ only in the prefix of their component names. The catcher keeps
        // its own copy of the prefix in p because it runs during printing, long after this loop
        // has ended.
        for (auto [band, prefix] : {std::pair{"ppGroupFooterBand3", "s_"}, std::pair{"ppGroupFooterBand4", "t_"}})
            after(f.ppReport1->Component<ReportBand>(QLatin1String(band)), [&f, &seen, p = QString(prefix)] {
                Report* r = f.ppReport1;
                seen[p] = {r->Component<ReportLabel>(p + "pct")->Caption, r->Component<ReportLabel>(p + "pct")->FontColor,
                           r->Component<ReportComponent>(p + "t4_p_d1")->FontColor,
                           r->Component<ReportComponent>(p + "pk_p_d1")->FontColor};
            });
        // Size lines are stored under the size of the current record. Only their two colours are
        // caught, so the percentage stays empty, as the cases expect.
        after(f.ppReport1->Detail(), [&f, &seen] {
            Report* r = f.ppReport1;
            seen["size " + f.Query1->FieldByName("psiz")->AsString()] = {
                QString(), QColor(), r->Component<ReportComponent>("d_t4_p_d1")->FontColor,
                r->Component<ReportComponent>("d_pk_p_d1")->FontColor};
        });
    });
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    pdftext::keepCopy(Report::redirectedFiles().last());
    // S: ex-factory 80 on 100 (-20); M: 40 on 40; the colour -20 on 140.
    struct Case { const char* key; const char* pct; QColor pctColor, t4d1, pkd1; };
    // The colour has 80 + 40 = 120 at ex-factory against 100 + 40 = 140, so -20 and -14.3% in red.
    // Picking is 210 against 140 and stays black, and so does size M, whose difference at
    // ex-factory is exactly 0.
    const Case cases[] = {
        {"B1", "-14.3%", kRed, kRed, kBlack}, {"s_", "-14.3%", kRed, kRed, kBlack}, {"t_", "-14.3%", kRed, kRed, kBlack},
        {"size S", "", QColor(), kRed, kBlack}, {"size M", "", QColor(), kBlack, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A band that did not print has no entry, and reading it by key would quietly give an
        // empty one, so its presence is asserted first.
        ASSERT_TRUE(seen.contains(QLatin1String(c.key)));
        const Seen& s = seen[QLatin1String(c.key)];
        EXPECT_EQ(s.pct, QLatin1String(c.pct));
        EXPECT_EQ(s.pctColor, c.pctColor);
        EXPECT_EQ(s.t4d1, c.t4d1);
        EXPECT_EQ(s.pkd1, c.pkd1);
    }
    const QStringList pages = pdftext::pages(Report::redirectedFiles().last());
    ASSERT_GE(pages.size(), 2);
    // The first page is kept apart from the whole text, because section A must stand on it alone
    // while the later sections may fall on any page.
    const QString a = pages.first().simplified(), text = pdf();
    for (const char* s : {"related to Cust's PO - VIZ's DIRI", "Factory: SL", "Kesto: K-A", "Manifest: 1", "Stage: Acted",
                          "A) Booking Information & Logistic Time Management", "Jan 05 (Mon) 17:00", "Jan 02 (Fri)",
                          "Jan 06 (Tue)", "Truck 7", "MV Kestrel", "Colombo", "Felixstowe", "load PR16 last",
                          "Project = 1", "WO = 1", "RWO = 1", "Cust PO = 1", "Cust Style = 1", "Clr Code = 1",
                          "Cust Clr Name = 1", "QN = 3", "-14.3%", "120.50", "334.00", "2341.34 kgs"})
        EXPECT_TRUE(a.contains(QLatin1String(s))) << s << "\n" << a.toStdString();
    EXPECT_FALSE(a.contains(QLatin1String("Jan 02 (Fri) 17:00"))) << "forwarder closing without a time shows the date alone";
    EXPECT_FALSE(a.contains(QLatin1String("B1) Production Flow Summary"))) << "section A ends its page";
    for (const char* s : {"B1) Production Flow Summary", "B2) Production Flow Details", "Sub ttl:--",
                          "C) Production Line Arrangment excluding Bulk Sample", "TL02 ST-1 01 QN-102",
                          "3. PO Qty = Accumulated Kesto Qty"})
        EXPECT_TRUE(text.contains(QLatin1String(s))) << s;
}

// The title and stage follow the manifest; a Kesto quantity of 0 prints
// "0.0%"; a colour without a customer colour name counts 0 names.
TEST_F(TransitFlowReportTest, TitleStageAndZeroKestoQuantity)
{
    // Each case sets the manifest's memo, status, quantity and customer colour name, and lists the
    // four texts that follow from them.
    struct Case { const char* memo; const char* status; int sqty; const char* cname; const char* title; const char* stage;
                  const char* pct; const char* names; };
    // With an empty memo the title runs straight on to the next printed word, "Factory", which
    // shows that nothing is put in its place.
    const Case cases[] = {
        {"", "2", 0, "", "related to Cust's PO - Factory", "Stage: WIP", "0.0%", "Cust Clr Name = 0"},
        {"Customer ref 1", "6", 0, "NAVY", "related to Cust's PO - Customer ref 1", "Stage: Acted", "0.0%",
         "Cust Clr Name = 1"},
    };
    // These live outside the loop because a catcher attached in the first round may still be in
    // use in the second, when print() finds the form already made and skips the hook.
    QString rowPct;
    QColor rowColor;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memo);
        run("update tbl_kesto_voyage_m set memo1 = :x1, status = :x2 where seq = 1 and seq1 = 1", {c.memo, c.status});
        // Both size rows become 0, so the percentage has no base to divide by although goods have
        // left the line.
        run("update tbl_kesto_voyage_d set sqty = :x1 where seq = 1 and seq1 = 1", {c.sqty});
        // An empty name in the case is stored as null, the state in which no colour name may be
        // counted.
        run("update tbl_kesto_voyage_rwo set cname = :x1 where seq = 1", {*c.cname ? QVariant(c.cname) : QVariant()});
        Report::clearRedirectedFiles();
        // Each round prints under a stamp one minute later, so its rows do not mix with those of
        // the round before.
        stamp = stamp.addSecs(60);
        print([&](Tfrmkesto_transitflowdetails& f) {
            after(f.SubReportA->Detail(), [&f, &rowPct, &rowColor] {
                rowPct = f.SubReportA->Component<ReportLabel>("a_pct")->Caption;
                rowColor = f.SubReportA->Component<ReportLabel>("a_pct")->FontColor;
            });
        });
        ASSERT_EQ(Report::redirectedFiles().size(), 1);
        const QString text = pdf();
        for (const char* s : {c.title, c.stage, c.names})
            EXPECT_TRUE(text.contains(QLatin1String(s))) << s << "\n" << text.toStdString();
        EXPECT_EQ(rowPct, QLatin1String(c.pct));
        EXPECT_EQ(rowColor, kBlack);   // ex-factory 120 on 0: nothing outstanding
    }
}

// The hub's " New report format for Kesto manifest " button on the notice
// form's current notice: procedure, datasets and print; with "Kesto apply"
// ticked it does nothing.
TEST_F(TransitFlowReportTest, HubButtonPrintsTheManifest)
{
    open();
    this->enter(QStringLiteral("SL"), QStringLiteral("K-A"));
    this->click("BitBtn6");
    Tfrmkestoprint* hub = frmkestoprint.get();
    ASSERT_TRUE(hub);
    QApplication::setActiveWindow(hub);
    // The box takes the manifest number, here manifest 1 of the notice.
    formCtl<QComboBox>(hub, "ComboBox1")->setEditText(QStringLiteral("1"));
    auto* button = formCtl<QPushButton>(hub, "BitBtn10");
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    UiTestUtil::flushEvents();
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    // One distinct stamp means that the click ran the procedure once; the table was empty before.
    EXPECT_EQ(num("select count(distinct tm) from tbl_kesto_newtransitflow"), 1);
    EXPECT_TRUE(pdf().contains(QLatin1String("B2) Production Flow Details")));

    auto* apply = formCtl<QCheckBox>(hub, "xh11");
    // The tick box is enabled by hand, so that the test does not depend on the state in which the
    // hub shows it.
    apply->setEnabled(true);
    // The click goes near the left edge, where the box itself is drawn, since the middle of a wide
    // widget may lie outside the part that reacts.
    QTest::mouseClick(apply, Qt::LeftButton, {}, QPoint(6, apply->height() / 2));
    ASSERT_TRUE(apply->isChecked());
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    UiTestUtil::flushEvents();
    // The file count and the stamp count both stay at 1: with the box ticked the button neither
    // prints nor runs the procedure.
    EXPECT_EQ(Report::redirectedFiles().size(), 1);
    EXPECT_EQ(num("select count(distinct tm) from tbl_kesto_newtransitflow"), 1);
}

} // namespace transitflow_tests
