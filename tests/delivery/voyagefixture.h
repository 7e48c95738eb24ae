#pragma once
// Manifests of notice 1 "K-A" over the three-QN RWO of the notice fixture:
// the notice types S 100 and M 40, its manifests carry them, and ex-factory
// rounds of the first slot QN (TL02 / QN-102) name notice and manifest.
#include "tests/delivery/kestoform.h"

#include <QDate>

namespace voyagetest {

template <class Base>
class VoyageBase : public Base {
protected:
    using Base::run;
    using Base::value;
    using Base::num;
    using Base::typed;
    using Base::generate;
    using Base::threeQns;
    void SetUp() override
    {
        Base::SetUp();
        for (const char* t : {"tbl_kesto_pack", "tbl_kesto_voyage_d", "tbl_kesto_voyage_h", "tbl_kesto_voyage_rwo",
                              "tbl_kesto_custpoqty", "tbl_kesto_voyage_ver", "tbl_kesto_notepad"})
            run(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        threeQns();
        run("update tbl_kesto_m set exfty = '2026-12-10', wk = 50, cust = 'CUS1', customer = 'CUSONE' where seq = 1");
        generate(1);
        typed(1, "S", 100);
        typed(1, "M", 40);
        generate(1);
        run("execute procedure sp_kesto_updrwosqty(1)");
    }
    void newVoyage(int seq, int n) { run("execute procedure sp_kesto_newvoyage(:x1, :x2)", {seq, n}); }
    // Round n of a QN's size row (line, did): quantity, date, notice, manifest.
    void round(const QString& line, int did, int n, int q, const QString& date, const QString& kesto,
               const QString& voyn)
    {
        run(QStringLiteral("update tbl_lwo set eq%1 = :x1, ted%1 = :x2, ekesto%1 = :x3, bcn%1 = :x4 "
                           "where pline = :x5 and seq = 1 and did = :x6")
                .arg(n),
            {q, QDate::fromString(date, Qt::ISODate), kesto, voyn, line, did});
    }
    QVariant mnfCol(int seq1, const QString& psiz, const QString& col)
    {
        return value(QStringLiteral("select %1 from tbl_kesto_voyage_d where seq = 1 and seq1 = :x1 and psiz = :x2")
                         .arg(col),
                     {seq1, psiz});
    }
    // Every manifest row of the notice as text, to show that a re-run changes nothing.
    QString snapshot()
    {
        QStringList rows;
        const QStringList sqls = {
            "select seq1 || '|' || coalesce(voyn, '') || '|' || coalesce(ver, '') || '|' || coalesce(status, '') || '|' "
            "|| coalesce(upd_no, -1) from tbl_kesto_voyage_m where seq = 1 order by seq1",
            "select seq1 || '|' || dseq || '|' || coalesce(qty, -1) || '|' || coalesce(sqty, -1) "
            "from tbl_kesto_voyage_rwo where seq = 1 order by seq1, dseq",
            "select seq1 || '|' || psiz || '|' || coalesce(sqty, -1) || '|' || coalesce(q1t4qty, -1) || '|' || "
            "coalesce(q2t4qty, -1) || '|' || coalesce(shpd, -1) || '|' || coalesce(diff, -1) || '|' || "
            "coalesce(osqty, -1) || '|' || coalesce(q1qty, -1) from tbl_kesto_voyage_d where seq = 1 order by seq1, did",
            "select seq1 || '|' || dseq || '|' || coalesce(custpo, '') || '|' || coalesce(qty, -1) || '|' || "
            "coalesce(sqty, -1) || '|' || coalesce(t4qty, -1) || '|' || coalesce(bal, -1) || '|' || coalesce(box, -1) "
            "from tbl_kesto_pack where seq = 1 order by seq1, dseq",
        };
        for (const QString& s : sqls) {
            ClientDataSet ds;
            ds.OpenWith(s);
            for (ds.First(); !ds.Eof(); ds.Next())
                rows << ds.Fields(0)->AsString();
        }
        return rows.join(QLatin1Char('\n'));
    }
};

using VoyageTest = VoyageBase<kestotest::KestoTest>;
using VoyageFormBase = VoyageBase<kestotest::KestoFormTest>;

} // namespace voyagetest
