/*
 * Turns a fixed row of controls into a strip that wraps. commandStrip() empties the row into a
 * FlowLayout and puts the strip where the row was; fitSmallScreens() also makes the body scroll.
 * FlowLayout measures and places with the same doLayout(), so the height it reports matches the
 * lines it makes.
 */
#include "platform/ui/commandstrip.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/formkit.h"

#include <QBoxLayout>
#include <QStyle>
#include <QWidget>
#include <algorithm>

FlowLayout::FlowLayout(QWidget* parent) : QLayout(parent) {}

FlowLayout::~FlowLayout()
{
    // The layout owns its items, though not the widgets they stand for.
    while (QLayoutItem* it = takeAt(0))
        delete it;
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* FlowLayout::itemAt(int index) const { return index >= 0 && index < items_.size() ? items_.at(index) : nullptr; }

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    QLayoutItem* it = items_.takeAt(index);
    invalidate();
    return it;
}

// A dry run: with apply false no item is moved.
int FlowLayout::heightForWidth(int width) const { return doLayout(QRect(0, 0, width, 0), false); }

QSize FlowLayout::minimumSize() const
{
    // As wide as the widest item; as tall as one line.
    QSize s;
    for (QLayoutItem* it : items_)
        if (!it->isEmpty() && !it->spacerItem())
            s = s.expandedTo(it->sizeHint().expandedTo(it->minimumSize()));
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const
{
    // All items on one line.
    int w = 0, h = 0, n = 0;
    for (QLayoutItem* it : items_)
        if (!it->isEmpty() && !it->spacerItem()) {
            w += it->sizeHint().width();
            h = std::max(h, it->sizeHint().height());
            ++n;
        }
    const QMargins m = contentsMargins();
    // Gaps lie only between items that take a place: widths 60 and 40 with spacing 6 give 106 plus
    // the margins. An unset spacing is negative and counts as 0.
    return QSize(w + std::max(0, n - 1) * std::max(0, spacing()) + m.left() + m.right(), h + m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, true);
}

int FlowLayout::doLayout(const QRect& rect, bool apply) const
{
    const QMargins m = contentsMargins();
    const QRect r = rect.marginsRemoved(m);
    const int gap = std::max(0, spacing());
    int x = r.x(), y = r.y(), lineHeight = 0;
    for (QLayoutItem* it : items_) {
        if (it->isEmpty() || it->spacerItem())
            continue;
        const QSize s = it->sizeHint();
        // The first item of a line stays even when it is too wide, as a new line would not help
        // it. QRect::right() is the last pixel inside, hence the + 1. At width 100 and gap 6,
        // items of 60 and 40 break: the second would start at 66 and end at 106.
        if (x > r.x() && x + s.width() > r.right() + 1) {
            x = r.x();
            y += lineHeight + gap;
            lineHeight = 0;
        }
        if (apply)
            it->setGeometry(QRect(QPoint(x, y), s));
        x += s.width() + gap;
        lineHeight = std::max(lineHeight, s.height());
    }
    // Measured from the outer rectangle, so the top margin is already within y.
    return y + lineHeight - rect.y() + m.bottom();
}

namespace FormKit {

QWidget* commandStrip(QBoxLayout* row)
{
    if (!row)
        throw DataError(QStringLiteral("commandStrip: no row"));
    auto* strip = new QWidget;
    strip->setObjectName(row->objectName() + QStringLiteral("_strip"));
    auto* flow = new FlowLayout(strip);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setSpacing(row->spacing() >= 0 ? row->spacing() : strip->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Lets the surrounding layout ask for the height that fits the strip's width.
    p.setHeightForWidth(true);
    strip->setSizePolicy(p);
    while (QLayoutItem* it = row->takeAt(0)) {
        if (QWidget* w = it->widget()) {
            // Only the row's item goes; the widget lives on and gets a new item in the flow.
            delete it;
            flow->addWidget(w);   // reparented to the strip
        } else if (QLayout* l = it->layout()) {
            // A nested group (a label with its edit) stays together as one item.
            auto* group = new QWidget(strip);
            group->setObjectName(l->objectName() + QStringLiteral("_group"));
            // setLayout() wants a layout without another parent. A nested layout is its own item,
            // so it is not deleted here.
            l->setParent(nullptr);
            l->setContentsMargins(0, 0, 0, 0);
            group->setLayout(l);
            flow->addWidget(group);
        } else {
            delete it;   // spacers: the strip wraps instead
        }
    }
    if (auto* outer = qobject_cast<QBoxLayout*>(row->parent())) {
        // The index is taken before the row is removed, so the strip lands in the same place.
        const int at = outer->indexOf(row);
        delete outer->takeAt(at);   // the emptied row
        outer->insertWidget(at, strip);
    } else if (QWidget* owner = row->parentWidget(); owner && owner->layout() == row) {
        // A widget holds one layout at a time, so the old one must go before the new one is made.
        delete row;
        auto* holder = new QVBoxLayout(owner);
        holder->setContentsMargins(0, 0, 0, 0);
        holder->addWidget(strip);
    } else {
        delete strip;
        throw DataError(QStringLiteral("commandStrip: the row is in no column layout"));
    }
    return strip;
}

void fitSmallScreens(QBoxLayout* commands, QWidget* body)
{
    // The row is deleted in this call, so the caller must not use its pointer afterwards.
    commandStrip(commands);
    if (body)
        scrollInPlace(body);
}

} // namespace FormKit
