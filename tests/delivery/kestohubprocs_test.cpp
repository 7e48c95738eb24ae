// The report hub's server procedures over the three-QN fixture: the weekly
// dashboard rows of a notice and of its manifests (stage figures capped by
// the slot shares, shipped by this and by earlier notices, write-off figures,
// balances), the stage marks, the logistic information, the renaming of a
// notice and the refreshes of the notice tools.
#include "tests/delivery/kestofixture.h"

#include "delivery/dashboard/Tfrmselkesto.h"

#include <QDateTime>

namespace kestohubprocs_tests {
using namespace kestotest;

class KestoHubProcsTest : public KestoTest {
protected:
    void SetUp() override
    {
        KestoTest::SetUp();
        threeQns();
        run("update tbl_kesto_m set exfty = '2026-12-10', wk = 50, stt = 'Kesto acted', cust = 'TM' where seq = 1");
        run("update tbl_kesto_m set exfty = '2026-12-03', wk = 49 where seq = 2");
        run("execute procedure sp_kesto_updrwosqty(-1)");
        // Slots of R1: TL02, TL01, TL03. Notice 1 ships S 120 (TL02 100, TL01 20) and M 50 (TL02 50).
        generate(1);
        typed(1, "S", 120);
        typed(1, "M", 50);
        generate(1);
        run("update tblshedule set tshop = 'SC', tmu = 0.5 where pline = 'TL01'");
        run("update tblshedule set tmu = 0.25 where pline = 'TL02'");
        ledger(QStringLiteral("TL02"), 1,
               {{"tqty", 100}, {"ttqty", 90}, {"tsqty", 80}, {"tpqty", 70}, {"tfqty", 60}, {"aq_qty", 50}, {"teqty", 45},
                {"eq1", 40}, {"ekesto1", "K-A"}, {"bcn1", "M1"}, {"eq2", 5}, {"ekesto2", "K-B"}});
        ledger(QStringLiteral("TL02"), 2, {{"tqty", 60}, {"ttqty", 60}, {"tsqty", 30}, {"tpqty", 30}});
        ledger(QStringLiteral("TL01"), 1, {{"tqty", 50}, {"ttqty", 10}, {"tsqty", 10}, {"tpqty", 5}});
        // Write-off of this notice and of the earlier one on the same CWO.
        for (int s : {1, 2})
            run("insert into tbl_kesto_writeoff (seq, j_no, j2_job, ordline, rwo, acol, did, psiz, spqty, writeoff, "
                "lstqty, hqty, swing, tplant) values (:x1, 'CUS1P1', 'W1', 1, 'R1', '01', 1, 'S', :x2, :x3, 1, :x4, "
                ":x5, 'SL')",
                {s, s == 1 ? 2 : 1, s == 1 ? 3 : 1, s == 1 ? 4 : 0, s == 1 ? 6 : 0});
    }
    QVariant sumCol(const QDateTime& tm, int seq1, const char* col)
    {
        return value(QStringLiteral("select %1 from tbl_kesto_wksum where tm = :x1 and seq = 1 and seq1 = :x2")
                         .arg(QLatin1String(col)),
                     {tm, seq1});
    }
    struct Want { const char* col; double v; };
    void expectRow(const QDateTime& tm, int seq1, std::initializer_list<Want> wants)
    {
        for (const Want& w : wants) {
            SCOPED_TRACE(w.col);
            EXPECT_NEAR(sumCol(tm, seq1, w.col).toDouble(), w.v, 0.005);
        }
    }
    // Manifest seq1 of notice 1 holding the size lines as the notice has them,
    // each size's notice quantity and slot shares scaled to `pct` per cent.
    void manifest(int seq1, const QString& voyn, int pct, const QString& shpm = QStringLiteral("BOAT"))
    {
        run("insert into tbl_kesto_voyage_m (seq, seq1, kesto, voyn, tplant, shpm, exfty) "
            "values (1, :x1, 'K-A', :x2, 'SL', :x3, '2026-12-10')",
            {seq1, voyn, shpm});
        QStringList cols = {"seq", "j_no", "j2_job", "ordline", "rwo", "acol", "did", "psiz", "qty"};
        QStringList sel = cols;
        for (int k = 1; k <= 25; ++k) {
            cols << QStringLiteral("q%1pqty").arg(k);
            sel << QStringLiteral("q%1pqty * %2 / 100").arg(k).arg(pct);
        }
        cols << "sqty";
        sel << QStringLiteral("sqty * %1 / 100").arg(pct);
        run(QStringLiteral("insert into tbl_kesto_voyage_d (seq1, %1) select %2, %3 from tbl_kesto_d where seq = 1")
                .arg(cols.join(','))
                .arg(seq1)
                .arg(sel.join(',')));
        QStringList h = {"seq", "j_no", "j2_job", "rwo", "acol"};
        for (int k = 1; k <= 25; ++k)
            h << QStringLiteral("qn%1").arg(k) << QStringLiteral("q%1line").arg(k);
        run(QStringLiteral("insert into tbl_kesto_voyage_h (seq1, %1) select %2, %1 from tbl_kesto_h where seq = 1")
                .arg(h.join(','))
                .arg(seq1));
    }
};

// Without a manifest: one row, seq1 0, every figure from the slots' ledger rows.
TEST_F(KestoHubProcsTest, NoticeRowCapsEachStageBySlotShare)
{
    const QDateTime tm = QDateTime::currentDateTime();
    run("execute procedure sp_kesto_wksum_new(:x1, 1, 'K1')", {tm});
    EXPECT_EQ(num("select count(*) from tbl_kesto_wksum where tm = :x1", {tm}), 1);
    EXPECT_EQ(value("select tmc from tbl_kesto_wksum where tm = :x1", {tm}).toString(), QStringLiteral("K1"));
    // S: TL02 share 100, TL01 share 20 (SC workshop); M: TL02 share 50.
    expectRow(tm, 0,
              {{"qty", 500}, {"rqty", 500}, {"sqty", 170},
               {"pkqty", 100 + 20 + 50},           // min(100,100) + min(50,20) + min(60,50)
               {"t1qty", 90 + 10 + 50},
               {"sewquorin", 80 + 30}, {"sewsc", 10}, {"sewqty", 120},
               {"t2sl", 70 + 30}, {"t2gg", 0}, {"t2sc", 5}, {"t2qty", 105},
               {"t3qty", 60}, {"aqqty", 50},
               {"eqty", 40}, {"shpqty", 5},        // round 1 names K-A; round 2 the earlier K-B
               {"diff", -130}, {"dp", -130 * 100.0 / 170},
               {"bal1", 455}, {"bal2", 455}, {"bs1", 120 - 5 - 40}, {"bw1", 455 - 75},
               {"c1", 1}, {"spqty1", 2}, {"spqty", 3}, {"writeoff", 3}, {"writeoff1", 4}, {"lstqty1", 1},
               {"lstqty", 2}, {"hqty1", 4}, {"swing", 6},
               {"ssah", 150 * 0.25 + 20 * 0.5}, {"tsah", 45 * 0.25},
               {"cap", 0}, {"psah", 0}, {"pval", 0}, {"eval", 0}});
    EXPECT_EQ(value("select stt from tbl_kesto_wksum where tm = :x1", {tm}).toString(), QStringLiteral("Kesto acted"));

    // Minus shipped: the quantities lose what earlier notices shipped.
    const QDateTime tm2 = tm.addMSecs(5);
    run("execute procedure sp_kesto_wksum_new_minusshp(:x1, 1, 'K2')", {tm2});
    expectRow(tm2, 0, {{"qty", 495}, {"rqty", 495}, {"shpqty", 5}, {"bal2", 450}});
    // A re-run under the same stamp replaces the notice's row.
    run("execute procedure sp_kesto_wksum_new(:x1, 1, 'K1')", {tm});
    EXPECT_EQ(num("select count(*) from tbl_kesto_wksum where tm = :x1", {tm}), 1);
}

// With manifests: one row per manifest; the rounds count by manifest number and
// a size line on two manifests counts its earlier shipments and write-off once.
TEST_F(KestoHubProcsTest, ManifestRowsSplitExFactoryByManifestNumber)
{
    manifest(1, QStringLiteral("M1"), 60);
    manifest(2, QStringLiteral("M2"), 40, QStringLiteral("SWING"));
    const QDateTime tm = QDateTime::currentDateTime();
    run("execute procedure sp_kesto_wksum_1(:x1, 1)", {tm});
    EXPECT_EQ(num("select count(*) from tbl_kesto_wksum where tm = :x1", {tm}), 2);
    expectRow(tm, 1, {{"sqty", 72 + 30}, {"eqty", 40}, {"shpqty", 5}, {"spqty1", 2}, {"writeoff", 3}, {"c1", 1}});
    expectRow(tm, 2, {{"sqty", 48 + 20}, {"eqty", 0}, {"shpqty", 0}, {"spqty1", 0}, {"writeoff", 0}});
    EXPECT_EQ(value("select bcn || '/' || shpm from tbl_kesto_wksum where tm = :x1 and seq1 = 2", {tm}).toString(),
              QStringLiteral("M2/SWING"));
    EXPECT_TRUE(value("select tmc from tbl_kesto_wksum where tm = :x1 and seq1 = 1", {tm}).isNull());
}

// A dashboard run of several notices, sent to the server in lists of a few
// hundred numbers: each notice's rows are the ones it gets alone (a row per
// manifest, or one for the notice), a notice listed twice still once, and the
// run's quantities add up to the size lines' and the rounds'.
TEST_F(KestoHubProcsTest, RunOfManyNoticesGivesEachNoticeItsOwnRows)
{
    manifest(1, QStringLiteral("M1"), 60);
    manifest(2, QStringLiteral("M2"), 40);
    generate(2);
    QList<int> seqs{1, 2};
    for (int n = 0; n < 600; ++n)
        seqs << 900000 + n;   // numbers of no notice, so the list spans two calls
    seqs << 3 << 1;
    const QDateTime tm = QDateTime::currentDateTime();
    Tfrmselkesto::fillRun(seqs, false, tm, QStringLiteral("RUN1"));
    EXPECT_EQ(value("select list(seq || '/' || seq1, ' ') from (select seq, seq1 from tbl_kesto_wksum where tm = :x1 "
                    "and tmc = 'RUN1' order by seq, seq1)",
                    {tm})
                  .toString(),
              QStringLiteral("1/1 1/2 2/0 3/0"));
    // Each notice alone, under other stamps: every column the same.
    const QDateTime one = tm.addSecs(-60), two = tm.addSecs(-120), three = tm.addSecs(-180);
    run("execute procedure sp_kesto_wksum_1(:x1, 1)", {one});
    run("execute procedure sp_kesto_wksum_1(:x1, 2)", {two});
    run("execute procedure sp_kesto_wksum_1(:x1, 3)", {three});
    QStringList cols;
    for (const char* c : {"kesto", "bcn", "wk", "cust", "tplant", "exfty", "extm", "shpm", "stt", "ver", "memo1", "qty",
                          "rqty", "sqty", "pkqty", "t1qty", "sewquorin", "sewsc", "sewqty", "t2sl", "t2gg", "t2sc", "t2qty",
                          "t3qty", "aqqty", "eqty", "shpqty", "bal1", "bal2", "bw1", "bs1", "c1", "diff", "dp", "spqty1",
                          "spqty", "writeoff", "writeoff1", "lstqty1", "lstqty", "hqty1", "hqty", "swing", "cap", "psah",
                          "ssah", "tsah", "pval", "eval"})
        cols << QStringLiteral("a.%1 is distinct from b.%1").arg(QLatin1String(c));
    EXPECT_EQ(num(QStringLiteral("select count(*) from tbl_kesto_wksum a join tbl_kesto_wksum b on b.seq = a.seq and "
                                 "b.seq1 = a.seq1 and b.tm in (:x2, :x3, :x4) where a.tm = :x1 and not (%1)")
                      .arg(cols.join(QStringLiteral(" or "))),
                  {tm, one, two, three}),
              4);
    // Before / after: the manifests' rows hold the notice quantity of every size line of the manifests once, the
    // notice without manifests its own size lines, and the ex-factory rounds that name the notice once.
    struct Sum { const char* what; const char* run; const char* source; };
    const Sum sums[] = {
        {"notice 1 sqty", "select sum(sqty) from tbl_kesto_wksum where tm = :x1 and seq = 1",
         "select sum(sqty) from tbl_kesto_voyage_d where seq = 1"},
        {"notice 2 qty", "select sum(qty) from tbl_kesto_wksum where tm = :x1 and seq = 2",
         "select sum(qty) from tbl_kesto_d where seq = 2"},
        {"notice 2 sqty", "select sum(sqty) from tbl_kesto_wksum where tm = :x1 and seq = 2",
         "select coalesce(sum(sqty), 0) from tbl_kesto_d where seq = 2"},
        {"notice 1 eqty", "select sum(eqty) from tbl_kesto_wksum where tm = :x1 and seq = 1",
         "select sum(iif(ekesto1 = 'K-A' and bcn1 in ('M1', 'M2'), eq1, 0)) from tbl_lwo"},
    };
    for (const Sum& c : sums) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(num(QLatin1String(c.run), {tm}), num(QLatin1String(c.source)));
    }
    EXPECT_EQ(num("select sum(eqty) from tbl_kesto_wksum where tm = :x1 and seq = 1", {tm}), 40);
    // The same run again replaces its rows.
    Tfrmselkesto::fillRun(seqs, false, tm, QStringLiteral("RUN1"));
    EXPECT_EQ(num("select count(*) from tbl_kesto_wksum where tm = :x1", {tm}), 4);
}

