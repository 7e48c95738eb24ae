/*
 * Draws a start-up note in memory and shows it as a splash screen, then holds the caller until the
 * window is exposed or a timeout passes. The wait runs in a local event loop that an event filter
 * ends. The caller owns the returned splash and can pass it on for step messages, which overwrite
 * one another at its lower edge.
 */
#include "app/main/splash.h"
#include "app/main/TMdiGradientArea.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <QWindow>

namespace {
// Ends a wait when the window it watches is exposed.
class ExposeWatch : public QObject {
public:
    explicit ExposeWatch(QEventLoop* loop) : loop_(loop) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The filter runs before the window handles the event itself, so the quit is queued for
        // the next pass of the loop. The cast holds because the filter is installed on a QWindow
        // only.
        if (e->type() == QEvent::Expose && static_cast<QWindow*>(o)->isExposed())
            QTimer::singleShot(0, loop_, &QEventLoop::quit);
        return false;
    }
private:
    QEventLoop* loop_;
};

QPixmap firstStartPicture()
{
    const QSize size(460, 170);
    QPixmap pm(size);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, TMdiGradientArea::topColor());
    g.setColorAt(1, TMdiGradientArea::bottomColor());
    p.fillRect(pm.rect(), g);
    p.setPen(QColor(120, 150, 125));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so both are
    // reduced by 1 to keep the right and bottom edges inside the picture.
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull())
        p.drawPixmap(24, 24, icon.pixmap(48, 48));
    QFont f = QApplication::font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.6);
    p.setFont(f);
    p.setPen(QColor(30, 60, 40));
    // The title starts at 88: the icon's left edge 24, its width 48 and a gap of 16.
    p.drawText(QRect(88, 24, size.width() - 100, 48), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Merovan"));
    p.setFont(QApplication::font());
    p.drawText(QRect(24, 90, size.width() - 48, 60), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Creating the databases and the demo data, please wait…"));
    return pm;
}
}

std::unique_ptr<QSplashScreen> showFirstStartSplash()
{
    auto splash = std::make_unique<QSplashScreen>(firstStartPicture(), Qt::WindowStaysOnTopHint);
    splash->setObjectName(QStringLiteral("FirstStartSplash"));
    splash->show();
    // The window system maps the window a little later: paint once it is exposed.
    QWindow* window = splash->windowHandle();
    if (window && !window->isExposed()) {
        QEventLoop loop;
        ExposeWatch watch(&loop);
        window->installEventFilter(&watch);
        // Ends the wait after 3 seconds if no expose event comes, so start-up cannot hang here.
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        window->removeEventFilter(&watch);
    }
    splash->repaint();
    QApplication::processEvents();
    return splash;
}

void showFirstStartStep(QSplashScreen* note, int step, int steps, const QString& what)
{
    note->showMessage(QStringLiteral("Step %1 of %2: %3").arg(step).arg(steps).arg(what),
                      Qt::AlignBottom | Qt::AlignLeft, QColor(30, 60, 40));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
