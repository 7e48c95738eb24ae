// A launcher button measures as a plain push button with the same caption,
// font and style, also when a caption was measured before on another button.
#include "tests/common/uitest.h"

#include "platform/ui/launchbutton.h"

#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

// Builds a launcher button and a plain push button in pairs, gives both the same settings and
// expects equal size hints. The plain button is the yardstick, so no pixel size is written down
// and the result does not hang on one style or font. A table supplies fresh pairs first; then a
// single pair is changed step by step after it has been measured.
class LaunchButtonTest : public UiTest {};

TEST_F(LaunchButtonTest, SizeHintIsThePlainButtonsOne)
{
    // Parent of the buttons made with new: it deletes them when it goes out of scope, and they
    // take their font from it until one is set.
    QWidget window;
    const QString padded = QStringLiteral("      Output && SAH (FAE) by Customer          ");
    struct Case {
        const char* what;
        QString text;
        int pointSize;     // 0: the window's font
        bool icon, menu, autoDefault;
    } cases[] = {
        {"padded caption", padded, 0, false, false, false},
        {"same caption again", padded, 0, false, false, false},
        {"same caption, larger font", padded, 20, false, false, false},
        {"short caption", QStringLiteral("Exit"), 0, false, false, false},
        {"auto-default", QStringLiteral("Exit"), 0, false, false, true},
        {"with an icon", padded, 0, true, false, false},
        {"with a menu", padded, 0, false, true, false},
    };
    QPixmap pix(32, 32);
    pix.fill(Qt::red);
    QMenu menu;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* ours = new LaunchButton(c.text, &window);
        auto* plain = new QPushButton(c.text, &window);
        // The cast gives both entries one pointer type, so a single loop applies the same settings
        // to the two buttons.
        for (QPushButton* b : {static_cast<QPushButton*>(ours), plain}) {
            if (c.pointSize) {
                QFont f = b->font();
                f.setPointSize(c.pointSize);
                b->setFont(f);
            }
            if (c.icon)
                b->setIcon(QIcon(pix));
            if (c.menu)
                b->setMenu(&menu);
            b->setAutoDefault(c.autoDefault);
        }
        EXPECT_EQ(ours->sizeHint(), plain->sizeHint());
        EXPECT_EQ(ours->minimumSizeHint(), plain->minimumSizeHint());
    }
    // A caption, font or default changed after the first measure measures anew.
    auto* ours = new LaunchButton(QStringLiteral("Exit"), &window);
    auto* plain = new QPushButton(QStringLiteral("Exit"), &window);
    // Measures the short caption first, so that the longer one set next has an earlier result to
    // replace.
    const QSize before = ours->sizeHint();
    ours->setText(padded);
    plain->setText(padded);
    EXPECT_GT(ours->sizeHint().width(), before.width());
    EXPECT_EQ(ours->sizeHint(), plain->sizeHint());
    QFont larger = ours->font();
    larger.setPointSize(18);
    for (QPushButton* b : {static_cast<QPushButton*>(ours), plain})
        b->setFont(larger);
    EXPECT_EQ(ours->sizeHint(), plain->sizeHint());
    for (QPushButton* b : {static_cast<QPushButton*>(ours), plain})
        b->setAutoDefault(true);
    EXPECT_EQ(ours->sizeHint(), plain->sizeHint());
    EXPECT_EQ(ours->minimumSizeHint(), plain->minimumSizeHint());
}