TEST_F(KestoHubProcsTest, StageMarksNeedEveryLedgerRowComplete)
{
    // The notice's slot QNs (all three) have six ledger rows.
    run("update tbl_lwo set cmp = 1, cmp1 = 1, cmp_aq = 1");
    run("update tbl_lwo set cmp1 = 0 where pline = 'TL03' and did = 2");
    EXPECT_EQ(value("select pkf || '|' || t1f || '|' || t2f || '|' || aqf || '|' || exf "
                    "from sp_kesto_wkconfirm_new(1, 0)")
                  .toString(),
              QStringLiteral("C|||C|"));
    // A notice without size lines marks nothing.
    EXPECT_EQ(value("select pkf || t1f || t2f || t3f || aqf || exf from sp_kesto_wkconfirm_new(3, 0)").toString(),
              QString());
}

TEST_F(KestoHubProcsTest, LogisticInformationPerManifestProjectAndPo)
{
    run("insert into tbl_kesto_voyage_m (seq, seq1, voyn, shpm, exfty, actdt) values (1, 1, 'V1', 'AIR CC', "
        "'2026-12-10', '2026-12-11')");
    struct Pack { int dseq; const char* po; int t4; double box, wght, cbm; };
    for (const Pack& p : {Pack{1, "PO1", 1800, 60, 700, 7}, Pack{2, "PO2", 1200, 40, 500, 5}, Pack{3, "PO2", 0, 0, 0, 0}})
        run("insert into tbl_kesto_pack (seq, seq1, dseq, j_no, custpo, cstyle, t4qty, box, wght, cbm, dest) "
            "values (1, 1, :x1, 'CUS1P1', :x2, 'ST-1', :x3, :x4, :x5, :x6, 'DC9')",
            {p.dseq, p.po, p.t4, p.box, p.wght, p.cbm});
    run("update tbl_sop set flag6 = 'BRA'");
    const QDateTime tm = QDateTime::currentDateTime();
    run("execute procedure sp_kesto_genloginfo(1, :x1)", {tm});
    EXPECT_EQ(num("select count(*) from tbl_kesto_log_info where tm = :x1", {tm}), 2);
    struct Row { const char* po; int t4; double xbox, xwght, xcbm, vwght, xvwght; };
    for (const Row& r : {Row{"PO1", 1800, 30, 388.89, 3.89, 1166.67, 648.15}, Row{"PO2", 1200, 30, 416.67, 4.17, 833.33, 694.44}}) {
        SCOPED_TRACE(r.po);
        const QString w = QStringLiteral(" from tbl_kesto_log_info where tm = :x1 and custpo = :x2");
        EXPECT_EQ(num("select t4qty" + w, {tm, r.po}), r.t4);
        EXPECT_NEAR(value("select xbox" + w, {tm, r.po}).toDouble(), r.xbox, 0.005);
        EXPECT_NEAR(value("select xwght" + w, {tm, r.po}).toDouble(), r.xwght, 0.005);
        EXPECT_NEAR(value("select xcbm" + w, {tm, r.po}).toDouble(), r.xcbm, 0.005);
        EXPECT_NEAR(value("select vwght" + w, {tm, r.po}).toDouble(), r.vwght, 0.005);
        EXPECT_NEAR(value("select xvwght" + w, {tm, r.po}).toDouble(), r.xvwght, 0.005);
        EXPECT_EQ(value("select bcn || '/' || flag6 || '/' || shpm || '/' || exfty" + w, {tm, r.po}).toString(),
                  QStringLiteral("V1/BRA/AIR CC/2026-12-11"));
    }
    // A line with nothing shipped and no cartons gives 0, not an error.
    run("delete from tbl_kesto_pack where dseq < 3");
    run("execute procedure sp_kesto_genloginfo(1, :x1)", {tm});
    EXPECT_EQ(value("select xbox + xwght + xcbm + xvwght from tbl_kesto_log_info where tm = :x1", {tm}).toDouble(), 0.0);
}

