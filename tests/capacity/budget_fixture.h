/*
 * Empties the capacity tables, then lets a test build its own rows by SQL, work the budget screens
 * with real mouse and key events, and read the results back from the database. SetUp has to come
 * first, since the row builders rely on no other SL customer being active. A typical test adds
 * customers and projections, opens a form, sets the year, presses OK, picks a tree node and types
 * into the grid found through rowOf. The helpers that act on a form end with settle(), so the next
 * step meets a screen that has caught up. The builders are public and static so that free
 * functions outside the fixture can call them.
 */
#pragma once
// The sales budget, its amendments and the value report on a fresh demo
// database: 2027 in Sunday weeks, customers, projection, default projection
// and CWO rows of the test only, the forms opened through their openers.
#include "tests/common/reportformtest.h"
#include "tests/common/testdb.h"

#include "app/capacity/capacityopen.h"
#include "capacity/budget/Tfrmnewcap_interimnotepad.h"
#include "capacity/budget/Tfrmnewcap_salesbudget.h"
#include "capacity/budget/Tfrmnewcap_salesinterim.h"
#include "capacity/budget/Tfrmnewcap_salesvalue.h"
#include "capacity/capacityforms.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTreeWidget>

class BudgetTest : public ReportFormTest {
public:
    // SetUp's week generation and the dates in valueCase spell 2027 out, so a change here has to
    // be made there too.
    static constexpr int kYear = 2027;

protected:
    void SetUp() override
    {
        ReportFormTest::SetUp();
        registerCapacityForms();
        MessageService::clear();
        for (const char* t : {"tbl_cap_oa", "tbl_cap_oa_proj", "tbl_cap_erprwo", "tbl_cap_fty", "tbl_cap_oa_budget",
                              "tbl_cap_oa_budget_notepad", "tbl_cap_custt3day", "tbl_cap_ftyelements"})
            RunSql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        // Deactivated, not deleted: customer() later adds the only active SL rows, while other
        // plants keep theirs.
        RunSql(QStringLiteral("update cust_exfty set act = 0 where tplant = 'SL'"));
        // The year's old weeks go first, so they cannot mix with the ones generated next.
        RunSql(QStringLiteral("delete from tplant_wk52 where tplant = 'SL' and opt_c = 1 and date1 between '2027-01-01' and '2027-12-31'"));
        RunSql(QStringLiteral("execute procedure sp_cap_gen_wkno(2027)"));
    }

public:
    // A customer code of a project group under a division group.
    static void customer(const QString& plant, const QString& cust, const QString& pgrp, const QString& grp,
                         int act = 1)
    {
        // seq continues from the highest one, or starts at 1 in an empty table. The bound order
        // differs from the parameters: grp comes before cust, and plant is last. lst2 is derived,
        // ZQAB giving ZQAB01.
        RunSql(QStringLiteral("insert into cust_exfty (seq, grp, cust, act, pgrp, lst2, tplant, pmth) "
                              "values ((select coalesce(max(seq), 0) + 1 from cust_exfty), :x1, :x2, :x3, :x4, :x5, :x6, 'SEA')"),
               {grp, cust, act, pgrp, cust + QStringLiteral("01"), plant});
    }
    // A projection row of a month (w1 holds the pieces).
    static void proj(const QString& cust, const QString& p, int m, int qty, double sah0, double upx = 0,
                     double upxA = 0, int sel = 1, const QString& plant = QStringLiteral("SL"), int yr = kYear)
    {
        // With w2 to w6 at zero the month's quantity is qty alone. When both prices are given the
        // budget values the row at upxA: 600 pieces at 12.5 and 13 make 7,800.
        RunSql(QStringLiteral("insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, sel, w1, w2, w3, w4, w5, w6, "
                              "sah0, sahp, upx, upx_a) values (:x1, :x2, :x3, :x4, :x5, :x6, :x7, 0, 0, 0, 0, 0, :x8, 0, :x9, :x10)"),
               {plant, yr, m, cust, p, sel, qty, sah0, upx, upxA});
    }
    // A default-projection week lying in one month.
    static void oaWeek(const QString& cust, int wk, int m, int b, int k = 0, int u = 0)
    {
        // m1 and m2 name the same month, with mr1 at 1 and mr2 at 0, so no part of the week falls
        // into another month. tqty is the sum of the three products and must stay so.
        RunSql(QStringLiteral("insert into tbl_cap_oa (seq, tplant, cust, yr, wk, bqty, kqty, uqty, tqty, m1, m2, mr1, mr2) "
                              "values (next value for gen_tbl_cap_oa, 'SL', :x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, :x8, 1, 0)"),
               {cust, kYear, wk, b, k, u, b + k + u, m});
    }
    // A CWO row whose T3 is its aT3 (stock-in on the delivery date, no ahead days).
    static void cwo(const QString& plant, const QString& jno, const QString& flag6, int qty, const QDate& ddt, double sah)
    {
        // The customer is the first four characters of the job number, ZQAB0001 giving ZQAB, so
        // jno has to begin with a customer code of that length.
        RunSql(QStringLiteral("insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, artno, flag6, qty, ddt, t3dt, at3dt, "
                              "sah, j2_job, acol, rwo, ordline, rwo_cfm) values (:x1, :x2, :x3, 'CS-1', 'A1', :x4, :x5, :x6, :x6, "
                              ":x6, :x7, 'W1', 'BLK', '1/1', 1, 1)"),
               {plant, jno.left(4), jno, flag6, qty, ddt, sah});
    }
    // March: projection B 600 at 13 with SAH 0.4, CWO 450 by stock-in; October
    // CWO 1,000; rows that must not count: a deselected projection row, another
    // plant's order, an order of another year.
    static void valueCase()
    {
        customer("SL", "ZQAB", "ZQAB", "A");
        proj("ZQAB", "B", 3, 600, 0.4, 12.5, 13);
        proj("ZQAB", "K", 3, 500, 0.4, 10, 0, 0);
        cwo("SL", "ZQAB0001", "B1", 450, QDate(2027, 3, 20), 0.4);
        cwo("SL", "ZQAB0002", "B1", 1000, QDate(2027, 10, 12), 0.4);
        // The rows left out also lie in a March of the same customer, so a lost filter shows in
        // the figure: 450 would become 750 with this order, or 1,150 with the one of 2026.
        cwo("KB", "ZQAB0003", "B1", 300, QDate(2027, 3, 20), 0.4);
        cwo("SL", "ZQAB0004", "B1", 700, QDate(2026, 3, 20), 0.4);
        // Runs after the last order; a test that adds more with cwo() must call complete() again.
        complete();
    }
    static void complete() { RunSql(QStringLiteral("execute procedure sp_cap_upderprwo")); }
    // A null reads as 0 here, so use rows() where the two must be told apart.
    static double num(const QString& sql, const QVariantList& v = {}) { return SqlValue(sql, v).toDouble(); }
    // One string per record, cells joined by a bar, as in "1|650|8450"; null and empty text both
    // give an empty cell. Values bind by position. A failed query marks the test as failed and
    // returns an empty list.
    QStringList rows(const QString& sql, const QVariantList& v = {})
    {
        QSqlQuery q(sched());
        q.prepare(sql);
        for (int i = 0; i < v.size(); ++i)
            q.bindValue(i, v[i]);
        EXPECT_TRUE(q.exec()) << sql.toStdString();
        QStringList out;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << (q.isNull(i) ? QString() : q.value(i).toString());
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    // The opener has already run when this is called. The result is null if the form is of another
    // class, so check it before use.
    template <class F>
    F* openForm(TForm* f)
    {
        settle();
        return qobject_cast<F*>(f);
    }
    static void setYear(SpinEdit* s, int yr)
    {
        s->setValue(yr);
        settle();
    }
    // The assertion leaves only this helper, not the test, which goes on with the node selected
    // before.
    static void clickNode(SalesBudgetView* f, const QString& text)
    {
        QTreeWidgetItem* i = f->findNode(text);
        ASSERT_NE(i, nullptr) << text.toStdString();
        // An item scrolled out of view has its rectangle outside the viewport, and the click would
        // miss it.
        f->TreeView1->scrollToItem(i);
        QTest::mouseClick(f->TreeView1->viewport(), Qt::LeftButton, {}, f->TreeView1->visualItemRect(i).center());
        settle();
    }
    static void press(QWidget* form, const char* name)
    {
        auto* b = formCtl<QPushButton>(form, name);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        settle();
    }
    // Scrolls first, then measures, so the rectangle is in viewport coordinates and can be
    // clicked.
    static QRect cell(DataGrid* g, int row, const QString& field)
    {
        const int col = g->column(field).index();
        g->scrollTo(g->model()->index(row, col));
        return g->visualRect(g->model()->index(row, col));
    }
    // Types into a grid cell as a user does: click, F2, the text, Enter.
    static void typeCell(DataGrid* g, int row, const QString& field, const QString& text)
    {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell(g, row, field).center());
        QTest::keyClick(g, Qt::Key_F2);
        // The old figure is selected so that typing replaces it; otherwise 100 could be added to
        // the digits already there.
        if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            e->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
    }
    // Call it after the node click, because the node decides which rows the query holds. It
    // returns the first match or -1, which must not reach typeCell.
    static int rowOf(ClientDataSet* q, const QString& cust1, const QString& flag6)
    {
        for (int r = 0; r < q->RecordCount(); ++r)
            if (q->valueAt(r, q->FieldByName(QStringLiteral("cust1"))->Index()).toString() == cust1
                && q->valueAt(r, q->FieldByName(QStringLiteral("flag6"))->Index()).toString() == flag6)
                return r;
        return -1;
    }
    static QString squeeze(const QString& s)
    {
        // Line breaks stay, so a search text with plain spaces matches within one line only.
        return QString(s).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    }
};
