/*
 * Turns the executable's path into the settings of a start: which ini files to read, which server
 * address to use and whether local databases have to be made. Files are found by locate() and read
 * by readLines(), whose FileOpenError run() turns into the error text of its result.
 * prepareFirstStart() calls run() to learn the address, so the default address applies when no
 * conip file exists yet. prepareDatabases() and completeDemoImport() work on the database
 * registry, which must be configured for the address before the import is asked about.
 */
#include "app/startup/startupconfig.h"

#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/schemainstaller.h"
#include "platform/data/sitesettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

StartupConfig::StartupConfig(const QString& exePath)
    : exePath_(exePath)
{
    const QFileInfo fi(exePath);
    exeDir_ = fi.absolutePath();
    // absolutePath() ends in a slash only for a root folder, and file names are appended to
    // exeDir_ without one.
    if (!exeDir_.endsWith(QLatin1Char('/')))
        exeDir_ += QLatin1Char('/');
    // The whole path is searched, so a folder such as D:/Test/ selects test mode just as the file
    // name does.
    testMode_ = exePath.toLower().contains(QLatin1String("test"));
}

QString StartupConfig::conipFileName() const
{
    return testMode_ ? QStringLiteral("conip_test.ini") : QStringLiteral("conip.ini");
}

QStringList StartupConfig::readLines(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    QFile f(path);
    if (!f.exists())
        throw FileOpenError(QStringLiteral("%1 was not found (%2)").arg(name, QDir::toNativeSeparators(path)));
    if (!f.open(QIODevice::ReadOnly))
        throw FileOpenError(QStringLiteral("%1 cannot be read: %2").arg(name, f.errorString()));
    QString text = QString::fromUtf8(f.readAll());
    // split() would make one empty line of an empty text; the empty list lets chooseAddress tell
    // an empty file from a blank first line.
    if (text.isEmpty())
        return {};
    // The pairs go first, or the next step would make two line ends of each. "a\r\nb\r\n" becomes
    // "a\nb\n", loses its last line end and gives the two lines a and b.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

QString StartupConfig::locate(const QString& name) const
{
    // Beside the executable, else in the data folder (a read-only program folder).
    const QString beside = exeDir_ + name;
    if (QFileInfo::exists(beside))
        return beside;
    const QString data = SiteSettings::instance().dataDir() + QLatin1Char('/') + name;
    if (QFileInfo::exists(data))
        return data;
    return beside;
}

QStringList StartupConfig::loadConip() const
{
    try {
        return readLines(locate(conipFileName()));
    } catch (const FileOpenError& e) {
        throw FileOpenError(e.text + QStringLiteral(": using the default server"));
    }
}

QStringList StartupConfig::loadPlatformPath() const
{
    return readLines(locate(QStringLiteral("quorinplatformpath.ini")));
}

QStringList StartupConfig::acceptedAddresses()
{
    SiteSettings& s = SiteSettings::instance();
    return {s.text(QStringLiteral("server/address1"), QStringLiteral("embedded")),
            s.text(QStringLiteral("server/address2")), s.text(QStringLiteral("server/address3"))};
}

QString StartupConfig::defaultAddress()
{
    const QString a = acceptedAddresses().value(0);
    return a.isEmpty() ? QStringLiteral("embedded") : a;
}

QString StartupConfig::chooseAddress(const QStringList& conipLines, const QString& fileName)
{
    if (conipLines.isEmpty())
        throw FileOpenError(QStringLiteral("%1 is empty: using the default server").arg(fileName));
    QString line = conipLines.first();
    // "embedded local" gives "embedded"; a line that starts with a blank gives an empty text and
    // so the default address.
    const int blank = line.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        line = line.left(blank);
    // The match is exact and case-sensitive: "Embedded" does not match "embedded" and falls
    // through to the default. Empty address slots are passed over.
    if (!line.isEmpty())
        for (const QString& a : acceptedAddresses())
            if (!a.isEmpty() && a == line)
                return a;
    return defaultAddress();
}

void StartupConfig::applyTimeouts(RemoteConnection& c)
{
    c.AckWaitTimeout = 60000000;
    c.ConnectTimeout = 60000000;
    c.ServerProbeInterval = 60000000;
    c.ReconnectDelay = 5000;
    c.RequestTimeout = 60000000;
}

// The order decides what a failure leaves behind. Without a usable conip file the host stays the
// default and the channel is untouched; without quorinplatformpath.ini the host and time-outs are
// already set, but complete stays false.
StartupConfig::Result StartupConfig::run(RemoteConnection* channel) const
{
    Result r;
    r.testMode = testMode_;
    r.host = defaultAddress();   // the design-time host
    try {
        r.memo1 = loadConip();
        r.host = chooseAddress(r.memo1, conipFileName());
        if (channel) {
            channel->setHost(r.host);
            applyTimeouts(*channel);
        }
        // Also set without a channel: it tells that the step was passed, not that a channel was
        // changed.
        r.timeoutsSet = true;
        r.memo2 = loadPlatformPath();
        r.complete = true;
    } catch (const FileOpenError& e) {
        r.error = e.text;
    }
    return r;
}

QString StartupConfig::folderFault(const QString& dir)
{
    // A probe file tells a folder that can be written (also for root and
    // read-only mounts, where the permission bits say nothing).
    QDir().mkpath(dir);
    // The result of mkpath is not checked, because a folder that could not be made fails the
    // probe's open.
    QFile probe(dir + QStringLiteral("/.merovan-write-probe"));
    if (probe.open(QIODevice::WriteOnly) && probe.write("x", 1) == 1) {
        probe.close();
        probe.remove();
        return {};
    }
    return QStringLiteral("The data folder %1 cannot be written (%2). Merovan keeps its databases there: make the "
                          "folder writable or name another one in MEROVAN_DATA.")
        .arg(QDir::toNativeSeparators(dir), probe.errorString());
}

StartupConfig::FirstStart StartupConfig::prepareFirstStart() const
{
    FirstStart f;
    // The address this start will use decides whether local files are made.
    Databases::configureForAddress(run().host);
    const DbConfig s = Databases::schedulingConfig(), m = Databases::makerConfig();
    // One missing database file is enough to go on as a first start; a server address never does.
    if (!s.embedded() || (QFileInfo::exists(s.database) && QFileInfo::exists(m.database)))
        return f;
    f.firstStart = true;
    // Both folders are probed before any start-up file is written, and the first fault ends the
    // work with firstStart already true.
    for (const QString& dir : {QFileInfo(s.database).absolutePath(), QFileInfo(m.database).absolutePath()}) {
        f.fault = folderFault(dir);
        if (!f.fault.isEmpty())
            return f;
    }
    // The start-up files name the embedded database, unless a site has put its
    // own there; beside the executable, or in the data folder when the program
    // folder is read-only (no probe file goes into the program folder).
    const struct { const char* name; const char* text; } files[] = {
        {"conip.ini", "embedded\n"}, {"conip_test.ini", "embedded\n"}, {"quorinplatformpath.ini", "\n"}};
    for (const auto& file : files) {
        // locate() falls back to the path beside the executable, so this is false only when the
        // file is in neither folder.
        if (QFileInfo::exists(locate(QString::fromLatin1(file.name))))
            continue;
        QFile out(exeDir_ + QLatin1String(file.name));
        // NewOnly makes the open fail rather than overwrite an existing file; a failed open moves
        // on to the data folder.
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            out.setFileName(SiteSettings::instance().dataDir() + QLatin1Char('/') + QLatin1String(file.name));
            if (!out.open(QIODevice::WriteOnly))
                continue;
        }
        out.write(file.text);
    }
    return f;
}

QStringList StartupConfig::prepareDatabases(const QString& address)
{
    Databases::configureForAddress(address);
    if (Databases::schedulingConfig().embedded())
        return SchemaInstaller::ensureDatabases();
    return {};
}

QString StartupConfig::completeDemoImport(const std::function<void()>& import, bool* imported)
{
    if (imported)
        *imported = false;
    try {
        // The mark is looked up only for an embedded database, so a server address returns before
        // the scheduling database is asked for.
        if (!Databases::schedulingConfig().embedded() || !SchemaInstaller::demoImportPending(Databases::scheduling()))
            return {};
        import();
        SchemaInstaller::firstStartStep(11);
        // Reached only when the import has returned: a DataError skips it, so the mark stays and
        // imported remains false. Exceptions of other types pass through to the caller.
        SchemaInstaller::finishDemoImport(Databases::scheduling());
        if (imported)
            *imported = true;
    } catch (const DataError& e) {
        return QStringLiteral("The demo projects could not be imported: ") + e.text;
    }
    return {};
}
