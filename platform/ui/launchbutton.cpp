#include "platform/ui/launchbutton.h"

#include <QHash>
#include <QStyle>

namespace {

// What a push button's size hint depends on, besides an icon or a menu.
struct Measure {
    QString text;
    QFont font;
    int dpi = 0;
    const QStyle* style = nullptr;
    QString styleName;
    bool autoDefault = false, isDefault = false;
    bool operator==(const Measure&) const = default;
};

size_t qHash(const Measure& m, size_t seed = 0)
{
    return qHashMulti(seed, m.text, m.font, m.dpi, m.style, m.styleName, m.autoDefault, m.isDefault);
}

} // namespace

QSize LaunchButton::sizeHint() const
{
    ensurePolished();
    // a style sheet sizes by the widget's own selectors: no sharing then
    if (!icon().isNull() || menu() || style()->inherits("QStyleSheetStyle"))
        return QPushButton::sizeHint();
    static QHash<Measure, QSize> measured;
    const Measure key{text(), font(), logicalDpiY(), style(), style()->name(), autoDefault(), isDefault()};
    const auto it = measured.constFind(key);
    if (it != measured.constEnd())
        return *it;
    const QSize s = QPushButton::sizeHint();
    measured.insert(key, s);
    return s;
}
