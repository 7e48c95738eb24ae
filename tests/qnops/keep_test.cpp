// Every QN operation keeps every piece: totals and dated rounds, the QN row's
// columns, the rows keyed by the QN, and the figures that follow a QN's
// quantity. A refused operation changes nothing and says why.
#include "tests/qnops/qnops_fixture.h"

#include <iostream>

#include "board/qnops/qnops.h"
#include "platform/data/sqlquote.h"

namespace qnops_tests {

namespace {

// Picked and T1 rounds of QN 1 on three dates: per size (picked d1, d2, d3; T1 d1, d2).
constexpr int kRounds[][6] = {{1, 80, 70, 50, 60, 40}, {2, 40, 30, 30, 30, 30}, {3, 20, 20, 10, 10, 10}};

// The stages whose rounds are checked: the name sp_flow_rounds knows, the
// total, the round columns.
struct Stage {
    const char* name;
    const char* total;
    QStringList rounds;
};
QStringList numbered(const char* col, int n)
{
    QStringList s;
    for (int k = 1; k <= n; ++k) s << QString("%1%2").arg(col).arg(k);
    return s;
}
const std::vector<Stage>& stages()
{
    static const std::vector<Stage> all = {
        {"PK", "tqty", numbered("tq", 20)},
        {"T1", "ttqty", numbered("ttq", 20)},
        {"T2", "tpqty", numbered("pq", 20)},
        {"IP", "tip", numbered("ip", 5)},
        {"FQ", "tfqty", numbered("fq", 20)},
        {"EX", "teqty", numbered("eq", 15)},
        {"IV", "tiqty", numbered("iq", 15)},
        {"AL", "taql", QStringList{"aq1", "aq2", "aq3", "aq01", "aq02", "aq03", "aq001", "aq002", "aq003"}
                           + numbered("aq", 20).mid(9)},
    };
    return all;
}

QString roundSum(const QStringList& cols)
{
    QStringList s;
    for (const QString& c : cols) s << QString("coalesce(%1, 0)").arg(c);
    return s.join(" + ");
}

// Later stages of QN 1 (T2, packed, T3, ex-factory with notices and
// manifests, invoiced, AQL) on size 1 and 2, ahead of the sewn count as on a
// line exempt from the caps: per size T2, IP, FQ, EX (round 1, round 2), IV, AL.
constexpr int kLater[][10] = {{1, 30, 30, 20, 25, 30, 25, 30, 40, 20}, {2, 10, 0, 0, 10, 0, 5, 0, 0, 0}};

} // namespace

class QnKeepTest : public qntest::QnTest, public QnOpsRows {
protected:
    void SetUp() override
    {
        QnTest::SetUp();
        makeColour();
        for (auto [did, p1, p2, p3, t1, t2] : kRounds)
            run("update tbl_lwo set tq1 = :x1, tq2 = :x2, tq3 = :x3, ttq1 = :x4, ttq2 = :x5, tqty = :x6, ttqty = :x7 "
                "where pline = 'TQN1' and seq = 1 and did = :x8",
                {p1, p2, p3, t1, t2, p1 + p2 + p3, t1 + t2, did});
        run("update tbl_lwo set tdt1 = date '2027-03-01', tdt2 = date '2027-03-02', tdt3 = date '2027-03-03', "
            "ttd1 = date '2027-03-02', ttd2 = date '2027-03-03' where pline = 'TQN1' and seq = 1");
    }
    using QnOpsRows::qn;
    using QnOpsRows::run;
    using QnOpsRows::value;

    // Runs a statement as the windows do; the refusal's message, or "" when it ran.
    static QString attempt(const QString& sql)
    {
        try {
            run(sql);
        } catch (const DataError& e) {
            const QString why = qnops::refusalOf(e.text);
            return why.isEmpty() ? e.text : why;
        }
        return QString();
    }

