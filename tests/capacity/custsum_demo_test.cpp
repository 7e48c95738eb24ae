// The demo of the customer sales order summary: projection and CWO rows of
// divisions A-D for SL and CL this year; loading the script again changes
// nothing, and every option's build has rows for both plants.
#include "tests/common/testdb.h"

#include "capacity/custsum/custsum_sql.h"
#include "platform/data/schemainstaller.h"

#include <QDate>
#include <QDateTime>
#include <QFile>

class CustSumDemo : public DbTest {
protected:
    QStringList dump()
    {
        return rows(QStringLiteral("select tplant, cust, m1, mttl, woff, a03 from tbl_cap_oa_proj where flag6 = 'U' "
                                   "order by 1, 2, 3"))
               + rows(QStringLiteral("select tplant, customer, j2_job, qty from tbl_cap_erprwo where j2_job starting 'CS' "
                                     "order by 3"));
    }
};

TEST_F(CustSumDemo, MadeOnceAndEveryOptionPrints)
{
    const int y = QDate::currentDate().year();
    // CL: a division for each active customer the demo has
    const int customers = scalar(QStringLiteral("select count(distinct pgrp) from cust_exfty where act = 1 and pgrp > ''")).toInt();
    EXPECT_GE(scalar(QStringLiteral("select count(distinct grp) from tbl_cap_oa_proj where flag6 = 'U' and yr = %1 and "
                                    "tplant = 'CL'")
                         .arg(y))
                  .toInt(),
              std::min(customers, 3));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tbl_cap_oa_proj where flag6 = 'U' and tplant = 'SL'")).toInt(), 0);
    const QStringList before = dump();
    QFile f(QStringLiteral(":/demo/9a6_custsum.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QString& st : SchemaInstaller::splitStatements(QString::fromUtf8(f.readAll())))
        exec(st);
    EXPECT_EQ(dump(), before);

    int n = 0;
    for (const char* build : {"build1", "build2", "build3", "build4", "build5", "build6", "build7", "build8", "build9",
                              "build10", "build11", "build12", "buildValue", "buildFw"}) {
        const QDateTime tm(QDate(2031, 3, 1), QTime(8, 0, ++n));
        for (const SqlText& t : custsum_sql::texts)
            if (QString::fromUtf8(t.name.data(), qsizetype(t.name.size())) == QLatin1String(build))
                RunSql(t.str(), {tm, y, QStringLiteral("0")});
        const char* table = QLatin1String(build) == QLatin1String("build12") ? "tbl_cap_custqty_lvl" : "tbl_cap_custqty";
        EXPECT_EQ(rows(QStringLiteral("select distinct tplant from %1 where tm = timestamp '%2' and ttl > 0 "
                                      "and tplant in ('SL', 'CL') order by 1")
                           .arg(QLatin1String(table), tm.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))),
                  // SL's one aT3 move is covered by its aT3 CWO: no outstanding of the moves there
                  (QLatin1String(build) == QLatin1String("build10") ? QStringList{"CL"} : QStringList{"CL", "SL"}))
            << build;
    }
}
