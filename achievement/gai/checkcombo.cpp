/*
 * Shows a list whose items can be ticked one by one, with the check states in model_ as the one
 * record of what is ticked. text() and isChecked() read those states afresh, while setItems(),
 * setText() and setChecked() change them, compare text() before and after, and emit textChanged
 * only when it differs. A click reaches setChecked() through an event filter on the open list's
 * viewport, and paintEvent() draws text() in the closed box.
 */
#include "achievement/gai/checkcombo.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStylePainter>

CheckCombo::CheckCombo(QWidget* parent) : QComboBox(parent), model_(new QStandardItemModel(this))
{
    setModel(model_);
    view()->viewport()->installEventFilter(this);
}

void CheckCombo::setItems(const QStringList& list)
{
    // The ticks must be read before clear() drops the items. With A and B ticked, a new list of B,
    // C leaves the text as B, since the tick on A goes with its item.
    const QStringList ticked = text().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QString before = text();
    model_->clear();
    for (const QString& s : list) {
        auto* it = new QStandardItem(s);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        it->setData(ticked.contains(s) ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        model_->appendRow(it);
    }
    update();
    if (text() != before)
        emit textChanged(text());
}

QStringList CheckCombo::items() const
{
    QStringList r;
    for (int i = 0; i < model_->rowCount(); ++i) r << model_->item(i)->text();
    return r;
}

QString CheckCombo::text() const
{
    QStringList r;
    for (int i = 0; i < model_->rowCount(); ++i)
        if (model_->item(i)->checkState() == Qt::Checked) r << model_->item(i)->text();
    return r.join(QLatin1Char(';'));
}

void CheckCombo::setText(const QString& t)
{
    const QString before = text();
    const QStringList want = t.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // A name not in the list is added at its end, once even for "X;X", as the second search finds
    // it. Order follows the list: with items A, B, setting "B;A" reads back as "A;B".
    for (const QString& s : want)
        if (model_->findItems(s).isEmpty()) {
            auto* it = new QStandardItem(s);
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            model_->appendRow(it);
        }
    for (int i = 0; i < model_->rowCount(); ++i)
        model_->item(i)->setCheckState(want.contains(model_->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
    update();
    if (text() != before)
        emit textChanged(text());
}

void CheckCombo::setChecked(int row, bool on)
{
    if (row < 0 || row >= model_->rowCount()) return;
    const QString before = text();
    model_->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    update();
    if (text() != before)
        emit textChanged(text());
}

bool CheckCombo::isChecked(int row) const
{
    return row >= 0 && row < model_->rowCount() && model_->item(row)->checkState() == Qt::Checked;
}

void CheckCombo::showPopup()
{
    // The flag keeps a refill that itself calls showPopup() from running OnDropDown again without
    // end.
    if (OnDropDown && !inPopup_) {
        inPopup_ = true;
        OnDropDown();
        inPopup_ = false;
    }
    QComboBox::showPopup();
}

bool CheckCombo::eventFilter(QObject* o, QEvent* e)
{
    // Consuming the release keeps the combo's own handling from choosing the row and closing the
    // list.
    if (o == view()->viewport() && e->type() == QEvent::MouseButtonRelease) {
        const QModelIndex idx = view()->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        if (idx.isValid()) {
            setChecked(idx.row(), !isChecked(idx.row()));
            return true;   // the list stays open
        }
    }
    return QComboBox::eventFilter(o, e);
}

void CheckCombo::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // The style would otherwise draw the current item's text, which says nothing of the ticks.
    opt.currentText = text();
    opt.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    p.drawControl(QStyle::CE_ComboBoxLabel, opt);
}
