/*
 * Runs SQL through QuorinService against a scheduling database and pins down how success, refusal
 * and loss of the link come back to a caller. A statement that executes gives 1 and one the
 * database refuses gives 0, so a handler carries on after a refusal. A lost connection is
 * different: it ends the handler at that call and leaves one error message. Results are checked by
 * reading the tables again, at times over a second connection that sees only committed rows.
 */
#include "tests/data/roads.h"

#include "tests/common/fbserver.h"
#include "platform/ui/messages.h"

#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/sitesettings.h"
#include "platform/data/sqlquote.h"

#include <QSqlError>
#include <QSqlQuery>

// SetUp runs before each test, so t_svc starts with the single row (1, 'one'), and the row counts
// and key clashes below rely on that.
class QuorinServiceTest : public RoadTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because exec needs the database it prepares.
        RoadTest::SetUp();
        exec("create table t_svc (id integer not null primary key, s varchar(40))");
        exec("insert into t_svc values (1, 'one')");
    }
};

TEST_P(QuorinServiceTest, UpdateTalvexResultConvention)
{
    // The result tells whether the statement executed, not how many rows it touched. The cases run
    // in order on one table: row 2 is inserted by the first and deleted by the last, and row 1
    // becomes 'uno', which leaves one row for the final count.
    struct Case { QString sql; int result; };
    const Case cases[] = {
        {"insert into t_svc values (2, " + QuotedStr("it's two") + ")", 1},
        {"update t_svc set s = 'uno' where id = 1", 1},
        {"update t_svc set s = 'none' where id = 999", 1},            // executed, no row changed
        {"insert into t_svc values (1, 'clash')", 0},                 // key clash refused
        {"insert into no_such_table values (1)", 0},
        {"this is not sql", 0},
        {"", 0},
        {"   ", 0},
        {"delete from t_svc where id = 2", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuorinService->UpdateTalvex(c.sql), c.result) << c.sql.toStdString();
    EXPECT_EQ(scalar("select s from t_svc where id = 1").toString(), "uno");
    EXPECT_EQ(scalar("select count(*) from t_svc").toInt(), 1);
}

TEST_P(QuorinServiceTest, FailedStatementDoesNotStopTheNext)
{
    // A handler sending three statements: the second fails, the third still runs,
    // the first stays executed.
    const int r1 = QuorinService->UpdateTalvex("insert into t_svc values (10, 'a')");
    // Key 10 is already taken by the first insert, so this one is refused and 'b' is never stored.
    const int r2 = QuorinService->UpdateTalvex("insert into t_svc values (10, 'b')");
    const int r3 = QuorinService->UpdateTalvex("insert into t_svc values (11, 'c')");
    EXPECT_EQ(r1, 1);
    EXPECT_EQ(r2, 0);
    EXPECT_EQ(r3, 1);
    // The inner select sorts by id before list joins the values, so the expected text does not
    // depend on storage order. 'a,c' shows that both good inserts survived the refused one.
    EXPECT_EQ(scalar("select list(s, ',') from (select s from t_svc where id >= 10 order by id)").toString(), "a,c");
}

TEST_P(QuorinServiceTest, ProcedureCallAndOtherOperations)
{
    // The procedure both writes a row and returns a value. UpdateTalvex still gives 1, not the
    // doubled 40, so its effect is checked through the inserted row.
    exec("create or alter procedure sp_svc (n integer) returns (doubled integer) as "
         "begin insert into t_svc values (:n, 'proc'); doubled = n * 2; end");
    EXPECT_EQ(QuorinService->UpdateTalvex("execute procedure sp_svc(20)"), 1);
    EXPECT_EQ(scalar("select s from t_svc where id = 20").toString(), "proc");
    EXPECT_EQ(QuorinService->Sum(2, 40), 42);
    const QDateTime t = QuorinService->GetServerTime();
    // Two minutes of difference either way are tolerated between the two clocks.
    EXPECT_LT(qAbs(t.secsTo(QDateTime::currentDateTime())), 120);
}

TEST_P(QuorinServiceTest, LockConflictIsReportedAsFailure)
{
    // A second user holds an uncommitted change of row 1.
    QSqlDatabase other = Databases::openExtra(Databases::schedulingConfig(), "second_user");
    {
        // The explicit transaction keeps the change of row 1 uncommitted, and its lock held, until
        // the rollback below.
        ASSERT_TRUE(other.transaction());
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec("update t_svc set s = 'held' where id = 1")) << q.lastError().text().toStdString();
        EXPECT_EQ(QuorinService->UpdateTalvex("update t_svc set s = 'mine' where id = 1"), 0);
        EXPECT_EQ(QuorinService->UpdateTalvex("update t_svc set s = 'free' where id = 999"), 1);   // other rows go on
        other.rollback();
    }
    // The same update that gave 0 under the lock now gives 1, so the earlier conflict left nothing
    // behind that blocks a retry.
    EXPECT_EQ(QuorinService->UpdateTalvex("update t_svc set s = 'mine' where id = 1"), 1);
    EXPECT_EQ(scalar("select s from t_svc where id = 1").toString(), "mine");
    other.close();
    // Qt wants no handle or query left on a connection when it is removed by name. The inner block
    // has already destroyed the query, and this assignment drops the last handle.
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase("second_user");
}

