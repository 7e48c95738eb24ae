/*
 * Checks how SchemaInstaller turns a folder of SQL scripts into a Firebird database and keeps it
 * in step as the scripts change. Two tests feed its text functions directly, and one looks at the
 * prepared template databases and the embedded scripts. The others write scripts under a temporary
 * root, install them, rewrite them and install again. They then judge the result by the return
 * value, the log lines, the system tables and the rows that remain. Because each such test builds
 * on the state its previous install left in the same database, the order of the steps within a
 * test matters.
 */
#include "tests/common/testdb.h"

#include "platform/data/connection.h"
#include "platform/data/schemainstaller.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {
// Replaces the whole script, so a second call with the same path acts as an edited script for the
// next install. A failed open is recorded as a test failure but ends only this helper, not the
// calling test.
void writeFile(const QString& path, const QString& text)
{
    // QFile does not create missing folders, so the area folder (a or b) has to exist before the
    // open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// Gives the first column of the first row. No row and a failed query both give an invalid
// QVariant, which reads as 0 or an empty text; the failed query also fails the test, so the two
// cases can be told apart. The query object ends with the call and leaves no open cursor behind.
QVariant one(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        ADD_FAILURE() << q.lastError().text().toStdString();
        return QVariant();
    }
    return q.next() ? q.value(0) : QVariant();
}
} // namespace

TEST(SchemaSplit, TerminatorsCommentsAndQuotes)
{
    // Places where a plain split at the semicolon would go wrong: inside a line comment, a block
    // comment and quoted text, after a doubled quote, and inside a procedure body while ^ is the
    // terminator. The quoted '^;' tests the same for the changed terminator, and the last
    // statement has no line break after it.
    const QString script =
        "-- a comment; with a semicolon\n"
        "create table a (x varchar(10) default ';');\n"
        "/* block ; comment */ insert into a values ('it''s; fine');\n"
        "SET TERM ^ ;\n"
        "create or alter procedure p as\n"
        "begin\n  insert into a values ('^;');\nend^\n"
        "SET TERM ; ^\n"
        "commit;\n"
        "update a set x = 'y';";
    const QStringList st = SchemaInstaller::splitStatements(script);
    // The table, the insert, the procedure, the commit and the update. The two SET TERM lines only
    // steer the split and are not handed back as statements.
    ASSERT_EQ(st.size(), 5);
    EXPECT_EQ(st[0], "create table a (x varchar(10) default ';')");
    // Only the end is compared, which leaves open whether the block comment in front stays with
    // the statement.
    EXPECT_TRUE(st[1].endsWith("insert into a values ('it''s; fine')"));
    EXPECT_TRUE(st[2].startsWith("create or alter procedure p as"));
    EXPECT_TRUE(st[2].endsWith("end"));
    EXPECT_EQ(st[3], "commit");
    EXPECT_EQ(st[4], "update a set x = 'y'");
}

// A stub has the full signature but a body that refers to no other object, so it can be created
// before the things the real body needs. Plain create becomes create or alter, which lets the real
// body replace the stub later.
TEST(SchemaSplit, StubKeepsTheHeader)
{
    // With a returns clause the stub body is a lone suspend. The header has to be cut at the "as"
    // that opens the body; the quoted 'as' further on and the variable declaration belong to the
    // part thrown away.
    EXPECT_EQ(SchemaInstaller::stubBody("create procedure sp_a (x integer) returns (y varchar(10)) as "
                                        "declare variable v integer; begin y = 'as'; suspend; end"),
              "create or alter procedure sp_a (x integer) returns (y varchar(10))\nas\nbegin\n  suspend;\nend");
    // Without output parameters there is nothing to return, so the body stays empty.
    EXPECT_EQ(SchemaInstaller::stubBody("create procedure sp_b (x integer) as begin end"),
              "create or alter procedure sp_b (x integer)\nas\nbegin\nend");
    // A function's stub returns null, and the deterministic keyword stays because it is part of
    // the header.
    EXPECT_EQ(SchemaInstaller::stubBody("create or alter function f_a (d date) returns integer deterministic as begin return 1; end"),
              "create or alter function f_a (d date) returns integer deterministic\nas\nbegin\n  return null;\nend");
}

