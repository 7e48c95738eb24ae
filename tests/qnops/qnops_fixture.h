#pragma once
// One RWO colour on line TQN1: QN 1 (500 pieces, "1/2", with a ledger of three
// sizes, daily rows, status, notes, halt note and sewing days) and QN 2 (100
// pieces, "2/2"), its waiting line (rid 7, 100 pieces waiting), and the empty
// line TQN2 at 80 %.
#include "tests/board/qnfixture.h"

#include <QDateTime>
#include <map>
#include <tuple>

namespace qnops_tests {

// The tables that hold rows of one QN by its line and sequence, with the
// column of the sequence ("seq", the notes "pseq").
inline std::vector<std::pair<QString, QString>> qnKeyedTables()
{
    std::vector<std::pair<QString, QString>> out;
    ClientDataSet q;
    q.OpenWith("select trim(t.tbl) from sp_qn_key_tables t "
               "where exists (select 1 from rdb$relations r where r.rdb$relation_name = t.tbl)");
    for (q.First(); !q.Eof(); q.Next()) out.emplace_back(q.Fields(0)->AsString(), QStringLiteral("seq"));
    out.emplace_back(QStringLiteral("TBL_LWO_SEWDT"), QStringLiteral("seq"));
    out.emplace_back(QStringLiteral("TBL_NOTEPAD"), QStringLiteral("pseq"));
    return out;
}

class QnOpsRows : public qntest::QnRows {
public:
    static void makeColour()
    {
        run("insert into tblline (pline, tplant, tshop, lactive, ysjhl, workero) values ('TQN1', 'SL', '3A', 1, 85, 30)");
        run("insert into tblline (pline, tplant, tshop, lactive, ysjhl, workero) values ('TQN2', 'SL', '3B', 1, 80, 40)");
        for (int seq : {1, 2}) {
            run("insert into tblshedule (pline, seq, sopno, ordline, j_no, j2_job, rwo, acol, rid, tplant, tshop, cstyle, "
                "flag6, scqty, qty, awf, asah, trs, lstrs, tmu, ysjhl, fyl, yzh, fccs, lflag, ewf, esah, mantbl, yqlcrq, "
                "cfksrq) values ('TQN1', :x1, 'SO1', 1, 'CUS1P1', 'W1', '1/1', '01', 7, 'SL', '3A', 'STY1', 'B1', :x2, "
                ":x2, 20, 5, 20, 0, 0.5, 85, 1, 0, :x3, :x4, 0, 0, 0, timestamp '2027-03-01 00:00:00', :x5)",
                {seq, seq == 1 ? 500 : 100, seq == 1 ? "1/2" : "2/2", seq == 1 ? "!3" : "4",
                 QDate(2027, 3, seq)});
        }
        const int sizes[][2] = {{1, 300}, {2, 200}, {3, 100}};
        for (auto [did, qty] : sizes)
            run("insert into tbl_rwo_size (j_no, ordline, j2_job, acol, rwo, did, cup, siz, qty) "
                "values ('CUS1P1', 1, 'W1', '01', '1/1', :x1, '', :x2, :x3)",
                {did, QString::number(did * 10), qty});
        run("insert into tbl_sop (sopno, ordline, j_no, j2_job, rwo, rid, acol, qty, rqty, flag1) "
            "values ('SO1', 1, 'CUS1P1', 'W1', '1/1', 7, '01', 700, 100, '0')");
        for (int seq : {1, 2}) run("execute procedure sp_tbllwo('TQN1', :x1)", {seq});
        // QN 1: picked, T1 and sewn per size.
        const int stages[][4] = {{1, 200, 100, 50}, {2, 100, 60, 30}, {3, 50, 20, 10}};
        for (auto [did, t, tt, s] : stages)
            run("update tbl_lwo set tqty = :x1, ttqty = :x2, tsqty = :x3 where pline = 'TQN1' and seq = 1 and did = :x4",
                {t, tt, s, did});
        run("execute procedure sp_tbllwo_sample('TQN1', 1)");
        for (int d = 1; d <= 2; ++d) {
            run("insert into line_shjs (pline, seq, dseq, flag, diff) values ('TQN1', 1, :x1, '0', 25)", {d});
            run("insert into tbl_lwo_sewdt (pline, seq, tm, dseq, dt) values ('TQN1', 1, timestamp '2027-03-02 08:00:00', "
                ":x1, :x2)", {600 + d, QDate(2027, 3, d)});
        }
        run("insert into tbl_lwo_sew (pline, seq, did, pqty) values ('TQN1', 1, 1, 250)");
        run("insert into tbl_schstatus (pline, seq, sta2) values ('TQN1', 1, 'Active')");
        run("insert into tblmem1 (pline, seq) values ('TQN1', 1)");
        run("insert into tblshedule_stime (pline, seq, usr) values ('TQN1', 1, 'ADMIN')");
        run("insert into qn_calendar (pline, seq, dt1) values ('TQN1', 1, date '2027-03-01')");
        run("insert into tbl_notepad (dt, rm, pline, pseq) values (date '2027-03-01', 'Note of QN 1', 'TQN1', 1)");
        run("insert into tbl_qnhalt_notepad (pline, seq, cutoff) values ('TQN1', 1, 'Sewn')");
    }

