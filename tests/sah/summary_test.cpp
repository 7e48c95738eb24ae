// The all-customer SAH summary on a two-plant fixture: per-plant and "All"
// rows, shares and ranks, the stage figures and their comparisons, the goal
// achievement of the period's ledger days and the GAI ranks.
#include "tests/sah/sahfixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantMap>

using namespace sahfix;

namespace {

// Runs the two summary procedures on the rows that twoPlants inserts and reads temp_prjbd_summary
// back as maps. The QNs kept from the setup let a test attach ledger days to the SL or the KB
// order before it calls run.
class SahSummaryTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        const TwoPlants t = twoPlants([this](const QString& sql) { exec(sql); }, false);
        a = t.sl;
        kb = t.kb;
    }

    // The order matters: the second procedure ranks the rows that the first one has written. An
    // empty plant means all plants and also brings the "All" rows.
    void run(const QString& plant)
    {
        exec(QStringLiteral("execute procedure SP_GENTEMPPRJBD_SUMMARY('2026-03-01', '2026-03-31', '%1')").arg(plant));
        exec(QStringLiteral("execute procedure SP_GENTEMPPRJBD_SUMMARY_RK('2026-03-01', '2026-03-31', '%1')").arg(plant));
    }

    QList<QVariantMap> rows(const QString& where = QStringLiteral("1=1"))
    {
        return selectRows(sched(), QStringLiteral("select * from temp_prjbd_summary where ") + where +
                                       QStringLiteral(" order by flag6, cust, tplant"));
    }

    // Expects exactly one row for the key. A wrong count is reported without stopping the test,
    // and with no row at all an empty map is returned, which expectSummaryFigures then rejects.
    QVariantMap row(const char* cust, const char* plant, const char* code = "B")
    {
        const QList<QVariantMap> r = rows(QStringLiteral("cust='%1' and tplant='%2' and flag6='%3'")
                                              .arg(QLatin1String(cust), QLatin1String(plant), QLatin1String(code)));
        EXPECT_EQ(r.size(), 1) << cust << " " << plant << " " << code;
        return r.value(0);
    }

    Qn a, kb;
};

// Compares just the columns listed, so a case can name the figures it is about. The assertion on
// an empty map leaves this function but not the test that called it.
void expectSummaryFigures(const QVariantMap& m, const std::vector<std::pair<const char*, double>>& want)
{
    ASSERT_FALSE(m.isEmpty());
    for (const auto& [col, v] : want)
        EXPECT_NEAR(m.value(QLatin1String(col)).toDouble(), v, 1e-6) << col;
}

