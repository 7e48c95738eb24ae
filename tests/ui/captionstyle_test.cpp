// An "&" in a caption shows as "&" on buttons, menus, tabs, group boxes and labels.
#include "tests/common/uitest.h"

#include "platform/ui/captionstyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>

namespace {
// W must be constructible from a QString alone. The fixed 260 by 40 size keeps a differing size
// hint from deciding the comparison, and grab() paints the widget without showing it.
template <class W>
QImage rendered(const QString& text)
{
    W w(text);
    w.resize(260, 40);
    return w.grab().toImage();
}
}  // namespace

class CaptionStyleTest : public UiTest {};

TEST_F(CaptionStyleTest, AmpersandsDrawnAsWritten) {
    ASSERT_TRUE(qobject_cast<CaptionStyle*>(QApplication::style()));
    // A lone "&" is doubled and an existing "&&" is left as it is, so text that is already escaped
    // does not grow to four marks.
    struct Case { const char* text; const char* forDrawing; } cases[] = {
        {"Planning & Scheduling", "Planning && Scheduling"},
        {"Planning && Scheduling", "Planning && Scheduling"},
        {"PLC & Eff%", "PLC && Eff%"},
        {"&Save", "&&Save"},
        {"No mark", "No mark"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaptionStyle::literalAmpersands(c.text), c.forDrawing) << c.text;

    // Drawn with shortcut marks, the text looks as drawn plainly.
    QImage marked(300, 30, QImage::Format_ARGB32), plain(300, 30, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so both need the same fill before they can be compared.
    marked.fill(Qt::white);
    plain.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read.
        QPainter p(&marked);
        QApplication::style()->drawItemText(&p, marked.rect(), Qt::AlignLeft | Qt::TextShowMnemonic,
                                            QApplication::palette(), true, QStringLiteral("Line & Eff"));
    }
    {
        QPainter p(&plain);
        p.setPen(QApplication::palette().color(QPalette::WindowText));
        p.drawText(plain.rect(), Qt::AlignLeft, QStringLiteral("Line & Eff"));
    }
    EXPECT_EQ(marked, plain);
}

TEST_F(CaptionStyleTest, ControlsShowTheAmpersand) {
    // "A & B" draws as "A && B" would: one "&", no underlined blank in its place.
    EXPECT_EQ(rendered<QPushButton>("Save & Close"), rendered<QPushButton>("Save && Close"));
    // Equality alone would also hold if both spellings lost their mark; this rules that out.
    EXPECT_NE(rendered<QPushButton>("Save & Close"), rendered<QPushButton>("Save  Close"));
    EXPECT_EQ(rendered<QCheckBox>("Line & Eff"), rendered<QCheckBox>("Line && Eff"));
    EXPECT_EQ(rendered<QGroupBox>("PLC & Eff%"), rendered<QGroupBox>("PLC && Eff%"));

    QTabWidget tabs1, tabs2;
    // The tab widget takes ownership of the page.
    tabs1.addTab(new QWidget, QStringLiteral("PLC & Eff"));
    tabs2.addTab(new QWidget, QStringLiteral("PLC && Eff"));
    tabs1.resize(300, 80);
    tabs2.resize(300, 80);
    EXPECT_EQ(tabs1.grab().toImage(), tabs2.grab().toImage());

    QMenu m1, m2;
    m1.addAction(QStringLiteral("Planning & Scheduling (Mainboard)"));
    m2.addAction(QStringLiteral("Planning && Scheduling (Mainboard)"));
    // Both menus take the size hint of m2, so only the drawn content can make the images differ.
    m1.resize(m2.sizeHint());
    m2.resize(m2.sizeHint());
    EXPECT_EQ(m1.grab().toImage(), m2.grab().toImage());
    UiTestUtil::screenshot(&m1, "caption_ampersand_menu");
}
