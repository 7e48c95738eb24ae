// Factory elements analysis on the server: the figures of a plant's rows, the
// ranks and shares within a plant, the comparison rows with their below %,
// the two classes, and the rows that must not count.
#include "tests/capacity/cpreports_fixture.h"

namespace {
// "col=value" pairs of one row, each figure with two decimals, gsd four ("-" for null).
QString row(const QDateTime& tm, const char* plant, const char* grp, const char* cust, const char* flag6,
            std::initializer_list<const char*> cols)
{
    ClientDataSet q;
    q.OpenWith(QStringLiteral("select * from tbl_cap_fty_elements where tm=:x1 and tplant=:x2 and grp=:x3 and cust=:x4 "
                              "and flag6=:x5"),
               {tm, QString::fromLatin1(plant), QString::fromLatin1(grp), QString::fromLatin1(cust), QString::fromLatin1(flag6)});
    if (q.Eof())
        return QStringLiteral("no row");
    QStringList out;
    for (const char* c : cols) {
        const QString n = QString::fromLatin1(c);
        const Field* f = q.FieldByName(n);
        out << n + QLatin1Char('=') + (f->IsNull() ? QStringLiteral("-") : QString::number(f->AsFloat(), 'f', n == QLatin1String("gsd") ? 4 : 2));
    }
    q.Next();
    if (!q.Eof())
        out << QStringLiteral("twice");
    return out.join(QLatin1Char(' '));
}
} // namespace

// Plants ZQ, ZR, ZS with one live AL row each (eff 80 / 76 / 72) and, on ZQ,
// rows that must not count: removed, unflagged, not an assembly line, no
// product code, no output, after the period.
TEST_F(CpReportsTest, PlantRowsComparisonAndBelowPercent)
{
    for (const ElementRow& r : {
             ElementRow{"TZQ1", "0", "ZQ", "ZQA1-01", "B1", "2024-03-05", 20, 0, 20, 20, 80, 20, 90, 100, 0.5},
             ElementRow{"TZR1", "0", "ZR", "ZRA1-01", "B1", "2024-03-05", 20, 0, 20, 20, 76, 20, 0, 0, 0.5},
             ElementRow{"TZS1", "0", "ZS", "ZSA1-01", "B1", "2024-03-05", 20, 0, 20, 20, 72, 20, 0, 0, 0.5},
             // must not count
             ElementRow{"TZQ1", "1", "ZQ", "ZQA1-01", "B1", "2024-03-06", 90, 9, 90, 10, 10, 99, 999, 1, 2},
             ElementRow{"TZQ1", nullptr, "ZQ", "ZQA1-01", "B1", "2024-03-06", 90, 9, 90, 10, 10, 99, 999, 1, 2},
             ElementRow{"MZQ1", "0", "ZQ", "ZQA1-01", "B1", "2024-03-06", 90, 9, 90, 10, 10, 99, 999, 1, 2},
             ElementRow{"TZQ1", "0", "ZQ", "ZQA1-01", "", "2024-03-06", 90, 9, 90, 10, 10, 99, 999, 1, 2},
             ElementRow{"TZQ1", "0", "ZQ", "ZQA1-01", "B1", "2024-03-06", 90, 9, 90, 10, 10, 99, 999, 1, 2, 0},
             ElementRow{"TZQ1", "0", "ZQ", "ZQA1-01", "B1", "2024-04-01", 90, 9, 90, 10, 10, 99, 999, 1, 2},
         })
        ledger(r);
    for (const char* cls : {"NOT", "ALL"}) {
        const QDateTime tm = run(cls);
        struct Case {
            const char* plant;
            const char* grp;
            const char* cust;
            const char* flag6;
            std::initializer_list<const char*> cols;
            const char* expected;
        };
        const Case cases[] = {
            {"ZQ", "ZQ", "ZQA1", "B", {"eff1", "gsd", "wf1", "wf", "bwf", "peff", "gai", "line", "sect", "cu"},
             "eff1=80.00 gsd=0.5000 wf1=20.00 wf=20.00 bwf=0.00 peff=80.00 gai=90.00 line=0.83 sect=12.00 cu=0.00"},
            {"ZQ", "CMP", "", "", {"rk3", "eff1", "be1", "be2", "be3", "gai"},
             "rk3=1.00 eff1=80.00 be1=5.00 be2=5.26 be3=10.00 gai=90.00"},
            {"ZR", "CMP", "", "", {"rk3", "eff1", "be1", "be2", "be3"}, "rk3=2.00 eff1=76.00 be1=5.00 be2=5.26 be3=10.00"},
            {"ZS", "CMP", "", "", {"rk3", "eff1", "be1", "be2", "be3"}, "rk3=3.00 eff1=72.00 be1=5.00 be2=5.26 be3=10.00"},
            // only the comparison rows carry a rank among plants and the below %
            {"ZQ", "ZQ", "ZQA1", "B", {"rk3", "be1"}, "rk3=- be1=-"},
        };
        for (const Case& c : cases)
            EXPECT_EQ(row(tm, c.plant, c.grp, c.cust, c.flag6, c.cols), QString::fromLatin1(c.expected))
                << cls << " " << c.plant << " " << c.grp;
        EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from tbl_cap_fty_elements where tm=:x1 and tplant='ZQ'"), {tm}).toInt(), 2)
            << cls;
    }
}

