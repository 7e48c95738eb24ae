#pragma once
// QNs and ledger days of hand-worked cases for the standard-hours engine.
#include "tests/common/testdb.h"

#include <QDate>
#include <QSqlQuery>
#include <QString>

namespace sahfix {

struct Qn {
    QString pline, j_no, plant, artno, cstyle, flag6 = QStringLiteral("B1");
    int seq = 1, scqty = 1000;
    double tmu = 0.2, asah = 0.25, tbu = 80, ysjhl = 80, awf = 20, sjrs_a = 0, ysdx = 3;
    QString pd4 = QStringLiteral("2026-03-10"), flag3;
    int yzh = 0;
    QString j2_job = QStringLiteral("W1"), rwo = QStringLiteral("1/1"), acol = QStringLiteral("01");
};

inline QString insertQn(const Qn& q)
{
    return QStringLiteral(
               "insert into tblshedule (pline, seq, tplant, sopno, ordline, j_no, j2_job, rwo, acol, artno, cstyle, "
               "flag6, scqty, tmu, asah, tbu, ysjhl, awf, sjrs_a, ysdx, pd4, flag3, yzh, cfksrq) values ('%1', %2, '%3', "
               "'SO1', 1, '%4', '%5', '%6', '%7', '%8', '%9', '%10', %11, %12, %13, %14, %15, %16, %17, %18, '%19', "
               "'%20', %21, '%19')")
        .arg(q.pline).arg(q.seq).arg(q.plant, q.j_no, q.j2_job, q.rwo, q.acol, q.artno, q.cstyle, q.flag6)
        .arg(q.scqty).arg(q.tmu).arg(q.asah).arg(q.tbu).arg(q.ysjhl).arg(q.awf).arg(q.sjrs_a).arg(q.ysdx)
        .arg(q.pd4, q.flag3).arg(q.yzh);
}

// One day of the QN's ledger: sections, pieces (diff_sp), actual workforce.
inline QString insertDay(const QString& pline, int seq, int dseq, double sect, double pieces, double alrs,
                         const QString& flag = QStringLiteral("0"))
{
    return QStringLiteral("insert into line_shjs (pline, seq, dseq, flag, csect_sp, diff_sp, alrs) values "
                          "('%1', %2, %3, '%4', %5, %6, %7)")
        .arg(pline).arg(seq).arg(dseq).arg(flag).arg(sect).arg(pieces).arg(alrs);
}

inline QString insertSize(const QString& j_no, int did, const QString& sopno, const QString& acol, const QString& siz,
                          const QString& cup, int qty, const QString& job = QStringLiteral("W1"))
{
    return QStringLiteral("insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty) "
                          "values ('%1', '%2', 1, '%7', '1/1', '%3', %4, '%5', '%6', %8)")
        .arg(j_no, sopno, acol).arg(did).arg(cup, siz, job).arg(qty);
}

} // namespace sahfix
