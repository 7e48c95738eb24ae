/*
 * Gives the projection and booking tests a known database and the means to drive the forms. SetUp
 * empties the tables the tests count and rebuilds the plant weeks; static helpers then add
 * customers, orders or finished projection rows by SQL. The usual order is customer, cwo,
 * complete, generate, and then a form is opened and moved to the test year with setYear. The
 * helpers that open a form or change its selection call settle() before they return, so a test can
 * read the data set straight after them.
 */
#pragma once
// The default projection and bookings on a fresh demo database: 2027 in Sunday
// weeks (53 of them), no demo projection rows, customers and CWO rows of the
// test, the forms opened through their openers as the launchers do.
#include "tests/common/gridtyping.h"
#include "tests/common/reportformtest.h"
#include "tests/common/testdb.h"

#include "app/capacity/capacityopen.h"
#include "capacity/capacityforms.h"
#include "capacity/oa/Tfrmnewcap_booking.h"
#include "capacity/oa/Tfrmoaprojection.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTreeWidget>

class OaTest : public ReportFormTest {
public:
    // The forms open on the current year, so a test has to call setYear with this one before it
    // looks for its rows.
    static constexpr int kYear = 2027;

protected:
    // The base set-up comes first, as the deletes clear what the demo data left in these tables.
    // The customers in cust_exfty stay, which is why tests add codes of their own, such as ZQAB.
    void SetUp() override
    {
        ReportFormTest::SetUp();
        registerCapacityForms();
        MessageService::clear();
        for (const char* t : {"tbl_cap_oa", "tbl_cap_oa_book1", "tbl_cap_oa_book2", "tbl_cap_oafty_custseq",
                              "tbl_cap_erprwo", "tbl_cap_fty"})
            RunSql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        // Plant weeks of 2027 from the Sunday weeks: no SL calendar days that year.
        RunSql(QStringLiteral("delete from tplant_wk52 where tplant = 'SL' and opt_c = 1 and date1 between '2027-01-01' and '2027-12-31'"));
        // The year is written out here and in the delete above, so a change of kYear has to be
        // made in both.
        RunSql(QStringLiteral("execute procedure sp_cap_gen_wkno(2027)"));
    }

public:
    // An active customer project code of a plant.
    static void customer(const QString& plant, const QString& cust, const QString& grp = QStringLiteral("A"))
    {
        // The customer code also serves as pgrp, and lst2 gets "01" added: ZQAB gives ZQAB01. The
        // coalesce starts seq at 1 when the table is empty.
        RunSql(QStringLiteral("insert into cust_exfty (seq, grp, cust, act, pgrp, lst2, tplant, pmth) "
                              "values ((select coalesce(max(seq), 0) + 1 from cust_exfty), :x1, :x2, 1, :x3, :x4, :x5, 'SEA')"),
               {grp, cust, cust, cust + QStringLiteral("01"), plant});
    }
    // A CWO row; the completion of the copy fills its weeks.
    static void cwo(const QString& plant, const QString& jno, const QVariant& flag6, int qty, const QDate& ddt,
                    const QDate& t3dt, const QDate& at3dt, double sah, const QString& style = QStringLiteral("CS-1"),
                    const QString& job = QStringLiteral("W1"))
    {
        // The customer is the first four characters of the job number, ZQAB for ZQAB0001, so jno
        // has to begin with a four-character code. flag6 is a QVariant so that a test can pass
        // null.
        RunSql(QStringLiteral("insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, artno, flag6, qty, ddt, t3dt, at3dt, "
                              "sah, j2_job, acol, rwo, ordline, rwo_cfm) values (:x1, :x2, :x3, :x4, 'A1', :x5, :x6, :x7, :x8, "
                              ":x9, :x10, :x11, 'BLK', '1/1', 1, 1)"),
               {plant, jno.left(4), jno, style, flag6, qty, ddt, t3dt, at3dt, sah, job});
    }
    // Belongs after the cwo calls and before generate; a row added later keeps its weeks unfilled
    // until the next call.
    static void complete() { RunSql(QStringLiteral("execute procedure sp_cap_upderprwo")); }

protected:
    static void generate(const QString& cust, const QString& plant = QStringLiteral("SL"), int yr = kYear)
    {
        // The procedure takes the plant first, this helper the customer, so that plant and year
        // can be left to their defaults.
        RunSql(QStringLiteral("execute procedure sp_gen_oacap(:x1, :x2, :x3)"), {plant, cust, yr});
    }
    // A projection row typed directly (the slots read whatever rows there are).
    static void oaRow(const QString& cust, int wk, int b, int k = 0, int u = 0, int m1 = 5, int m2 = 5, double mr1 = 1)
    {
        // tqty is the sum of the three quantities: 60, 30 and 10 store 100. mr2 is what mr1 leaves
        // of 1, so the defaults put the week wholly in May. No booking rows are made.
        RunSql(QStringLiteral("insert into tbl_cap_oa (seq, tplant, cust, yr, wk, bqty, kqty, uqty, tqty, m1, m2, mr1, mr2) "
                              "values (next value for gen_tbl_cap_oa, 'SL', :x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, :x9, :x10, :x11)"),
               {cust, kYear, wk, b, k, u, b + k + u, m1, m2, mr1, 1 - mr1});
    }
    // A null, such as a sum over no rows, comes back as 0.
    static double num(const QString& sql, const QVariantList& v = {}) { return SqlValue(sql, v).toDouble(); }
    // Every row of a query, its cells joined by '|' (null: empty).
    QStringList rows(const QString& sql)
    {
        QStringList out;
        QSqlQuery q(sched());
        // A failing query is reported and the result is then an empty list, as next() finds no
        // row.
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << (q.isNull(i) ? QString() : q.value(i).toString());
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    // The forms as the sales sub-hub opens them: SL, the current year.
    Tfrmoaprojection* openProjection()
    {
        // The cast gives null when the opener returns nothing or another class, so tests check the
        // pointer.
        auto* f = qobject_cast<Tfrmoaprojection*>(OpenDefaultSalesProjection());
        settle();
        return f;
    }
    // F has to be the class that the flag opens, or the cast gives null.
    template <class F>
    static F* openBooking(bool confirmed)
    {
        auto* f = qobject_cast<F*>(confirmed ? OpenConfirmedBooking() : OpenInternalBooking());
        settle();
        return f;
    }
    static void setYear(OaWeekView* f, int yr)
    {
        f->SpinEdit1->setValue(yr);
        settle();
    }
    static void clickNode(OaWeekView* f, const QString& text)
    {
        // ASSERT_NE leaves only this helper; the calling test goes on after the recorded failure.
        QTreeWidgetItem* i = f->findNode(text);
        ASSERT_NE(i, nullptr) << text.toStdString();
        // The click goes to viewport coordinates, so the item must be scrolled into view before
        // its rectangle is taken.
        f->TreeView1->scrollToItem(i);
        QTest::mouseClick(f->TreeView1->viewport(), Qt::LeftButton, {}, f->TreeView1->visualItemRect(i).center());
        settle();
    }
    static void clickRadio(QRadioButton* r)
    {
        // Clicks near the left edge, because a radio button reacts only on its indicator and label
        // and the middle of a wide one may miss both.
        QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
        settle();
    }
    static QRect cell(DataGrid* g, int row, const QString& field) { return GridTyping::cell(g, row, field); }
    static void clickCell(DataGrid* g, int row, const QString& field) { GridTyping::clickCell(g, row, field); }
    static void typeCell(DataGrid* g, int row, const QString& field, const QString& text)
    {
        GridTyping::typeCell(g, row, field, text);
    }
    // Gives a row counted from 0, as the grid helpers take it, while setRecNo counts from 1. With
    // all weeks shown, week 7 is row 6 and record 7. A week not shown gives -1.
    static int rowOfWeek(ClientDataSet* q, int wk)
    {
        for (int r = 0; r < q->RecordCount(); ++r)
            if (q->valueAt(r, q->FieldByName(QStringLiteral("wk"))->Index()).toInt() == wk)
                return r;
        return -1;
    }
    // Keeps the order of the data set, so a comparison checks the sorting as well as the filter.
    static QStringList weeksShown(ClientDataSet* q)
    {
        QStringList w;
        for (int r = 0; r < q->RecordCount(); ++r)
            w << q->valueAt(r, q->FieldByName(QStringLiteral("wk"))->Index()).toString();
        return w;
    }
    static QString squeeze(const QString& s)
    {
        // Line breaks are kept, since some expected patterns use them to find the start of a
        // printed row.
        return QString(s).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    }
};
