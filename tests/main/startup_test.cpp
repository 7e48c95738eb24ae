/*
 * Runs the start-up path on small files written to a temporary folder and compares the result
 * object, the connection or the error text with what was expected. The tests go from the choice of
 * the server address, through the files read at start-up, to making, opening and faulting the
 * databases. Settings, database configuration and the progress callback are shared by the whole
 * process. The fixture renews only the settings, so a test that opens databases or changes their
 * configuration has to undo that itself.
 */
#include "tests/common/testdb.h"

#include "app/startup/startupconfig.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/sitesettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QSqlQuery>
#include <unistd.h>

#include "tests/common/fbserver.h"
#include "platform/data/schemainstaller.h"

namespace {
// Makes the parent folders and replaces earlier content, so a loop can reuse one path. The file is
// closed when f goes out of scope, so its bytes are on disk before the code under test reads it. A
// failed ASSERT_TRUE leaves only this helper, and the calling test runs on.
void put(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}
// A failed query and an empty result both give an invalid QVariant, whose toInt() is 0, so a check
// for more than 0 fails in either case.
QVariant scalarOf(QSqlDatabase db, const QString& sql)
{
    QSqlQuery q(db);
    return q.exec(sql) && q.next() ? q.value(0) : QVariant();
}
} // namespace

// Each test gets a fixture object of its own, and with it a new temporary folder. The three
// addresses form the list that a line of conip.ini must match.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SiteSettings::instance().setIniPath(tmp.path() + "/merovan.ini");
        SiteSettings::instance().setValue("server/address1", "embedded");
        SiteSettings::instance().setValue("server/address2", "10.1.2.3");
        SiteSettings::instance().setValue("server/address3", "plant-kb/3050");
    }
    // Runs before the member tmp is destroyed, so the settings let go of the ini path while its
    // folder still exists.
    void TearDown() override { SiteSettings::instance().reset(); }
    // Outside the test work folder: a path containing "test" means test mode.
    QTemporaryDir tmp{QDir::tempPath() + "/mrv-startup-XXXXXX"};
};

TEST_F(StartupTest, ConipFirstLineChoosesTheAddress)
{
    struct Case { QByteArray conip; QString host; };
    const Case cases[] = {
        {"10.1.2.3\n", "10.1.2.3"},
        {"10.1.2.3 main server, do not change\nignored\n", "10.1.2.3"},
        {"plant-kb/3050", "plant-kb/3050"},
        {"10.1.2.3x\n", "embedded"},         // other characters inside
        {"10.1.2.33 comment\n", "embedded"},
        {"192.168.0.9\n", "embedded"},       // not in the list
        {"\n10.1.2.3\n", "embedded"},        // empty first line
        {"\r\n", "embedded"},
        {" 10.1.2.3\n", "embedded"},         // cut at the first blank leaves nothing
    };
    // No program file is created here; only the folder part of this path matters, as the ini files
    // are looked up there.
    const QString exe = tmp.path() + "/prod/merovan";
    for (const Case& c : cases) {
        put(tmp.path() + "/prod/conip.ini", c.conip);
        put(tmp.path() + "/prod/quorinplatformpath.ini", "/opt/maker/host\n");
        RemoteConnection conn;
        // A value that differs from the expected one, so the check below proves that run() set the
        // timeout.
        conn.RequestTimeout = 1;
        const StartupConfig::Result r = StartupConfig(exe).run(&conn);
        // An address that is not accepted is no error: the run still completes, with "embedded" as
        // host.
        EXPECT_TRUE(r.complete) << r.error.toStdString();
        EXPECT_EQ(r.host, c.host) << c.conip.toStdString();
        EXPECT_EQ(conn.Host(), c.host);
        EXPECT_EQ(conn.RequestTimeout, 60000000);
        EXPECT_EQ(conn.ReconnectDelay, 5000);
        EXPECT_FALSE(conn.Connected());     // nothing connects at start-up
        EXPECT_EQ(r.memo2, QStringList{"/opt/maker/host"});
    }
}

