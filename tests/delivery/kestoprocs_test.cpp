// The notice's server procedures over the three-QN fixture: slots and
// headings, ledger stages per slot, shares of the typed quantity across two
// notices, shipped from the rounds that name the notice, the other notices'
// total, the RWO totals, removals, the outstanding list and the status text.
#include "tests/delivery/kestofixture.h"

namespace kestoprocs_tests {
using namespace kestotest;

// Calls the stored procedures directly and compares what they leave in the notice tables. A test
// usually sets ledger figures with ledger(), builds a notice's headings and size lines with
// generate(), enters quantities with typed() and, where it reads shares or differences, runs
// generate() again, because that run spreads the typed quantity over the slots. Notices 1 and 2
// belong to plant SL and notice 3 to KB, which lets the tests see where one notice's figures may
// reach another and where they must not.
class KestoProcsTest : public KestoTest {
protected:
    void SetUp() override
    {
        KestoTest::SetUp();
        threeQns();
    }
};

TEST_F(KestoProcsTest, SlotsFollowPlannedDateLineAndSeqWithTheirHeadings)
{
    generate(1);
    // Slot order is not line order: TL02 comes before TL01. The other tests build on this, so q1
    // columns mean TL02, q2 TL01 and q3 TL03.
    EXPECT_EQ(value("select qn1 || '/' || q1line || ' ' || qn2 || '/' || q2line || ' ' || qn3 || '/' || q3line "
                    "from tbl_kesto_h where seq = 1 and rwo = 'R1'").toString(),
              QStringLiteral("QN-102/TL02 QN-101/TL01 QN-103/TL03"));
    // A slot without a QN stays null instead of getting a blank heading, and its quantity on the
    // size lines is null too.
    EXPECT_TRUE(value("select q4line from tbl_kesto_h where seq = 1").isNull());
    // One size line per did with the RWO's quantity; slot quantities from each QN's ledger row.
    struct Row { const char* psiz; int qty, q1, q2, q3; };
    // The slots add up to the RWO's quantity for each size: 100 + 50 + 150 = 300 for S and 60 + 40
    // + 100 = 200 for M.
    for (const Row& r : {Row{"S", 300, 100, 50, 150}, Row{"M", 200, 60, 40, 100}}) {
        SCOPED_TRACE(r.psiz);
        EXPECT_EQ(sizeCol(1, r.psiz, "qty").toInt(), r.qty);
        EXPECT_EQ(sizeCol(1, r.psiz, "q1qty").toInt(), r.q1);
        EXPECT_EQ(sizeCol(1, r.psiz, "q2qty").toInt(), r.q2);
        EXPECT_EQ(sizeCol(1, r.psiz, "q3qty").toInt(), r.q3);
        EXPECT_TRUE(sizeCol(1, r.psiz, "q4qty").isNull());
    }
    EXPECT_EQ(num("select count(*) from tbl_kesto_d where seq = 1"), 2);
}

TEST_F(KestoProcsTest, SlotColumnsReadTheirStages)
{
    // Each stage gets a different number, so a column that reads the wrong stage fails with a
    // value that shows which one it took. Equal numbers would let a mix-up pass.
    ledger(QStringLiteral("TL01"), 1,
           {{"tqty", 50}, {"ttqty", 45}, {"tpqty", 40}, {"tfqty", 35}, {"taql", 1}, {"aq_qty", 33}, {"teqty", 30}});
    generate(1);
    // TL01 is slot 2: picked tqty, T1 ttqty, T2 tpqty, T3 tfqty, AQL passed aq_qty (not taql), ex-fty teqty.
    struct Case { const char* col; int want; };
    for (const Case& c : {Case{"q2pkqty", 50}, Case{"q2t1qty", 45}, Case{"q2t2qty", 40}, Case{"q2t3qty", 35},
                          Case{"q2aqqty", 33}, Case{"q2t4qty", 30}}) {
        SCOPED_TRACE(c.col);
        EXPECT_EQ(sizeCol(1, "S", c.col).toInt(), c.want);
    }
}

TEST_F(KestoProcsTest, TypedQuantityIsSharedInSlotOrderLessOtherNoticesShares)
{
    // The first run creates the size lines that typed() needs; the run after typing shares the
    // quantities out.
    generate(1);
    typed(1, "S", 120);
    typed(1, "M", 30);
    generate(1);
    // Notice 2 is generated only after notice 1 has its shares, because its room per slot is what
    // notice 1 leaves.
    generate(2);
    typed(2, "S", 100);
    typed(2, "M", 200);
    generate(2);
    // Notice 1 first takes slot 1 then slot 2; notice 2 finds slot 1 full.
    struct Row { int seq; const char* psiz; int sqty, p1, p2, p3; };
    // For S, notice 1 fills slot 1 with 100 and puts 20 in slot 2. Notice 2 then finds 0 in slot 1
    // and 50 - 20 = 30 in slot 2, so the other 70 go to slot 3. For M, notice 1 takes 30 of the 60
    // in slot 1, and notice 2 gets 60 - 30 = 30, then 40 and 100.
    const Row rows[] = {
        {1, "S", 120, 100, 20, 0},
        {1, "M", 30, 30, 0, 0},
        {2, "S", 100, 0, 30, 70},
        {2, "M", 200, 30, 40, 100},   // 30 of 200 find no room: unshared
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(r.seq).arg(QLatin1String(r.psiz)).toStdString());
        EXPECT_EQ(sizeCol(r.seq, r.psiz, "sqty").toInt(), r.sqty);
        EXPECT_EQ(sizeCol(r.seq, r.psiz, "q1pqty").toInt(), r.p1);
        EXPECT_EQ(sizeCol(r.seq, r.psiz, "q2pqty").toInt(), r.p2);
        EXPECT_EQ(sizeCol(r.seq, r.psiz, "q3pqty").toInt(), r.p3);
    }
    // Per QN and size, the shares of both notices never pass the QN's quantity.
    for (int k = 1; k <= 3; ++k)
        for (const char* s : {"S", "M"})
            EXPECT_LE(num(QStringLiteral("select sum(q%1pqty) from tbl_kesto_d where psiz = :x1").arg(k), {s}),
                      num(QStringLiteral("select max(q%1qty) from tbl_kesto_d where psiz = :x1").arg(k), {s}));
    // A second run changes nothing and keeps the typed quantities.
    const QString all = QStringLiteral("select list(seq || psiz || ':' || sqty || '/' || q1pqty || '/' || q2pqty || '/' "
                                       "|| q3pqty, ' ') from (select * from tbl_kesto_d order by seq, did)");
    const QString before = value(all).toString();
    // This time notice 1 runs with notice 2's shares already in place. For S it must still find
    // 100 in slot 1 and 50 - 30 = 20 in slot 2, so its split stays the same.
    generate(1);
    generate(2);
    EXPECT_EQ(value(all).toString(), before);
}

