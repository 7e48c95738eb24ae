#pragma once
// A window on a 1024x768 screen: it opens within it, and at that size its
// command buttons are on screen, whole, visible and not hidden by a scroll.
#include <QAbstractButton>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QWidget>

namespace ScreenFit {

inline constexpr QSize kSmallScreen(1024, 768);

// What keeps the window from opening within the small screen ("" when it fits).
inline QString openSizeProblem(const QWidget* window)
{
    const QSize own = window->size(), least = window->minimumSizeHint().expandedTo(window->minimumSize());
    if (own.width() > kSmallScreen.width() || own.height() > kSmallScreen.height())
        return QStringLiteral("opens at %1x%2").arg(own.width()).arg(own.height());
    if (least.width() > kSmallScreen.width() || least.height() > kSmallScreen.height())
        return QStringLiteral("needs at least %1x%2").arg(least.width()).arg(least.height());
    return QString();
}

// The named buttons that are missing, hidden, outside the window or cut by a
// scrolling area around them.
inline QStringList buttonsOutOfView(const QWidget* window, const QStringList& names)
{
    QStringList out;
    const QRect area = window->rect();
    for (const QString& n : names) {
        const auto* b = window->findChild<QAbstractButton*>(n);
        if (!b || !b->isVisible()) {
            out << n + QStringLiteral(" (not shown)");
            continue;
        }
        const QRect r(b->mapTo(window, QPoint(0, 0)), b->size());
        if (!area.contains(r))
            out << n + QStringLiteral(" at %1,%2").arg(r.x()).arg(r.y());
        else if (b->visibleRegion().boundingRect() != b->rect())
            out << n + QStringLiteral(" (cut)");
    }
    return out;
}

} // namespace ScreenFit
