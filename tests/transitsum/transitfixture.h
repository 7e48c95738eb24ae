#pragma once
// Three QNs of two customers with their ledger totals, transit rounds and
// sewn rows; the daily ledger rows of the sewing lines.
#include "tests/common/testdb.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>

namespace transitsum_test {

inline QDate d27(int m, int d) { return QDate(2027, m, d); }

struct TransitRows {
    static void run(const QString& sql, const QVariantList& values = {}) { RunSql(sql, values); }
    static QVariant value(const QString& sql, const QVariantList& values = {}) { return SqlValue(sql, values); }
    static QVariant noDate() { return QVariant(QMetaType(QMetaType::QDate)); }

    static void qn(const QString& line, int seq, const QString& plant, const QString& shop, const QString& jno,
                   const QString& job, const QString& acol, const QDate& start, const QDate& exfty, int yzh,
                   const QString& flag3)
    {
        run("insert into tblshedule (pline, seq, sopno, ordline, tplant, tshop, j_no, j2_job, rwo, acol, cstyle, artno, "
            "flag6, fccs, scqty, tmu, cfksrq, cfwcrq, yqlcrq, yzh, flag3) values (:x1, :x2, 'SO1', 1, :x3, :x4, :x5, :x6, "
            "'1/1', :x7, :x8, :x9, 'B1', '1/1', 0, 0.25, :x10, :x11, :x12, :x13, :x14)",
            {line, seq, plant, shop, jno, job, acol, QStringLiteral("CS-") + job, QStringLiteral("ART-") + job, start,
             start.addDays(10), QDateTime(exfty, QTime(8, 0)), yzh, flag3});
    }
    // A size line with its stage totals; the sewn total stands in its sewn row too.
    static void size(const QString& line, int seq, int did, const QString& psiz, int pqty, int tqty, int ttqty, int sewn,
                     int tpqty, int tfqty, int teqty, int tiqty = 0, int taql = 0)
    {
        run("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, psiz, qty, pqty, tqty, ttqty, tsqty, "
            "taql, tpqty, tfqty, teqty, tiqty, tip) select pline, seq, j_no, 1, j2_job, rwo, acol, :x3, :x4, :x5, :x5, :x6, "
            ":x7, :x8, :x12, :x9, :x10, :x11, :x13, :x9 from tblshedule where pline = :x1 and seq = :x2",
            {line, seq, did, psiz, pqty, tqty, ttqty, sewn, tpqty, tfqty, teqty, taql, tiqty});
        run("insert into tbl_lwo_sew (pline, seq, j_no, j2_job, rwo, acol, did, psiz, qty, pqty, tqty, ttqty, aq1, tsqty, cmps) "
            "select pline, seq, j_no, j2_job, rwo, acol, did, psiz, qty, pqty, tqty, ttqty, :x4, :x4, 0 from tbl_lwo "
            "where pline = :x1 and seq = :x2 and did = :x3",
            {line, seq, did, sewn});
        run("update tblshedule set scqty = coalesce(scqty, 0) + :x3 where pline = :x1 and seq = :x2", {line, seq, pqty});
    }
    // Round n of a stage ("tq"/"tdt", "ttq"/"ttd", "pq"/"pdt", "eq"/"ted") on one size line; no date: QN-wide from others.
    static void round(const QString& line, int seq, int did, const char* q, const char* dt, int n, int qty,
                      const QDate& day = {})
    {
        run(QStringLiteral("update tbl_lwo set %1%3 = :x1, %2%3 = :x2 where pline = :x3 and seq = :x4 and did = :x5")
                .arg(QLatin1String(q), QLatin1String(dt))
                .arg(n),
            {qty, day.isValid() ? QVariant(day) : noDate(), line, seq, did});
    }
    // A daily ledger row of a QN.
    static void ledgerDay(const QString& line, int seq, int dseq, const QDate& day, double diff, double diffSp,
                          const char* flag = "0", double xjs = 20, double eff1 = 80, double csect = 10)
    {
        run("insert into line_shjs (pline, seq, dseq, flag, tplant, tshop, j_no, j2_job, rwo, acol, cstyle, fccs, dt1, "
            "diff, diff_sp, xjs, eff1, csect, eot, eff2, eff2_sp, lstr, ewf, sjrs, sjrs3, trs, sgt, gzw, sjyc) "
            "select pline, seq, :x3, :x4, tplant, tshop, j_no, j2_job, rwo, acol, cstyle, fccs, :x5, :x6, :x7, :x8, :x9, "
            ":x10, 10, 70, 65, 30, 4, 28, 3, 25, 2, 26, 24 from tblshedule where pline = :x1 and seq = :x2",
            {line, seq, dseq, QString::fromLatin1(flag), day, diff, diffSp, xjs, eff1, csect});
    }

    // The three QNs of the transit summary: AAAA (two open QNs, workshop 3A) and
    // BBBB (one shipped QN, workshop 3B), with their T2 and ex-factory rounds.
    static void threeQns()
    {
        qn("T001A", 1, "SL", "3A", "AAAA0001", "W100001", "01", d27(3, 2), d27(4, 10), 0, "3s");
        size("T001A", 1, 1, "34B", 60, 60, 55, 50, 40, 30, 20, 10);
        size("T001A", 1, 2, "36B", 40, 40, 40, 35, 30, 20, 10, 0);
        qn("T001A", 2, "SL", "3A", "AAAA0001", "W100002", "02", d27(3, 20), d27(5, 10), 0, "3s");
        size("T001A", 2, 1, "34B", 50, 50, 50, 45, 45, 40, 40);
        qn("T002B", 1, "SL", "3B", "BBBB0002", "W200001", "01", d27(4, 5), d27(4, 20), 1, "x");
        size("T002B", 1, 1, "34B", 80, 80, 80, 80, 80, 80, 80);
        // T2 rounds: QN 1 in January and February, QN 2 in March, the shipped QN in January.
        round("T001A", 1, 1, "pq", "pdt", 1, 40, d27(1, 15));
        round("T001A", 1, 2, "pq", "pdt", 2, 30, d27(2, 10));
        round("T001A", 2, 1, "pq", "pdt", 1, 45, d27(3, 3));
        round("T002B", 1, 1, "pq", "pdt", 1, 80, d27(1, 20));
        // Ex-factory rounds.
        round("T001A", 1, 1, "eq", "ted", 1, 20, d27(2, 20));
        round("T001A", 1, 2, "eq", "ted", 2, 10, d27(3, 5));
        round("T001A", 2, 1, "eq", "ted", 1, 40, d27(3, 25));
        round("T002B", 1, 1, "eq", "ted", 1, 80, d27(1, 28));
    }
};

} // namespace transitsum_test
