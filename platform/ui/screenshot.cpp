/*
 * Resolves the target path, creates its folder, then renders the widget to an image and saves it
 * as PNG.
 */
#include "platform/ui/screenshot.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

QString SaveScreenshot(QWidget* w, const QString& fileName, const QString& dir) {
    if (!w) return QString();
    QString path = fileName;
    if (QFileInfo(path).isRelative()) path = QDir(dir.isEmpty() ? QDir::currentPath() : dir).filePath(fileName);
    // The extension is appended, not exchanged: "a.jpg" becomes "a.jpg.png".
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) path += QStringLiteral(".png");
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!w->isVisible() && w->isWindow()) w->ensurePolished();
    const QPixmap pm = w->grab();
    if (pm.isNull() || !pm.save(path, "PNG")) return QString();
    return path;
}
