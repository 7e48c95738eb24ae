// The demo of the classic weekly reports: this month's orders of DADU give
// the group plan a month with all five statuses and the performance its
// shipped order; loading the script again changes nothing.
#include "tests/common/testdb.h"

#include "platform/data/schemainstaller.h"

#include <QDate>
#include <QDateTime>
#include <QFile>

class ClassicRptDemo : public DbTest {};

TEST_F(ClassicRptDemo, AMonthWithEveryStatus)
{
    const QDate d0 = QDate::currentDate().addDays(1 - QDate::currentDate().day());
    const QDate d1 = d0.addMonths(1).addDays(-1);
    const QDateTime stamp = QDateTime::currentDateTime();
    exec(QStringLiteral("execute procedure sp_gengrpplan('%1', 'SL', '%2', '%3', 'A', 'DADU', '3')")
             .arg(stamp.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")), d0.toString(Qt::ISODate), d1.toString(Qt::ISODate)));
    const QString ts = stamp.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    // The four started orders are the demo's own; other demos add DADU orders without a QN to the
    // not-started row, so that row holds at least the demo's fifth order (1,800 pieces, 150 dozen).
    EXPECT_EQ(rows(QStringLiteral("select flag, sum(qty) from grpplan_tmp_x where dt = '%1' and flag <> '' "
                                  "group by flag").arg(ts)),
              (QStringList{QStringLiteral("1|130"), QStringLiteral("S|70"), QStringLiteral("W|110"), QStringLiteral("X|90")}));
    EXPECT_GE(SqlValue(QStringLiteral("select sum(qty) from grpplan_tmp_x where dt = '%1' and flag = ''").arg(ts)).toDouble(),
              150.0);
    exec(QStringLiteral("execute procedure sp_gengrpper('%1', 'SL', '%2', '%3', 'A', 'DADU')")
             .arg(ts, d0.toString(Qt::ISODate), d1.toString(Qt::ISODate)));
    // Rows by ex-factory round: the demo's shipped QN (840 pieces, 70 dozen on
    // day 11) among every round of the customer's SL QNs in the month.
    EXPECT_GE(SqlValue(QStringLiteral("select sum(qty) from tmp_grpper where dt = '%1' and flag = 'S' and pd8 = '%2'")
                           .arg(ts, d0.addDays(10).toString(Qt::ISODate)))
                  .toDouble(),
              70.0);
    EXPECT_NEAR(SqlValue(QStringLiteral("select sum(qty) from tmp_grpper where dt = '%1'").arg(ts)).toDouble(),
                SqlValue(QStringLiteral("select sum(r.qty) / 12e0 from sp_lwo_exfty_rounds('%1', '%2') r "
                                        "join tblshedule q on q.pline = r.pline and q.seq = r.seq "
                                        "where q.tplant = 'SL' and q.j_no starting with 'DADU'")
                             .arg(d0.toString(Qt::ISODate), d1.toString(Qt::ISODate)))
                    .toDouble(),
                1e-9);

    auto dump = [this] {
        QStringList out;
        for (const char* t : {"tbl_erpsop", "tbl_erprwo", "tbl_erpwo", "cust_plan"})
            out << rows(QStringLiteral("select * from %1 order by 1, 2, 3").arg(QLatin1String(t)));
        out << rows(QStringLiteral("select pline, seq, j2_job from tblshedule order by 1, 2"));
        return out;
    };
    const QStringList before = dump();
    QFile f(QStringLiteral(":/demo/9a8_classicrpt.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QString& st : SchemaInstaller::splitStatements(QString::fromUtf8(f.readAll())))
        exec(st);
    EXPECT_EQ(dump(), before);
}