    // The colour's QNs as "line/seq".
    static QStringList colourQns()
    {
        ClientDataSet q;
        q.OpenWith("select pline, seq from tblshedule where j_no = 'CUS1P1' and acol = '01' order by pline, seq");
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) out << q.Fields(0)->AsString() + "/" + q.Fields(1)->AsString();
        return out;
    }
    // Per stage and date, Σ of the rounds over the colour's QNs ("PK 2027-03-01:140").
    static QStringList roundsByDate()
    {
        QStringList out;
        for (const Stage& st : stages()) {
            std::map<QString, int> byDate;
            for (const QString& k : colourQns()) {
                ClientDataSet q;
                q.OpenWith("select dt, sum(qty) from sp_flow_rounds(:x1, :x2, :x3) group by dt",
                           {k.section('/', 0, 0), k.section('/', 1).toInt(), st.name});
                for (q.First(); !q.Eof(); q.Next())
                    byDate[q.Fields(0)->AsDate().toString(Qt::ISODate)] += q.Fields(1)->AsInteger();
            }
            for (const auto& [d, n] : byDate)
                if (n != 0) out << QString("%1 %2:%3").arg(st.name, d).arg(n);
        }
        return out;
    }
    // Ex-factory pieces per (date, notice, manifest) over the colour's QNs.
    static QStringList exByNotice()
    {
        std::map<QString, int> by;
        for (int n = 1; n <= 15; ++n) {
            ClientDataSet q;
            q.OpenWith(QString("select l.eq%1, s.ted, s.ke, s.bc from tbl_lwo l join (select pline, seq, max(ted%1) ted, "
                               "max(ekesto%1) ke, max(bcn%1) bc from tbl_lwo group by pline, seq) s on s.pline = l.pline "
                               "and s.seq = l.seq where l.j_no = 'CUS1P1' and l.acol = '01' and coalesce(l.eq%1, 0) <> 0")
                           .arg(n));
            for (q.First(); !q.Eof(); q.Next())
                by[QString("%1 %2/%3").arg(q.Fields(1)->AsDate().toString(Qt::ISODate), q.Fields(2)->AsString(),
                                           q.Fields(3)->AsString())] += q.Fields(0)->AsInteger();
        }
        QStringList out;
        for (const auto& [k, v] : by) out << QString("%1:%2").arg(k).arg(v);
        return out;
    }
    // Per stage Σ of its total over the colour's QNs ("T2 70").
    static QStringList stageTotals()
    {
        QStringList out;
        for (const Stage& st : stages())
            out << QString("%1 %2").arg(st.name).arg(value(QString("select coalesce(sum(coalesce(%1, 0)), 0) from tbl_lwo "
                                                                  "where j_no = 'CUS1P1' and acol = '01'").arg(st.total))
                                                          .toInt());
        return out;
    }
    // The later stages of QN 1 (kLater), dated on every size row as the ledger writes them.
    static void addLaterStages()
    {
        for (auto [did, p1, p2, ip, f1, f2, e1, e2, iv, al] : kLater) {
            run("update tbl_lwo set pq1 = :x1, pq2 = :x2, tpqty = :x3, ip1 = :x4, tip = :x4, fq1 = :x5, fq2 = :x6, "
                "tfqty = :x7, eq1 = :x8, eq2 = :x9, teqty = :x10, iq1 = :x11, tiqty = :x11, aq1 = :x12, taql = :x12 "
                "where pline = 'TQN1' and seq = 1 and did = :x13",
                {p1, p2, p1 + p2, ip, f1, f2, f1 + f2, e1, e2, e1 + e2, iv, al, did});
        }
        run("update tbl_lwo set pdt1 = date '2027-03-02', pdt2 = date '2027-03-03', ipd1 = date '2027-03-03', "
            "fdt1 = date '2027-03-02', fdt2 = date '2027-03-03', ted1 = date '2027-03-03', ekesto1 = 'N1', bcn1 = 'M1', "
            "ted2 = date '2027-03-04', ekesto2 = 'N1', bcn2 = 'M2', idt1 = date '2027-03-04', adt1 = date '2027-03-03' "
            "where pline = 'TQN1' and seq = 1");
    }
    // Each QN of the colour with its quantity and stage totals ("TQN1/1 q500 PK350 T1180 ...").
    static QStringList perQn()
    {
        QStringList out;
        for (const QString& k : colourQns()) {
            const QVariantList key{k.section('/', 0, 0), k.section('/', 1).toInt()};
            QString line = k + " q" + value("select scqty from tblshedule where pline = :x1 and seq = :x2", key).toString();
            for (const Stage& st : stages())
                line += QString(" %1%2").arg(st.name).arg(value(QString("select coalesce(sum(coalesce(%1, 0)), 0) from "
                                                                        "tbl_lwo where pline = :x1 and seq = :x2")
                                                                    .arg(st.total), key).toInt());
            out << line;
        }
        return out;
    }
    // Per size Σ pqty over the colour's QNs.
    static QStringList sizeQuantities()
    {
        ClientDataSet q;
        q.OpenWith("select did, sum(coalesce(pqty, 0)) from tbl_lwo where j_no = 'CUS1P1' and acol = '01' "
                   "group by did order by did");
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) out << q.Fields(0)->AsString() + ":" + q.Fields(1)->AsString();
        return out;
    }
    // What breaks the rules on any QN of the colour: a stage total that is not
    // the sum of its rounds, a QN quantity that is not the sum of its sizes.
    static QStringList brokenQns()
    {
        QStringList out;
        for (const QString& k : colourQns()) {
            const QVariantList key{k.section('/', 0, 0), k.section('/', 1).toInt()};
            for (const Stage& st : stages()) {
                const int bad = value(QString("select count(*) from tbl_lwo where pline = :x1 and seq = :x2 and "
                                              "coalesce(%1, 0) <> %2").arg(st.total, roundSum(st.rounds)), key).toInt();
                if (bad) out << QString("%1 %2 total <> rounds on %3 sizes").arg(k, st.name).arg(bad);
            }
            const int lines = value("select count(*) from tbl_lwo where pline = :x1 and seq = :x2", key).toInt();
            const int sizes = value("select coalesce(sum(pqty), 0) from tbl_lwo where pline = :x1 and seq = :x2", key).toInt();
            const int scqty = value("select scqty from tblshedule where pline = :x1 and seq = :x2", key).toInt();
            if (lines > 0 && sizes != scqty) out << QString("%1 scqty %2 <> sizes %3").arg(k).arg(scqty).arg(sizes);
        }
        return out;
    }
    // Rows of the QN-keyed tables whose QN does not exist.
    static QStringList orphans()
    {
        QStringList out;
        for (const auto& [t, col] : qnKeyedTables()) {
            const int n = value(QString("select count(*) from %1 k where k.pline is not null and not exists (select 1 from tblshedule s "
                                        "where s.pline = k.pline and s.seq = k.%2)").arg(t, col)).toInt();
            if (n) out << QString("%1:%2").arg(t).arg(n);
        }
        return out;
    }
    // Everything a refusal must leave as it was.
    static QStringList snapshot()
    {
        QStringList out = colourQns();
        out << QString::number(colourTotal()) << sizeTotals() << roundsByDate();
        for (const QString& k : colourQns())
            for (const auto& [t, n] : keyedCounts(k.section('/', 0, 0), k.section('/', 1).toInt()))
                if (t != "TBL_LWO_TMP" && t != "TBL_LWO_HALT")   // the breakdown's work rows
                    out << QString("%1 %2:%3").arg(k, t).arg(n);
        return out;
    }
};

