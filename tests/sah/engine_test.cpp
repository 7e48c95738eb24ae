// The standard-hours engine on hand-worked cases: per-QN stage figures, the
// weighting of style lines, plants, the listed styles, the sales figures,
// the roll-ups, key sizes, the SKU summary and the SHV versions.
#include "tests/sah/sahfixture.h"

#include "platform/data/namemap.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantMap>
#include <cmath>

using namespace sahfix;

namespace {

// Each test starts from one finished QN with its ledger days, adds variants of it, runs a stored
// procedure and compares the lines it leaves with figures worked out by hand. The procedures write
// to shared tables instead of returning rows, except for the roll-ups and key sizes, which are
// selected from. Inserts must therefore come before the run, and the checks before the next run.
class SahEngineTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Finished QN of the worked case: LB3 0.3125, LB4 0.390625, LB6 0.4, LB6 (WFC) 0.44.
        Qn a;
        // LB3 is 0.25 x 100 / 80 = 0.3125, and LB4 is that x 100 / 80 = 0.390625. The flag "x"
        // marks the QN as finished, so its ledger figures count as LB6 and not as LB5.
        a.pline = QStringLiteral("T001U"); a.seq = 901; a.j_no = QStringLiteral("ZETA0001"); a.plant = QStringLiteral("SL");
        a.artno = QStringLiteral("ZT100-B-01-A-S"); a.cstyle = QStringLiteral("ZCS-100"); a.scqty = 3000;
        a.flag3 = QStringLiteral("x"); a.j2_job = QStringLiteral("W1");
        exec(insertQn(a));
        // Two days of 20 sections and 500 pieces: 0.5 x 20 x 20 x 2 / 1000 = 0.4 for LB6, and with
        // the 22 people of the ledger 0.44. The next two days differ clearly from these, so
        // counting either would shift the figures.
        exec(insertDay(a.pline, a.seq, 1, 20, 500, 22));
        exec(insertDay(a.pline, a.seq, 2, 20, 500, 22));
        exec(insertDay(a.pline, a.seq, 3, 20, 0.5, 30));           // under one piece: left out
        exec(insertDay(a.pline, a.seq, 4, 20, 800, 40, QStringLiteral("1")));   // not live: left out
        // Kept as the template for further QNs. A copy needs its own seq, because ledger days are
        // tied to a QN by pline and seq.
        qa = a;
    }

    // Runs a procedure for March 2026, the period shared by these tests. The three values are
    // filled in by one arg call, so a percent sign in one of them cannot be taken for a
    // placeholder. An empty plant asks for all plants together, while an empty customer gives no
    // lines.
    void run(const QString& proc, const QString& plant, const QString& cust = QStringLiteral("ZETA"))
    {
        exec(NameMap::apply(QStringLiteral("execute procedure %1('2026-03-01', '2026-03-31', '%2', '%3')").arg(proc, plant, cust)));
    }

    // Returns the one line that matches, keyed by lower-case column name so that lookups do not
    // depend on the case the driver reports. No match gives an empty map, which expectFigures
    // rejects; a second match fails here.
    QVariantMap line(const QString& where)
    {
        QSqlQuery q(sched());
        EXPECT_TRUE(q.exec(QStringLiteral("select * from temp_prjbd_rpt1 where ") + where)) << q.lastError().text().toStdString();
        QVariantMap m;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                m.insert(q.record().fieldName(i).toLower(), q.value(i));
        EXPECT_FALSE(q.next()) << "more than one line for " << where.toStdString();
        return m;
    }

    int count(const QString& sql) { return scalar(sql).toInt(); }

    Qn qa;
};

void expectFigures(const QVariantMap& m, const std::vector<std::pair<const char*, double>>& want)
{
    // ASSERT returns only from this helper, so the calling test goes on with its next checks.
    ASSERT_FALSE(m.isEmpty());
    for (const auto& [col, v] : want)
        EXPECT_NEAR(m.value(QLatin1String(col)).toDouble(), v, 1e-9) << col;
}