TEST_F(KestoHubProcsTest, RenameMovesHeaderManifestsAndRoundsAndRefusesATakenNumber)
{
    run("insert into tbl_kesto_voyage_m (seq, seq1, kesto, voyn) values (1, 1, 'K-A', 'M1')");
    run("execute procedure sp_kesto_changekestonumber(1, 'K-A', 'K-Z')");
    EXPECT_EQ(value("select kesto from tbl_kesto_m where seq = 1").toString(), QStringLiteral("K-Z"));
    EXPECT_EQ(value("select kesto from tbl_kesto_voyage_m where seq = 1").toString(), QStringLiteral("K-Z"));
    EXPECT_EQ(num("select count(*) from tbl_lwo where ekesto1 = 'K-Z'"), 1);
    EXPECT_EQ(num("select count(*) from tbl_lwo where ekesto1 = 'K-A'"), 0);
    EXPECT_EQ(num("select count(*) from tbl_lwo where ekesto2 = 'K-B'"), 1);
    // K-B is another SL notice: refused, nothing changes. K-C belongs to KB.
    EXPECT_ANY_THROW(run("execute procedure sp_kesto_changekestonumber(1, 'K-Z', 'K-B')"));
    EXPECT_EQ(value("select kesto from tbl_kesto_m where seq = 1").toString(), QStringLiteral("K-Z"));
    run("execute procedure sp_kesto_changekestonumber(1, 'K-Z', 'K-C')");
    EXPECT_EQ(value("select kesto from tbl_kesto_m where seq = 1").toString(), QStringLiteral("K-C"));
}

