// The budget and amendment generators and the value report's rows, with the
// rows that must not count beside the ones that do.
#include "tests/capacity/budget_fixture.h"

using BudgetProcs = BudgetTest;

namespace {
// ZQAB (division A) has two customer codes; ZQXX is inactive; ZQAB's March
// B row carries the prices and SAH, a deselected May row and another plant's
// March row must be ignored.
void budgetCase()
{
    BudgetTest::customer("SL", "ZQAB", "ZQAB", "A");
    BudgetTest::customer("SL", "ZQAC", "ZQAB", "A");
    BudgetTest::customer("SL", "ZQXX", "ZQXX", "A", 0);
    BudgetTest::oaWeek("ZQAB", 7, 2, 1000);     // Feb from the default projection
    BudgetTest::oaWeek("ZQAB", 12, 3, 450);     // March: the projection wins
    BudgetTest::oaWeek("ZQAB", 16, 4, 300);     // April from the default projection
    BudgetTest::proj("ZQAB", "B", 3, 600, 0.4, 12.5, 13);
    BudgetTest::proj("ZQAB", "B", 5, 999, 0.5, 20, 0, 0);        // sel 0
    BudgetTest::proj("ZQAB", "B", 3, 777, 0.5, 20, 0, 1, "KB");  // another plant
}
}

TEST_F(BudgetProcs, BudgetFromProjectionAndDefaults)
{
    budgetCase();
    for (int run = 0; run < 2; ++run) {
        RunSql("execute procedure sp_cap_genoabudget('SL', 2027)");
        // Only active customer codes, three products each; ZQAC's row holds nothing (not counted twice).
        EXPECT_EQ(rows("select cust1, flag6, grp, cust from tbl_cap_oa_budget where bi = 'B' and ver = 0 order by cust1, flag6"),
                  QStringList({"ZQAB|B|A|ZQAB", "ZQAB|K|A|ZQAB", "ZQAB|U|A|ZQAB", "ZQAC|B|A|ZQAB", "ZQAC|K|A|ZQAB",
                               "ZQAC|U|A|ZQAB"}))
            << run;
        struct Case {
            const char* what;
            const char* sql;
            double expected;
        } cases[] = {
            {"q02 default", "q02", 1000}, {"q03 projection", "q03", 600}, {"q04 default", "q04", 300},
            {"q05 deselected", "q05", 0}, {"u03 upx_a", "u03", 13},       {"s03 sah0", "s03", 0.4},
            {"u02 none", "u02", 0},       {"tu", "tu", 7800},
        };
        for (const Case& c : cases)
            EXPECT_DOUBLE_EQ(num(QStringLiteral("select %1 from tbl_cap_oa_budget where cust1 = 'ZQAB' and flag6 = 'B' and bi = 'B'")
                                     .arg(QLatin1String(c.sql))),
                             c.expected)
                << c.what << " run " << run;
        // Sums over every row: nothing counted twice.
        EXPECT_DOUBLE_EQ(num("select sum(q02 + q03 + q04 + q05) from tbl_cap_oa_budget where tplant = 'SL'"), 1900);
    }
}