// Gives each test an empty database of its own and a script root beside it, both in one temporary
// folder. The tests write their scripts first and call install themselves.
class SchemaInstallTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cfg.database = tmp.path() + "/schema.fdb";
        QString err;
        // A fatal failure here makes the test framework skip the test body, so no test runs
        // against a database that was not created.
        ASSERT_TRUE(fbCreateDatabase(cfg, &err)) << err.toStdString();
        db = Databases::openExtra(cfg, "schema_test");
        root = tmp.path() + "/sql";
    }
    void TearDown() override
    {
        // Order matters: Qt wants no QSqlDatabase object left on a connection when it is removed
        // by name. The name must be free again because the next test's SetUp opens its connection
        // under the same one.
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("schema_test");
    }
    // Declared first and so destroyed last, after the connection handle is gone. Qt replaces the
    // XXXXXX with characters that make the folder name unique.
    QTemporaryDir tmp{TestDb::workDir() + "/schema-XXXXXX"};
    DbConfig cfg;
    QSqlDatabase db;
    QString root;
};

// Follows one database through three installs: everything new, nothing changed, then a new table
// shape together with a changed procedure body.
TEST_F(SchemaInstallTest, InstallsInPhasesAndBringsADatabaseUpToDate)
{
    // Area b's procedure calls area a's, which is declared in a later file;
    // a view reads a selectable procedure; a foreign key names a later table.
    writeFile(root + "/a/010_tables.sql",
              "create table t_head (id integer not null primary key, name varchar(20),\n"
              "  constraint fk_head_kind foreign key (kind) references t_kind (kind), kind integer);\n"
              "create sequence g_head;\n"
              "create index ix_head_name on t_head (name);\n"
              "insert into t_kind (kind, txt) values (1, 'one');\n");
    // t_head in area a refers to t_kind here, while t_line here refers back to t_head. Creating
    // the tables file by file with their foreign keys in place would therefore fail whichever area
    // came first.
    writeFile(root + "/b/010_kinds.sql", "create table t_kind (kind integer not null primary key, txt varchar(10));\n"
                                         "create table t_line (id integer not null primary key,\n"
                                         "  head integer references t_head (id) on delete cascade);\n");
    writeFile(root + "/b/020_procs.sql",
              "SET TERM ^ ;\n"
              "create or alter procedure sp_outer (n integer) returns (r integer) as\n"
              "begin\n  select r from sp_inner(:n) into :r;\n  suspend;\nend^\n"
              "create or alter view v_outer (r) as select r from sp_outer(20)^\n"
              "create or alter trigger t_head_bi for t_head before insert as\n"
              "begin\n  if (new.id is null) then new.id = next value for g_head;\nend^\n"
              "SET TERM ; ^\n");
    writeFile(root + "/a/030_inner.sql",
              "SET TERM ^ ;\n"
              "create or alter procedure sp_inner (n integer) returns (r integer) as\n"
              "begin\n  r = n + 1;\n  suspend;\nend^\n"
              "SET TERM ; ^\n");
    QStringList log;
    ASSERT_NO_THROW(EXPECT_TRUE(SchemaInstaller::install(db, root, &log)));
    // The view calls sp_outer(20), which calls sp_inner(20), and 20 + 1 = 21. A stub left in place
    // anywhere along the chain would not give this number.
    EXPECT_EQ(one(db, "select r from v_outer").toInt(), 21);
    EXPECT_EQ(one(db, "select txt from t_kind where kind = 1").toString(), "one");
    QSqlQuery q(db);
    // No id is given, so the trigger has to take the first value of g_head, which the next check
    // expects to be 1.
    ASSERT_TRUE(q.exec("insert into t_head (name, kind) values ('x', 1)"));
    EXPECT_EQ(one(db, "select id from t_head").toInt(), 1);
    // Kind 9 is not in t_kind, where the script's data put only kind 1.
    EXPECT_FALSE(q.exec("insert into t_head (name, kind) values ('y', 9)"));   // the deferred foreign key holds
    EXPECT_FALSE(q.exec("insert into t_line values (1, 42)"));                  // and the column's own one
    EXPECT_TRUE(q.exec("insert into t_line values (1, 1)"));

    // Unchanged scripts: nothing runs.
    EXPECT_FALSE(SchemaInstaller::install(db, root));

    // A new column and a changed body: the table keeps its rows, data runs once.
    writeFile(root + "/a/010_tables.sql",
              "create table t_head (id integer not null primary key, name varchar(20),\n"
              "  constraint fk_head_kind foreign key (kind) references t_kind (kind), kind integer,\n"
              "  qty integer default 0 not null, note varchar(30));\n"
              "create sequence g_head;\n"
              "create index ix_head_name on t_head (name);\n"
              "insert into t_kind (kind, txt) values (1, 'one');\n");
    // Only the inner procedure changes; sp_outer and the view keep their text and must pick up the
    // new body.
    writeFile(root + "/a/030_inner.sql",
              "SET TERM ^ ;\n"
              "create or alter procedure sp_inner (n integer) returns (r integer) as\n"
              "begin\n  r = n + 2;\n  suspend;\nend^\n"
              "SET TERM ; ^\n");
    ASSERT_NO_THROW(EXPECT_TRUE(SchemaInstaller::install(db, root)));
    // Firebird stores unquoted names in upper case, so the table and its columns are looked up
    // that way.
    const QSqlRecord rec = db.record("T_HEAD");
    EXPECT_GE(rec.indexOf("QTY"), 0);
    EXPECT_GE(rec.indexOf("NOTE"), 0);
    // The row inserted before the second change is still there, so the columns were added to the
    // existing table. It also had to receive a value for qty, which is not null with default 0.
    EXPECT_EQ(one(db, "select count(*) from t_head").toInt(), 1);
    // Now 20 + 2 = 22, through the unchanged sp_outer.
    EXPECT_EQ(one(db, "select r from v_outer").toInt(), 22);
    // The insert stands in the rewritten script too, yet it did not run again; a second run would
    // have hit the primary key of t_kind.
    EXPECT_EQ(one(db, "select count(*) from t_kind").toInt(), 1);
}