TEST_F(KestoProcsTest, SizeLinesAddUpToTheSlotLedgerRowsNoneLostNoneTwice)
{
    // Size M only on the last slot's QN: the last did is a group of one row.
    run("delete from tbl_lwo where pline in ('TL01', 'TL02') and did = 2");
    // The shipped rounds sit on different slots and sizes, S on slot 1 and M on slot 3, so a size
    // line lost or counted twice changes the shipped total.
    ledger(QStringLiteral("TL02"), 1, {{"eq1", 15}, {"ekesto1", "K-A"}});
    ledger(QStringLiteral("TL03"), 2, {{"eq1", 40}, {"ekesto1", "K-A"}});
    generate(1);
    typed(1, "S", 120);
    typed(1, "M", 30);
    generate(1);
    // Slot k's sums over the notice's size lines against its QN's ledger rows.
    struct Sum { const char* what; QString lines; QString ledger; };
    // With M gone from TL01 and TL02, the sums come to 100 for slot 1, 50 for slot 2 and 150 + 100
    // = 250 for slot 3. The shares make 120 + 30 = 150, the shipped rounds 15 + 40 = 55, and there
    // are 2 lines.
    const Sum sums[] = {
        {"slot 1", "sum(q1qty)", "select sum(pqty) from tbl_lwo where pline = 'TL02'"},
        {"slot 2", "sum(q2qty)", "select sum(pqty) from tbl_lwo where pline = 'TL01'"},
        {"slot 3", "sum(q3qty)", "select sum(pqty) from tbl_lwo where pline = 'TL03'"},
        {"shares", "sum(coalesce(q1pqty, 0) + coalesce(q2pqty, 0) + coalesce(q3pqty, 0))",
         "select sum(sqty) from tbl_kesto_d where seq = 1"},
        {"shipped", "sum(shpd)", "select sum(eq1) from tbl_lwo where pline starting with 'TL0' and ekesto1 = 'K-A'"},
        {"lines", "count(*)", "select count(distinct did) from tbl_lwo where pline starting with 'TL0'"},
    };
    for (const Sum& s : sums) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(num(QStringLiteral("select %1 from tbl_kesto_d where seq = 1").arg(s.lines)), num(s.ledger));
    }
    // The loop compares two queries, which would also agree if the typed quantities had vanished
    // from both sides; the fixed 150 rules that out.
    EXPECT_EQ(num("select sum(sqty) from tbl_kesto_d where seq = 1"), 150);
    // Slots 1 and 2 have no ledger row for M, so the whole 30 passes them by and lands in slot 3.
    EXPECT_EQ(sizeCol(1, "M", "q3pqty").toInt(), 30);
    // Shipped is taken as the ledger has it: 40 stands although only 30 were typed for the size.
    EXPECT_EQ(sizeCol(1, "M", "shpd").toInt(), 40);
}