// One table over every operation: after each, the colour's pieces (QNs plus
// waiting), the sizes, the rounds per stage and date, totals = rounds and
// quantity = sizes on every QN, and no keyed row without its QN. A refused
// operation says why and leaves everything as it was.
TEST_F(QnKeepTest, NothingLostTable)
{
    const QDateTime st(QDate(2026, 12, 14), QTime(10, 11, 12, 345));
    struct Case {
        const char* name;
        std::function<QString()> act;   // the refusal's message, "" when done
        bool sizesKept;                 // Σ pqty per size unchanged (not so for returns)
        const char* refusal;            // the expected refusal, nullptr when it must go through
    };
    const std::vector<Case> cases = {
        {"whole move", [] { return attempt("execute procedure sp_merovan_transferqn('TQN1', 1, 'TQN2', 0)"); }, true,
         nullptr},
        {"split without breakdown",
         [] { return attempt("execute procedure sp_merovan_partqn('TQN1', 1, 'TQN2', 0, 200, null)"); }, true, nullptr},
        {"split with breakdown",
         [st] {
             run("execute procedure sp_genlwo_tmp('TQN1', 1, :x1)", {st});
             run("update tbl_lwo_tmp set mqty = 100, tq1 = 120, tq2 = 70 where did = 1");
             run("update tbl_lwo_tmp set mqty = 60, tq1 = 50 where did = 2");
             run("update tbl_lwo_tmp set mqty = 40, tq1 = 10, tq2 = 15 where did = 3");
             return attempt(QString("execute procedure sp_merovan_partqn('TQN1', 1, 'TQN2', 0, 200, %1)")
                                .arg(QuotedStr(st.toString("yyyy-MM-dd hh:mm:ss.zzz"))));
         },
         true, nullptr},
        {"split with a breakdown that does not add up",
         [st] {
             run("execute procedure sp_genlwo_tmp('TQN1', 1, :x1)", {st});
             run("update tbl_lwo_tmp set mqty = 100 where did = 1");
             return attempt(QString("execute procedure sp_merovan_partqn('TQN1', 1, 'TQN2', 0, 70, %1)")
                                .arg(QuotedStr(st.toString("yyyy-MM-dd hh:mm:ss.zzz"))));
         },
         true, "The size breakdown adds up to 100, not 70."},
        {"SQN split with breakdown",
         [st] {
             run("execute procedure sp_genlwo_halt('TQN1', 1, :x1)", {st});
             run("update tbl_lwo_halt set mqty1 = 100, mqty = 150 where did = 1");
             run("update tbl_lwo_halt set mqty1 = 100, mqty = 67 where did = 2");
             run("update tbl_lwo_halt set mqty1 = 50, mqty = 33 where did = 3");
             return attempt(QString("execute procedure sp_merovan_sqnqn('TQN1', 1, 'TQN2', 0, 250, %1, 0, "
                                    "date '2027-03-03', 4)").arg(QuotedStr(st.toString("yyyy-MM-dd hh:mm:ss.zzz"))));
         },
         true, nullptr},
        {"SQN split without breakdown",
         [] {
             return attempt("execute procedure sp_merovan_sqnqn('TQN1', 1, 'TQN2', 0, 400, null, 0, "
                            "date '2027-03-03', 4)");
         },
         true, nullptr},
        {"return part", [] { return attempt("execute procedure sp_merovan_returnqn('TQN1', 1, 120)"); }, false, nullptr},
        {"return part below the stage quantities",
         [] { return attempt("execute procedure sp_merovan_returnqn('TQN1', 1, 300)"); }, true,
         "QN TQN1/1 can give back 150 pieces at most: its sizes hold stage quantities."},
        {"return whole, nothing recorded",
         [] { return attempt("execute procedure sp_merovan_returnqn('TQN1', 2, 100)"); }, false, nullptr},
        {"return whole, picked",
         [] { return attempt("execute procedure sp_merovan_returnqn('TQN1', 1, 500)"); }, true,
         "QN TQN1/1 has picked quantities: split or move it instead."},
        {"exchange", [] {
             return attempt("execute procedure sp_skuexchange_01('TQN1', 1, 'TQN1', 2, 1, 30, "
                            "timestamp '2027-03-04 08:00:00', 'ADMIN')");
         },
         true, nullptr},
        {"exchange beyond the kept picked pieces", [] {
             return attempt("execute procedure sp_skuexchange_01('TQN1', 1, 'TQN1', 2, 1, 200, "
                            "timestamp '2027-03-04 08:00:00', 'ADMIN')");
         },
         true, nullptr},
        {"exchange twice: the second finds the rounds of the first on the target", [] {
             const QString first = attempt("execute procedure sp_skuexchange_01('TQN1', 1, 'TQN1', 2, 1, 100, "
                                           "timestamp '2027-03-04 08:00:00', 'ADMIN')");
             if (!first.isEmpty()) return first;
             return attempt("execute procedure sp_skuexchange_01('TQN1', 1, 'TQN1', 2, 1, 100, "
                            "timestamp '2027-03-04 09:00:00', 'ADMIN')");
         },
         true, nullptr},
        {"SQN split keeping 10 of size 1",
         [st] {
             run("execute procedure sp_genlwo_halt('TQN1', 1, :x1)", {st});
             run("update tbl_lwo_halt set mqty1 = 10, mqty = pqty - 10 where did = 1");
             run("update tbl_lwo_halt set mqty1 = pqty, mqty = 0 where did <> 1");
             return attempt(QString("execute procedure sp_merovan_sqnqn('TQN1', 1, 'TQN2', 0, 240, %1, 0, "
                                    "date '2027-03-03', 4)").arg(QuotedStr(st.toString("yyyy-MM-dd hh:mm:ss.zzz"))));
         },
         true, nullptr},
        {"move on the line", [] { return attempt("execute procedure calc_seq('TQN1', 1, 2)"); }, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        addLaterStages();
        const int total = colourTotal();
        const QStringList sizes = sizeQuantities();
        const QStringList rounds = roundsByDate();
        const QStringList totals = stageTotals();
        const QStringList notices = exByNotice();
        const QStringList before = snapshot();
        const QStringList qnsBefore = perQn();
        ASSERT_TRUE(brokenQns().isEmpty()) << brokenQns().join("; ").toStdString();
        const QString refusal = c.act();
        if (c.refusal) {
            EXPECT_EQ(refusal, c.refusal);
            EXPECT_EQ(snapshot(), before);
            continue;
        }
        EXPECT_EQ(refusal, "");
        EXPECT_EQ(colourTotal(), total);
        if (c.sizesKept) {
            EXPECT_EQ(sizeQuantities(), sizes);
        }
        EXPECT_EQ(roundsByDate(), rounds);
        EXPECT_EQ(stageTotals(), totals);
        EXPECT_EQ(exByNotice(), notices);
        EXPECT_EQ(brokenQns(), QStringList());
        EXPECT_EQ(orphans(), QStringList());
        std::cout << "[sums] " << c.name << "\n  before: " << qnsBefore.join(" | ").toStdString()
                  << "\n  after:  " << perQn().join(" | ").toStdString() << "\n  colour " << total << " -> "
                  << colourTotal() << "; " << totals.join(", ").toStdString() << " -> "
                  << stageTotals().join(", ").toStdString() << "\n  by date: " << rounds.join(", ").toStdString()
                  << "\n  ex by notice: " << notices.join(", ").toStdString() << " -> "
                  << exByNotice().join(", ").toStdString() << std::endl;
    }
}

// A split carries the rounds of the pieces it takes: latest first, onto the
// same dates, numbered from the new QN's first round.
TEST_F(QnKeepTest, SplitRoundsLatestFirst)
{
    run("execute procedure sp_genlwo_tmp('TQN1', 1, :x1)", {QDateTime(QDate(2026, 12, 14), QTime(9, 0))});
    run("update tbl_lwo_tmp set mqty = 100, tq1 = 120, tq2 = 70 where did = 1");
    run("update tbl_lwo_tmp set mqty = 60, tq1 = 0 where did = 2");
    run("update tbl_lwo_tmp set mqty = 40 where did = 3");
    run("execute procedure sp_merovan_partqn('TQN1', 1, 'TQN2', 0, 200, :x1)", {QDateTime(QDate(2026, 12, 14), QTime(9, 0))});
    auto rounds = [](const QString& line, int seq, int did) {
        ClientDataSet q;
        q.OpenWith("select tq1, tq2, tq3, tdt1, tdt2, tdt3, ttq1, ttq2, ttd1, ttd2, tqty, ttqty from tbl_lwo "
                   "where pline = :x1 and seq = :x2 and did = :x3", {line, seq, did});
        QStringList r;
        for (int i = 0; i < q.FieldCount(); ++i) {
            const QVariant v = q.Fields(i)->Value();
            r << (v.isNull() ? QStringLiteral("-")
                             : v.typeId() == QMetaType::QDate ? v.toDate().toString("MM-dd") : v.toString());
        }
        return r.join(' ');
    };
    // Picked 120 of 80/70/50: 50 of 03-03 and 70 of 03-02; T1 70 of 60/40: 40 of 03-03, 30 of 03-02.
    EXPECT_EQ(rounds("TQN1", 1, 1), "80 0 0 03-01 03-02 03-03 30 0 03-02 03-03 80 30");
    EXPECT_EQ(rounds("TQN2", 1, 1), "50 70 - 03-03 03-02 - 40 30 03-03 03-02 120 70");
    // The new QN's round dates, as the ledger reads them (the latest over its sizes).
    ClientDataSet q;
    q.OpenWith("select list(rnd || ':' || extract(month from dt) || '-' || extract(day from dt), ' ') "
               "from sp_flow_dates('TQN2', 1, 'PK')");
    EXPECT_EQ(q.Fields(0)->AsString(), "1:3-3 2:3-2");
    EXPECT_EQ(rounds("TQN2", 1, 2).right(3), "0 0");
}

// The row rule of the board on the QN's quantity, after each operation that
// changes it: a QN of 1420 at awf 20, asah 5, planned efficiency 92 %.
TEST_F(QnKeepTest, FiguresFollowTheQuantity)
{
    run("delete from tbl_lwo where pline = 'TQN1' and seq = 2");
    run("update tblshedule set scqty = 1420, ysjhl = 92, awf = 20, asah = 5, sclhjs = 3, qyjs = -1, zhjs = 0 "
        "where pline = 'TQN1' and seq = 2");
    run("update tbl_sop set rqty = 0");
    struct Step {
        const char* name;
        const char* sql;
        int scqty;
    };
    const Step steps[] = {
        {"split 500 off", "execute procedure sp_merovan_partqn('TQN1', 2, 'TQN2', 0, 500, null)", 920},
        {"return 400", "execute procedure sp_merovan_returnqn('TQN1', 2, 400)", 520},
        {"SQN split 20", "execute procedure sp_merovan_sqnqn('TQN1', 2, 'TQN2', 0, 20, null, 0, date '2027-03-03', 4)",
         500},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        run(s.sql);
        const QVariantMap r = qn("TQN1", 2);
        EXPECT_EQ(r.value("scqty").toInt(), s.scqty);
        const double p = s.scqty / 2.0;
        const double h = p * 100 / 92 - p;
        EXPECT_NEAR(r.value("quoriniszjs").toDouble(), p, 1e-9);
        EXPECT_NEAR(r.value("shjs").toDouble(), h, 1e-9);
        EXPECT_NEAR(r.value("yszjs").toDouble(), p + h, 1e-9);
        EXPECT_NEAR(r.value("zjs").toDouble(), p + 3 + h - 1, 1e-9);
        if (s.scqty == 920) {
            EXPECT_NEAR(r.value("quoriniszjs").toDouble(), 460, 1e-9);
            EXPECT_NEAR(r.value("shjs").toDouble(), 40, 1e-9);
        }
    }
}

// A transfer re-keys the QN row: every column stays but the key and what the
// new line gives.
TEST_F(QnKeepTest, TransferKeepsEveryColumn)
{
    run("update tblshedule set pd4 = date '2027-04-01', bzjs = 3, lockcfks = 1, cfksrq = date '2027-03-02', "
        "cfksjs = 4, cwono1 = 'CW1', qnf = 'm', xc4 = 5, tzlcrq = date '2027-03-20', item_fm = 'FM1', exjs = 2.5, "
        "pfsah = 1.5, pfrs_a = 12, pfxjs = 7, sah_b = 0.25, sah_bw = 3, dta1 = 'D1', kdjs = 2, "
        "yqlcrq1 = date '2027-03-25' where pline = 'TQN1' and seq = 1");
    const QVariantMap before = qn("TQN1", 1);
    run("execute procedure sp_merovan_transferqn('TQN1', 1, 'TQN2', 7)");
    const QVariantMap after = qn("TQN2", 7);
    ASSERT_FALSE(after.isEmpty());
    EXPECT_TRUE(qn("TQN1", 1).isEmpty());
    // The new line's plant, workshop, efficiency, line flag and section lines,
    // the section figures that follow the efficiency, the flow letters.
    // The front-phase rate follows the new line's workshop (sp_merovan_updpfews_seq).
    const QStringList lineGiven = {"pline", "seq", "tplant", "tshop", "ysjhl", "ysxl", "lflag", "ysdx", "pws", "pzb",
                                   "fws", "fzb", "ews", "ezb", "quoriniszjs", "shjs", "yszjs", "zjs", "zktd",
                                   "pfxjs", "flag4", "flag401", "upd_no"};
    QStringList changed;
    for (auto it = before.begin(); it != before.end(); ++it) {
        const QString col = it.key().toLower();
        if (lineGiven.contains(col)) continue;
        if (after.value(it.key()) != it.value()) changed << col;
    }
    EXPECT_EQ(changed, QStringList());
    EXPECT_EQ(after.value("tshop").toString(), "3B");
    EXPECT_DOUBLE_EQ(after.value("ysjhl").toDouble(), 80);
    for (const char* col : {"pd4", "cwono1", "qnf", "item_fm", "dta1", "tzlcrq", "yqlcrq1", "lockcfks", "sah_bw"})
        EXPECT_EQ(after.value(col), before.value(col)) << col;
}

// Ex-factory rounds moved between QNs carry their QN-wide date, notice,
// manifest and time: per size, per stage total and per (date, notice,
// manifest) nothing is lost or counted twice, a target round of the same four
// takes the pieces, a new one is written on every size row of the target.
TEST_F(QnKeepTest, ExFactoryRoundsCarryTheirNoticesAndManifests)
{
    // QN 1: round 1 03-10 K1/1, round 2 03-12 K1/2, round 3 03-12 K2/1, round 4
    // 03-12 K1/3 (the date and notice of round 2, another manifest) with 6
    // pieces of size 3; QN 2: round 1 03-12 K1/2 with 4 pieces of size 2.
    const int eq[][4] = {{1, 30, 10, 5}, {2, 20, 10, 0}, {3, 5, 0, 0}};
    for (auto [did, e1, e2, e3] : eq)
        run("update tbl_lwo set eq1 = :x1, eq2 = :x2, eq3 = :x3, teqty = :x4 where pline = 'TQN1' and seq = 1 and did = :x5",
            {e1, e2, e3, e1 + e2 + e3, did});
    run("update tbl_lwo set ted1 = date '2027-03-10', ekesto1 = 'K1', bcn1 = '1', etm1 = time '08:00:00', "
        "ted2 = date '2027-03-12', ekesto2 = 'K1', bcn2 = '2', etm2 = time '09:00:00', "
        "ted3 = date '2027-03-12', ekesto3 = 'K2', bcn3 = '1', etm3 = time '10:00:00', "
        "ted4 = date '2027-03-12', ekesto4 = 'K1', bcn4 = '3', etm4 = time '11:00:00', eq4 = iif(did = 3, 6, 0), "
        "teqty = teqty + iif(did = 3, 6, 0) where pline = 'TQN1' and seq = 1");
    run("update tbl_lwo set ted1 = date '2027-03-12', ekesto1 = 'K1', bcn1 = '2', etm1 = time '09:00:00', "
        "eq1 = iif(did = 2, 4, 0), teqty = iif(did = 2, 4, 0) where pline = 'TQN1' and seq = 2");

    auto unpivot = [](const QString& cols) {
        QStringList parts;
        for (int n = 1; n <= 15; ++n)
            parts << QString(cols).replace("#", QString::number(n));
        return parts.join(" union all ");
    };
    // Σ ex-factory per (date, notice, manifest) over the colour's QNs, and per size.
    auto byNotice = [&] {
        ClientDataSet q;
        q.OpenWith("select dt, k, b, sum(e) from (" +
                   unpivot("select ted# as dt, ekesto# as k, bcn# as b, coalesce(eq#, 0) as e from tbl_lwo "
                           "where j_no = 'CUS1P1' and acol = '01'") +
                   ") group by 1, 2, 3 having sum(e) <> 0 order by 1, 2, 3");
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << q.Fields(0)->AsDate().toString("MM-dd") + " " + q.Fields(1)->AsString() + "/" +
                       q.Fields(2)->AsString() + ":" + q.Fields(3)->AsString();
        return out;
    };
    auto bySize = [] {
        ClientDataSet q;
        q.OpenWith("select did, sum(coalesce(teqty, 0)) from tbl_lwo where j_no = 'CUS1P1' and acol = '01' "
                   "group by did order by did");
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) out << q.Fields(0)->AsString() + ":" + q.Fields(1)->AsString();
        return out;
    };
    // Size rows whose total is not Σ of their rounds, and rounds whose date,
    // notice, manifest or time differ between the size rows of one QN.
    auto broken = [&] {
        QStringList out;
        QStringList sum;
        for (int n = 1; n <= 15; ++n) sum << QString("coalesce(eq%1, 0)").arg(n);
        const int bad = value("select count(*) from tbl_lwo where j_no = 'CUS1P1' and coalesce(teqty, 0) <> " +
                              sum.join(" + ")).toInt();
        if (bad) out << QString("%1 size rows total <> rounds").arg(bad);
        const int split = value("select count(*) from (select pline, seq, n from (" +
                                unpivot("select pline, seq, # as n, ted# as d, ekesto# as k, bcn# as b, etm# as t "
                                        "from tbl_lwo where j_no = 'CUS1P1'") +
                                ") group by 1, 2, 3 having count(distinct coalesce(d, date '1899-12-30') || '|' || "
                                "coalesce(k, '') || '|' || coalesce(b, '') || '|' || coalesce(t, time '00:00:00')) > 1)")
                              .toInt();
        if (split) out << QString("%1 rounds not QN-wide").arg(split);
        return out;
    };
    auto rounds = [](int seq) {
        ClientDataSet q;
        q.OpenWith("select ted1, ekesto1, bcn1, etm1, ted2, ekesto2, bcn2, etm2, ted3, ekesto3, bcn3, etm3, "
                   "ted4, ekesto4, bcn4, etm4 from tbl_lwo where pline = 'TQN1' and seq = :x1 and did = 1", {seq});
        QStringList out;
        for (int r = 0; r < 4; ++r)
            if (!q.Fields(r * 4)->IsNull())
                out << q.Fields(r * 4)->AsDate().toString("MM-dd") + " " + q.Fields(r * 4 + 1)->AsString() + "/" +
                           q.Fields(r * 4 + 2)->AsString() + " " + q.Fields(r * 4 + 3)->AsString().left(5);
        return out;
    };

    const QStringList notices0 = byNotice(), sizes0 = bySize();
    EXPECT_EQ(notices0, QStringList({"03-10 K1/1:55", "03-12 K1/2:24", "03-12 K1/3:6", "03-12 K2/1:5"}));
    EXPECT_EQ(sizes0, QStringList({"1:45", "2:34", "3:11"}));
    struct Move {
        const char* name;
        int from, to, did, m;
        const char* refusal;
        QStringList fromEq1;   // size 1's eq1..eq3 on each QN after the move
        QStringList toEq1;
    };
    const Move moves[] = {
        // 5 of K2/1 to a new round 2 of QN 2, 7 of K1/2 into QN 2's round 1
        {"latest rounds first, matched or new", 1, 2, 1, 12, nullptr, {"30", "3", "0"}, {"7", "5", ""}},
        // back again: the matching rounds of QN 1 take them
        {"back to the same rounds", 2, 1, 1, 12, nullptr, {"30", "10", "5"}, {"0", "0", ""}},
        {"size 2 into the matched round", 1, 2, 2, 15, nullptr, {"30", "10", "5"}, {"0", "0", ""}},
        // 6 of K1/3: QN 2's round of that date and notice is manifest 2, so a new round 4
        {"one date and notice, another manifest", 1, 2, 3, 6, nullptr, {"30", "10", "5"}, {"0", "0", ""}},
    };
    for (const Move& mv : moves) {
        SCOPED_TRACE(mv.name);
        const QString why = attempt(QString("execute procedure sp_qn_moverounds('TQN1', %1, 'TQN1', %2, %3, 'EX', %4)")
                                        .arg(mv.from).arg(mv.to).arg(mv.did).arg(mv.m));
        EXPECT_EQ(why, mv.refusal ? QString(mv.refusal) : QString());
        EXPECT_EQ(byNotice(), notices0);
        EXPECT_EQ(bySize(), sizes0);
        EXPECT_EQ(broken(), QStringList());
        auto eqs = [](int seq) {
            ClientDataSet q;
            q.OpenWith("select eq1, eq2, eq3 from tbl_lwo where pline = 'TQN1' and seq = :x1 and did = 1", {seq});
            return QStringList{q.Fields(0)->AsString(), q.Fields(1)->AsString(), q.Fields(2)->AsString()};
        };
        EXPECT_EQ(eqs(1), mv.fromEq1);
        EXPECT_EQ(eqs(2), mv.toEq1);
    }
    // size 2: 10 of K1/2 joined QN 2's round 1, 5 of K1/1 opened its round 3
    EXPECT_EQ(value("select teqty from tbl_lwo where pline = 'TQN1' and seq = 2 and did = 2").toInt(), 4 + 15);
    EXPECT_EQ(rounds(2), QStringList({"03-12 K1/2 09:00", "03-12 K2/1 10:00", "03-10 K1/1 08:00", "03-12 K1/3 11:00"}));
    EXPECT_EQ(rounds(1), QStringList({"03-10 K1/1 08:00", "03-12 K1/2 09:00", "03-12 K2/1 10:00", "03-12 K1/3 11:00"}));
    // size 3: the 6 of K1/3 are in QN 2's new round, none in its K1/2 round
    EXPECT_EQ(value("select coalesce(eq1, 0) || '/' || coalesce(eq4, 0) || '/' || teqty from tbl_lwo "
                    "where pline = 'TQN1' and seq = 2 and did = 3").toString(), "0/6/6");

    // a target with no free round left: refused, nothing changes
    QStringList fill;
    for (int n = 4; n <= 15; ++n) fill << QString("ted%1 = date '2027-04-%2'").arg(n).arg(n, 2, 10, QChar('0'));
    run("update tbl_lwo set ekesto3 = 'K3', " + fill.join(", ") + " where pline = 'TQN1' and seq = 2");
    const QStringList before = byNotice();
    EXPECT_EQ(attempt("execute procedure sp_qn_moverounds('TQN1', 1, 'TQN1', 2, 3, 'EX', 5)"),
              "QN TQN1/2 has no free round left for EX.");
    EXPECT_EQ(byNotice(), before);
    EXPECT_EQ(value("select teqty from tbl_lwo where pline = 'TQN1' and seq = 1 and did = 3").toInt(), 5);
}