// Changes the kind of a table that a procedure and a view depend on. Firebird does not drop a
// table while such objects still use it, so the change has to involve them although their own
// script stays the same.
TEST_F(SchemaInstallTest, AWorkTableBecomesGlobalTemporaryWithWhatReadsIt)
{
    const QString procs = "SET TERM ^ ;\n"
                          "create or alter procedure sp_fill (n integer) as\n"
                          "begin\n  delete from t_work;\n  insert into t_work (a) values (:n);\nend^\n"
                          "create or alter view v_work (a) as select a from t_work^\n"
                          "SET TERM ; ^\n";
    writeFile(root + "/a/010_work.sql", "create table t_work (a integer);\n");
    writeFile(root + "/a/020_procs.sql", procs);
    ASSERT_NO_THROW(SchemaInstaller::install(db, root));
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("insert into t_work (a) values (1)"));
    // In Firebird's system table 0 marks an ordinary persistent table and 4 a global temporary one
    // that keeps its rows on commit.
    EXPECT_EQ(one(db, "select rdb$relation_type from rdb$relations where rdb$relation_name = 'T_WORK'").toInt(), 0);

    // Declared global temporary, with a new column: at the next start it is
    // made again as declared; the procedure and the view read it as before.
    q = QSqlQuery();
    // Closing and opening the same named connection gives a new database attachment. The query
    // object was emptied beforehand so that no statement still holds on to the old one.
    db.close();
    ASSERT_TRUE(db.open());
    writeFile(root + "/a/010_work.sql",
              "create global temporary table t_work (a integer, b varchar(5)) on commit preserve rows;\n");
    QStringList log;
    ASSERT_NO_THROW(EXPECT_TRUE(SchemaInstaller::install(db, root, &log)));
    EXPECT_TRUE(log.contains("table T_WORK made global temporary")) << log.join('\n').toStdString();
    EXPECT_EQ(one(db, "select rdb$relation_type from rdb$relations where rdb$relation_name = 'T_WORK'").toInt(), 4);
    EXPECT_GE(db.record("T_WORK").indexOf("B"), 0);
    q = QSqlQuery(db);
    // The procedure deletes from the table and then inserts 7, and the view must return that 7.
    // Both therefore have to work on the table as it was made anew.
    ASSERT_TRUE(q.exec("execute procedure sp_fill(7)"));
    q = QSqlQuery();
    EXPECT_EQ(one(db, "select a from v_work").toInt(), 7);
    // Rows belong to the connection that wrote them.
    {
        // Same database file, but a second attachment. It must count 0 rows while the first one
        // still has its row with 7. The enclosing block ends this handle before the connection is
        // removed by name.
        QSqlDatabase other = Databases::openExtra(cfg, "schema_test_other");
        EXPECT_EQ(one(other, "select count(*) from t_work").toInt(), 0);
        other.close();
    }
    QSqlDatabase::removeDatabase("schema_test_other");
    // Installed again unchanged: nothing runs, the table stays.
    EXPECT_FALSE(SchemaInstaller::install(db, root));
    EXPECT_EQ(one(db, "select rdb$relation_type from rdb$relations where rdb$relation_name = 'T_WORK'").toInt(), 4);
}

