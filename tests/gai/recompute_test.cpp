// The server's recompute of a 915 ledger row: prj1, eff2 and dbl take the same
// pieces per section (exjs, else xjs), so every stored row keeps
// dbl = eff2 x 100 / eff1 whatever the GAI form (xjs) stored before.
#include "tests/gai/gaifixture.h"

namespace gai_recompute_tests {
using namespace gaitest;

class GaiRecomputeTest : public GaiTest {};

TEST_F(GaiRecomputeTest, PrjOneEffTwoAndGaiTakeThePiecesPerSectionOfTheRecompute)
{
    line(QStringLiteral("TG1"), QStringLiteral("SL"), QStringLiteral("3A"));
    struct Case {
        const char* name;
        QVariant xjs, exjs;
        double csect, aqty;
        double prj1, eff2, dbl;   // after the recompute; eff1 is the 60 % of the QN's first phase
    };
    const QVariant none(QMetaType(QMetaType::Double));
    // The GAI form stored eff2 72 (xjs 5: 36 x 100 / (10 x 5)), prj1 30 and dbl 120.
    const Case cases[] = {
        // p 8: prj1 10 x 8 x 60 % = 48, eff2 36 x 100 / 80 = 45, dbl 36 x 100 / 48 = 75 = 45 x 100 / 60
        {"exjs 8 beside xjs 5", 5.0, 8.0, 10, 36, 48, 45, 75},
        {"exjs 0: xjs", 5.0, 0.0, 10, 36, 30, 72, 120},
        {"no exjs: xjs", 5.0, none, 10, 36, 30, 72, 120},
        {"exjs 8, no output yet", 5.0, 8.0, 10, 0, 48, 0, 0},
        // no actual sections: the plan (20 x 5 x 60 %), eff2 as stored
        {"no actual sections", 5.0, 8.0, 0, 36, 60, 72, 60},
    };
    int seq = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++seq;
        addQn(QStringLiteral("TG1"), seq, 1000, 80);
        run("update tblshedule set jxjs = :x1, exjs = :x2 where pline = 'TG1' and seq = :x3", {c.xjs, c.exjs, seq});
        row(QStringLiteral("TG1"), seq, {{"psect", 20}, {"csect", c.csect}, {"aqty", c.aqty}, {"eff1", 60}, {"eff2", 72},
                                        {"xjs", 5}, {"prj1", 30}, {"dbl", 120}});
        // the QN-level chain of the ledger, then the write-back of its sums in one write
        for (const char* call : {"execute procedure SP_updlineshjs_001('TG1', :x1)",
                                 "execute procedure SP_updlineshjslst('TG1', :x1)",
                                 "execute procedure SP_updlineshjs_001('TG1', :x1, 1)"}) {
            SCOPED_TRACE(call);
            run(QString::fromLatin1(call), {seq});
            const QVariantMap r{{"prj1", value("select prj1 from line_shjs where pline = 'TG1' and seq = :x1", {seq})},
                                {"eff1", value("select eff1 from line_shjs where pline = 'TG1' and seq = :x1", {seq})},
                                {"eff2", value("select eff2 from line_shjs where pline = 'TG1' and seq = :x1", {seq})},
                                {"dbl", value("select dbl from line_shjs where pline = 'TG1' and seq = :x1", {seq})}};
            EXPECT_NEAR(r["eff1"].toDouble(), 60, 1e-9);
            EXPECT_NEAR(r["prj1"].toDouble(), c.prj1, 1e-9);
            EXPECT_NEAR(r["eff2"].toDouble(), c.eff2, 1e-9);
            if (QString::fromLatin1(call).contains("slst") || QString::fromLatin1(call).contains(", 1)")) {
                EXPECT_NEAR(r["dbl"].toDouble(), c.dbl, 1e-9);
                if (c.csect > 0) {   // the rule of every row with actual sections
                    EXPECT_NEAR(r["dbl"].toDouble(), r["eff2"].toDouble() * 100 / r["eff1"].toDouble(), 1e-9);
                }
            }
        }
    }
}

} // namespace gai_recompute_tests