    // Σ scqty of the colour's QNs plus its waiting quantity.
    static int colourTotal()
    {
        return value("select (select coalesce(sum(scqty), 0) from tblshedule where j_no = 'CUS1P1' and acol = '01') + "
                     "(select coalesce(sum(rqty), 0) from tbl_sop where j_no = 'CUS1P1' and acol = '01') "
                     "from rdb$database").toInt();
    }
    // Per size "did:Σpqty/Σtqty/Σttqty" over the colour's QNs.
    static QStringList sizeTotals()
    {
        ClientDataSet q;
        q.OpenWith("select did, sum(coalesce(pqty, 0)), sum(coalesce(tqty, 0)), sum(coalesce(ttqty, 0)) from tbl_lwo "
                   "where j_no = 'CUS1P1' and acol = '01' group by did order by did");
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << QString("%1:%2/%3/%4").arg(q.Fields(0)->AsInteger()).arg(q.Fields(1)->AsInteger())
                       .arg(q.Fields(2)->AsInteger()).arg(q.Fields(3)->AsInteger());
        return out;
    }
    // Rows of each QN-keyed table under a key.
    static std::map<QString, int> keyedCounts(const QString& line, int seq)
    {
        std::map<QString, int> out;
        for (const auto& [t, col] : qnKeyedTables())
            out[t] = value(QString("select count(*) from %1 where pline = :x1 and %2 = :x2").arg(t, col), {line, seq}).toInt();
        return out;
    }
    // The size line of a QN as "pqty/tqty/ttqty".
    static QString sizeLine(const QString& line, int seq, int did)
    {
        ClientDataSet q;
        q.OpenWith("select pqty, tqty, ttqty from tbl_lwo where pline = :x1 and seq = :x2 and did = :x3", {line, seq, did});
        if (q.IsEmpty()) return QStringLiteral("-");
        return QString("%1/%2/%3").arg(q.Fields(0)->AsInteger()).arg(q.Fields(1)->AsInteger()).arg(q.Fields(2)->AsInteger());
    }
    static QString fccs(const QString& line, int seq) { return qn(line, seq).value("fccs").toString(); }

