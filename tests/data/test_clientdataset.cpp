/*
 * Checks ClientDataSet, with its fields, parameters, filters, indexes, change log and Qt model,
 * against a small table that the fixture builds anew for each test. Each test opens a query into
 * the dataset, works on the rows held there and compares what the fields return; where writing
 * matters, scalar reads the table directly to see what reached the database. Edits and posts stay
 * in the dataset unless changes are logged and applied, or a statement is executed. The expected
 * ids and numbers come from the four rows inserted in SetUp, so changing a row means recalculating
 * them throughout.
 */
#include "tests/data/roads.h"

#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"

#include <QSignalSpy>

// The test parameter is a Road, so every TEST_P on this fixture runs once on the embedded engine
// and once through the server, with the same expectations for both.
class ClientDataSetTest : public RoadTest {
protected:
    void SetUp() override
    {
        RoadTest::SetUp();
        exec("create table t_cds (id integer not null primary key, name varchar(30), qty integer, "
             "rate double precision, d date, ts timestamp, tm time, flag smallint, memo blob sub_type text)");
        // The four rows are picked for their edges: row 1 is fully filled, row 2 carries the zero
        // date 1899-12-30 beside nulls, row 3 has only its key and name, and row 4 has a quote in
        // its name. The qty values 10, 20, null and 5 decide most filter and sort results below.
        exec("insert into t_cds values (1, 'Alpha', 10, 1.5, '2024-01-31', '2024-01-31 08:30:00', '08:30:00', 1, 'first')");
        exec("insert into t_cds values (2, 'beta', 20, 2.25, '1899-12-30', null, null, 0, null)");
        exec("insert into t_cds values (3, 'Gamma', null, null, null, null, null, null, null)");
        exec("insert into t_cds values (4, 'O''Brien', 5, 0.5, '2023-12-01', '2023-12-01 23:59:59', '23:59:59', 1, 'x')");
    }
};

// Runs one query per parameter type. Comparisons with null select nothing, so row 3 drops out of
// the qty, rate and flag cases; the strict qty > 5 also leaves out row 4, whose qty is exactly 5.
TEST_P(ClientDataSetTest, ParametersOfEachTypeSelectRows)
{
    ClientDataSet ds(nullptr, "ClientDataSet1");
    struct Case { QString sql; FieldType type; QVariant value; QList<int> ids; };
    const Case cases[] = {
        {"select id from t_cds where name = :x1 order by id", FieldType::String, QStringLiteral("O'Brien"), {4}},
        {"select id from t_cds where qty > :x1 order by id", FieldType::Integer, 5, {1, 2}},
        {"select id from t_cds where rate >= :x1 order by id", FieldType::Float, 1.5, {1, 2}},
        {"select id from t_cds where flag = :x1 order by id", FieldType::Boolean, true, {1, 4}},
        {"select id from t_cds where d = :x1 order by id", FieldType::Date, QDate(2024, 1, 31), {1}},
        {"select id from t_cds where d = :x1 order by id", FieldType::Date, QDate(1899, 12, 30), {2}},
        {"select id from t_cds where ts = :x1 order by id", FieldType::DateTime, QDateTime(QDate(2023, 12, 1), QTime(23, 59, 59)), {4}},
        {"select id from t_cds where tm = :x1 order by id", FieldType::Time, QTime(8, 30), {1}},
    };
    for (const Case& c : cases) {
        // One dataset serves all cases, so it is closed and its parameters cleared first;
        // otherwise x1 of the previous case, with its old type, would still be at index 0.
        ds.Close();
        ds.params().Clear();
        ds.params().CreateParam(c.type, "x1");
        ds.CommandText = c.sql;
        // The value is set after the text: the parameter created before CommandText was assigned
        // is still there and keeps its type.
        ds.params()[0].setValue(c.value);
        ds.Open();
        QList<int> got;
        // The query says id and the lookup says ID, because field names are found without regard
        // to case.
        for (ds.First(); !ds.Eof(); ds.Next())
            got << ds.FieldByName("ID")->AsInteger();
        EXPECT_EQ(got, c.ids) << c.sql.toStdString();
    }
}

