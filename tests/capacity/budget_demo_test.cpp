// The demo of the sales budget: SL's budget of this year generated, amendment
// 1 with its note and amendment 2; loading the script again changes nothing,
// and the value report of the year has rows.
#include "tests/common/testdb.h"

#include "platform/data/schemainstaller.h"

#include <QDate>
#include <QDateTime>
#include <QFile>

class BudgetDemo : public DbTest {
protected:
    // Both budget tables go into one list, ordered by their first four columns, because a select
    // without an order may return the same data in another sequence and fail the comparison.
    QStringList budgetDump()
    {
        QStringList out;
        for (const char* t : {"tbl_cap_oa_budget", "tbl_cap_oa_budget_notepad"})
            out << rows(QStringLiteral("select * from %1 order by 1, 2, 3, 4").arg(QLatin1String(t)));
        return out;
    }
};

TEST_F(BudgetDemo, MadeOnceAndAgainUnchanged)
{
    const int y = QDate::currentDate().year();
    // A key is a distinct pair of grp and cust that is active for SL with neither part empty; two
    // cust_exfty rows with the same pair count once.
    const int keys = SqlValue(QStringLiteral("select count(*) from (select distinct grp, cust from cust_exfty where tplant = 'SL' "
                                             "and act = 1 and grp > '' and cust > '')")).toInt();
    // Without this check an empty customer list would make 3 * keys zero, and empty budget tables
    // would pass.
    EXPECT_GT(keys, 1);
    // Three rows are due for each key, so 4 keys need 12 in the budget (bi 'B') and 12 again in
    // either amendment (bi 'I').
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from tbl_cap_oa_budget where tplant = 'SL' and yr = :x1 and bi = 'B'"), {y})
                  .toInt(),
              3 * keys);
    for (int ver : {1, 2})
        EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from tbl_cap_oa_budget where tplant = 'SL' and yr = :x1 and bi = 'I' "
                                          "and ver = :x2"),
                           {y, ver})
                      .toInt(),
                  3 * keys)
            << ver;
    EXPECT_EQ(SqlValue(QStringLiteral("select remarks from tbl_cap_oa_budget_notepad where tplant = 'SL' and yr = :x1 and ver = 1"),
                       {y})
                  .toString(),
              QStringLiteral("First revision after the spring price review."));

    // Taken before the script runs here, so a doubled row or an overwritten note shows up as a
    // difference.
    const QStringList before = budgetDump();
    QFile f(QStringLiteral(":/demo/99y_budget.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QString& st : SchemaInstaller::splitStatements(QString::fromUtf8(f.readAll())))
        exec(st);
    EXPECT_EQ(budgetDump(), before);

    const QDateTime tm = QDateTime::currentDateTime();
    exec(QStringLiteral("execute procedure sp_cap_genoavaluesah('%1', 'SL', %2)")
             .arg(tm.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))
             .arg(y));
    // Counts by year and plant, not by the time handed to the procedure.
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from tbl_cap_oa_valuesah where yr = :x1 and tplant = 'SL'"), {y}).toInt(), 88);
}