// Test mode follows from the path alone, in any of the spellings "Test" and "TEST" used here, and
// also when the word is only part of a folder name. It switches the address file to
// conip_test.ini.
TEST_F(StartupTest, TestModeFromTheExecutablePath)
{
    // Both address files exist with different listed addresses, so the host shows which one was
    // read.
    put(tmp.path() + "/Test/conip.ini", "10.1.2.3\n");
    put(tmp.path() + "/Test/conip_test.ini", "plant-kb/3050\n");
    put(tmp.path() + "/Test/quorinplatformpath.ini", "x\n");
    const StartupConfig cfg(tmp.path() + "/Test/merovan");
    EXPECT_TRUE(cfg.testMode());
    EXPECT_EQ(cfg.conipFileName(), "conip_test.ini");
    // Without a connection object run() still returns the chosen host and the lines it read.
    const auto r = cfg.run();
    EXPECT_TRUE(r.testMode);
    EXPECT_EQ(r.host, "plant-kb/3050");
    EXPECT_EQ(r.memo1, QStringList{"plant-kb/3050"});
    EXPECT_FALSE(StartupConfig(tmp.path() + "/prod/merovan").testMode());
    EXPECT_TRUE(StartupConfig("/opt/merovan-TEST/bin/merovan").testMode());
}

// The steps depend on each other: the address file comes first, then host and timeouts, then the
// platform path. The three runs get one step further each time, and the error names the file that
// stopped them.
TEST_F(StartupTest, MissingFilesStopTheLaterSteps)
{
    const QString exe = tmp.path() + "/bare/merovan";
    QDir().mkpath(tmp.path() + "/bare");
    RemoteConnection conn;
    // A marker that must survive the first run, since a missing conip.ini leaves the connection
    // untouched.
    conn.setHost("design-host");
    auto r = StartupConfig(exe).run(&conn);
    EXPECT_FALSE(r.complete);
    EXPECT_TRUE(r.error.startsWith("conip.ini was not found (")) << r.error.toStdString();
    EXPECT_TRUE(r.error.endsWith(": using the default server")) << r.error.toStdString();
    EXPECT_FALSE(r.timeoutsSet);
    EXPECT_EQ(conn.Host(), "design-host");
    EXPECT_TRUE(r.memo2.isEmpty());

    put(tmp.path() + "/bare/conip.ini", "");   // no line 1
    r = StartupConfig(exe).run(&conn);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.error, "conip.ini is empty: using the default server");

    put(tmp.path() + "/bare/conip.ini", "10.1.2.3\n");
    r = StartupConfig(exe).run(&conn);
    EXPECT_FALSE(r.complete);
    // The address step is finished by now, so its effects stay although the run as a whole is
    // incomplete.
    EXPECT_TRUE(r.timeoutsSet);
    EXPECT_EQ(conn.Host(), "10.1.2.3");
    EXPECT_TRUE(r.error.startsWith("quorinplatformpath.ini was not found (")) << r.error.toStdString();
    // Called directly, the same missing file is an exception; run() turns it into the error text
    // of its result.
    EXPECT_THROW(StartupConfig(exe).loadPlatformPath(), FileOpenError);
}

TEST_F(StartupTest, DefaultsWithoutSettings)
{
    // This ini file is never written, so the answers below have to come from built-in defaults.
    SiteSettings::instance().setIniPath(tmp.path() + "/empty.ini");
    EXPECT_EQ(StartupConfig::defaultAddress(), "embedded");
    EXPECT_EQ(StartupConfig::chooseAddress({"anything"}), "embedded");
    EXPECT_EQ(StartupConfig::chooseAddress({"embedded"}), "embedded");
}

