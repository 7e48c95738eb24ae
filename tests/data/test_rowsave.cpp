// Write descriptions, the row save, and the change log's apply against rows
// another connection changed or deleted first.
#include "tests/data/roads.h"

#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

WriteDescription smallWrite()
{
    WriteDescription d(QStringLiteral("t_rs"));
    d.key(QStringLiteral("id"), WriteType::Integer)
        .text(QStringLiteral("name"), QStringLiteral(" "))
        .updateNull(QString())
        .number(QStringLiteral("qty"), 5)
        .param(QStringLiteral("x1"))
        .flag(QStringLiteral("act"), 1)
        .updateAfter(QStringLiteral("id2"))
        .date(QStringLiteral("d"))
        .text(QStringLiteral("id2"))
        .text(QStringLiteral("memo"))
        .updateOnly();
    return d;
}

// Records the data layer's notices for one test.
class Notices {
public:
    Notices()
    {
        SetDataNoticeHandler([this](const QString& t, bool) { texts << t; });
    }
    ~Notices() { SetDataNoticeHandler(nullptr); }
    QStringList texts;
};

} // namespace

TEST(WriteDescription, StatementsComeFromTheOneDeclaration)
{
    const WriteDescription d = smallWrite();
    const QVariantMap row{{"id", 7}, {"name", "O'Hara"}, {"d", QDate(1899, 12, 30)}, {"id2", ""}};
    EXPECT_EQ(d.lookup(row).sql, "select id from t_rs where id=:id");
    EXPECT_EQ(d.insert(row).sql, "insert into t_rs(id,name,qty,act,d,id2) values(:id,:name,:x1,:act,:d,:id2)");
    const BoundStatement ins = d.insert(row);
    EXPECT_EQ(ins.values.at(2).toDouble(), 5.0);            // null qty: its insert value
    EXPECT_EQ(ins.values.at(3).toInt(), 1);
    EXPECT_FALSE(ins.values.at(4).isValid());               // the zero date is written as null
    EXPECT_EQ(d.updateText(row),
              "update t_rs set name='O''Hara',qty=5,d=null,id2='',act=1,memo='' where id=7");
    EXPECT_EQ(d.updateText({{"id", 7}}).left(30), "update t_rs set name='',qty=5,");   // update's own null value
    EXPECT_EQ(d.boundUpdate(row).sql,
              "update t_rs set name=:name,qty=:qty,d=:d,id2=:id2,act=:act,memo=:memo where id=:k_id");

    WriteDescription v = smallWrite();
    v.version(QStringLiteral("upd_no"));
    EXPECT_TRUE(v.boundUpdate(row, nullptr, 3).sql.endsWith(" where id=:k_id and upd_no=:loaded_upd_no"));
}

TEST(WriteDescription, DeclarationMistakesAreRefused)
{
    WriteDescription d(QStringLiteral("t"));
    d.text(QStringLiteral("a"));
    EXPECT_THROW(d.text(QStringLiteral("A")), DataError);                 // declared twice
    d.text(QStringLiteral("b")).updateAfter(QStringLiteral("nope"));
    EXPECT_THROW(d.updateColumns(), DataError);                           // follows an unknown column
}

TEST(WriteDescription, ValuesThatCannotBeLiteralsAreUpdatedBound)
{
    const WriteDescription d = smallWrite();
    struct Case { QString memo; bool bound; };
    const Case cases[] = {
        {QString(WriteDescription::kMaxLiteralChars, QLatin1Char('x')), false},
        {QString(WriteDescription::kMaxLiteralChars + 1, QLatin1Char('x')), true},
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), true},
        {QStringLiteral("it's"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(d.needsBoundUpdate({{"id", 1}, {"memo", c.memo}}), c.bound) << c.memo.size();
}

namespace rowsave_tests {

class RowSaveTest : public RoadTest {
protected:
    void SetUp() override
    {
        RoadTest::SetUp();
        exec("create table t_rs (id integer not null primary key, name varchar(30), qty double precision, "
             "act smallint, d date, id2 varchar(10), memo blob sub_type text)");
        exec("insert into t_rs values (1, 'one', 1.5, 1, '2024-01-31', 'a', 'first')");
        exec("insert into t_rs values (2, 'two', 2, 0, null, 'b', null)");
        other = Databases::openExtra(dbs_->schedulingConfig(), QStringLiteral("rowsave_other"));
    }
    void TearDown() override
    {
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("rowsave_other"));
        RoadTest::TearDown();
    }
    // A statement of another user, committed on its own connection.
    void otherExec(const QString& sql)
    {
        QString err;
        ASSERT_TRUE(fbExecuteOwnTransaction(other, sql, &err)) << err.toStdString();
    }
    QSqlDatabase other;
};

MEROVAN_ROADS(RowSaveTest);

} // namespace rowsave_tests
using namespace rowsave_tests;

