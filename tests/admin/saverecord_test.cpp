// saverecord against a real database: statements executed and rows read back.
#include "tests/common/testdb.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/messages.h"
#include "app/saverecord/saverecord.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace saverecord_tests {

// Each test changes a row in a client dataset, posts it, lets saverecord write it to the server
// and reads the table back with a separate query. The checks therefore see what the database
// holds, not what the dataset remembers.
class SaveRecordTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A table without a key constraint, with every type saverecord writes.
        exec(QStringLiteral(
            "create table t_sr (k1 varchar(30) not null, k2 integer not null, s varchar(60), "
            "m blob sub_type text, n integer, sm smallint, f double precision, d date, dt timestamp, "
            "tm time, b boolean)"));
    }

    // The dataset as a grid form holds it: all rows of the table.
    void openAll(ClientDataSet& ds) { ds.OpenWith(QStringLiteral("select * from t_sr where k1<>:x1"), {QStringLiteral("~")}); }

    // Binds the keys as values, so a key containing quotes can be looked up too. It uses EXPECT
    // because the ASSERT macros return without a value and cannot stand in a function that returns
    // a record; a missing row is reported and the test goes on.
    QSqlRecord row(const QString& k1, int k2)
    {
        QSqlQuery q(sched());
        q.prepare(QStringLiteral("select * from t_sr where k1=? and k2=?"));
        q.addBindValue(k1);
        q.addBindValue(k2);
        EXPECT_TRUE(q.exec());
        EXPECT_TRUE(q.next()) << "no row " << k1.toStdString() << "/" << k2;
        return q.record();
    }
    // The condition is pasted into the statement unchanged, so quotes inside it have to be valid
    // SQL already.
    int count(const QString& where = QString())
    {
        return scalar(QStringLiteral("select count(*) from t_sr") + (where.isEmpty() ? QString() : QStringLiteral(" where ") + where)).toInt();
    }
    // No table name is passed, so the dataset must have been opened with a select on the table to
    // be written. The numbers are positions of key fields in that select, counted from 0: fields 0
    // and 1 are the keys, and -1 marks an unused key place. A test that selects its columns in
    // another order thereby chooses other keys.
    void save(ClientDataSet& ds)
    {
        ClientDataSet scratch;
        saverecord(&ds, 0, 1, -1, -1, -1, -1, scratch, *QuorinService);
    }
};

} // namespace saverecord_tests
using namespace saverecord_tests;

TEST(SaveRecordTableName, TakesTheTextBetweenFromAndWhere)
{
    struct Case { const char* text; const char* table; };
    const Case cases[] = {
        {"select * from tbl_ver_engchn where f_mod=:x1", "tbl_ver_engchn "},
        {"select * from tbl_kesto_pack_opt", "tbl_kesto_pack_opt"},
        {"select a,b from tbl_x  where a=1 and b in (select b from y where c=2)", "tbl_x  "},
    };
    // Blanks before "where" stay in the result: one in the first case, two in the third. Without a
    // "where" the name runs to the end of the text. The third case also shows that the first
    // "from" and the first "where" count, not those of the inner select.
    for (const Case& c : cases)
        EXPECT_EQ(saverecordTableName(QString::fromUtf8(c.text)), QString::fromUtf8(c.table)) << c.text;
}

// Each field of a row, one case at a time: the value set in the dataset and
// what the table holds after the save (null QVariant = SQL null).
struct SaveCase {
    const char* field;
    QVariant value;
    QVariant stored;
};