// The table is valid, but the view selects a column that t_ok does not have. The error must carry
// the script's path relative to the root, so that the faulty script can be found among many.
TEST_F(SchemaInstallTest, ABrokenStatementNamesItsScript)
{
    writeFile(root + "/a/010_bad.sql", "create table t_ok (id integer);\ncreate view v_bad as select nothing from t_ok;\n");
    try {
        SchemaInstaller::install(db, root);
        // Reached only when install returns without throwing, which would mean the broken view
        // went unnoticed.
        FAIL() << "no error";
    } catch (const DataError& e) {
        EXPECT_TRUE(e.text.contains("a/010_bad.sql")) << e.text.toStdString();
    }
}

TEST(SchemaTemplate, EmbeddedScriptsInstallWithTheBaseFunctions)
{
    // The template is built from the embedded scripts and demo data.
    const QString t = TestDb::templateDir();
    EXPECT_TRUE(QFile::exists(t + "/merovan.fdb"));
    EXPECT_TRUE(QFile::exists(t + "/maker.fdb"));
    EXPECT_FALSE(SchemaInstaller::scripts(":/sql").isEmpty());
    // The list's order counts here: the base script must come first.
    EXPECT_EQ(SchemaInstaller::scripts(":/sql").first().name, "000_base.sql");
}

