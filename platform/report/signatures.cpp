/*
 * Finds the signature picture of a user and can draw placeholder pictures for demo data. Both jobs
 * read file names from a query, pass them through the same plain-name check and resolve them in
 * the folder given by SignatureFolder().
 */
#include "platform/report/signatures.h"

#include "platform/data/clientdataset.h"
#include "platform/data/data_sql.h"
#include "platform/data/sitesettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>

QString SignatureFolder()
{
    return SiteSettings::instance().text(QStringLiteral("paths/signature"),
                                         QCoreApplication::applicationDirPath() + QStringLiteral("/signature"));
}

namespace {

bool plainFileName(const QString& name)
{
    // Rejects path separators and any "..", so a stored name cannot lead out of the signature
    // folder; a name such as "a..b.png" is refused too.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QStringLiteral(".."));
}

} // namespace

// An empty result covers every miss: no user, no row, a null or refused name, or a file that does
// not exist.
QString SignatureFile(const QString& user)
{
    if (user.isEmpty())
        return QString();
    ClientDataSet q;
    q.OpenWith(data_sql::sql("userPicture"), {user});
    if (q.IsEmpty() || q.Fields(0)->IsNull())
        return QString();
    const QString name = q.Fields(0)->AsString().trimmed();
    if (!plainFileName(name))
        return QString();
    const QString path = QDir(SignatureFolder()).filePath(name);
    return QFileInfo::exists(path) ? path : QString();
}

int MakeDemoSignaturePictures()
{
    ClientDataSet q;
    q.OpenWith(data_sql::sql("demoSignatures"));
    QDir().mkpath(SignatureFolder());
    int written = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString name = q.Fields(1)->AsString().trimmed();
        if (!plainFileName(name))
            continue;
        const QString path = QDir(SignatureFolder()).filePath(name);
        // Existing pictures are never overwritten, so a repeated run adds only missing ones, and
        // of two rows with the same name the first wins.
        if (QFileInfo::exists(path))
            continue;
        QImage img(360, 120, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(20, 40, 140), 3));
        QFont f(QStringLiteral("Noto Serif"), 28);
        f.setItalic(true);
        p.setFont(f);
        // The box leaves 10 pixels at each side and 20 at the bottom, which centres the text at
        // about y 50, above the stroke at 95 to 90.
        p.drawText(img.rect().adjusted(10, 0, -10, -20), Qt::AlignCenter, q.Fields(0)->AsString());
        p.drawLine(30, 95, 330, 90);
        p.end();
        // The format follows the file extension; a failed save is skipped and not counted.
        if (img.save(path))
            ++written;
    }
    return written;
}
