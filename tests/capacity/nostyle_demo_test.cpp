// The demo of the monthly setting: progress statuses of the SL customers, this
// year's SL lock rows with last month locked for one customer, option-999
// capacity of FJ beside the engine's SL sheet; a second run changes nothing.
#include "tests/capacity/nostyle_fixture.h"

#include "platform/data/schemainstaller.h"

#include <QDate>

namespace nostyle_demo_tests {

// Builds on DbTest rather than NostyleDb, whose SetUp deletes the status and lock rows this test
// has to find.
class NostyleDemo : public DbTest {
protected:
    static QStringList rows(const QString& sql) { return nostyletest::sqlRows(sql); }
    void runDemoAgain()
    {
        // Only the scripts with this name prefix run again, statement by statement, on top of the
        // rows they already left.
        for (const SchemaInstaller::Script& s : SchemaInstaller::scripts(QStringLiteral(":/demo"), false))
            if (s.name.startsWith(QLatin1String("99v_nostyle")))
                for (const QString& st : SchemaInstaller::splitStatements(s.text))
                    exec(st);
    }
};

TEST_F(NostyleDemo, StatusesLocksAndCapacityOnce)
{
    const int y = QDate::currentDate().year();
    // January has no earlier month in the year, so it stays at 1; in July this gives 6.
    const int last = std::max(QDate::currentDate().month() - 1, 1);
    const QString yr = QString::number(y);
    // Each query has a fixed order, because the snapshots are compared row by row as text.
    const QStringList sheets = {"select tplant, seq1, m1, m12 from tbl_cap_ftyelements where yr = " + yr +
                                " and seq = 999 and tplant in ('SL', 'FJ') and seq1 in (17, 100, 163) order by 1, 2",
                                "select tplant, cust, seq1, sel, sdesc1 from tbl_cap_custstatus order by 1, 2, 3",
                                "select * from tbl_cap_oa_lock where yr = " + yr + " order by tplant, cust"};
    QList<QStringList> before;
    for (const QString& q : sheets)
        before << rows(q);

    EXPECT_EQ(rows("select seq1, m3 from tbl_cap_ftyelements where tplant = 'FJ' and yr = " + yr +
                   " and seq = 999 order by seq1"),
              QStringList({"17|20000", "100|9000", "163|1500"}));
    // SL keeps the engine's sheet.
    EXPECT_EQ(scalar("select count(*) from tbl_cap_ftyelements where tplant = 'SL' and yr = " + yr + " and seq = 999")
                  .toInt(),
              51);
    // Distinct folds the customers together, so one customer with a different text for a status
    // would add a fourth row.
    EXPECT_EQ(rows("select distinct seq1, sdesc1 from tbl_cap_custstatus where tplant = 'SL' and seq1 > 0 order by 1"),
              QStringList({"1|OA confirmed", "2|Pending OA", "3|Forecast"}));
    EXPECT_GT(scalar("select count(*) from tbl_cap_oa_lock where tplant = 'SL' and yr = " + yr).toInt(), 1);
    // The month is padded to two digits to form the column name, 6 giving lck06. With several rows
    // required above, a count of 1 means the other customers are not locked in that month.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tbl_cap_oa_lock where tplant = 'SL' and yr = %1 and lck%2 = 1")
                         .arg(y)
                         .arg(last, 2, 10, QLatin1Char('0')))
                  .toInt(),
              1);

    runDemoAgain();
    // A row inserted twice lengthens its list and a reset value alters it, so either fails here.
    for (int i = 0; i < sheets.size(); ++i)
        EXPECT_EQ(rows(sheets[i]), before[i]) << sheets[i].toStdString();
}

} // namespace nostyle_demo_tests