// Takes a filled table through four kinds of migration step, then adds a fifth step, and last
// installs the same scripts into an empty database.
TEST_F(SchemaInstallTest, MigrationsRenameRetypeAndDropOnceKeepingTheData)
{
    writeFile(root + "/a/010_tables.sql",
              "create table t_m (id integer not null primary key, old_name varchar(10), code varchar(10),\n"
              "  gone varchar(20), n integer);\n");
    ASSERT_NO_THROW(SchemaInstaller::install(db, root));
    QSqlQuery q(db);
    // The values are chosen for the later checks: code holds digits in a text column that is to
    // become an integer, and gone is filled in one row and null in the other.
    ASSERT_TRUE(q.exec("insert into t_m values (1, 'kept', '42', 'old note', 7)"));
    ASSERT_TRUE(q.exec("insert into t_m values (2, 'also', '9', null, 8)"));

    // The table in its new shape and the steps that take an old database there:
    // a rename, a type the engine cannot change in place (text to integer),
    // a widening done in place, and a drop.
    writeFile(root + "/a/010_tables.sql",
              "create table t_m (id integer not null primary key, new_name varchar(10), code integer, n bigint);\n");
    writeFile(root + "/a/migrations.sql",
              "alter table t_m alter column old_name to new_name;\n"
              "alter table t_m alter column code type integer;\n"
              "alter table t_m alter column n type bigint;\n"
              "alter table t_m drop gone;\n");
    QStringList log;
    ASSERT_NO_THROW(EXPECT_TRUE(SchemaInstaller::install(db, root, &log)));
    // One log line for each of the four steps in the migrations script.
    EXPECT_EQ(log.filter("migration run").size(), 4) << log.join("\n").toStdString();
    EXPECT_EQ(one(db, "select new_name from t_m where id = 1").toString(), "kept");
    EXPECT_EQ(one(db, "select code + 1 from t_m where id = 1").toInt(), 43);
    EXPECT_EQ(one(db, "select n from t_m where id = 2").toLongLong(), 8);
    const QSqlRecord rec = db.record("T_M");
    EXPECT_LT(rec.indexOf("OLD_NAME"), 0);
    EXPECT_LT(rec.indexOf("GONE"), 0);
    // Positions count from 0: id, new_name, code, n. Code was third before the change and has to
    // be third after it.
    EXPECT_EQ(rec.indexOf("CODE"), 2);                     // the copied column keeps its place
    EXPECT_EQ(one(db, "select count(*) from merovan_dropped").toInt(), 1);   // the null value is not kept
    // What a dropped column held is kept with its table, its column and the row's key: row 1 held
    // 'old note', which gives "1:old note".
    EXPECT_EQ(one(db, "select row_key || ':' || val from merovan_dropped where tbl = 'T_M' and col = 'GONE'").toString(),
              "1:old note");

    // Run once: the same list again changes nothing, a later step runs alone.
    ASSERT_TRUE(q.exec("update t_m set new_name = 'edited' where id = 1"));
    // The first four steps stay in the list, and the fifth is added at the end. Running the first
    // again would fail, since old_name is gone, so the installer has to know which steps are done.
    writeFile(root + "/a/migrations.sql",
              "alter table t_m alter column old_name to new_name;\n"
              "alter table t_m alter column code type integer;\n"
              "alter table t_m alter column n type bigint;\n"
              "alter table t_m drop gone;\n"
              "alter table t_m alter column new_name to label;\n");
    writeFile(root + "/a/010_tables.sql",
              "create table t_m (id integer not null primary key, label varchar(10), code integer, n bigint);\n");
    log.clear();
    ASSERT_NO_THROW(EXPECT_TRUE(SchemaInstaller::install(db, root, &log)));
    EXPECT_EQ(log.filter("migration run").size(), 1) << log.join("\n").toStdString();
    // The value edited between the installs comes through the second rename, so the data was
    // carried over and not restored from an earlier state.
    EXPECT_EQ(one(db, "select label from t_m where id = 1").toString(), "edited");
    // Four steps from the earlier install and one from this one.
    EXPECT_EQ(one(db, "select count(*) from merovan_migration").toInt(), 5);

    // A new database is made in the final shape: its migrations are recorded, not run.
    QTemporaryDir other(TestDb::workDir() + "/schema-XXXXXX");
    DbConfig c2;
    c2.database = other.path() + "/fresh.fdb";
    QString err;
    ASSERT_TRUE(fbCreateDatabase(c2, &err)) << err.toStdString();
    {
        QSqlDatabase db2 = Databases::openExtra(c2, "schema_fresh");
        log.clear();
        ASSERT_NO_THROW(SchemaInstaller::install(db2, root, &log));
        EXPECT_TRUE(log.filter("migration run").isEmpty());
        // All five steps are on record with ran = 0. They could not have run here, because this
        // database never had the old columns. Recording them keeps a later install from trying.
        EXPECT_EQ(one(db2, "select count(*) from merovan_migration where ran = 0").toInt(), 5);
        EXPECT_GE(db2.record("T_M").indexOf("LABEL"), 0);
        db2.close();
    }
    QSqlDatabase::removeDatabase("schema_fresh");

    // A statement that is not a migration is refused by name.
    writeFile(root + "/a/migrations.sql", "update t_m set n = 0;\n");
    // An update is not a step the migrations script may hold, so install must throw and name that
    // script.
    try {
        SchemaInstaller::install(db, root);
        FAIL() << "no error";
    } catch (const DataError& e) {
        EXPECT_TRUE(e.text.contains("a/migrations.sql")) << e.text.toStdString();
    }
}

