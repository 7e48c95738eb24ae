// The booking procedures of the five customer layouts on one notice with two
// RWO lines (R1 by boat, R2 by air): a row per order line as each table's key
// says, order columns refreshed, typed columns kept, a second run changing
// nothing, and a line that leaves the notice removed only when nothing was
// typed on its row.
#include "tests/delivery/kestofixture.h"

#include "platform/data/clientdataset.h"

namespace bookingprocs_tests {
using namespace kestotest;

// Runs the five booking procedures straight against the database, with no form open. SetUp()
// builds one notice, all() runs each procedure for it, and rows() flattens a query into one string
// to compare. The tests call all() again after changing typed columns, order columns or the order
// lines themselves, and look at what survived.
class BookingProcs : public KestoTest {
protected:
    void SetUp() override
    {
        KestoTest::SetUp();
        for (const char* t : {"tbl_kesto_ibwarn", "tbl_kesto_ibcmyr", "tbl_kesto_iblard", "tbl_kesto_ibetam",
                              "tbl_kesto_ibtama", "tbl_kesto_voyage_rwo"})
            run(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        notice(1, QStringLiteral("K-WN50"), QStringLiteral("SL"), QStringLiteral("2"));
        run("update tbl_kesto_m set wk = 50, exfty = '2026-12-10' where seq = 1");
        // The two lines share project, colour, style and customer PO and differ in work order and
        // RWO. That is why four tables get two rows while RAZI, which does not split by work
        // order, gets one.
        run("insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, qty, sqty, cstyle, custpo, cname) values "
            "(1, 1, 'CUS1P1', 'W1', 'R1', '01', 500, 200, 'ST-1', 'PO-7', 'NAVY')");
        run("insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, qty, sqty, cstyle, custpo, cname) values "
            "(1, 2, 'CUS1P1', 'W2', 'R2', '01', 300, 100, 'ST-1', 'PO-7', 'NAVY')");
        // The one size line belongs to R1; its shpd of 190 is what RAZI shows as spqty.
        run("insert into tbl_kesto_d (seq, j_no, j2_job, ordline, rwo, acol, did, psiz, sqty, shpd) values "
            "(1, 'CUS1P1', 'W1', 1, 'R1', '01', 1, 'S', 200, 190)");
        run("insert into tbl_kesto_voyage_m (seq, seq1, voyn, shpm) values (1, 1, '1', 'BOAT')");
        run("insert into tbl_kesto_voyage_m (seq, seq1, voyn, shpm) values (1, 2, '2', 'AIR CC')");
        // Ties R1 to the boat voyage and R2 to the air one. The dseq here counts within a voyage,
        // so both entries have 1. The procedures shorten AIR CC to AIR.
        run("insert into tbl_kesto_voyage_rwo (seq, seq1, dseq, j_no, j2_job, rwo, acol) values "
            "(1, 1, 1, 'CUS1P1', 'W1', 'R1', '01')");
        run("insert into tbl_kesto_voyage_rwo (seq, seq1, dseq, j_no, j2_job, rwo, acol) values "
            "(1, 2, 1, 'CUS1P1', 'W2', 'R2', '01')");
    }
    // The argument 1 is the seq of the notice made in SetUp(). Running it repeatedly is expected
    // to be harmless, which the tests rely on.
    void all()
    {
        for (const char* p : {"sp_kesto_ibwarn", "sp_kesto_ibcmyr", "sp_kesto_iblard", "sp_kesto_ibetam", "sp_kesto_ibtama"})
            run(QStringLiteral("execute procedure %1(1)").arg(QLatin1String(p)));
    }
    // Cells are joined by a blank and rows by "; ", and no rows give an empty string. The order of
    // rows is the query's, so a query with several rows needs an order by.
    QString rows(const QString& sql)
    {
        QStringList out;
        ClientDataSet q;
        q.OpenWith(sql);
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList cells;
            // Null is asked for before the text is taken, so an untouched column shows as a dash
            // and not as an empty text.
            for (int i = 0; i < q.FieldCount(); ++i)
                cells << (q.Fields(i)->IsNull() ? QStringLiteral("-") : q.Fields(i)->AsString());
            out << cells.join(QLatin1Char(' '));
        }
        return out.join(QLatin1String("; "));
    }
    struct View { const char* table; const char* sql; const char* expected; };
    static const std::vector<View>& views()
    {
        // RAZI adds the two lines up: pqty 500 + 300 = 800 and sqty 200 + 100 = 300. From these
        // come oqty 300 - 190 = 110 and bqty 800 - 300 = 500.
        static const std::vector<View> v = {
            {"WARN", "select dseq, custpo, cstyle, acol, qty, sqty, shpm, season from tbl_kesto_ibwarn order by dseq",
             "1 PO-7 ST-1 01 500 200 BOAT -; 2 PO-7 ST-1 01 300 100 AIR -"},
            {"CMYR", "select dseq, custpo, qty, kesto, wk, inloc from tbl_kesto_ibcmyr order by dseq",
             "1 PO-7 500 K-WN50 50 -; 2 PO-7 300 K-WN50 50 -"},
            {"ZORO", "select dseq, dno, j2_job, shpm, qty, findt from tbl_kesto_iblard order by dseq",
             "1 1 W1 BOAT 500 -; 2 2 W2 AIR 300 -"},
            {"ZEZO", "select j_no, j2_job, acol, cname, sqty, remark from tbl_kesto_ibetam order by j2_job",
             "CUS1P1 W1 01 NAVY 200 -; CUS1P1 W2 01 NAVY 100 -"},
            {"RAZI", "select j_no, custpo, acol, pqty, sqty, spqty, oqty, bqty, pline from tbl_kesto_ibtama",
             "CUS1P1 PO-7 01 800 300 190 110 500 -"},
        };
        return v;
    }
};

TEST_F(BookingProcs, ARowPerOrderLineAsEachKeySays)
{
    all();
    for (const View& v : views()) {
        SCOPED_TRACE(v.table);
        EXPECT_EQ(rows(QString::fromLatin1(v.sql)), QString::fromLatin1(v.expected));
    }
}

// Typed columns stay, order columns follow the notice, a second run changes nothing.
TEST_F(BookingProcs, TypedColumnsKeptOrderColumnsRefreshed)
{
    all();
    // custpo is first filled from the order, but WARN treats it as a typed column: PO-7B must
    // outlast the next run.
    run("update tbl_kesto_ibwarn set season = 'SS27', custpo = 'PO-7B' where dseq = 1");
    run("update tbl_kesto_ibcmyr set inloc = 'Plant ''A''', gm = 1 where dseq = 1");
    run("update tbl_kesto_iblard set findt = '2026-12-08' where dseq = 2");
    run("update tbl_kesto_ibetam set remark = 'ready', lstqc = '2026-12-08 14:30' where j2_job = 'W1'");
    // Needs no where clause, as RAZI holds a single row here.
    run("update tbl_kesto_ibtama set pline = 'TL01', exfty = '2026-12-10 16:45'");
    run("update tbl_kesto_rwo set qty = 520, sqty = 210 where dseq = 1");
    all();
    // Inside the lambda the list named all hides the method all().
    const QString once = [&] {
        QStringList all;
        for (const char* sql : {"select dseq, custpo, qty, sqty, season from tbl_kesto_ibwarn order by dseq",
                                "select dseq, qty, inloc, gm from tbl_kesto_ibcmyr order by dseq",
                                "select dseq, qty, findt from tbl_kesto_iblard order by dseq",
                                "select j2_job, sqty, remark, lstqc from tbl_kesto_ibetam order by j2_job",
                                "select pqty, sqty, oqty, bqty, pline, exfty from tbl_kesto_ibtama"})
            all << rows(QString::fromLatin1(sql));
        return all.join(QLatin1Char('\n'));
    }();
    EXPECT_EQ(once, QStringLiteral("1 PO-7B 520 210 SS27; 2 PO-7 300 100 -\n"
                                   "1 520 Plant 'A' 1; 2 300 - 0\n"
                                   "1 520 -; 2 300 2026-12-08\n"
                                   "W1 210 ready 2026-12-08 14:30:00; W2 100 - -\n"
                                   "820 310 120 510 TL01 2026-12-10 16:45:00"))
        << once.toStdString();
    all();
    // Two strings are joined, not added: 2 WARN rows and 1 RAZI row read 21. A run that inserted
    // duplicates would change it.
    EXPECT_EQ(rows("select count(*) from tbl_kesto_ibwarn") + rows("select count(*) from tbl_kesto_ibtama"),
              QStringLiteral("21"));
}

TEST_F(BookingProcs, AGoneLineLeavesOnlyWhenNothingWasTyped)
{
    all();
    // typed on line 2 of WARN and ZORO; nothing typed on CMYR's and ZEZO's
    run("update tbl_kesto_ibwarn set inrst = 'pass' where dseq = 2");
    run("update tbl_kesto_iblard set clsdt = '2026-12-12' where dseq = 2");
    // R2's entry is dseq 1 within its own voyage, so the RWO has to be named to spare R1's entry,
    // which has dseq 1 too.
    run("delete from tbl_kesto_voyage_rwo where dseq = 1 and rwo = 'R2'");
    run("delete from tbl_kesto_rwo where dseq = 2");
    all();
    struct Case { const char* table; const char* sql; int left; };
    for (const Case& c : {Case{"WARN", "select count(*) from tbl_kesto_ibwarn", 2},
                          Case{"CMYR", "select count(*) from tbl_kesto_ibcmyr", 1},
                          Case{"ZORO", "select count(*) from tbl_kesto_iblard", 2},
                          Case{"ZEZO", "select count(*) from tbl_kesto_ibetam", 1},
                          Case{"RAZI", "select count(*) from tbl_kesto_ibtama", 1}}) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(num(QString::fromLatin1(c.sql)), c.left);
    }
}

} // namespace bookingprocs_tests