TEST_F(StartupTest, FirstStartCreatesBothEmbeddedDatabases)
{
    SiteSettings::instance().setDataDir(tmp.path() + "/data");
    // Every step of making them is told once, in order, out of one number of steps.
    QList<int> steps;
    QStringList said;
    int total = 0;
    // The callback holds references to the locals above, so it must be removed again before this
    // test ends.
    SchemaInstaller::setProgress([&](int step, int of, const QString& what) {
        steps << step;
        said << what;
        total = of;
    });
    StartupConfig::prepareDatabases("embedded");
    SchemaInstaller::setProgress(nullptr);
    // Guards the comparison below: with a total of 0 the expected list would be empty and would
    // match a callback that was never called.
    ASSERT_GT(total, 14);
    QList<int> expected;
    for (int i = 1; i <= total; ++i)
        expected << i;
    // Comparing the whole list catches a step that is skipped, repeated or out of order: a total
    // of 3 would need exactly 1, 2, 3.
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(said.first(), "merovan.fdb, tables");
    EXPECT_TRUE(said.contains("merovan.fdb, demo data 00_base.sql"));
    EXPECT_TRUE(said.last().startsWith("maker.fdb, ")) << said.last().toStdString();
    EXPECT_TRUE(QFile::exists(tmp.path() + "/data/merovan.fdb"));
    EXPECT_TRUE(QFile::exists(tmp.path() + "/data/maker.fdb"));
    // The lambda limits the life of the data set, which is gone before closeAll() runs. The
    // function f_year is not part of Firebird itself, so the query also shows that the schema's
    // own functions work.
    const QVariant y = [] {
        ClientDataSet ds;
        ds.OpenWith("select f_year(date '2031-05-06') as y from rdb$database");
        return ds.FieldByName("y")->Value();
    }();
    EXPECT_EQ(y.toInt(), 2031);
    StartupConfig::prepareDatabases("embedded");   // a second start finds them up to date
    Databases::closeAll();
    // Filled without forced writes, handed over with them; the test template keeps them off.
    const auto forcedWrites = [](const QString& file) {
        DbConfig cfg;
        cfg.database = file;
        // Stays -1 when the query fails, which keeps a failure apart from 0, forced writes off.
        int on = -1;
        {
            // Query and connection handle live in an inner block because Qt wants no copy of them
            // left when removeDatabase() is called. The name has to be free again, as the next
            // call uses it too.
            QSqlDatabase db = Databases::openExtra(cfg, QStringLiteral("forced_writes_check"));
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("select mon$forced_writes from mon$database")) && q.next())
                on = q.value(0).toInt();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("forced_writes_check"));
        return on;
    };
    EXPECT_EQ(forcedWrites(tmp.path() + "/data/merovan.fdb"), 1);
    EXPECT_EQ(forcedWrites(tmp.path() + "/data/maker.fdb"), 1);
    TestDatabases copy;   // of the template, which other test programs may hold open
    // The counter-example: a 0 here proves that the check can tell the two states apart.
    EXPECT_EQ(forcedWrites(copy.schedulingPath()), 0);
}

TEST_F(StartupTest, StartupFilesAreFoundInTheDataFolderToo)
{
    // Beside the executable first; the data folder when the program folder has none.
    SiteSettings::instance().setDataDir(tmp.path() + "/data");
    // The program folder exists but is empty at first, so both files must come from the data
    // folder.
    const QString exe = tmp.path() + "/program/merovan";
    QDir().mkpath(tmp.path() + "/program");
    put(tmp.path() + "/data/conip.ini", "10.1.2.3\n");
    put(tmp.path() + "/data/quorinplatformpath.ini", "/opt/maker/host\n");
    auto r = StartupConfig(exe).run();
    EXPECT_TRUE(r.complete) << r.error.toStdString();
    EXPECT_EQ(r.host, "10.1.2.3");
    EXPECT_EQ(r.memo2, QStringList{"/opt/maker/host"});
    // Now conip.ini is in both folders with different listed addresses, and the host tells that
    // the one beside the program wins.
    put(tmp.path() + "/program/conip.ini", "plant-kb/3050\n");
    r = StartupConfig(exe).run();
    EXPECT_EQ(r.host, "plant-kb/3050");
}