TEST_F(KestoHubProcsTest, RefreshesOfTheNoticeTools)
{
    // Styles and order line come from the waiting list.
    run("update tbl_kesto_rwo set cstyle = null");
    run("update tbl_kesto_d set cstyle = null");
    run("execute procedure sp_kesto_updrwo(1)");
    EXPECT_EQ(value("select cstyle from tbl_kesto_rwo where seq = 1").toString(), QStringLiteral("ST-1"));
    EXPECT_EQ(num("select count(*) from tbl_kesto_d where seq = 1 and cstyle = 'ST-1'"), 2);
    EXPECT_EQ(num("select sqty from tbl_kesto_rwo where seq = 1"), 170);
    // Manifest lines take their sums and the notice line's quantity and PO.
    manifest(1, QStringLiteral("M1"), 60);
    run("insert into tbl_kesto_voyage_rwo (seq, seq1, dseq, j_no, j2_job, rwo, acol) values (1, 1, 1, 'CUS1P1', 'W1', "
        "'R1', '01')");
    run("update tbl_kesto_rwo set custpo = 'PO-7' where seq = 1");
    run("update tbl_kesto_voyage_d set shpd = 50 where seq = 1 and psiz = 'S'");
    run("execute procedure sp_kesto_voyage_recalc(-1)");
    run("execute procedure sp_kesto_updcustpo");
    EXPECT_EQ(value("select qty || '/' || sqty || '/' || custpo from tbl_kesto_voyage_rwo where seq = 1").toString(),
              QStringLiteral("500/102/PO-7"));
    EXPECT_EQ(value("select diff || '/' || osqty from tbl_kesto_voyage_d where seq = 1 and psiz = 'S'").toString(),
              QStringLiteral("-22/22"));
}

