#pragma once
// The first-choice fixture, on the monthly-setting one (capacity weeks of
// 2027, its click and typing helpers): plant ZD with two assembly lines, a calendar of
// option 1 with 20 sections (10 hours) on every Monday to Saturday of 2027
// and Sunday week numbers, on-hand workforce 320, capacity weeks of 2027
// (Sunday weeks: March is weeks 10-14 in five slots, May six slots).
// Rows that must not count: an inactive line, a March day of calendar option
// 2, a March day of 2028, a day of plant ZE, and the on-hand row of plant ZE.
#include "tests/capacity/nostyle_fixture.h"

#include "app/capacity/capacityopen.h"
#include "app/session/session.h"
#include "capacity/firstchoice/firstchoiceforms.h"
#include "capacity/hub/Tfrmnewcap_fcbal.h"
#include "capacity/firstchoice/Tfrmnewcap_1stchoice.h"
#include "capacity/firstchoice/Tfrmnewcap_simfty1.h"
#include "capacity/firstchoice/Tfrmonhand_dwf.h"
#include "platform/data/clientdataset.h"
#include "platform/data/namemap.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/groupedgrid.h"


#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace firstchoicetest {

class FirstChoiceDb : public nostyletest::NostyleDb {
protected:
    void SetUp() override
    {
        NostyleDb::SetUp();
        registerFirstChoiceForms();
        run("delete from tbl_cap_ftyelements where tplant in ('ZD', 'ZE')");
        for (const char* l : {"('T9D1', 'ZD', 'ZD1', 1)", "('T9D2', 'ZD', 'ZD1', 1)", "('T9D3', 'ZD', 'ZD1', 0)"})
            run(QStringLiteral("insert into tblline (pline, tplant, tshop, lactive) values %1").arg(QLatin1String(l)));
        // Sunday weeks: 2026-12-27 starts week 1 of 2027.
        exec("execute block as declare d date = '2027-01-01'; declare wd integer; begin "
            "while (d <= '2027-12-31') do begin wd = extract(weekday from d); "
            "insert into tplant_wk52 (tplant, opt_c, date1, wkno, wday, sectt, sectt1, sectc, secto) "
            "values ('ZD', 1, :d, (:d - cast('2026-12-27' as date)) / 7 + 1, iif(:wd = 0, 'SU', 'WD'), "
            "iif(:wd = 0, 0, 8), iif(:wd = 0, 0, 8), iif(:wd = 0, 0, 4), iif(:wd = 0, 0, 20)); d = d + 1; end end");
        // must not count
        run("insert into tplant_wk52 (tplant, opt_c, date1, wkno, wday, secto) values ('ZD', 2, '2027-03-02', 10, 'WD', 99)");
        run("insert into tplant_wk52 (tplant, opt_c, date1, wkno, wday, secto) values ('ZD', 1, '2028-03-01', 10, 'WD', 99)");
        run("insert into tplant_wk52 (tplant, opt_c, date1, wkno, wday, secto) values ('ZE', 1, '2027-03-02', 10, 'WD', 77)");
        run("update or insert into tbl_cap_onhandwf (tplant, onhand_wf) values ('ZD', 320)");
        run("update or insert into tbl_cap_onhandwf (tplant, onhand_wf) values ('ZE', 111)");
        signOn(1);
    }

    static void run(const QString& sql, const QVariantList& values = {}) { RunSql(NameMap::apply(sql), values); }
    static QVariant value(const QString& sql) { return SqlValue(NameMap::apply(sql)); }
    static QStringList rows(const QString& sql) { return rowsOf(Databases::scheduling(), NameMap::apply(sql)); }

    // The signed-on user TFCH with the right mlock (null: none set).
    static void signOn(const QVariant& mlock)
    {
        run("update or insert into tbluser (usr) values ('TFCH') matching (usr)");
        run("update tbluser set mlock = :x1 where usr = 'TFCH'", {mlock});
        CurrentSession().userId = QStringLiteral("TFCH");
    }

