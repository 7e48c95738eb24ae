// Tool buttons show icons of the bundled theme, keep their hints as tool tips,
// and the first-start note is painted before the databases are made.
#include "tests/main/mainwindow_fixture.h"

#include "app/main/splash.h"
#include "platform/ui/screenshot.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QToolButton>
#include <QWindow>

TEST_F(MainWindowTest, ToolButtonsShowThemeIconsWithTheirHintsAsToolTips)
{
    openWindow();
    QSet<QByteArray> pictures;
    int shown = 0;
    for (QAction* a : w->tbar1->actions()) {
        if (a->isSeparator())
            continue;
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_FALSE(a->icon().isNull());
        EXPECT_FALSE(a->toolTip().isEmpty());
        const QImage img = a->icon().pixmap(24, 24).toImage();
        EXPECT_EQ(img.size(), QSize(24, 24));
        // A picture, not a letter tile: drawn in many colours.
        QSet<QRgb> colours;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                colours.insert(img.pixel(x, y));
        EXPECT_GT(colours.size(), 20);
        if (a->isVisible()) {
            ++shown;
            pictures.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), int(img.sizeInBytes())));
            auto* b = qobject_cast<QToolButton*>(w->tbar1->widgetForAction(a));
            ASSERT_TRUE(b);
            EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonIconOnly);
            EXPECT_EQ(b->toolTip(), a->toolTip());
        }
    }
    // Every shown button has a picture of its own.
    EXPECT_EQ(pictures.size(), shown);
    EXPECT_EQ(w->action(QStringLiteral("tbn2"))->toolTip(), QStringLiteral("Line Profile"));
    // The source and licence of the icons are recorded beside them.
    QFile note(QStringLiteral(MEROVAN_SOURCE_DIR "/app/main/icons/README.md"));
    ASSERT_TRUE(note.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(note.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("adwaita-icon-theme")));
    EXPECT_TRUE(text.contains(QStringLiteral("LGPL-3")));
    SaveScreenshot(w->tbar1, QStringLiteral("main/tool_bar.png"), TestDb::workDir());
    // The main window carries the application's icon.
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_EQ(w->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

TEST_F(MainWindowTest, FirstStartNoteIsPaintedAtOnce)
{
    openWindow();   // the application's icon
    std::unique_ptr<QSplashScreen> note = showFirstStartSplash();
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->isVisible());
    ASSERT_TRUE(note->windowHandle());
    EXPECT_TRUE(note->windowHandle()->isExposed());
    // What the screen shows: the note's picture, not an empty window.
    const QImage shown = note->grab().toImage();
    const QImage picture = note->pixmap().toImage().convertToFormat(shown.format());
    EXPECT_EQ(shown.size(), picture.size());
    EXPECT_EQ(shown, picture);
    QSet<QRgb> colours;
    for (int y = 0; y < shown.height(); y += 2)
        for (int x = 0; x < shown.width(); x += 2)
            colours.insert(shown.pixel(x, y));
    EXPECT_GT(colours.size(), 50);
    // Each step of the first start is written on the note and painted at once.
    showFirstStartStep(note.get(), 3, 40, QStringLiteral("merovan.fdb, views"));
    EXPECT_EQ(note->message(), QStringLiteral("Step 3 of 40: merovan.fdb, views"));
    EXPECT_NE(note->grab().toImage(), picture);
    SaveScreenshot(note.get(), QStringLiteral("main/first_start_note.png"), TestDb::workDir());
}