// T2 pieces per customer: the rounds dated in the period on their QN's latest
// date; ranks share the lower number on ties; shares of the plant's total.
TEST_F(CpReportsTest, RanksAndSharesOfTheT2Pieces)
{
    qn("TZT1", 9201, "ZT", "ZTA1-01", "B1", {{300, "2024-03-05", 900, "2024-04-02"}, {200, nullptr, 50, "2024-04-02"}});
    qn("TZT1", 9202, "ZT", "ZTB2-01", "B1", {{300, "2024-03-31", 0, nullptr}});
    qn("TZT2", 9203, "ZT", "ZTC3-01", "K1", {{100, "2024-03-01", 200, "2024-03-20"}});
    // must not count: not an assembly line, no product code, before the period
    qn("MZT1", 9204, "ZT", "ZTA1-01", "B1", {{700, "2024-03-05", 0, nullptr}});
    qn("TZT3", 9205, "ZT", "ZTA1-01", "", {{700, "2024-03-05", 0, nullptr}});
    qn("TZT3", 9206, "ZT", "ZTA1-01", "B1", {{700, "2024-02-29", 0, nullptr}});
    // SAH per piece of the customer A from its ledger row
    ledger({"TZT1", "0", "ZT", "ZTA1-01", "B1", "2024-03-05", 20, 0, 20, 20, 80, 20, 0, 0, 0.5});
    const QDateTime tm = run("NOT");
    const std::initializer_list<const char*> cols = {"qty", "sah", "rk1", "rk2", "rqty", "rsah"};
    EXPECT_EQ(row(tm, "ZT", "ZT", "ZTA1", "B", cols), "qty=500.00 sah=250.00 rk1=1.00 rk2=1.00 rqty=45.45 rsah=100.00");
    EXPECT_EQ(row(tm, "ZT", "ZT", "ZTB2", "B", cols), "qty=300.00 sah=0.00 rk1=2.00 rk2=2.00 rqty=27.27 rsah=0.00");
    EXPECT_EQ(row(tm, "ZT", "ZT", "ZTC3", "K", cols), "qty=300.00 sah=0.00 rk1=2.00 rk2=2.00 rqty=27.27 rsah=0.00");
    EXPECT_EQ(row(tm, "ZT", "CMP", "", "", {"qty", "sah"}), "qty=1100.00 sah=250.00");
}

// T2 rounds 3 to 20: a round counts when its latest date on the QN's size
// lines falls in the period, with the pieces of every size line.
TEST_F(CpReportsTest, LaterT2RoundsCountByTheirLatestDate)
{
    qn("TZT1", 9201, "ZT", "ZTA1-01", "B1", {{300, "2024-03-05", 0, nullptr}, {200, nullptr, 0, nullptr}});
    qn("TZT1", 9202, "ZT", "ZTB2-01", "B1", {{300, "2024-03-31", 0, nullptr}});
    struct Later { int seq, did, n, q; const char* dt; };
    const Later later[] = {
        {9201, 1, 5, 60, "2024-03-20"}, {9201, 2, 5, 40, nullptr},   // one date for both lines: 100
        {9202, 1, 20, 25, "2024-03-31"},                              // the last round, on the period's last day
        // must not count: dated before the period, no date on any line, latest date after the period
        {9201, 1, 3, 70, "2024-02-10"}, {9201, 2, 7, 50, nullptr},
        {9202, 1, 4, 90, "2024-03-10"}};
    for (const Later& l : later)
        RunSql(QStringLiteral("update tbl_lwo set pq%1 = :x1, pdt%1 = :x2 where pline = 'TZT1' and seq = :x3 and did = :x4").arg(l.n),
               {l.q, l.dt ? QVariant(d(l.dt)) : QVariant(QMetaType(QMetaType::QDate)), l.seq, l.did});
    RunSql(QStringLiteral("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, pq4, pdt4) "
                          "values ('TZT1', 9202, 'J1', 1, 'W1', 'R1', 'C1', 2, 10, :x1)"),
           {d("2024-04-02")});
    ledger({"TZT1", "0", "ZT", "ZTA1-01", "B1", "2024-03-05", 20, 0, 20, 20, 80, 20, 0, 0, 0.5});
    const QDateTime tm = run("NOT");
    EXPECT_EQ(row(tm, "ZT", "ZT", "ZTA1", "B", {"qty"}), "qty=600.00");
    EXPECT_EQ(row(tm, "ZT", "ZT", "ZTB2", "B", {"qty"}), "qty=325.00");
    EXPECT_EQ(row(tm, "ZT", "CMP", "", "", {"qty"}), "qty=925.00");
}

// The class weights: NoT the sections, NoT + CsT the sections and the CsT
// sections; another text leaves no rows; a run replaces its own rows.
TEST_F(CpReportsTest, ClassesWeighTheRows)
{
    ledger({"TZU1", "0", "ZU", "ZUA1-01", "B1", "2024-03-05", 10, 2, 20, 20, 80, 20, 0, 0, 0.5});
    ledger({"TZU1", "0", "ZU", "ZUA1-01", "B1", "2024-03-06", 8, 0, 30, 25, 90, 20, 0, 0, 0.5});
    const std::initializer_list<const char*> cols = {"eff1", "gsd"};
    EXPECT_EQ(row(run("NOT"), "ZU", "ZU", "ZUA1", "B", cols), "eff1=84.44 gsd=0.5444");
    EXPECT_EQ(row(run("ALL"), "ZU", "ZU", "ZUA1", "B", cols), "eff1=84.00 gsd=0.5400");
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from tbl_cap_fty_elements where tm=:x1"), {run("CST")}).toInt(), 0);
    const QDateTime tm = run("NOT");
    RunSql(QStringLiteral("execute procedure sp_cap_genftyelements_new(:x1,'NOT',:x2,:x3)"), {tm, d("2024-03-01"), d("2024-03-31")});
    EXPECT_EQ(row(tm, "ZU", "ZU", "ZUA1", "B", cols), "eff1=84.44 gsd=0.5444");
}