TEST_F(SahEngineTest, FinishedQnGivesTheWorkedFigures)
{
    run(QStringLiteral("SP_GENTEMPPRJBD_RPT_STYLE"), QStringLiteral("SL"));
    const QVariantMap m = line(QStringLiteral("tplant='SL' and pstl52='ZCS-100'"));
    // The efficiencies compare the 0.25 of sah0 with a later stage: eff3 is 25 / 0.4 = 62.5 and
    // eff4 is 25 / 0.390625 = 64. diff is the ledger workforce less the planned one, 22 - 20 = 2.
    // LB5 and what depends on it stay 0 because the QN is finished.
    expectFigures(m, {{"qty1", 3000}, {"qty2", 1000}, {"gsd", 0.2}, {"sah0", 0.25}, {"lbu", 80}, {"lb3wf", 20},
                      {"sah1", 0.3125}, {"lb4shv", 0.390625}, {"lb4wf", 20}, {"sah4", 0.390625}, {"lflag", 3},
                      {"lb5shv", 0}, {"sah2", 0}, {"lb6shv", 0.4}, {"sah3", 0.44}, {"lb6wf", 22},
                      {"eff3", 62.5}, {"lb43", 64}, {"eff4", 64}, {"eff1", 25 / 0.44}, {"eff0", 0}, {"eff2", 0},
                      {"diff", 2.0}});
    EXPECT_EQ(m.value("cust").toString(), QStringLiteral("ZETA"));
}