// The QN slots of the colour's notices and manifests (line and QN number)
// follow a QN moved to another line, unless another QN of the colour on the
// old line carries the same number.
TEST_F(QnKeepTest, NoticeSlotsFollowAMovedQn)
{
    const struct {
        const char* name;
        const char* otherNumber;   // QN 2's number
        const char* slot1Line;     // QN 1's slot after the move
    } cases[] = {{"its own number", "W1 1/1b", "TQN2"}, {"a number shared on the old line", "W1 1/1", "TQN1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("delete from tbl_kesto_h");
        exec("delete from tbl_kesto_voyage_h");
        run("update tblshedule set cwono1 = 'W1 1/1' where pline = 'TQN1' and seq = 1");
        run("update tblshedule set cwono1 = :x1 where pline = 'TQN1' and seq = 2", {c.otherNumber});
        run("insert into tbl_kesto_h (seq, j_no, j2_job, rwo, acol, qn1, q1line, qn2, q2line) "
            "values (1, 'CUS1P1', 'W1', '1/1', '01', 'W1 1/1', 'TQN1', :x1, 'TQN1')", {c.otherNumber});
        // another colour's slot of the same line and number stays
        run("insert into tbl_kesto_h (seq, j_no, j2_job, rwo, acol, qn1, q1line) "
            "values (1, 'CUS1P1', 'W1', '1/1', '02', 'W1 1/1', 'TQN1')");
        run("insert into tbl_kesto_voyage_h (seq, seq1, j_no, j2_job, rwo, acol, qn3, q3line) "
            "values (1, 1, 'CUS1P1', 'W1', '1/1', '01', 'W1 1/1', 'TQN1')");
        run("execute procedure sp_merovan_transferqn('TQN1', 1, 'TQN2', 0)");
        EXPECT_EQ(value("select q1line || '|' || q2line from tbl_kesto_h where acol = '01'").toString(),
                  QString(c.slot1Line) + "|TQN1");
        EXPECT_EQ(value("select q1line from tbl_kesto_h where acol = '02'").toString(), "TQN1");
        EXPECT_EQ(value("select q3line from tbl_kesto_voyage_h").toString(), c.slot1Line);
        // back where it was for the next case
        run("execute procedure sp_merovan_transferqn('TQN2', 1, 'TQN1', 1)");
    }
}

// A moved or split QN without an adjusted ex-factory date gets none (not the
// zero date); a zero date already there counts as empty when scheduling: the
// Ex-factory pieces that a split takes to another line stay found by their
// notice and manifest: the notice's slots gain the new QN's line (its number
// taken from the slot), the split's renumbering changes no slot, and Σ over
// the slots of each (notice, manifest, size) is what it was.
TEST_F(QnKeepTest, NoticeSlotsFindTheSplitPieces)
{
    addLaterStages();
    exec("delete from tbl_kesto_h");
    exec("delete from tbl_kesto_voyage_h");
    run("update tblshedule set cwono1 = 'W1 1/1' where pline = 'TQN1'");
    const int n1 = value("select coalesce(max(seq), 0) + 1 from tbl_kesto_m").toInt(), n2 = n1 + 1;
    run("insert into tbl_kesto_m (seq, kesto, tplant) values (:x1, 'N1', 'SL')", {n1});
    run("insert into tbl_kesto_m (seq, kesto, tplant) values (:x1, 'N2', 'SL')", {n2});
    for (int seq : {n1, n2})
        run("insert into tbl_kesto_h (seq, j_no, j2_job, rwo, acol, qn1, q1line) "
            "values (:x1, 'CUS1P1', 'W1', '1/1', '01', 'W1 1/1', 'TQN1')", {seq});
    run("insert into tbl_kesto_voyage_h (seq, seq1, j_no, j2_job, rwo, acol, qn1, q1line) "
        "values (:x1, 1, 'CUS1P1', 'W1', '1/1', '01', 'W1 1/1', 'TQN1')", {n1});
    // Σ over the notice's slots of the rounds naming it and manifest b, per
    // size: each slot finds the QNs of its line and number, as the manifest does.
    auto found = [n1](const char* b) {
        QStringList out;
        for (const char* siz : {"10", "20"}) {
            int e = 0;
            for (int k = 1; k <= 25; ++k) {
                ClientDataSet h;
                h.OpenWith(QString("select q%1line, qn%1 from tbl_kesto_h where seq = :x1 and acol = '01'").arg(k), {n1});
                if (h.Fields(0)->IsNull()) continue;
                e += value("select coalesce(sum(iif(l.ekesto1 = 'N1' and l.bcn1 = :x4, coalesce(l.eq1, 0), 0) + "
                           "iif(l.ekesto2 = 'N1' and l.bcn2 = :x4, coalesce(l.eq2, 0), 0)), 0) from tbl_lwo l join "
                           "tblshedule s on s.pline = l.pline and s.seq = l.seq where s.pline = :x1 and s.cwono1 = :x2 "
                           "and l.psiz = :x3",
                           {h.Fields(0)->AsString(), h.Fields(1)->AsString(), siz, b}).toInt();
            }
            out << QString("%1:%2").arg(siz).arg(e);
        }
        return out;
    };
    const QStringList m1 = found("M1"), m2 = found("M2");
    EXPECT_EQ(m1, QStringList({"10:25", "20:5"}));
    EXPECT_EQ(m2, QStringList({"10:30", "20:0"}));
    const QString fccs = qn("TQN1", 1).value("fccs").toString();
    const QDateTime st(QDate(2026, 12, 14), QTime(10, 11, 12, 345));
    run("execute procedure sp_genlwo_halt('TQN1', 1, :x1)", {st});
    run("update tbl_lwo_halt set mqty1 = 10, mqty = pqty - 10 where did = 1");
    run("update tbl_lwo_halt set mqty1 = pqty, mqty = 0 where did <> 1");
    run(QString("execute procedure sp_merovan_sqnqn('TQN1', 1, 'TQN2', 0, 240, %1, 0, date '2027-03-03', 4)")
            .arg(QuotedStr(st.toString("yyyy-MM-dd hh:mm:ss.zzz"))));
    EXPECT_NE(qn("TQN1", 1).value("fccs").toString(), fccs);   // renumbered
    EXPECT_EQ(value("select teqty from tbl_lwo where pline = 'TQN2' and seq = 1 and did = 1").toInt(), 5);
    EXPECT_EQ(qn("TQN2", 1).value("cwono1").toString(), "W1 1/1");
    EXPECT_EQ(value("select q1line || '|' || q2line from tbl_kesto_h where seq = :x1", {n1}).toString(), "TQN1|TQN2");
    EXPECT_EQ(value("select q1line || '|' || q2line from tbl_kesto_voyage_h where seq = :x1", {n1}).toString(),
              "TQN1|TQN2");
    EXPECT_TRUE(value("select q2line from tbl_kesto_h where seq = :x1", {n2}).isNull());   // its rounds did not move
    EXPECT_EQ(found("M1"), m1);
    EXPECT_EQ(found("M2"), m2);
}

// due days then come from the ex-factory date.
TEST_F(QnKeepTest, ZeroDateCountsAsEmpty)
{
    run("execute procedure sp_merovan_partqn('TQN1', 1, 'TQN2', 0, 100, null)");
    EXPECT_TRUE(qn("TQN2", 1).value("yqlcrq1").isNull());
    makeLine("TQN3");
    run("update tblshedule set pline = 'TQN3', yqlcrq1 = date '1899-12-30', rqxc = null, asah = 5, awf = 20 "
        "where pline = 'TQN1' and seq = 2");
    run("execute procedure sp_calcschedule('2027-03-01', 'TQN3')");
    const QVariantMap r = qn("TQN3", 2);
    ASSERT_FALSE(r.value("tzlcrq").isNull());
    EXPECT_EQ(r.value("rqxc").toInt(), r.value("tzlcrq").toDate().daysTo(QDate(2027, 3, 1)));
}

// An exchange on a QN whose picked pieces are confirmed keeps its quantity at
// the picked sum; an unconfirmed QN takes the sum of its sizes.
TEST_F(QnKeepTest, ExchangeOnAConfirmedQnKeepsThePickedSum)
{
    run("update tbl_lwo_dt set cfmd = 1 where pline = 'TQN1' and seq = 1");
    run("update tblshedule set scqty = 350 where pline = 'TQN1' and seq = 1");   // confirmed: Σ tqty
    run("execute procedure sp_skuexchange_01('TQN1', 1, 'TQN1', 2, 1, 30, timestamp '2027-03-04 08:00:00', 'ADMIN')");
    EXPECT_EQ(qn("TQN1", 1).value("scqty").toInt(), 350);
    EXPECT_EQ(qn("TQN1", 2).value("scqty").toInt(), 130);
}

// Two QNs' sewing days under one run stamp: each run clears its own QN's rows only.
TEST_F(QnKeepTest, OneStampTwoQnsKeepTheirSewingDays)
{
    run("insert into line_shjs (pline, seq, dseq, flag, diff, dt1) values ('TQN1', 2, 1, '0', 10, date '2027-03-05')");
    run("update line_shjs set dt1 = dateadd(dseq day to date '2027-03-01') where pline = 'TQN1' and seq = 1");
    const QDateTime tm = QDateTime::currentDateTime();
    const QDateTime second(tm.date(), QTime(tm.time().hour(), tm.time().minute(), tm.time().second()));
    run("execute procedure sp_lwo_calc_sewdt('TQN1', 1, :x1)", {second});
    run("execute procedure sp_lwo_calc_sewdt('TQN1', 2, :x1)", {second});
    EXPECT_EQ(value("select count(*) from tbl_lwo_sewdt where tm = :x1 and seq = 1", {second}).toInt(), 2);
    EXPECT_EQ(value("select count(*) from tbl_lwo_sewdt where tm = :x1 and seq = 2", {second}).toInt(), 1);
}

// Merged QNs take the latest finish among them, and the sT3 date and due days with it.
TEST_F(QnKeepTest, MergedQnsMoveTheirSt3WithTheFinish)
{
    run("update tblshedule set qnf = 'm', flag3 = '2s', yzh = 0, cfwcrq = :x1, cfwcjs = 5, tzlcrq = :x2, "
        "yqlcrq1 = date '2027-04-01' where pline = 'TQN1'",
        {QDate(2027, 3, 10), QDate(2027, 3, 11)});
    run("update tblshedule set cfwcrq = date '2027-03-24', tzlcrq = date '2027-03-25' where pline = 'TQN1' and seq = 2");
    run("execute procedure sp_multqns_enddt('ALL')");
    const QVariantMap r = qn("TQN1", 1);
    EXPECT_EQ(r.value("cfwcrq").toDate(), QDate(2027, 3, 24));
    EXPECT_EQ(r.value("tzlcrq").toDate(), QDate(2027, 3, 25));
    EXPECT_EQ(r.value("rqxc").toInt(), 7);   // 2027-03-25 to 2027-04-01
}

} // namespace qnops_tests
