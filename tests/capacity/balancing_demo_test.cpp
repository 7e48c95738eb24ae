// The demo's balancing sheets of SL and KB for this year.
#include "tests/common/testdb.h"

#include <QDate>

namespace balancing_demo_tests {

// Reads the stored balancing rows of two plants for the current year and month and compares them
// with fixed expectations. The test runs no build procedure itself, so the rows must already be in
// the database.
class BalancingDemo : public DbTest {};

TEST_F(BalancingDemo, SheetsOfSlAndKbForThisYear)
{
    const int y = QDate::currentDate().year();
    const int m = QDate::currentDate().month();
    for (const char* p : {"SL", "KB"}) {
        SCOPED_TRACE(p);
        // $p the plant, $y the year.
        auto v = [&](QString sql) {
            // sql is the lambda's own copy, so both placeholders can be replaced in place; arg has
            // filled %1 and %2 before the call.
            return scalar(sql.replace(QLatin1String("$p"), QLatin1String(p)).replace(QLatin1String("$y"), QString::number(y)));
        };
        for (int seq : {1, 3, 4, 999, -888, -333, -666})
            EXPECT_EQ(v(QStringLiteral("select count(*) from tbl_cap_ftyelements where tplant = '$p' and yr = $y and seq = %1")
                            .arg(seq)).toInt(), 51) << seq;
        // Another option stamped with this month in fmn under a different sdesc would lengthen the
        // list and fail the comparison.
        EXPECT_EQ(v(QStringLiteral("select list(distinct sdesc) from tbl_cap_ftyelements where tplant = '$p' and yr = $y "
                                   "and fmn = %1").arg(m)).toString(), "Balancing 1,Balancing 2");
        EXPECT_EQ(v(QStringLiteral("select sb%1 from tbl_cap_sb where tplant = '$p' and yr = $y").arg(m)).toString(), "Chn-003");
        EXPECT_EQ(v(QStringLiteral("select seq from tbl_cap_ftyelements_bg where tplant = '$p' and yr = $y and m1 = %1").arg(m))
                      .toInt(), 3);
        // The chosen option's month is the current status and the budget.
        const QString e4 = QStringLiteral("select m%1 from tbl_cap_ftyelements where tplant = '$p' and yr = $y "
                                          "and seq = %2 and seq1 = 4");
        // Option 3 is the yardstick for element 4: 999 and -666 must hold exactly its figure,
        // while option 4 must lie above it.
        EXPECT_EQ(v(e4.arg(m).arg(999)).toDouble(), v(e4.arg(m).arg(3)).toDouble());
        EXPECT_EQ(v(e4.arg(m).arg(-666)).toDouble(), v(e4.arg(m).arg(3)).toDouble());
        EXPECT_GT(v(e4.arg(m).arg(4)).toDouble(), v(e4.arg(m).arg(3)).toDouble());
        EXPECT_GT(v(QStringLiteral("select onhand_wf from tbl_cap_onhandwf where tplant = '$p'")).toDouble(), 0);
    }
}

} // namespace balancing_demo_tests