    // Gives QN 1 the rows that describe its pieces in the tables beside the
    // ledger: picked and T1 in round 1 (03-01 and 03-02), its cutting data
    // (the picked pieces), sewn rows whose days hold its sewn pieces, entry
    // rows of two types and deduction rows with T1 and sewn deductions.
    static void addDescribingRows()
    {
        run("update tbl_lwo set tq1 = tqty, tdt1 = date '2027-03-01', ttq1 = ttqty, ttd1 = date '2027-03-02', "
            "b_qty = ttqty, t1b = ttqty where pline = 'TQN1' and seq = 1");
        run("insert into tbl_cutplan (pline, seq, psiz, qty, dt) select pline, seq, psiz, tqty, date '2027-03-01' "
            "from tbl_lwo where pline = 'TQN1' and seq = 1");
        run("execute procedure sp_lwo_gensew('TQN1', 1)");
        run("update tbl_lwo_sew set aq1 = decode(did, 1, 50, 2, 30, 10) where pline = 'TQN1' and seq = 1");
        run("execute procedure sp_lwo_gensew('TQN1', 1)");
        for (const char* ty : {"BN", "PF"}) {
            run("execute procedure sp_lwo_genip_new('TQN1', 1, :x1)", {ty});
            run("update tbl_lwo_ip set aq1 = ttqty, taqty = ttqty, adt1 = date '2027-03-02' "
                "where pline = 'TQN1' and seq = 1 and styp = :x1", {ty});
        }
        run("update tbl_lwo_sample set t1_wr = did, t1_ls = 1, s_wr = did, s_sp = 2, aq_wr = 1, t1_kesto1 = 'K1', "
            "t1_kesto2 = 'K2', t1_kesto3 = 'K3', tst_kesto1 = 'K4', tst_dt1 = date '2027-03-04' "
            "where pline = 'TQN1' and seq = 1");
        // Size 2 also has T1 samples in three entries, sewn losses and washing samples.
        run("update tbl_lwo_sample set t1_sp = 40, t1_sp1 = 10, t1_sp2 = 25, t1_sp3 = 5, s_ls = 4, tst_sp = 3, "
            "tst_sp1 = 3 where pline = 'TQN1' and seq = 1 and did = 2");
    }
    // Per table, size and stage the colour's sums: "table did: a/b/..." with
    // the cutting data by size, the sewn rows (QN, picked, T1, sewn), the
    // entry rows per type (QN, picked, T1, entries), the deduction rows'
    // copies (QN, picked) and per stage their deductions and sample entries
    // ("deducted did stage: deducted/entries"); the ledger's picked, T1,
    // served, B workshop and sewn for comparison. Without qnQty the QN
    // quantities are left out (a return lowers them).
    static QStringList describingTotals(bool qnQty = true)
    {
        static const char* const colour =
            " x join tblshedule s on s.pline = x.pline and s.seq = x.seq and s.j_no = 'CUS1P1' and s.acol = '01' ";
        const std::pair<const char*, QString> parts[] = {
            {"cutplan", QString("select x.psiz, sum(coalesce(x.qty, 0)) from tbl_cutplan%1 group by 1 order by 1").arg(colour)},
            {"sew", QString("select x.did, sum(coalesce(x.pqty, 0)), sum(coalesce(x.tqty, 0)), sum(coalesce(x.ttqty, 0)), "
                            "sum(coalesce(x.tsqty, 0)) from tbl_lwo_sew%1 group by 1 order by 1").arg(colour)},
            {"ip", QString("select x.styp || ' ' || x.did, sum(coalesce(x.pqty, 0)), sum(coalesce(x.tqty, 0)), "
                           "sum(coalesce(x.ttqty, 0)), sum(coalesce(x.taqty, 0)), sum(coalesce(x.aq1, 0) + "
                           "coalesce(x.aq2, 0) + coalesce(x.aq3, 0)) from tbl_lwo_ip%1 group by 1 order by 1").arg(colour)},
            {"sample", QString("select x.did, sum(coalesce(x.pqty, 0)), sum(coalesce(x.tqty, 0)) "
                               "from tbl_lwo_sample%1 group by 1 order by 1").arg(colour)},
            {"deducted", deductedByStage(QString("sum(%1)"), QString("from tbl_lwo_sample%1 group by 1").arg(colour))},
            {"ledger", QString("select x.did, sum(coalesce(x.tqty, 0)), sum(coalesce(x.ttqty, 0)), sum(coalesce(x.t1b, 0)), "
                               "sum(coalesce(x.b_qty, 0)), sum(coalesce(x.tsqty, 0)) from tbl_lwo%1 group by 1 order by 1")
                           .arg(colour)},
        };
        QStringList out;
        for (const auto& [name, sql] : parts) {
            ClientDataSet q;
            q.OpenWith(sql);
            for (q.First(); !q.Eof(); q.Next()) {
                QStringList v;
                for (int i = 1; i < q.FieldCount(); ++i)
                    if (qnQty || i > 1 || QLatin1String(name) == QLatin1String("cutplan") ||
                        QLatin1String(name) == QLatin1String("ledger") || QLatin1String(name) == QLatin1String("deducted"))
                        v << QString::number(q.Fields(i)->AsInteger());
                out << QString("%1 %2: %3").arg(QLatin1String(name), q.Fields(0)->AsString(), v.join('/'));
            }
        }
        return out;
    }
    // The deduction rows by stage: "did stage", the stage's deductions and the
    // sum of its sample entries, each through agg (e.g. "sum(%1)"), from the
    // rows of tail (which names the rows "x" and ends in a group by 1).
    static QString deductedByStage(const QString& agg, const QString& tail)
    {
        static const char* const stages[][3] = {
            {"T1", "x.t1_sp, x.t1_wr, x.t1_ls", "x.t1_sp1, x.t1_sp2, x.t1_sp3"},
            {"sewn", "x.s_wr, x.s_ls", ""},
            {"T2", "x.s_sp, x.tst_sp, x.t2_sp, x.t2_wr, x.t2_ls",
             "x.s_sp1, x.s_sp2, x.s_sp3, x.s_sp4, x.s_sp5, x.tst_sp1, x.tst_sp2, x.tst_sp3, x.tst_sp4, x.tst_sp5, "
             "x.t2_sp1, x.t2_sp2, x.t2_sp3, x.t2_sp4, x.t2_sp5"},
            {"AQL", "x.aq_sp, x.atst_sp, x.aq_wr, x.aq_ls",
             "x.aq_sp1, x.aq_sp2, x.aq_sp3, x.aq_sp4, x.aq_sp5, x.atst_sp1, x.atst_sp2, x.atst_sp3, x.atst_sp4, "
             "x.atst_sp5"},
            {"T3", "x.t3_sp, x.t3_wr, x.t3_ls", "x.t3_sp1, x.t3_sp2, x.t3_sp3, x.t3_sp4, x.t3_sp5"},
        };
        auto plus = [](const char* cols) {
            QStringList t;
            for (const QString& c : QString(QLatin1String(cols)).split(", ", Qt::SkipEmptyParts))
                t << QString("coalesce(%1, 0)").arg(c);
            return t.isEmpty() ? QString("0") : t.join(" + ");
        };
        QStringList parts;
        for (const auto& st : stages)
            parts << QString("select x.did || ' %1', %2, %3 %4")
                         .arg(QLatin1String(st[0]), agg.arg(plus(st[1])), agg.arg(plus(st[2])), tail);
        return parts.join(" union all ") + " order by 1";
    }
    // The size lines of a QN of the colour that keep more deducted at a stage
    // than they hold at it, as "line/seq did stage: deducted > held": the T1
    // deductions against the picked pieces, the sewn ones against T1, those
    // of i/c pack (with the samples at sewing) and of AQL against the sewn
    // pieces, the T3 ones against T2.
    static QStringList overDeducted()
    {
        static const char* const held[][2] = {
            {"T1", "l.tqty"}, {"sewn", "l.ttqty"}, {"T2", "l.tsqty"}, {"AQL", "l.tsqty"}, {"T3", "l.tpqty"}};
        QStringList heldCols;
        for (const auto& h : held) heldCols << QString("coalesce(%1, 0)").arg(QLatin1String(h[1]));
        ClientDataSet q;
        q.OpenWith(QString("select x.pline || '/' || x.seq || ' ' || x.did, %1, %2, %3, %4, %5, %6 from tbl_lwo_sample x "
                           "join tbl_lwo l on l.pline = x.pline and l.seq = x.seq and l.did = x.did "
                           "where l.j_no = 'CUS1P1' and l.acol = '01' order by 1")
                       .arg(QStringLiteral("coalesce(x.t1_sp, 0) + coalesce(x.t1_wr, 0) + coalesce(x.t1_ls, 0)"),
                            QStringLiteral("coalesce(x.s_wr, 0) + coalesce(x.s_ls, 0)"),
                            QStringLiteral("coalesce(x.s_sp, 0) + coalesce(x.tst_sp, 0) + coalesce(x.t2_sp, 0) + "
                                           "coalesce(x.t2_wr, 0) + coalesce(x.t2_ls, 0)"),
                            QStringLiteral("coalesce(x.aq_sp, 0) + coalesce(x.atst_sp, 0) + coalesce(x.aq_wr, 0) + "
                                           "coalesce(x.aq_ls, 0)"),
                            QStringLiteral("coalesce(x.t3_sp, 0) + coalesce(x.t3_wr, 0) + coalesce(x.t3_ls, 0)"),
                            heldCols.join(", ")));
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            for (int s = 0; s < 5; ++s) {
                const int d = q.Fields(1 + s)->AsInteger(), h = q.Fields(6 + s)->AsInteger();
                if (d > h)
                    out << QString("%1 %2: %3 > %4").arg(q.Fields(0)->AsString(), QLatin1String(held[s][0])).arg(d).arg(h);
            }
        return out;
    }
    // The copies of the QN quantity (pqty) in the describing tables that
    // differ from their ledger size line, as "table line/seq/did".
    static QStringList staleCopies()
    {
        QStringList out;
        for (const char* t : {"tbl_lwo_sew", "tbl_lwo_sew_sp", "tbl_lwo_ip", "tbl_lwo_sample"}) {
            ClientDataSet q;
            q.OpenWith(QString("select x.pline, x.seq, x.did from %1 x join tbl_lwo l on l.pline = x.pline and "
                               "l.seq = x.seq and l.did = x.did where l.j_no = 'CUS1P1' and l.acol = '01' and "
                               "(x.pqty is distinct from l.pqty or x.tqty is distinct from l.tqty)")
                           .arg(QLatin1String(t)));
            for (q.First(); !q.Eof(); q.Next())
                out << QString("%1 %2/%3/%4").arg(QLatin1String(t), q.Fields(0)->AsString(), q.Fields(1)->AsString(),
                                                  q.Fields(2)->AsString());
        }
        return out;
    }
    // Retrieves the cutting data on every QN of the colour.
    static void retrieveAll()
    {
        ClientDataSet q;
        q.OpenWith("select pline, seq from tblshedule where j_no = 'CUS1P1' and acol = '01' order by pline, seq");
        for (q.First(); !q.Eof(); q.Next())
            value("select o_msg from sp_rtvcutzmzl(:x1, :x2)", {q.Fields(0)->AsString(), q.Fields(1)->AsInteger()});
    }
};

}  // namespace qnops_tests
