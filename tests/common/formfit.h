#pragma once
// A form on a 1024x768 screen: an MDI child in a main window of that size, a
// plain window opened within the screen. Every command button it shows lies
// whole in view, and <name>_1024x768.png is written under the test work folder.
#include "tests/common/uitest.h"

#include "platform/ui/forms.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QImage>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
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

// Checks the form at 1024x768 and writes its screenshot; returns the file written.
inline QString expectFits(TForm* form, const QString& name)
{
    QWidget* view = nullptr;
    QWidget* shot = nullptr;
    QMdiArea* area = FormHost::mdiArea();
    if (area && area->isAncestorOf(form)) {
        area->window()->showNormal();
        area->window()->resize(kScreen);
        UiTestUtil::flushEvents();
        view = area->viewport();
        shot = area->window();
        EXPECT_LE(form->window()->width(), kScreen.width());
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << name.toStdString() << ": the form is wider than the main window";
        EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << name.toStdString() << ": the form is taller than the main window";
    } else {
        // A plain window: it opens within the screen and its layout fits there.
        const QSize opened = form->window()->frameGeometry().size();
        if (!form->isMaximized()) {
            EXPECT_LE(opened.width(), kScreen.width()) << name.toStdString();
            EXPECT_LE(opened.height(), kScreen.height()) << name.toStdString();
        }
        form->window()->showNormal();
        form->window()->resize(kScreen - (form->window()->frameGeometry().size() - form->window()->size()));
        UiTestUtil::flushEvents();
        view = form->window();
        shot = form->window();
        EXPECT_EQ(form->window()->size().boundedTo(form->window()->minimumSizeHint()), form->window()->minimumSizeHint())
            << name.toStdString() << ": its minimum size fits 1024x768";
        EXPECT_LE(form->window()->minimumSizeHint().width(), kScreen.width()) << name.toStdString();
        EXPECT_LE(form->window()->minimumSizeHint().height(), kScreen.height()) << name.toStdString();
    }
    const QList<QAbstractButton*> buttons = commandButtons(form);
    EXPECT_FALSE(buttons.isEmpty()) << name.toStdString();
    for (QAbstractButton* b : buttons) {
        EXPECT_TRUE(b->isVisible()) << name.toStdString() << " " << b->objectName().toStdString();
        const QRect r(b->mapTo(view, QPoint(0, 0)), b->size());
        EXPECT_TRUE(view->rect().contains(r)) << name.toStdString() << " " << b->objectName().toStdString() << " at "
                                              << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    }
    const QString file = UiTestUtil::screenshot(shot, name + QStringLiteral("_1024x768"));
    EXPECT_FALSE(file.isEmpty());
    return file;
}

} // namespace formfit
