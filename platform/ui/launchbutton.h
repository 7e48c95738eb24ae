#pragma once
// A launcher's push button: a plain QPushButton whose size hint is measured
// once per caption, font and style in the process. Launchers carry dozens of
// long captions; shaping each caption again for every new window is most of
// the window's creation. Buttons with an icon or a menu measure as usual.
#include <QFont>
#include <QPushButton>
#include <QSize>
#include <QString>

class QStyle;

namespace launchbutton_detail {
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
} // namespace launchbutton_detail

class LaunchButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    QSize sizeHint() const override;

private:
    // The layout asks several times in a row: the button's last measure and
    // its answer are compared before the shared table is looked up.
    mutable launchbutton_detail::Measure last_;
    mutable QSize lastSize_;
};
