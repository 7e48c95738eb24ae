/*
 * Keeps one chosen index in step with a row or grid of exclusive radio buttons. A click and
 * setItemIndex both store the new index first, then emit the signal and call OnClick, and do
 * neither when the index stays the same. Changing the items or columns rebuilds the buttons and
 * fires nothing.
 */
#include "platform/ui/radiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent), group_(new QButtonGroup(this)) {
    group_->setExclusive(true);
    new QGridLayout(this);
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        // idClicked also comes for a click on the button already chosen.
        if (id == index_) return;
        index_ = id;
        emit itemIndexChanged(id);
        if (OnClick) OnClick();
    });
}

void RadioGroup::setItems(const QStringList& items) {
    items_ = items;
    if (index_ >= items_.size()) index_ = -1;
    rebuild();
}

void RadioGroup::setColumns(int c) {
    columns_ = std::max(1, c);
    rebuild();
}

void RadioGroup::setItemText(int i, const QString& text) {
    if (i < 0 || i >= items_.size()) return;
    items_[i] = text;
    button(i)->setText(text);
}

QRadioButton* RadioGroup::button(int i) const {
    return qobject_cast<QRadioButton*>(group_->button(i));
}

void RadioGroup::setItemIndex(int i) {
    if (i < -1 || i >= items_.size()) i = -1;
    if (i == index_) return;
    index_ = i;
    if (i < 0) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted while all are cleared.
        group_->setExclusive(false);
        for (QAbstractButton* b : group_->buttons()) b->setChecked(false);
        group_->setExclusive(true);
    } else {
        group_->button(i)->setChecked(true);
    }
    emit itemIndexChanged(i);
    if (OnClick) OnClick();
}

void RadioGroup::rebuild() {
    for (QAbstractButton* b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    auto* lay = static_cast<QGridLayout*>(layout());
    // Rounded up, and filled column by column: 5 items in 2 columns give 3 rows, items 0 to 2 on
    // the left, 3 and 4 on the right.
    const int rows = (int(items_.size()) + columns_ - 1) / columns_;
    for (int i = 0; i < items_.size(); ++i) {
        auto* b = new QRadioButton(items_[i], this);
        b->setObjectName(objectName() + QStringLiteral("_%1").arg(i));
        group_->addButton(b, i);
        lay->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
        if (i == index_) b->setChecked(true);
    }
}
