#pragma once
// A launcher's push button: a plain QPushButton whose size hint is measured
// once per caption, font and style in the process. Launchers carry dozens of
// long captions; shaping each caption again for every new window is most of
// the window's creation. Buttons with an icon or a menu measure as usual.
#include <QPushButton>

class LaunchButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    QSize sizeHint() const override;
};
