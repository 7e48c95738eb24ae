// The server procedures of the GAI % and opt perf runs, the same-style
// comparison, the productivity efficiency chart and the factory matrix, on
// small fixtures whose rows that must not count sit beside the ones that do:
// a removed row, a day without output, the 915 twins of the counted rows, the
// same line the day after the period, another plant.
#include "tests/gapercent/gapercent_fixture.h"

#include <QSqlQuery>

namespace gapercent_procedure_tests {
using namespace gapercenttest;

// Runs the stored procedures behind the GAI and efficiency reports on a small hand-made ledger and
// compares the rows they leave with sums worked out by hand. SetUp lays down the shared lines and
// ledger days, and a test adds its own before it calls a procedure. A run is named by a time
// stamp: result rows are written under it and read back by it, so two runs within one test need
// different stamps. The ranking and summary procedures work on rows already written, so they have
// to follow the run they belong to.
class GaPercentProcedures : public GaPercentTest {
protected:
    // What counts for SL over the two days is goal 1000 + 500 + 100 = 1600, NoT 920 + 350 + 95 =
    // 1365 and with CsT 960 + 360 + 100 = 1420. Several tests below expect these sums, so changing
    // a day here changes their figures too.
    void SetUp() override
    {
        GaPercentTest::SetUp();
        for (const char* l : {"TG1", "TG2", "TG3"}) line(l, "SL", "3A");
        line("TK1", "KB", "KB1A");
        // TG1: goal 400 + 600, NoT 380 + 540, with CsT 400 + 560; its 915 twins must not count
        day("TG1", 1, 1, kDay1, {400, 380, 20, 20, 1, 20, 80, 95}, {{"aqty", 9999}, {"diff", 9999}, {"pqty", 1}});
        day("TG1", 1, 2, kDay2, {600, 540, 20, 30, 2, 20, 90, 90}, {{"aqty", 9999}, {"diff", 9999}, {"pqty", 1}});
        day("TG2", 2, 1, kDay1, {500, 350, 10, 25, 0, 20, 80, 70});
        day("TG3", 3, 1, kDay2, {100, 95, 5, 5, 0, 20, 80, 95});
        // not counted: a removed row, a day without output, the day after the period, another plant
        day("TG2", 2, 2, kDay2, {900, 900, 0, 10, 0, 20, 80, 100}, {{"flag", "1"}});
        // day() would write diff_sp as the sum 0 + 0; the typed null replaces it, so the row has
        // no output recorded rather than an output of zero. Counting its goal would lift TG3 from
        // 100 to 400.
        day("TG3", 3, 2, kDay1, {300, 0, 0, 10, 0, 20, 80, 0}, {{"diff_sp", QVariant(QMetaType(QMetaType::Double))}});
        // Taking this day in would raise TG1's goal from 1000 to 1700.
        day("TG1", 1, 3, kDay3, {700, 700, 0, 10, 0, 20, 80, 100});
        // Stays out of the SL runs, but is the second factory that the summary over all plants
        // needs.
        day("TK1", 5, 1, kDay1, {100, 10, 0, 10, 0, 20, 80, 10});
    }
    QDateTime runDaily(const QString& plant, const QString& shop = QString(), int n = 1)
    {
        const QDateTime tm = stamp(n);
        run("execute procedure sp_upd_tblgapercent_new_20(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9)",
            {tm, kDay1, kDay2, plant, shop, QString(), QString(), QString(), QString()});
        // The ranks come from this second step: the QN run and the independent run below leave it
        // out and read back 0 in both rank columns.
        run("execute procedure sp_upd_gapercent(:x1)", {tm});
        return tm;
    }
};

// knd is the level of grouping: 1 a line, 2 a workshop, 3 a factory, 4 a customer and product over
// the factories. Above line level the columns below the group hold counts instead of names, so "SL
// 1 3" means plant SL with one workshop and three lines.
TEST_F(GaPercentProcedures, DailyGaiByLineWorkshopFactoryAndProduct)
{
    const QDateTime tm = runDaily("SL");
    // cust flag60 tplant tshop pline | goal, NoT, GAI NoT, with CsT, GAI with CsT | ranks
    EXPECT_EQ(rows(tm, "knd = 1"), QStringList({"BAR0 B SL 3A TG1 1000.00 920.00 92.00 960.00 96.00 2 2",
                                                "BAR0 B SL 3A TG2 500.00 350.00 70.00 360.00 72.00 3 3",
                                                "BAR0 B SL 3A TG3 100.00 95.00 95.00 100.00 100.00 1 1"}));
    EXPECT_EQ(rows(tm, "knd = 2"), QStringList({"BAR0 B SL 3A 3 1600.00 1365.00 85.31 1420.00 88.75 1 1"}));
    EXPECT_EQ(rows(tm, "knd = 3"), QStringList({"BAR0 B SL 1 3 1600.00 1365.00 85.31 1420.00 88.75 1 1"}));
    EXPECT_EQ(rows(tm, "knd = 4"), QStringList({"BAR0 B 1 1 3 1600.00 1365.00 85.31 1420.00 88.75 1 1"}));
    // rows() rounds to two decimals, while the table keeps the full 1365 x 100 / 1600. The group's
    // GAI is sum over sum; the plain mean of 92, 70 and 95 would be 85.67.
    EXPECT_DOUBLE_EQ(SqlValue("select aqty from tbl_gapercent where tm = :x1 and knd = 2", {tm}).toDouble(), 85.3125);
    EXPECT_EQ(SqlValue("select flag from tbl_gapercent where tm = :x1 and knd = 2", {tm}).toString(), "BAR0/B");
}

TEST_F(GaPercentProcedures, QnGaiAddsTheQnsEarlierDays)
{
    // an earlier TG1 day (goal 200, NoT 100, with CsT 100) counts for the QN GAI only
    day("TG1", 1, 4, kDay1.addDays(-3), {200, 100, 0, 10, 0, 20, 80, 50});
    const QDateTime daily = runDaily("SL", "3A");
    const QDateTime qn = stamp(2);
    run("execute procedure sp_upd_tblgapercent_new_10(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9)",
        {qn, kDay1, kDay2, "SL", "3A", "TG1", QString(), QString(), QString()});
    EXPECT_EQ(rows(daily, "knd = 1 and pline = 'TG1'"), QStringList({"BAR0 B SL 3A TG1 1000.00 920.00 92.00 960.00 96.00 2 2"}));
    // Goal 1000 + 200, NoT 920 + 100 and with CsT 960 + 100 give 1020 / 1200 = 85.00 and 1060 /
    // 1200 = 88.33. The 700 of the day after the period is not in the goal: the QN run looks back,
    // not ahead.
    EXPECT_EQ(rows(qn, "knd = 1"), QStringList({"BAR0 B SL 3A TG1 1200.00 1020.00 85.00 1060.00 88.33 0 0"}));
}

// Of five lines, 95, 92 and 85 take ranks 1 to 3, and 80 and 70 take -2 and -1, counted from the
// bottom. The line at 85 is also third from the bottom, but the top rank wins. A customer with
// three lines therefore has no negative rank.
TEST_F(GaPercentProcedures, RanksTopThreeAndLastThree)
{
    // five lines of one customer at 95, 92, 85, 80, 70; three of another
    const double gai[] = {95, 92, 85, 80, 70};
    for (int i = 0; i < 5; ++i) {
        const QString l = QStringLiteral("TR%1").arg(i + 1);
        line(l, "SL", "3B");
        // The customer is the first four characters of j_no, so RNK1001 and RNK2001 form two
        // groups that are ranked apart.
        day(l, 10 + i, 1, kDay1, {100, gai[i], 0, 10, 0, 20, 80, gai[i]}, {{"j_no", "RNK1001"}});
    }
    for (int i = 0; i < 3; ++i) {
        const QString l = QStringLiteral("TS%1").arg(i + 1);
        line(l, "SL", "3B");
        day(l, 20 + i, 1, kDay1, {100, 90.0 - i, 0, 10, 0, 20, 80, 90}, {{"j_no", "RNK2001"}});
    }
    // Workshop 3B keeps the shared lines of 3A out of this run.
    const QDateTime tm = runDaily("SL", "3B");
    auto ranks = [&](const char* cust) {
        QStringList out;
        QSqlQuery q(Databases::scheduling());
        // Within a customer the line names rise as the GAI falls, so ordering by pline lists the
        // ranks from the best line to the worst.
        q.prepare("select rk1 from tbl_gapercent where tm = ? and knd = 1 and cust = ? order by pline");
        q.addBindValue(tm);
        q.addBindValue(QString::fromLatin1(cust));
        q.exec();
        while (q.next()) out << q.value(0).toString();
        return out;
    };
    EXPECT_EQ(ranks("RNK1"), QStringList({"1", "2", "3", "-2", "-1"}));
    EXPECT_EQ(ranks("RNK2"), QStringList({"1", "2", "3"}));
}

TEST_F(GaPercentProcedures, ScopeInputsNarrowTheRun)
{
    // TG2 already has a BAR0 day, so it now yields two line rows, one for each customer and
    // product, as the CN case expects.
    day("TG2", 2, 3, kDay2, {100, 90, 0, 10, 0, 20, 80, 90}, {{"j_no", "ZQ71ABC01"}, {"flag6", "K"}, {"cstyle", "RANGE-X72"}});
    // Same line, sequence and j_no as TG3's ledger day. No other line has a schedule row in this
    // test, and the finished case must return TG3 alone.
    qn("TG3", 3, "BAR0001", "STY1", 100, kDay1, "x");
    struct Case {
        const char* what;
        QVariantList in;     // plant, workshop, line, project, product, range
        int finished;
        QStringList lines;   // cust flag60 pline of the line rows
    };
    // An empty input sets no limit: the product case names no plant and still finds TG2. The
    // project input also shapes the customer column: ZQ71ABC comes back in full, not cut to four
    // characters.
    const Case cases[] = {
        {"KBT is KB", {"KBT", "", "", "", "", ""}, 0, {"BAR0 B TK1"}},
        {"group CN is SL, GG, RX", {"CN", "", "", "", "", ""}, 0, {"BAR0 B TG1", "BAR0 B TG2", "BAR0 B TG3", "ZQ71 K TG2"}},
        {"customer", {"SL", "", "", "ZQ71", "", ""}, 0, {"ZQ71 K TG2"}},
        {"project prefix", {"SL", "", "", "ZQ71ABC", "", ""}, 0, {"ZQ71ABC K TG2"}},
        {"product letter", {"", "", "", "", "K", ""}, 0, {"ZQ71 K TG2"}},
        {"range in the style", {"", "", "", "", "", "X72"}, 0, {"ZQ71 K TG2"}},
        {"line", {"", "", "TG3", "", "", ""}, 0, {"BAR0 B TG3"}},
        {"finished QNs", {"", "", "", "", "", ""}, 1, {"BAR0 B TG3"}},
    };
    int n = 10;
    for (const Case& c : cases) {
        // Each case gets its own stamp, 11 to 18, so rows of an earlier case cannot appear in the
        // query of a later one.
        const QDateTime tm = stamp(++n);
        QVariantList v{tm, kDay1, kDay2};
        v += c.in.mid(0, 2);
        v << c.in[2] << c.in[3] << c.in[4] << c.in[5] << c.finished;
        run("execute procedure sp_upd_tblgapercent_new_2(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10)", v);
        QStringList got;
        QSqlQuery q(Databases::scheduling());
        q.prepare("select cust, flag60, pline from tbl_gapercent where tm = ? and knd = 1 order by cust, pline");
        q.addBindValue(tm);
        q.exec();
        while (q.next()) got << q.value(0).toString() + ' ' + q.value(1).toString() + ' ' + q.value(2).toString();
        EXPECT_EQ(got, c.lines) << c.what;
    }
}

TEST_F(GaPercentProcedures, IndependentRunAndSummaryByFactory)
{
    const QDateTime tm = stamp(3);
    run("execute procedure sp_upd_tblgapercent_0(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8)",
        {tm, kDay1, kDay2, "SL", QString(), QString(), QString(), QString()});
    // This run merges customers and products, hence "- -" and "B+K+U" in place of their names.
    EXPECT_EQ(rows(tm, "knd = 2"), QStringList({"- - B+K+U SL 3A 3 1600.00 1365.00 85.31 1420.00 88.75 0 0"}));

    // summary over every plant: customer rows per plant merge into one per customer
    const QDateTime all = stamp(4);
    // With the scope inputs empty, the KB day joins SL: goal 1600 + 100, NoT 1365 + 10, with CsT
    // 1420 + 10.
    run("execute procedure sp_upd_tblgapercent_1(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8)",
        {all, kDay1, kDay2, QString(), QString(), QString(), QString(), QString()});
    // Reworks the rows just written under this stamp, so it must come second. BAR0 ends as one row
    // over both plants, 1375 / 1700 = 80.88 and 1430 / 1700 = 84.12, with the number of plants in
    // tplant.
    run("execute procedure sp_upd_gapercent_fty(:x1,:x2)", {all, QString()});
    EXPECT_EQ(rows(all, "cust <> '- -'"), QStringList({"BAR0 B 2 - - 1700.00 1375.00 80.88 1430.00 84.12 1 1"}));
    EXPECT_EQ(rows(all, "cust = '- -' and flag60 <> 'B+K+U'"),
              QStringList({"- - B KB - - 100.00 10.00 10.00 10.00 10.00 2 2", "- - B SL - - 1600.00 1365.00 85.31 1420.00 88.75 1 1"}));
    // The ledger days counted here are all of product B, so the rows over all products repeat the
    // figures of the B rows above.
    EXPECT_EQ(rows(all, "flag60 = 'B+K+U'"),
              QStringList({"- - B+K+U KB - - 100.00 10.00 10.00 10.00 10.00 2 2",
                           "- - B+K+U SL - - 1600.00 1365.00 85.31 1420.00 88.75 1 1"}));
}

// The five figure columns have other meanings in this run: pqty holds NoT output, not the goal.
// The efficiencies are weighted by net sections: (80 x 20 + 90 x 30) / 50 = 86 and (95 x 20 + 90 x
// 30) / 50 = 92. The 60 under the chase output is 1 + 2 CsT sections at 20 pieces each.
TEST_F(GaPercentProcedures, OptPerfFiguresAndTotal)
{
    const QDateTime tm = stamp(5);
    run("execute procedure sp_upd_tblgapercent_new_eff_1(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9)",
        {tm, kDay1, kDay2, "SL", "3A", "TG1", QString(), QString(), QString()});
    run("execute procedure sp_upd_gapercent(:x1)", {tm});
    // NoT output, W(eff1) 86, W(eff2_sp) of 95 and 90 by 20 and 30: 92, chase output 40, CsT eff 40 x 100 / 60
    EXPECT_EQ(rows(tm, "knd = 1"), QStringList({"BAR0 B SL 3A TG1 920.00 86.00 92.00 40.00 66.67 1 1"}));
    // knd 5 is the total row, with counts in its unit columns. The ranking step has run, but
    // leaves this row at 0.
    EXPECT_EQ(rows(tm, "knd = 5"), QStringList({"- - 1 1 1 1 920.00 86.00 92.00 40.00 66.67 0 0"}));
}

TEST_F(GaPercentProcedures, SameStyleComparisonOfSlAndKb)
{
    line("TC1", "SL", "3D");
    line("TC2", "KB", "KB2");
    line("TC3", "GG", "G1");
    // qn() inserts by selecting from tblline, so the line() calls must come first; without the
    // line it would insert no row.
    qn("TC1", 1, "CMP1001", "CSTY1", 1000, kDay1);
    qn("TC2", 1, "CMP1002", "CSTY1", 800, kDay1.addDays(-1));
    // The ledger rows carry eff1 80 on both lines, yet 60 and 100 are expected. Those stand in the
    // ratio of output x tmu / (net sections x alrs): 300 x 0.5 / (20 x 25) = 0.3 and 200 x 0.5 /
    // (10 x 20) = 0.5.
    const QVariantMap sl{{"j_no", "CMP1001"}, {"cstyle", "CSTY1"}, {"tmu", 0.5}, {"alrs", 25}};
    const QVariantMap kb{{"j_no", "CMP1002"}, {"cstyle", "CSTY1"}, {"tmu", 0.5}, {"alrs", 20}};
    day("TC1", 1, 1, kDay1, {0, 300, 0, 20, 0, 20, 80, 75}, sl);
    day("TC2", 1, 1, kDay1, {0, 200, 0, 10, 0, 25, 80, 80}, kb);
    // another plant, and the QN's output after the period: neither compares
    day("TC3", 1, 1, kDay1, {0, 500, 0, 10, 0, 25, 80, 80}, {{"j_no", "CMP1003"}, {"cstyle", "CSTY1"}});
    day("TC1", 1, 2, kDay3, {0, 100, 0, 10, 0, 20, 80, 50}, sl);
    const QDateTime tm = stamp(6);
    // The period comes before the stamp here, unlike in the other procedures called in these
    // tests.
    run("execute procedure sp_lineopt_comparison_1(:x1,:x2,:x3,:x4,:x5)", {kDay1, kDay2, tm, "CMP1", "CSTY1"});
    QStringList got;
    QSqlQuery q(Databases::scheduling());
    q.prepare("select flag6, cust, tplant, pline, dt1, eff1, eff2, dif1, diff, pdiff, scqty, dif2 from v_slkbfj where tm = ? "
              "order by cust, cstyle, tplant desc, pline");
    q.addBindValue(tm);
    q.exec();
    while (q.next()) {
        QStringList f;
        for (int i = 0; i < 5; ++i) f << q.value(i).toString();
        for (int i = 5; i < 12; ++i) f << QString::number(q.value(i).toDouble(), 'f', 2);
        got << f.join(' ');
    }
    // dif1 is eff2 less eff1, pdiff the line's share of the compared output (300 and 200 of 500),
    // dif2 the QN quantity less the output. If GG's 500 counted, the shares would drop to 30 and
    // 20; if the later 100 counted, TC1 would have 600 left instead of 700.
    EXPECT_EQ(got, QStringList({"B CMP1 SL TC1 2030-05-06 60.00 75.00 15.00 300.00 60.00 1000.00 700.00",
                                "B CMP1 KB TC2 2030-05-05 100.00 80.00 -20.00 200.00 40.00 800.00 600.00"}));
    EXPECT_EQ(SqlValue("select count(*) from slkbfjcstyle_tlist where cust = 'CMP1' and cstyle = 'CSTY1'").toInt(), 1);
}

TEST_F(GaPercentProcedures, FactoryMatrixByCustomerProductAndWorkshop)
{
    line("TM1", "SL", "3A");
    line("TM2", "SL", "4B");
    const QDate d(2030, 5, 20);   // no fixture row that day
    day("TM1", 1, 1, d, {400, 300, 0, 20, 0, 20, 80, 75}, {{"j_no", "REVA001"}, {"flag6", "B"}});
    day("TM1", 2, 1, d, {200, 150, 0, 10, 0, 20, 80, 75}, {{"j_no", "REVA002"}, {"flag6", "K"}});
    day("TM2", 3, 1, d, {100, 100, 0, 5, 0, 25, 80, 80}, {{"j_no", "ZZZZ001"}, {"flag6", "B"}});
    // not counted: a removed row and a row without output
    day("TM2", 3, 2, d, {100, 100, 0, 5, 0, 25, 80, 80}, {{"j_no", "REVA003"}, {"flag", "1"}});
    // diff_sp is set to 0.5 by hand, so it is neither null nor zero, and the row must still stay
    // out. Its 5 sections would turn the 35 expected at seq 11 into 40.
    day("TM2", 4, 1, d, {100, 0, 0, 5, 0, 25, 80, 0}, {{"j_no", "REVA004"}, {"diff_sp", 0.5}});
    const QDateTime tm = stamp(7);
    for (const char* p : {"sp_effcupe", "SP_FACTORY_PERFORMANCE"})
        run(QStringLiteral("execute procedure %1(:x1,:x2,:x3,:x4,:x5)").arg(QLatin1String(p)), {tm, d, d, QString(), QString()});
    auto cell = [&](const char* col, int seq) {
        return SqlValue(QStringLiteral("select %1 from tmp_factory_performance where tm = :x1 and tplant = 'SL' and seq = :x2")
                            .arg(QLatin1String(col)),
                        {tm, seq})
            .toDouble();
    };
    struct Case { const char* col; int seq; double v; };
    // At seq 5, C04 sums the output of both REVA rows, 300 + 150. Seq 1 is efficiency weighted by
    // net sections: C29 agrees with the two B rows, (75 x 20 + 80 x 5) / 25 = 76, and C32 takes
    // all three, (1500 + 750 + 400) / 35. Seq 11 is the sections themselves, 20 + 10 + 5.
    const Case cases[] = {{"C04", 5, 450}, {"C25", 5, 100}, {"C32", 5, 550}, {"C01", 1, 75}, {"C02", 1, 75},
                          {"C25", 1, 80}, {"C29", 1, 76}, {"C32", 1, 2650.0 / 35}, {"C05", 5, 0},
                          {"C32", 7, 3}, {"C32", 9, 2}, {"C32", 11, 35}, {"C32", 14, 35 * 30.0 / 550}};
    for (const Case& c : cases) EXPECT_NEAR(cell(c.col, c.seq), c.v, 1e-9) << c.col << " seq " << c.seq;
    // No plant condition here, so rows written for another plant would push the count past 14.
    EXPECT_EQ(SqlValue("select count(*) from tmp_factory_performance where tm = :x1", {tm}).toInt(), 14);
    // Workshops and plants are columns of the same row in tmp_effcupe, so no plant condition is
    // needed, unlike in cell().
    auto ws = [&](const char* col, int seq) {
        return SqlValue(QStringLiteral("select %1 from tmp_effcupe where tm = :x1 and seq = :x2").arg(QLatin1String(col)), {tm, seq})
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(ws("WKS01", 5), 450);   // 3A
    EXPECT_DOUBLE_EQ(ws("WKS05", 5), 100);   // 4B
    EXPECT_DOUBLE_EQ(ws("WKS08", 5), 550);   // plant SL
    EXPECT_DOUBLE_EQ(ws("WKS12", 5), 0);     // plant KB: no rows
}

TEST_F(GaPercentProcedures, ProductivityEfficiencyAgainstTheTarget)
{
    line("TP1", "SL", "PW1");
    day("TP1", 1, 1, kDay1, {0, 300, 0, 20, 0, 20, 80, 75});
    // On-line time 19 against 20 default sections is 0.95, which brings the opt perf of 75 down to
    // the expected 75 x 19 / 20 = 71.25.
    lineDay("TP1", kDay1, 19, 20);
    const QDateTime tm = stamp(8);
    run("execute procedure sp_gen_pechart_new(:x1,:x2,:x3,:x4,:x5,:x6)", {tm, "SL", "PW1", kDay1, kDay1, 1});
    QStringList got;
    QSqlQuery q(Databases::scheduling());
    q.prepare("select seq, tshop, dt1, pe from pe_tmp_03 where tm = ? order by seq, tshop");
    q.addBindValue(tm);
    q.exec();
    while (q.next())
        got << q.value(0).toString() + ' ' + q.value(1).toString() + ' ' + q.value(2).toString() + ' '
                   + QString::number(q.value(3).toDouble(), 'f', 2);
    // The target is a row of its own whose seq of -1 sorts it ahead of the units. PW1 repeats the
    // figure of TP1, its only line.
    EXPECT_EQ(got, QStringList({"-1 Target 82.45% 2030-05-06 82.45", "1 PW1 2030-05-06 71.25", "1 TP1 2030-05-06 71.25"}));
    EXPECT_DOUBLE_EQ(SqlValue("select pe01 from pe_tmp_04 where tm = :x1 and tshop = 'TP1'", {tm}).toDouble(), 71.25);
    // the workshop last
    EXPECT_EQ(SqlValue("select max(seq) from pe_tmp_04 where tm = :x1", {tm}).toInt(),
              SqlValue("select seq from pe_tmp_04 where tm = :x1 and tshop = 'PW1'", {tm}).toInt());
    // The period is a single day, so the column of a second day must be null rather than 0.
    EXPECT_TRUE(SqlValue("select pe02 from pe_tmp_04 where tm = :x1 and tshop = 'TP1'", {tm}).isNull());
}

} // namespace gapercent_procedure_tests
