/*
 * Runs the start-up steps on small files written to a temporary folder and checks the chosen
 * server address, the connection settings and the error reported. The first line of the conip file
 * is cut at its first blank and must match an address from the settings, otherwise the first
 * address is used. The platform path file is read after that, and a failed step stops the ones
 * behind it.
 */
#include "common/testdb.h"

#include "app/startup/startupconfig.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/sitesettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
// Truncating lets a test rewrite the same path without remains of the earlier content. The file is
// closed on return, so the code under test reads the full text. A failed ASSERT leaves only this
// helper, not the calling test.
void put(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}
} // namespace

// The three addresses are the list that conip lines are matched against, with embedded first as
// the fallback. TearDown clears them from the shared settings.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SiteSettings::instance().setIniPath(tmp.path() + "/merovan.ini");
        SiteSettings::instance().setValue("server/address1", "embedded");
        SiteSettings::instance().setValue("server/address2", "10.1.2.3");
        SiteSettings::instance().setValue("server/address3", "plant-kb/3050");
    }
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
    const QString exe = tmp.path() + "/prod/merovan";
    for (const Case& c : cases) {
        put(tmp.path() + "/prod/conip.ini", c.conip);
        put(tmp.path() + "/prod/quorinplatformpath.ini", "/opt/maker/host\n");
        RemoteConnection conn;
        // A value that differs from the expected one proves that run() sets the timeout itself.
        conn.RequestTimeout = 1;
        const StartupConfig::Result r = StartupConfig(exe).run(&conn);
        EXPECT_TRUE(r.complete) << r.error.toStdString();
        EXPECT_EQ(r.host, c.host) << c.conip.toStdString();
        EXPECT_EQ(conn.Host(), c.host);
        EXPECT_EQ(conn.RequestTimeout, 60000000);
        EXPECT_EQ(conn.ReconnectDelay, 5000);
        EXPECT_FALSE(conn.Connected());     // nothing connects at start-up
        EXPECT_EQ(r.memo2, QStringList{"/opt/maker/host"});
    }
}

TEST_F(StartupTest, TestModeFromTheExecutablePath)
{
    // Both address files exist with different contents, so the resulting host tells which one was
    // read.
    put(tmp.path() + "/Test/conip.ini", "10.1.2.3\n");
    put(tmp.path() + "/Test/conip_test.ini", "plant-kb/3050\n");
    put(tmp.path() + "/Test/quorinplatformpath.ini", "x\n");
    const StartupConfig cfg(tmp.path() + "/Test/merovan");
    EXPECT_TRUE(cfg.testMode());
    EXPECT_EQ(cfg.conipFileName(), "conip_test.ini");
    // run() also works without a connection and then only returns its result.
    const auto r = cfg.run();
    EXPECT_TRUE(r.testMode);
    EXPECT_EQ(r.host, "plant-kb/3050");
    EXPECT_EQ(r.memo1, QStringList{"plant-kb/3050"});
    EXPECT_FALSE(StartupConfig(tmp.path() + "/prod/merovan").testMode());
    // Letter case does not matter, and the word may be part of a folder name anywhere in the path.
    EXPECT_TRUE(StartupConfig("/opt/merovan-TEST/bin/merovan").testMode());
}

TEST_F(StartupTest, MissingFilesStopTheLaterSteps)
{
    const QString exe = tmp.path() + "/bare/merovan";
    QDir().mkpath(tmp.path() + "/bare");
    RemoteConnection conn;
    // A preset host shows that a failed first step leaves the connection as it was.
    conn.setHost("design-host");
    auto r = StartupConfig(exe).run(&conn);
    EXPECT_FALSE(r.complete);
    EXPECT_TRUE(r.error.contains("conip.ini")) << r.error.toStdString();
    EXPECT_FALSE(r.timeoutsSet);
    EXPECT_EQ(conn.Host(), "design-host");
    EXPECT_TRUE(r.memo2.isEmpty());

    // An empty file has no first line at all and is an error, unlike a file that starts with a
    // line break, whose empty first line falls back to embedded.
    put(tmp.path() + "/bare/conip.ini", "");   // no line 1
    r = StartupConfig(exe).run(&conn);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.error, "List index out of bounds (0)");

    // With a good address only the last step fails. The host and timeouts already applied are
    // kept, not rolled back.
    put(tmp.path() + "/bare/conip.ini", "10.1.2.3\n");
    r = StartupConfig(exe).run(&conn);
    EXPECT_FALSE(r.complete);
    EXPECT_TRUE(r.timeoutsSet);
    EXPECT_EQ(conn.Host(), "10.1.2.3");
    EXPECT_TRUE(r.error.contains("quorinplatformpath.ini"));
    // Called directly, the step throws, whereas run() turns the same failure into its error text.
    EXPECT_THROW(StartupConfig(exe).loadPlatformPath(), FileOpenError);
}

TEST_F(StartupTest, DefaultsWithoutSettings)
{
    // This replaces the fixture's ini path, so no addresses are configured and the built-in
    // default applies.
    SiteSettings::instance().setIniPath(tmp.path() + "/empty.ini");
    EXPECT_EQ(StartupConfig::defaultAddress(), "embedded");
    EXPECT_EQ(StartupConfig::chooseAddress({"anything"}), "embedded");
    EXPECT_EQ(StartupConfig::chooseAddress({"embedded"}), "embedded");
}

TEST_F(StartupTest, FirstStartCreatesBothEmbeddedDatabases)
{
    SiteSettings::instance().setDataDir(tmp.path() + "/data");
    StartupConfig::prepareDatabases("embedded");
    EXPECT_TRUE(QFile::exists(tmp.path() + "/data/merovan.fdb"));
    EXPECT_TRUE(QFile::exists(tmp.path() + "/data/maker.fdb"));
    // The lambda destroys the dataset before the databases are closed. f_year is not built into
    // Firebird, so the answer 2031 shows that the prepared database can use this extra function.
    const QVariant y = [] {
        ClientDataSet ds;
        ds.OpenWith("select f_year(date '2031-05-06') as y from rdb$database");
        return ds.FieldByName("y")->Value();
    }();
    EXPECT_EQ(y.toInt(), 2031);
    StartupConfig::prepareDatabases("embedded");   // a second start finds them up to date
    // The database files lie in the temporary folder, so they are closed before the fixture
    // deletes it.
    Databases::closeAll();
}