// An address reads host, then optionally a slash and port, then optionally a colon and database.
// Without a port the port is 0, and without a database the scheduling alias from the settings is
// used. In "db.plant:/srv/fb/merovan.fdb" the slash after the colon belongs to the path and starts
// no port.
TEST_F(StartupTest, ServerAddressKeepsItsPortAndAlias)
{
    SiteSettings& s = SiteSettings::instance();
    s.setValue("server/scheduling_alias", "sched_alias");
    s.setValue("server/maker_alias", "maker_alias");
    struct Case { QString address, host; int port; QString database; };
    const Case cases[] = {
        {"db.plant/3051:merovan", "db.plant", 3051, "merovan"},
        {"db.plant/3051", "db.plant", 3051, "sched_alias"},
        {"db.plant:/srv/fb/merovan.fdb", "db.plant", 0, "/srv/fb/merovan.fdb"},
        {"db.plant", "db.plant", 0, "sched_alias"},
    };
    for (const Case& c : cases) {
        Databases::configureForAddress(c.address);
        EXPECT_EQ(Databases::schedulingConfig().host, c.host) << c.address.toStdString();
        EXPECT_EQ(Databases::schedulingConfig().port, c.port) << c.address.toStdString();
        EXPECT_EQ(Databases::schedulingConfig().database, c.database) << c.address.toStdString();
        EXPECT_EQ(Databases::makerConfig().port, c.port) << c.address.toStdString();
        // The address can name only the scheduling database; the maker database shares its port
        // but keeps its own alias.
        EXPECT_EQ(Databases::makerConfig().database, "maker_alias");
    }
    // The configuration outlives the test, so it is emptied for the tests that follow.
    Databases::configure({}, {});
}

TEST_F(StartupTest, ServerAddressWithItsPortReachesTheServer)
{
    // The private server listens on a port of its own, never 3050.
    TestDatabases dbs(true);
    PrivateFbServer& srv = PrivateFbServer::instance();
    // On port 3050, Firebird's usual one, a lost port number would go unnoticed.
    ASSERT_NE(srv.port(), 3050);
    SiteSettings& s = SiteSettings::instance();
    s.setValue("server/user", srv.user());
    s.setValue("server/password", srv.password());
    // The address has no room for a second database, so the path of the maker copy is passed as
    // its alias.
    s.setValue("server/maker_alias", dbs.makerPath());
    const QString address = QString("127.0.0.1/%1:%2").arg(srv.port()).arg(dbs.schedulingPath());
    // Only listed addresses are accepted, so this one takes the second place in the list before it
    // is chosen. It must hold no blank, or it would be cut there.
    s.setValue("server/address2", address);
    EXPECT_EQ(StartupConfig::chooseAddress({address + " shared server"}), address);
    StartupConfig::prepareDatabases(address);
    ClientDataSet ds;
    ds.OpenWith("select count(*) as n from tbluser");
    // Rows in tbluser prove that the connection reached the filled copy behind the private port.
    EXPECT_GT(ds.FieldByName("n")->AsInteger(), 0);
    Databases::closeAll();
    Databases::configure({}, {});
}

// Content that is no database must give a plain message instead of a newly made database. Text, an
// empty file and a file of zero bytes all lead to the same words.
TEST_F(StartupTest, DatabaseFaultsAreNamedInWords)
{
    SiteSettings::instance().setDataDir(tmp.path() + "/data");
    struct Case { QByteArray content; QString message; };
    const Case cases[] = {
        {QByteArray(65536, 'x'), "merovan.fdb is not a Firebird database"},
        {QByteArray(), "merovan.fdb is not a Firebird database"},
        {QByteArray(100, '\0'), "merovan.fdb is not a Firebird database"},
    };
    for (const Case& c : cases) {
        put(tmp.path() + "/data/merovan.fdb", c.content);
        try {
            StartupConfig::prepareDatabases("embedded");
            // ADD_FAILURE does not leave the test, so the size check and the remaining cases still
            // run.
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_EQ(e.text, c.message);
        }
        // The file is left as it was.
        EXPECT_EQ(QFileInfo(tmp.path() + "/data/merovan.fdb").size(), c.content.size());
    }
    Databases::closeAll();
}

