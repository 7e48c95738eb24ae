// The demo of the simulation prints: SL's current status differs from its
// last version in March CU %, and this year's CWO rows carry aT3 advances of
// 3, 10, 20 and 35 days; loading the script again changes nothing.
#include "tests/capacity/simprint_fixture.h"

#include "platform/data/schemainstaller.h"

#include <QDate>
#include <QFile>

using SimPrintDemo = simprinttest::SimPrintDb;

TEST_F(SimPrintDemo, ChangedInputAndAdvances)
{
    const int y = QDate::currentDate().year();
    ASSERT_EQ(scalar(QStringLiteral("select count(*) from tbl_cap_lastversion where tplant = 'SL' and yr = %1 and seq = -1")
                         .arg(y))
                  .toInt(),
              1);
    EXPECT_DOUBLE_EQ(value("m3", "SL", 999, 89, y), 95);
    EXPECT_DOUBLE_EQ(value("m3", "SL", -1, 89, y), 97);
    EXPECT_EQ(rows(QStringLiteral("select datediff(day from at3dt to t3dt), cast(qty as integer) from tbl_cap_erprwo "
                                  "where j2_job starting with 'CW9A9' and f_year(t3dt) = %1 order by 1")
                       .arg(y)),
              (QStringList{"3|100", "10|200", "20|300", "35|400"}));
    // The data change shows the typed input.
    run(QStringLiteral("sp_cap_gendatachange('SL', %1)").arg(y));
    EXPECT_DOUBLE_EQ(value("m3", "SL", -999, 89, y), -2);

    auto dump = [this] {
        return rows("select * from tbl_cap_erprwo order by rwo")
               + rows("select tplant, yr, m1, seq, seq1, w1, w2, w3, w4, w5, w6 from tbl_cap_ftyelements_wk "
                      "where seq = 1 order by 1, 2, 3, 4, 5");
    };
    const QStringList before = dump();
    QFile f(QStringLiteral(":/demo/9a9_simprint.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QString& st : SchemaInstaller::splitStatements(QString::fromUtf8(f.readAll())))
        exec(st);
    EXPECT_EQ(dump(), before);
}
