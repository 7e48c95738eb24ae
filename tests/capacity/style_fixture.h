#pragma once
// The style-level projection's fixture: a fresh database without the demo's
// projection, CWO and lock rows, Sunday capacity weeks of 2027, and the ZQST
// rows of plant SL: March projection 1,500 (40 moved to February), CWO ST1
// 1,000 pcs (aT3 in February) and ST2 200 pcs, ST1 sewn by a QN last year.
#include "tests/common/uitest.h"

#include "capacity/style/Tfrmnewcap_style.h"
#include "capacity/style/styleforms.h"
#include "capacity/worksheet/worksheetforms.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/radiogroup.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QSqlQuery>
#include <QSqlRecord>

namespace styletest {

class StyleDb : public UiDbTest {
protected:
    void SetUp() override
    {
        UiDbTest::SetUp();
        registerStyleForms();
        registerWorksheetForms();
        for (const char* t : {"tbl_cap_erprwo", "tbl_cap_oa_proj", "tbl_cap_oa_lock", "tbl_cap_oa_style_new_wk1",
                              "tbl_cap_oa_style_new", "tbl_cap_oa_style_new_sum", "tbl_cap_oa_style_new_period",
                              "tbl_cap_date"})
            run(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        // SL option 1 of 2027 holds only May 1: the other days take the Sunday week.
        run("delete from tplant_wk52 where tplant = 'SL' and opt_c = 1 and date1 between '2027-01-01' and '2027-12-31'");
        run("insert into tplant_wk52 (tplant, opt_c, date1, wkno, wday, m1, wkyr) "
            "values ('SL', 1, '2027-05-01', 18, 'H', 5, 2027)");
        run("delete from tbl_cap_wkno_new where yr = 2027");
        run("execute procedure sp_cap_gen_wkno(2027)");
    }

    void run(const QString& sql, const QVariantList& values = {}) { RunSql(sql, values); }

    // Types into an edit, combo box or spin box as a user would.
    static void type(QWidget* w, const QString& text)
    {
        QLineEdit* e = qobject_cast<QLineEdit*>(w);
        if (auto* cb = qobject_cast<QComboBox*>(w))
            e = cb->lineEdit();
        if (auto* sp = qobject_cast<QAbstractSpinBox*>(w))
            e = sp->findChild<QLineEdit*>();
        e->selectAll();
        QTest::keyClicks(e, text);
        UiTestUtil::flushEvents();
    }
    // Year 2027, the scope typed as a project code (empty: ALL), the mode, OK clicked.
    static void load(Tfrmnewcap_style* f, const QString& code, int mode = 0)
    {
        type(f->findChild<SpinEdit*>(QStringLiteral("SpinEdit1")), QStringLiteral("2027"));
        if (!code.isEmpty())
            type(f->findChild<UpperComboBox*>(QStringLiteral("ComboBox3")), code);
        f->findChild<RadioGroup*>(QStringLiteral("xh1"))->setItemIndex(mode);
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("BitBtn15")), Qt::LeftButton);
        UiTestUtil::flushEvents();
    }
    QVariant value(const QString& sql, const QVariantList& values = {}) { return SqlValue(sql, values); }

    // An active customer project code of a plant.
    void customer(const QString& plant, const QString& cust, const QString& grp)
    {
        run("insert into cust_exfty (seq, grp, cust, act, pgrp, lst2, tplant, pmth) "
            "values ((select coalesce(max(seq), 0) + 1 from cust_exfty), :x1, :x2, 1, :x3, :x4, :x5, 'SEA')",
            {grp, cust, cust, cust + QStringLiteral("01"), plant});
    }

    // A projection row of 2027: w1..w5 spread evenly, an optional aT3 move.
    void projection(const QString& plant, const QString& cust, const QString& flag6, int m, int qty,
                    const QVariant& sel = 1, int moved = 0, int toMonth = 0, int woff = 0, int wf = 0)
    {
        const int w = qty / 5;
        run(QStringLiteral("insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, grp, sel, mttl, w1, w2, w3, w4, "
                           "w5, w6, wttl, sah0, sahp, eff0, effp, woff, wf1, wf2, wf3, wf4, wf5, wf6, a01, ay01, am01) "
                           "values (:x1, 2027, :x2, :x3, :x4, 'A', :x5, %1, %2, %2, %2, %2, %2, 0, %1, 0.4, 5, 80, 5, "
                           ":x6, :x7, 0, 0, 0, 0, 0, :x8, :x9, :x10)")
                .arg(qty)
                .arg(w),
            {plant, m, cust, flag6, sel, woff, wf, moved, moved ? QVariant(2027) : QVariant(),
             moved ? QVariant(toMonth) : QVariant()});
    }

    void cwo(const QString& plant, const QString& jno, const QString& style, int qty, const QString& ddt,
             const QString& t3dt, const QString& at3dt, const QString& bt3dt, double sah,
             const QString& flag6 = QStringLiteral("B"), const QString& artno = QString())
    {
        run("insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, flag6, qty, ddt, t3dt, at3dt, bt3dt, sah, "
            "j2_job, acol, rwo, ordline, rwo_cfm, artno) values (:x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, :x9, :x10, "
            ":x11, 'W1', 'BLK', '1/1', 1, 1, :x12)",
            {plant, jno.left(4), jno, style.isEmpty() ? QVariant() : QVariant(style), flag6, qty, QDate::fromString(ddt, Qt::ISODate),
             QDate::fromString(t3dt, Qt::ISODate), QDate::fromString(at3dt, Qt::ISODate),
             QDate::fromString(bt3dt, Qt::ISODate), sah, artno.isEmpty() ? QVariant() : QVariant(artno)});
    }

    // The ZQST rows of the brief's fixture.
    void zqst()
    {
        customer("SL", "ZQST", "A");
        projection("SL", "ZQST", "B", 3, 1500, 1, 40, 2, 1500);
        cwo("SL", "ZQST0001", "ST1", 1000, "2027-03-20", "2027-02-25", "2027-02-10", "2027-02-27", 0.3);
        cwo("SL", "ZQST0001", "ST2", 200, "2027-03-10", "2027-03-01", "2027-03-01", "2027-03-10", 0.5);
        run("insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, cstyle, cfksrq) "
            "values ('T901', 1, 'SO-ST1', 1, 'BLK', 'SL', 'ST1', '2026-06-01')");
    }

    // The named columns of the rows a query returns, '|' between cells (null: empty).
    QStringList rows(const QString& sql, const QVariantList& values = {})
    {
        QSqlQuery q(sched());
        q.prepare(sql);
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values[i]);
        EXPECT_TRUE(q.exec()) << sql.toStdString();
        QStringList out;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << (q.value(i).isNull() ? QString() : q.value(i).toString());
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
};

} // namespace styletest