TEST_P(ClientDataSetTest, RepeatedAndNullParameters)
{
    ClientDataSet ds;
    ds.params().CreateParam(FieldType::Integer, "x1").setValue(2);
    // A single x1 feeds both places. With 2 the condition reads id = 2 or qty = 20, and row 2
    // meets both, so one row comes back.
    ds.CommandText = "select id from t_cds where id = :x1 or qty = :x1 * 10";
    ds.Open();
    EXPECT_EQ(ds.RecordCount(), 1);
    // Null parameters of each type write nulls.
    ClientDataSet ex;
    // The name is built from the count before the new parameter is added, which gives x1 to x5.
    // None of them gets a value, so each is sent as a null of its type.
    for (FieldType t : {FieldType::String, FieldType::Integer, FieldType::Float, FieldType::Date, FieldType::DateTime})
        ex.params().CreateParam(t, QStringLiteral("x%1").arg(ex.params().Count() + 1));
    // The key cannot be null, so x6 is the one parameter given a value; it comes last here and
    // last in the column list.
    ex.params().CreateParam(FieldType::Integer, "x6").setValue(9);
    ex.CommandText = "insert into t_cds (name, qty, rate, d, ts, id) values (:x1, :x2, :x3, :x4, :x5, :x6)";
    ex.Execute();
    EXPECT_EQ(scalar("select count(*) from t_cds where id = 9 and name is null and qty is null and rate is null "
                     "and d is null and ts is null").toInt(), 1);
}

// A smallint column holds only its own range: a typed 40000 is refused, never
// sent to the server or wrapped.
TEST_P(ClientDataSetTest, SmallintColumnHoldsOnlyItsRange)
{
    // The lower bound is tested one step outside, at -32769, and the upper bound exactly, at
    // 32767. The refusal comes from setValue itself, before any Post, and the row stays in edit so
    // the next value can still be set.
    ClientDataSet ds;
    ds.OpenWith("select * from t_cds where id = 1");
    Field* flag = ds.FieldByName("flag");
    EXPECT_EQ(flag->DataType(), FieldType::SmallInt);
    EXPECT_EQ(ds.FieldByName("qty")->DataType(), FieldType::Integer);
    ds.Edit();
    EXPECT_THROW(flag->setValue(40000), ConversionError);
    EXPECT_THROW(flag->setValue(-32769), ConversionError);
    flag->setValue(32767);
    EXPECT_EQ(flag->AsInteger(), 32767);
    // Cancel drops the 32767 and brings back the stored 1, which reads as true.
    ds.Cancel();
    EXPECT_TRUE(flag->AsBoolean());
}

// Walks the four rows in key order, so each ds.Next() leads to the next kind of data: full values,
// the zero date, nulls, then the last row and the end.
TEST_P(ClientDataSetTest, TypedReadsNullsAndZeroDate)
{
    ClientDataSet ds;
    ds.OpenWith("select * from t_cds order by id");
    ASSERT_EQ(ds.RecordCount(), 4);
    ASSERT_EQ(ds.FieldCount(), 9);
    EXPECT_EQ(ds.FieldByName("name")->AsString(), "Alpha");
    EXPECT_EQ(ds.FieldByName("QTY")->AsInteger(), 10);
    EXPECT_DOUBLE_EQ(ds.FieldByName("rate")->AsFloat(), 1.5);
    EXPECT_TRUE(ds.FieldByName("flag")->AsBoolean());
    EXPECT_EQ(ds.FieldByName("d")->AsDate(), QDate(2024, 1, 31));
    EXPECT_EQ(ds.FieldByName("d")->AsString(), "2024-01-31");
    EXPECT_EQ(ds.FieldByName("ts")->AsDateTime(), QDateTime(QDate(2024, 1, 31), QTime(8, 30)));
    EXPECT_EQ(ds.FieldByName("memo")->AsString(), "first");
    EXPECT_EQ(ds.FieldByName("memo")->DataType(), FieldType::Memo);

    ds.Next();   // the zero date reads as an empty date
    // The zero date is a stored value and not a null: IsNull is false, yet the typed reads give an
    // invalid date. Code that must tell the two apart has to ask IsNull, since AsDate is invalid
    // for this row either way.
    EXPECT_FALSE(ds.FieldByName("d")->IsNull());
    EXPECT_FALSE(ds.FieldByName("d")->AsDate().isValid());
    EXPECT_FALSE(ds.FieldByName("d")->AsDateTime().isValid());
    EXPECT_EQ(ds.FieldByName("d")->AsString(), "");
    EXPECT_TRUE(ZeroDate::isEmpty(ds.FieldByName("d")->Value().toDate()));

    ds.Next();   // nulls
    for (const char* f : {"qty", "rate", "d", "ts", "tm", "flag", "memo"})
        EXPECT_TRUE(ds.FieldByName(f)->IsNull()) << f;
    // On a null the plain reads fall back to 0, 0.0, empty text or false, while the strict reads
    // throw. Use the strict ones where a null must not pass as zero.
    EXPECT_EQ(ds.FieldByName("qty")->AsInteger(), 0);
    EXPECT_EQ(ds.FieldByName("rate")->AsFloat(), 0.0);
    EXPECT_EQ(ds.FieldByName("memo")->AsString(), "");
    EXPECT_FALSE(ds.FieldByName("flag")->AsBoolean());
    EXPECT_THROW(ds.FieldByName("qty")->AsIntegerStrict(), ConversionError);
    EXPECT_THROW(ds.FieldByName("rate")->AsFloatStrict(), ConversionError);
    // An unknown name makes FieldByName throw, whereas FindField returns a null pointer that the
    // caller has to check.
    EXPECT_THROW(ds.FieldByName("nosuch"), DataError);
    EXPECT_EQ(ds.FindField("nosuch"), nullptr);

    ds.Next();
    EXPECT_EQ(ds.FieldByName("name")->AsString(), "O'Brien");
    ds.Next();
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.FieldByName("id")->AsInteger(), 4);   // stays on the last row
}