// A table keyed anew: the old key is dropped by the migration, the new key
// column comes with its default for the rows already there, and the table's
// definition adds the new key under the old name.
TEST_F(SchemaInstallTest, AMigrationDropsAKeySoTheDefinitionCanDeclareANewOne)
{
    // The first key covers seq and voyn; the second keeps the constraint name pk_t_v but covers
    // seq and seq1. As the name is the same, the old constraint has to go before the new one can
    // be declared.
    writeFile(root + "/a/010_tables.sql",
              "create table t_v (seq integer not null, voyn varchar(10) not null,\n"
              "  constraint pk_t_v primary key (seq, voyn));\n");
    ASSERT_NO_THROW(SchemaInstaller::install(db, root));
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("insert into t_v values (1, 'V-1')"));
    ASSERT_TRUE(q.exec("insert into t_v values (2, 'V-2')"));

    // The default of seq1 fills the existing rows with 1, giving the pairs (1,1) and (2,1). These
    // are unique, so the new key can be built over them.
    writeFile(root + "/a/010_tables.sql",
              "create table t_v (seq integer not null, seq1 integer default 1 not null, voyn varchar(10),\n"
              "  constraint pk_t_v primary key (seq, seq1));\n");
    writeFile(root + "/a/migrations.sql", "alter table t_v drop constraint pk_t_v;\n");
    QStringList log;
    ASSERT_NO_THROW(EXPECT_TRUE(SchemaInstaller::install(db, root, &log)));
    EXPECT_EQ(log.filter("migration run").size(), 1) << log.join("\n").toStdString();
    EXPECT_EQ(one(db, "select list(seq || '/' || seq1 || '/' || voyn, ' ') from (select * from t_v order by seq)").toString(),
              "1/1/V-1 2/1/V-2");
    // Reads the key's columns from the system tables, since the name pk_t_v alone would not show
    // which key is in force. The trim removes the padding of the stored names.
    EXPECT_EQ(one(db, "select list(trim(s.rdb$field_name), ',') from rdb$relation_constraints c "
                      "join rdb$index_segments s on s.rdb$index_name = c.rdb$index_name "
                      "where c.rdb$relation_name = 'T_V' and c.rdb$constraint_type = 'PRIMARY KEY'").toString(),
              "SEQ,SEQ1");
    // Without seq1 the default 1 applies, and the pair (1,1) is taken. The next insert gives 2 and
    // passes, although it repeats the voyn 'V-1' that the old key would have refused for the same
    // seq.
    EXPECT_FALSE(q.exec("insert into t_v (seq, voyn) values (1, 'V-3')"));   // manifest 1 of notice 1 exists
    ASSERT_TRUE(q.exec("insert into t_v (seq, seq1, voyn) values (1, 2, 'V-1')"));
    // Run once.
    log.clear();
    ASSERT_NO_THROW(SchemaInstaller::install(db, root, &log));
    EXPECT_TRUE(log.filter("migration run").isEmpty());
}

