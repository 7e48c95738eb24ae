/*
 * Doubles the "&" of captions before the base style sees them, so that it takes none as a shortcut
 * mark. Plain text is changed in drawItemText() and itemTextRect(); captions inside a style option
 * are changed in a copy made by literalOption(). Drawing and measuring use the same conversion, so
 * the sizes fit what is drawn.
 */
#include "platform/ui/captionstyle.h"

#include <QApplication>
#include <QStyleOption>
#include <memory>

namespace {
// Only with one of these flags does Qt read "&" as a mark; without them a doubled "&" would show
// as two.
constexpr int kMnemonicFlags = Qt::TextShowMnemonic | Qt::TextHideMnemonic;

// The option with its caption made literal; nullptr when it carries no caption.
template <class Option>
std::unique_ptr<QStyleOption> literalCopy(const QStyleOption* o)
{
    const auto* typed = qstyleoption_cast<const Option*>(o);
    if (!typed || !typed->text.contains(QLatin1Char('&')))
        return nullptr;
    // The option is const and belongs to the caller, so the caption is changed in a copy.
    auto copy = std::make_unique<Option>(*typed);
    copy->text = CaptionStyle::literalAmpersands(copy->text);
    return copy;
}

std::unique_ptr<QStyleOption> literalOption(const QStyleOption* o)
{
    if (!o)
        return nullptr;
    switch (o->type) {
    case QStyleOption::SO_MenuItem: return literalCopy<QStyleOptionMenuItem>(o);
    case QStyleOption::SO_Button: return literalCopy<QStyleOptionButton>(o);
    case QStyleOption::SO_Tab: return literalCopy<QStyleOptionTab>(o);
    case QStyleOption::SO_ToolButton: return literalCopy<QStyleOptionToolButton>(o);
    case QStyleOption::SO_GroupBox: return literalCopy<QStyleOptionGroupBox>(o);
    default: return nullptr;
    }
}
}  // namespace

void CaptionStyle::install()
{
    // A second call must not wrap or replace the style already in place.
    if (qobject_cast<CaptionStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new CaptionStyle);
}

QString CaptionStyle::literalAmpersands(const QString& text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString t = text;
    // Pairs are folded first, so "R&D" and "R&&D" both end as "R&&D". A second pass changes
    // nothing, which matters because a caption converted in drawControl() may come through
    // drawItemText() again.
    t.replace(QStringLiteral("&&"), QStringLiteral("&"));
    t.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return t;
}

void CaptionStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                                const QString& text, QPalette::ColorRole textRole) const
{
    const QString t = (flags & kMnemonicFlags) ? literalAmpersands(text) : text;
    QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, t, textRole);
}

QRect CaptionStyle::itemTextRect(const QFontMetrics& fm, const QRect& r, int flags, bool enabled,
                                 const QString& text) const
{
    const QString t = (flags & kMnemonicFlags) ? literalAmpersands(text) : text;
    return QProxyStyle::itemTextRect(fm, r, flags, enabled, t);
}

void CaptionStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    // The copy has to live until the base call returns.
    const auto literal = literalOption(option);
    QProxyStyle::drawControl(element, literal ? literal.get() : option, painter, widget);
}

void CaptionStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const
{
    const auto literal = literalOption(option);
    // The cast holds because the complex options that literalOption() copies, tool button and
    // group box, both derive from QStyleOptionComplex.
    QProxyStyle::drawComplexControl(control, literal ? static_cast<const QStyleOptionComplex*>(literal.get()) : option,
                                    painter, widget);
}

QSize CaptionStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                     const QWidget* widget) const
{
    const auto literal = literalOption(option);
    return QProxyStyle::sizeFromContents(type, literal ? literal.get() : option, size, widget);
}
