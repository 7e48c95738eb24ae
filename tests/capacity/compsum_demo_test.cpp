// The demo of the comparison summaries and SO-issue checks: customer groups,
// twelve RWO lines with T3 and aT3 (some moving into the month before), the
// RAZI split and SL's option "Execution"; loading the script again changes
// nothing.
#include "tests/common/testdb.h"

#include "platform/data/schemainstaller.h"

#include <QFile>

// Checks the demo rows already in the database when the test starts, first by counts and single
// cells, then by running the script once more. dump() flattens the tables into one list of
// strings, so comparing the lists from before and after shows rows added, lost or altered.
class CompSumDemo : public DbTest {
protected:
    QStringList dump()
    {
        QStringList out;
        for (const char* t : {"tbl_cap_custgrp", "tbl_erpsop", "tbl_erpwo", "tbl_erprwo", "tbl_erpsop_rwo", "tbl_erpstylecat"})
            out << rows(QStringLiteral("select * from %1 order by 1, 2").arg(QLatin1String(t)));
        // Only SL's rows and these five columns enter the comparison.
        out << rows(QStringLiteral("select seq, sdesc, seq1, m1, m12 from tbl_cap_ftyelements where tplant = 'SL' order by 1, 3"));
        return out;
    }
};

TEST_F(CompSumDemo, MadeOnceAndAgainUnchanged)
{
    // Groups are counted by four-character prefix, so pgrp values that share their first four
    // characters count once.
    EXPECT_EQ(SqlValue("select count(*) from tbl_cap_custgrp").toInt(),
              SqlValue("select count(distinct substring(pgrp from 1 for 4)) from cust_exfty where act = 1 and pgrp > ''").toInt());
    EXPECT_EQ(SqlValue("select cust from tbl_cap_custgrp where j_no = 'RAZI'").toString(), QStringLiteral("RAZI"));
    EXPECT_EQ(SqlValue("select count(*) from tbl_erprwo where t3 is not null and at3 is not null").toInt(), 12);
    // Of the twelve lines, 1 to 11 may change month: 0 or 12 would leave one of the two cases
    // without a row.
    const int moved = SqlValue("select count(*) from tbl_erprwo where f_month(at3) <> f_month(t3)").toInt();
    EXPECT_GT(moved, 0);
    EXPECT_LT(moved, 12);
    EXPECT_GT(SqlValue("select count(*) from tbl_erpsop_rwo s join tbl_erpsop o on o.sopno = s.sopno where o.customer = 'RAZI'").toInt(), 0);
    // The lowest seq of the option equals the highest below 998, so it comes last.
    EXPECT_EQ(SqlValue("select min(seq) from tbl_cap_ftyelements where tplant = 'SL' and sdesc = 'Execution'").toInt(),
              SqlValue("select max(seq) from tbl_cap_ftyelements where tplant = 'SL' and seq < 998").toInt());
    EXPECT_EQ(SqlValue("select count(*) from tbl_cap_ftyelements where tplant = 'SL' and sdesc = 'Execution'").toInt(),
              SqlValue("select count(*) from tbl_cap_ftyelements where tplant = 'SL' and seq = 999 and yr = extract(year from current_date)").toInt());

    const QStringList before = dump();
    QFile f(QStringLiteral(":/demo/9a5_compsum.sql"));
    // Stops here if the script can't be opened; otherwise no statement would run and the
    // comparison below would pass without testing anything.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QString& st : SchemaInstaller::splitStatements(QString::fromUtf8(f.readAll())))
        exec(st);
    EXPECT_EQ(dump(), before);
}
