#include "startupconfig.h"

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
    if (!exeDir_.endsWith(QLatin1Char('/')))
        exeDir_ += QLatin1Char('/');
    testMode_ = exePath.toLower().contains(QLatin1String("test"));
}

QString StartupConfig::conipFileName() const
{
    return testMode_ ? QStringLiteral("conip_test.ini") : QStringLiteral("conip.ini");
}

QStringList StartupConfig::readLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw FileOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), f.errorString()));
    QString text = QString::fromUtf8(f.readAll());
    if (text.isEmpty())
        return {};
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

QStringList StartupConfig::loadConip() const
{
    return readLines(exeDir_ + conipFileName());
}

QStringList StartupConfig::loadPlatformPath() const
{
    return readLines(exeDir_ + QStringLiteral("quorinplatformpath.ini"));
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

QString StartupConfig::chooseAddress(const QStringList& conipLines)
{
    if (conipLines.isEmpty())
        throw FileOpenError(QStringLiteral("List index out of bounds (0)"));
    QString line = conipLines.first();
    const int blank = line.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        line = line.left(blank);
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

StartupConfig::Result StartupConfig::run(RemoteConnection* channel) const
{
    Result r;
    r.testMode = testMode_;
    r.host = defaultAddress();   // the design-time host
    try {
        r.memo1 = loadConip();
        r.host = chooseAddress(r.memo1);
        if (channel) {
            channel->setHost(r.host);
            applyTimeouts(*channel);
        }
        r.timeoutsSet = true;
        r.memo2 = loadPlatformPath();
        r.complete = true;
    } catch (const FileOpenError& e) {
        r.error = e.text;
    }
    return r;
}

void StartupConfig::prepareDatabases(const QString& address)
{
    Databases::configureForAddress(address);
    if (Databases::schedulingConfig().embedded())
        SchemaInstaller::ensureDatabases();
}
