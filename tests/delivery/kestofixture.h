/*
 * Seeds notices, RWO lines, QNs and ledger quantities by plain SQL and stored procedures, and
 * reads the results back the same way. Each test starts signed on as ADMIN with the notice tables
 * and the waiting list emptied, so it sees just the rows it adds. The order of calls matters:
 * addQn comes before ledger, and generate before typed and sizeCol, because ledger and typed only
 * update rows that are already there. A notice and its RWO line come before generate.
 */
#pragma once
// Delivery notices over one RWO colour (CUS1P1 / W1 / R1 / 01, RWO quantity
// 500: size S 300, M 200) supplied by three QNs. Their slot order by cfksrq,
// line and seq is TL02/1, TL01/1, TL03/1. Ledger quantities per size:
//   QN       S     M
//   TL02/1   100   60
//   TL01/1   50    40
//   TL03/1   150   100
// Notices: 1 "K-A" (SL), 2 "K-B" (SL), 3 "K-C" (KB), each with the RWO as line 1.
#include "tests/common/testdb.h"
#include "tests/common/uitest.h"

#include "app/session/session.h"

#include <QStringList>

namespace kestotest {

class KestoTest : public UiDbTest {
protected:
    void SetUp() override
    {
        UiDbTest::SetUp();
        CurrentSession().userId = QStringLiteral("ADMIN");
        // The notices and waiting list of the demo data stay out of these figures.
        for (const char* t : {"tbl_kesto_d", "tbl_kesto_h", "tbl_kesto_rwo", "tbl_kesto_writeoff", "tbl_kesto_voyage_m",
                              "tbl_kesto_m", "tbl_sop"})
            run(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    }
    // Values fill :x1, :x2 and so on by their place in the list. A statement may use one name
    // several times and still needs a single value for it.
    void run(const QString& sql, const QVariantList& values = {}) { RunSql(sql, values); }
    QVariant value(const QString& sql, const QVariantList& values = {}) { return SqlValue(sql, values); }
    // A null or non-numeric value turns into 0, so a result of 0 does not tell a stored zero from
    // a null.
    int num(const QString& sql, const QVariantList& values = {}) { return value(sql, values).toInt(); }

    // Plans one QN on a production line of its own, always as seq 1, and has sp_tbllwo build from
    // it. The QN number is stored in cwono1, and cfksrq decides first where the QN comes in the
    // slot order.
    void addQn(const QString& line, const QString& qn, const QString& cfksrq, const QString& rwo = QStringLiteral("R1"),
               const QString& job = QStringLiteral("W1"))
    {
        run("insert into tblline (pline, tplant, tshop, lactive) values (:x1, 'SL', '3A', 1)", {line});
        run("insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, rwo, cwo, fccs, "
            "cwono1, cfksrq, scqty, yzh) values (:x1, 1, 'SO1', 1, '01', 'SL', '3A', 'CUS1P1', :x4, :x2, 'C1', '1/1', "
            ":x3, :x5, 100, 0)",
            {line, rwo, qn, job, cfksrq});
        run("execute procedure sp_tbllwo(:x1, 1)", {line});
    }
    // Sets ledger columns of one size, where did 1 is S and 2 is M. The keys of cols go into the
    // statement as column names and the values are bound, so {"pqty", 100} gives "set pqty = :x1
    // where pline = :x2 and seq = 1 and did = :x3". At least one column is needed for a valid
    // statement.
    void ledger(const QString& line, int did, const QVariantMap& cols)
    {
        QStringList sets;
        QVariantList vals;
        for (auto it = cols.begin(); it != cols.end(); ++it) {
            vals << it.value();
            sets << QStringLiteral("%1 = :x%2").arg(it.key()).arg(vals.size());
        }
        // The two key values go in last, so their parameter numbers are the list size less one and
        // the list size.
        vals << line << did;
        run(QStringLiteral("update tbl_lwo set %1 where pline = :x%2 and seq = 1 and did = :x%3")
                .arg(sets.join(QStringLiteral(", ")))
                .arg(vals.size() - 1)
                .arg(vals.size()),
            vals);
    }
    // Status is text, not a number: "0" and "01" are different stages.
    void notice(int seq, const QString& kesto, const QString& plant, const QString& status = QStringLiteral("0"))
    {
        run("insert into tbl_kesto_m (seq, kesto, tplant, status) values (:x1, :x2, :x3, :x4)", {seq, kesto, plant, status});
    }
    void line(int seq, int dseq = 1, const QString& rwo = QStringLiteral("R1"), const QString& job = QStringLiteral("W1"))
    {
        run("insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol) values (:x1, :x2, 'CUS1P1', :x4, :x3, '01')",
            {seq, dseq, rwo, job});
    }
    // Stands for a quantity entered on the size page. It has no dseq condition, so it changes that
    // size on every line of the notice.
    void typed(int seq, const QString& psiz, int sqty)
    {
        run("update tbl_kesto_d set sqty = :x1 where seq = :x2 and psiz = :x3", {sqty, seq, psiz});
    }
    // The three-QN RWO, its waiting-list row and the three notices with the RWO.
    void threeQns()
    {
        run("insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty) "
            "values ('CUS1P1', 'SO1', 1, 'W1', 'R1', '01', 1, '', 'S', 300)");
        run("insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty) "
            "values ('CUS1P1', 'SO1', 1, 'W1', 'R1', '01', 2, '', 'M', 200)");
        run("insert into tbl_sop (sopno, ordline, j_no, j2_job, rwo, acol, qty, tplant, cstyle, fdt, exfty, ddt) "
            "values ('SO1', 1, 'CUS1P1', 'W1', 'R1', '01', 500, 'SL', 'ST-1', '2026-11-01', '2026-12-10', "
            "'2026-12-20')");
        // TL01 and TL03 share a cfksrq date and TL02 has an earlier one, so the order of insertion
        // differs from the slot order, and the tie is settled by the line.
        addQn(QStringLiteral("TL01"), QStringLiteral("QN-101"), QStringLiteral("2026-12-02"));
        addQn(QStringLiteral("TL02"), QStringLiteral("QN-102"), QStringLiteral("2026-12-01"));
        addQn(QStringLiteral("TL03"), QStringLiteral("QN-103"), QStringLiteral("2026-12-02"));
        // The ledger quantities add up to the RWO exactly: S 100 + 50 + 150 = 300 and M 60 + 40 +
        // 100 = 200.
        ledger(QStringLiteral("TL02"), 1, {{"pqty", 100}});
        ledger(QStringLiteral("TL02"), 2, {{"pqty", 60}});
        ledger(QStringLiteral("TL01"), 1, {{"pqty", 50}});
        ledger(QStringLiteral("TL01"), 2, {{"pqty", 40}});
        ledger(QStringLiteral("TL03"), 1, {{"pqty", 150}});
        ledger(QStringLiteral("TL03"), 2, {{"pqty", 100}});
        notice(1, QStringLiteral("K-A"), QStringLiteral("SL"));
        notice(2, QStringLiteral("K-B"), QStringLiteral("SL"));
        notice(3, QStringLiteral("K-C"), QStringLiteral("KB"));
        for (int s : {1, 2, 3})
            line(s);
    }
    void generate(int seq, int dseq = 1) { run("execute procedure sp_kesto_generate(:x1, :x2)", {seq, dseq}); }
    // One column of a notice's size line.
    QVariant sizeCol(int seq, const QString& psiz, const QString& col)
    {
        // The column name is put into the statement as text. The lookup has no dseq either, so it
        // suits notices with a single RWO line.
        return value(QStringLiteral("select %1 from tbl_kesto_d where seq = :x1 and psiz = :x2").arg(col), {seq, psiz});
    }
};

} // namespace kestotest