    // Option 1 of ZD 2027, then option n for month m (e4 = wf in every week when given).
    static void curr() { run("execute procedure sp_cap_updftyelements_new('ZD', 2027, 1, 'Curr')"); }
    static void option(int n, int m, const QString& name, double wf = 0)
    {
        run(QStringLiteral("execute procedure sp_cap_updftyelements_new1('ZD', 2027, %1, '%2', %3)").arg(n).arg(name).arg(m));
        if (wf > 0) {
            run(QStringLiteral("update tbl_cap_ftyelements_wk set w1 = %1, w2 = %1, w3 = %1, w4 = %1, w5 = %1, w6 = %1 "
                               "where tplant = 'ZD' and yr = 2027 and m1 = %2 and seq = %3 and seq1 = 4")
                    .arg(wf).arg(m).arg(n));
            run(QStringLiteral("execute procedure sp_cap_updftyelements_new('ZD', 2027, %1, '')").arg(n));
        }
    }
    static double month(int opt, int e, int m)
    {
        return value(QStringLiteral("select m%1 from tbl_cap_ftyelements where tplant = 'ZD' and yr = 2027 and seq = %2 "
                                    "and seq1 = %3").arg(m).arg(opt).arg(e))
            .toDouble();
    }
    static QStringList weeks(int opt, int e, int m)
    {
        return rows(QStringLiteral("select w1, w2, w3, w4, w5, w6 from tbl_cap_ftyelements_wk where tplant = 'ZD' "
                                   "and yr = 2027 and m1 = %1 and seq = %2 and seq1 = %3").arg(m).arg(opt).arg(e));
    }
    static QString sb(int m)
    {
        return value(QStringLiteral("select sb%1 from tbl_cap_sb where tplant = 'ZD' and yr = 2027").arg(m)).toString();
    }
    // Per option of ZD 2027 month m: "seq|fchoice|cfmd|appr" of both sheets.
    static QStringList flags(int m)
    {
        return rows(QStringLiteral("select distinct seq, fchoice, cfmd, appr from tbl_cap_ftyelements where tplant = 'ZD' "
                                   "and yr = 2027 and fmn = %1 order by seq").arg(m));
    }
    static QStringList weekFlags(int m)
    {
        return rows(QStringLiteral("select distinct seq, fchoice, cfmd, appr from tbl_cap_ftyelements_wk where tplant = 'ZD' "
                                   "and yr = 2027 and m1 = %1 and seq > 1 and seq < 998 order by seq").arg(m));
    }

    // The header of a first-choice form: factory, year, month, then the option typed.
    static void header(Tfrmnewcap_1stchoice* f, const QString& plant, int year, int m, const QString& option = {})
    {
        typeInto(formCtl<QComboBox>(f, "ComboBox3"), plant);
        typeSpin(formCtl<QSpinBox>(f, "SpinEdit2"), year);
        typeSpin(formCtl<QSpinBox>(f, "SpinEdit1"), m);
        if (!option.isEmpty())
            typeInto(formCtl<QComboBox>(f, "ComboBox2"), option);
    }
    // The shown position of the record of element e (groups expanded).
    static int positionOf(GroupedGrid* g, int e)
    {
        g->FullExpand();
        ClientDataSet* ds = g->dataSet();
        const int seq1 = ds->FieldByName(QStringLiteral("SEQ1"))->Index();
        for (int p = 0; p < g->shownRowCount(); ++p) {
            const int r = g->recordAt(p);
            if (r >= 0 && ds->valueAt(r, seq1).toInt() == e)
                return p;
        }
        return -1;
    }
    // Types a week value into the cell of element e, then leaves the row by
    // clicking another record, which posts it.
    static void typeWeek(GroupedGrid* g, int e, int week, const QString& text, int leaveTo)
    {
        const int p = positionOf(g, e);
        ASSERT_GE(p, 0) << e;
        const QModelIndex at = g->indexAtPosition(p);
        const QModelIndex cell = at.sibling(at.row(), g->columnOf(QStringLiteral("W%1").arg(week)));
        g->scrollTo(cell);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(cell).center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(cell).center());
        settle();
        QWidget* ed = QApplication::focusWidget();
        auto* le = qobject_cast<QLineEdit*>(ed);
        if (!le && ed)
            le = ed->findChild<QLineEdit*>();
        ASSERT_NE(le, nullptr);
        le->selectAll();
        QTest::keyClicks(le, text);
        QTest::keyClick(le, Qt::Key_Return);
        settle();
        const int q = positionOf(g, leaveTo);
        const QModelIndex other = g->indexAtPosition(q);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(other).center());
        settle();
    }
    // Clicks a record of element e (makes it the current row).
    static void clickRecord(GroupedGrid* g, int e)
    {
        const QModelIndex at = g->indexAtPosition(positionOf(g, e));
        g->scrollTo(at);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(at).center());
        settle();
    }
    // A launcher button of the capacity setup; the hidden ones ("Master Lock
    // Balancing") run their handler as the launcher's code would.
    static void launch(const char* button)
    {
        TForm* fcbal = OpenCapacitySetupLauncher();
        QPushButton* b = formCtl<QPushButton>(fcbal, button);
        ASSERT_NE(b, nullptr);
        if (b->isVisible())
            click(fcbal, button);
        else
            b->click();
        settle();
    }
    static Tfrmnewcap_1stchoice* firstChoice() { return frmnewcap_1stchoice.get(); }
};

} // namespace firstchoicetest