TEST_F(SaveRecordTest, UpdateWritesEachTypeAndItsNullAsTheRoutineAlwaysDid)
{
    // The time is far from midnight so that losing it is visible: an update stores 2026-05-06
    // 00:00.
    const QDateTime afternoon(QDate(2026, 5, 6), QTime(17, 20, 0));
    const SaveCase cases[] = {
        {"s", QVariant(), QString()},                                  // null string: ''
        {"s", QStringLiteral("中文 text"), QStringLiteral("中文 text")},
        {"s", QStringLiteral("Men's"), QStringLiteral("Men's")},       // the possessive
        {"m", QVariant(), QString()},
        {"m", QStringLiteral("line 1\nline 2"), QStringLiteral("line 1\nline 2")},
        {"n", QVariant(), 0},                                          // null number: 0
        {"n", -42, -42},
        {"sm", QVariant(), 0},
        {"sm", 3, 3},
        {"f", QVariant(), 0.0},
        {"f", 1234.5678, 1234.5678},
        {"d", QVariant(), QVariant()},                                 // null date: null
        {"d", QDate(2027, 1, 1), QDate(2027, 1, 1)},
        {"dt", afternoon, QDateTime(QDate(2026, 5, 6), QTime(0, 0))},  // written as its date
        {"dt", QVariant(), QVariant()},
        {"tm", QVariant(), QVariant()},
        {"tm", QTime(23, 59, 58), QTime(23, 59, 58)},
        {"b", QVariant(), false},
        {"b", true, true},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.toString().toStdString());
        // A fresh row for every case, so that one case cannot pass on what an earlier one left
        // behind.
        exec("delete from t_sr");
        // Each column starts with a value. Where a case expects null afterwards, the save must
        // have written that null, since an untouched column would still show its old value.
        exec("insert into t_sr values ('A', 7, 'old', 'memo', 5, 3, 2.5, '2020-01-01', '2020-01-01 10:00:00', '08:30:00', false)");
        ClientDataSet ds;
        openAll(ds);
        ds.Edit();
        ds.FieldByName(c.field)->setValue(c.value);
        ds.Post();
        save(ds);
        EXPECT_EQ(count(), 1);
        const QVariant got = row("A", 7).value(QString::fromLatin1(c.field));
        if (c.stored.isNull()) {
            EXPECT_TRUE(got.isNull()) << got.toString().toStdString();
        } else {
            EXPECT_FALSE(got.isNull());
            // Compared as text, because the driver may return another type than the one in the
            // table of cases; 0 and 0.0, for instance, both read "0".
            EXPECT_EQ(got.toString(), c.stored.toString());
        }
        // The save must leave the key as it was. QSqlRecord finds names without regard to case, so
        // "K1" and "k1" mean the same column.
        EXPECT_EQ(row("A", 7).value("K1").toString(), QStringLiteral("A"));
    }
    EXPECT_EQ(MessageService::count(), 0) << MessageService::texts().join("|").toStdString();
}

TEST_F(SaveRecordTest, InsertWritesNullsAsTheRoutineAlwaysDid)
{
    ClientDataSet ds;
    openAll(ds);
    ds.Append();
    ds.FieldByName("k1")->setAsString("NEW");
    ds.FieldByName("k2")->setAsInteger(1);
    // Every column except the two keys is cleared, so the row shows what an insert makes of null
    // for each type.
    for (const char* f : {"s", "m", "n", "sm", "f", "d", "dt", "tm", "b"})
        ds.FieldByName(f)->Clear();
    ds.Post();
    save(ds);
    // These results differ from those of an update: a null string becomes one blank instead of an
    // empty text, and null memos and numbers stay null instead of turning into '' and 0. Only the
    // boolean becomes false both ways. Code that shares the conversion between insert and update
    // would break one of the two tests.
    const SaveCase cases[] = {
        {"s", {}, QStringLiteral(" ")},   // null string: one blank
        {"m", {}, QVariant()},            // memo: null
        {"n", {}, QVariant()},            // null number: null
        {"sm", {}, QVariant()},
        {"f", {}, QVariant()},
        {"d", {}, QVariant()},
        {"dt", {}, QVariant()},
        {"tm", {}, QVariant()},
        {"b", {}, false},                 // null boolean: false
    };
    const QSqlRecord r = row("NEW", 1);
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.field);
        const QVariant got = r.value(QString::fromLatin1(c.field));
        EXPECT_EQ(got.isNull(), c.stored.isNull());
        if (!c.stored.isNull()) {
            EXPECT_EQ(got.toString(), c.stored.toString());
        }
    }

    // An insert keeps the time of a date-time.
    ds.Append();
    ds.FieldByName("k1")->setAsString("NEW");
    ds.FieldByName("k2")->setAsInteger(2);
    // The same kind of value loses its time in an update; here 13:45:10 has to come back.
    ds.FieldByName("dt")->setAsDateTime(QDateTime(QDate(2026, 3, 4), QTime(13, 45, 10)));
    ds.Post();
    save(ds);
    EXPECT_EQ(row("NEW", 2).value("DT").toDateTime(), QDateTime(QDate(2026, 3, 4), QTime(13, 45, 10)));
    EXPECT_EQ(MessageService::count(), 0);
}

