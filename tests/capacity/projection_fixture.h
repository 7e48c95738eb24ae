/*
 * Gives the projection tests a known starting state and short ways to fill it. SetUp makes an ADO
 * connection the default one, registers the forms and empties the source lines, the CWO copy, the
 * reference periods and the projection rows. Tests then add source lines with source(), which
 * writes SQL literals through execMaker, or rows of the copy with copyRow(), which binds its
 * values through run(). TearDown closes the user interface before the connection goes.
 */
#pragma once
// The sales projection's fixture: a fresh database with its forms registered,
// a user whose capacity rights the test sets, source lines of the RWO
// database's work-order view and rows of the CWO copy.
#include "tests/common/uitest.h"

#include "app/session/session.h"
#include "capacity/projection/projectionforms.h"
#include "platform/data/adoconnection.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <memory>
#include <QPushButton>
#include <QTest>

namespace projectiontest {

// One source line of view_woc_rwo; empty texts and invalid dates are null.
struct SourceLine {
    QString factory = QStringLiteral("SL");
    // Null by default; the demo test's sums take it ahead of factory when it is set.
    QString assignfactory;
    QString customer = QStringLiteral("ZQAB");
    // Its first four characters match customer, the same rule by which copyRow derives the
    // customer.
    QString projectno = QStringLiteral("ZQAB0001");
    QString workorderno = QStringLiteral("W1");
    QString styleno = QStringLiteral("ZQ100-B---1-----01");
    QString customerstyleno = QStringLiteral("ZQ-CS-1");
    QString colorcode = QStringLiteral("BLK");
    QString woc = QStringLiteral("01");
    QString rwo = QStringLiteral("1/1");
    QString category = QStringLiteral("B1");
    int bulkqty = 100;
    int sampleqty = 0;
    // The dates start out invalid and so go in as null; a test sets just those it needs.
    QDate deliverydate;
    QDate lclexftydate;
    QDate fclexftyshipcompleted;
    QDate t3date;
    QDate ajustt3date;
    QString sah = QStringLiteral("0.4");   // text: "" is null
    QString shipmode = QStringLiteral("SEA");
    // Numbers kept as text so that they can be null: num() writes "3" as 3 and an empty text as
    // null.
    QString fwwindow = QStringLiteral("3");
    QString lwwindow = QStringLiteral("2");
    QDate factoryworkstartdate;
    QDate lineworkstartdate;
    QString salesorderline = QStringLiteral("1");
    // Stored as a date in oaconfirm when true and as null when false.
    bool confirmed = true;
};

// Makes an SQL literal: SL becomes 'SL' in quotes, an empty text becomes null.
inline QString lit(const QString& s)
{
    return s.isEmpty() ? QStringLiteral("null") : QLatin1Char('\'') + s + QLatin1Char('\'');
}
inline QString lit(const QDate& d)
{
    return d.isValid() ? QLatin1Char('\'') + d.toString(Qt::ISODate) + QLatin1Char('\'') : QStringLiteral("null");
}
inline QString num(const QString& s)
{
    return s.isEmpty() ? QStringLiteral("null") : s;
}

// Owns the connection in ado_, while AdoConnection's default is only a plain pointer to it; that
// decides the order of the steps in TearDown.
class ProjectionDb : public UiDbTest {
protected:
    void SetUp() override
    {
        UiDbTest::SetUp();
        // The ADO link to the maker database that frmmain's ADOQuery1 uses.
        ado_ = std::make_unique<AdoConnection>(nullptr, QStringLiteral("ADOConnection1"));
        AdoConnection::setDefaultConnection(ado_.get());
        registerProjectionForms();
        execMaker("delete from view_woc_rwo");
        run("delete from tbl_cap_erprwo");
        // No reference period unless a test selects one.
        run("delete from tbl_cap_date");
        // Nor the style demo's projection rows.
        run("delete from tbl_cap_oa_proj");
    }

    void TearDown() override
    {
        // The forms go first, while the connection still exists. The default is then cleared
        // before ado_ is destroyed, so it never points to a deleted object.
        UiDbTest::TearDown();
        AdoConnection::setDefaultConnection(nullptr);
        ado_.reset();
    }

    // The values fill :x1, :x2 and so on in the order of the list.
    void run(const QString& sql, const QVariantList& values = {}) { RunSql(sql, values); }
    QVariant value(const QString& sql, const QVariantList& values = {}) { return SqlValue(sql, values); }

    // The signed-on user TPROJ with these of the capacity rights (others false).
    void signOnWith(const QStringList& rights)
    {
        // Creates TPROJ or finds the existing row, so a test may sign on again with other rights.
        run("update or insert into tbluser (usr) values ('TPROJ') matching (usr)");
        // Writes all three flags each time, so a right given by an earlier call is withdrawn when
        // it is no longer listed. With only rwo_syn in the list the flags become 1, 0 and 0.
        for (const char* r : {"rwo_syn", "rcap_sb", "rcap_si"})
            run(QStringLiteral("update tbluser set %1 = :x1 where usr = 'TPROJ'").arg(QLatin1String(r)),
                {rights.contains(QLatin1String(r)) ? 1 : 0});
        CurrentSession().userId = QStringLiteral("TPROJ");
    }

