#pragma once
// QNs and ledger days of hand-worked cases for the standard-hours engine.
#include "tests/common/testdb.h"

#include <QDate>
#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariantMap>

namespace sahfix {

// The rows of a select, each by its lower-case column names.
inline QList<QVariantMap> selectRows(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString() << "\n" << sql.toStdString();
    QList<QVariantMap> out;
    while (q.next()) {
        QVariantMap m;
        for (int i = 0; i < q.record().count(); ++i)
            m.insert(q.record().fieldName(i).toLower(), q.value(i));
        out.append(m);
    }
    return out;
}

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

// A ledger day of goal achievement only (no sewn pieces for the stage figures).
inline QString gaiDay(const Qn& q, int dseq, const char* day, double goal, double notOut, double cstOut,
                      const char* flag = "0")
{
    return QStringLiteral("insert into line_shjs (pline, seq, dseq, flag, tplant, j_no, flag6, dt1, pqty, aqty, diff) "
                          "values ('%1', %2, %3, '%4', '%5', '%6', '%7', '%8', %9, %10, %11)")
        .arg(q.pline).arg(q.seq).arg(dseq).arg(QLatin1String(flag), q.plant, q.j_no, q.flag6, QLatin1String(day))
        .arg(goal).arg(notOut).arg(cstOut);
}

// Two plants in March 2026. ALFA in SL: finished, LB3 0.3125, LB4 0.390625,
// LB6 0.4, LB6 (WFC) 0.44 on 1000 pieces; ALFA in KB: started, LB5 0.5, LB5
// (WFC) 0.625 on 400 of 3000; BETA in SL: finished, GSD 0.3, LB6 0.4 on 500 of
// 3000; ALFA knickers in GG, not started; one QN after the period. With
// `gai`, ALFA's goal days: SL 400 + 600, NoT 380 + 540, CsT 400 + 560; KB
// 500, 450, 500.
struct TwoPlants {
    Qn sl, kb;
};
template <class Exec>
TwoPlants twoPlants(Exec exec, bool gai)
{
    TwoPlants t;
    Qn& a = t.sl;
    a.pline = QStringLiteral("T001U"); a.seq = 901; a.j_no = QStringLiteral("ALFA0001"); a.plant = QStringLiteral("SL");
    a.artno = QStringLiteral("AL100-B-01-A-S"); a.flag3 = QStringLiteral("x"); a.scqty = 1000;
    exec(insertQn(a));
    exec(insertDay(a.pline, a.seq, 1, 20, 500, 22));
    exec(insertDay(a.pline, a.seq, 2, 20, 500, 22));
    Qn& b = t.kb;
    b = a;
    b.pline = QStringLiteral("T101K"); b.seq = 902; b.plant = QStringLiteral("KB"); b.flag3.clear(); b.scqty = 3000;
    b.j_no = QStringLiteral("ALFA0002");
    exec(insertQn(b));
    exec(insertDay(b.pline, b.seq, 1, 20, 400, 25));
    Qn c = a;
    c.seq = 903; c.j_no = QStringLiteral("BETA0001"); c.scqty = 3000; c.tmu = 0.3;
    exec(insertQn(c));
    exec(insertDay(c.pline, c.seq, 1, 20, 500, 20));
    Qn d = a;
    d.pline = QStringLiteral("T201G"); d.seq = 904; d.plant = QStringLiteral("GG"); d.flag6 = QStringLiteral("K2");
    d.flag3.clear(); d.scqty = 500;
    exec(insertQn(d));
    Qn e = a;
    e.seq = 905; e.pd4 = QStringLiteral("2026-04-02");
    exec(insertQn(e));
    exec(QStringLiteral("insert into cust_exfty (seq, cust, act, fcust, pgrp, lst2, tplant, pmth) values "
                        "(9001, 'ALFA1', 1, 'ALFA LTD', 'ALFA', 'A', 'SL', 'M1')"));
    if (gai) {
        exec(gaiDay(a, 51, "2026-03-02", 400, 380, 400));
        exec(gaiDay(a, 52, "2026-03-03", 600, 540, 560));
        exec(gaiDay(b, 51, "2026-03-02", 500, 450, 500));
    }
    return t;
}

} // namespace sahfix
