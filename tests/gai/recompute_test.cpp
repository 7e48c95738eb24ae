// The server's recompute of a 915 ledger row: prj1, eff2 and dbl take the same
// pieces per section (exjs, else xjs), so every stored row keeps
// dbl = eff2 x 100 / eff1 whatever the GAI form (xjs) stored before.
#include "tests/gai/gaifixture.h"
#include "tests/customer/gridinput.h"

#include <iostream>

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

// Output typed into the 915 GAI form's grid, key by key: efficiency, goal and
// GAI % as the form shows them after typing equal what the next load (the
// day's regeneration) shows; eff1 is the 60 % of the QN's first phase.
TEST_F(GaiRecomputeTest, FiguresTypedOnTheFormAreTheFiguresOfTheNextLoad)
{
    makeLine(QStringLiteral("TG1"), false, kDay.addDays(-1));   // Tuesday kDay plans 20 sections
    struct Case {
        const char* name;
        QVariant xjs, exjs;
        const char* typed;
        const char* eff2;
        const char* prj1;
        const char* gai;
    };
    const QVariant none(QMetaType(QMetaType::Double));
    const Case cases[] = {
        {"xjs 20, exjs 25", 20.0, 25.0, "240", "60.00", "240", "100.00"},
        {"xjs 20, exjs 0", 20.0, 0.0, "240", "75.00", "192", "125.00"},
        {"xjs 20, no exjs", 20.0, none, "240", "75.00", "192", "125.00"},
        {"xjs 20, exjs 25, 250 pieces", 20.0, 25.0, "250", "62.50", "240", "104.17"},
    };
    std::cout << "| case | typed aqty | after typing eff2 / prj1 / GAI% | next load eff2 / prj1 / GAI% |\n"
                 "|---|---|---|---|\n";
    int seq = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++seq;
        run("delete from line_shjs");
        run("delete from tblshedule");
        addQn(QStringLiteral("TG1"), seq, 1000, 80);
        run("update tblshedule set jxjs = :x1, exjs = :x2, cfksrq = :x3, cfksjs = 0, cfwcrq = :x3, cfwcjs = 20, yzh = 0 "
            "where pline = 'TG1' and seq = :x4",
            {c.xjs, c.exjs, kDay, seq});
        row(QStringLiteral("TG1"), seq, {{"psect", 20}, {"csect", 16}, {"eff1", 60}});
        Tfrmachieving* f = open(false);
        load(f, "SL", {}, "TG1");
        ASSERT_EQ(shown(f), QStringList{QStringLiteral("TG1/%1").arg(seq)});
        DataGrid* g = f->DBGridEh1;
        const auto figures = [g] {
            const int r = g->dataSource()->DataSet()->currentRow();
            QStringList l;
            for (const char* col : {"EFF2", "PRJ1", "DBL"})
                l << g->cellText(r, g->column(QString::fromLatin1(col)).index());
            return l.join(QStringLiteral(" / "));
        };
        gridinput::typeInto(g, QStringLiteral("AQTY"), QString::fromLatin1(c.typed));
        const QString typed = figures();
        EXPECT_EQ(typed, QStringLiteral("%1 / %2 / %3").arg(c.eff2, c.prj1, c.gai));
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);   // Save
        gridinput::settle();
        load(f, "SL", {}, "TG1");
        gridinput::settle();
        ASSERT_EQ(shown(f).size(), 1);
        const QString reloaded = figures();
        EXPECT_EQ(reloaded, typed);
        std::cout << "| " << c.name << " | " << c.typed << " | " << typed.toStdString() << " | " << reloaded.toStdString()
                  << " |\n";
        UiTestUtil::closeAllForms();
    }
}

} // namespace gai_recompute_tests