TEST_F(KestoProcsTest, ShippedCountsOnlyTheRoundsThatNameTheNotice)
{
    // Rounds on two slot QNs: 40 and 15 name K-A, 20 names K-B, 5 names nothing.
    ledger(QStringLiteral("TL02"), 1, {{"eq1", 40}, {"ekesto1", "K-A"}, {"eq2", 20}, {"ekesto2", "K-B"}});
    ledger(QStringLiteral("TL03"), 1, {{"eq1", 15}, {"ekesto1", "K-A"}, {"eq3", 5}});
    generate(1);
    typed(1, "S", 120);
    generate(1);
    generate(2);
    EXPECT_EQ(sizeCol(1, "S", "shpd").toInt(), 55);
    // The difference is shipped less typed, so it is negative while goods are still due: 55 - 120
    // = -65.
    EXPECT_EQ(sizeCol(1, "S", "diff").toInt(), 55 - 120);
    EXPECT_EQ(sizeCol(2, "S", "shpd").toInt(), 20);
    // Nothing is typed on notice 2 here, which counts as 0, so the difference equals the 20
    // shipped.
    EXPECT_EQ(sizeCol(2, "S", "diff").toInt(), 20);
    EXPECT_EQ(sizeCol(1, "M", "shpd").toInt(), 0);
}