TEST_P(ClientDataSetTest, AggregateOverNoRowsIsNull)
{
    ClientDataSet ds;
    // An aggregate without group by returns one row even when nothing matches, so the record count
    // is 1, max is null and count is 0. The trailing semicolon and line break in the text are
    // accepted.
    ds.OpenWith("select max(id) as m, count(*) as c from t_cds where id > :x1;\n", {100});
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_TRUE(ds.FieldByName("m")->IsNull());
    EXPECT_EQ(ds.FieldByName("m")->AsInteger() + 1, 1);   // "highest plus one" on an empty table
    EXPECT_EQ(ds.FieldByName("c")->AsInteger(), 0);
}

TEST_P(ClientDataSetTest, SelectableProcedureAndExecuteProcedure)
{
    exec("create table t_log (n integer, s varchar(20))");
    // The procedure hands out a row at each suspend, so it can stand in a from clause. For n = 4
    // it yields the squares 1, 4, 9 and 16; the condition i > 1 leaves three rows summing to 29.
    exec("create or alter procedure sp_upto (n integer) returns (i integer, sq integer) as "
         "begin i = 1; while (i <= n) do begin sq = i * i; suspend; i = i + 1; end end");
    exec("create or alter procedure sp_log (n integer, s varchar(20)) as "
         "begin insert into t_log values (:n, :s); end");
    ClientDataSet ds;
    ds.OpenWith("select sum(sq) as total, count(*) as c from sp_upto(:x1) where i > 1", {4});
    EXPECT_EQ(ds.FieldByName("total")->AsInteger(), 4 + 9 + 16);
    EXPECT_EQ(ds.FieldByName("c")->AsInteger(), 3);

    ClientDataSet ex;
    ex.ExecuteWith("execute procedure sp_log(:x1, :x2)", {7, QStringLiteral("seven")});
    ex.ExecuteWith("update t_cds set qty = :x1 where id = :x2", {99, 3});
    // RowsAffected belongs to the latest statement, the update of row 3, and not to the procedure
    // call before it.
    EXPECT_EQ(ex.RowsAffected(), 1);
    EXPECT_EQ(scalar("select s from t_log where n = 7").toString(), "seven");
    EXPECT_EQ(scalar("select qty from t_cds where id = 3").toInt(), 99);

    exec("create or alter procedure sp_twice (n integer) returns (r integer) as begin r = n * 2; end");
    ClientDataSet out;
    out.params().CreateParam(FieldType::Integer, "x1").setValue(21);
    // The output parameter does not appear in the statement text. It carries the name of the
    // procedure's return value, r, and is filled by Execute with 21 * 2 = 42.
    out.params().CreateParam(FieldType::Integer, "r", ::ParamType::Output);
    out.CommandText = "execute procedure sp_twice(:x1)";
    out.Execute();
    EXPECT_EQ(out.ParamByName("r").Value().toInt(), 42);

    EXPECT_THROW(ex.ExecuteWith("insert into t_cds (id) values (:x1)", {1}), DataError);   // key clash
    EXPECT_THROW(ds.OpenWith("select * from no_such_table"), DataError);
}

