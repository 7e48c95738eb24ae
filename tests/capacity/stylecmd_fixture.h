#pragma once
// The style-level projection's commands: the ZQST rows, the form opened and
// loaded by clicks, the rows looked up by style.
#include "app/capacity/capacityopen.h"
#include "tests/capacity/style_fixture.h"

#include "capacity/style/Tfrmnewcap_style.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/bandedview.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/radiogroup.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace stylecmd {

class StyleCmd : public styletest::StyleDb {
protected:
    void SetUp() override
    {
        StyleDb::SetUp();
        zqst();
    }

    Tfrmnewcap_style* open()
    {
        auto* f = static_cast<Tfrmnewcap_style*>(OpenStyleProjection());
        UiTestUtil::flushEvents();
        return f;
    }
    static int col(DataGrid* g, const QString& field) { return g->column(field).index(); }
    // The loaded row with that style (made current), -1 when none.
    static int rowOf(Tfrmnewcap_style* f, const QString& style, const QString& flag6 = QStringLiteral("B"))
    {
        int i = 0;
        for (f->Query1->First(); !f->Query1->Eof(); f->Query1->Next(), ++i)
            if (f->Query1->FieldByName(QStringLiteral("cstyle"))->AsString() == style
                && f->Query1->FieldByName(QStringLiteral("flag6"))->AsString() == flag6)
                return i;
        return -1;
    }
    // Clicks a cell of a grid (making its row and column current).
    static void clickCell(DataGrid* g, int row, int column)
    {
        g->scrollTo(g->model()->index(row, column));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, column)).center());
        UiTestUtil::flushEvents();
    }
    static void doubleClickCell(DataGrid* g, int row, int column)
    {
        clickCell(g, row, column);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, column)).center());
        UiTestUtil::flushEvents();
    }
};

} // namespace stylecmd
