/*
 * Fills the test database with one fixed week of sewing data whose report figures can be worked
 * out by hand. makeWeek is the entry point: it writes the week calendar and the lines, then the
 * QNs through addQn, their daily rows through ledger, and the order colours last. The rows hang
 * together by shared literals (line and seq, job, colour, style), and sheet_test compares printed
 * text with the sums, so a number changed here has to be recomputed there.
 */
#pragma once
// A hand-worked week (Mon 2026-03-02 to Sun 2026-03-08, plant week 10) of
// plant TS: three QNs sewing in it and one of the same colour sewn later.
//
//   QN  line/seq ws  class  scqty tmu  start  T2     ledger days (planned / output)
//   A   WA1/1    3A  B      300   0.5  02-25  03-04  02-25..27 50/40,45,50; 03-02..04 50/60,55,50
//   B   WA1/2    3A  K      100   0.8  03-05  03-06  03-05 50/40; 03-06 50/30
//   C   WB1/1    3B  U      200   0.4  02-27  03-10  02-27 40/20; 03-06 40/66; 03-09, 03-10 60/-
//   D   WA1/3    3A  B      100   0.5  03-16  03-18  (A's colour, another week)
//
// RWO colours (tbl_sop): A's 500 with 100 on no QN, B's 100, C's 250 with 50 on no QN.
#include "tests/common/reportformtest.h"

#include <QDate>

namespace weekfixture {

inline QDate day(int m, int d) { return QDate(2026, m, d); }
inline const QDate kFirst = day(3, 2), kLast = day(3, 8);

inline void run(const QString& sql, const QVariantList& v = {}) { RunSql(sql, v); }

// acol is bound third although it is a later parameter, and line is bound twice because :x18
// builds ezb, so WA1 gives EWA1. j_no is the job with a P in front, which the tbl_sop rows in
// makeWeek repeat.
inline void addQn(const QString& line, int seq, const QString& ws, const QString& job, const QString& rwo,
                  const QString& fccs, const QString& acol, const QString& style, const QString& flag6, int qty, int scqty,
                  double tmu, const QDate& start, const QDate& t2, const QString& flag3, double zsect)
{
    run("insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, cwo, rwo, fccs, cstyle, "
        "flag6, qty, scqty, tmu, cfksrq, cfwcrq, flag3, quoriniszjs, yzh, ezb, lstrs, trs, asah, awf, esah, ewf, iecls) "
        "values (:x1, :x2, 'SO1', 1, :x3, 'TS', :x4, :x5, :x6, '01', :x7, :x8, :x9, :x10, :x11, :x12, :x13, :x14, :x15, "
        ":x16, :x17, 0, 'E' || :x18, 25, 20, 0.4, 20, 0.1, 4, 'K1')",
        {line, seq, acol, ws, QStringLiteral("P") + job, job, rwo, fccs, style, flag6, qty, scqty, tmu, start, t2, flag3,
         zsect, line});
}

// Numbers the days from 1 in list order. Each date goes into both date1 and dt1, the planned
// pieces into both pqty and prj1, and the output into diff.
inline void ledger(const QString& line, int seq, const QList<std::tuple<QDate, double, double>>& days)
{
    int n = 0;
    for (const auto& [d, p, out] : days)
        run("insert into line_shjs (pline, seq, dseq, flag, date1, dt1, pqty, diff, prj1) "
            "values (:x1, :x2, :x3, '0', :x4, :x5, :x6, :x7, :x8)",
            {line, seq, ++n, d, d, p, out, p});
}

inline void makeWeek()
{
    // The matching clause overwrites a calendar day that is already there instead of adding a
    // second one.
    for (int i = 0; i < 7; ++i)
        run("update or insert into tplant_wk52 (tplant, opt_c, date1, wkno) values ('SL', 1, :x1, 10) "
            "matching (tplant, opt_c, date1)",
            {kFirst.addDays(i)});
    run("insert into tblline (pline, tplant, tshop, lactive) values ('WA1', 'TS', '3A', 1)");
    run("insert into tblline (pline, tplant, tshop, lactive) values ('WB1', 'TS', '3B', 1)");
    addQn("WA1", 1, "3A", "WOA", "RA", "A1", "01", "STA", "B1", 500, 300, 0.5, day(2, 25), day(3, 4), "x", 150);
    addQn("WA1", 2, "3A", "WOB", "RB", "B1", "02", "STB", "K1", 100, 100, 0.8, day(3, 5), day(3, 6), "1", 50);
    addQn("WB1", 1, "3B", "WOC", "RC", "C1", "03", "STC", "U1", 250, 200, 0.4, day(2, 27), day(3, 10), "2s", 80);
    addQn("WA1", 3, "3A", "WOA", "RA", "A2", "01", "STA", "B1", 500, 100, 0.5, day(3, 16), day(3, 18), "", 50);
    run("update tblshedule set cplan = :x1, at3 = :x2, pf_ksrq = :x3, pf_wcrq = :x4, e_ksrq = :x5, e_wcrq1 = :x6 "
        "where pline = 'WA1' and seq = 1",
        {day(2, 20), day(3, 6), day(2, 23), day(2, 24), day(2, 26), day(3, 5)});
    run("update tblshedule set tzlcrq = :x1 where pline = 'WA1' and seq = 2", {day(3, 7)});
    // Style STA and class K1 match the cstyle of A and the iecls that addQn writes. In attachment
    // 1, 0.2 + 0.1 from here against A's tmu 0.5 + esah 0.1 gives the expected shares 33.33 and
    // 66.67.
    run("insert into ppc_zygx (cstyle, cls, cls1, ct, ct_wf, bd, bd_wf, a_mc, sp_mc) "
        "values ('STA', 'K1', '1', 0.2, 10, 0.1, 5, 18, 3)");
    // A's planned days add up to its 300 pieces. Before the week it made 135 of 150, so the sheet
    // expects 150 + 15 = 165 for the week, and the output 60 + 55 + 50 meets it exactly.
    ledger("WA1", 1, {{day(2, 25), 50, 40}, {day(2, 26), 50, 45}, {day(2, 27), 50, 50},
                      {day(3, 2), 50, 60}, {day(3, 3), 50, 55}, {day(3, 4), 50, 50}});
    ledger("WA1", 2, {{day(3, 5), 50, 40}, {day(3, 6), 50, 30}});
    ledger("WB1", 1, {{day(2, 27), 40, 20}, {day(3, 6), 40, 66}, {day(3, 9), 60, 0}, {day(3, 10), 60, 0}});
    // The last text is qty:rqty. For WOA, 500 - 300 (A) - 100 (D) leaves 100; for WOC, 250 - 200
    // leaves 50.
    const char* const sop[][5] = {{"PWOA", "WOA", "RA", "01", "500:100"}, {"PWOB", "WOB", "RB", "02", "100:0"},
                                  {"PWOC", "WOC", "RC", "03", "250:50"}};
    for (const auto& s : sop) {
        const QStringList q = QString::fromLatin1(s[4]).split(':');
        run("insert into tbl_sop (sopno, ordline, j_no, j2_job, rwo, acol, qty, rqty) values ('SO1', 1, :x1, :x2, :x3, :x4, "
            ":x5, :x6)",
            {QString::fromLatin1(s[0]), QString::fromLatin1(s[1]), QString::fromLatin1(s[2]), QString::fromLatin1(s[3]),
             q[0].toInt(), q[1].toInt()});
    }
}

} // namespace weekfixture
