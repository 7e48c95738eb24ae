#pragma once
// Typing into a data grid as the user does: a cell of the current row through
// the grid's model (as its editor writes it), or through the in-place editor.
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace gridinput {

inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

inline bool setCell(DataGrid* g, const QString& field, const QVariant& v)
{
    ClientDataSet* ds = g->dataSource()->DataSet();
    return g->model()->setData(g->model()->index(ds->currentRow(), g->column(field).index()), v, Qt::EditRole);
}

// Types into a cell's in-place editor and presses Enter.
inline void typeInto(DataGrid* g, const QString& field, const QString& text)
{
    ClientDataSet* ds = g->dataSource()->DataSet();
    g->setFocus();
    g->setCurrentIndex(g->model()->index(ds->currentRow(), g->column(field).index()));
    QTest::keyClick(g, Qt::Key_F2);
    auto* ed = qobject_cast<QLineEdit*>(g->viewport()->findChild<QWidget*>("InplaceEditor"));
    ASSERT_NE(ed, nullptr) << field.toStdString();
    ed->selectAll();
    QTest::keyClicks(ed, text);
    QTest::keyClick(ed, Qt::Key_Return);
    settle();
}

} // namespace gridinput
