#pragma once
// Test databases: a template pair (scheduling + maker) built once per test run
// from the embedded scripts and demo data, copied for each fixture.
//
//   class MyTest : public DbTest {};          // fresh copies per test
//   TEST_F(MyTest, X) { ClientDataSet ds; ds.OpenWith("select ..."); }
//
// DbTest configures Databases to the copies, points SiteSettings at a temp
// merovan.ini / data folder / temp folder, installs a default RemoteConnection
// and a QuorinService. With MEROVAN_TEST_ROAD=server (or DbTest::useServer)
// the copies are reached through a private Firebird server on 127.0.0.1.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"

// Readable QString values in assertion messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{';
    for (int i = 0; i < l.size(); ++i)
        *os << (i ? ", " : "") << '"' << l[i].toStdString() << '"';
    *os << '}';
}

namespace TestDb {
// Folder of the current template (built when missing or when the scripts changed).
QString templateDir();
// The work folder of this build's tests.
QString workDir();
// A QTemporaryDir pattern in the work folder for this process ("<kind>-<pid>-XXXXXX").
QString runFolderPattern(const QString& kind);
// Removes the run-*, fblock-*, firststart-* and programfolder-* folders of test programs that are gone (killed).
void removeLeftRunFolders();
}

// A fresh copy of both template databases in a temporary folder.
class TestDatabases {
public:
    explicit TestDatabases(bool viaServer = false);
    ~TestDatabases();
    QString dir() const { return tmp_.path(); }
    QString schedulingPath() const;
    QString makerPath() const;
    DbConfig schedulingConfig() const { return sched_; }
    DbConfig makerConfig() const { return maker_; }
    void activate();   // configures Databases, SiteSettings and the default connection
private:
    QTemporaryDir tmp_;
    DbConfig sched_, maker_;
    std::unique_ptr<RemoteConnection> conn_;
};

// A statement with bound values x1, x2 ... on the scheduling database
// (DataError on failure), and the first column of a query's first row (null
// when it has none): what the fixtures' run() and value() stand for.
void RunSql(const QString& sql, const QVariantList& values = {});
QVariant SqlValue(const QString& sql, const QVariantList& values = {});

class DbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // True to run through the private server (default: MEROVAN_TEST_ROAD=server).
    virtual bool useServer() const;

    QSqlDatabase sched() { return Databases::scheduling(); }
    QSqlDatabase maker() { return Databases::maker(); }
    // Runs one statement on the scheduling database; fails the test on error.
    void exec(const QString& sql);
    void execMaker(const QString& sql);
    // The first column of the first row (null QVariant when no row).
    QVariant scalar(const QString& sql);
    QVariant scalarMaker(const QString& sql);
    // Every row of a query, its cells joined by '|' (null: empty).
    static QStringList rowsOf(QSqlDatabase db, const QString& sql);
    QStringList rows(const QString& sql) { return rowsOf(sched(), sql); }

    QString dir() const { return dbs_->dir(); }
    std::unique_ptr<TestDatabases> dbs_;
    QuorinServicePtr QuorinService;
};
