/*
 * Gives a button's size hint without measuring it each time: buttons with equal text, font, style
 * and state share one measured size, and each button also remembers its last key and size.
 */
#include "platform/ui/launchbutton.h"

#include <QHash>
#include <QStyle>

namespace launchbutton_detail {

size_t qHash(const Measure& m, size_t seed = 0)
{
    return qHashMulti(seed, m.text, m.font, m.dpi, m.style, m.styleName, m.autoDefault, m.isDefault);
}

} // namespace launchbutton_detail

QSize LaunchButton::sizeHint() const
{
    using launchbutton_detail::Measure;
    ensurePolished();
    const QStyle* st = style();
    // a style sheet sizes by the widget's own selectors: no sharing then
    if (!icon().isNull() || menu() || st->inherits("QStyleSheetStyle"))
        return QPushButton::sizeHint();
    // The key must hold whatever changes the size; an icon or menu is not in it, so such buttons
    // are measured directly above.
    Measure key{text(), font(), logicalDpiY(), st, st->name(), autoDefault(), isDefault()};
    if (lastSize_.isValid() && key == last_)
        return lastSize_;
    static QHash<Measure, QSize> measured;
    auto it = measured.constFind(key);
    if (it == measured.constEnd())
        it = measured.insert(key, QPushButton::sizeHint());
    lastSize_ = *it;
    last_ = std::move(key);
    return lastSize_;
}