TEST_P(QuorinServiceTest, TwoConnectionsSeeEachOthersCommittedRows)
{
    QSqlDatabase other = Databases::openExtra(Databases::schedulingConfig(), "second_user");
    {
        // The other user writes; our dataset reads it on its next open.
        QSqlQuery q(other);
        // No transaction is opened on this connection, so the driver commits the insert by itself
        // and the dataset can see it.
        ASSERT_TRUE(q.exec("insert into t_svc values (30, 'from other')"));
        ClientDataSet ds;
        ds.OpenWith("select s from t_svc where id = :x1", {30});
        EXPECT_EQ(ds.FieldByName("s")->AsString(), "from other");
        // We write through the service; the other user reads it.
        ASSERT_EQ(QuorinService->UpdateTalvex("insert into t_svc values (31, 'from us')"), 1);
        QSqlQuery r(other);
        ASSERT_TRUE(r.exec("select s from t_svc where id = 31"));
        ASSERT_TRUE(r.next());
        EXPECT_EQ(r.value(0).toString(), "from us");
    }
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase("second_user");
}

TEST_P(QuorinServiceTest, ConnectionMapsProvidersAndLateBoundMethods)
{
    RemoteConnection* c = defaultRemoteConnection();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(RemoteConnection::databaseKeyFor("dspschedule"), "scheduling");
    EXPECT_EQ(RemoteConnection::databaseKeyFor("dsptbluser"), "scheduling");
    // A providers/ entry in the settings decides which database key a provider name maps to, and
    // database() follows the same mapping.
    SiteSettings::instance().setValue("providers/dspquorinis", "maker");
    EXPECT_EQ(RemoteConnection::databaseKeyFor("dspquorinis"), "maker");
    EXPECT_EQ(c->database("dspquorinis").connectionName(), Databases::connectionName("maker"));
    EXPECT_TRUE(c->Connected());

    // Arguments arrive as a list, and value(0) yields an invalid variant for an empty one, which
    // counts as 0. With {41} the call returns 42. A name that was not registered throws DataError.
    AppServerObject::registerMethod("getdata1", [](RemoteConnection&, const QVariantList& a) {
        return QVariant(a.value(0).toInt() + 1);
    });
    EXPECT_EQ(c->AppServer().call("getdata1", {41}).toInt(), 42);
    EXPECT_THROW(c->AppServer().call("nosuchmethod"), DataError);
}

// Tests written with TEST_P run only once their suite is instantiated with parameters.
MEROVAN_ROADS(QuorinServiceTest);

// Through the private server, which the test stops in the middle of a handler.
class QuorinServiceLostLinkTest : public DbTest {
protected:
    bool useServer() const override { return true; }
};

TEST_F(QuorinServiceLostLinkTest, LostConnectionEndsTheHandlerInsteadOfWritingHalf)
{
    exec("create table t_lost (id integer not null primary key)");
    int sent = 0;
    // guarded returns false when the handler was cut short. sent counts the calls that came back:
    // the good insert and the refused one make 2, then the call after the stop leaves the lambda
    // before its increment, so the insert of 3 is never tried.
    const bool completed = guarded(nullptr, [&] {
        EXPECT_EQ(QuorinService->UpdateTalvex("insert into t_lost values (1)"), 1);
        ++sent;
        EXPECT_EQ(QuorinService->UpdateTalvex("insert into t_lost values (1)"), 0);   // refused: goes on
        ++sent;
        PrivateFbServer::instance().stop();
        QuorinService->UpdateTalvex("insert into t_lost values (2)");
        ++sent;
        QuorinService->UpdateTalvex("insert into t_lost values (3)");
        ++sent;
    });
    EXPECT_FALSE(completed);
    EXPECT_EQ(sent, 2);
    // One loss must give one message, and last() is read only after the count has proved that
    // there is one.
    ASSERT_EQ(MessageService::count(), 1);
    EXPECT_EQ(MessageService::last().kind, MessageRecord::Error);
    EXPECT_TRUE(MessageService::last().text.startsWith("The connection to the database was lost"))
        << MessageService::last().text.toStdString();

    // What was written before the loss stays written, nothing after it.
    Databases::closeAll();
    PrivateFbServer& srv = PrivateFbServer::instance();
    ASSERT_TRUE(srv.start());
    DbConfig cfg = dbs_->schedulingConfig();
    cfg.port = srv.port();
    QSqlDatabase db = Databases::openExtra(cfg, "after_loss");
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("select list(id) from t_lost"));
        ASSERT_TRUE(q.next());
        // A list of just 1 shows that neither 2 nor 3 reached the table.
        EXPECT_EQ(q.value(0).toString(), "1");
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("after_loss");
}
