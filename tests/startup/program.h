#pragma once
// The program itself started as a child process on a data folder of the
// test's own, and what it wrote to its error stream.
#include "tests/common/testdb.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>
#include <unistd.h>

class ProgramRun {
public:
    // platform: "offscreen" answers message boxes at once (and records them);
    // another platform ("vnc:…") shows them as real boxes that wait.
    ProgramRun(const QString& dataDir, const QMap<QString, QString>& env = {},
               const QString& platform = QStringLiteral("offscreen"))
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("MEROVAN_DATA"), dataDir);
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        e.remove(QStringLiteral("MEROVAN_FIRST_START_STOP"));
        // The embedded engine keeps process-shared mutexes in its lock folder;
        // a program killed while holding one would stall every other program
        // on that folder, so each run gets a folder of its own.
        if (!env.contains(QStringLiteral("FIREBIRD_LOCK"))) {
            lockFolder_ = privateLockFolder();
            e.insert(QStringLiteral("FIREBIRD_LOCK"), lockFolder_);
        }
        for (auto it = env.constBegin(); it != env.constEnd(); ++it)
            e.insert(it.key(), it.value());
        p_.setProcessEnvironment(e);
        p_.setProgram(QStringLiteral(MEROVAN_EXE));
        p_.start();
        p_.waitForStarted(30000);
    }
    ~ProgramRun()
    {
        if (p_.state() != QProcess::NotRunning) {
            p_.kill();
            p_.waitForFinished(30000);
        }
        if (!lockFolder_.isEmpty())
            QDir(lockFolder_).removeRecursively();
    }
    QProcess& process() { return p_; }
    qint64 pid() const { return p_.processId(); }
    bool running() const { return p_.state() != QProcess::NotRunning; }

    // The error stream so far.
    QString err()
    {
        err_ += QString::fromUtf8(p_.readAllStandardError());
        return err_;
    }
    // The lines the program wrote as its messages ("merovan: …").
    QStringList messages()
    {
        QStringList out;
        for (const QString& l : err().split(QLatin1Char('\n')))
            if (l.startsWith(QLatin1String("merovan: ")))
                out << l.mid(9);
        return out;
    }

    // Waits, within the bound, until the condition holds or the program has ended.
    bool waitFor(const std::function<bool()>& cond, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            if (cond())
                return true;
            if (!running())
                return cond();
            p_.waitForReadyRead(50);
            err();
        }
        return cond();
    }
    bool waitForEnd(int ms)
    {
        const bool ended = p_.state() == QProcess::NotRunning || p_.waitForFinished(ms);
        err();
        return ended;
    }

    static QString privateLockFolder()
    {
        TestDb::removeLeftRunFolders();
        QTemporaryDir d(TestDb::runFolderPattern(QStringLiteral("fblock")));
        d.setAutoRemove(false);
        return d.path();
    }

private:
    QProcess p_;
    QString err_, lockFolder_;
};

// A folder that cannot be written: permission bits for a user, and for root
// (who ignores them) a folder of /proc.
inline QString readOnlyFolder(const QTemporaryDir& tmp)
{
    if (::geteuid() == 0)
        return QStringLiteral("/proc/1");
    const QString d = tmp.path() + QStringLiteral("/readonly");
    QDir().mkpath(d);
    QFile::setPermissions(d, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    return d;
}

// A user at the keyboard of a program started on the vnc platform: a small
// RFB client that sends key presses (the program's focus decides where they go).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

class VncKeyboard {
public:
    // A port nobody listens on now, for "vnc:port=<n>".
    static int freePort()
    {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        int port = 0;
        if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
        ::close(s);
        return port;
    }
    ~VncKeyboard()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // Connects and does the handshake (no security); false when the server is not there (yet).
    bool connect(int port)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        timeval limit{30, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(quint16(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(fd_);
            fd_ = -1;
            return false;
        }
        char version[12];
        if (!readAll(version, 12))
            return false;
        const bool v33 = QByteArray(version, 12) == QByteArrayLiteral("RFB 003.003\n");
        if (!writeAll(v33 ? "RFB 003.003\n" : "RFB 003.008\n", 12))
            return false;
        if (v33) {
            unsigned char type[4];
            if (!readAll(type, 4) || type[3] != 1)
                return false;
        } else {
            unsigned char n = 0;
            if (!readAll(&n, 1) || n == 0)
                return false;
            QByteArray types(n, '\0');
            if (!readAll(types.data(), n) || !types.contains('\1'))
                return false;
            const char none = 1;
            unsigned char result[4];
            if (!writeAll(&none, 1) || !readAll(result, 4) || result[3] != 0)
                return false;
        }
        const char shared = 1;
        unsigned char init[24];
        if (!writeAll(&shared, 1) || !readAll(init, 24))
            return false;
        const quint32 nameLen = (quint32(init[20]) << 24) | (quint32(init[21]) << 16) | (quint32(init[22]) << 8) | init[23];
        QByteArray name(int(nameLen), '\0');
        return readAll(name.data(), int(nameLen));
    }
    // Keysyms: Latin-1 characters as they are, Tab 0xff09, Return 0xff0d, space 0x20.
    bool press(quint32 keysym)
    {
        return key(keysym, true) && key(keysym, false);
    }
    bool type(const QString& text)
    {
        for (const QChar c : text)
            if (!press(c.unicode()))
                return false;
        return true;
    }

private:
    bool key(quint32 keysym, bool down)
    {
        const unsigned char m[8] = {4, (unsigned char)(down ? 1 : 0), 0, 0, (unsigned char)(keysym >> 24), (unsigned char)(keysym >> 16),
                                    (unsigned char)(keysym >> 8), (unsigned char)keysym};
        return writeAll(m, 8);
    }
    bool readAll(void* buf, int n)
    {
        auto* p = static_cast<char*>(buf);
        while (n > 0) {
            const ssize_t r = ::recv(fd_, p, size_t(n), 0);
            if (r <= 0)
                return false;
            p += r;
            n -= int(r);
        }
        return true;
    }
    bool writeAll(const void* buf, int n)
    {
        return ::send(fd_, buf, size_t(n), MSG_NOSIGNAL) == n;
    }
    int fd_ = -1;
};
