#pragma once
// A data grid's cells reached as a user reaches them: scrolled into view,
// clicked, and typed into with F2, the text and Enter.
#include "platform/ui/datagrid.h"
#include "tests/common/uitest.h"

#include <QApplication>
#include <QLineEdit>
#include <QRect>
#include <QTest>

namespace GridTyping {

// The cell's rectangle in the viewport, after scrolling it into view.
inline QRect cell(DataGrid* g, int row, const QString& field)
{
    const QModelIndex i = g->model()->index(row, g->column(field).index());
    g->scrollTo(i);
    return g->visualRect(i);
}

inline void clickCell(DataGrid* g, int row, const QString& field)
{
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell(g, row, field).center());
    UiTestUtil::flushEvents();
}

// Click, F2, the old text cleared, the text, Enter.
inline void typeCell(DataGrid* g, int row, const QString& field, const QString& text)
{
    clickCell(g, row, field);
    QTest::keyClick(g, Qt::Key_F2);
    if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
    }
    QTest::keyClicks(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    UiTestUtil::flushEvents();
}

// A cell typed into: reached by a click unless it is the current one (a click
// there would start its own edit later), F2 unless the click opened the
// editor, the text over the old one, Enter.
inline void setCell(DataGrid* g, int row, const QString& field, const QString& text)
{
    const QModelIndex i = g->model()->index(row, g->column(field).index());
    if (g->currentIndex() != i)
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    g->setFocus();
    g->setCurrentIndex(i);
    UiTestUtil::flushEvents();
    if (!g->viewport()->findChild<QWidget*>(QStringLiteral("InplaceEditor")))
        QTest::keyClick(g, Qt::Key_F2);
    auto* ed = qobject_cast<QLineEdit*>(g->viewport()->findChild<QWidget*>(QStringLiteral("InplaceEditor")));
    ASSERT_NE(ed, nullptr) << field.toStdString();
    ed->selectAll();
    QTest::keyClicks(ed, text);
    QTest::keyClick(ed, Qt::Key_Return);
    UiTestUtil::flushEvents();
}

}
