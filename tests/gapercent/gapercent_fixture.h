#pragma once
// GAI % and opt perf, the same-style comparison, the productivity efficiency
// charts and the factory performance matrix on a fresh database: lines, 850
// ledger rows and line days of 2030 (no demo row is there), the forms opened
// through the analysis hub's openers and driven by clicks.
#include "tests/gai/lineeff_fixture.h"

#include "app/analysis/analysisopen.h"

#include <QDateTime>

namespace gapercenttest {
using namespace lineefftest;

inline const QDate kDay1(2030, 5, 6), kDay2(2030, 5, 7), kDay3(2030, 5, 8);

// One 850 ledger day of a QN: goal D_SECT, NoT output, chase output (the
// output with CsT is their sum), net and CsT sections, pieces per section,
// default and opt perf efficiency.
struct Day {
    double goal, qn, qc, c, o, r, eff1, eff2;
};

class GaPercentTest : public LineEffTest {
protected:
    // A 850 day of a QN on a line; cols add or override columns.
    static void day(const QString& pline, int seq, int dseq, const QDate& d, const Day& v, const QVariantMap& cols = {})
    {
        QVariantMap m{{"d_sect", v.goal}, {"aqty_sp", v.qn}, {"aqty1_sp", v.qc}, {"diff_sp", v.qn + v.qc},
                      {"csect_sp", v.c},  {"ceot_sp", v.o},  {"alxjs", v.r},     {"eff1", v.eff1},
                      {"eff2_sp", v.eff2}, {"j_no", "BAR0001"}, {"flag6", "B1"}};
        for (auto it = cols.constBegin(); it != cols.constEnd(); ++it) m[it.key()] = it.value();
        row(pline, seq, dseq, d, m);
    }
    // A line day of the calendar: on-line time ttl, default sections n (normal).
    static void lineDay(const QString& pline, const QDate& d, double ttl, double n, int wkno = 19)
    {
        run("insert into week52 (line, date1, wkno, tplant, tshop, ttl, sectt, sectt1, sectc, lactive) "
            "select pline, :x2, :x3, tplant, tshop, :x4, :x5, 0, 0, 1 from tblline where pline = :x1",
            {pline, d, wkno, ttl, n});
    }
    static void qn(const QString& pline, int seq, const QString& jno, const QString& style, int qty, const QDate& start,
                   const QString& flag3 = QString())
    {
        run("insert into tblshedule (pline, seq, sopno, ordline, acol, j_no, tplant, tshop, cstyle, flag6, cfksrq, cfwcrq, "
            "scqty, flag3, yzh) select pline, :x2, 'SO1', 1, 'A1', :x3, tplant, tshop, :x4, 'B1', :x5, :x5, :x6, :x7, 0 "
            "from tblline where pline = :x1",
            {pline, seq, jno, style, start, qty, flag3});
    }
    static QDateTime stamp(int n = 0) { return QDateTime(QDate(2030, 6, 1), QTime(10, 0, n)); }

    // The rows of a run as "unit figures": unit columns and the five figures with their ranks.
    static QStringList rows(const QDateTime& tm, const QString& where)
    {
        QStringList out;
        QSqlQuery q(Databases::scheduling());
        q.prepare("select cust, flag60, tplant, tshop, pline, pqty, qty1, aqty, qty2, diff, rk1, rk2 from tbl_gapercent "
                  "where tm = ? and " + where + " order by knd, cust, flag60, tplant, tshop, pline");
        q.addBindValue(tm);
        q.exec();
        while (q.next()) {
            QStringList f;
            for (int i = 0; i < 5; ++i) f << (q.value(i).isNull() ? QStringLiteral("-") : q.value(i).toString());
            for (int i = 5; i < 10; ++i) f << QString::number(q.value(i).toDouble(), 'f', 2);
            f << q.value(10).toString() << q.value(11).toString();
            out << f.join(' ');
        }
        return out;
    }
};

} // namespace gapercenttest