// Pins down the SQL functions that queries rely on, mainly how they count. f_mid starts at 0 and
// takes a length, so (3, 2) of ART12345 is 12; substr starts at 1 and takes an end position, so
// (5, 6) of KB1d07 is 07. f_substr returns the zero-based place of a whole entry in a semicolon
// list: KB2 is found at 4 in KB1;KB2, while KB1 is not found in KB1A;KB1B and gives -1.
TEST_P(ClientDataSetTest, BaseHelperFunctions)
{
    struct Case { const char* expr; QVariant expected; };
    const Case cases[] = {
        {"f_year(date '2024-03-05')", 2024},
        {"f_month(date '2024-03-05')", 3},
        {"f_weekofyear(date '2021-01-03')", 53},      // ISO: belongs to 2020's last week
        {"f_weekofyear(date '2024-12-30')", 1},
        {"f_left('abcdef', 3)", "abc"},
        {"f_left('ab', 5)", "ab"},
        {"f_right('abcdef', 2)", "ef"},
        {"f_right('ab', 5)", "ab"},
        {"f_mid('ART12345', 0, 5)", "ART12"},
        {"f_mid('ART12345', 3, 2)", "12"},
        {"substr('KB1d07', 5, 6)", "07"},              // from position m to position n
        {"substr('SL12d11', 6, 7)", "11"},
        {"substr('xs', 2, 3)", "s"},
        {"rtrim('ab  ')", "ab"},
        {"f_substr('KB1', 'KB1;KB2')", 0},
        {"f_substr('KB2', 'KB1;KB2')", 4},
        {"f_substr('KB1', 'KB1A;KB1B')", -1},
        {"f_substr('', 'KB1')", -1},
        {"f_substr(null, 'KB1')", -1},
    };
    for (const Case& c : cases) {
        ClientDataSet ds;
        // rdb$database is a Firebird system table with exactly one row, so the expression is
        // evaluated once.
        ds.OpenWith(QStringLiteral("select %1 as v from rdb$database").arg(QLatin1String(c.expr)));
        // The type of the expected value picks the read: numbers are compared through AsInteger
        // and everything else as text.
        if (c.expected.typeId() == QMetaType::Int)
            EXPECT_EQ(ds.FieldByName("v")->AsInteger(), c.expected.toInt()) << c.expr;
        else
            EXPECT_EQ(ds.FieldByName("v")->AsString(), c.expected.toString()) << c.expr;
    }
    // f_year and f_left pass a null on as null, unlike f_substr, which answers -1 for a null
    // entry.
    ClientDataSet ds;
    ds.OpenWith("select f_year(cast(null as date)) as y, f_left(null, 2) as l from rdb$database");
    EXPECT_TRUE(ds.FieldByName("y")->IsNull());
    EXPECT_TRUE(ds.FieldByName("l")->IsNull());
}