TEST_F(SahEngineTest, StageAndWorkforceRulesPerQn)
{
    // Each case: one more QN of its own style; the figures of its line.
    struct Case {
        // Serves as the style of the QN, as the key to find its line and as the trace text, so it
        // must be unique among the cases.
        const char* name;
        double sjrs_a;
        QString flag3;
        int yzh;
        double pieces;    // one ledger day of 20 sections, alrs 25 (0: not started)
        std::vector<std::pair<const char*, double>> want;
    };
    const Case cases[] = {
        // Started, not finished: LB5 = 0.5 x 20 x 20 / 400, WFC with 25.
        {"active", 0, QString(), 0, 400, {{"lb5shv", 0.5}, {"sah2", 0.625}, {"lb5wf", 25}, {"lb6shv", 0}, {"eff0", 40}}},
        // Finished by yzh: LB6.
        {"shipped", 0, QString(), 1, 400, {{"lb6shv", 0.5}, {"sah3", 0.625}, {"lb5shv", 0}, {"diff", 5}}},
        // "z" finishes too.
        {"zflag", 0, QStringLiteral("z"), 0, 400, {{"lb6shv", 0.5}}},
        // Not started: LB4 only; the arranged workforce 24 changes LB4 (WFC).
        {"new", 24, QString(), 0, 0, {{"lb4shv", 0.390625}, {"lb4wf", 24}, {"sah4", 0.46875}, {"qty2", 0},
                                      {"lb5shv", 0}, {"lb6shv", 0}, {"eff3", 0}, {"diff", -20}}},
    };
    // Starts well above the seq of the fixture's QN. The cases get 911 to 914, so their ledger
    // days do not mix.
    int seq = 910;
    for (const Case& c : cases) {
        Qn q = qa;
        q.seq = ++seq;
        // A style of its own keeps each case on a separate line. With a shared style the figures
        // would be weighted together and no single rule could be seen.
        q.cstyle = QLatin1String(c.name);
        q.sjrs_a = c.sjrs_a;
        q.flag3 = c.flag3;
        q.yzh = c.yzh;
        exec(insertQn(q));
        // The "new" case gets no ledger day at all, which is what makes it not started. Its LB4
        // (WFC) is 0.390625 x 24 / 20 = 0.46875, and its diff is 0 - 20, as there is no ledger
        // workforce.
        if (c.pieces > 0)
            exec(insertDay(q.pline, q.seq, 1, 20, c.pieces, 25));
    }
    run(QStringLiteral("SP_GENTEMPPRJBD_RPT_STYLE"), QStringLiteral("SL"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectFigures(line(QStringLiteral("pstl52='%1'").arg(QLatin1String(c.name))), c.want);
    }
}

TEST_F(SahEngineTest, TwoQnsOfAStyleAreWeighted)
{
    Qn b = qa;
    // Clearing the flag leaves this QN unfinished, so the style has one QN in LB5 and one in LB6.
    // Its own LB3 is 0.30 x 100 / 75 = 0.4.
    b.seq = 902; b.scqty = 1000; b.asah = 0.30; b.tbu = 75; b.tmu = 0.4; b.flag3.clear();
    exec(insertQn(b));
    exec(insertDay(b.pline, b.seq, 1, 20, 400, 25));
    run(QStringLiteral("SP_GENTEMPPRJBD_RPT_STYLE"), QStringLiteral("SL"));
    // GSD to LB4 by the QN quantity (3000 and 1000); LB5 and LB6 by the pieces of their QNs.
    expectFigures(line(QStringLiteral("pstl52='ZCS-100'")),
                  {{"qty1", 4000}, {"qty2", 1400}, {"gsd", (0.2 * 3000 + 0.4 * 1000) / 4000},
                   {"sah0", (0.25 * 3000 + 0.30 * 1000) / 4000}, {"sah1", (0.3125 * 3000 + 0.4 * 1000) / 4000},
                   {"lb4shv", (0.390625 * 3000 + 0.5 * 1000) / 4000}, {"lb5shv", 0.5}, {"sah2", 0.625},
                   {"lb6shv", 0.4}, {"sah3", 0.44}, {"eff3", 0.2625 * 100 / 0.4}, {"eff2", 0.625 * 100 / 0.44}});
}

TEST_F(SahEngineTest, PlantsAllAndScope)
{
    Qn kb = qa;
    kb.pline = QStringLiteral("T101K"); kb.seq = 903; kb.plant = QStringLiteral("KB"); kb.scqty = 1000;
    // LB3 of this plant is 0.35 x 100 / 70 = 0.5, clearly apart from the 0.3125 of SL, so a mix of
    // the two plants would show in sah1.
    kb.asah = 0.35; kb.tbu = 70;
    exec(insertQn(kb));
    Qn other = qa;   // another customer
    // The job number is the one field that sets this customer apart.
    other.seq = 904; other.j_no = QStringLiteral("ZETB0001");
    exec(insertQn(other));
    Qn late = qa;    // out of the period
    // One day past the end of the period, so it tests the upper limit.
    late.seq = 905; late.pd4 = QStringLiteral("2026-04-01");
    exec(insertQn(late));
    Qn byYq = qa;    // no pd4: the period reads yqlcrq
    byYq.seq = 906; byYq.pd4 = QStringLiteral("2026-03-15"); byYq.scqty = 500;
    exec(insertQn(byYq));
    // The insert writes a pd4, so it is set to null afterwards. The date left to read has a time
    // of day and must still fall within the period.
    exec(QStringLiteral("update tblshedule set pd4 = null, yqlcrq = '2026-03-20 10:00:00' where seq = 906"));

    run(QStringLiteral("SP_GENTEMPPRJBD_RPT_STYLE"), QStringLiteral("SL"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from temp_prjbd_rpt1")), 1);
    // 3000 of the first QN and 500 of the one dated by yqlcrq. Each of the other three would raise
    // the sum by at least 1000 if it were let in.
    expectFigures(line(QStringLiteral("tplant='SL'")), {{"qty1", 3500}});

    // Asked for as KBT, the plant is stored on the line as KB.
    run(QStringLiteral("SP_GENTEMPPRJBD_RPT_STYLE"), QStringLiteral("KBT"));
    expectFigures(line(QStringLiteral("tplant='KB'")), {{"qty1", 1000}, {"sah1", 0.5}});

    run(QStringLiteral("SP_GENTEMPPRJBD_RPT_STYLE"), QString());
    EXPECT_EQ(count(QStringLiteral("select count(*) from temp_prjbd_rpt1")), 1);
    // The plants are merged into one line and weighted by quantity: (1093.75 + 500) / 4500 is
    // about 0.354.
    expectFigures(line(QStringLiteral("tplant='All'")),
                  {{"qty1", 4500}, {"sah1", (0.3125 * 3500 + 0.5 * 1000) / 4500}});

    // Missing input leaves no line.
    run(QStringLiteral("SP_GENTEMPPRJBD_RPT_STYLE"), QStringLiteral("SL"), QString());
    EXPECT_EQ(count(QStringLiteral("select count(*) from temp_prjbd_rpt1")), 0);
}

TEST_F(SahEngineTest, ListedStylesAndSalesFigures)
{
    Qn b = qa;
    b.seq = 902; b.artno = QStringLiteral("ZT200-K-01-A-S"); b.cstyle = QStringLiteral("ZCS-200"); b.flag6 = QStringLiteral("K1");
    exec(insertQn(b));
    exec(insertDay(b.pline, b.seq, 1, 20, 500, 22));
    exec(QStringLiteral("insert into tbl_erpstylecat (artno, flag6, cat, brand) values ('ZT100-B-01-A-S', 'B1', 'BRA', 'ZB')"));
    exec(QStringLiteral("insert into tbl_erpstylecat (artno, flag6, cat, brand) values ('ZT200-K-01-A-S', 'K1', 'BRIEF', 'ZK')"));
    // Puts the first style on the customer's list with a sales efficiency of 80. The second is
    // left off, so it can get one only from the projected efficiencies.
    exec(QStringLiteral("insert into temp_prjbd_rpt1_style (seq, artno, cstyle, cust, lb63) values (90, 'ZT100-B-01-A-S', 'ZCS-100', 'ZETA', 80)"));
    // This row fits the second style through plant, customer, brand ZK and flag6 K1. The brand
    // comes from the style catalogue row inserted above, not from the QN.
    exec(QStringLiteral("insert into cust_projeff (tplant, cusn40, sdiv35, flag6, prmd15, lb63) values ('SL', 'ZETA', 'ZK', 'K1', '', 50)"));

    run(QStringLiteral("SP_GENTEMPPRJBD_RPT_STYLE_SPE_GSD"), QStringLiteral("SL"));
    // Two styles have production in the period, but this procedure reports the listed one alone.
    EXPECT_EQ(count(QStringLiteral("select count(*) from temp_prjbd_rpt1")), 1);
    const QVariantMap listed = line(QStringLiteral("pstl52='ZCS-100'"));
    EXPECT_EQ(listed.value("ptyp").toString(), QStringLiteral("BRA"));
    EXPECT_EQ(listed.value("lst2").toString(), QStringLiteral("ZB"));

    // Sales figures: eff1 from the list (80), else the projected efficiency (50);
    // eff2 = sah0 x 100 / eff1; pgsd = GSD - line GSD + eff2.
    for (const char* proc : {"SP_GENTEMPPRJBD_RPT_STYLE_1_SPE_GSD", "SP_GENTEMPPRJBD_RPT_STYLE_BYCUST"}) {
        SCOPED_TRACE(proc);
        run(QLatin1String(proc), QStringLiteral("SL"));
        expectFigures(line(QStringLiteral("pstl52='ZCS-100'")),
                      {{"eff1", 80}, {"eff2", 0.3125}, {"pgsd", 0.2 - 0.25 + 0.3125}, {"eff3", 62.5}});
    }
    // Reads the lines left by the last procedure of the loop, which also covers styles off the
    // list, so it has to stay after the loop and the order of the two names matters. 0.25 x 100 /
    // 50 = 0.5.
    expectFigures(line(QStringLiteral("pstl52='ZCS-200'")), {{"eff1", 50}, {"eff2", 0.5}});
}

// "GSD (Std Sz)" / "Std Sz": the standard size of the customer's style list
// where the style is listed, blank otherwise, on the production, sales and
// tracking lines.
TEST_F(SahEngineTest, StandardSizeFromTheStyleList)
{
    Qn b = qa;
    b.seq = 902; b.artno = QStringLiteral("ZT200-K-01-A-S"); b.cstyle = QStringLiteral("ZCS-200");
    exec(insertQn(b));
    exec(insertDay(b.pline, b.seq, 1, 20, 500, 22));
    exec(QStringLiteral("insert into temp_prjbd_rpt1_style (seq, artno, cstyle, cust, lb63, bsiz) values "
                        "(90, 'ZT100-B-01-A-S', 'ZCS-100', 'ZETA', 80, '34B')"));
    for (const char* proc : {"SP_GENTEMPPRJBD_RPT_STYLE", "SP_GENTEMPPRJBD_RPT_STYLE_SPE_GSD", "SP_GENTEMPPRJBD_RPT_STYLE_1_SPE_GSD",
                             "SP_GENTEMPPRJBD_RPT_STYLE_BYCUST"}) {
        SCOPED_TRACE(proc);
        run(QLatin1String(proc), QStringLiteral("SL"));
        EXPECT_EQ(line(QStringLiteral("pstl52='ZCS-100'")).value("bsiz").toString(), QStringLiteral("34B"));
        if (QLatin1String(proc).contains(QLatin1String("SPE_GSD")))
            continue;   // the listed styles only
        EXPECT_EQ(line(QStringLiteral("pstl52='ZCS-200'")).value("bsiz").toString(), QString());
    }
    exec(QStringLiteral("execute procedure SP_GEN_TEMPPRJBDTRACKING_GSD('SL', 'ZETA', '2026-03-01', '2026-03-31', '2026-12-14 11:00:00')"));
    // Joining the rows into one text checks the count and the content together: a second style
    // would add another "style=size" part. While the list has an entry, the unlisted style is not
    // tracked.
    EXPECT_EQ(scalar(QStringLiteral("select list(cstyle || '=' || stdsz) from temp_prjbd_tracking where tm = '2026-12-14 11:00:00'"))
                  .toString(),
              QStringLiteral("ZCS-100=34B"));
    exec(QStringLiteral("delete from temp_prjbd_rpt1_style where seq = 90"));
    exec(QStringLiteral("execute procedure SP_GEN_TEMPPRJBDTRACKING_GSD('SL', 'ZETA', '2026-03-01', '2026-03-31', '2026-12-14 11:00:00')"));
    // With the list entry gone, both styles are tracked, with a blank size. The comparison in SQL
    // does not match NULL, so the blank must be stored as an empty text.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from temp_prjbd_tracking where tm = '2026-12-14 11:00:00' and stdsz = ''"))
                  .toInt(),
              2);
}

TEST_F(SahEngineTest, RollUpsWeightTheLines)
{
    Qn b = qa;
    // An unfinished QN in the same flag6 as the first one: it adds to quantity and LB3 of B1 but
    // not to its LB6.
    b.seq = 902; b.cstyle = QStringLiteral("ZCS-101"); b.scqty = 1000; b.asah = 0.30; b.tbu = 75; b.flag3.clear();
    exec(insertQn(b));
    exec(insertDay(b.pline, b.seq, 1, 20, 400, 25));
    Qn k = qa;
    k.seq = 903; k.cstyle = QStringLiteral("ZCS-300"); k.flag6 = QStringLiteral("B2"); k.scqty = 2000;
    exec(insertQn(k));
    exec(insertDay(k.pline, k.seq, 1, 20, 1000, 20));
    // The roll-ups read the lines this run leaves, so it must come after the inserts and before
    // the selects.
    run(QStringLiteral("SP_GENTEMPPRJBD_RPT_STYLE"), QStringLiteral("SL"));

    // Turns each row into one text with six decimals, so whole results can be compared as lists.
    // The order of the rows counts too.
    auto rows = [&](const QString& sql) {
        QSqlQuery q(sched());
        EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1|%2|%3|%4|%5").arg(q.value("flag6").toString(), q.value("lst2").toString())
                       .arg(q.value("qty1").toInt()).arg(q.value("sah1").toDouble(), 0, 'f', 6)
                       .arg(q.value("lb6shv").toDouble(), 0, 'f', 6);
        return out;
    };
    const QString args = QStringLiteral("('2026-03-01', '2026-03-31', 'SL', 'ZETA')");
    // LB6: B1 from the finished QN only (0.4); B2: 0.5 x 20 x 20 / 1000 = 0.2.
    EXPECT_EQ(rows(QStringLiteral("select * from SP_GENTEMPPRJBD_RPT_1") + args),
              (QStringList{QStringLiteral("B1||4000|0.334375|0.400000"), QStringLiteral("B2||2000|0.312500|0.200000")}));
    // B1 and B2 come together under B. LB3 is weighted by the QN quantities, 4000 and 2000, but
    // LB6 by the finished pieces, 1000 each, which gives 0.3. Weighting LB6 by quantity would give
    // 0.333333 instead.
    const QString code = QStringLiteral("B||6000|%1|%2").arg((0.334375 * 4000 + 0.3125 * 2000) / 6000, 0, 'f', 6)
                             .arg((0.4 * 1000 + 0.2 * 1000) / 2000, 0, 'f', 6);
    EXPECT_EQ(rows(QStringLiteral("select * from SP_GENTEMPPRJBD_RPT_3") + args), QStringList{code});
    EXPECT_EQ(rows(QStringLiteral("select * from SP_GENTEMPPRJBD_RPT_2_1") + args), QStringList{code});
    EXPECT_EQ(rows(QStringLiteral("select * from SP_GENTEMPPRJBD_RPT_4") + args).size(), 1);
    EXPECT_EQ(rows(QStringLiteral("select * from SP_GENTEMPPRJBD_RPT_0_1") + args).size(), 3);
    // Another plant's lines are not rolled up.
    EXPECT_TRUE(rows(QStringLiteral("select * from SP_GENTEMPPRJBD_RPT_1('2026-03-01', '2026-03-31', '', 'ZETA')")).isEmpty());
}

TEST_F(SahEngineTest, KeySizeAndSkuSummary)
{
    // 300 of 1200 is the largest size of the style; a second colour and a dual size.
    const QString j = qa.j_no;
    exec(insertSize(j, 1, QStringLiteral("SO1"), QStringLiteral("01"), QStringLiteral("34"), QStringLiteral("B"), 300));
    exec(insertSize(j, 2, QStringLiteral("SO1"), QStringLiteral("01"), QStringLiteral("36"), QStringLiteral("B"), 250));
    exec(insertSize(j, 3, QStringLiteral("SO1"), QStringLiteral("01"), QStringLiteral("34"), QStringLiteral("C"), 250));
    exec(insertSize(j, 4, QStringLiteral("SO1"), QStringLiteral("01"), QStringLiteral("36"), QStringLiteral("C"), 200));
    exec(insertSize(j, 5, QStringLiteral("SO1"), QStringLiteral("01"), QStringLiteral("38"), QStringLiteral("C"), 200));
    // At 999 this would be the largest size by far if it were counted. Its job W9 belongs to no
    // QN, so it must change neither the key size nor the total.
    exec(insertSize(j, 6, QStringLiteral("SO9"), QStringLiteral("09"), QStringLiteral("40"), QStringLiteral("C"), 999, QStringLiteral("W9")));  // no QN
    auto keySize = [&](const QString& sql) {
        QSqlQuery q(sched());
        EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        // Having no row is a valid answer here, as for a style without production, so it gets a
        // text of its own instead of failing.
        if (!q.next())
            return QStringLiteral("none");
        return QStringLiteral("%1%2 %3/%4").arg(q.value("psize").toString(), q.value("pfit").toString())
            .arg(q.value("qty").toInt()).arg(q.value("sewn").toInt());
    };
    EXPECT_EQ(keySize(QStringLiteral("select * from sp_tempprj_shv_style('2026-03-01', '2026-03-31', 'SL', 'ZETA', '', 'B1', 'ZCS-100')")),
              QStringLiteral("34B 300/1200"));
    EXPECT_EQ(keySize(QStringLiteral("select * from sp_tempprj_shv('2026-03-01', '2026-03-31', '', 'ZETA', '', 'B1')")),
              QStringLiteral("34B 300/1200"));
    EXPECT_EQ(keySize(QStringLiteral("select * from sp_tempprj_shv_style('2026-03-01', '2026-03-31', 'SL', 'ZETA', '', 'B1', 'OTHER')")),
              QStringLiteral("none"));

    // The customer comes before the plant here, the other way round from the key size calls above,
    // while the tracking procedure puts both before the dates.
    exec(QStringLiteral("execute procedure sp_tempprjbd_style('2026-03-01', '2026-03-31', 'ZETA', 'SL')"));
    QSqlQuery q(sched());
    ASSERT_TRUE(q.exec(QStringLiteral("select flag, dflag, sz1, clr1, sku1, sz, clr, sku, seq from tbl_tempprjbd_clr order by flag, seq")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("B1"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Bra"));
    // Five different pairs of band and cup, 34B, 36B, 34C, 36C and 38C, in the single colour 01,
    // which makes 5 x 1 = 5 SKUs.
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("5 - 5"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("1 - 1"));
    EXPECT_DOUBLE_EQ(q.value(7).toDouble(), 5);
    EXPECT_EQ(q.value(8).toInt(), 1);   // bra sizes with cups are single sizes
    EXPECT_FALSE(q.next());
}

TEST_F(SahEngineTest, VersionsOfAStyle)
{
    // Three versions of the style, newest first; the oldest has no third-last.
    Qn v2 = qa;
    v2.seq = 902; v2.tmu = 0.22; v2.pd4 = QStringLiteral("2026-03-05");
    exec(insertQn(v2));
    // The dates run against the seq numbers: 902 gets the earlier one. Ordering the versions by
    // seq would therefore put them the wrong way round and fail the checks on fdt1 and fdt2.
    exec(QStringLiteral("update tblshedule set cfksrq = '2026-03-01' where seq = 902"));
    exec(QStringLiteral("update tblshedule set cfksrq = '2026-03-08' where seq = 901"));
    exec(QStringLiteral("execute procedure SP_GEN_TEMPPRJBDTRACKING_GSD('SL', 'ZETA', '2026-03-01', '2026-03-31', '2026-12-14 10:00:00')"));
    QSqlQuery q(sched());
    ASSERT_TRUE(q.exec(QStringLiteral("select seq, cstyle, pattn, cls1, brand, fdt1, fgsd1, fdt2, fgsd2, fdt3, flb61, feff1, qty1 "
                                      "from temp_prjbd_tracking where tm = '2026-12-14 10:00:00'")));
    ASSERT_TRUE(q.next());
    // This numbers the line within the result; it is not the seq of a QN.
    EXPECT_EQ(q.value(0).toInt(), 1);
    // The next three values are parts three to five of the article number ZT100-B-01-A-S.
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("01"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("A"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("S"));
    EXPECT_EQ(q.value(5).toDate(), QDate(2026, 3, 8));
    EXPECT_DOUBLE_EQ(q.value(6).toDouble(), 0.2);
    EXPECT_EQ(q.value(7).toDate(), QDate(2026, 3, 1));
    EXPECT_DOUBLE_EQ(q.value(8).toDouble(), 0.22);
    // Only two QNs of this style exist, so the third version has no date and stays NULL.
    EXPECT_TRUE(q.value(9).isNull());
    // The ledger days belong to the newest version, so it has an LB6 of its own and the efficiency
    // 0.25 x 100 / 0.4 = 62.5.
    EXPECT_DOUBLE_EQ(q.value(10).toDouble(), 0.4);
    EXPECT_DOUBLE_EQ(q.value(11).toDouble(), 62.5);
    // The quantity covers both versions, 3000 each, although the other figures are kept per
    // version.
    EXPECT_EQ(q.value(12).toInt(), 6000);
    EXPECT_FALSE(q.next());
}

} // namespace
