// The capacity of a plant by product and month (option 999 split by the
// projection, else by factory loading, else all to B) and the balancing rows
// of a plant and year after the aT3 moves.
#include "tests/capacity/nostyle_fixture.h"

namespace nostyle_procs_tests {
using namespace nostyletest;

class NostyleProcs : public NostyleDb {
protected:
    // m<k> and s<k> of the plant's B, K and U rows: "B|9000|3000" ...
    QStringList month(const QString& plant, int k)
    {
        return rows(QStringLiteral("select flag6, m%1, round(s%1, 2) from tbl_cap_fty_all "
                                   "where tplant = '%2' and yr = 2027 order by flag6")
                        .arg(k)
                        .arg(plant));
    }
};

TEST_F(NostyleProcs, CapacitySplitByProduct)
{
    // March: split by the projection's product shares; rows that must not
    // count: a row not selected, a null selection, another plant's row, and
    // option 3 and another plant's option 999.
    element("SL", 999, 17, 3, 10000);
    element("SL", 999, 163, 3, 2000);
    element("SL", 999, 100, 3, 4000);
    element("SL", 3, 17, 3, 99999);
    element("FJ", 999, 17, 3, 77777);
    element("SL", 999, 88, 3, 0.5);
    projection("SL", 3, "ZQAA", "B", {150, 150, 150, 150});
    projection("SL", 3, "ZQAA", "K", {50, 50, 50, 50});
    projection("SL", 3, "ZQAB", "U", {500, 0, 0, 0}, 0);
    projection("SL", 3, "ZQAC", "U", {500, 0, 0, 0}, QVariant());
    projection("KB", 3, "ZQAA", "U", {500, 0, 0, 0});
    // April: no projection, the factory loading's April weeks (another plant's do not count).
    element("SL", 999, 17, 4, 5000);
    loadingWeek("SL", "T01", 15, 4, 0, 100, 0);
    loadingWeek("SL", "T02", 15, 4, 0, 0, 300);
    loadingWeek("KB", "K01", 15, 4, 900, 0, 0);
    // May: neither, all to B. June: 5 pieces on equal shares, half to even per product.
    element("SL", 999, 17, 5, 1000);
    element("SL", 999, 17, 6, 5);
    projection("SL", 6, "ZQAA", "B", {1, 0, 0, 0});
    projection("SL", 6, "ZQAA", "K", {1, 0, 0, 0});

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        NostyleDb::run("execute procedure sp_cap_gen_ftyall('SL', 2027)");
        struct Case {
            int month;
            QStringList rows;
        };
        const Case cases[] = {
            {3, {"B|9000|3000", "K|3000|1000", "U|0|0"}},
            {4, {"B|0|0", "K|1250|0", "U|3750|0"}},
            {5, {"B|1000|0", "K|0|0", "U|0|0"}},
            {6, {"B|2|0", "K|2|0", "U|0|0"}},
            {7, {"B|0|0", "K|0|0", "U|0|0"}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.month);
            EXPECT_EQ(month("SL", c.month), c.rows);
        }
        // The year's totals; the period totals are the form's.
        EXPECT_EQ(rows("select flag6, tq, ts, tq1, ts1 from tbl_cap_fty_all where tplant = 'SL' and yr = 2027 "
                       "order by flag6"),
                  QStringList({"B|10002|3000|0|0", "K|4252|1000|0|0", "U|3750|0|0|0"}));
    }
    // Before/after: March's pieces and hours are all placed, none twice.
    EXPECT_EQ(value("select sum(m3) from tbl_cap_fty_all where tplant = 'SL' and yr = 2027").toInt(), 12000);
    EXPECT_DOUBLE_EQ(value("select sum(s3) from tbl_cap_fty_all where tplant = 'SL' and yr = 2027").toDouble(), 4000);
    // Only SL was rebuilt.
    EXPECT_EQ(value("select count(*) from tbl_cap_fty_all where tplant <> 'SL'").toInt(), 0);
}

TEST_F(NostyleProcs, CapacityWithoutOption999IsZero)
{
    NostyleDb::run("execute procedure sp_cap_gen_ftyall('KBT', 2027)");
    EXPECT_EQ(rows("select tplant, flag6, tq, ts from tbl_cap_fty_all order by flag6"),
              QStringList({"KB|B|0|0", "KB|K|0|0", "KB|U|0|0"}));
    NostyleDb::run("execute procedure sp_cap_gen_ftyall('', 2027)");
    EXPECT_EQ(value("select count(*) from tbl_cap_fty_all").toInt(), 3);
}

TEST_F(NostyleProcs, At3MovesAMonthsPiecesAhead)
{
    customer("SL", "ZQAA", "B");
    // March B: 150 a week, 40 of week 2 moved to February 2027.
    projection("SL", 3, "ZQAA", "B", {150, 150, 150, 150}, 1, 40, 2027, 2);
    // January 2028 K moves 30 into December 2027; its own pieces are 2028's.
    projection("SL", 1, "ZQAA", "K", {100, 0, 0, 0}, 1, 30, 2027, 12, 2028);
    // Rows that must not count: not selected, null selection, another plant.
    projection("SL", 4, "ZQAA", "B", {500, 0, 0, 0}, 0, 20, 2027, 3);
    projection("SL", 5, "ZQAA", "B", {500, 0, 0, 0}, QVariant());
    projection("KB", 3, "ZQAA", "B", {500, 0, 0, 0}, 1, 50, 2027, 2);
    // An older row of another plant and year stays.
    run("insert into tbl_cap_oa_proj_at3 (tplant, yr, cust, flag6, q01) values ('KB', 2026, 'ZQKB', 'B', 7)");

    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        run("execute procedure sp_cap_updoaproj_at3('SL', 2027)");
        EXPECT_EQ(rows("select grp, cust, flag6, q01, q02, q03, q04, q05, q12 from tbl_cap_oa_proj_at3 "
                       "where tplant = 'SL' order by cust, flag6"),
                  QStringList({"B|ZQAA|B|0|40|560|0|0|0", "B|ZQAA|K|0|0|0|0|0|30"}));
    }
    // Nothing lost, nothing counted twice: March's 600 are 40 + 560.
    EXPECT_EQ(value("select sum(q01 + q02 + q03 + q04 + q05 + q06 + q07 + q08 + q09 + q10 + q11 + q12) "
                    "from tbl_cap_oa_proj_at3 where tplant = 'SL' and yr = 2027 and flag6 = 'B'")
                  .toInt(),
              600);
    EXPECT_EQ(value("select q01 from tbl_cap_oa_proj_at3 where tplant = 'KB'").toInt(), 7);
    // 2028 keeps January's 100 less the 30 moved.
    run("execute procedure sp_cap_updoaproj_at3('SL', 2028)");
    EXPECT_EQ(rows("select cust, flag6, q01 from tbl_cap_oa_proj_at3 where tplant = 'SL' and yr = 2028"),
              QStringList({"ZQAA|K|70"}));
}

} // namespace nostyle_procs_tests