// Records every event in one list while a row is edited, cancelled, appended, inserted and
// deleted, then compares the whole list. Any added step or changed call order in this test
// therefore shifts the expected sequence at the end.
TEST_P(ClientDataSetTest, EditInsertPostCancelDeleteWithEvents)
{
    ClientDataSet ds;
    QStringList events;
    ds.BeforeEdit = [&](ClientDataSet&) { events << "BeforeEdit"; };
    ds.AfterEdit = [&](ClientDataSet&) { events << "AfterEdit"; };
    ds.BeforePost = [&](ClientDataSet&) { events << "BeforePost"; };
    ds.AfterPost = [&](ClientDataSet& d) { events << "AfterPost:" + d.FieldByName("name")->AsString(); };
    ds.BeforeInsert = [&](ClientDataSet&) { events << "BeforeInsert"; };
    ds.OnNewRecord = [&](ClientDataSet& d) { events << "OnNewRecord"; d.FieldByName("qty")->setAsInteger(1); };
    ds.AfterInsert = [&](ClientDataSet&) { events << "AfterInsert"; };
    ds.BeforeCancel = [&](ClientDataSet&) { events << "BeforeCancel"; };
    ds.AfterCancel = [&](ClientDataSet&) { events << "AfterCancel"; };
    ds.BeforeDelete = [&](ClientDataSet&) { events << "BeforeDelete"; };
    ds.AfterDelete = [&](ClientDataSet&) { events << "AfterDelete"; };
    ds.OpenWith("select id, name, qty from t_cds order by id");
    // Only qty reports its changes, so setting name or id leaves no entry in the list.
    ds.FieldByName("qty")->OnChange = [&](Field& f) { events << "qty=" + f.AsString(); };

    // Writing a field in browse mode throws and fires no event; Edit, Append or Insert has to come
    // first.
    EXPECT_THROW(ds.FieldByName("name")->setAsString("no"), DataError);   // browse mode
    ds.Edit();
    ds.FieldByName("name")->setAsString("Alpha2");
    EXPECT_EQ(ds.State(), DataSetState::Edit);
    EXPECT_TRUE(ds.Modified());
    ds.Post();
    EXPECT_EQ(ds.FieldByName("name")->AsString(), "Alpha2");
    EXPECT_EQ(ds.State(), DataSetState::Browse);

    ds.Edit();
    ds.FieldByName("qty")->setAsString("77");
    EXPECT_EQ(ds.FieldByName("qty")->AsInteger(), 77);
    // Cancel restores 10 without firing OnChange, which is why the expected list has qty=77 but no
    // qty=10.
    ds.Cancel();
    EXPECT_EQ(ds.FieldByName("qty")->AsInteger(), 10);

    ds.Append();
    // The appended row counts at once, before it is posted, and already holds the qty of 1 set by
    // OnNewRecord.
    EXPECT_EQ(ds.RecordCount(), 5);
    EXPECT_EQ(ds.FieldByName("qty")->AsInteger(), 1);
    ds.FieldByName("id")->setAsInteger(5);
    ds.FieldByName("name")->setAsString("Epsilon");
    ds.Post();
    EXPECT_EQ(ds.RecNo(), 5);

    ds.First();
    // Insert puts the new row at the current position, here in front of row 1; cancelling removes
    // it and the cursor is back on the old first row.
    ds.Insert();
    EXPECT_EQ(ds.RecNo(), 1);
    ds.Cancel();
    EXPECT_EQ(ds.RecordCount(), 5);
    EXPECT_EQ(ds.FieldByName("name")->AsString(), "Alpha2");

    // After a delete the cursor stands on the row that followed, so id 2 becomes current.
    ds.Delete();
    EXPECT_EQ(ds.RecordCount(), 4);
    EXPECT_EQ(ds.FieldByName("id")->AsInteger(), 2);

    // The entry qty=1 falls between OnNewRecord and AfterInsert because the handler itself sets
    // the field. New rows go through the insert events only, with no BeforeEdit or AfterEdit.
    const QStringList expected = {"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost:Alpha2",
                                  "BeforeEdit", "AfterEdit", "qty=77", "BeforeCancel", "AfterCancel",
                                  "BeforeInsert", "OnNewRecord", "qty=1", "AfterInsert", "BeforePost", "AfterPost:Epsilon",
                                  "BeforeInsert", "OnNewRecord", "qty=1", "AfterInsert", "BeforeCancel", "AfterCancel",
                                  "BeforeDelete", "AfterDelete"};
    EXPECT_EQ(events, expected);
    // Nothing of this reached the database: forms write their rows themselves.
    EXPECT_EQ(scalar("select name from t_cds where id = 1").toString(), "Alpha");
}

// Two ways to stop a Post: an exception thrown by the BeforePost handler and a required field left
// null. Either way the dataset stays in Edit, so the input is not lost and can be corrected or
// cancelled.
TEST_P(ClientDataSetTest, BeforePostAbortAndRequiredFieldKeepTheEdit)
{
    ClientDataSet ds;
    ds.OpenWith("select id, name from t_cds order by id");
    ds.BeforePost = [](ClientDataSet& d) {
        if (d.FieldByName("name")->AsString().isEmpty())
            throw ClientDataSet::Abort();
    };
    ds.Edit();
    ds.FieldByName("name")->setAsString("");
    EXPECT_THROW(ds.Post(), ClientDataSet::Abort);
    EXPECT_EQ(ds.State(), DataSetState::Edit);
    ds.Cancel();
    // The handler is removed so that the Required check alone has to stop the second Post, this
    // time with a DataError.
    ds.BeforePost = nullptr;
    ds.FieldByName("name")->Required = true;
    ds.Edit();
    ds.FieldByName("name")->Clear();
    EXPECT_THROW(ds.Post(), DataError);
    EXPECT_EQ(ds.State(), DataSetState::Edit);
    ds.Cancel();
    EXPECT_EQ(ds.FieldByName("name")->AsString(), "Alpha");
}