TEST_P(RowSaveTest, ApplyUpdatesRefusesRowsChangedOrDeletedByAnotherUser)
{
    struct Case {
        const char* name;
        const char* otherSql;     // what the other user did first
        bool deleteRow;           // our change: delete, else an edit of qty
        const char* expectName;   // name of row 1 afterwards (null: row gone)
        const char* message;
        double listQty;           // qty of row 1 in the list afterwards (< 0: not in the list)
    };
    const Case cases[] = {
        {"edit after an edit", "update t_rs set name = 'theirs' where id = 1", false, "theirs",
         "the row now shows the saved values", 1.5},
        {"edit after a delete", "delete from t_rs where id = 1", false, nullptr, "deleted by another user", 7},
        {"delete after an edit", "update t_rs set qty = 9 where id = 1", true, "one", "It was not deleted", -1},
        {"edit after an edit of the memo only", "update t_rs set memo = 'theirs' where id = 1", false, "one", nullptr, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("delete from t_rs");
        exec("insert into t_rs values (1, 'one', 1.5, 1, '2024-01-31', 'a', 'first')");
        exec("insert into t_rs values (2, 'two', 2, 0, null, 'b', null)");
        Notices notices;
        ClientDataSet ds;
        ds.LogChanges = true;
        ds.OpenWith("select * from t_rs order by id");
        otherExec(QString::fromLatin1(c.otherSql));
        if (c.deleteRow) {
            ds.Delete();
        } else {
            ds.Edit();
            ds.FieldByName("qty")->setAsFloat(7);
            ds.Post();
        }
        ds.Locate("id", 2);
        ds.Edit();
        ds.FieldByName("name")->setAsString("TWO");     // an untouched row is still written
        ds.Post();
        const int failed = ds.ApplyUpdates(-1);
        EXPECT_EQ(scalar("select name from t_rs where id = 2").toString(), "TWO");
        if (!c.message) {
            // Blobs are not compared: the edit of qty is written.
            EXPECT_EQ(failed, 0);
            EXPECT_EQ(scalar("select qty from t_rs where id = 1").toDouble(), 7.0);
            continue;
        }
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(ds.ApplyConflicts(), 1);
        EXPECT_EQ(ds.ChangeCount(), 0);                  // refused for good
        ASSERT_EQ(notices.texts.size(), 1);
        EXPECT_TRUE(notices.texts[0].contains(QLatin1String(c.message))) << notices.texts[0].toStdString();
        const QVariant name = scalar("select name from t_rs where id = 1");
        if (c.expectName) {
            EXPECT_EQ(name.toString(), c.expectName);     // nothing overwritten, nothing deleted
            EXPECT_NE(scalar("select qty from t_rs where id = 1").toDouble(), 7.0);
        } else {
            EXPECT_FALSE(name.isValid());                 // and nothing brought back
        }
        // A refused edit shows the saved row, as the message says.
        ASSERT_EQ(ds.Locate("id", 1), c.listQty >= 0);
        if (c.listQty >= 0) {
            EXPECT_EQ(ds.FieldByName("qty")->AsFloat(), c.listQty);
        }
        if (c.expectName && !c.deleteRow) {
            EXPECT_EQ(ds.FieldByName("name")->AsString(), c.expectName);
        }
    }
}

TEST_P(RowSaveTest, ModesInsertUpdateAndRefuseATakenKey)
{
    const WriteDescription d = smallWrite();
    Notices notices;
    ClientDataSet scratch;
    RowSave save(d);
    save.scratch = &scratch;
    EXPECT_EQ(save.save({{"id", 3}, {"name", "three"}}, SaveMode::LookupThenWrite), SaveOutcome::Inserted);
    EXPECT_EQ(scalar("select qty from t_rs where id = 3").toDouble(), 5.0);
    EXPECT_EQ(save.save({{"id", 3}, {"name", "drei"}, {"qty", 4}}, SaveMode::LookupThenWrite), SaveOutcome::Updated);
    EXPECT_EQ(scalar("select name from t_rs where id = 3").toString(), "drei");
    EXPECT_EQ(scalar("select qty from t_rs where id = 3").toDouble(), 4.0);
    EXPECT_EQ(save.save({{"id", 2}, {"name", "UPD"}}, SaveMode::UpdateOnly), SaveOutcome::Updated);
    EXPECT_EQ(scalar("select name from t_rs where id = 2").toString(), "UPD");

    // A row that was new when posted, whose key another user took meanwhile.
    ClientDataSet ds;
    ds.OpenWith("select * from t_rs order by id");
    ds.Append();
    ds.FieldByName("id")->setAsInteger(1);
    ds.FieldByName("name")->setAsString("mine");
    ds.Post();
    save.data = &ds;
    EXPECT_EQ(save.saveCurrent(SaveMode::InsertNew), SaveOutcome::KeyTaken);
    EXPECT_EQ(scalar("select name from t_rs where id = 1").toString(), "one");
    EXPECT_EQ(ds.RecordCount(), 3);                      // the refused row left the list
    ASSERT_EQ(notices.texts.size(), 1);
    EXPECT_TRUE(notices.texts[0].contains("has just been taken by another user"));
}

TEST_P(RowSaveTest, VersionedRowChangedMeanwhileIsRefusedAndReloaded)
{
    // The new version comes back with the update, or, with the update kept
    // prepared from save to save, is read after it.
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "update kept prepared" : "version returned by the update");
        exec("delete from tblshedule where pline = 'T001A'");
        exec("insert into tblshedule (pline, seq, sopno, ordline, acol, pws, rid) values ('T001A', 1, 'S1', 1, 'BLK', 'P1', 5)");
        EXPECT_EQ(scalar("select upd_no from tblshedule where pline = 'T001A' and seq = 1").toInt(), 0);
        // The trigger: a column users edit raises the version, another does not.
        exec("update tblshedule set rid = 6 where pline = 'T001A'");
        EXPECT_EQ(scalar("select upd_no from tblshedule where pline = 'T001A'").toInt(), 0);

        WriteDescription d(QStringLiteral("tblshedule"));
        d.key(QStringLiteral("pline"), WriteType::Text).key(QStringLiteral("seq"), WriteType::Integer);
        d.text(QStringLiteral("pws")).integer(QStringLiteral("scqty")).version(QStringLiteral("upd_no"));

        Notices notices;
        ClientDataSet ds;
        ds.OpenWith("select * from tblshedule where pline = 'T001A'");
        RowSave save(d);
        save.data = &ds;
        ClientDataSet writer;
        writer.KeepPrepared = true;
        if (keep)
            save.exec = &writer;
        ds.Edit();
        ds.FieldByName("scqty")->setAsInteger(100);
        ds.Post();
        EXPECT_EQ(save.saveCurrent(SaveMode::UpdateOnly), SaveOutcome::Updated);
        EXPECT_EQ(ds.FieldByName("upd_no")->AsInteger(), 1);     // the list holds the new version
        ds.Edit();
        ds.FieldByName("scqty")->setAsInteger(110);
        ds.Post();
        EXPECT_EQ(save.saveCurrent(SaveMode::UpdateOnly), SaveOutcome::Updated);   // its own save passes
        EXPECT_EQ(scalar("select scqty from tblshedule where pline = 'T001A'").toInt(), 110);

        otherExec("update tblshedule set pws = 'THEIRS' where pline = 'T001A' and seq = 1");
        ds.Edit();
        ds.FieldByName("scqty")->setAsInteger(200);
        ds.Post();
        EXPECT_EQ(save.saveCurrent(SaveMode::UpdateOnly), SaveOutcome::Changed);
        EXPECT_EQ(scalar("select scqty || pws from tblshedule where pline = 'T001A'").toString(), "110THEIRS");
        EXPECT_EQ(ds.FieldByName("pws")->AsString(), "THEIRS");     // the row reloaded
        EXPECT_EQ(ds.FieldByName("scqty")->AsInteger(), 110);
        ASSERT_EQ(notices.texts.size(), 1);
        EXPECT_TRUE(notices.texts[0].contains("changed by another user"));
        // The reloaded row saves again.
        ds.Edit();
        ds.FieldByName("scqty")->setAsInteger(200);
        ds.Post();
        EXPECT_EQ(save.saveCurrent(SaveMode::UpdateOnly), SaveOutcome::Updated);
        EXPECT_EQ(scalar("select scqty || pws from tblshedule where pline = 'T001A'").toString(), "200THEIRS");

        // Deleted meanwhile: refused, and the row leaves the list.
        otherExec("delete from tblshedule where pline = 'T001A'");
        ds.Edit();
        ds.FieldByName("scqty")->setAsInteger(300);
        ds.Post();
        EXPECT_EQ(save.saveCurrent(SaveMode::UpdateOnly), SaveOutcome::Changed);
        EXPECT_TRUE(ds.IsEmpty());
        EXPECT_TRUE(notices.texts.last().contains("deleted by another user"));
    }
}

