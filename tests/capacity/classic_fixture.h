/*
 * Gives tests a common start and a set of static helpers that work at two levels. SetUp prepares
 * database and session once per test; soLine, enquiry and enquiryLine then write source rows
 * straight by SQL, while open, press, type and the cell helpers send Qt events to real widgets.
 * Event helpers end in settle(), so a test can read the form or the tables right after the call.
 * The session is global state, and a test that needs a usage session sets its own.
 */
#pragma once
// The classic capacity module on a fresh demo database: the program's
// registrations, a signed-on user, the module's tables emptied of the demo
// rows, and the clicks and keys of a user on its forms.
#include "tests/common/reportformtest.h"

#include "app/appforms.h"
#include "app/capacity/capacityopen.h"
#include "app/session/session.h"
#include "capacity/capacityforms.h"
#include "capacity/classic/Tfrmcap.h"
#include "capacity/classic/Tfrmcpreq.h"
#include "capacity/classic/Tfrmcustenq.h"
#include "capacity/classic/Tfrmlinecap.h"
#include "capacity/classic/Tfrmocpreq.h"
#include "capacity/classic/Tfrmselenq.h"
#include "capacity/classic/Tfrmselsales.h"
#include "masterdata/masterdataforms.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <iostream>

namespace classictest {

class ClassicTest : public ReportFormTest {
protected:
    void SetUp() override
    {
        ReportFormTest::SetUp();
        registerAppForms();
        registerMasterdataForms();
        registerCapacityForms();
        run("insert into tbluser (usr) values ('CLSUSER')");
        CurrentSession().userId = QStringLiteral("CLSUSER");
        CurrentSession().usageSession = 0;
        // Emptying these tables lets tests rely on exact keys and counts, such as a first seq of
        // 1. Enquiry lines go before the headers whose eqno they carry. A table name cannot be a
        // bound parameter, hence the arg().
        for (const char* t : {"tmp_tplantcap", "cust_plan", "tbl_custenq2", "tbl_custenq1", "tbl_enqsel"})
            run(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    }

    static void run(const QString& sql, const QVariantList& values = {}) { RunSql(sql, values); }
    static QVariant value(const QString& sql, const QVariantList& values = {}) { return SqlValue(sql, values); }

    // Returns null when the form is missing or of another type; EXPECT only records that, so the
    // caller must check the pointer before using it.
    template <class T>
    static T* open(const char* id)
    {
        auto* f = dynamic_cast<T*>(FormRegistry::open(QString::fromLatin1(id)));
        EXPECT_NE(f, nullptr) << id;
        settle();
        return f;
    }
    // A button clicked where it shows, as a user does.
    static void press(QWidget* form, const char* name)
    {
        // A failed ASSERT leaves press only, and the calling test runs on.
        QAbstractButton* b = formCtl<QAbstractButton>(form, name);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        settle();
    }
    // Text typed into a line edit or an editable combo box (the old text replaced).
    static void type(QWidget* w, const QString& text)
    {
        QWidget* target = w;
        // Keys must reach the combo's inner line edit, which exists only while the combo is
        // editable.
        if (auto* c = qobject_cast<QComboBox*>(w))
            target = c->lineEdit();
        target->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(target)) {
            // The explicit Delete matters for an empty text: keyClicks would then send nothing and
            // the old text would stay.
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Delete);
        }
        QTest::keyClicks(target, text);
        settle();
    }
    // A date typed into a date box, then the focus moved on.
    static void typeDate(QDateEdit* d, const QDate& date)
    {
        d->setFocus();
        d->setDate(date);
        // Tab takes the focus away, so whatever the form does on leaving the box runs too.
        QTest::keyClick(d, Qt::Key_Tab);
        settle();
    }
    static QRect cell(DataGrid* g, int row, const QString& field)
    {
        const int col = g->column(field).index();
        // Scroll first: visualRect gives viewport coordinates, and a click on a cell outside the
        // visible part would miss. Rows count from 0, so callers pass RecNo() - 1.
        g->scrollTo(g->model()->index(row, col));
        return g->visualRect(g->model()->index(row, col));
    }
    static void clickCell(DataGrid* g, int row, const QString& field)
    {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell(g, row, field).center());
        settle();
    }
    static void dblClickCell(DataGrid* g, int row, const QString& field)
    {
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cell(g, row, field).center());
        settle();
    }
    // Types a value into a grid cell: click, F2, the text, Enter.
    static void typeCell(DataGrid* g, int row, const QString& field, const QString& text)
    {
        clickCell(g, row, field);
        QTest::keyClick(g, Qt::Key_F2);
        if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            e->selectAll();
        // The focus widget is asked for afresh because F2 moves the focus from the grid to the
        // cell's editor.
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
    }
    // One SO line of the ERP copy, with its customer style and style category.
    static void soLine(const QString& sopno, int line, const QString& cust, const QString& artno, const QString& flag6,
                       int qty, const QString& cstyle)
    {
        // The job keys derive from the arguments: sopno "SOZE1" with cust "ZE1" gives j_no
        // "ZE10001" and j2_job "WZE1".
        run("insert into tbl_erpsop (sopno, ordline, j_no, customer, artno, qty, tplant, ddt, stat, j2_job) "
            "values (:x1, :x2, :x3, :x4, :x5, :x6, 'SL', '2031-03-20', 'A', 'W' || :x7)",
            {sopno, line, cust + QStringLiteral("0001"), cust, artno, qty, sopno.right(3)});
        run("insert into tbl_erpcstyle (sopno, ordline, j_no, cstyle) values (:x1, :x2, :x3, :x4)",
            {sopno, line, cust + QStringLiteral("0001"), cstyle});
        // One category row per artno: a later line of the same style keeps the first flag6,
        // whatever it passes.
        if (value("select count(*) from tbl_erpstylecat where artno = :x1", {artno}).toInt() == 0)
            run("insert into tbl_erpstylecat (artno, flag6) values (:x1, :x2)", {artno, flag6});
    }
    static void enquiry(const QString& eqno, const QString& cust, const QString& cat, int qty, const QString& sta = QStringLiteral("Enquiry"))
    {
        // qty fills both eqqty and eqoqty, and enquiryLine does not lower the latter: 1000 with a
        // line of 200 still has eqoqty 1000.
        run("insert into tbl_custenq1 (cono, eqno, eqcusn, eqcat, eqdt, eqwk, eqqty, eqoqty, eqsta, tplant) "
            "values ('P1', :x1, :x2, :x3, '2031-03-20', 12, :x4, :x5, :x6, 'SL')",
            {eqno, cust, cat, qty, qty, sta});
    }
    static void enquiryLine(const QString& eqno, int eqseq, int eqline, const QString& so, int sol, int qty)
    {
        run("insert into tbl_custenq2 (cono, eqno, eqseq, eqline, eqso, eqsol, eqqty, eqsta) "
            "values ('P1', :x1, :x2, :x3, :x4, :x5, :x6, '0')",
            {eqno, eqseq, eqline, so, sol, qty});
    }
};

} // namespace classictest
