// The demo of the factory simulation: the SL+FJ region of this year and SL's
// last version are there; loading the script again changes nothing.
#include "tests/capacity/simulation_fixture.h"

#include "platform/data/schemainstaller.h"

#include <QDate>
#include <QFile>

using SimulationDemo = simulationtest::SimulationDb;

// Counts the rows the demo data holds for the current year, then runs the embedded script a second
// time and compares the three capacity tables before and after. The counts come first, since an
// unchanged but empty set of tables would also pass the comparison.
TEST_F(SimulationDemo, RegionAndLastVersionOnceAndAgainUnchanged)
{
    const int y = QDate::currentDate().year();
    // The sorted queries give a stable row order for the list comparison; the last-version query
    // can do without, as that table is expected to hold one row for the year.
    auto dump = [&] {
        return rows(QStringLiteral("select tplant, seq, seq1, m1, m6, m12, ttl from tbl_cap_ftyelements_slfj where yr = %1 "
                                   "order by 1, 2, 3").arg(y))
               + rows(QStringLiteral("select tplant, seq1, m1, m6, m12 from tbl_cap_ftyelements where yr = %1 and seq = -1 "
                                     "order by 1, 2").arg(y))
               + rows(QStringLiteral("select * from tbl_cap_lastversion where yr = %1").arg(y));
    };
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tbl_cap_ftyelements_slfj where tplant = 'SL+FJ' and yr = %1 "
                                    "and seq = 999").arg(y)).toInt(),
              scalar("select count(*) from tbl_cap_element").toInt());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tbl_cap_ftyelements where tplant = 'SL' and yr = %1 and seq = -1")
                         .arg(y)).toInt(),
              scalar(QStringLiteral("select count(*) from tbl_cap_ftyelements where tplant = 'SL' and yr = %1 and seq = 999")
                         .arg(y)).toInt());
    // Without this, the equality above would also hold as 0 = 0.
    EXPECT_GT(scalar(QStringLiteral("select count(*) from tbl_cap_ftyelements where tplant = 'SL' and yr = %1 and seq = -1")
                         .arg(y)).toInt(), 0);
    EXPECT_EQ(rows(QStringLiteral("select tplant, usr from tbl_cap_lastversion where yr = %1").arg(y)),
              QStringList({"SL|ADMIN"}));
    // Taken before the replay, because the script writes to the tables being compared.
    const QStringList before = dump();
    QFile f(QStringLiteral(":/demo/9a3_simulation.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QString& st : SchemaInstaller::splitStatements(QString::fromUtf8(f.readAll())))
        exec(st);
    EXPECT_EQ(dump(), before);
}
