#pragma once
// The customer sales order summary fixture: the style fixture's fresh
// database and the rows of plant ZQ, 2031: ZQX1, ZQY1 (division C) and ZQZ1
// (D) with March projections 1,000 / 500 / 400 (ZQZ1 moves 40 of week 2 to
// February), CWO product B of ZQX1 1,200 and ZQY1 100, and rows that must not
// count (projection sel 0 / null / another year, CWO of another year).
#include "tests/capacity/style_fixture.h"

#include "capacity/custsum/custsum_sql.h"

#include <QDateTime>

namespace custsumtest {

class CustSumDb : public styletest::StyleDb {
protected:
    void SetUp() override
    {
        StyleDb::SetUp();
        for (const char* t : {"tbl_cap_oa_proj_at3", "tbl_cap_custqty", "tbl_cap_custqty_lvl", "tbl_cap_custqty_vs",
                              "tbl_cap_custqty_1", "tbl_cap_custqty_rwo", "tbl_cap_custqty1"})
            run(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    }

    // A projection row of plant ZQ: w1..w4 even, an optional move of week 2.
    void proj(const QString& cust, const QString& flag6, int m, int qty, const QVariant& sel = 1, int moved = 0,
              int toMonth = 0, int year = 0)
    {
        const int w = qty / 4;
        if (year == 0)
            year = this->year;
        run("insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, grp, sel, mttl, w1, w2, w3, w4, wttl, "
            "a02, ay02, am02) values (:x11, :x1, :x2, :x3, :x4, null, :x5, :x6, :x7, :x7, :x7, :x7, :x6, :x8, :x9, :x10)",
            {year, m, cust, flag6, sel, qty, w, moved, moved ? QVariant(year) : QVariant(),
             moved ? QVariant(toMonth) : QVariant(), plant});
    }

    // A CWO row of plant ZQ; T3 = aT3 unless given.
    void order(const QString& cust, const QString& flag6, int qty, const QString& ddt, const QString& t3dt,
               const QString& bt3dt, const QString& fwdt, const QString& at3dt = QString())
    {
        // dates "MM-dd" are of the fixture's year
        auto d = [this](const QString& s) {
            return s.isEmpty() ? QVariant()
                               : QVariant(QDate::fromString(s.size() == 5 ? QStringLiteral("%1-%2").arg(year).arg(s) : s,
                                                            Qt::ISODate));
        };
        run("insert into tbl_cap_erprwo (tplant, customer, j_no, flag6, qty, ddt, t3dt, at3dt, bt3dt, fwdt, sah, dtyr, "
            "at3yr, bt3yr) "
            "values (:x10, :x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, :x9, 0.3, extract(year from cast(:x5 as date)), "
            "extract(year from cast(:x7 as date)), extract(year from cast(:x8 as date)))",
            {cust, cust + QStringLiteral("0001"), flag6, qty, d(ddt), d(t3dt), d(at3dt.isEmpty() ? t3dt : at3dt),
             d(bt3dt), d(fwdt), plant});
    }

    void zq()
    {
        customer("ZQ", "ZQX1", "C");
        customer("ZQ", "ZQY1", "C");
        customer("ZQ", "ZQZ1", "D");
        run("update cust_exfty set fcust = 'X-ONE' where pgrp = 'ZQX1'");
        proj("ZQX1", "B", 3, 1000);
        proj("ZQY1", "B", 3, 500);
        proj("ZQZ1", "B", 3, 400, 1, 40, 2);
        order("ZQX1", "B", 1200, "03-10", "02-20", "02-17", "01-20");
        order("ZQY1", "B", 100, "03-12", "02-25", "02-22", "02-01");
        // must not count: not projected (sel 0, sel null), another year
        proj("ZQX1", "U", 3, 800, 0);
        proj("ZQY1", "K", 3, 800, QVariant());
        proj("ZQX1", "B", 3, 800, 1, 0, 0, year - 1);
        const QString before = QString::number(year - 1);
        order("ZQX1", "B", 700, before + "-03-10", before + "-02-20", before + "-02-17", before + "-01-20");
    }

    int year = 2031;                     // of the rows
    QString plant = QStringLiteral("ZQ");

    // Runs one build; its stamp.
    QDateTime build(const QString& code, const QString& division = QString())
    {
        const QDateTime tm(QDate(2031, 5, 1), QTime(10, 0, code.toInt()));
        const QString name = !division.isEmpty()             ? QStringLiteral("buildDivision")
                             : code == QLatin1String("13") ? QStringLiteral("buildFw")
                             : code == QLatin1String("V4") ? QStringLiteral("buildValue")
                                                           : QStringLiteral("build") + code;
        for (const SqlText& t : custsum_sql::texts)
            if (QString::fromUtf8(t.name.data(), qsizetype(t.name.size())) == name)
                run(t.str(), division.isEmpty() ? QVariantList{tm, year, code} : QVariantList{tm, year, code, division});
        return tm;
    }

    // grp|cust1|flag6|sp|ttl|months "mN=q" of the nonzero months, in report order.
    QStringList summary(const QDateTime& tm, const QString& table = QStringLiteral("tbl_cap_custqty"))
    {
        QStringList out;
        for (const QString& r : rows(QStringLiteral("select grp, cust1, flag6, sp, ttl, m1, m2, m3, m4, m5, m6, m7, m8, "
                                                    "m9, m10, m11, m12 from %1 where tm = :x1 "
                                                    "order by grp, cust1, tplant, flag6s, sp")
                                         .arg(table),
                                     {tm})) {
            QStringList c = r.split(QLatin1Char('|'));
            QStringList head = c.mid(0, 5);
            for (int m = 1; m <= 12; ++m)
                if (c[4 + m].toInt() != 0)
                    head << QStringLiteral("m%1=%2").arg(m).arg(c[4 + m]);
            out << head.join(QLatin1Char('|'));
        }
        return out;
    }
};

} // namespace custsumtest
