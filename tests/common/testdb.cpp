/*
 * Builds one pair of template databases per set of scripts and day, and gives tests fresh copies
 * of it. templateDir makes the pair under a file lock, the TestDatabases constructor copies it
 * into a temporary folder, and activate points the process-wide Databases, SiteSettings and
 * default connection at the copies. DbTest goes through these steps in SetUp and takes them back
 * in TearDown. A failing statement in the fixture's helpers becomes a test failure, while RunSql
 * and SqlValue go through ClientDataSet.
 */
#include "tests/common/testdb.h"
#include "platform/data/proctrace.h"
#include "tests/common/fbserver.h"

#include "platform/data/schemainstaller.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/messages.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSqlError>
#include <QSqlQuery>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace TestDb {

QString workDir()
{
    QString d = qEnvironmentVariable("MEROVAN_TEST_WORKDIR");
    if (d.isEmpty())
        d = QStringLiteral(MEROVAN_TEST_WORKDIR);
    QDir().mkpath(d);
    return d;
}

// The kind must hold no hyphen: removeLeftRunFolders cuts the name at hyphens and expects exactly
// three parts.
QString runFolderPattern(const QString& kind)
{
    // The process id in the name tells whose the folder is.
    return workDir() + QStringLiteral("/%1-%2-XXXXXX").arg(kind).arg(::getpid());
}

void removeLeftRunFolders()
{
    // Folders of test programs that were killed: their process is gone.
    static bool done = false;
    // One sweep per process is enough, though the constructor of TestDatabases asks for it again
    // and again.
    if (done)
        return;
    done = true;
    const QString wd = workDir();
    for (const QString& name : QDir(wd).entryList({QStringLiteral("run-*"), QStringLiteral("fblock-*"),
                                                         QStringLiteral("firststart-*"), QStringLiteral("programfolder-*")}, QDir::Dirs)) {
        // "run-4711-aBcDeF" gives three parts and the process id 4711. With another number of
        // parts the id becomes 0 and the folder stays.
        const QStringList parts = name.split(QLatin1Char('-'));
        bool ok = false;
        const qint64 pid = parts.size() == 3 ? parts[1].toLongLong(&ok) : 0;
        // Signal 0 sends nothing and only asks whether the process exists. ESRCH alone means it is
        // gone; a refusal for lack of rights means it lives, so its folder stays. Ids of 0 and
        // below would address process groups.
        if (ok && pid > 0 && pid != ::getpid() && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            QDir(wd + QLatin1Char('/') + name).removeRecursively();
    }
}

QString templateDir()
{
    // Kept for the life of the process, so a program running past midnight stays with the template
    // it began with.
    static QString cached;
    if (!cached.isEmpty())
        return cached;
    // The hash is part of the folder name, so changed scripts lead to a new folder and thus to a
    // new build.
    const QString hash = SchemaInstaller::embeddedHash().left(16);
    const QString wd = workDir();
    // The demo is dated from today, so a template serves one day only.
    const QString dir = wd + QStringLiteral("/template-") + hash + QLatin1Char('-') +
                        QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    QLockFile lock(wd + QStringLiteral("/template.lock"));
    // With 0 a lock does not go stale by age, so a slow build in one program is not taken over by
    // another that waits.
    lock.setStaleLockTime(0);
    lock.lock();
    // Looked up under the lock: a program that waited for another's build finds the marker and
    // skips its own. A folder without the marker is a build that stopped midway; the loop below
    // removes it with the older ones.
    if (!QFile::exists(dir + QStringLiteral("/ready"))) {
        // Older templates go; this one is built from the embedded scripts.
        for (const QString& old : QDir(wd).entryList({QStringLiteral("template-*")}, QDir::Dirs))
            QDir(wd + QLatin1Char('/') + old).removeRecursively();
        QDir().mkpath(dir);
        DbConfig s, m;
        s.database = dir + QStringLiteral("/merovan.fdb");
        m.database = dir + QStringLiteral("/maker.fdb");
        // Test copies need no disk flush per commit.
        SchemaInstaller::createAndInstall(s, m, true, false, false);
        // The marker is written last, since its presence tells other programs that both databases
        // are complete.
        QFile r(dir + QStringLiteral("/ready"));
        r.open(QIODevice::WriteOnly);
    }
    cached = dir;
    return dir;
}

} // namespace TestDb

