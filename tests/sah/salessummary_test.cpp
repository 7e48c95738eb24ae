// "SAH with Style #" without a customer: every customer's sales figures by
// factory, customer and category, by factory and product code and by factory
// on a hand-worked fixture, and the print read back from its PDF.
#include "tests/sah/sahformtest.h"

#include "platform/data/clientdataset.h"
#include "platform/data/namemap.h"

using namespace sahfix;

namespace {

// March 2026. ALFA B1 in SL: AC-1, 1000 ordered, finished on 1000 pieces (LB6
// 0.4, workforce 22); ALFA B1 in KB: AC-1, 3000 ordered, started on 400 pieces
// (LB5 0.5, workforce 25); ALFA B2 in SL: AC-2, 1000 ordered, not started;
// BETA K1 in SL: 3000 ordered, GSD 0.3, finished on 500 pieces (LB6 0.4,
// workforce 20); an ALFA QN of April. ALFA's list gives AC-1 a projected
// efficiency of 80 %. Line GSD 0.25, LB % 80, planned efficiency 80 %.
TEST(SalesLineRules, ColoursAndPlusMinus)
{
    const QColor green(0, 128, 0), red(255, 0, 0), black(0, 0, 0);
    const std::pair<double, QColor> eff3[] = {{99.99, red}, {100, black}, {100.01, green}};
    for (const auto& [v, c] : eff3)
        EXPECT_EQ(sah::eff3Color(v), c) << v;
    struct Pair {
        double a, b;
        QColor c;
    };
    for (const Pair& p : {Pair{0.5, 0.4, green}, Pair{0.4, 0.4, black}, Pair{0.3, 0.4, red}})
        EXPECT_EQ(sah::lb6Color(p.a, p.b), p.c) << p.a;
    // Workforce: fewer at go-live than planned is green.
    for (const Pair& p : {Pair{18, 20, green}, Pair{20, 20, black}, Pair{22, 20, red}})
        EXPECT_EQ(sah::lb4ChangeColor(p.a, p.b), p.c) << p.a;
    // Opt perf workforce change: the sales layouts green below 0, the production layout above.
    for (const Pair& p : {Pair{-0.1, 0, green}, Pair{0, 0, black}, Pair{0.1, 0, red}})
        EXPECT_EQ(sah::diffColor(p.a, sah::Layout::SalesSummary), p.c) << p.a;
    EXPECT_EQ(sah::diffColor(0.1, sah::Layout::Production), green);
    struct Pm {
        double eff2, lb6;
        const char* text;
        QColor c;
    };
    const Pm pm[] = {{0.44, 0.4, "10.00", red}, {0.36, 0.4, "-10.00", green}, {0.4, 0.4, "0.00", black},
                     {0.3, 0, "0.00", red},     {0, 0.4, "", green},          {-1, 0.4, "", green}};
    for (const Pm& p : pm) {
        SCOPED_TRACE(p.eff2);
        QColor c;
        EXPECT_EQ(sah::plusMinus(p.eff2, p.lb6, &c), QLatin1String(p.text));
        EXPECT_EQ(c, p.c);
    }
}

template <class Exec>
void salesFixture(Exec exec)
{
    Qn a;
    a.pline = QStringLiteral("T001U"); a.seq = 931; a.j_no = QStringLiteral("ALFA0001"); a.plant = QStringLiteral("SL");
    a.artno = QStringLiteral("AL100-B-01-A-S"); a.cstyle = QStringLiteral("AC-1"); a.flag3 = QStringLiteral("x");
    exec(insertQn(a));
    exec(insertDay(a.pline, a.seq, 1, 20, 500, 22));
    exec(insertDay(a.pline, a.seq, 2, 20, 500, 22));
    Qn b = a;
    b.pline = QStringLiteral("T101K"); b.seq = 932; b.j_no = QStringLiteral("ALFA0002"); b.plant = QStringLiteral("KB");
    b.flag3.clear(); b.scqty = 3000;
    exec(insertQn(b));
    exec(insertDay(b.pline, b.seq, 1, 20, 400, 25));
    Qn c = a;
    c.seq = 933; c.j_no = QStringLiteral("ALFA0003"); c.cstyle = QStringLiteral("AC-2"); c.flag6 = QStringLiteral("B2");
    c.flag3.clear();
    exec(insertQn(c));
    Qn d = a;
    d.seq = 934; d.j_no = QStringLiteral("BETA0001"); d.cstyle = QStringLiteral("BC-1"); d.flag6 = QStringLiteral("K1");
    d.scqty = 3000; d.tmu = 0.3;
    exec(insertQn(d));
    exec(insertDay(d.pline, d.seq, 1, 20, 500, 20));
    Qn e = a;
    e.seq = 935; e.j_no = QStringLiteral("ALFA0004"); e.pd4 = QStringLiteral("2026-04-02");
    exec(insertQn(e));
    exec(QStringLiteral("insert into temp_prjbd_rpt1_style (seq, artno, cstyle, cust, lb63) values "
                        "(931, 'AL100-B-01-A-S', 'AC-1', 'ALFA', 80)"));
}

class SalesSummaryTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        salesFixture([this](const QString& sql) { exec(sql); });
    }

    // The rows of one of the selects after the run, in their order.
    QList<QVariantMap> rows(const char* proc, const QString& plant)
    {
        exec(NameMap::apply(
            QStringLiteral("execute procedure SP_GENTEMPPRJBD_RPT_STYLE_SUMMARY('2026-03-01', '2026-03-31', '%1')").arg(plant)));
        return selectRows(sched(), NameMap::apply(QStringLiteral("select * from %1('2026-03-01', '2026-03-31', '%2')")
                                                      .arg(QLatin1String(proc), plant)));
    }
};

