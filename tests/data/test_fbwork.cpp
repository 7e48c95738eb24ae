// Kept statements through the client library and units of work: the same
// values as the driver's road, one transaction per unit, and the driver's
// transaction left in charge inside a DbTransaction.
#include "tests/data/roads.h"

#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/fbwork.h"

#include <QSqlError>
#include <QSqlQuery>

namespace fbwork_tests {

class FbWorkTest : public RoadTest {
protected:
    void SetUp() override
    {
        RoadTest::SetUp();
        // One column per type. Row 1 fills them all, while row 2 sets only id and an empty c2, so
        // every nullable column is read both with a value and as null.
        exec("create table t_fw (id integer not null primary key, s varchar(20), c char(4), c2 char(3) not null, "
             "i smallint, n integer, b bigint, m numeric(15,2), m4 numeric(9,4), f double precision, "
             "d date, ts timestamp, t time, memo blob sub_type text)");
        exec("insert into t_fw values (1, 'O''Hara ü', 'ab', 'xyz', -3, 42, 9000000000, 12.35, -0.5001, 1.25, "
             "'2027-03-01', '2027-03-01 13:45:10.250', '07:30:00', 'a memo')");
        exec("insert into t_fw (id, c2) values (2, '')");
        // Each output column is null in one of the two rows and set in the other. Adding a to the
        // date counts days, so a = 1 gives 2027-03-02.
        exec("create procedure p_fw (a integer) returns (o_n numeric(15,2), o_c char(3), o_d date, o_s varchar(5)) as "
             "begin o_n = a / 4.0; o_c = 'x'; o_d = date '2027-03-01' + a; o_s = null; suspend; "
             "o_n = null; o_c = null; o_d = null; o_s = 'last'; suspend; end");
        // A select that has a side effect: each run adds one to n of row 2, counting from 0 while
        // it is null, and returns the new number.
        exec("create procedure p_fw_count returns (n integer) as "
             "begin update t_fw set n = coalesce(n, 0) + 1 where id = 2 returning n into :n; suspend; end");
        // A second connection to the same database, used by othersSee to tell committed work from
        // work still open on the first.
        other = Databases::openExtra(dbs_->schedulingConfig(), QStringLiteral("fbwork_other"));
    }
    void TearDown() override
    {
        other.close();
        // The member is a handle on the connection, so it is emptied before removeDatabase, which
        // would otherwise find the connection still in use.
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("fbwork_other"));
        RoadTest::TearDown();
    }
    // What another connection sees committed.
    QVariant othersSee(const QString& sql)
    {
        QSqlQuery q(other);
        if (!q.exec(sql))
            ADD_FAILURE() << q.lastError().text().toStdString();
        // With no row, and after a failed statement, this is an invalid value that reads as 0
        // through toInt.
        return q.next() ? q.value(0) : QVariant();
    }
    QSqlDatabase other;
};

MEROVAN_ROADS(FbWorkTest);

TEST_P(FbWorkTest, KeptStatementsReadWhatTheDriverReads)
{
    // The third text selects expressions and a typed null, whose types and sizes come from the
    // statement and not from a table column. The value 1 is passed with all three texts, though
    // the first has no parameter.
    const char* texts[] = {"select * from t_fw order by id", "select * from p_fw(:x1)",
                           "select id, s || '!' as s2, c2, 'lit' as l, m * 2 as m2, cast(null as date) as nd "
                           "from t_fw where id >= :x1 order by id"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        ClientDataSet driver, kept;
        kept.KeepPrepared = true;
        driver.OpenWith(QString::fromLatin1(text), {1});
        for (int round = 0; round < 2; ++round) {   // the second round runs the kept statement again
            kept.Close();
            kept.OpenWith(QString::fromLatin1(text), {1});
            // Equal counts are asserted first, because the loop below walks both datasets by the
            // same index and watches only the driver's end.
            ASSERT_EQ(kept.FieldCount(), driver.FieldCount());
            ASSERT_EQ(kept.RecordCount(), driver.RecordCount());
            // The driver's dataset is opened once and only rewound, so both rounds are compared
            // with the same reading.
            driver.First();
            kept.First();
            while (!driver.Eof()) {
                for (int i = 0; i < driver.FieldCount(); ++i) {
                    const Field* a = driver.Fields(i);
                    const Field* b = kept.Fields(i);
                    SCOPED_TRACE(a->FieldName().toStdString() + " row " + std::to_string(driver.RecNo()));
                    EXPECT_EQ(b->FieldName(), a->FieldName());
                    EXPECT_EQ(int(b->DataType()), int(a->DataType()));
                    if (IsTextType(a->DataType())) {
                        EXPECT_EQ(b->Size(), a->Size());
                    }
                    // The null flag is compared on its own, so that a null and an empty or zero
                    // value are told apart whatever the comparison of values makes of them.
                    EXPECT_EQ(b->IsNull(), a->IsNull());
                    EXPECT_EQ(b->Value(), a->Value());
                    EXPECT_EQ(b->DisplayText(), a->DisplayText());
                }
                driver.Next();
                kept.Next();
            }
        }
    }
}

