#pragma once
// The main window's MDI area, filled with its vertical colour gradient.
#include <QMdiArea>

class TMdiGradientArea : public QMdiArea {
    Q_OBJECT
public:
    explicit TMdiGradientArea(QWidget* parent = nullptr);
    static QColor topColor() { return QColor(213, 236, 216); }
    static QColor bottomColor() { return QColor(240, 251, 255); }
protected:
    void paintEvent(QPaintEvent* e) override;
};
