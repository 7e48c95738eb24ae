/*
 * Holds the one settings object of the process and works out which ini file and folders it uses.
 * The first call of instance opens the file through reload, and reads and writes then go to that
 * open file. The folders are worked out anew on each call, with the overrides first.
 */
#include "platform/data/sitesettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

SiteSettings& SiteSettings::instance()
{
    static SiteSettings s;
    return s;
}

SiteSettings::SiteSettings()
{
    reload();
}

QString SiteSettings::exeDir() const
{
    if (!exeDirOverride_.isEmpty())
        return exeDirOverride_;
    // Without an application object Qt cannot tell the program's folder, so the working directory
    // is used.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

// Asking for the path has a side effect: a missing folder is made.
QString SiteSettings::dataDir() const
{
    QString d = dataDirOverride_;
    if (d.isEmpty())
        d = qEnvironmentVariable("MEROVAN_DATA");
    // Beside the executable, as the start-up files are; a read-only install
    // folder falls back to the user's data folder.
    if (d.isEmpty() && QFileInfo(exeDir()).isWritable())
        d = exeDir();
    if (d.isEmpty())
        d = QDir::homePath() + QStringLiteral("/.local/share/merovan");
    QDir().mkpath(d);
    return QDir::cleanPath(d);
}

QString SiteSettings::tempDir() const
{
    QString d = text(QStringLiteral("paths/temp"));
    if (d.isEmpty())
        d = QDir::tempPath() + QStringLiteral("/merovan");
    QDir().mkpath(d);
    return QDir::cleanPath(d);
}

// A path set by setIniPath skips the search.
void SiteSettings::reload()
{
    QString p = iniPath_;
    if (p.isEmpty()) {
        // merovan.ini beside the executable wins; else the one in the data folder.
        const QString beside = exeDir() + QStringLiteral("/merovan.ini");
        p = QFileInfo::exists(beside) ? beside : dataDir() + QStringLiteral("/merovan.ini");
    }
    s_ = std::make_unique<QSettings>(p, QSettings::IniFormat);
}

QVariant SiteSettings::value(const QString& key, const QVariant& def) const
{
    return s_->value(key, def);
}

QString SiteSettings::text(const QString& key, const QString& def) const
{
    return s_->value(key, def).toString();
}

void SiteSettings::setValue(const QString& key, const QVariant& v)
{
    s_->setValue(key, v);
}

bool SiteSettings::contains(const QString& key) const
{
    return s_->contains(key);
}

void SiteSettings::sync()
{
    s_->sync();
}

void SiteSettings::setIniPath(const QString& path)
{
    iniPath_ = path;
    reload();
}

// Later dataDir calls see the change at once, but the open ini file stays until setIniPath or
// reset reloads it. The same holds for setExeDir.
void SiteSettings::setDataDir(const QString& dir)
{
    dataDirOverride_ = dir;
}

void SiteSettings::setExeDir(const QString& dir)
{
    exeDirOverride_ = dir;
}

// The overrides are cleared before reload, which searches by them.
void SiteSettings::reset()
{
    dataDirOverride_.clear();
    exeDirOverride_.clear();
    iniPath_.clear();
    reload();
}
