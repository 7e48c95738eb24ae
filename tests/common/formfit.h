#pragma once
// A form on a 1024x768 screen: an MDI child in a main window of that size, a
// plain window opened within the screen. Every command button it shows lies
// whole in view, and <name>_1024x768.png is written under the test work folder.
#include "tests/common/uitest.h"

#include "platform/ui/forms.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTabBar>
#include <QToolButton>

namespace formfit {

inline const QSize kScreen(1024, 768);

// The form's command buttons: shown push and tool buttons by name, not a grid's or a tab bar's own.
inline QList<QAbstractButton*> commandButtons(QWidget* form)
{
    QList<QAbstractButton*> out;
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QPushButton*>(b) && !qobject_cast<QToolButton*>(b))
            continue;
        if (b->objectName().isEmpty() || b->objectName().startsWith(QLatin1String("qt_")) || !b->isVisibleTo(form))
            continue;
        bool own = true;
        for (QWidget* p = b->parentWidget(); p && p != form; p = p->parentWidget())
            if (qobject_cast<QAbstractItemView*>(p) || qobject_cast<QTabBar*>(p))
                own = false;
        if (own)
            out << b;
    }
    return out;
}

// The width a window's title needs beside its icon and title-bar buttons, and
// the width its title bar gives it: less means a cut title ("Shipping… fty Date").
inline QString titleCut(QWidget* frame)
{
    const QString title = frame->windowTitle();
    if (title.isEmpty() || frame->isMaximized())
        return QString();
    QStyleOptionTitleBar opt;
    opt.initFrom(frame);
    opt.rect = QRect(0, 0, frame->width(), frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame));
    opt.text = title;
    opt.titleBarFlags = frame->windowFlags();
    opt.titleBarState = int(frame->windowState());
    opt.subControls = QStyle::SC_All;
    const QRect label = frame->style()->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarLabel, frame);
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics fm(font);
    if (fm.horizontalAdvance(title) <= label.width() - 2)
        return QString();
    return QStringLiteral("title cut to \"%1\"").arg(fm.elidedText(title, Qt::ElideMiddle, label.width() - 2));
}

// What keeps the form from fitting 1024x768 (empty when it fits): an MDI child
// in the main window resized to 1024x768 (frame within the area, no scroll
// bars), a plain window opened within the screen and laid out at its size;
// its command buttons in view, its title whole.
inline QStringList fitProblems(TForm* form, QWidget** shotOut = nullptr)
{
    QStringList out;
    QWidget* view = nullptr;
    QWidget* shot = nullptr;
    QMdiArea* area = FormHost::mdiArea();
    if (area && area->isAncestorOf(form)) {
        area->window()->showNormal();
        area->window()->resize(kScreen);
        UiTestUtil::flushEvents();
        view = area->viewport();
        shot = area->window();
        QWidget* frame = form->frame();
        if (frame->width() > kScreen.width())
            out << QStringLiteral("frame %1 px wide").arg(frame->width());
        if (area->horizontalScrollBar()->isVisible())
            out << QStringLiteral("wider than the main window (needs %1 px)").arg(frame->minimumSizeHint().width());
        if (area->verticalScrollBar()->isVisible())
            out << QStringLiteral("taller than the main window (needs %1 px)").arg(frame->minimumSizeHint().height());
        if (const QString cut = titleCut(frame); !cut.isEmpty())
            out << cut;
    } else {
        // A plain window: it opens within the screen and its layout fits there.
        QWidget* win = form->window();
        const QSize opened = win->frameGeometry().size();
        if (!form->isMaximized() && (opened.width() > kScreen.width() || opened.height() > kScreen.height()))
            out << QStringLiteral("opens at %1x%2").arg(opened.width()).arg(opened.height());
        if (const QString cut = titleCut(win); !cut.isEmpty())
            out << cut;
        if (win->isMaximized()) {
            // Restored by the user, it keeps within the screen as well.
            win->showNormal();
            UiTestUtil::flushEvents();
            const QSize normal = win->frameGeometry().size();
            if (normal.width() > kScreen.width() || normal.height() > kScreen.height())
                out << QStringLiteral("restores to %1x%2").arg(normal.width()).arg(normal.height());
        }
        win->resize(win->size().boundedTo(kScreen - (win->frameGeometry().size() - win->size())));
        UiTestUtil::flushEvents();
        view = win;
        shot = win;
        const QSize least = win->minimumSizeHint().expandedTo(win->minimumSize());
        if (least.width() > kScreen.width() || least.height() > kScreen.height())
            out << QStringLiteral("needs at least %1x%2").arg(least.width()).arg(least.height());
    }
    for (QAbstractButton* b : commandButtons(form)) {
        const QRect r(b->mapTo(view, QPoint(0, 0)), b->size());
        if (!b->isVisible())
            out << b->objectName() + QStringLiteral(" hidden");
        else if (!view->rect().contains(r))
            out << QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
                       .arg(b->objectName(), b->text())
                       .arg(r.x())
                       .arg(r.y())
                       .arg(r.width())
                       .arg(r.height());
    }
    if (shotOut)
        *shotOut = shot;
    return out;
}

// Checks the form at 1024x768 and writes its screenshot; returns the file written.
inline QString expectFits(TForm* form, const QString& name)
{
    QMdiArea* area = FormHost::mdiArea();
    const bool mdi = area && area->isAncestorOf(form);
    const QSize opened = form->window()->frameGeometry().size();
    const bool maximised = form->isMaximized();
    QWidget* shot = nullptr;
    const QStringList problems = fitProblems(form, &shot);
    EXPECT_TRUE(problems.isEmpty()) << name.toStdString() << ": " << problems.join(QStringLiteral("; ")).toStdString();
    if (!mdi && !maximised) {
        EXPECT_LE(opened.width(), kScreen.width()) << name.toStdString();
        EXPECT_LE(opened.height(), kScreen.height()) << name.toStdString();
    }
    if (!mdi) {
        EXPECT_EQ(form->window()->size().boundedTo(form->window()->minimumSizeHint()), form->window()->minimumSizeHint())
            << name.toStdString() << ": its minimum size fits 1024x768";
    }
    EXPECT_FALSE(commandButtons(form).isEmpty()) << name.toStdString();
    const QString file = UiTestUtil::screenshot(shot, name + QStringLiteral("_1024x768"));
    EXPECT_FALSE(file.isEmpty());
    return file;
}

} // namespace formfit