TestDatabases::TestDatabases(bool viaServer)
    : tmp_(TestDb::runFolderPattern(QStringLiteral("run")))
{
    TestDb::removeLeftRunFolders();
    const QString t = TestDb::templateDir();
    if (!QFile::copy(t + QStringLiteral("/merovan.fdb"), schedulingPath()) ||
        !QFile::copy(t + QStringLiteral("/maker.fdb"), makerPath()))
        throw DataError(QStringLiteral("cannot copy the template databases"));
    // QFile::copy carries over the permissions of the source, so the copies are made writable here
    // whatever the template has.
    QFile::setPermissions(schedulingPath(), QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(makerPath(), QFile::ReadOwner | QFile::WriteOwner);
    sched_.database = schedulingPath();
    maker_.database = makerPath();
    if (viaServer) {
        PrivateFbServer& srv = PrivateFbServer::instance();
        QString err;
        if (!srv.start(&err))
            throw DataError(QStringLiteral("private Firebird server: ") + err);
        // Only the way to the database changes; the path stays the same, so the server opens the
        // very files copied above.
        for (DbConfig* c : {&sched_, &maker_}) {
            c->host = srv.host();
            c->port = srv.port();
            c->user = srv.user();
            c->password = srv.password();
        }
    }
}

// Connections are closed first, because tmp_ deletes the folder with the database files once this
// body has ended.
TestDatabases::~TestDatabases()
{
    Databases::closeAll();
    // The default is cleared only while it is still this object's connection, so one set by
    // somebody else stays. It must happen before the reset below, or the default would point at a
    // freed object.
    if (conn_ && defaultRemoteConnection() == conn_.get())
        setDefaultRemoteConnection(nullptr);
    conn_.reset();
    SiteSettings::instance().reset();
}

QString TestDatabases::schedulingPath() const
{
    return tmp_.path() + QStringLiteral("/merovan.fdb");
}

QString TestDatabases::makerPath() const
{
    return tmp_.path() + QStringLiteral("/maker.fdb");
}

// The data, temp and ini paths all lie under dir(), so whatever a test writes there goes away with
// the temporary folder.
void TestDatabases::activate()
{
    SiteSettings& s = SiteSettings::instance();
    QDir().mkpath(dir() + QStringLiteral("/data"));
    QDir().mkpath(dir() + QStringLiteral("/temp"));
    s.setDataDir(dir() + QStringLiteral("/data"));
    s.setExeDir(dir());
    s.setIniPath(dir() + QStringLiteral("/merovan.ini"));
    s.setValue(QStringLiteral("paths/temp"), dir() + QStringLiteral("/temp"));
    s.sync();
    Databases::configure(sched_, maker_);
    conn_ = std::make_unique<RemoteConnection>(nullptr, QStringLiteral("SocketConnection1"));
    conn_->setHost(sched_.embedded() ? QStringLiteral("embedded")
                                     : sched_.host + QLatin1Char('/') + QString::number(sched_.port));
    // The default is a plain pointer; conn_ keeps the ownership.
    setDefaultRemoteConnection(conn_.get());
}

bool DbTest::useServer() const
{
    return qEnvironmentVariable("MEROVAN_TEST_ROAD") == QLatin1String("server");
}

void DbTest::SetUp()
{
    try {
        dbs_ = std::make_unique<TestDatabases>(useServer());
        dbs_->activate();
    } catch (const DataError& e) {
        // FAIL returns from SetUp, and GoogleTest then skips the test body but still calls
        // TearDown, which copes with pointers that were never filled.
        FAIL() << e.text.toStdString();
    }
    // Needs the default connection, which activate has just set.
    QuorinService = CoQuorinService::Create(defaultRemoteConnection());
    MessageService::clear();
}

void DbTest::TearDown()
{
    // The service was created on the connection that dbs_ owns, so it is released first.
    QuorinService.reset();
    dbs_.reset();
}

void DbTest::exec(const QString& sql)
{
    NoteProcedureCalls(sql);
    QSqlQuery q(sched());
    // ASSERT_TRUE leaves only this method: the test is marked failed, but its body goes on after
    // the call.
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString() << "\n" << sql.toStdString();
}

void DbTest::execMaker(const QString& sql)
{
    QSqlQuery q(maker());
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString() << "\n" << sql.toStdString();
}

void RunSql(const QString& sql, const QVariantList& values)
{
    ClientDataSet q;
    q.ExecuteWith(sql, values);
}

QVariant SqlValue(const QString& sql, const QVariantList& values)
{
    ClientDataSet q;
    q.OpenWith(sql, values);
    return q.IsEmpty() ? QVariant() : q.Fields(0)->Value();
}

// A failing statement and a query without rows both return a null QVariant; only the first also
// fails the test.
QVariant DbTest::scalar(const QString& sql)
{
    QSqlQuery q(sched());
    if (!q.exec(sql)) {
        ADD_FAILURE() << q.lastError().text().toStdString() << "\n" << sql.toStdString();
        return QVariant();
    }
    return q.next() ? q.value(0) : QVariant();
}

QStringList DbTest::rowsOf(QSqlDatabase db, const QString& sql)
{
    QStringList out;
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        ADD_FAILURE() << q.lastError().text().toStdString() << "\n" << sql.toStdString();
        return out;
    }
    while (q.next()) {
        // A row of 1, null and "x" becomes "1||x", so null and an empty string look the same in
        // the result.
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i)
            cells << (q.isNull(i) ? QString() : q.value(i).toString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

QVariant DbTest::scalarMaker(const QString& sql)
{
    QSqlQuery q(maker());
    if (!q.exec(sql)) {
        ADD_FAILURE() << q.lastError().text().toStdString() << "\n" << sql.toStdString();
        return QVariant();
    }
    return q.next() ? q.value(0) : QVariant();
}
