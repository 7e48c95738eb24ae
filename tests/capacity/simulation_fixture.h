#pragma once
// Factory simulation on a fresh database: element rows of the member plants
// written directly (budget and saved sheets are never rebuilt), read back by
// key, option and element.
#include "tests/common/testdb.h"
#include "tests/capacity/capacityforms_fixture.h"
#include "tests/common/uitest.h"

#include "app/appforms.h"
#include "app/capacity/capacityopen.h"
#include "capacity/capacityforms.h"
#include "capacity/simulation/Tfrmnewcap_ftysimulation.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/groupedgrid.h"

#include <QApplication>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QVariant>
#include <memory>

namespace simulationtest {

class SimulationDb : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("delete from tbl_cap_ftyelements where yr = 2030");
        exec("delete from tbl_cap_ftyelements_slfj where yr = 2030");
        exec("delete from tbl_cap_lastversion where yr = 2030");
    }

    // Element e of plant f, year y, option s with month m = v (other months 0).
    void element(const QString& f, int s, int e, int m, double v, int y = 2030,
                 const QString& table = QStringLiteral("tbl_cap_ftyelements"))
    {
        QString cols, vals;
        for (int i = 1; i <= 12; ++i) {
            cols += QStringLiteral(", m%1").arg(i);
            vals += QStringLiteral(", %1").arg(i == m ? QString::number(v, 'f', 4) : QStringLiteral("0"));
        }
        exec(QStringLiteral("update or insert into %1 (tplant, yr, seq, seq1, sdesc%2) values ('%3', %4, %5, %6, 'S%5'%7) "
                            "matching (tplant, yr, seq, seq1)")
                 .arg(table, cols, f)
                 .arg(y)
                 .arg(s)
                 .arg(e)
                 .arg(vals));
    }
    double value(const QString& col, const QString& key, int s, int e, int y = 2030,
                 const QString& table = QStringLiteral("tbl_cap_ftyelements_slfj"))
    {
        return scalar(QStringLiteral("select %1 from %2 where tplant = '%3' and yr = %4 and seq = %5 and seq1 = %6")
                          .arg(col, table, key)
                          .arg(y)
                          .arg(s)
                          .arg(e))
            .toDouble();
    }
    int count(const QString& where)
    {
        return scalar(QStringLiteral("select count(*) from tbl_cap_ftyelements_slfj where ") + where).toInt();
    }
};

// The simulation sheet on screen, opened as the hub's "BAL Confirmation".
class SimulationForms : public CapacityFormsOn<SimulationDb> {
protected:
    Tfrmnewcap_ftysimulation* openSimulation(SimulationMode mode = SimulationMode::BalConfirmation)
    {
        auto* f = dynamic_cast<Tfrmnewcap_ftysimulation*>(OpenFactorySimulation(mode));
        EXPECT_NE(f, nullptr);
        settle();
        return f;
    }
    static void click(QWidget* form, const char* name)
    {
        QPushButton* b = formCtl<QPushButton>(form, name);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    static void typeOver(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        settle();
    }
    // Factory or region, year and month period typed.
    static void choose(QWidget* f, const QString& text, int year, int from = 1, int to = 12)
    {
        // the typed text alone, without the list's completion
        auto* cb = formCtl<UpperComboBox>(f, "ComboBox1");
        typeOver(cb, text);
        QTest::keyClick(cb, Qt::Key_Delete);
        typeOver(formCtl<SpinEdit>(f, "SpinEdit1"), QString::number(year));
        typeOver(formCtl<SpinEdit>(f, "SpinEdit2"), QString::number(from));
        typeOver(formCtl<SpinEdit>(f, "SpinEdit3"), QString::number(to));
    }
    // A view by its shortcut on the form (Ctrl+Alt+B, C, F12).
    static void shortcut(QWidget* f, Qt::Key key)
    {
        f->activateWindow();
        f->setFocus();
        QTest::keyClick(f, key, Qt::ControlModifier | Qt::AltModifier);
        settle();
    }
    // The cell of an element's record in the grouped view (invalid: none).
    static QModelIndex cellOf(GroupedGrid* v, int element, const QString& field)
    {
        ClientDataSet* ds = v->dataSet();
        const int e = ds->FieldByName(QStringLiteral("seq1"))->Index();
        const int col = v->columnOf(field);
        std::function<QModelIndex(const QModelIndex&)> walk = [&](const QModelIndex& parent) -> QModelIndex {
            for (int r = 0; r < v->model()->rowCount(parent); ++r) {
                const QModelIndex i = v->model()->index(r, 0, parent);
                const int rec = v->recordOfIndex(i);
                if (rec < 0) {
                    const QModelIndex found = walk(i);
                    if (found.isValid())
                        return found;
                } else if (ds->valueAt(rec, e).toInt() == element) {
                    return v->model()->index(r, col, parent);
                }
            }
            return QModelIndex();
        };
        return walk(QModelIndex());
    }
    // The whole catalogue as rows of (f, y, s) in a sheet, every value 0.
    void sheet(const QString& f, int s, int y = 2030, const QString& table = QStringLiteral("tbl_cap_ftyelements"))
    {
        exec(QStringLiteral("insert into %1 (tplant, yr, seq, seq1, seq2, sdesc, sdesc1, grp, grp1, grp2, m1, m2, m3, m4, "
                            "m5, m6, m7, m8, m9, m10, m11, m12, ttl, ttl1) select '%2', %3, %4, seq1, seq2, 'S%4', sdesc1, "
                            "grp, grp1, '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 from tbl_cap_element")
                 .arg(table, f)
                 .arg(y)
                 .arg(s));
    }
};

} // namespace simulationtest