// An index the scripts no longer declare goes once; a database made
// without it only records the step.
TEST_F(SchemaInstallTest, AMigrationDropsAnIndexTheScriptsNoLongerDeclare)
{
    writeFile(root + "/a/010_tables.sql",
              "create global temporary table t_r (tm timestamp not null, n integer not null,\n"
              "  constraint pk_t_r primary key (tm, n)) on commit preserve rows;\n"
              "create index idx_t_r_tm on t_r (tm);\n");
    ASSERT_NO_THROW(SchemaInstaller::install(db, root));
    const char* indexed = "select count(*) from rdb$indices where rdb$index_name = 'IDX_T_R_TM'";
    // Shows that the index exists at first; otherwise the count of 0 after the migration would
    // prove nothing.
    ASSERT_EQ(one(db, indexed).toInt(), 1);

    writeFile(root + "/a/010_tables.sql",
              "create global temporary table t_r (tm timestamp not null, n integer not null,\n"
              "  constraint pk_t_r primary key (tm, n)) on commit preserve rows;\n");
    writeFile(root + "/a/migrations.sql", "drop index idx_t_r_tm;\n");
    QStringList log;
    ASSERT_NO_THROW(EXPECT_TRUE(SchemaInstaller::install(db, root, &log)));
    EXPECT_EQ(log.filter("migration run").size(), 1) << log.join("\n").toStdString();
    EXPECT_EQ(one(db, indexed).toInt(), 0);
    // The step is recorded by its text, without the closing semicolon, and ran = 1 says that it
    // was carried out in this database.
    EXPECT_EQ(one(db, "select ran from merovan_migration where stmt = 'drop index idx_t_r_tm'").toInt(), 1);
    log.clear();
    ASSERT_NO_THROW(SchemaInstaller::install(db, root, &log));
    EXPECT_TRUE(log.filter("migration run").isEmpty());

    QTemporaryDir other(TestDb::workDir() + "/schema-XXXXXX");
    DbConfig c2;
    c2.database = other.path() + "/fresh.fdb";
    QString err;
    ASSERT_TRUE(fbCreateDatabase(c2, &err)) << err.toStdString();
    {
        QSqlDatabase db2 = Databases::openExtra(c2, "schema_fresh_index");
        log.clear();
        ASSERT_NO_THROW(SchemaInstaller::install(db2, root, &log));
        EXPECT_TRUE(log.filter("migration run").isEmpty());
        // The same step in a database that never had the index: recorded, but with ran = 0.
        EXPECT_EQ(one(db2, "select ran from merovan_migration where stmt = 'drop index idx_t_r_tm'").toInt(), 0);
        db2.close();
    }
    QSqlDatabase::removeDatabase("schema_fresh_index");
}

// Data statements run once per database, so an edit to them in a script already applied has no
// effect on the rows. The warning is how a maintainer learns of this.
TEST_F(SchemaInstallTest, ChangedDataStatementsOfAnAppliedScriptAreNamedInAWarning)
{
    writeFile(root + "/a/010_kinds.sql", "create table t_k (k integer not null primary key, txt varchar(10));\n"
                                         "insert into t_k values (1, 'one');\n");
    ASSERT_NO_THROW(SchemaInstaller::install(db, root));
    // Only the table changes: no warning.
    writeFile(root + "/a/010_kinds.sql", "create table t_k (k integer not null primary key, txt varchar(10), x integer);\n"
                                         "insert into t_k values (1, 'one');\n");
    QStringList log;
    ASSERT_NO_THROW(SchemaInstaller::install(db, root, &log));
    // The script's text did change, but its insert is the same as before, so a changed table
    // definition alone must not raise the warning.
    EXPECT_TRUE(log.filter("warning").isEmpty()) << log.join("\n").toStdString();
    // The data statements change: they do not run again, and the warning names the script.
    writeFile(root + "/a/010_kinds.sql", "create table t_k (k integer not null primary key, txt varchar(10), x integer);\n"
                                         "insert into t_k values (1, 'one');\ninsert into t_k values (2, 'two');\n");
    log.clear();
    ASSERT_NO_THROW(SchemaInstaller::install(db, root, &log));
    const QStringList w = log.filter("warning");
    ASSERT_EQ(w.size(), 1) << log.join("\n").toStdString();
    EXPECT_TRUE(w[0].contains("a/010_kinds.sql"));
    // Still only the row from the first install; the added insert of kind 2 was reported, not run.
    EXPECT_EQ(one(db, "select count(*) from t_k").toInt(), 1);
}
