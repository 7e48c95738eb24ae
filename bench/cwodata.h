#pragma once
// CWO rows of a benchmark: `rowsEach` rows for each customer ZB01..ZBnn of
// plant SL, products B, K, U in turn over the year, every third at an earlier
// aT3; the copy completed as after a sync.
#include "bench/benchdb.h"

#include "app/capacity/capacityopen.h"

#include <benchmark/benchmark.h>

#include <QSqlRecord>

inline void BenchMakeCwoRows(int customers, int rowsEach, int year)
{
    BenchRun(QStringLiteral(
        "execute block as declare c integer = 0; declare i integer; declare d date; begin "
        "while (c < %1) do begin c = c + 1; i = 0; while (i < %2) do begin i = i + 1; "
        "d = dateadd(mod(i * 7 + c, 360) day to date '%3-01-03'); "
        "insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, artno, flag6, qty, ddt, t3dt, at3dt, sah, j2_job, acol, "
        "rwo, ordline, rwo_cfm) values ('SL', 'ZB' || lpad(:c, 2, '0'), 'ZB' || lpad(:c, 2, '0') || lpad(:i, 4, '0'), "
        "'CS' || mod(:i, 37), 'A1', substring('BKU' from mod(:i, 3) + 1 for 1) || '1', 10 + mod(:i, 90), :d, "
        "dateadd(-5 day to :d), iif(mod(:i, 3) = 0, dateadd(-12 day to :d), dateadd(-5 day to :d)), 0.25 + mod(:i, 5) * 0.05, "
        "'W' || mod(:i, 53), 'BLK', '1/1', 1, 1); end end end")
                 .arg(customers)
                 .arg(rowsEach)
                 .arg(year));
    BenchRun(QStringLiteral("execute procedure sp_cap_upderprwo"));
}

// The bare side of a CWO detail list: its list query walked with a prepared
// forward-only query (every column read, quantities summed) and its count
// query, both with the opening's values bound in text order (plant,
// customer, product code, the two dates). Ends the program unless the walk
// gives `lines` lines.
inline void BenchBareCwoList(const CwoDetailOpening& o, int lines)
{
    QSqlQuery q(Databases::scheduling());
    q.setForwardOnly(true);
    QString list = o.listText;
    QString count = o.countText;
    for (int i = 8; i >= 1; --i) {
        list.replace(QStringLiteral(":x%1").arg(i), QStringLiteral("?"));
        count.replace(QStringLiteral(":x%1").arg(i), QStringLiteral("?"));
    }
    const QVariantList values{o.values[0], o.values[1], o.values[2], o.values[4], o.values[5]};
    q.prepare(list);
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    if (!q.exec())
        qFatal("list");
    const int cols = q.record().count();
    int n = 0;
    qint64 qty = 0;
    while (q.next()) {
        for (int c = 0; c < cols; ++c)
            benchmark::DoNotOptimize(q.value(c));
        qty += q.value(QStringLiteral("qty")).toLongLong();
        ++n;
    }
    QSqlQuery c(Databases::scheduling());
    c.prepare(count);
    for (int i = 0; i < values.size(); ++i)
        c.bindValue(i, values[i]);
    if (!c.exec() || !c.next() || n != lines)
        qFatal("count");
    benchmark::DoNotOptimize(qty);
}