TEST_F(KestoProcsTest, OtherNoticesTotalCountsThePlantsOtherNoticesOnly)
{
    for (int s : {1, 2, 3})
        generate(s);
    // No second generate() is needed, as the total comes from the typed quantities and not from
    // the slot shares.
    typed(1, "S", 120);
    typed(2, "S", 100);
    typed(3, "S", 7);   // KB: another plant
    // The order, colour and size are fixed; only the plant and the notice to leave out vary
    // between the calls.
    auto ttl = [&](const QString& plant, int seq) {
        return num("select ttl_shp from sp_kesto_ttlshpqty(:x1, :x2, 'W1', 'R1', '01', 'S')", {plant, seq});
    };
    // Notice 1 sees the 100 of notice 2 but not its own 120.
    EXPECT_EQ(ttl(QStringLiteral("SL"), 1), 100);
    EXPECT_EQ(ttl(QStringLiteral("SL"), 2), 120);
    EXPECT_EQ(ttl(QStringLiteral("KB"), 3), 0);
    // Number 99 leaves out neither SL notice, so both count, 120 + 100 = 220, while the 7 typed
    // for KB stays out.
    EXPECT_EQ(ttl(QStringLiteral("SL"), 99), 220);
}

TEST_F(KestoProcsTest, RwoTotalsComeFromTheWaitingListAndTheSizeLines)
{
    generate(1);
    typed(1, "S", 120);
    typed(1, "M", 30);
    run("execute procedure sp_kesto_updrwosqty(1)");
    EXPECT_EQ(num("select qty from tbl_kesto_rwo where seq = 1"), 500);
    EXPECT_EQ(num("select sqty from tbl_kesto_rwo where seq = 1"), 150);
    EXPECT_EQ(value("select cstyle from tbl_kesto_rwo where seq = 1").toString(), QStringLiteral("ST-1"));
    // Still null because the call above named notice 1 only; it must not touch the totals of other
    // notices.
    EXPECT_TRUE(value("select qty from tbl_kesto_rwo where seq = 2").isNull());
    // -1 in place of a notice number stands for all notices. Notice 2 has nothing typed, so its
    // total becomes 0 and no longer null.
    run("execute procedure sp_kesto_updrwosqty(-1)");
    EXPECT_EQ(num("select sqty from tbl_kesto_rwo where seq = 2"), 0);
}

TEST_F(KestoProcsTest, OutstandingListsWhatNoNoticeTakesYet)
{
    run("insert into tbl_sop (sopno, ordline, j_no, j2_job, rwo, acol, qty, tplant) "
        "values ('SO2', 1, 'CRTE01', 'W9', 'R9', '02', 80, 'SL')");
    run("insert into tbl_sop (sopno, ordline, j_no, j2_job, rwo, acol, qty, tplant) "
        "values ('SO3', 1, 'CUS2P1', 'W8', 'R8', '03', 70, 'KB')");
    // Notice 1 takes 120 + 30 = 150 of the 500 of R1, which leaves the 350 expected in the cases
    // below.
    generate(1);
    typed(1, "S", 120);
    typed(1, "M", 30);
    const QDateTime tm(QDate(2026, 12, 15), QTime(9, 0));
    struct Case { const char* plant; const char* x3; const char* want; };
    // Each expected entry reads project/RWO quantity/outstanding. QuorinSL and CN give the same
    // list as SL, KB gives only its own order, and the third argument narrows the list by project,
    // so CRTE leaves just CRTE01.
    const Case cases[] = {
        {"SL", "", "CRTE01/R9 80/80 CUS1P1/R1 500/350"},
        {"QuorinSL", "", "CRTE01/R9 80/80 CUS1P1/R1 500/350"},
        {"SL", "CRTE", "CRTE01/R9 80/80"},
        {"KB", "", "CUS2P1/R8 70/70"},
        {"CN", "", "CRTE01/R9 80/80 CUS1P1/R1 500/350"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plant);
        // All cases share one stamp, so each call has to replace the rows of the one before;
        // otherwise the KB case would still show the SL orders.
        run("execute procedure sp_kesto_outstanding(:x1, :x2, :x3)", {tm, c.plant, c.x3});
        EXPECT_EQ(value("select list(j_no || '/' || rwo || ' ' || qty || '/' || oqty, ' ') from "
                        "(select * from tbl_kesto_outstanding where tm = :x1 order by j_no)",
                        {tm})
                      .toString(),
                  QString::fromLatin1(c.want));
    }
    EXPECT_EQ(value("select fwdt from tbl_kesto_outstanding where tm = :x1 and j_no = 'CUS1P1'", {tm}).toDate(),
              QDate(2026, 11, 1));
    // Fully taken: gone from the list.
    typed(1, "S", 300);
    // Typing again replaces the earlier figures: 300 + 200 now covers all 500 of R1. A colour with
    // nothing outstanding must drop out of the list, not stay in it with 0.
    typed(1, "M", 200);
    run("execute procedure sp_kesto_outstanding(:x1, 'SL', '')", {tm});
    EXPECT_EQ(num("select count(*) from tbl_kesto_outstanding where tm = :x1 and j_no = 'CUS1P1'", {tm}), 0);
}