    void source(const SourceLine& l)
    {
        // Each arg call fills the lowest markers still open: %1 to %9, then %10 to %18, then %19
        // to %26. The values must therefore stay in the order of the column list.
        execMaker(QStringLiteral(
                      "insert into view_woc_rwo (factory, assignfactory, customer, projectno, workorderno, styleno, "
                      "customerstyleno, colorcode, woc, rwo, category, bulkqty, sampleqty, deliverydate, lclexftydate, "
                      "fclexftyshipcompleted, t3date, ajustt3date, sah, shipmode, fwwindow, lwwindow, "
                      "factoryworkstartdate, lineworkstartdate, salesorderline, oaconfirm) values (%1, %2, %3, %4, %5, "
                      "%6, %7, %8, %9, %10, %11, %12, %13, %14, %15, %16, %17, %18, %19, %20, %21, %22, %23, %24, "
                      "%25, %26)")
                      .arg(lit(l.factory), lit(l.assignfactory), lit(l.customer), lit(l.projectno),
                           lit(l.workorderno), lit(l.styleno), lit(l.customerstyleno), lit(l.colorcode), lit(l.woc))
                      .arg(lit(l.rwo), lit(l.category), QString::number(l.bulkqty), QString::number(l.sampleqty),
                           lit(l.deliverydate), lit(l.lclexftydate), lit(l.fclexftyshipcompleted), lit(l.t3date),
                           lit(l.ajustt3date))
                      .arg(num(l.sah), lit(l.shipmode), num(l.fwwindow), num(l.lwwindow),
                           lit(l.factoryworkstartdate), lit(l.lineworkstartdate), num(l.salesorderline),
                           l.confirmed ? QStringLiteral("'2026-01-05'") : QStringLiteral("null")));
    }

    // A row of the CWO copy with its dates (the server fills the rest).
    void copyRow(const QString& plant, const QString& jno, const QString& flag6, int qty, const QDate& ddt,
                 const QDate& t3dt, const QDate& at3dt, double sah, const QString& job = QStringLiteral("W1"),
                 const QString& acol = QStringLiteral("BLK"), const QString& rwo = QStringLiteral("1/1"), int ordline = 1,
                 int cfm = 1)
    {
        // The customer is cut from the project number, ZQAB0001 giving ZQAB. An invalid date makes
        // an undated row. The tidying procedures treat rows with the same job, acol, rwo and
        // ordline as duplicates, so a test that wants two rows kept must vary one of these.
        run("insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, artno, flag6, qty, ddt, t3dt, at3dt, sah, "
            "j2_job, acol, rwo, ordline, rwo_cfm) values (:x1, :x2, :x3, 'ZQ-CS-1', 'ZQ100', :x4, :x5, :x6, :x7, :x8, "
            ":x9, :x10, :x11, :x12, :x13, :x14)",
            {plant, jno.left(4), jno, flag6, qty, ddt, t3dt, at3dt, sah, job, acol, rwo, ordline, cfm});
    }

    // An active customer project code of a plant.
    void customer(const QString& plant, const QString& cust, const QString& grp = QStringLiteral("A"))
    {
        // Takes the next free seq, 1 in an empty table. The code is used for both cust and pgrp,
        // and lst2 adds 01, as in ZQAB01.
        run("insert into cust_exfty (seq, grp, cust, act, pgrp, lst2, tplant, pmth) "
            "values ((select coalesce(max(seq), 0) + 1 from cust_exfty), :x1, :x2, 1, :x3, :x4, :x5, 'SEA')",
            {grp, cust, cust, cust + QStringLiteral("01"), plant});
    }

    // SL option 1 of 2027 holds only May 1, a holiday: the other days take the Sunday week.
    void weeks2027()
    {
        // Clears the year's days for this option first, so the one day inserted next is the only
        // one that departs from the Sunday week. May 1 is a Saturday: it becomes a slot of its own
        // in week 18 with flag H, and week 19 starts on May 2.
        run("delete from tplant_wk52 where tplant = 'SL' and opt_c = 1 and date1 between '2027-01-01' and '2027-12-31'");
        run("insert into tplant_wk52 (tplant, opt_c, date1, wkno, wday, m1, wkyr) "
            "values ('SL', 1, '2027-05-01', 18, 'H', 5, 2027)");
        // Removes slots made from an earlier calendar before the procedure builds the year from
        // the days just set.
        run("delete from tbl_cap_wkno_new where yr = 2027");
        run("execute procedure sp_cap_gen_wkno(2027)");
    }


    void click(QWidget* form, const char* name)
    {
        // Clicks the middle of the button with a real mouse event, then lets pending events run so
        // that the caller sees the result. A test that expects a question must push its answer
        // beforehand.
        QPushButton* b = formCtl<QPushButton>(form, name);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        UiTestUtil::flushEvents();
    }

private:
    std::unique_ptr<AdoConnection> ado_;
};

} // namespace projectiontest
