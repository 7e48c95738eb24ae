// The learning-curve walk of a new style, on the client and in the server procedure.
#include "tests/plc/plc_fixture.h"
#include "masterdata/common/learningcurve.h"

namespace {
struct WalkCase {
    QVariant flr, tr;
    std::array<QVariant, 10> lr;   // empty = defaults
    double tlr, le;
    std::array<double, 10> c;
};
std::array<QVariant, 10> none() { return {}; }
}

class PlcWalkTest : public PlcTest {};

TEST_F(PlcWalkTest, ClientAndServerWalkAgreeOnTheCases)
{
    const double e84 = (60.0 * 80 + 40 * 90) / 100;
    const std::vector<WalkCase> cases = {
        // start phase 2, total 100: phase 3 holds the rest, end 3.50
        {2, 100, none(), 3.5, e84, {0, 60, 40, 0, 0, 0, 0, 0, 0, 0}},
        // phase 3 filled exactly: k.99
        {2, 140, none(), 3.99, (60.0 * 80 + 80 * 90) / 140, {0, 60, 80, 0, 0, 0, 0, 0, 0, 0}},
        // start 1, total 20: 1.99 and le = e1
        {1, 20, none(), 1.99, 60, {20, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // total empty: tlr 0 and le over the full counts
        {1, QVariant(), none(), 0, 93200.0 / 960, {20, 60, 80, 100, 100, 120, 120, 120, 120, 120}},
        // beyond phase 9: phase 10 takes the rest and may pass 11
        {1, 1100, none(), 10 + 260.0 / 120, (1200 + 4800 + 7200 + 10000 + 10000 + 120 * 100 * 4 + 260 * 100.0) / 1100,
         {20, 60, 80, 100, 100, 120, 120, 120, 120, 260}},
        // start phases 0 and 11 act as 1
        {0, 20, none(), 1.99, 60, {20, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {11, 20, none(), 1.99, 60, {20, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // a factory without a section standard: all counts 0
        {1, 100, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // past phase 9 with no sections in phase 10: the rest is not held, end 10.99
        {1, 2000, {20, 60, 80, 100, 100, 120, 120, 120, 120, 0}, 10.99, (1200 + 4800 + 7200 + 10000 + 10000 + 48000) / 840.0,
         {20, 60, 80, 100, 100, 120, 120, 120, 120, 0}},
    };
    ClientDataSet q;
    for (size_t n = 0; n < cases.size(); ++n) {
        const WalkCase& c = cases[n];
        const md::WalkResult w = md::plcWalk(c.flr, c.tr, c.lr, {});
        EXPECT_NEAR(w.tlr, c.tlr, 1e-9) << "case " << n;
        EXPECT_NEAR(w.le, c.le, 1e-9) << "case " << n;
        for (int i = 0; i < 10; ++i)
            EXPECT_NEAR(w.c[i], c.c[i], 1e-9) << "case " << n << " phase " << i + 1;

        QVariantList args{c.flr, c.tr};
        for (int i = 0; i < 10; ++i) args << c.lr[i];
        for (int i = 0; i < 10; ++i) args << QVariant(QMetaType::fromType<double>());
        if (!c.flr.isValid()) args[0] = QVariant(QMetaType::fromType<int>());
        if (!c.tr.isValid()) args[1] = QVariant(QMetaType::fromType<double>());
        for (int i = 0; i < 10; ++i)
            if (!c.lr[i].isValid()) args[2 + i] = QVariant(QMetaType::fromType<double>());
        QStringList marks;
        for (int i = 1; i <= 22; ++i) marks << QStringLiteral(":x%1").arg(i);
        q.OpenWith(QStringLiteral("select * from sp_plc_walk(") + marks.join(',') + ')', args);
        ASSERT_FALSE(q.IsEmpty());
        EXPECT_NEAR(q.FieldByName("o_tlr")->AsFloat(), c.tlr, 1e-9) << "server case " << n;
        EXPECT_NEAR(q.FieldByName("o_le")->AsFloat(), c.le, 1e-9) << "server case " << n;
        for (int i = 0; i < 10; ++i)
            EXPECT_NEAR(q.FieldByName(QStringLiteral("o_c%1").arg(i + 1))->AsFloat(), c.c[i], 1e-9) << "server case " << n;
        q.Close();
    }
}

TEST_F(PlcWalkTest, HalvesRoundToEven)
{
    for (auto [x, r] : std::vector<std::pair<double, double>>{{2.5, 2}, {3.5, 4}, {488.88, 489}, {-2.5, -2}, {0.49, 0}})
        EXPECT_EQ(md::roundEven(x), r) << x;
    EXPECT_EQ(scalar("select f_md_roundeven(2.5) from rdb$database").toDouble(), 2);
    EXPECT_EQ(scalar("select f_md_roundeven(3.5) from rdb$database").toDouble(), 4);
}