// The customer PO of an outstanding colour: the first PO of its sales orders;
// another project's or another order's PO does not count.
TEST_F(KestoProcsTest, OutstandingCarriesTheFirstPoOfTheColoursOrders)
{
    run("insert into tbl_sop (sopno, ordline, j_no, j2_job, rwo, acol, qty, tplant) "
        "values ('SO2', 1, 'CRTE01', 'W9', 'R9', '02', 80, 'SL')");
    run("insert into tbl_sop (sopno, ordline, j_no, j2_job, rwo, acol, qty, tplant) "
        "values ('SO4', 1, 'CUS3P1', 'W7', 'R7', '01', 60, 'SL')");
    generate(1);
    struct Po { const char* so; const char* jno; const char* po; };
    // The first PO means the lowest in sort order, so PO-A wins although PO-B is inserted before
    // it. The SO2 row matches CRTE01's order but not its project, and the SO9 row its project but
    // not its order, so neither may give CRTE01 a PO.
    const Po pos[] = {
        {"SO1", "CUS1P1", "PO-B"}, {"SO1", "CUS1P1", "PO-A"}, {"SO1", "CUS1P1", ""},   // two POs and an empty one
        {"SO2", "OTHER1", "PO-X"},                                                  // another project's order
        {"SO9", "CRTE01", "PO-Y"},                                                  // an order not on the list
    };
    for (const Po& p : pos)
        run("insert into tbl_erpsopo (sopno, ordline, j_no, pono) values (:x1, 1, :x2, :x3)",
            {QLatin1String(p.so), QLatin1String(p.jno), QLatin1String(p.po)});
    const QDateTime tm(QDate(2026, 12, 15), QTime(9, 30));
    run("execute procedure sp_kesto_outstanding(:x1, 'SL', '')", {tm});
    // A null PO would make the whole joined text null and list() would skip that colour, so
    // coalesce shows it as a dash.
    EXPECT_EQ(value("select list(j_no || '=' || coalesce(custpo, '-'), ' ') from "
                    "(select * from tbl_kesto_outstanding where tm = :x1 order by j_no)",
                    {tm})
                  .toString(),
              QStringLiteral("CRTE01=- CUS1P1=PO-A CUS3P1=-"));
}

