/*
 * Reads an ERP table through ODBC and checks connection settings, late connecting, century dates
 * and query text passed on unchanged. The suite writes the ODBC ini files once and points the
 * environment at them, while each test gets a fresh SQLite file with two rows and its own settings
 * directory. A test then sets at most one source of connection data, attaches a query to a
 * connection object and opens it. The site settings are shared by the process, so they are reset
 * after each test.
 */
#include "tests/common/testdb.h"

#include "platform/data/adoconnection.h"
#include "platform/data/erplink.h"
#include "platform/data/sitesettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {
// Used three ways: to decide whether the tests can run, as the driver entry in odbcinst.ini, and
// directly in connection strings that need no DSN.
const char* kSqliteOdbc = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";
}

// The ERP is a SQLite file reached through the SQLite ODBC driver.
class ErpLinkTest : public ::testing::Test {
protected:
    // The driver manager reads its ini files once per process: the test's
    // odbcinst.ini / odbc.ini (DSN "zquorinlib") are in place before the first use.
    static void SetUpTestSuite()
    {
        // The process id keeps test processes that run at the same time out of each other's ini
        // files and database.
        odbcDir = TestDb::workDir() + QString("/odbc-%1").arg(QCoreApplication::applicationPid());
        QDir().mkpath(odbcDir);
        QFile inst(odbcDir + "/odbcinst.ini");
        inst.open(QIODevice::WriteOnly);
        inst.write(QString("[SQLite3T]\nDriver=%1\n").arg(kSqliteOdbc).toUtf8());
        inst.close();
        QFile ini(odbcDir + "/odbc.ini");
        ini.open(QIODevice::WriteOnly);
        // Driver names the section written to odbcinst.ini above. Database is a fixed path, so
        // SetUp can replace the file for each test without touching the ini files.
        ini.write(QString("[zquorinlib]\nDriver=SQLite3T\nDatabase=%1/erp.sqlite\n").arg(odbcDir).toUtf8());
        ini.close();
        // ODBCSYSINI takes the directory that holds odbcinst.ini, while ODBCINI takes the full
        // path of the DSN file.
        qputenv("ODBCSYSINI", odbcDir.toUtf8());
        qputenv("ODBCINI", (odbcDir + "/odbc.ini").toUtf8());
    }
    static void TearDownTestSuite()
    {
        qunsetenv("ODBCSYSINI");
        qunsetenv("ODBCINI");
        QDir(odbcDir).removeRecursively();
    }
    void SetUp() override
    {
        // Skipping here leaves out the test body, but TearDown still runs.
        if (!QFile::exists(kSqliteOdbc))
            GTEST_SKIP() << "libsqliteodbc not installed";
        file = odbcDir + "/erp.sqlite";
        // The path is the same for the whole suite, so a file left by the previous test would make
        // the create table below fail.
        QFile::remove(file);
        {
            // The inner block destroys the connection handle and the query before removeDatabase;
            // Qt warns of a connection still in use if a copy is alive at that point.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "erp_maker");
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec("create table erp_mrsum1 (ordno varchar(10), cdate integer, qty integer, name varchar(20))"));
            ASSERT_TRUE(q.exec("insert into erp_mrsum1 values ('A1', 1150101, 100, 'Kabir')"));
            ASSERT_TRUE(q.exec("insert into erp_mrsum1 values ('A2', 991231, 5, 'O''Brien')"));
            db.close();
        }
        QSqlDatabase::removeDatabase("erp_maker");
        // The ini file is not created here, so a test that sets no value runs on the defaults.
        SiteSettings::instance().setIniPath(tmp.path() + "/merovan.ini");
        SiteSettings::instance().setExeDir(tmp.path());
    }
    void TearDown() override { SiteSettings::instance().reset(); }
    QTemporaryDir tmp{TestDb::workDir() + "/erp-XXXXXX"};
    QString file;
    static QString odbcDir;
};
QString ErpLinkTest::odbcDir;

