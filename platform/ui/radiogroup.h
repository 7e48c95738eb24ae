#pragma once
// RadioGroup: a group box of radio buttons chosen by index (old TRadioGroup).
// In Designer promote a QGroupBox and set the dynamic properties "Items"
// (string list), "ItemIndex" and "Columns", or call setItems in code.

#include <QGroupBox>
#include <algorithm>
#include <QStringList>
#include <functional>

class QButtonGroup;
class QRadioButton;

class RadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ Items WRITE setItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE setItemIndex)
    Q_PROPERTY(int Columns READ Columns WRITE setColumns)
public:
    explicit RadioGroup(QWidget* parent = nullptr);
    QStringList Items() const { return items_; }
    void setItems(const QStringList& items);
    void setItems(const QStringList& items, int columns) { columns_ = std::max(1, columns); setItems(items); }
    void setItemText(int i, const QString& text);
    int ItemIndex() const { return index_; }     // -1 = none
    void setItemIndex(int i);                    // fires OnClick like the old control
    int Columns() const { return columns_; }
    void setColumns(int c);
    QRadioButton* button(int i) const;           // buttons are named "<group>_<i>"
    std::function<void()> OnClick;
signals:
    void itemIndexChanged(int index);            // by a click or setItemIndex
private:
    void rebuild();
    QStringList items_;
    int index_ = -1;
    int columns_ = 1;
    QButtonGroup* group_;
};
