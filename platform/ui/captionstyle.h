#pragma once
// Captions show an "&" as it stands: no caption of the system marks a shortcut
// letter, so buttons, menus, tabs, group boxes and labels draw "&" (and "&&")
// as one "&". Installed on the application as a proxy of its style.

#include <QProxyStyle>

class CaptionStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    // Puts the style on the running application (once).
    static void install();
    // A caption text for drawing with shortcut marks: every "&" doubled, "&&" kept.
    static QString literalAmpersands(const QString& text);

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    QRect itemTextRect(const QFontMetrics& fm, const QRect& r, int flags, bool enabled,
                       const QString& text) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
};