// The chart programs' data: the week's notices with their typed and shipped
// quantities, and a project's ex-factory quantity by the ISO week of each round.
TEST_F(KestoHubProcsTest, ShipmentChartData)
{
    ledger(QStringLiteral("TL02"), 1, {{"ted1", "2026-12-08"}});
    ledger(QStringLiteral("TL01"), 2, {{"eq1", 7}, {"ted1", "2026-12-15"}, {"ekesto1", "K-A"}});
    generate(1);
    run("execute procedure sp_kesto_genshpchart(2026, 50)");
    EXPECT_EQ(value("select kesto || '/' || sqty || '/' || eqty from tbl_kesto_shpchart where yr = 2026 and wk = 50")
                  .toString(),
              QStringLiteral("K-A/170/47"));
    run("execute procedure sp_kesto_genextable('CUS1P1')");
    EXPECT_EQ(num("select eqty from tbl_kesto_extable where j_no = 'CUS1P1' and yr = 2026 and wk = 50"), 40);
    EXPECT_EQ(num("select eqty from tbl_kesto_extable where j_no = 'CUS1P1' and yr = 2026 and wk = 51"), 7);
    // A re-run replaces the project's rows.
    run("execute procedure sp_kesto_genextable('CUS1P1')");
    EXPECT_EQ(num("select count(*) from tbl_kesto_extable where j_no = 'CUS1P1'"), 2);
}

} // namespace kestohubprocs_tests
