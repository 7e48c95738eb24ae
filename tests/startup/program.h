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
        if (!env.contains(QStringLiteral("FIREBIRD_LOCK")))
            e.insert(QStringLiteral("FIREBIRD_LOCK"), privateLockFolder());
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
        QTemporaryDir d(TestDb::workDir() + QStringLiteral("/fblock-XXXXXX"));
        d.setAutoRemove(false);
        return d.path();
    }

private:
    QProcess p_;
    QString err_;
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
