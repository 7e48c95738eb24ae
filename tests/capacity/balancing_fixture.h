#pragma once
// Balancing sheets on a fresh database. Plant ZB: two assembly lines, a
// calendar (option 1) with 20 sections (8 + 8 + 4) on every Monday to
// Saturday of 2026 and 2027, on-hand workforce 320, a March 2027 projection
// of 4 x 10,000 pieces at SAH 0.5 and two CWO rows. Beside them rows that
// must not count: an inactive line, a line that is no assembly line, one
// without a workshop, a calendar day of option 2, a projection row not
// selected, one of plant ZC and one of April, and a CWO row of plant ZC.
// Capacity weeks are the Sunday weeks (the SL calendar of both years is
// removed), so March 2027 has weeks 10 to 14.
#include "tests/common/testdb.h"

#include "platform/data/namemap.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

namespace balancingtest {

class BalancingDb : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        run("delete from tplant_wk52 where tplant = 'SL' and opt_c = 1 and date1 between '2026-01-01' and '2027-12-31'");
        run("delete from tbl_cap_wkno_new where yr in (2026, 2027)");
        run("delete from tbl_cap_wkno where yr in (2026, 2027)");
        run("delete from tbl_cap_date where tplant = 'ZB'");
        for (const char* l : {"('T9Z1', 'ZB', 'ZB1', 1)", "('T9Z2', 'ZB', 'ZB1', 1)",
                              // must not count
                              "('T9Z3', 'ZB', 'ZB1', 0)", "('M9Z1', 'ZB', 'ZB1', 1)", "('T9Z4', 'ZB', '', 1)"})
            run(QStringLiteral("insert into tblline (pline, tplant, tshop, lactive) values %1").arg(l));
        run("execute block as declare d date = '2026-01-01'; declare wd integer; begin "
            "while (d <= '2027-12-31') do begin wd = extract(weekday from d); "
            "insert into tplant_wk52 (tplant, opt_c, date1, wkno, wday, sectt, sectt1, sectc, secto) "
            "values ('ZB', 1, :d, 1, iif(:wd = 0, 'SU', 'WD'), iif(:wd = 0, 0, 8), iif(:wd = 0, 0, 8), "
            "iif(:wd = 0, 0, 4), iif(:wd = 0, 0, 20)); d = d + 1; end end");
        run("insert into tplant_wk52 (tplant, opt_c, date1, wkno, wday, secto) values ('ZB', 2, '2027-03-02', 1, 'WD', 99)");
        run("update or insert into tbl_cap_onhandwf (tplant, onhand_wf) values ('ZB', 320)");
        for (int i = 1; i <= 4; ++i)
            proj(QStringLiteral("ZB0%1").arg(i), "ZB", 3, 1, 10000);
        proj("ZB05", "ZB", 3, 0, 10000);   // not selected
        proj("ZB01", "ZC", 3, 1, 10000);   // another plant
        proj("ZB01", "ZB", 4, 1, 7000);    // April
        cwo("ZB", 1000, 0.3, "2027-03-10", "2027-03-10", "2027-03-05");
        cwo("ZB", 500, 0.4, "2027-02-25", "2027-03-16", "2027-02-20");
        cwo("ZC", 800, 0.3, "2027-03-10", "2027-03-10", "2027-03-05");
    }

    // A projection row of 5 weeks summing to qty, SAH 0.5, no premium.
    void proj(const QString& cust, const QString& plant, int month, int sel, int qty)
    {
        const int w = qty / 5;
        run(QStringLiteral("insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, sel, mttl, w1, w2, w3, w4, w5, w6, "
                           "sah0, sahp) values ('%1', 2027, %2, '%3', 'B', %4, %5, %6, %6, %6, %6, %6, 0, 0.5, 0)")
                .arg(plant).arg(month).arg(cust).arg(sel).arg(qty).arg(w));
    }
    void cwo(const QString& plant, int qty, double sah, const char* t3, const char* at3, const char* bt3)
    {
        run(QStringLiteral("insert into tbl_cap_erprwo (tplant, qty, sah, t3dt, at3dt, bt3dt) values ('%1', %2, %3, '%4', '%5', '%6')")
                .arg(plant).arg(qty).arg(sah).arg(QLatin1String(t3), QLatin1String(at3), QLatin1String(bt3)));
    }

    // Long procedure names as the data layer maps them.
    void run(const QString& sql) { exec(NameMap::apply(sql)); }
    QVariant value(const QString& sql) { return scalar(sql); }

    // Month m of element e of option opt (ZB 2027 unless told).
    double month(int opt, int e, int m, const QString& plant = QStringLiteral("ZB"), int yr = 2027)
    {
        return value(QStringLiteral("select m%1 from tbl_cap_ftyelements where tplant = '%2' and yr = %3 and seq = %4 "
                                    "and seq1 = %5")
                         .arg(m).arg(plant).arg(yr).arg(opt).arg(e))
            .toDouble();
    }
    // The six week slots of element e, option opt, month m.
    QList<double> weeks(int opt, int e, int m, int yr = 2027)
    {
        QSqlQuery q(sched());
        EXPECT_TRUE(q.exec(QStringLiteral("select w1, w2, w3, w4, w5, w6 from tbl_cap_ftyelements_wk where tplant = 'ZB' "
                                          "and yr = %1 and m1 = %2 and seq = %3 and seq1 = %4")
                               .arg(yr).arg(m).arg(opt).arg(e)));
        QList<double> out;
        if (q.next())
            for (int i = 0; i < 6; ++i)
                out << q.value(i).toDouble();
        return out;
    }
    // Writes week slots of an element as the weekly breakdown does.
    void setWeeks(int opt, int e, int m, const QList<double>& w)
    {
        QStringList sets;
        for (int i = 0; i < w.size(); ++i)
            sets << QStringLiteral("w%1 = %2").arg(i + 1).arg(w[i]);
        run(QStringLiteral("update tbl_cap_ftyelements_wk set %1 where tplant = 'ZB' and yr = 2027 and m1 = %2 "
                           "and seq = %3 and seq1 = %4")
                .arg(sets.join(QStringLiteral(", "))).arg(m).arg(opt).arg(e));
    }
    void recompute(int opt, const QString& name = QString())
    {
        run(QStringLiteral("execute procedure sp_cap_updftyelements_new('ZB', 2027, %1, '%2')").arg(opt).arg(name));
    }
    // Option 1 built with March's efficiency 70 and SAH 0.4 in every week.
    void buildCurr()
    {
        recompute(1, QStringLiteral("Curr"));
        setWeeks(1, 87, 3, {70, 70, 70, 70, 70});
        setWeeks(1, 88, 3, {0.4, 0.4, 0.4, 0.4, 0.4});
        recompute(1);
    }
    // Sets a flag on every row of an option, as the first-choice form does.
    void flag(int opt, const char* col, int v)
    {
        run(QStringLiteral("update tbl_cap_ftyelements set %1 = %2 where tplant = 'ZB' and yr = 2027 and seq = %3")
                .arg(QLatin1String(col)).arg(v).arg(opt));
    }
    QString sb(int m)
    {
        return value(QStringLiteral("select sb%1 from tbl_cap_sb where tplant = 'ZB' and yr = 2027").arg(m)).toString();
    }
};

} // namespace balancingtest
