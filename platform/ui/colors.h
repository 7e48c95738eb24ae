#pragma once
// Colours written as the old TColor numbers ($00BBGGRR, e.g. 13499643) and
// the named colours of the old platform.
#include <QColor>

inline QColor TColorToQColor(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
inline int QColorToTColor(const QColor& q) { return q.red() | (q.green() << 8) | (q.blue() << 16); }

namespace TColors {
constexpr int clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
              clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
              clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
              clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
              clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6, clCream = 0xF0FBFF, clMedGray = 0xA4A0A0,
              clInfoBk = 0xE1FFFF, clBtnFace = 0xF0F0F0, clWindow = 0xFFFFFF, clWindowText = 0x000000;
}
