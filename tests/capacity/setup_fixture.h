#pragma once
// The setup on four key elements and its weekly breakdown, driven as a planner
// drives them, on the balancing sheets of plant ZB (two AL lines, Monday to
// Saturday 20 sections a day, on-hand workforce 320; see balancing_fixture.h).
#include "tests/capacity/balancing_fixture.h"
#include "tests/capacity/capacityforms_fixture.h"
#include "tests/common/uitest.h"

#include "app/appforms.h"
#include "app/capacity/capacityopen.h"
#include "capacity/balancing/Tfrmnewcap_budget.h"
#include "capacity/balancing/Tfrmnewcap_simfty.h"
#include "capacity/balancing/Tfrmnewcap_simfty_wk.h"
#include "capacity/capacityforms.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace setuptest {

class SetupForms : public CapacityFormsOn<balancingtest::BalancingDb> {
protected:
    static void click(QWidget* form, const char* name)
    {
        QPushButton* b = formCtl<QPushButton>(form, name);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    // Selects the text of an edit and types over it, key by key.
    static void typeOver(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        settle();
    }
    static void typeSpin(QWidget* form, const char* name, int value)
    {
        auto* s = formCtl<SpinEdit>(form, name);
        typeOver(s, QString::number(value));
        EXPECT_EQ(s->value(), value) << name;
    }

    // The setup as the hub's "Monthly Setup" opens it.
    Tfrmnewcap_simfty* openSetup()
    {
        auto* f = qobject_cast<Tfrmnewcap_simfty*>(OpenFactorySetup());
        EXPECT_NE(f, nullptr);
        settle();
        return f;
    }
    // Factory and year typed, then "OK".
    void load(Tfrmnewcap_simfty* f, const QString& factory, int year = 2027)
    {
        typeOver(formCtl<UpperComboBox>(f, "ComboBox1")->lineEdit(), factory);
        typeSpin(f, "SpinEdit1", year);
        click(f, "BitBtn9");
    }
    Tfrmnewcap_simfty* openZb()
    {
        Tfrmnewcap_simfty* f = openSetup();
        load(f, QStringLiteral("ZB"));
        return f;
    }

    // The row of an element in a form's Query1 (-1: none).
    static int rowOf(ClientDataSet* q, int element)
    {
        const int c = q->FieldByName(QStringLiteral("seq1"))->Index();
        for (int r = 0; r < q->RecordCount(); ++r)
            if (q->valueAt(r, c).toInt() == element)
                return r;
        return -1;
    }
    static QRect cell(DataGrid* g, int row, int col)
    {
        g->scrollTo(g->model()->index(row, col));
        return g->visualRect(g->model()->index(row, col));
    }
    static void clickCell(DataGrid* g, int row, int col)
    {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell(g, row, col).center());
        settle();
    }
    // A click on the cell, then on its ellipsis button.
    static void clickButton(DataGrid* g, int row, int col)
    {
        clickCell(g, row, col);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->editButtonRect(cell(g, row, col)).center());
        settle();
    }
    // The weekly breakdown of a month of element 1, through its button.
    Tfrmnewcap_simfty_wk* breakDown(Tfrmnewcap_simfty* f, int month)
    {
        clickButton(formCtl<DataGrid>(f, "DBGridEh1"), rowOf(f->Query1, 1), Tfrmnewcap_simfty::kFirstMonthColumn + month - 1);
        EXPECT_TRUE(frmnewcap_simfty_wk.isOpen());
        return frmnewcap_simfty_wk.get();
    }
    // Click, F2, the text, Enter.
    static void typeCell(DataGrid* g, int row, const QString& field, const QString& text)
    {
        clickCell(g, row, g->column(field).index());
        QTest::keyClick(g, Qt::Key_F2);
        if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Delete);
        }
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
    }
};

} // namespace setuptest
