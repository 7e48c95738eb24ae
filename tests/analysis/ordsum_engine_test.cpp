// The order-summary procedures: statuses, the rows of a run, its companions,
// the standing totals and the overall summary, the season codes.
#include "tests/analysis/ordsum_fixture.h"

#include "analysis/order_summary/seasoncodes.h"

namespace ordsumtest {
namespace {

using Engine = OrdSumTest;

// One generator run for season 53 serves all the cases, and each case narrows it to one style. The
// columns are read with list(distinct ...), so a style whose rows disagree gives a longer string
// and fails the comparison.
TEST_F(Engine, StatusesOfTheSeasonStyles)
{
    zqos();
    summaryRun();
    struct Case {
        const char* style;
        const char* onr;
        const char* con;
        const char* fc;
        const char* pjc1;
        int rows;
        int qty;
    };
    // rows and qty follow from the fixture's lines of season 53: R1 has 60 + 40 = 100 in two rows,
    // N1 30 + 20 = 50 in two.
    const Case cases[] = {
        {"F1", "O", "O", "C", "C1", 1, 150},   // flow (in 52), no change
        {"F2", "G", "O", "C", "PJ", 1, 40},    // flow, a line without remark: under checking
        {"R1", "T", "O", "C", "PJ", 2, 100},   // repeat (last in 51), one revision line
        {"N1", "N", "N", "F", "PJ", 2, 50},    // only this season
        {"N2", "N", "N", "F", "PJ", 1, 40},    // "NEW" beats its line in 52
    };
    for (const Case& c : cases) {
        // The text is pasted straight after "where tm = :x1" in runValue, so it has to begin with
        // " and".
        const QString where = QStringLiteral(" and cstyle = '%1'").arg(QLatin1String(c.style));
        EXPECT_EQ(runValue("list(distinct onr)", kRun, where).toString(), QLatin1String(c.onr)) << c.style;
        EXPECT_EQ(runValue("list(distinct con) || list(distinct fc)", kRun, where).toString(),
                  QString::fromLatin1(c.con) + QString::fromLatin1(c.fc)) << c.style;
        EXPECT_EQ(runValue("list(distinct pjc1)", kRun, where).toString(), QLatin1String(c.pjc1)) << c.style;
        EXPECT_EQ(runValue("count(*)", kRun, where).toInt(), c.rows) << c.style;
        EXPECT_EQ(runValue("sum(scqty)", kRun, where).toInt(), c.qty) << c.style;
    }
}

TEST_F(Engine, RunRowsAndCompanions)
{
    zqos();
    summaryRun();
    summaryRun();   // the same stamp again: the run is replaced, not doubled
    // F1, F2 and N2 give one row each, R1 and N1 two. The three lines of 999 pieces (empty style,
    // null style, customer ZQOT) and the out lines X1 and X2 would show up here or in the sum of
    // 380.
    EXPECT_EQ(runValue("count(*)").toInt(), 7);
    EXPECT_EQ(runValue("count(distinct cstyle)").toInt(), 5);
    EXPECT_EQ(runValue("sum(scqty)").toInt(), 380);
    EXPECT_DOUBLE_EQ(runValue("sum(tprc)").toDouble(), 1875.0);   // F1 150 x 12.5, its first SO line
    EXPECT_EQ(runValue("count(distinct jhrs2)").toInt(), 2);
    EXPECT_EQ(runValue("list(distinct xh || ':' || jhrs2, '|')").toString(), "1:Lace (old)|2:Cotton");
    EXPECT_EQ(runValue("list(distinct rvs)", kRun, " and rvs > ''").toString(), "lower cup");
    EXPECT_EQ(runValue("count(*)", kRun, " and rvs > ''").toInt(), 1);
    EXPECT_EQ(runValue("list(distinct fmarks1)", kRun, " and cstyle = 'F1'").toString(), "Lace:Lace (old)-");
    // N1's two rows collapse into one string because they differ only in colour and quantity. In
    // the run jhrs holds "Cotton", whereas in tbl_ord_prj the column of that name holds the
    // season.
    EXPECT_EQ(runValue("list(distinct bku || jhrs || dcdate || duedt || dcdate1)", kRun, " and cstyle = 'N1'").toString(),
              "UCotton2025-09-012025-09-012025-09-01");
    // These companion rows are looked up by customer and season, not by the run's stamp. C1 is the
    // stage of F1's line.
    EXPECT_EQ(SqlValue("select pjc1 || '/' || jcpo || '/' || seq from tbl_tmp_ordsummary_01 where cust = 'ZQOS' and season = '53'").toString(),
              "Greige Commitment/C1/53");
    // Compared with the helper instead of a literal, because the year in a season name depends on
    // the current date.
    EXPECT_EQ(SqlValue("select dsc from tbl_tmp_ordsummary_03 where cust = 'ZQOS' and season = '53'").toString(),
              ordsum::seasonName("53"));
    // "Sport" occurs in season 53 only on the out lines X1 and X2, which have no rows in the run
    // itself.
    EXPECT_EQ(SqlValue("select list(jhrs1) from tbl_tmp_ordsummary_05 where tm = :x1", {kRun}).toString(), "Sport");
    // a name already there is kept
    RunSql("update tbl_tmp_ordsummary_03 set dsc = 'Mine' where cust = 'ZQOS' and season = '53'");
    summaryRun();
    EXPECT_EQ(SqlValue("select dsc from tbl_tmp_ordsummary_03 where cust = 'ZQOS' and season = '53'").toString(), "Mine");
}

TEST_F(Engine, OutRunAndPlantScopes)
{
    zqos();
    outRun();
    EXPECT_EQ(runValue("list(cstyle || ' ' || onr || ' ' || scqty, ', ')", kOutRun).toString(), "X1 O 70, X2 N 25");
    // outRun also calls sp_gen_tmpordsummary_01, yet this companion stays empty for an out run.
    EXPECT_EQ(SqlValue("select count(*) from tbl_tmp_ordsummary_05 where tm = :x1", {kOutRun}).toInt(), 0);

    // Each scope needs a stamp of its own, since a second run under the same stamp replaces the
    // first.
    const QDateTime kb = kRun.addSecs(60), sl = kRun.addSecs(120), all = kRun.addSecs(180);
    RunSql("execute procedure sp_gen_tmpordsummary_fty(:x1, 'ZQOS', '52', 'KB', 'Talvex')", {kb});
    RunSql("execute procedure sp_gen_tmpordsummary_new(:x1, 'ZQOS', '52', 'SL')", {sl});
    RunSql("execute procedure sp_gen_tmpordsummary_all(:x1, 'ZQOS', '52', 'Ornix')", {all});
    EXPECT_EQ(runValue("list(cstyle || ' ' || scqty)", kb).toString(), "X1 5");
    EXPECT_EQ(runValue("sum(scqty)", sl).toInt(), 40);
    // 40 pieces of SL (F1, F2, N2 and X1 at 10 each) plus the 5 of KB's X1.
    EXPECT_EQ(runValue("sum(scqty)", all).toInt(), 45);
    // In this run dcdate carries the season code and duedt the date, unlike the season run above,
    // where both hold the date.
    EXPECT_EQ(runValue("list(distinct dcdate) || '/' || list(distinct duedt)", all).toString(), "52/2025-05-01");
}

TEST_F(Engine, StandingTotalsAndOverallSummary)
{
    zqos();
    summaryRun();
    RunSql("execute procedure SP_UPD_ORDSUMMARY_TTL_BASE(:x1, 'SL', 'ZQOS', '53')", {kRun});
    // Shared by the two lambdas below, so both tables are held to the same layout. The cast of
    // diff2 drops its decimals, which the per cent test further down covers.
    const QString figures = QStringLiteral(
        "range || ' ' || style1 || '/' || style2 || '/' || tstyle || ' ' || color1 || '/' || color2 || '/' || tcolor || ' ' "
        "|| qty1 || '/' || qty2 || '/' || tqty || ' ' || diff1 || ' ' || cast(diff2 as integer)");
    auto base = [&](int tout) {
        return SqlValue(QStringLiteral("select %1 || ' ' || grp || ' ' || cast(tprc as integer) || ' ' || dcdt1 || ' ' || dcdt2 "
                                       "from tbl_tmp_ordsummary_ttl_base where tplant = 'SL' and cust = 'ZQOS' and season = '53' "
                                       "and tout = :x1").arg(figures),
                        {tout}).toString();
    };
    // Flow and repeat styles go into the first figure, new ones into the second: 150 + 40 + 100 =
    // 290 and 50 + 40 = 90. Colours count once per column, so RED of F1 and R1 is one. Against the
    // 40 pieces of 52 the change is 380 - 40 = 340, or 850 %. "C" is the division with the lowest
    // sequence.
    EXPECT_EQ(base(0), "2 3/2/5 3/2/5 290/90/380 340 850 C 1875 2025-08-01 2025-09-01");
    EXPECT_EQ(base(1), "1 1/1/2 1/1/2 70/25/95 0 0 C 0 2025-08-01 2025-08-01");

    // an out line gone: the out row goes with the next refresh
    RunSql("update tbl_ord_prj set tout = 0, cstyle = '' where cust = 'ZQOS' and tout = 1");
    // The update above blanks the style as well as tout, so the two lines do not turn into
    // ordinary lines of season 53.
    RunSql("execute procedure sp_upd_ordsummary_base_out('SL', 'ZQOS')");
    EXPECT_EQ(SqlValue("select count(*) from tbl_tmp_ordsummary_ttl_base where cust = 'ZQOS' and tout = 1").toInt(), 0);
    // Puts the out lines back for the totals below. With the style blanked, only the quantities 70
    // and 25, unique among ZQOS's lines, still identify them.
    RunSql("update tbl_ord_prj set tout = 1, cstyle = 'X' || iif(qty = 70, '1', '2') where cust = 'ZQOS' and qty in (70, 25)");

    RunSql("execute procedure sp_gen_ordsummary_ttl(:x1, 'SL', 'ZQOS')", {kRun});
    auto ttl = [&](const char* season, int tout) {
        return SqlValue(QStringLiteral("select %1 || ' ' || season_new from tbl_tmp_ordsummary_ttl where tm = :x1 "
                                       "and season = :x2 and tout = :x3").arg(figures),
                        {kRun, QString::fromLatin1(season), tout}).toString();
    };
    // The year and dash of the long code, such as "2025-". One prefix serves 51, 52 and 53 because
    // they share the year digit.
    const QString y = ordsum::seasonLong("51").left(5);
    // No season comes before 51, so its pieces all count as new and both differences are 0.
    EXPECT_EQ(ttl("51", 0), "1 0/1/1 0/1/1 0/10/10 0 0 " + y + "51");
    EXPECT_EQ(ttl("52", 0), "3 0/4/4 0/4/4 0/40/40 30 300 " + y + "52");   // plant KB's twin left out
    EXPECT_EQ(ttl("53", 0), "2 3/2/5 3/2/5 290/90/380 340 850 " + y + "53");
    EXPECT_EQ(ttl("53", 1), "1 1/1/2 1/1/2 70/25/95 0 0 " + y + "53");
    // One row each for 51, 52 and 53, plus the out row of 53.
    EXPECT_EQ(SqlValue("select count(*) from tbl_tmp_ordsummary_ttl where tm = :x1", {kRun}).toInt(), 4);

    // A stamp not used so far in this test keeps the totals of all plants apart from those of SL.
    RunSql("execute procedure sp_gen_ordsummary_ttl(:x1, 'ALL', 'ZQOS')", {kOutRun});
    EXPECT_EQ(SqlValue("select tqty from tbl_tmp_ordsummary_ttl where tm = :x1 and season = '52'", {kOutRun}).toInt(), 45);
}

// The change to the earlier season in per cent keeps its decimals: 85 -> 20
// pieces is -65, -76.47 % (not -76.4).
TEST_F(Engine, TheChangeInPerCentIsNotCutToOneDecimal)
{
    const Line lines[] = {
        {"SL", "ZQOD", "PJ", "52", "D1", "B", "Lace", "Lace", "2025-05-01", "SEA", "NC", "RED", 85, 0},
        {"SL", "ZQOD", "PJ", "53", "D1", "B", "Lace", "Lace", "2025-08-01", "SEA", "NC", "RED", 20, 0},
    };
    int seq = 100;
    for (const Line& l : lines)
        line(++seq, l);
    RunSql("execute procedure sp_gen_tmpordsummary(:x1, 'ZQOD', '53')", {kRun});
    RunSql("execute procedure SP_UPD_ORDSUMMARY_TTL_BASE(:x1, 'SL', 'ZQOD', '53')", {kRun});
    EXPECT_EQ(SqlValue("select diff1 || ' ' || cast(diff2 as numeric(18, 2)) from tbl_tmp_ordsummary_ttl_base "
                       "where tplant = 'SL' and cust = 'ZQOD' and season = '53' and tout = 0").toString(),
              "-65 -76.47");
    // The second table is checked too, as its percentage could be cut separately.
    RunSql("execute procedure sp_gen_ordsummary_ttl(:x1, 'SL', 'ZQOD')", {kRun});
    EXPECT_EQ(SqlValue("select diff1 || ' ' || cast(diff2 as numeric(18, 2)) from tbl_tmp_ordsummary_ttl "
                       "where tm = :x1 and season = '53' and tout = 0", {kRun}).toString(),
              "-65 -76.47");
}

TEST_F(Engine, SeasonCodes)
{
    const int cy = QDate::currentDate().year();
    // Codes carry only the last digit of the year, so the expected values are built from today's
    // date.
    auto digit = [](int year) { return QString::number(year % 10); };
    struct Case {
        QString code;
        QString longCode;
        QString name;
    };
    // A digit stands for a year between cy - 8 and cy + 1. The digit of cy + 2 therefore falls
    // back ten years: in 2026, "8a" is January 2018 while "72" is Summer 2027.
    const Case cases[] = {
        {digit(cy + 1) + "2", QString::number(cy + 1) + "-" + digit(cy + 1) + "2", "Summer " + QString::number(cy + 1)},
        {digit(cy + 2) + "a", QString::number(cy - 8) + "-" + digit(cy + 2) + "a", "Jan " + QString::number(cy - 8)},
        {digit(cy) + "4", QString::number(cy) + "-" + digit(cy) + "4", "Winter " + QString::number(cy)},
        {digit(cy) + "l", QString::number(cy) + "-" + digit(cy) + "l", "Dec " + QString::number(cy)},
        {"X1", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ordsum::seasonLong(c.code), c.longCode) << c.code.toStdString();
        EXPECT_EQ(ordsum::seasonName(c.code), c.name) << c.code.toStdString();
    }
    // Literal values guard against the same mistake in the calculated cases and the code, but hold
    // only in this year.
    if (cy == 2026) {
        EXPECT_EQ(ordsum::seasonLong("72"), "2027-72");
        EXPECT_EQ(ordsum::seasonName("72"), "Summer 2027");
        EXPECT_EQ(ordsum::seasonLong("8a"), "2018-8a");
        EXPECT_EQ(ordsum::seasonName("8a"), "Jan 2018");
    }
    const QStringList seasons = ordsum::seasonCodes();
    // Ten years of four seasons, oldest first; by months it is ten times twelve, 120.
    ASSERT_EQ(seasons.size(), 40);
    EXPECT_EQ(seasons.first(), digit(cy + 2) + "1");
    EXPECT_EQ(seasons.last(), digit(cy + 1) + "4");
    const QStringList months = ordsum::seasonCodes(true);
    ASSERT_EQ(months.size(), 120);
    EXPECT_EQ(months.first(), digit(cy + 2) + "a");
    EXPECT_EQ(months.last(), digit(cy + 1) + "l");
}

} // namespace
} // namespace ordsumtest
