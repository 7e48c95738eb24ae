/*
 * Runs a Firebird server process for the tests. The first start() prepares a security database
 * under the test work folder, guarded by a lock file and a marker so that later processes reuse
 * it. Each process then copies that database to a folder of its own, writes firebird.conf,
 * launches the server detached and polls its port. The pid, port and folder kept in the singleton
 * tie start() to stop(), which ends the process and deletes the folder.
 */
#include "tests/common/fbserver.h"
#include "tests/common/testdb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <QThread>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace fbserver_detail {
const char* kSecuritySrc = "/var/lib/firebird/3.0/system/security3.fdb";

// The root folder must exist already, since open() does not create it. SecurityDatabase keeps
// logins on the copy in that folder instead of the system-wide one.
bool writeConf(const QString& root, int port)
{
    QFile f(root + QStringLiteral("/firebird.conf"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write(QStringLiteral("RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\nSecurityDatabase = %2/security3.fdb\n")
                .arg(port)
                .arg(root)
                .toUtf8());
    return true;
}

// Binding to port 0 lets the kernel choose an unused port, which getsockname() reads back. The
// socket is closed before the return so that the server can bind the number itself; 0 means
// failure.
int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

bool canConnect(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(quint16(port));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

// Registered after the singleton is built, so it runs before the destructor, whose own stop() then
// finds no pid and returns.
void stopAtExit()
{
    PrivateFbServer::instance().stop();
}
} // namespace fbserver_detail

PrivateFbServer& PrivateFbServer::instance()
{
    static PrivateFbServer s;
    return s;
}

PrivateFbServer::~PrivateFbServer()
{
    stop();
}

// Stored only when the security database is made: after a change here, a folder that already holds
// the ready marker keeps the old password.
QString PrivateFbServer::password() const
{
    return QStringLiteral("merovan-test");
}

bool PrivateFbServer::start(QString* error)
{
    using namespace fbserver_detail;
    // A held pid counts as a running server; it is not probed again.
    if (pid_ > 0)
        return true;
    auto fail = [&](const QString& m) {
        if (error)
            *error = m;
        return false;
    };
    // The security database with the test password is made once per run.
    const QString secDir = TestDb::workDir() + QStringLiteral("/fbsecurity");
    {
        QDir().mkpath(secDir);
        QLockFile lock(secDir + QStringLiteral(".lock"));
        // 0 turns off expiry by age, so a slow isql-fb run does not lose the lock to a waiting
        // process.
        lock.setStaleLockTime(0);
        lock.lock();
        if (!QFile::exists(secDir + QStringLiteral("/ready"))) {
            const QString sec = secDir + QStringLiteral("/security3.fdb");
            // Neither QFile::copy nor create database overwrites a file, so the rest of an
            // interrupted attempt has to go first.
            QFile::remove(sec);
            writeConf(secDir, 1);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("FIREBIRD"), secDir);
            env.insert(QStringLiteral("FIREBIRD_LOCK"), secDir + QStringLiteral("/lock"));
            // The packaged security database when this user may read it; otherwise
            // a new one (the Srp plugin makes its tables on the first user).
            if (!QFile::copy(QString::fromLatin1(kSecuritySrc), sec)) {
                QProcess create;
                create.setProcessEnvironment(env);
                create.start(QStringLiteral("isql-fb"), {QStringLiteral("-q")});
                create.write(QStringLiteral("create database '%1' user 'SYSDBA';\nquit;\n").arg(sec).toUtf8());
                create.closeWriteChannel();
                if (!create.waitForFinished(60000) || !QFile::exists(sec))
                    return fail(QStringLiteral("cannot make a security database: ") +
                                QString::fromUtf8(create.readAllStandardError()));
            }
            QFile::setPermissions(sec, QFile::ReadOwner | QFile::WriteOwner);
            QProcess isql;
            isql.setProcessEnvironment(env);
            isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                                  secDir + QStringLiteral("/security3.fdb")});
            isql.write(QStringLiteral("create or alter user SYSDBA password '%1' using plugin Srp;\ncommit;\nquit;\n")
                           .arg(password())
                           .toUtf8());
            isql.closeWriteChannel();
            if (!isql.waitForFinished(60000) || isql.exitCode() != 0)
                return fail(QStringLiteral("isql-fb failed: ") + QString::fromUtf8(isql.readAllStandardError()));
            // Written last, so a failure above leaves no marker and the next process builds the
            // database afresh.
            QFile r(secDir + QStringLiteral("/ready"));
            r.open(QIODevice::WriteOnly);
        }
    }
    // The process id keeps test programs that run side by side apart; a folder left under the same
    // id is cleared first.
    root_ = TestDb::workDir() + QStringLiteral("/fbserver-%1").arg(QCoreApplication::applicationPid());
    QDir(root_).removeRecursively();
    QDir().mkpath(root_ + QStringLiteral("/lock"));
    if (!QFile::copy(secDir + QStringLiteral("/security3.fdb"), root_ + QStringLiteral("/security3.fdb")))
        return fail(QStringLiteral("cannot copy the test security database"));
    for (int attempt = 0; attempt < 5; ++attempt) {
        port_ = freePort();
        if (!port_ || !writeConf(root_, port_))
            return fail(QStringLiteral("no free port"));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FIREBIRD"), root_);
        env.insert(QStringLiteral("FIREBIRD_LOCK"), root_ + QStringLiteral("/lock"));
        p.setProcessEnvironment(env);
        p.setProgram(QStringLiteral("/usr/sbin/firebird"));
        p.setStandardOutputFile(root_ + QStringLiteral("/server.out"));
        p.setStandardErrorFile(root_ + QStringLiteral("/server.out"));
        qint64 pid = 0;
        if (!p.startDetached(&pid))
            return fail(QStringLiteral("cannot start /usr/sbin/firebird"));
        pid_ = pid;
        // Ready when the port accepts connections.
        for (int i = 0; i < 200; ++i) {
            if (canConnect(port_)) {
                static bool hooked = false;
                if (!hooked) {
                    hooked = true;
                    std::atexit(stopAtExit);
                }
                return true;
            }
            // Signal 0 only tests whether the pid exists, so a server that died early ends the
            // wait before the full 200 rounds of 20 ms.
            if (::kill(pid_t(pid_), 0) != 0)
                break;
            QThread::msleep(20);
        }
        stop();
    }
    return fail(QStringLiteral("the Firebird server did not start"));
}

// Asks with SIGTERM, waits up to 250 x 20 ms = 5 seconds, then kills. Clearing the pid makes a
// second call return at once.
void PrivateFbServer::stop()
{
    if (pid_ <= 0)
        return;
    ::kill(pid_t(pid_), SIGTERM);
    for (int i = 0; i < 250; ++i) {
        // An exited child still answers signal 0 until it is reaped, hence the waitpid() in each
        // round.
        if (::kill(pid_t(pid_), 0) != 0)
            break;
        ::waitpid(pid_t(pid_), nullptr, WNOHANG);
        QThread::msleep(20);
    }
    if (::kill(pid_t(pid_), 0) == 0)
        ::kill(pid_t(pid_), SIGKILL);
    pid_ = 0;
    if (!root_.isEmpty())
        QDir(root_).removeRecursively();
}