TEST_P(ClientDataSetTest, CalculatedFieldsFollowEdits)
{
    ClientDataSet ds;
    // The calculated field is added before the first open. The opened dataset returns this same
    // Field object, so the pointer stays usable as the cursor moves.
    Field* total = ds.AddCalculatedField("total", FieldType::Float);
    ds.OnCalcFields = [](ClientDataSet& d) {
        // Setting a field is allowed here even in browse mode, because it happens inside
        // OnCalcFields on a calculated field.
        d.FieldByName("total")->setAsFloat(d.FieldByName("qty")->AsFloat() * d.FieldByName("rate")->AsFloat());
    };
    ds.OpenWith("select id, qty, rate from t_cds order by id");
    EXPECT_TRUE(total->Calculated);
    EXPECT_EQ(ds.FieldByName("total"), total);
    EXPECT_DOUBLE_EQ(total->AsFloat(), 15.0);
    ds.Next();
    EXPECT_DOUBLE_EQ(total->AsFloat(), 45.0);
    ds.Edit();
    ds.FieldByName("qty")->setAsInteger(4);
    // The total follows the edit before Post: 4 * 2.25 = 9, after 20 * 2.25 = 45.
    EXPECT_DOUBLE_EQ(total->AsFloat(), 9.0);
    ds.Post();
    EXPECT_DOUBLE_EQ(ds.FieldByName("total")->AsFloat(), 9.0);
    ds.Close();
    ds.OpenWith("select id, qty, rate from t_cds where id = 4");   // kept across re-opens
    EXPECT_DOUBLE_EQ(ds.FieldByName("total")->AsFloat(), 2.5);
}

TEST_P(ClientDataSetTest, FilterByPredicateAndByText)
{
    ClientDataSet ds;
    ds.OpenWith("select id, name, qty, d from t_cds order by id");
    // Row 3 has a null qty that reads as 0 and row 4 has exactly 5, so only rows 1 and 2 pass.
    ds.OnFilterRecord = [](ClientDataSet& d) { return d.FieldByName("qty")->AsInteger() > 5; };
    ds.setFiltered(true);
    EXPECT_EQ(ds.RecordCount(), 2);
    // The predicate is taken away so that the filter text alone decides in the cases that follow.
    ds.OnFilterRecord = nullptr;
    struct Case { const char* text; QList<int> ids; };
    // The filter text has rules of its own: = NULL and <> NULL do test for null, unlike in SQL,
    // and a trailing asterisk matches a beginning, so A* finds Alpha. A doubled quote stands for
    // one quote, as in SQL.
    const Case cases[] = {
        {"qty > 5", {1, 2}},
        {"name = 'beta'", {2}},
        {"qty = NULL", {3}},
        {"qty <> NULL and qty < 20", {1, 4}},
        {"name = 'A*'", {1}},
        {"(id = 1 or id = 3) and not name = 'Gamma'", {1}},
        {"d >= '2024-01-01'", {1}},
        {"name = 'O''Brien'", {4}},
    };
    for (const Case& c : cases) {
        ds.setFilterText(QString::fromLatin1(c.text));
        ds.setFiltered(true);
        QList<int> got;
        for (ds.First(); !ds.Eof(); ds.Next())
            got << ds.FieldByName("id")->AsInteger();
        EXPECT_EQ(got, c.ids) << c.text;
    }
    ds.setFiltered(false);
    EXPECT_EQ(ds.RecordCount(), 4);
    // The text is parsed when it is set, so a broken expression throws at once, even with
    // filtering switched off.
    EXPECT_THROW(ds.setFilterText("qty >"), DataError);
}

