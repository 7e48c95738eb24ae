/*
 * Fills the MDI background with a gradient spanning the whole viewport height, while repainting
 * just the rectangle the paint event names.
 */
#include "app/main/TMdiGradientArea.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>

TMdiGradientArea::TMdiGradientArea(QWidget* parent)
    : QMdiArea(parent)
{
}

void TMdiGradientArea::paintEvent(QPaintEvent* e)
{
    QPainter p(viewport());
    QLinearGradient g(0, 0, 0, qMax(1, viewport()->height()));
    g.setColorAt(0, topColor());
    g.setColorAt(1, bottomColor());
    p.fillRect(e->rect(), g);
}