TEST_F(SaveRecordTest, QuotesAnywhereInValuesAndKeysAreStoredAsTyped)
{
    const QStringList values = {
        QStringLiteral("Men's"),                          // the first possessive
        QStringLiteral("Men's and Women's"),              // a second one
        QStringLiteral("'"),                              // only a quote
        QStringLiteral("''"),
        QStringLiteral("'leading"),
        QStringLiteral("trailing'"),
        QStringLiteral("O'Neil said 'hi'"),
        QStringLiteral("x', n=999, s='y"),                // would change the statement
        QStringLiteral("'; delete from t_sr; --"),
    };
    // One row for each value, numbered from 1, with n = 1 in all of them as a marker that the save
    // must not disturb.
    for (int k2 = 1; k2 <= values.size(); ++k2)
        exec(QStringLiteral("insert into t_sr (k1, k2, s, n) values ('Q', %1, 'before', 1)").arg(k2));
    int k2 = 0;
    for (const QString& v : values) {
        ++k2;
        ClientDataSet ds;
        openAll(ds);
        // Moves to the row that belongs to this value. Without it the edit would fall on whichever
        // row the dataset opened on.
        ASSERT_TRUE(ds.Locate("k1;k2", QVariantList{"Q", k2}));
        ds.Edit();
        ds.FieldByName("s")->setAsString(v);
        ds.FieldByName("m")->setAsString(v);
        ds.Post();
        save(ds);
        const QSqlRecord r = row("Q", k2);
        EXPECT_EQ(r.value("S").toString(), v);
        EXPECT_EQ(r.value("M").toString(), v);
        // The eighth value would set n to 999 if its quote ended the literal early.
        EXPECT_EQ(r.value("N").toInt(), 1) << v.toStdString();
    }
    // All nine rows are still there, so the delete inside the last value was stored as text and
    // not run.
    EXPECT_EQ(count(), values.size());
    EXPECT_EQ(MessageService::count(), 0) << MessageService::texts().join("|").toStdString();

    // Keys holding quotes find and update their own row only.
    for (const QString& key : {QStringLiteral("O'Brien"), QStringLiteral("x' or '1'='1")}) {
        // This insert is built as text, so the key's own quotes are doubled and the whole is put
        // in quotes: O'Brien becomes 'O''Brien'.
        exec(QStringLiteral("insert into t_sr (k1, k2, s) values (%1, 1, 'old')").arg(QString(key).replace("'", "''").prepend('\'').append('\'')));
        ClientDataSet ds;
        openAll(ds);
        ASSERT_TRUE(ds.Locate("k1;k2", QVariantList{key, 1}));
        ds.Edit();
        ds.FieldByName("s")->setAsString(QStringLiteral("new"));
        ds.Post();
        save(ds);
        EXPECT_EQ(row(key, 1).value("S").toString(), QStringLiteral("new"));
    }
    EXPECT_EQ(count("s='before'"), 0);
    EXPECT_EQ(count("s='old'"), 0);
    // If the second key had reached the statement as a condition, '1'='1' would match every row
    // and the count would be 11, the nine rows from above and these two, instead of 2.
    EXPECT_EQ(count("s='new'"), 2);
}