TEST_F(StartupTest, ConnectionFailuresNameHostPortAndDatabase)
{
    // Nothing listens on port 1 of this machine: the connection is refused at once.
    struct Case { QString address, named; };
    const Case cases[] = {
        {"127.0.0.1/1:/srv/merovan.fdb", "Cannot connect to 127.0.0.1:1:/srv/merovan.fdb: "},
        {"127.0.0.1/1", "Cannot connect to 127.0.0.1:1:merovan: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        Databases::configureForAddress(c.address);
        try {
            // Setting the address does not connect; the first request for the database does, so
            // the exception is expected here.
            Databases::scheduling();
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_TRUE(e.text.startsWith(c.named)) << e.text.toStdString();
        }
        // The same fault is returned as text here, not thrown.
        EXPECT_TRUE(fbDatabaseFault(Databases::schedulingConfig()).startsWith(c.named));
        Databases::closeAll();
    }
    Databases::configure({}, {});
}

TEST_F(StartupTest, IncompleteDatabaseIsMadeAgainAndNamed)
{
    // An earlier start died while making the maker database: its part file
    // is made again, and said; the finished scheduling database stays.
    SiteSettings::instance().setDataDir(tmp.path() + "/data");
    QDir().mkpath(tmp.path() + "/data");
    const QString t = TestDb::templateDir();
    ASSERT_TRUE(QFile::copy(t + "/merovan.fdb", tmp.path() + "/data/merovan.fdb"));
    // QFile::copy takes over the permissions of the source, and the copy has to be writable for
    // the start-up code.
    QFile::setPermissions(tmp.path() + "/data/merovan.fdb", QFile::ReadOwner | QFile::WriteOwner);
    put(tmp.path() + "/data/maker.fdb.part", "half");
    // The returned list names only the database that was made again, not the one found complete.
    EXPECT_EQ(StartupConfig::prepareDatabases("embedded"), QStringList{"maker.fdb"});
    EXPECT_FALSE(QFile::exists(tmp.path() + "/data/maker.fdb.part"));
    EXPECT_TRUE(SchemaInstaller::isComplete(Databases::maker()));
    EXPECT_TRUE(SchemaInstaller::isComplete(Databases::scheduling()));
    // The new maker database must also hold its data, not just its tables.
    EXPECT_GT(scalarOf(Databases::maker(), "select count(*) from tbl_daduz_user").toInt(), 0);
    Databases::closeAll();
    // A second start finds both whole and says nothing.
    EXPECT_EQ(StartupConfig::prepareDatabases("embedded"), QStringList());
    Databases::closeAll();
}

TEST_F(StartupTest, ReadOnlyDataFolderIsNamedBeforeAnythingIsMade)
{
    QTemporaryDir other(QDir::tempPath() + "/mrv-ro-XXXXXX");
    QString ro;
    // Permission bits do not stop root, so under root a folder of the proc file system is used,
    // where no file can be created. Other users get a folder without write permission.
    if (::geteuid() == 0) {
        ro = "/proc/1";
    } else {
        ro = other.path() + "/ro";
        QDir().mkpath(ro);
        QFile::setPermissions(ro, QFile::ReadOwner | QFile::ExeOwner);
    }
    SiteSettings::instance().setDataDir(ro);
    // The address file lies in the writable folder, so the fault can only come from the data
    // folder.
    put(tmp.path() + "/prog/conip.ini", "embedded\n");
    const auto first = StartupConfig(tmp.path() + "/prog/merovan").prepareFirstStart();
    EXPECT_TRUE(first.firstStart);
    // The fault comes back in the result, not as an exception, and names the folder.
    EXPECT_TRUE(first.fault.startsWith(QString("The data folder %1 cannot be written").arg(ro))) << first.fault.toStdString();
    EXPECT_FALSE(QFile::exists(ro + "/merovan.fdb"));
    Databases::configure({}, {});
}