// Two writers on one row: another connection holds an uncommitted change of
// the row when the service's update reaches it (the server's update
// conflict). The save is refused with the row-version message and the row
// reloaded with the committed values; whether the other writer then commits
// or rolls back, our value is never written over theirs, and the reloaded
// row saves once the row is free.
TEST_P(RowSaveTest, UpdateConflictWithAnotherWriterIsRefusedAndReloaded)
{
    struct Case {
        const char* name;
        bool otherCommits;
        const char* stored;   // name of row 1 once the other writer is done
    };
    const Case cases[] = {
        {"other writer commits", true, "theirs"},
        {"other writer rolls back", false, "one"},
    };
    WriteDescription d(QStringLiteral("t_rs"));
    d.key(QStringLiteral("id"), WriteType::Integer).text(QStringLiteral("name")).number(QStringLiteral("qty"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("update t_rs set name = 'one', qty = 1.5 where id = 1");
        Notices notices;
        ClientDataSet ds;
        ds.OpenWith("select id, name, qty from t_rs where id = 1");
        RowSave save(d);
        save.data = &ds;
        save.service = QuorinService.get();

        ASSERT_TRUE(other.transaction());
        QSqlQuery held(other);
        ASSERT_TRUE(held.exec("update t_rs set name = 'theirs' where id = 1")) << held.lastError().text().toStdString();
        ds.Edit();
        ds.FieldByName("name")->setAsString("mine");
        ds.FieldByName("qty")->setAsFloat(9);
        ds.Post();
        EXPECT_EQ(save.saveCurrent(SaveMode::UpdateOnly), SaveOutcome::Changed);
        ASSERT_EQ(notices.texts.size(), 1);
        EXPECT_EQ(notices.texts[0], ChangedMeanwhileText());
        EXPECT_EQ(ds.FieldByName("name")->AsString(), "one");   // the committed row, reloaded
        EXPECT_EQ(ds.FieldByName("qty")->AsFloat(), 1.5);
        held = QSqlQuery();
        ASSERT_TRUE(c.otherCommits ? other.commit() : other.rollback());
        EXPECT_EQ(scalar("select name from t_rs where id = 1").toString(), c.stored);
        EXPECT_EQ(scalar("select qty from t_rs where id = 1").toDouble(), 1.5);

        // Free again: the row saves.
        ds.Close();
        ds.OpenWith("select id, name, qty from t_rs where id = 1");
        ds.Edit();
        ds.FieldByName("qty")->setAsFloat(4);
        ds.Post();
        EXPECT_EQ(save.saveCurrent(SaveMode::UpdateOnly), SaveOutcome::Updated);
        EXPECT_EQ(scalar("select name from t_rs where id = 1").toString(), c.stored);
        EXPECT_EQ(scalar("select qty from t_rs where id = 1").toDouble(), 4.0);
        EXPECT_EQ(notices.texts.size(), 1);
    }
}

// A statement kept prepared runs again with new values, each run committed
// (another connection reads it); on a connection opened anew it is prepared again.
TEST_P(RowSaveTest, KeptStatementRunsAgainAndEachRunIsCommitted)
{
    ClientDataSet w;
    w.KeepPrepared = true;
    auto othersSee = [this]() {
        QSqlQuery q(other);
        EXPECT_TRUE(q.exec("select name from t_rs where id = 1") && q.next());
        return q.value(0).toString();
    };
    struct Step {
        const char* name;
        bool reopen;
    };
    const Step steps[] = {{"first", false}, {"second", false}, {"reopened", true}, {"again", false}};
    for (const Step& st : steps) {
        SCOPED_TRACE(st.name);
        if (st.reopen)
            Databases::closeAll();
        w.ExecuteWith("update t_rs set name = :x1 where id = :x2", {QString::fromLatin1(st.name), 1});
        EXPECT_EQ(w.RowsAffected(), 1);
        EXPECT_EQ(othersSee(), QString::fromLatin1(st.name));
    }
}

TEST_P(RowSaveTest, SaveAfterApplyWritesItselfOnlyWhenTheProviderFails)
{
    const WriteDescription d = smallWrite();
    struct Case {
        const char* name;
        bool providerFails;    // the change log cannot be applied
        bool append;           // a new row, else an edit of row 1
        int id;                // its key
        const char* otherSql;  // what another user did first (null: nothing)
        bool saved;            // the row is ours on the server afterwards
        const char* message;   // the refusal shown (null: none)
    };
    const Case cases[] = {
        {"provider applies an edit", false, false, 1, nullptr, true, nullptr},
        {"provider fails: the edit is updated", true, false, 1, nullptr, true, nullptr},
        {"provider fails: the new row is inserted", true, true, 5, nullptr, true, nullptr},
        {"new row whose key was taken", true, true, 5, "insert into t_rs (id, name) values (5, 'theirs')", false,
         "has just been taken by another user"},
        {"edit of a row changed meanwhile", false, false, 1, "update t_rs set name = 'theirs' where id = 1", false,
         "the row now shows the saved values"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("delete from t_rs");
        exec("insert into t_rs values (1, 'one', 1.5, 1, '2024-01-31', 'a', 'first')");
        Notices notices;
        ClientDataSet ds, scratch;
        ds.LogChanges = true;
        ds.OpenWith("select * from t_rs order by id");
        if (c.providerFails)
            ds.UpdateTableName = QStringLiteral("no_such_table");
        if (c.otherSql)
            otherExec(QString::fromLatin1(c.otherSql));
        if (c.append) {
            ds.Append();
            ds.FieldByName("id")->setAsInteger(c.id);
        } else {
            ds.Edit();
        }
        ds.FieldByName("name")->setAsString("mine");
        ds.Post();
        RowSave save(d);
        save.data = &ds;
        save.scratch = &scratch;
        EXPECT_EQ(save.saveAfterApply(c.append ? SaveMode::InsertNew : SaveMode::LookupThenWrite), c.saved);
        EXPECT_EQ(scalar(QStringLiteral("select name from t_rs where id = %1").arg(c.id)).toString(),
                  c.saved ? "mine" : "theirs");
        EXPECT_EQ(ds.ChangeCount(), 0);
        if (c.message) {
            ASSERT_EQ(notices.texts.size(), 1);
            EXPECT_TRUE(notices.texts[0].contains(QLatin1String(c.message))) << notices.texts[0].toStdString();
        } else {
            EXPECT_TRUE(notices.texts.isEmpty()) << notices.texts.join("|").toStdString();
        }
        // A refused new row leaves the list; a refused edit shows the saved row.
        EXPECT_EQ(ds.Locate("id", c.id), !(c.append && !c.saved));
        if (!c.append && !c.saved) {
            EXPECT_EQ(ds.FieldByName("name")->AsString(), "theirs");
        }
    }
}
