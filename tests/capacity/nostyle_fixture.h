#pragma once
// The monthly setting and final balancing fixture: a fresh database without
// the demo's projection, capacity, lock and status rows, the capacity weeks of
// 2027 (Sunday weeks: March is weeks 10-14), and helpers for option-999
// capacity, projection rows, factory-loading weeks, customers and users.
#include "tests/common/uitest.h"

#include "app/session/session.h"
#include "capacity/actionlog/TfrmDaduz_Requestaction.h"
#include "capacity/hub/hubforms.h"
#include "capacity/nostyle/nostyleforms.h"
#include "capacity/style/styleforms.h"
#include "capacity/worksheet/worksheetforms.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace nostyletest {

// The rows of a query on the scheduling database as "c1|c2|..." (null: empty).
inline QStringList sqlRows(const QString& sql)
{
    QStringList out;
    QSqlQuery q(Databases::scheduling());
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i)
            cells << (q.isNull(i) ? QString() : q.value(i).toString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

class NostyleDb : public UiDbTest {
protected:
    void SetUp() override
    {
        UiDbTest::SetUp();
        registerCapacityHubForms();
        registerStyleForms();
        registerWorksheetForms();
        registerNostyleForms();
        for (const char* t : {"tbl_cap_oa_proj", "tbl_cap_oa_proj_all", "tbl_cap_fty_all", "tbl_cap_oa_proj_at3",
                              "tbl_cap_oa_lock", "tbl_cap_custstatus", "tbl_cap_oa_style_new_wk1", "tbl_cap_fty",
                              "tbl_cap_date", "tbl_cap_erprwo"})
            run(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        run("delete from tbl_cap_ftyelements where yr = 2027");
        run("delete from cust_exfty where tplant in ('SL', 'FJ', 'CL', 'KB', 'BD')");
        run("delete from tplant_wk52 where tplant = 'SL' and opt_c = 1 and date1 between '2027-01-01' and '2027-12-31'");
        run("delete from tbl_cap_wkno_new where yr = 2027");
        run("delete from tbl_cap_wkno where yr = 2027");
        run("execute procedure sp_cap_gen_wkno(2027)");
    }

    static void run(const QString& sql, const QVariantList& values = {}) { RunSql(sql, values); }
    static QVariant value(const QString& sql, const QVariantList& values = {}) { return SqlValue(sql, values); }

    static QStringList rows(const QString& sql) { return sqlRows(sql); }

    // One month of an option's element (other months 0).
    static void element(const QString& plant, int seq, int seq1, int month, double v, int yr = 2027)
    {
        if (value("select count(*) from tbl_cap_ftyelements where tplant = :x1 and yr = :x2 and seq = :x3 and seq1 = :x4",
                  {plant, yr, seq, seq1})
                .toInt()
            == 0)
            run("insert into tbl_cap_ftyelements (tplant, yr, seq, seq1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, "
                "m12) values (:x1, :x2, :x3, :x4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
                {plant, yr, seq, seq1});
        run(QStringLiteral("update tbl_cap_ftyelements set m%1 = :x1 where tplant = :x2 and yr = :x3 and seq = :x4 "
                           "and seq1 = :x5")
                .arg(month),
            {v, plant, yr, seq, seq1});
    }

    // A projection row of 2027 (weeks w1..w4, optionally one aT3 move of slot 2).
    static void projection(const QString& plant, int m, const QString& cust, const QString& flag6,
                           std::array<int, 4> w, const QVariant& sel = 1, int moved = 0, int toYear = 0,
                           int toMonth = 0, int yr = 2027)
    {
        const int wttl = w[0] + w[1] + w[2] + w[3];
        run("insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, grp, sel, mttl, w1, w2, w3, w4, w5, w6, wttl, "
            "sah0, sahp, a02, ay02, am02) values (:x1, :x2, :x3, :x4, :x5, 'A', :x6, :x7, :x8, :x9, :x10, :x11, 0, 0, "
            ":x7, 0.5, 0, :x12, :x13, :x14)",
            {plant, yr, m, cust, flag6, sel, wttl, w[0], w[1], w[2], w[3], moved,
             moved ? QVariant(toYear) : QVariant(), moved ? QVariant(toMonth) : QVariant()});
    }

    // A factory-loading week of 2027 wholly in month m.
    static void loadingWeek(const QString& plant, const QString& line, int wk, int m, int b, int k, int u)
    {
        run("insert into tbl_cap_fty (seq, tplant, pline, yr, wk, bqty, kqty, uqty, m1, m2, mr1, mr2) values "
            "((select coalesce(max(seq), 0) + 1 from tbl_cap_fty), :x1, :x2, 2027, :x3, :x4, :x5, :x6, :x7, :x7, 1, 0)",
            {plant, line, wk, b, k, u, m});
    }

    // A month roll-up row of 2027 (quantities and hours of one month).
    static void rollup(const QString& plant, const QString& flag6, int m, int qty, double hours)
    {
        if (value("select count(*) from tbl_cap_oa_proj_all where tplant = :x1 and yr = 2027 and flag6 = :x2",
                  {plant, flag6})
                .toInt()
            == 0)
            run("insert into tbl_cap_oa_proj_all (tplant, yr, flag6, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, "
                "s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12, tq1, ts1) values (:x1, 2027, :x2, 0, 0, 0, 0, 0, 0, "
                "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
                {plant, flag6});
        run(QStringLiteral("update tbl_cap_oa_proj_all set m%1 = :x1, s%1 = :x2 where tplant = :x3 and yr = 2027 "
                           "and flag6 = :x4")
                .arg(m),
            {qty, hours, plant, flag6});
    }

    // An active customer project code of a plant with a week window.
    static void customer(const QString& plant, const QString& cust, const QString& grp, const QString& exfwk = "3")
    {
        run("insert into cust_exfty (seq, grp, cust, act, pgrp, lst2, tplant, pmth, exfwk) "
            "values ((select coalesce(max(seq), 0) + 1 from cust_exfty), :x1, :x2, 1, :x3, :x4, :x5, 'SEA', :x6)",
            {grp, cust, cust, cust + QStringLiteral("01"), plant, exfwk});
    }

    // A lock row of 2027 with the given months locked.
    static void lockRow(const QString& plant, const QString& cust, const QVariant& grp, const QList<int>& locked = {})
    {
        run("insert into tbl_cap_oa_lock (tplant, yr, cust, grp, lck01, lck02, lck03, lck04, lck05, lck06, lck07, "
            "lck08, lck09, lck10, lck11, lck12) values (:x1, 2027, :x2, :x3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
            {plant, cust, grp});
        for (int m : locked)
            run(QStringLiteral("update tbl_cap_oa_lock set lck%1 = 1 where tplant = :x1 and yr = 2027 and cust = :x2")
                    .arg(m, 2, 10, QLatin1Char('0')),
                {plant, cust});
    }

    // The signed-on user TNOST with these lock letters (null: none set) and aT3 right.
    static void signOn(const QVariant& slock, bool at3 = false)
    {
        run("update or insert into tbluser (usr) values ('TNOST') matching (usr)");
        run("update tbluser set slock = :x1, r_at3 = :x2 where usr = 'TNOST'", {slock, at3 ? 1 : 0});
        CurrentSession().userId = QStringLiteral("TNOST");
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            UiTestUtil::flushEvents();
    }

    // Clicks a button of the form as a user does.
    static void click(QWidget* form, const char* name)
    {
        QPushButton* b = formCtl<QPushButton>(form, name);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    // Types a text into an editable combo box as a user does.
    static void typeInto(QComboBox* cb, const QString& text)
    {
        QLineEdit* e = cb->lineEdit();
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
        settle();
    }
    // Sets a spin edit by typing its value and Enter.
    static void typeSpin(QSpinBox* s, int v)
    {
        s->setFocus();
        s->selectAll();
        QTest::keyClicks(s, QString::number(v));
        QTest::keyClick(s, Qt::Key_Return);
        settle();
    }
    // Clicks a grid cell of a column.
    static void clickCell(DataGrid* g, int row, int col)
    {
        g->scrollTo(g->model()->index(row, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, col)).center());
        settle();
    }
    // Clicks the edit button of a grid cell.
    static void clickEditButton(DataGrid* g, int row, int col)
    {
        const QModelIndex idx = g->model()->index(row, col);
        g->scrollTo(idx);
        clickCell(g, row, col);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->editButtonRect(g->visualRect(idx)).center());
        settle();
    }
    // The rows of a dataset as "c1|c2|..." of the named fields.
    static QStringList shown(ClientDataSet* q, const QStringList& fields)
    {
        QStringList out;
        for (int r = 0; r < q->RecordCount(); ++r) {
            QStringList cells;
            for (const QString& f : fields) {
                const QVariant v = q->valueAt(r, q->FieldByName(f)->Index());
                cells << (v.isNull() ? QString()
                          : v.typeId() == QMetaType::QString ? v.toString().trimmed()
                                                              : QString::number(v.toDouble(), 'g', 12));
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
};

} // namespace nostyletest