TEST_F(SahSummaryTest, RowsPerCustomerPlantAndCodeWithTheAllRows)
{
    // The last three numbers of a day are pqty, aqty and tqty. SL's two days add up to 1000, 920
    // and 960, which gives the 92 and 96 expected below.
    for (const QString& sql : {gaiDay(a, 51, "2026-03-02", 400, 380, 400), gaiDay(a, 52, "2026-03-03", 600, 540, 560),
                               gaiDay(kb, 51, "2026-03-02", 500, 450, 500)})
        exec(sql);
    run(QString());
    struct Case {
        const char *cust, *plant, *code;
        std::vector<std::pair<const char*, double>> want;
    };
    // This is sah1 as a percentage of sah3, 0.3125 * 100 / 0.44, about 71.02; SL and "All" share
    // it.
    const double e1 = 31.25 / 0.44;
    // Shares and ranks are counted within a plant: ALFA has 1000 of SL's 4000 pieces, 25 percent
    // and rank 2. A comparison whose divisor is missing gives 0, as eff1 does at KB, where sah3 is
    // 0. For "All", sah3 stays 0.44 and is not thinned by KB's 400 pieces, and gai1 is 1370 of
    // 1500, about 91.33, not the mean of 92 and 90.
    const Case cases[] = {
        {"ALFA", "SL", "B", {{"qty1", 1000}, {"qty2", 1000}, {"q1p", 25}, {"q1r", 2}, {"q2p", 200.0 / 3}, {"q2r", 1},
                             {"sah0", 0.2}, {"sah1", 0.3125}, {"sah4", 0.390625}, {"sah2", 0}, {"sah3", 0.44},
                             {"eff4", 80}, {"eff0", 0}, {"eff1", e1}, {"eff2", 0}, {"eff3", 78.125},
                             {"diff", 78.125 - e1}, {"pqty", 1000}, {"aqty", 920}, {"tqty", 960},
                             {"gai1", 92}, {"gai2", 96}}},
        {"BETA", "SL", "B", {{"qty1", 3000}, {"qty2", 500}, {"q1p", 75}, {"q1r", 1}, {"q2p", 100.0 / 3}, {"q2r", 2},
                             {"sah0", 0.3}, {"sah3", 0.4}, {"eff1", 78.125}, {"eff3", 78.125}, {"diff", 0},
                             {"pqty", 0}, {"gai1", 0}, {"gai2", 0}}},
        {"ALFA", "KB", "B", {{"qty1", 3000}, {"qty2", 400}, {"q1p", 100}, {"q1r", 1}, {"sah2", 0.625}, {"sah3", 0},
                             {"eff0", 50}, {"eff1", 0}, {"eff3", 0}, {"gai1", 90}, {"gai2", 100}}},
        // SL + KB: the weights add, each stage over its own pieces.
        {"ALFA", "All", "B", {{"qty1", 4000}, {"qty2", 1400}, {"q1p", 400.0 / 7}, {"q1r", 1}, {"sah0", 0.2},
                              {"sah1", 0.3125}, {"sah2", 0.625}, {"sah3", 0.44}, {"eff0", 50}, {"eff1", e1},
                              {"eff2", 0.625 * 100 / 0.44}, {"eff3", 78.125}, {"pqty", 1500}, {"aqty", 1370},
                              {"tqty", 1460}, {"gai1", 1370 / 15.0}, {"gai2", 1460 / 15.0}}},
        {"BETA", "All", "B", {{"qty1", 3000}, {"q1p", 300.0 / 7}, {"q1r", 2}, {"sah3", 0.4}}},
        // Not started: no sewn pieces, no stage figures.
        {"ALFA", "GG", "K", {{"qty1", 500}, {"qty2", 0}, {"q1p", 100}, {"sah0", 0.2}, {"sah1", 0}, {"eff3", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cust) + " " + c.plant + " " + c.code);
        expectSummaryFigures(row(c.cust, c.plant, c.code), c.want);
    }
    EXPECT_EQ(rows().size(), 6);   // no "All" row for GG's knickers, nothing of April
    EXPECT_EQ(row("ALFA", "SL").value("cusn40").toString(), QStringLiteral("ALFA LTD"));
    EXPECT_EQ(row("BETA", "SL").value("cusn40").toString(), QStringLiteral("BETA"));
    EXPECT_EQ(row("ALFA", "SL").value("seq").toInt(), 1);
}

// Recomputes the percentages from the stored stage figures with weighted sums. The query picks a
// single row, so the weights cancel out and the result must match what the procedure stored in
// that row.
TEST_F(SahSummaryTest, EachRowEqualsTheFooterFormulaOverItsOwnFigures)
{
    run(QString());
    int checked = 0;
    // Rows without sewn pieces are left out, since sum(qty2) is the divisor in the query.
    for (const QVariantMap& r : rows(QStringLiteral("qty2 > 0"))) {
        SCOPED_TRACE((r.value("cust").toString() + " " + r.value("tplant").toString()).toStdString());
        QSqlQuery q(sched());
        q.prepare(QStringLiteral(
            "select sum(sah1*qty2)/sum(qty2) as s1,sum(sah2*qty2)/sum(qty2) as s2,sum(sah3*qty2)/sum(qty2) as s3,"
            "sum(sah4*qty2)/sum(qty2) as s4,sum(eff3*qty2)/sum(qty2) as e3 from temp_prjbd_summary "
            "where cust=? and tplant=? and flag6=?"));
        // The keys are bound by position, so this list must keep the order of the question marks
        // in the query.
        for (const char* key : {"cust", "tplant", "flag6"})
            q.addBindValue(r.value(QLatin1String(key)));
        ASSERT_TRUE(q.exec() && q.next()) << q.lastError().text().toStdString();
        const double s1 = q.value(0).toDouble(), s2 = q.value(1).toDouble(), s3 = q.value(2).toDouble(),
                     s4 = q.value(3).toDouble(), e3 = q.value(4).toDouble();
        auto pct = [](double x, double y) { return y > 0 ? x * 100 / y : 0.0; };
        EXPECT_NEAR(r.value("eff4").toDouble(), pct(s1, s4), 1e-9);
        EXPECT_NEAR(r.value("eff0").toDouble(), pct(s1, s2), 1e-9);
        EXPECT_NEAR(r.value("eff1").toDouble(), pct(s1, s3), 1e-9);
        EXPECT_NEAR(r.value("eff2").toDouble(), pct(s2, s3), 1e-9);
        // The difference is the weighted eff3 less eff1: for ALFA in SL, 78.125 less about 71.02,
        // or about 7.10.
        EXPECT_NEAR(r.value("diff").toDouble(), e3 - pct(s1, s3), 1e-9);
        ++checked;
    }
    // Five of the six rows have sewn pieces; GG's has none. The count also catches a loop that ran
    // over nothing.
    EXPECT_EQ(checked, 5);
}

TEST_F(SahSummaryTest, OnePlantAndItsSpellings)
{
    // "KBT" is KB; a plant gives its own rows only, no "All" rows.
    struct Case {
        const char* plant;
        int rows;
        const char* only;
    };
    // Plant names are matched regardless of case, and an unknown plant gives no rows instead of
    // all of them.
    const Case cases[] = {{"SL", 2, "SL"}, {"KBT", 1, "KB"}, {"kb", 1, "KB"}, {"RX", 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plant);
        // The table is not cleared between cases; the counts hold because a run replaces the rows
        // of the one before.
        run(QLatin1String(c.plant));
        const QList<QVariantMap> r = rows();
        EXPECT_EQ(r.size(), c.rows);
        for (const QVariantMap& m : r)
            EXPECT_EQ(m.value("tplant").toString(), QLatin1String(c.only));
    }
}

// Two of the five days count. The other three carry a pqty of 999 each, so letting in even one
// would raise the total from 1000 to 1999.
TEST_F(SahSummaryTest, OnlyLiveLedgerDaysWithOutputOfThePeriodCountForGai)
{
    exec(gaiDay(a, 51, "2026-03-02", 400, 380, 400));
    // The last day of the period is included.
    exec(gaiDay(a, 52, "2026-03-31", 600, 540, 560));
    exec(gaiDay(a, 53, "2026-04-01", 999, 999, 999));            // after the period
    exec(gaiDay(a, 54, "2026-03-05", 999, 999, 999, "1"));       // not live
    // A tqty of 0.5 with an aqty of 0 still counts as a day without output, so the test for output
    // is not simply "above zero".
    exec(gaiDay(a, 55, "2026-03-06", 999, 0, 0.5));              // no output
    run(QStringLiteral("SL"));
    expectSummaryFigures(row("ALFA", "SL"), {{"pqty", 1000}, {"aqty", 920}, {"tqty", 960}, {"gai1", 92}, {"gai2", 96}});
    // The view has to give the same total as the summary over the same dates, so the two cannot
    // drift apart unnoticed.
    EXPECT_NEAR(scalar(QStringLiteral("select sum(pqty) from v_ga_percent where cust='ALFA' and tplant='SL' "
                                      "and flag60='B' and dt between '2026-03-01' and '2026-03-31'"))
                    .toDouble(),
                1000, 1e-9);
}

TEST_F(SahSummaryTest, MissingDatesLeaveAnEmptyTable)
{
    // Fills the table first, because an empty result proves something only if there were rows to
    // remove.
    run(QString());
    ASSERT_FALSE(rows().isEmpty());
    // A null start date still clears the rows of the earlier run, so old figures are not left
    // standing as if they were the answer.
    exec(QStringLiteral("execute procedure SP_GENTEMPPRJBD_SUMMARY(null, '2026-03-31', '')"));
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(SahSummaryTest, GaiRanksTopThreeAndLowestThreePerCodeAndPlant)
{
    // Seven customers of SL bras and one without a goal; two of KB.
    struct Row {
        const char *cust, *plant;
        double pqty, gai1, gai2;
        QVariant rk1, rk2;
    };
    // Ranks 1 to 3 go down from the highest, -1 to -3 up from the lowest. For gai1 in SL, 95, 90
    // and 85 get 1, 2 and 3, while 50, 60 and 70 get -1, -2 and -3; 80 lies between and gets none.
    // C8 has no goal, so its 0 does not take the lowest place. The two figures are ranked
    // independently.
    const Row table[] = {
        {"C1", "SL", 100, 95, 50, 1, -3},   {"C2", "SL", 100, 90, 60, 2, 3},
        {"C3", "SL", 100, 85, 70, 3, 2},    {"C4", "SL", 100, 80, 45, QVariant(), -2},
        {"C5", "SL", 100, 70, 99, -3, 1},   {"C6", "SL", 100, 60, 30, -2, -1},
        {"C7", "SL", 100, 50, 55, -1, QVariant()}, {"C8", "SL", 0, 0, 0, QVariant(), QVariant()},
        // Two rows take the top places only.
        {"C1", "KB", 100, 70, 70, 2, 1},    {"C2", "KB", 100, 80, 60, 1, 2},
    };
    for (const Row& r : table)
        exec(QStringLiteral("insert into temp_prjbd_summary (seq, cust, tplant, flag6, pqty, gai1, gai2) values "
                            "(1, '%1', '%2', 'B', %3, %4, %5)")
                 .arg(QLatin1String(r.cust), QLatin1String(r.plant)).arg(r.pqty).arg(r.gai1).arg(r.gai2));
    // Only the ranking runs here, on the rows inserted by hand; the first procedure would replace
    // them.
    exec(QStringLiteral("execute procedure SP_GENTEMPPRJBD_SUMMARY_RK('2026-03-01', '2026-03-31', '')"));
    for (const Row& r : table) {
        SCOPED_TRACE(std::string(r.cust) + " " + r.plant);
        const QVariantMap m = row(r.cust, r.plant);
        for (const auto& [col, want] : {std::pair{"rk1", r.rk1}, std::pair{"rk2", r.rk2}}) {
            const QVariant got = m.value(QLatin1String(col));
            // Null means no rank and is compared first, because toInt would turn it into 0 and
            // hide the difference.
            EXPECT_EQ(got.isNull(), want.isNull()) << col;
            if (!want.isNull()) {
                EXPECT_EQ(got.toInt(), want.toInt()) << col;
            }
        }
    }
}

} // namespace