TEST_P(ClientDataSetTest, LocateLookupAndIndexes)
{
    ClientDataSet ds;
    ds.OpenWith("select id, name, qty from t_cds order by id");
    EXPECT_TRUE(ds.Locate("name", "Gamma"));
    EXPECT_EQ(ds.FieldByName("id")->AsInteger(), 3);
    EXPECT_FALSE(ds.Locate("name", "gamma"));
    // By default Locate wants the whole value in the same case. The two options lift both limits,
    // which lets gam find Gamma.
    EXPECT_TRUE(ds.Locate("name", "gam", {true, true}));
    // Several fields are separated by semicolons and matched in order against the list of values;
    // all of them must agree.
    EXPECT_TRUE(ds.Locate("id;qty", QVariantList{2, 20}));
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_TRUE(ds.Locate("id", "4"));   // key given as text
    EXPECT_EQ(ds.Lookup("id", 1, "name").toString(), "Alpha");
    EXPECT_EQ(ds.RecNo(), 4);             // Lookup does not move

    ds.setIndexFieldNames("qty");
    QList<int> got;
    for (ds.First(); !ds.Eof(); ds.Next())
        got << ds.FieldByName("id")->AsInteger();
    EXPECT_EQ(got, (QList<int>{3, 4, 1, 2}));   // null first
    // The third argument names the fields to sort in descending order. Lower case sorts after
    // upper case, so beta comes first and Alpha last.
    ds.AddIndex("idx1", "name", "name");
    ds.setIndexName("idx1");
    ds.First();
    EXPECT_EQ(ds.FieldByName("name")->AsString(), "beta");   // descending, case-sensitive
    ds.setIndexFieldNames("name");
    EXPECT_TRUE(ds.FindKey({"Gamma"}));
    EXPECT_EQ(ds.FieldByName("id")->AsInteger(), 3);
    // FindKey needs the full key value, so a mere beginning finds nothing; FindNearest below moves
    // to the first row not less than the key instead.
    EXPECT_FALSE(ds.FindKey({"Gam"}));
    ds.FindNearest({"B"});                     // 'Alpha' < 'B' <= 'Gamma' (case-sensitive order)
    EXPECT_EQ(ds.FieldByName("name")->AsString(), "Gamma");
    ds.FindNearest({"zzz"});                   // past the end: the last row
    EXPECT_EQ(ds.FieldByName("name")->AsString(), "beta");
    ds.setIndexFieldNames("");
    EXPECT_THROW(ds.FindKey({1}), DataError);
    ds.First();
    EXPECT_EQ(ds.FieldByName("id")->AsInteger(), 1);
}

TEST_P(ClientDataSetTest, NavigationRefreshAndDisabledControls)
{
    ClientDataSet ds;
    int scrolls = 0, layouts = 0;
    QObject::connect(&ds, &ClientDataSet::scrolled, [&] { ++scrolls; });
    QObject::connect(&ds, &ClientDataSet::layoutChanged, [&] { ++layouts; });
    ds.OpenWith("select id from t_cds order by id");
    EXPECT_TRUE(ds.Bof());
    ds.MoveBy(2);
    EXPECT_EQ(ds.RecNo(), 3);
    // A move beyond the end stops on the last row, here 4, and sets Eof.
    ds.MoveBy(10);
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.RecNo(), 4);
    ds.Prior();
    ds.setRecNo(2);
    EXPECT_EQ(ds.FieldByName("id")->AsInteger(), 2);
    // This row goes straight to the table, past the dataset, which sees it only after Refresh.
    exec("insert into t_cds (id, name) values (5, 'new')");
    ds.Refresh();                              // the same text again, the position kept
    EXPECT_EQ(ds.RecordCount(), 5);
    EXPECT_EQ(ds.RecNo(), 2);

    ds.DisableControls();
    // The counts are taken after disabling, so the walk below must not add to them. EnableControls
    // then makes up for the whole walk with one scrolled and one layoutChanged signal, however
    // many rows were passed.
    const int s0 = scrolls, l0 = layouts;
    for (ds.First(); !ds.Eof(); ds.Next()) {
    }
    EXPECT_EQ(scrolls, s0);                    // controls are not told while disabled
    EXPECT_TRUE(ds.ControlsDisabled());
    ds.EnableControls();
    EXPECT_EQ(scrolls, s0 + 1);
    EXPECT_EQ(layouts, l0 + 1);

    ds.Close();
    EXPECT_FALSE(ds.Active());
    ClientDataSet empty;
    empty.OpenWith("select id from t_cds where id < 0");
    EXPECT_TRUE(empty.IsEmpty());
    // With no rows both ends are true at once and RecNo is 0, so loops that test Eof run no pass.
    EXPECT_TRUE(empty.Eof() && empty.Bof());
    EXPECT_EQ(empty.RecNo(), 0);
    EXPECT_THROW(empty.Delete(), DataError);
    empty.Edit();                               // an empty dataset appends
    EXPECT_EQ(empty.State(), DataSetState::Insert);
}