TEST_F(KestoProcsTest, StatusTextFollowsTheStatusAndWaitsForConfirmedWriteOffs)
{
    // status is the value set before the call, status2 the one expected after it, and stt the text
    // expected with it.
    struct Case { const char* status; const char* status2; const char* stt; };
    const Case cases[] = {
        {"0", "0", "Kesto apply"},
        {"01", "01", "Kesto apply"},
        {"1", "1", "Kesto active"},
        {"2", "2", "Kesto manifest instruction"},
        {"20", "20", "Kesto manifest confirmation"},
        {"3", "3", "Kesto waiting for write off inactive sku"},
        {"4", "4", "Kesto waiting for delay shpt balance sku"},
        {"5", "5", "Kesto to be acted"},
        {"6", "6", "Kesto acted"},
    };
    generate(1);
    // Even status 3 stays as it is in this loop, because notice 1 has no write-off rows until
    // sp_kesto_updspqty runs further down.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        run("update tbl_kesto_m set status = :x1 where seq = 1", {c.status});
        run("execute procedure sp_kesto_updstatus_1(1)");
        EXPECT_EQ(value("select status from tbl_kesto_m where seq = 1").toString(), QString::fromLatin1(c.status2));
        EXPECT_EQ(value("select stt from tbl_kesto_m where seq = 1").toString(), QString::fromLatin1(c.stt));
    }
    // "3" moves to "4" once every write-off row of the notice is confirmed: a
    // row confirmed 0 or not at all (null) holds it, and so does a notice
    // without write-off rows; notice 2's rows of the same sizes do not count.
    generate(2);
    run("execute procedure sp_kesto_updspqty(1)");
    run("execute procedure sp_kesto_updspqty(2)");
    // Asserted, not just expected, because the updates below would change no row without these and
    // the cases would mean nothing.
    ASSERT_EQ(num("select count(*) from tbl_kesto_writeoff where seq = 1"), 2);
    ASSERT_EQ(num("select count(*) from tbl_kesto_writeoff where seq = 2"), 2);
    // Lets the int fields of the table carry a null: nullif(:x1, -1) in the updates turns this
    // value into one.
    constexpr int kNull = -1;
    struct WriteOffs { const char* name; int s, m, other; const char* status; };
    // The last two cases set notice 2 against notice 1 in both directions, so a check that mixed
    // the notices' rows would give the wrong status.
    const WriteOffs writeOffs[] = {
        {"one size confirmed", 1, 0, 1, "3"},
        {"a null confirmation", 1, kNull, 1, "3"},
        {"both sizes confirmed", 1, 1, 1, "4"},
        {"both confirmed, notice 2's not", 1, 1, kNull, "4"},
        {"notice 2's confirmed, these null", kNull, kNull, 1, "3"},
    };
    for (const WriteOffs& c : writeOffs) {
        SCOPED_TRACE(c.name);
        // Set back on each pass, since a case that moved the notice to 4 would otherwise leave the
        // next one starting there.
        run("update tbl_kesto_m set status = '3' where seq = 1");
        run("update tbl_kesto_writeoff set cfm = nullif(:x1, -1) where seq = 1 and psiz = 'S'", {c.s});
        run("update tbl_kesto_writeoff set cfm = nullif(:x1, -1) where seq = 1 and psiz = 'M'", {c.m});
        run("update tbl_kesto_writeoff set cfm = nullif(:x1, -1) where seq = 2", {c.other});
        run("execute procedure sp_kesto_updstatus_1(1)");
        EXPECT_EQ(value("select status from tbl_kesto_m where seq = 1").toString(), QLatin1String(c.status));
        EXPECT_EQ(value("select stt from tbl_kesto_m where seq = 1").toString(),
                  QLatin1String(*c.status == '4' ? "Kesto waiting for delay shpt balance sku"
                                                 : "Kesto waiting for write off inactive sku"));
    }
    // With no rows at all, a test that only looks for unconfirmed ones would find none and let the
    // notice move on; it has to stay at 3.
    run("update tbl_kesto_m set status = '3' where seq = 1");
    run("delete from tbl_kesto_writeoff where seq = 1");
    run("execute procedure sp_kesto_updstatus_1(1)");
    EXPECT_EQ(value("select status from tbl_kesto_m where seq = 1").toString(), QStringLiteral("3"));
}

