/*
 * Paints simple pictures for the styles and colours that the demo tables name, and saves those
 * whose file is not there yet. MakeDemoStylePictures() walks the two chart queries, a painter
 * function makes each image, and writeDemoPicture() turns the stored name into a path and returns
 * 1 or 0, which adds up to the count of files written.
 */
#include "achievement/gai/demopictures.h"
#include "achievement/gai/gai_sql.h"

#include "achievement/gai/styleimagesheet.h"
#include "platform/data/clientdataset.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace {
// Must stay equal to the literal in the demoStyleCharts and demoColourCharts queries, which make
// the same test on chartp.
const QString kDemoPrefix = QStringLiteral("gai_demo_");

// A garment outline on a light ground with the style's name; the back view mirrored.
QImage demoStylePicture(const QString& caption, bool back)
{
    QImage img(260, 150, QImage::Format_RGB32);
    img.fill(QColor(245, 245, 240));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 3));
    p.setBrush(back ? QColor(200, 210, 230) : QColor(220, 200, 190));
    const QPolygon shirt({{90, 20}, {110, 12}, {150, 12}, {170, 20}, {200, 45}, {185, 60}, {170, 50}, {170, 130},
                          {90, 130}, {90, 50}, {75, 60}, {60, 45}});
    p.drawPolygon(shirt);
    if (!back) p.drawLine(130, 14, 130, 130);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 132, 260, 18), Qt::AlignCenter, caption + (back ? QStringLiteral(" (back)") : QString()));
    return img;
}

QImage demoColourPlate(const QString& name)
{
    // The plate's colour comes from its name: the hash gives a hue of 0 to 359 and a saturation of
    // 120 to 219. A hash of 725 gives hue 5 and, from 725 / 360 = 2, saturation 122.
    const size_t h = qHash(name);
    QImage img(120, 32, QImage::Format_RGB32);
    img.fill(QColor::fromHsv(int(h % 360), 120 + int(h / 360 % 100), 200));
    QPainter p(&img);
    p.drawText(img.rect(), Qt::AlignCenter, name);
    return img;
}

int writeDemoPicture(const QString& stored, const QImage& img)
{
    const QString path = StyleImageSheet::picturePath(stored);
    // An existing file is not overwritten, so a changed drawing appears only after the old file is
    // removed.
    if (path.isEmpty() || QFileInfo::exists(path)) return 0;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return img.save(path) ? 1 : 0;
}
} // namespace

int MakeDemoStylePictures()
{
    int n = 0;
    ClientDataSet q;
    q.OpenWith(gai_sql::sql("demoStyleCharts"));
    for (q.First(); !q.Eof(); q.Next()) {
        const QString style = q.Fields(0)->AsString();
        n += writeDemoPicture(q.Fields(1)->AsString(), demoStylePicture(style, false));
        // The query tests the prefix on chartp alone, so the back picture's name is tested here;
        // it may be empty or name a picture outside the demo set.
        if (q.Fields(2)->AsString().startsWith(kDemoPrefix)) n += writeDemoPicture(q.Fields(2)->AsString(), demoStylePicture(style, true));
    }
    q.OpenWith(gai_sql::sql("demoColourCharts"));
    for (q.First(); !q.Eof(); q.Next()) n += writeDemoPicture(q.Fields(1)->AsString(), demoColourPlate(q.Fields(0)->AsString()));
    return n;
}
