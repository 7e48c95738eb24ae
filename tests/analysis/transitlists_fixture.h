#pragma once
// The BAR fixture of the transit lists: QNs of customer BARX (and a few of
// BARY and of plant KB that must not count) in 2031, their transit ledger
// size lines with stage totals, complete flags and dated rounds.
#include "tests/analysis/analysisformtest.h"

#include "platform/data/clientdataset.h"

#include <QDate>

namespace transitlists_fixture {

const QDate kDay(2031, 3, 10);

struct Qn {
    const char* pline;
    int seq;
    const char* plant;
    const char* jno;
    const char* wo;
    const char* col;
    const char* rwo;
    int scqty;
    QDate t3;        // tzlcrq
    QDate at3;
    double tmu = 0.5;
    int closed = 0;  // yzh
};

// One size line: quantities picked, T1, served, AQL, sewn, T2, T3 (carton
// packed), ex-factory and invoiced, the complete flags in flow order picked,
// T1, sewn, T2, T3, ex-factory, invoiced ("1101000"), the latest invoice and
// ex-factory round dates.
struct SizeLine {
    const char* pline;
    int seq;
    int did;
    int pqty;
    int q[9];
    const char* flags;
    QDate inv;
    QDate exf;
};

class TransitListTest : public AnalysisFormTest {
protected:
    static void qn(const Qn& q)
    {
        RunSql("insert into tblshedule (pline, seq, sopno, ordline, tplant, j_no, j2_job, acol, rwo, cstyle, flag6, scqty, "
               "yzh, tzlcrq, at3, tmu, plan_date, xc3, cfksrq) values (:x1, :x2, 'SOP', 1, :x3, :x4, :x5, :x6, :x7, :x8, "
               "'B1', :x9, :x10, :x11, :x12, :x13, :x14, 10, :x14)",
               {QString::fromLatin1(q.pline), q.seq, QString::fromLatin1(q.plant), QString::fromLatin1(q.jno),
                QString::fromLatin1(q.wo), QString::fromLatin1(q.col), QString::fromLatin1(q.rwo),
                QStringLiteral("ST-") + QString::fromLatin1(q.wo), q.scqty, q.closed, q.t3.isValid() ? QVariant(q.t3) : QVariant(),
                q.at3.isValid() ? QVariant(q.at3) : QVariant(), q.tmu, kDay.addDays(-40)});
    }
    static void size(const SizeLine& s)
    {
        const QVariant v = SqlValue("select j_no || '|' || j2_job || '|' || acol || '|' || rwo from tblshedule "
                                    "where pline = :x1 and seq = :x2",
                                    {QString::fromLatin1(s.pline), s.seq});
        const QStringList k = v.toString().split(QLatin1Char('|'));
        QVariantList values = {QString::fromLatin1(s.pline), s.seq, k.value(0), k.value(1), k.value(2), k.value(3), s.did,
                               s.pqty};
        for (int x : s.q) values << x;
        for (int i = 0; i < 7; ++i) values << (s.flags[i] == '1' ? 1 : 0);
        values << (s.inv.isValid() ? QVariant(s.inv) : QVariant()) << (s.exf.isValid() ? QVariant(s.exf) : QVariant());
        RunSql("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, acol, rwo, did, psiz, pqty, tqty, ttqty, t1b, "
               "taql, tsqty, tpqty, tfqty, teqty, tiqty, cmp, cmp1, cmps, cmp2, cmp3, cmp4, cmpi, idt1, ted1) "
               "values (:x1, :x2, :x3, 1, :x4, :x5, :x6, :x7, 'S' || cast(:x7 as varchar(3)), :x8, :x9, :x10, :x11, :x12, :x13, :x14, :x15, "
               ":x16, :x17, :x18, :x19, :x20, :x21, :x22, :x23, :x24, :x25, :x26)",
               values);
    }
    // Every row of a select, its columns joined by blanks.
    static QStringList lines(const QString& sql, const QVariantList& values = {})
    {
        ClientDataSet q;
        q.OpenWith(sql, values);
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList r;
            for (int i = 0; i < q.FieldCount(); ++i) r << q.Fields(i)->AsString();
            out << r.join(QLatin1Char(' '));
        }
        return out;
    }
};

} // namespace transitlists_fixture