TEST_P(FbWorkTest, KeptStatementsBindWhatTheDriverBinds)
{
    struct Case {
        const char* column;
        QVariant value;
    };
    // Many values do not fit their column's type as they stand: a fraction into an integer, text
    // into a number, a date with a time into a date, five decimals into m4. No result is written
    // down here; whatever the driver stores is the rule. The memo of 70000 characters is longer
    // than a 16-bit length can hold.
    const Case cases[] = {
        {"s", QStringLiteral("it's \"quoted\", ü")}, {"s", QVariant(12.5)},   {"s", QVariant()},
        {"c", QStringLiteral("ab")},                 {"i", QStringLiteral("7")}, {"n", QVariant(41.6)},
        {"b", QVariant(qlonglong(-8000000000))},     {"m", QVariant(2.005)},   {"m", QVariant(-1.994)},
        {"m4", QStringLiteral("3.14159")},           {"f", QVariant(0.1)},     {"d", QDate(2027, 2, 28)},
        {"d", QDateTime(QDate(2027, 2, 28), QTime(23, 0))}, {"ts", QDateTime(QDate(2031, 1, 6), QTime(8, 5, 7, 120))},
        {"ts", QDate(2031, 1, 6)},                   {"t", QTime(17, 59, 30)}, {"memo", QString(70000, QLatin1Char('m'))},
        {"memo", QVariant()},
    };
    ClientDataSet driver, kept;
    kept.KeepPrepared = true;
    for (const Case& c : cases) {
        const QString col = QString::fromLatin1(c.column);
        SCOPED_TRACE(col.toStdString() + " <- " + c.value.toString().left(40).toStdString());
        // A column name cannot be a parameter, so it is put into the text. Cases on the same
        // column therefore share one text, and the statement for s is run with text, then a
        // number, then a null.
        const QString sql = QStringLiteral("update t_fw set %1 = :x1 where id = :x2").arg(col);
        // The driver writes row 1 and the kept statement row 2; reading both back in id order
        // gives the driver's value first, then the one to compare.
        driver.ExecuteWith(sql, {c.value, 1});
        kept.ExecuteWith(sql, {c.value, 2});
        EXPECT_EQ(kept.RowsAffected(), 1);
        ClientDataSet read;
        read.OpenWith(QStringLiteral("select %1 from t_fw where id in (1, 2) order by id").arg(col));
        const QVariant byDriver = read.Fields(0)->Value();
        read.Next();
        EXPECT_EQ(read.Fields(0)->Value(), byDriver);
    }
}

TEST_P(FbWorkTest, AUnitCommitsItsStatementsTogetherOrNone)
{
    struct Case {
        const char* name;
        bool commit;
        bool failMidway;    // the third statement fails (a taken key)
        bool seen;          // another user sees the first two statements afterwards
    };
    const Case cases[] = {
        {"committed", true, false, true},
        {"left without commit", false, false, false},
        {"failed midway", true, true, false},
    };
    // Each case takes a new id, 11 to 13, and writes it to n of row 1 as well. After the first
    // case n is 11; the second writes 12 and is rolled back, so another user still reads 11, which
    // differs from its id and counts as not seen.
    int id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++id;
        try {
            // The unit lives inside the try block, so on every way out, including an exception, it
            // has ended before the checks below the catch.
            FbWork unit(sched());
            ClientDataSet a, b;   // any dataset of the connection joins the unit
            a.ExecuteWith("insert into t_fw (id, c2, s) values (:x1, 'u', :x2)", {id, QString::fromLatin1(c.name)});
            b.ExecuteWith("update t_fw set n = :x1 where id = 1", {id});
            a.OpenWith("select count(*) from t_fw where id = :x1", {id});
            EXPECT_EQ(a.Fields(0)->AsInteger(), 1);   // the unit sees its own writes
            EXPECT_EQ(othersSee(QStringLiteral("select count(*) from t_fw where id = %1").arg(id)).toInt(), 0);
            {
                // If the inner commit reached the database, the count from the other connection
                // just after this block would be 1 instead of 0.
                FbWork inner(sched());   // joins: its commit leaves the outer unit open
                EXPECT_TRUE(inner.joined());
                inner.commit();
            }
            EXPECT_EQ(othersSee(QStringLiteral("select count(*) from t_fw where id = %1").arg(id)).toInt(), 0);
            // Row 1 exists since SetUp, so this throws and the commit is passed over; the insert
            // and the update before it must go as well.
            if (c.failMidway)
                a.ExecuteWith("insert into t_fw (id, c2) values (1, 'dup')");
            if (c.commit)
                unit.commit();
        } catch (const DataError& e) {
            // Only the case meant to fail may arrive here. Should its insert go through after all,
            // the unit would commit and the check on what others see would fail.
            EXPECT_TRUE(c.failMidway) << e.text.toStdString();
            EXPECT_TRUE(e.text.contains("PRIMARY or UNIQUE KEY", Qt::CaseInsensitive)) << e.text.toStdString();
        }
        EXPECT_EQ(othersSee(QStringLiteral("select count(*) from t_fw where id = %1").arg(id)).toInt(), c.seen ? 1 : 0);
        EXPECT_EQ(othersSee(QStringLiteral("select n from t_fw where id = 1")).toInt() == id, c.seen);
        // A unit that has ended must no longer be the connection's current one, or later
        // statements would still join it.
        EXPECT_EQ(FbWork::current(sched()), nullptr);
    }
}