TEST_P(ClientDataSetTest, ChangeLogAppliesByKey)
{
    ClientDataSet ds;
    // Logging is switched on before the open, so that each posted edit, insert and delete is kept
    // for ApplyUpdates.
    ds.LogChanges = true;
    ds.OpenWith("select id, name, qty from t_cds order by id");
    ds.Edit();
    ds.FieldByName("qty")->setAsInteger(11);
    ds.Post();
    ds.Append();
    ds.FieldByName("id")->setAsInteger(10);
    ds.FieldByName("name")->setAsString("Ten");
    ds.Post();
    ds.Append();
    ds.FieldByName("id")->setAsInteger(2);   // clashes with the key of row 2
    // The duplicate key passes Post, which only changes the dataset; the clash shows when the
    // change is written to the table.
    ds.Post();
    ds.Locate("id", 4);
    ds.Delete();
    // The log holds the edit of row 1, the inserts of 10 and 2 and the delete of row 4.
    EXPECT_EQ(ds.ChangeCount(), 4);
    EXPECT_EQ(ds.ApplyUpdates(-1), 1);        // the clash fails, the rest is written
    // A change that failed stays in the log, while those written leave it.
    EXPECT_EQ(ds.ChangeCount(), 1);
    EXPECT_EQ(scalar("select qty from t_cds where id = 1").toInt(), 11);
    EXPECT_EQ(scalar("select name from t_cds where id = 10").toString(), "Ten");
    EXPECT_FALSE(scalar("select id from t_cds where id = 4").isValid());
    EXPECT_EQ(scalar("select count(*) from t_cds where id = 2").toInt(), 1);
}

TEST_P(ClientDataSetTest, ModelShowsAndEditsRows)
{
    ClientDataSet ds;
    ds.OpenWith("select id, name, rate from t_cds order by id");
    ds.FieldByName("rate")->DisplayFormat = "#,0.00";
    DataSetModel* m = ds.model();
    EXPECT_EQ(m->rowCount(), 4);
    EXPECT_EQ(m->columnCount(), 3);
    // Firebird turns unquoted names into upper case, so the heading is NAME although the query
    // says name.
    EXPECT_EQ(m->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "NAME");
    EXPECT_EQ(m->data(m->index(1, 2), Qt::DisplayRole).toString(), "2.25");
    EXPECT_EQ(m->data(m->index(0, 2), Qt::DisplayRole).toString(), "1.50");
    QSignalSpy spy(m, &QAbstractItemModel::dataChanged);
    // Editing through the model moves the dataset to that row, index 2 being record 3, and puts it
    // into Edit. The value remains pending until Post.
    EXPECT_TRUE(m->setData(m->index(2, 1), QStringLiteral("G2"), Qt::EditRole));
    EXPECT_EQ(ds.RecNo(), 3);
    EXPECT_EQ(ds.State(), DataSetState::Edit);
    EXPECT_GE(spy.count(), 1);
    ds.Post();
    EXPECT_EQ(m->data(m->index(2, 1), Qt::DisplayRole).toString(), "G2");

    ds.Close();
    // The model fetched earlier is used again after this second open, now with id and d as its
    // columns.
    ds.OpenWith("select id, d from t_cds order by id");
    ds.FieldByName("d")->DisplayFormat = "mm/dd";
    ds.FieldByName("id")->OnGetText = [](Field& f, QString& text, bool) { text = "#" + f.AsString(); };
    EXPECT_EQ(ds.FieldByName("d")->DisplayText(), "01/31");
    EXPECT_EQ(m->data(m->index(1, 1), Qt::DisplayRole).toString(), "");   // the zero date shows empty
    EXPECT_EQ(m->data(m->index(3, 0), Qt::DisplayRole).toString(), "#4");

    // Declared after ds and so destroyed before it, which means the source never outlives the
    // dataset it is attached to.
    DataSource src;
    int changes = 0;
    src.OnDataChange = [&](DataSource&, Field*) { ++changes; };
    src.setDataSet(&ds);
    ds.Next();
    EXPECT_GE(changes, 1);
}

// TEST_P bodies run only through an instantiation. This one gives names such as
// Roads/ClientDataSetTest.ChangeLogAppliesByKey/Server, which can be used to run one road alone.
MEROVAN_ROADS(ClientDataSetTest);
