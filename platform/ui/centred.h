#pragma once
// Places a window in the middle of the desktop at its designed size.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

inline void centreOnDesktop(QWidget* w)
{
    if (const QScreen* s = QGuiApplication::primaryScreen()) w->move(s->availableGeometry().center() - w->rect().center());
}