// The table has no key constraint, so two rows can share their keys. Only the first is edited in
// the dataset, yet the update finds its rows by the key values alone and changes both.
TEST_F(SaveRecordTest, TwoRowsWithTheSameKeysAreBothUpdated)
{
    exec("insert into t_sr (k1, k2, s) values ('D', 1, 'one')");
    exec("insert into t_sr (k1, k2, s) values ('D', 1, 'two')");
    ClientDataSet ds;
    openAll(ds);
    ds.First();
    ds.Edit();
    ds.FieldByName("s")->setAsString("same");
    ds.Post();
    save(ds);
    EXPECT_EQ(count("k1='D' and s='same'"), 2);
}

TEST_F(SaveRecordTest, UpdateRefusedByTheServerShowsCanNotSave)
{
    exec("insert into t_sr (k1, k2, s) values ('L', 1, 'short')");
    ClientDataSet ds;
    openAll(ds);
    ds.Edit();
    // 200 characters against a varchar(60) make the server refuse the update. The caller gets no
    // exception, only the message, and the row keeps its old text.
    ds.FieldByName("s")->setAsString(QString(200, QLatin1Char('x')));   // longer than the column
    ds.Post();
    save(ds);
    ASSERT_EQ(MessageService::count(), 1);
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Can not save!"));
    EXPECT_EQ(row("L", 1).value("S").toString(), QStringLiteral("short"));
}

TEST_F(SaveRecordTest, TimeStampKeyIsRefusedInsteadOfUpdatingWithoutItsCondition)
{
    exec("insert into t_sr (k1, k2, dt, s) values ('T', 1, '2026-02-03 09:15:00', 'a')");
    exec("insert into t_sr (k1, k2, dt, s) values ('T', 1, '2026-02-03 11:00:00', 'b')");
    ClientDataSet ds;
    // With dt and k1 in front, save() takes these two as the keys. Sorting by s puts the 09:15 row
    // first, and that is the row edited.
    ds.OpenWith(QStringLiteral("select dt, k1, s from t_sr where k1=:x1 order by s"), {QStringLiteral("T")});
    ds.Edit();
    ds.FieldByName("s")->setAsString("changed");
    ds.Post();
    // Both rows have the same k1, so an update that left out the dt condition would change the two
    // of them. The exception has to come before anything is written, which the count of 0
    // confirms.
    EXPECT_THROW(save(ds), DataError);
    EXPECT_EQ(count("s='changed'"), 0);

    // A key at midnight is a date: updated by its date.
    exec("insert into t_sr (k1, k2, dt, s) values ('T', 2, '2026-02-04', 'c')");
    ClientDataSet ds2;
    // Selects the midnight row alone. Its keys are again dt and k1, and as the other two rows have
    // a different dt, one changed row is expected.
    ds2.OpenWith(QStringLiteral("select dt, k1, s from t_sr where k2=:x1"), {2});
    ds2.Edit();
    ds2.FieldByName("s")->setAsString("changed");
    ds2.Post();
    save(ds2);
    EXPECT_EQ(count("s='changed'"), 1);
}

TEST_F(SaveRecordTest, UnknownFieldTypeIsReportedAndNotWritten)
{
    exec("insert into t_sr (k1, k2, s) values ('U', 1, 'old')");
    ClientDataSet ds;
    // Adds a field of a type that saverecord does not write. It is a calculated field, so the
    // table needs no such column.
    ds.AddCalculatedField(QStringLiteral("pic"), FieldType::Blob);
    ds.OpenWith(QStringLiteral("select k1, k2, s from t_sr where k1=:x1"), {QStringLiteral("U")});
    ds.Edit();
    ds.FieldByName("s")->setAsString("new");
    ds.Post();
    // Update: the field is left out, the rest is written.
    save(ds);
    EXPECT_EQ(MessageService::texts(), QStringList{QStringLiteral("note: Unknown FieldType!")});
    EXPECT_EQ(row("U", 1).value("S").toString(), QStringLiteral("new"));

    // Insert: nothing is written.
    MessageService::clear();
    // The lists of messages are compared as a whole, so the note from the update has to be gone
    // before the insert is tried.
    ds.Append();
    ds.FieldByName("k1")->setAsString("U");
    ds.FieldByName("k2")->setAsInteger(2);
    ds.Post();
    // An insert with an unknown field is given up with an exception after the note, while the
    // update above went on without the field. The count of 1 is the row from the start of the
    // test.
    EXPECT_THROW(save(ds), DataError);
    EXPECT_EQ(MessageService::texts(), QStringList{QStringLiteral("note: Unknown FieldType!")});
    EXPECT_EQ(count("k1='U'"), 1);
}

