// The aT3 split on the server: customer and product-class rows of the
// fixture month, the week frames at their edges, the end of the period and
// the plant key, and the by-customer projection of the same rows.
#include "tests/capacity/cwodetail_fixture.h"

namespace cwodetail_at3_tests {
using namespace cwodetail;

class CwoAt3 : public CwoDetailDb {
protected:
    QStringList bku(const char* plant, const char* d1, const char* d2)
    {
        return rows(QStringLiteral("select cust, flag60, wk1, wk2, wk3, wk4, wk5, wkn from "
                                   "sp_cap_splitat3_customer_bku('%1', date '%2', date '%3')")
                        .arg(QLatin1String(plant), QLatin1String(d1), QLatin1String(d2)));
    }
};

TEST_F(CwoAt3, At3SplitOfTheFixtureMonth)
{
    // must not count for ZQ in March: another plant, an aT3 date on April 1,
    // no T3 date, an aT3 date in February
    cwo("ZR", "ZQBK0001", "S8", "B2", 7, "03-25", "03-20", "03-15", "03-18", "W8", "R8");
    cwo("ZQ", "ZQBK0001", "S9", "B2", 9, "04-10", "04-06", "04-01", "04-03", "W9", "R9");
    cwo("ZQ", "ZQBK0001", "S9", "B2", 11, "03-25", "", "03-15", "03-18", "W9", "RA");
    cwo("ZQ", "ZQBK0001", "S9", "B2", 13, "03-25", "03-03", "02-28", "03-01", "W9", "RB");
    // a class written in lower case is its upper-case class
    cwo("ZQ", "ZQBK0001", "S9", "b1", 5, "03-25", "03-20", "03-15", "03-18", "W9", "RC");
    struct Case {
        const char* plant;
        const char* d1;
        const char* d2;
        QStringList rows;
    };
    const Case cases[] = {
        {"ZQ", "2031-03-01", "2031-04-01", {"ZQBK|B|105|0|0|0|0|-50", "ZQBK|K|0|0|0|80|0|0"}},
        // the last day as the end gives the same month
        {"ZQ", "2031-03-01", "2031-03-31", {"ZQBK|B|105|0|0|0|0|-50", "ZQBK|K|0|0|0|80|0|0"}},
        // a "+"-joined key and an empty plant take ZR's line too
        {"ZQ+ZR", "2031-03-01", "2031-04-01", {"ZQBK|B|112|0|0|0|0|-50", "ZQBK|K|0|0|0|80|0|0"}},
        {"", "2031-03-01", "2031-04-01", {"ZQBK|B|112|0|0|0|0|-50", "ZQBK|K|0|0|0|80|0|0"}},
        // April 1 alone: the end is not later than the start, so it counts
        {"ZQ", "2031-04-01", "2031-04-01", {"ZQBK|B|9|0|0|0|0|0"}},
        {"ZX", "2031-03-01", "2031-04-01", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.plant << " " << c.d1 << " " << c.d2);
        EXPECT_EQ(bku(c.plant, c.d1, c.d2), c.rows);
    }
}

TEST_F(CwoAt3, At3FramesAtTheirEdges)
{
    // plant ZP, T3 on 2031-03-30, aT3 that many days earlier (negative: later)
    struct Line {
        int advance, qty;
    };
    const Line lines[] = {{1, 1}, {7, 2}, {8, 4}, {14, 8}, {15, 16}, {21, 32}, {22, 64}, {28, 128}, {29, 256},
                          {-1, 512}, {-20, 1024}};
    const QDate t3(2031, 3, 30);
    int n = 0;
    for (const Line& l : lines)
        RunSql("insert into tbl_cap_erprwo (tplant, j_no, flag6, qty, t3dt, at3dt, rwo) "
               "values ('ZP', 'ZPAA0001', 'U1', :x1, :x2, :x3, :x4)",
               {l.qty, t3, t3.addDays(-l.advance), QStringLiteral("P%1").arg(++n)});
    // one K line of the same customer, advance 3
    RunSql("insert into tbl_cap_erprwo (tplant, j_no, flag6, qty, t3dt, at3dt) "
           "values ('ZP', 'ZPAA0002', 'K4', 2048, date '2031-03-10', date '2031-03-07')");
    EXPECT_EQ(bku("ZP", "2031-02-01", "2031-04-30"),
              QStringList({"ZPAA|K|2048|0|0|0|0|0", "ZPAA|U|3|12|48|192|256|-1536"}));
    // the simulation's projection: one row per customer over both classes
    EXPECT_EQ(rows("select cust, wk1, wk2, wk3, wk4, wk5, wk1+wk2+wk3+wk4+wk5 as wk "
                   "from sp_cap_splitat3_customer('ZP', date '2031-02-01', date '2031-04-30')"),
              QStringList({"ZPAA|2051|12|48|192|256|2559"}));
}

} // namespace cwodetail_at3_tests
