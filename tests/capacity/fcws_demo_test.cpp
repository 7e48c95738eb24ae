// The demo's worksheets of SL's "Balancing 1" of this month.
#include "tests/common/testdb.h"

#include <QDate>

namespace fcws_demo_tests {

// Checks the worksheet tables of plant SL's option 3 for the current month, reading them through
// SQL without opening a form. Expected figures come from the tables themselves, such as the number
// of weeks, so the checks follow the calendar. The stored demo data must belong to the month in
// which the test runs.
class FcwsDemo : public DbTest {};

TEST_F(FcwsDemo, WorksheetsOfSlBalancing1)
{
    const int y = QDate::currentDate().year();
    const int m = QDate::currentDate().month();
    // Puts the year and month into the SQL text before it runs, so a query can use $y and $m
    // wherever it needs them.
    auto v = [&](const char* sql) {
        return scalar(QString::fromLatin1(sql).replace(QLatin1String("$y"), QString::number(y))
                          .replace(QLatin1String("$m"), QString::number(m)));
    };
    EXPECT_EQ(v("select count(*) from tbl_cap_ftyelements_wk_dtl where tplant = 'SL' and yr = $y and m1 = $m and seq = 3 "
                "and wk = 1").toInt(),
              v("select count(*) from tblline where tplant = 'SL' and lactive = 1 and pline starting with 'T' "
                "and coalesce(trim(tshop), '') <> ''").toInt());
    EXPECT_EQ(v("select count(*) from tbl_cap_ftyelements_wk_dtl1 where tplant = 'SL' and yr = $y and m1 = $m and seq = 3 "
                "and wk = 1").toInt(), 1);
    const int weeks = v("select count(*) from tbl_cap_wkno_new where yr = $y and m1 = $m and wkno > 0").toInt();
    // Three rows are expected per numbered week: 15 in a month of five weeks.
    EXPECT_EQ(v("select count(*) from tbl_cap_ftyelements_wksheet_new where tplant = 'SL' and yr = $y and m1 = $m "
                "and seq = 3").toInt(), 3 * weeks);
    // The inner select's order fixes the order of the joined list. With five weeks the B total is
    // 2500.
    EXPECT_EQ(v("select list(scode || '/' || flag6 || '/' || cast(ttl as integer), ',') from "
                "(select scode, flag6, ttl from tbl_cap_ftyelements_wk_sub where tplant = 'SL' and yr = $y and m1 = $m "
                "and seq = 3 order by seq1, flag6)").toString(),
              QStringLiteral("SC/B/%1,SC/K/0,SC/U/0").arg(500 * weeks));
    // Element 160 carries the B pieces: month and weeks.
    EXPECT_EQ(v("select coalesce(w1, 0) + coalesce(w2, 0) + coalesce(w3, 0) + coalesce(w4, 0) + coalesce(w5, 0) "
                "+ coalesce(w6, 0) from tbl_cap_ftyelements_wk where tplant = 'SL' and yr = $y and m1 = $m and seq = 3 "
                "and seq1 = 160").toInt(), 500 * weeks);
    // Only the month's column name goes in through arg; v still fills in $y.
    EXPECT_EQ(v(QStringLiteral("select m%1 from tbl_cap_ftyelements where tplant = 'SL' and yr = $y and seq = 3 "
                               "and seq1 = 160").arg(m).toLatin1().constData()).toInt(), 500 * weeks);
}

} // namespace fcws_demo_tests
