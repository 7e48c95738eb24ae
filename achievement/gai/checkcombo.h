#pragma once
// A combo box of checkable items (the old multi-select check combo): its text
// is the ticked items joined by ';'. Clicking an item of the open list ticks
// or unticks it and keeps the list open.
#include <QComboBox>
#include <QStringList>
#include <functional>

class QStandardItemModel;

class CheckCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CheckCombo(QWidget* parent = nullptr);

    void setItems(const QStringList& items);   // keeps the ticks of items still listed
    QStringList items() const;
    QString text() const;                      // ticked items, ';'-joined, in list order
    Q_INVOKABLE void setText(const QString& text);   // ticks exactly these (missing ones are added)
    void setChecked(int row, bool on);
    bool isChecked(int row) const;

    std::function<void()> OnDropDown;          // refills the list before it opens
    void showPopup() override;

signals:
    void textChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QStandardItemModel* model_;
    bool inPopup_ = false;
};