TEST_F(SaveRecordTest, LabelTranslationRowIsSavedByItsFourKeys)
{
    ClientDataSet q;
    q.OpenWith(QStringLiteral("select * from tbl_ver_engchn where f_mod=:x1"), {QStringLiteral("GAI")});
    // Counted first because the table may already hold rows for this module; the test relies only
    // on the difference.
    const int before = q.RecordCount();
    q.Append();
    q.FieldByName("F_MOD")->setAsString("GAI");
    q.FieldByName("F_FRM")->setAsString("QNSEW");
    q.FieldByName("F_LBL_GRD")->setAsString("LABEL");
    q.FieldByName("F_XH")->setAsInteger(99);
    q.FieldByName("F_ENG")->setAsString("Leader's name");
    q.FieldByName("F_CHN")->setAsString(QStringLiteral("組長's 名"));
    q.Post();
    // Uses the shorter call without a scratch dataset or service. Positions 0 to 3 of the select
    // are the four keys, so the order of the table's columns matters here.
    saverecord(&q, 0, 1, 2, 3, -1, -1);
    EXPECT_EQ(scalar("select count(*) from tbl_ver_engchn where f_mod='GAI'").toInt(), before + 1);

    // Same keys again: the texts are updated, no second row.
    q.Edit();
    q.FieldByName("F_CHN")->setAsString(QStringLiteral("組長's 姓名"));
    q.Post();
    // The dataset is still on the row just added. Its keys now exist in the table, so the save has
    // to become an update and the count stays at before + 1.
    saverecord(&q, 0, 1, 2, 3, -1, -1);
    EXPECT_EQ(scalar("select count(*) from tbl_ver_engchn where f_mod='GAI'").toInt(), before + 1);
    EXPECT_EQ(scalar("select f_chn from tbl_ver_engchn where f_xh=99").toString(), QStringLiteral("組長's 姓名"));
    EXPECT_EQ(MessageService::count(), 0);
}

TEST_F(SaveRecordTest, LongTextIsSavedAgainThroughABoundUpdate)
{
    // A text too long for an SQL literal: inserted bound, then saved again and
    // again, never "Can not save!".
    MessageService::clear();
    ClientDataSet ds;
    openAll(ds);
    ds.Append();
    ds.FieldByName("k1")->setAsString("long");
    ds.FieldByName("k2")->setAsInteger(1);
    ds.FieldByName("m")->setAsString(QString(20000, QLatin1Char('a')));
    ds.Post();
    save(ds);
    EXPECT_EQ(row("long", 1).value("M").toString().size(), 20000);
    // Both texts are 20000 characters long; the second ends in a quote, so the long path is tested
    // with a quote as well.
    for (const QString& text : {QString(20000, QLatin1Char('b')), QString(19999, QLatin1Char('c')) + QStringLiteral("'")}) {
        ds.Edit();
        ds.FieldByName("m")->setAsString(text);
        // A short text with a quote goes along in the same save, which shows that long and short
        // fields can be written together.
        ds.FieldByName("s")->setAsString("it's");
        ds.Post();
        save(ds);
        EXPECT_EQ(row("long", 1).value("M").toString(), text);
        EXPECT_EQ(row("long", 1).value("S").toString(), "it's");
    }
    EXPECT_EQ(count("k1='long'"), 1);
    EXPECT_FALSE(MessageService::texts().contains("Can not save!"));
}
