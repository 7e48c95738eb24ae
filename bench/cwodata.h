#pragma once
// CWO rows of a benchmark: `rowsEach` rows for each customer ZB01..ZBnn of
// plant SL, products B, K, U in turn over the year, every third at an earlier
// aT3; the copy completed as after a sync.
#include "bench/benchdb.h"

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
