// The demo of the default projection: SL's customers generated for this
// year, prices on DADU and RAZI, a confirmation, the customer sequence and
// bookings; loading the script again changes nothing.
#include "tests/common/testdb.h"

#include "platform/data/schemainstaller.h"

#include <QDate>
#include <QFile>

// Holds the snapshot helper for the check that a second run of the demo script leaves the same
// rows.
class OaDemo : public DbTest {
protected:
    // Puts the rows of five tables into one list. The fixed table order and the sort on the first
    // two columns let two calls be compared line by line.
    QStringList dump()
    {
        QStringList out;
        for (const char* t : {"tbl_cap_oa", "tbl_cap_oa_book1", "tbl_cap_oa_book2", "tbl_cap_oafty_custseq", "tbl_cap_loggdt"})
            out << rows(QStringLiteral("select * from %1 order by 1, 2").arg(QLatin1String(t)));
        return out;
    }
};

TEST_F(OaDemo, MadeOnceAndAgainUnchanged)
{
    const int y = QDate::currentDate().year();
    // Both counts below are measured against this one. The test pgrp > '' drops blank codes and
    // nulls alike.
    const int customers = SqlValue(QStringLiteral("select count(distinct pgrp) from cust_exfty where tplant = 'SL' and act = 1 "
                                                  "and pgrp > ''")).toInt();
    EXPECT_GT(customers, 1);
    // One row per customer and week, so two customers would give 106.
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from tbl_cap_oa where tplant = 'SL' and yr = :x1"), {y}).toInt(),
              53 * customers);
    EXPECT_GT(SqlValue(QStringLiteral("select sum(tprc) from tbl_cap_oa where cust = 'DADU' and yr = :x1"), {y}).toDouble(), 0);
    EXPECT_GT(SqlValue(QStringLiteral("select count(*) from tbl_cap_oa_book2 where tqty > 0")).toInt(), 0);
    EXPECT_GT(SqlValue(QStringLiteral("select count(*) from tbl_cap_oa_book1 where tqty > 0")).toInt(), 0);
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from tbl_cap_oafty_custseq where tplant = 'SL'")).toInt(), customers);
    EXPECT_FALSE(SqlValue(QStringLiteral("select oadt from tbl_cap_loggdt")).isNull());

    const QStringList before = dump();
    // The script is read from the Qt resources and run one statement at a time.
    QFile f(QStringLiteral(":/demo/99w_oa.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QString& st : SchemaInstaller::splitStatements(QString::fromUtf8(f.readAll())))
        exec(st);
    // Whole rows are compared, seq included, so rows deleted and inserted again under new numbers
    // would fail here.
    EXPECT_EQ(dump(), before);
}