struct Row {
    const char *tplant, *cust, *flag6;
    std::vector<std::pair<const char*, double>> want;
};

void expectRows(const QList<QVariantMap>& got, const std::vector<Row>& want)
{
    ASSERT_EQ(got.size(), qsizetype(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
        const QVariantMap& m = got[qsizetype(i)];
        const Row& w = want[i];
        SCOPED_TRACE(std::string(w.tplant) + " " + w.cust + " " + w.flag6);
        EXPECT_EQ(m.value(QStringLiteral("tplant")).toString(), QLatin1String(w.tplant));
        EXPECT_EQ(m.value(QStringLiteral("cust")).toString(), QLatin1String(w.cust));
        EXPECT_EQ(m.value(QStringLiteral("flag6")).toString(), QLatin1String(w.flag6));
        for (const auto& [col, v] : w.want)
            EXPECT_NEAR(m.value(QLatin1String(col)).toDouble(), v, 1e-6) << col;
    }
}

TEST_F(SalesSummaryTest, LinesByFactoryCustomerAndCategory)
{
    // AC-1 projects 80 %: LB6 SAH 0.25 x 100 / 80, projected GSD 0.2 - 0.25 + 0.3125.
    expectRows(rows("SP_GENTEMPPRJBD_RPT_3_1_SUMMARY", QString()),
               {{"KB", "ALFA", "B1", {{"qty1", 3000}, {"qty2", 400}, {"gsd", 0.2}, {"sah0", 0.25}, {"lb3wf", 20},
                                      {"lbu", 80}, {"sah1", 0.3125}, {"lb4wf", 20}, {"lflag", 3}, {"lb4shv", 0.390625},
                                      {"lb5wf", 25}, {"lb5shv", 0.5}, {"lb6shv", 0}, {"diff", -20}, {"eff1", 80},
                                      {"eff2", 0.3125}, {"pgsd", 0.2625}, {"lb43", 64}, {"lb53", 50}, {"eff3", 0}}},
                {"SL", "ALFA", "B1", {{"qty1", 1000}, {"qty2", 1000}, {"lb5shv", 0}, {"lb6wf", 22}, {"lb6shv", 0.4},
                                      {"diff", 2}, {"eff1", 80}, {"eff2", 0.3125}, {"lb53", 0}, {"eff3", 62.5}}},
                {"SL", "ALFA", "B2", {{"qty1", 1000}, {"qty2", 0}, {"lb6shv", 0}, {"diff", -20}, {"eff1", 0},
                                      {"eff2", 0}, {"eff3", 0}}},
                {"SL", "BETA", "K1", {{"qty1", 3000}, {"qty2", 500}, {"gsd", 0.3}, {"lb6wf", 20}, {"lb6shv", 0.4},
                                      {"diff", 0}, {"eff1", 0}, {"eff2", 0}, {"pgsd", 0.05}, {"eff3", 62.5}}}});
}

TEST_F(SalesSummaryTest, ProductCodesAndFactoryTotals)
{
    // SL bras: AC-1's 80 % over 2000 ordered gives 40 %.
    expectRows(rows("SP_GENTEMPPRJBD_RPT_3_1_SUMMARY_1", QString()),
               {{"KB", "", "B", {{"qty1", 3000}, {"qty2", 400}, {"lb5shv", 0.5}, {"eff1", 80}, {"eff2", 0.3125}}},
                {"SL", "", "B", {{"qty1", 2000}, {"qty2", 1000}, {"lb6wf", 22}, {"lb6shv", 0.4}, {"eff1", 40},
                                 {"eff2", 0.625}, {"eff3", 62.5}}},
                {"SL", "", "K", {{"qty1", 3000}, {"qty2", 500}, {"gsd", 0.3}, {"lb6shv", 0.4}}}});
    // SL: LB6 over 1500 sewn pieces (1000 at 0.4 and 500 at 0.4), workforce (22 x 1000 + 20 x 500) / 1500.
    expectRows(rows("SP_GENTEMPPRJBD_RPT_3_1_SUMMARY_2", QString()),
               {{"KB", "", "", {{"qty1", 3000}, {"qty2", 400}}},
                {"SL", "", "", {{"qty1", 5000}, {"qty2", 1500}, {"gsd", (0.2 * 2000 + 0.3 * 3000) / 5000},
                                {"lb6shv", 0.4}, {"lb6wf", 32000.0 / 1500}, {"eff3", 62.5}, {"eff1", 16}}}});
    // Each factory's total is the sum of its lines, and of its QNs of the period.
    for (const char* plant : {"SL", "KB"}) {
        SCOPED_TRACE(plant);
        const QList<QVariantMap> total = rows("SP_GENTEMPPRJBD_RPT_3_1_SUMMARY_2", QLatin1String(plant));
        ASSERT_EQ(total.size(), 1);
        double q1 = 0, q2 = 0;
        for (const QVariantMap& m : rows("SP_GENTEMPPRJBD_RPT_3_1_SUMMARY", QLatin1String(plant))) {
            q1 += m.value(QStringLiteral("qty1")).toDouble();
            q2 += m.value(QStringLiteral("qty2")).toDouble();
        }
        EXPECT_EQ(total[0].value(QStringLiteral("qty1")).toDouble(), q1);
        EXPECT_EQ(total[0].value(QStringLiteral("qty2")).toDouble(), q2);
        EXPECT_EQ(q1, scalar(QStringLiteral("select sum(scqty) from tblshedule where tplant='%1' and pd4 between "
                                            "'2026-03-01' and '2026-03-31'").arg(QLatin1String(plant))).toDouble());
    }
}

TEST_F(SalesSummaryTest, KbtRunsForKbAndAnEmptyPeriodGivesNoRows)
{
    const QList<QVariantMap> kb = rows("SP_GENTEMPPRJBD_RPT_3_1_SUMMARY", QStringLiteral("KBT"));
    ASSERT_EQ(kb.size(), 1);
    EXPECT_EQ(kb[0].value(QStringLiteral("tplant")).toString(), QStringLiteral("KB"));
    exec(NameMap::apply(
        QStringLiteral("execute procedure SP_GENTEMPPRJBD_RPT_STYLE_SUMMARY('2025-01-01', '2025-01-31', '')")));
    for (const char* p : {"SP_GENTEMPPRJBD_RPT_3_1_SUMMARY", "SP_GENTEMPPRJBD_RPT_3_1_SUMMARY_1",
                          "SP_GENTEMPPRJBD_RPT_3_1_SUMMARY_2"})
        EXPECT_EQ(scalar(NameMap::apply(
                             QStringLiteral("select count(*) from %1('2025-01-01', '2025-01-31', '')").arg(QLatin1String(p))))
                      .toInt(),
                  0)
            << p;
}

// The print through the Customer Profile's button.
class SalesSummaryPrintTest : public SahFormTest {
protected:
    void SetUp() override
    {
        SahFormTest::SetUp();
        salesFixture([this](const QString& sql) { exec(sql); });
    }
    QString words() { return lastPdfText().normalized(QString::NormalizationForm_KC).simplified(); }
};

TEST_F(SalesSummaryPrintTest, EveryCustomerAFactoryAPage)
{
    Tfrmcustomer* f = profile(QString(), QString(), QDate(2026, 3, 1), QDate(2026, 3, 31));
    click(f, "BitBtn8");
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    EXPECT_EQ(frmcuststyleshv, nullptr);
    const QStringList pages = pdftext::pages(Report::redirectedFiles().last());
    ASSERT_EQ(pages.size(), 2);
    const QString kb = pages[0].simplified(), sl = pages[1].simplified();
    for (const char* s : {"Customer Profile for Sales people - SAH", "(Weighted average)",
                          "/ Summary by Product Code & Customer independent", "(Assembly Line)", "Version 3.1.1",
                          "Printed On", "Delivery Date from 2026-03-01 To 2026-03-31", "SAH (Benchmark)", "Proj Eff %",
                          "Summary by product code: -", "W/Ave: -", "Total: -", "n.a.", "vs Line"})
        EXPECT_TRUE(kb.contains(QLatin1String(s))) << s;
    // KB: one line, its code line and its total, each 3,000 / 400, the workforce change 0.0, +/- % blank.
    EXPECT_TRUE(kb.contains(QStringLiteral("Factory KB")));
    EXPECT_EQ(kb.count(QStringLiteral("3,000 400")), 3);
    EXPECT_EQ(kb.count(QStringLiteral("Total: - 3,000 400")), 1);
    EXPECT_FALSE(kb.contains(QStringLiteral("BETA")));
    EXPECT_EQ(kb.count(QStringLiteral("vs Line")), 3);
    // SL: three lines, two codes, the total of its QNs.
    EXPECT_TRUE(sl.contains(QStringLiteral("Factory SL")));
    for (const char* s : {"ALFA B1 1,000 1,000", "ALFA B2 1,000 0", "BETA K1 3,000 500", "B 2,000 1,000", "K 3,000 500",
                          "Total: - 5,000 1,500", "0.3125", "62.50", "40.00", "0.6250"})
        EXPECT_TRUE(sl.contains(QLatin1String(s))) << s;
    EXPECT_FALSE(sl.contains(QStringLiteral("3,000 400")));
    EXPECT_EQ(MessageService::count(), 0);
}

TEST_F(SalesSummaryPrintTest, FactoryDatesAndNothingToPrint)
{
    // "KBT" runs for KB.
    click(profile(QString(), QStringLiteral("KBT"), QDate(2026, 3, 1), QDate(2026, 3, 31)), "BitBtn8");
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    QString t = words();
    EXPECT_TRUE(t.contains(QStringLiteral("Factory KB"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Factory SL")));
    // Empty date boxes: from 2005 to the end of next year.
    Report::clearRedirectedFiles();
    click(profile(QString(), QStringLiteral("SL"), QDate(), QDate()), "BitBtn8");
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    t = words();
    EXPECT_TRUE(t.contains(QStringLiteral("Delivery Date from 2005-01-01 To %1-12-31")
                               .arg(QDate::currentDate().year() + 1)))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("BETA")));
    // No QN of the factory in the period: nothing printed, nothing said.
    Report::clearRedirectedFiles();
    click(profile(QString(), QStringLiteral("RX"), QDate(2026, 3, 1), QDate(2026, 3, 31)), "BitBtn8");
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
    EXPECT_EQ(MessageService::count(), 0);
}

TEST_F(SalesSummaryPrintTest, LineRulesThroughTheBandHandlers)
{
    Tfrmcustomer* f = profile(QString(), QStringLiteral("SL"), QDate(2026, 3, 1), QDate(2026, 3, 31));
    click(f, "BitBtn8");
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    sah::SalesSummaryReport* r = f->salesSummaryReport();
    const QColor green(0, 128, 0), red(255, 0, 0), black(0, 0, 0);
    struct Case {
        const char* flag6;
        QColor lb6, eff3, diff, chg;
        const char *chgText, *pm;
    };
    // ALFA B1: LB3 0.3125 below LB6 0.4 (red), 62.50 % (red), workforce up 2 (red); projected 0.3125 below 0.4.
    // ALFA B2: nothing sewn, workforce change 0.0, no projection: blank "+/- %".
    const Case cases[] = {{"B1", red, red, red, black, "0.0", "-21.88"}, {"B2", green, red, green, black, "0.0", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag6);
        ASSERT_TRUE(f->Query12->Locate(QStringLiteral("flag6"), QLatin1String(c.flag6)));
        r->ppDetailBand17BeforePrint();
        EXPECT_EQ(r->component<ReportDBText>(QStringLiteral("lb6shv"))->FontColor, c.lb6);
        EXPECT_EQ(r->component<ReportDBText>(QStringLiteral("eff3"))->FontColor, c.eff3);
        EXPECT_EQ(r->component<ReportDBText>(QStringLiteral("diff"))->FontColor, c.diff);
        EXPECT_EQ(r->component<ReportLabel>(QStringLiteral("lb4chg"))->FontColor, c.chg);
        EXPECT_EQ(r->component<ReportLabel>(QStringLiteral("lb4chg"))->Caption, QLatin1String(c.chgText));
        EXPECT_EQ(r->component<ReportLabel>(QStringLiteral("pm"))->Caption, QLatin1String(c.pm));
    }
    // After the print the code and total datasets show every factory again.
    EXPECT_FALSE(f->Query13->Filtered());
    EXPECT_FALSE(f->Query14->Filtered());
}

} // namespace