TEST_P(FbWorkTest, InsideADbTransactionKeptStatementsStayOnTheDriversTransaction)
{
    ClientDataSet kept;
    kept.KeepPrepared = true;
    kept.ExecuteWith("update t_fw set n = :x1 where id = 1", {1});   // kept before the transaction
    {
        DbTransaction tr(sched());
        // The values 1 to 4 tell the steps apart. Had the kept statement run in a transaction of
        // its own, this 2 would survive the rollback; the other connection must read 1 again.
        kept.ExecuteWith("update t_fw set n = :x1 where id = 1", {2});
        kept.OpenWith("select n from t_fw where id = 1");
        EXPECT_EQ(kept.Fields(0)->AsInteger(), 2);
        // left without commit: rolled back
    }
    EXPECT_EQ(othersSee(QStringLiteral("select n from t_fw where id = 1")).toInt(), 1);
    {
        DbTransaction tr(sched());
        kept.ExecuteWith("update t_fw set n = :x1 where id = 1", {3});
        tr.commit();
    }
    EXPECT_EQ(othersSee(QStringLiteral("select n from t_fw where id = 1")).toInt(), 3);
    kept.ExecuteWith("update t_fw set n = :x1 where id = 1", {4});   // and on its own again afterwards
    EXPECT_EQ(othersSee(QStringLiteral("select n from t_fw where id = 1")).toInt(), 4);
}

TEST_P(FbWorkTest, AKeptUpdateGivesBackWhatItReturns)
{
    ClientDataSet w;
    w.KeepPrepared = true;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        w.Close();
        w.params().Clear();
        w.params().CreateParam(FieldType::Integer, "x1").setValue(1);
        // The leading :: is needed because GoogleTest's parameterised fixtures define a ParamType
        // of their own, which hides the global one inside a TEST_P body.
        w.params().CreateParam(FieldType::Integer, "n", ::ParamType::Output);
        w.CommandText = "update t_fw set n = n + 1 where id = :x1 returning n";
        w.Execute();
        EXPECT_EQ(w.RowsAffected(), 1);
        // Row 1 starts with n = 42, so the rounds give 43, 44 and 45. A statement that ran twice,
        // or an output left from the round before, would show as a wrong number.
        EXPECT_EQ(w.ParamByName("n").Value().toInt(), 42 + round);
        EXPECT_EQ(othersSee(QStringLiteral("select n from t_fw where id = 1")).toInt(), 42 + round);   // committed
    }
    // No row: no output, nothing affected.
    w.ParamByName("x1").setValue(99);
    // Removes the 45 of the last round, so the null expected below shows that Execute put nothing
    // in when no row matched.
    w.ParamByName("n").Clear();
    w.Execute();
    EXPECT_EQ(w.RowsAffected(), 0);
    EXPECT_TRUE(w.ParamByName("n").IsNull());
}

TEST_P(FbWorkTest, AKeptSelectThatWritesIsCommitted)
{
    // A select reads in a read-only transaction of its own; a selectable
    // procedure that writes runs again in a writing one, each time.
    ClientDataSet kept;
    kept.KeepPrepared = true;
    // n of row 2 starts as null, so round 1 must give 1 and round 2 must give 2. The refused
    // read-only attempt may leave no trace: if it counted too, the number would run ahead of the
    // round.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        kept.OpenWith("select n from p_fw_count");
        ASSERT_EQ(kept.RecordCount(), 1);
        EXPECT_EQ(kept.Fields(0)->AsInteger(), round);
        EXPECT_EQ(othersSee(QStringLiteral("select n from t_fw where id = 2")).toInt(), round);
    }
}

TEST_P(FbWorkTest, AFailingKeptStatementRaisesTheServersMessage)
{
    ClientDataSet w;
    w.KeepPrepared = true;
    // This statement names a table that does not exist, so it is refused when prepared; the insert
    // below is valid and fails only when it runs.
    EXPECT_THROW(w.ExecuteWith("update t_nowhere set n = 1"), DataError);
    try {
        w.ExecuteWith("insert into t_fw (id, c2) values (1, 'x')");
        ADD_FAILURE() << "a taken key was written";
    } catch (const DataError& e) {
        EXPECT_TRUE(e.text.contains("violation of PRIMARY or UNIQUE KEY", Qt::CaseInsensitive)) << e.text.toStdString();
    }
    // The same dataset is used again, so neither failure may leave a broken statement or an open
    // transaction behind.
    w.ExecuteWith("insert into t_fw (id, c2) values (3, 'x')");   // the connection goes on
    // c2 is char(3), so the server pads the value with blanks; they are trimmed before the
    // comparison.
    EXPECT_EQ(othersSee(QStringLiteral("select c2 from t_fw where id = 3")).toString().trimmed(), "x");
}

} // namespace fbwork_tests