TEST_F(ErpLinkTest, ReadsThroughAConnectionStringSetting)
{
    SiteSettings::instance().setValue("erp/connect_string", QString("DRIVER=%1;Database=%2").arg(kSqliteOdbc, file));
    ErpDatabase Database1(nullptr, "Database1");
    ErpQuery Qry_ERP(nullptr, "Qry_ERP");
    Qry_ERP.setDatabase(&Database1);
    // Attaching the query must not connect; the connection is made by Open below.
    EXPECT_FALSE(Database1.Connected());
    Qry_ERP.SQL = QStringList{"select ordno, cdate, qty, name from erp_mrsum1", "where qty >= :x1 order by ordno"};
    Qry_ERP.params().CreateParam(FieldType::Integer, "x1").setValue(1);
    Qry_ERP.Open();
    EXPECT_TRUE(Database1.Connected());
    ASSERT_EQ(Qry_ERP.RecordCount(), 2);
    EXPECT_EQ(Qry_ERP.FieldByName("ordno")->AsString(), "A1");
    // The number is the year less 1900 followed by month and day: 1150101 splits into 115, 01, 01
    // and gives 2015-01-01, while 991231 below splits into 99, 12, 31 and gives 1999-12-31. Zero
    // stands for no date and gives an invalid QDate.
    EXPECT_EQ(ErpDate::fromCentury(Qry_ERP.FieldByName("cdate")->AsLargeInt()), QDate(2015, 1, 1));
    Qry_ERP.Next();
    EXPECT_EQ(Qry_ERP.FieldByName("name")->AsString(), "O'Brien");
    EXPECT_EQ(ErpDate::fromCentury(Qry_ERP.FieldByName("cdate")->AsLargeInt()), QDate(1999, 12, 31));
    EXPECT_THROW(Qry_ERP.Edit(), DataError);   // read only
    EXPECT_EQ(ErpDate::toCentury(QDate(2015, 1, 1)), 1150101);
    EXPECT_FALSE(ErpDate::fromCentury(0).isValid());
}

TEST_F(ErpLinkTest, DefaultDsnSettingsThroughAnOdbcIni)
{
    // The suite's odbc.ini names the DSN "zquorinlib"; merovan.ini sets nothing.
    ErpDatabase db;
    EXPECT_TRUE(db.connectString().startsWith("DSN=zquorinlib;UID=odbc;PWD="));   // the old defaults
    ErpQuery q;
    q.setDatabase(&db);
    q.OpenWith("select count(*) as c from erp_mrsum1");
    EXPECT_EQ(q.FieldByName("c")->AsInteger(), 2);
}

TEST_F(ErpLinkTest, MissingDataSourceFailsAtFirstUse)
{
    // Neither setting the name nor attaching the query may fail; the error is due when the query
    // is opened, and the connection must then still read as closed.
    SiteSettings::instance().setValue("erp/dsn", "no_such_dsn_here");
    ErpDatabase db;
    ErpQuery q;
    q.setDatabase(&db);
    EXPECT_THROW(q.OpenWith("select 1"), DataError);
    EXPECT_FALSE(db.Connected());
}

TEST_F(ErpLinkTest, AdoProviderNamingAnOdbcDriverPassesTheTextUnchanged)
{
    // No setting names this file; it lies in the directory that SetUp gave as the executable's.
    QFile udl(tmp.path() + "/SQL_CONN.udl");
    ASSERT_TRUE(udl.open(QIODevice::WriteOnly));
    udl.write(QString("[oledb]\r\n; initstring\r\nProvider=MSDASQL.1;Driver=%1;Database=%2\r\n").arg(kSqliteOdbc, file).toUtf8());
    udl.close();
    AdoConnection ado;
    AdoQuery q;
    q.setConnection(&ado);
    // sqlite_version() exists only in SQLite, so a result shows that the statement reached that
    // engine through the ODBC driver.
    q.SQL.Add("select sqlite_version() as v, count(*) as c from erp_mrsum1");
    q.Open();
    EXPECT_FALSE(ado.ownProvider());
    // The dialect-specific top and the database..table form must come back letter for letter.
    EXPECT_EQ(ado.translate("select top 1 * from quorindb..x"), "select top 1 * from quorindb..x");
    EXPECT_FALSE(q.FieldByName("v")->AsString().isEmpty());
    EXPECT_EQ(q.FieldByName("c")->AsInteger(), 2);
}