TEST_F(KestoProcsTest, WriteOffRowsPerSizeLineKeepTypedValues)
{
    generate(1);
    typed(1, "S", 120);
    generate(1);
    run("execute procedure sp_kesto_updspqty(1)");
    // Size M gets a row as well although nothing is typed for it; rows follow the size lines, not
    // the typed quantities.
    EXPECT_EQ(num("select count(*) from tbl_kesto_writeoff where seq = 1"), 2);
    EXPECT_EQ(num("select diff from tbl_kesto_writeoff where seq = 1 and psiz = 'S'"), -120);
    run("update tbl_kesto_writeoff set writeoff = 5, swing = 7, swing_kesto = 'K-B' where seq = 1 and psiz = 'S'");
    // A round of 100 naming K-A changes the difference for S from 0 - 120 = -120 to 100 - 120 =
    // -20.
    ledger(QStringLiteral("TL02"), 1, {{"eq1", 100}, {"ekesto1", "K-A"}});
    // The order counts: generate() brings the new shipped figure into the size line before the
    // write-off row is refreshed from it.
    generate(1);
    run("execute procedure sp_kesto_updspqty(1)");
    // The new difference must appear beside the old typed values, so the refresh has to keep what
    // was typed. Had it cleared one of them to null, the whole joined text would be null and the
    // comparison would fail.
    EXPECT_EQ(value("select diff || ' ' || writeoff || ' ' || swing || ' ' || swing_kesto from tbl_kesto_writeoff "
                    "where seq = 1 and psiz = 'S'")
                  .toString(),
              QStringLiteral("-20 5 7 K-B"));
}

TEST_F(KestoProcsTest, RemovalsTakeWhatHangsOnTheLinesAndKeepOtherNumbers)
{
    line(1, 2, QStringLiteral("R2"));
    line(1, 3, QStringLiteral("R3"));
    // The second argument picks the notice's line, so each of the three RWOs gets its own headings
    // and size lines.
    for (int d : {1, 2, 3})
        generate(1, d);
    run("execute procedure sp_kesto_updspqty(1)");
    // Gives notice 2 lines of its own, so the check after the removal can show that only the named
    // notice is affected.
    generate(2);
    run("execute procedure sp_kesto_removerwo(1, 1)");
    // The remaining lines keep their numbers 2 and 3; closing the gap would break whatever refers
    // to them by dseq.
    EXPECT_EQ(value("select list(dseq, ',') from (select dseq from tbl_kesto_rwo where seq = 1 order by dseq)").toString(),
              QStringLiteral("2,3"));
    EXPECT_EQ(num("select count(*) from tbl_kesto_d where seq = 1 and rwo = 'R1'"), 0);
    EXPECT_EQ(num("select count(*) from tbl_kesto_h where seq = 1 and rwo = 'R1'"), 0);
    EXPECT_EQ(num("select count(*) from tbl_kesto_writeoff where seq = 1 and rwo = 'R1'"), 0);
    EXPECT_EQ(num("select count(*) from tbl_kesto_d where seq = 2"), 2);   // the other notice keeps its lines
    // Line number 0 removes all lines that the notice still has.
    run("execute procedure sp_kesto_removerwo(1, 0)");
    EXPECT_EQ(num("select count(*) from tbl_kesto_rwo where seq = 1"), 0);
    EXPECT_EQ(num("select count(*) from tbl_kesto_h where seq = 1"), 0);

    for (int m : {1, 2, 3})
        run("insert into tbl_kesto_voyage_m (seq, seq1, kesto, voyn) values (1, :x1, 'K-A', :x2)", {m, QString::number(m)});
    // Removing the middle manifest leaves 1 and 3, so manifests are not renumbered either.
    run("execute procedure sp_kesto_deletevoyage(1, 2)");
    EXPECT_EQ(value("select list(seq1, ',') from (select seq1 from tbl_kesto_voyage_m where seq = 1 order by seq1)")
                  .toString(),
              QStringLiteral("1,3"));
    // Here -1 means all manifests of the notice, unlike sp_kesto_removerwo, where 0 means all
    // lines.
    run("execute procedure sp_kesto_deletevoyage(1, -1)");
    EXPECT_EQ(num("select count(*) from tbl_kesto_voyage_m where seq = 1"), 0);
}

} // namespace kestoprocs_tests