// Typed budget figures survive a second generation; an amendment copies them.
TEST_F(BudgetProcs, AmendmentsNumberAndCopy)
{
    budgetCase();
    RunSql("execute procedure sp_cap_genoabudget('SL', 2027)");
    RunSql("update tbl_cap_oa_budget set q06 = 55 where cust1 = 'ZQAB' and flag6 = 'K'");
    RunSql("execute procedure sp_cap_genoabudget('SL', 2027)");
    EXPECT_DOUBLE_EQ(num("select q06 from tbl_cap_oa_budget where cust1 = 'ZQAB' and flag6 = 'K' and bi = 'B'"), 55);

    RunSql("execute procedure sp_cap_genoainterim('SL', 2027)");
    RunSql("execute procedure sp_cap_genoainterim('SL', 2027)");
    EXPECT_EQ(rows("select ver, dt, remarks from tbl_cap_oa_budget_notepad where bi = 'I'"),
              QStringList({QStringLiteral("1|%1|").arg(QDate::currentDate().toString(Qt::ISODate))}));
    EXPECT_DOUBLE_EQ(num("select count(*) from tbl_cap_oa_budget where bi = 'I' and ver = 1"), 6);
    RunSql("update tbl_cap_oa_budget set q06 = 66 where bi = 'I' and ver = 1 and cust1 = 'ZQAB' and flag6 = 'K'");
    // A budget key the amendment lacks is added to it, the others kept.
    customer("SL", "ZQDD", "ZQDD", "B");
    RunSql("execute procedure sp_cap_genoabudget('SL', 2027)");
    RunSql("execute procedure sp_cap_genoainterim('SL', 2027)");
    EXPECT_DOUBLE_EQ(num("select count(*) from tbl_cap_oa_budget where bi = 'I' and ver = 1"), 9);

    RunSql("execute procedure sp_cap_genoainterim_newver('SL', 2027)");
    EXPECT_EQ(rows("select ver from tbl_cap_oa_budget_notepad where bi = 'I' order by ver"), QStringList({"1", "2"}));
    EXPECT_DOUBLE_EQ(num("select count(*) from tbl_cap_oa_budget where bi = 'I' and ver = 2"), 9);
    // Copied from amendment 1, not from the budget.
    EXPECT_DOUBLE_EQ(num("select q06 from tbl_cap_oa_budget where bi = 'I' and ver = 2 and cust1 = 'ZQAB' and flag6 = 'K'"), 66);
    // The budget itself is untouched.
    EXPECT_DOUBLE_EQ(num("select count(*) from tbl_cap_oa_budget where bi = 'B'"), 9);
}


TEST_F(BudgetProcs, ValueRowsCmAndHours)
{
    valueCase();
    const QDateTime tm(QDate(2027, 1, 5), QTime(10, 0));
    for (int run = 0; run < 2; ++run)
        RunSql("execute procedure sp_cap_genoavaluesah(:x1, 'SL', 2027)", {tm});
    auto at = [&](const char* col, int qt, int seq, int seq1) {
        return num(QStringLiteral("select %1 from tbl_cap_oa_valuesah where tm = :x1 and qt = :x2 and seq = :x3 and seq1 = :x4")
                       .arg(QLatin1String(col)),
                   {tm, qt, seq, seq1});
    };
    struct Case {
        const char* what;
        const char* col;
        int qt, seq, seq1;
        double expected;
    } cases[] = {
        {"March projection B", "q3", 1, 1, 1, 600},
        {"March projection total (K deselected)", "q3", 1, 1, 4, 600},
        {"March projection value", "tu3", 1, 1, 1, 7800},
        {"March projection hours", "tsah3", 1, 1, 1, 240},
        {"March CWO B", "q3", 1, 2, 1, 450},
        {"March CWO hours", "tsah3", 1, 2, 1, 180},
        {"March CWO SAH w/ave", "sah3", 1, 2, 1, 0.4},
        {"Q1 CWO total", "tq", 1, 2, 4, 450},
        {"Q4 CWO total", "tq", 4, 2, 4, 1000},
        {"1st half CWO", "q3", 6, 2, 4, 450},
        {"year CWO", "q3", 8, 2, 4, 1450},
        {"year projection hours", "tsah3", 8, 1, 4, 240},
        {"CM % March qty", "q3", 19, 1, 1, 75},
        {"CM % March value", "tu3", 19, 1, 1, 75},
        {"CM % Jan (no projection)", "q1", 19, 1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(at(c.col, c.qt, c.seq, c.seq1), c.expected, 1e-9) << c.what;
    EXPECT_NEAR(at("tq", 19, 1, 1), 241.6666667, 1e-6);
    EXPECT_EQ(rows("select qt, count(*) from tbl_cap_oa_valuesah where tm = :x1 group by qt order by qt", {tm}),
              QStringList({"1|12", "2|12", "3|12", "4|12", "6|12", "7|12", "8|12", "19|4"}));
    // The summary: March and the year of CWO pieces.
    EXPECT_EQ(rows("select m3, q1, q4, ttl from tbl_cap_oa_valuesah3 where tm = :x1 and qt = 1 and seq = 8", {tm}),
              QStringList({"450|450|1000|1450"}));
    // A year without any figure leaves no rows.
    RunSql("execute procedure sp_cap_genoavaluesah(:x1, 'SL', 2029)", {tm.addSecs(1)});
    EXPECT_DOUBLE_EQ(num("select count(*) from tbl_cap_oa_valuesah where tm = :x1", {tm.addSecs(1)}), 0);
}
