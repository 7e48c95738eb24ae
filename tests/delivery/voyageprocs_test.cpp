// The manifest procedures over notice 1 of the three-QN fixture: making the
// manifests, splitting a size across two manifests with the rounds that name
// each, re-runs, versions, deleting blank manifests, packing lines with typed
// cartons, the PO split and the check lists.
#include "tests/delivery/voyagefixture.h"

#include <QDateTime>
#include <iostream>

namespace voyageprocs_tests {
using namespace voyagetest;

// Runs the stored procedures on the data the VoyageTest fixture sets up and compares the tables
// with figures worked out by hand. A test usually makes a manifest with newVoyage, sets quantities
// by direct updates or round(), calls a procedure and reads the result back through num, value or
// mnfCol. Order matters: rounds entered after a manifest's line exists reach its figures through
// the refresh procedure, and generate(1) brings the notice's own totals up to date. Where a re-run
// must be harmless, snapshot() is taken before it and compared after it.
class VoyageProcsTest : public VoyageTest {};

// Notice 1 has two sizes, S 100 and M 40, so its line totals 140. The later tests build their
// figures on these numbers.
TEST_F(VoyageProcsTest, NewManifestOneTakesEveryLineAndMovesTheNoticeToStageTwo)
{
    // The second argument is the number of the last manifest already there: 0 makes manifest 1, 1
    // makes manifest 2.
    newVoyage(1, 0);
    EXPECT_EQ(value("select status || '/' || stt from tbl_kesto_m where seq = 1").toString(),
              QStringLiteral("2/Kesto manifest instruction"));
    // Joining the columns with || also catches an unset one, because in SQL a single null operand
    // makes the whole text null.
    EXPECT_EQ(value("select voyn || '/' || ver || '/' || truck || '/' || kesto || '/' || tplant || '/' || status "
                    "|| '/' || wk from tbl_kesto_voyage_m where seq = 1 and seq1 = 1")
                  .toString(),
              QStringLiteral("1/0/Truck/K-A/SL/2/50"));
    EXPECT_EQ(num("select count(*) from tbl_kesto_voyage_rwo where seq = 1 and seq1 = 1"), 1);
    EXPECT_EQ(value("select qn1 || '/' || q1line || ' ' || qn3 || '/' || q3line from tbl_kesto_voyage_h "
                    "where seq = 1 and seq1 = 1")
                  .toString(),
              QStringLiteral("QN-102/TL02 QN-103/TL03"));
    EXPECT_EQ(mnfCol(1, "S", "sqty").toInt(), 100);
    EXPECT_EQ(mnfCol(1, "M", "sqty").toInt(), 40);
    EXPECT_EQ(mnfCol(1, "S", "q1qty").toInt(), 100);   // slot columns copied from the notice
    // The line's quantity is the sum over its sizes, 100 + 40.
    EXPECT_EQ(num("select sqty from tbl_kesto_voyage_rwo where seq = 1 and seq1 = 1"), 140);
    // A re-run and a second manifest's preparation add nothing to manifest 1.
    const QString before = snapshot();
    newVoyage(1, 0);
    EXPECT_EQ(snapshot(), before);
    // Only the first manifest takes the notice's lines by itself. Manifest 2 gets a head and no
    // line, and stays so until sp_kesto_voyage_addrwo puts one on it.
    newVoyage(1, 1);
    EXPECT_EQ(num("select count(*) from tbl_kesto_voyage_rwo where seq = 1 and seq1 = 2"), 0);
    EXPECT_EQ(value("select voyn from tbl_kesto_voyage_m where seq = 1 and seq1 = 2").toString(), QStringLiteral("2"));
}

// Making the first manifest lifts a notice below stage 2 to stage 2 and leaves a notice at 2 or
// beyond where it is, so a later stage is never set back.
TEST_F(VoyageProcsTest, StageRuleOfTheFirstManifestByNoticeStatus)
{
    struct Case { const char* status; const char* after; };
    // "01" counts as below 2 although it is not the plain "1", and "20" is kept although it begins
    // with a 2.
    for (const Case& c : {Case{"0", "2"}, Case{"01", "2"}, Case{"1", "2"}, Case{"2", "2"}, Case{"20", "20"},
                          Case{"3", "3"}, Case{"6", "6"}}) {
        SCOPED_TRACE(c.status);
        // Lines and heads are cleared on each turn. With a manifest left over, newVoyage(1, 0)
        // would be a re-run that changes nothing, and the stage rule would not be exercised.
        run("delete from tbl_kesto_voyage_rwo");
        run("delete from tbl_kesto_voyage_m");
        run("update tbl_kesto_m set status = :x1 where seq = 1", {QString::fromLatin1(c.status)});
        newVoyage(1, 0);
        EXPECT_EQ(value("select status from tbl_kesto_m where seq = 1").toString(), QString::fromLatin1(c.after));
    }
}

// Must show: size S 60 on manifest 1 and 40 on manifest 2; rounds 30 naming
// manifest 1, 25 naming manifest 2 and 5 naming another notice.
TEST_F(VoyageProcsTest, SplitAcrossTwoManifestsCountsTheRoundsThatNameEach)
{
    newVoyage(1, 0);
    // Prints the figures for a reader and checks nothing; the expectations follow further down.
    auto sums = [&](const char* title) {
        // Per size: the notice quantity against the manifests' sum; per manifest:
        // the QN's rounds (by date) against its ex-factory figures.
        std::cout << title << "\n  QN      size  notice-sqty  mnf1-sqty  mnf2-sqty  mnf-sum\n";
        for (const char* s : {"S", "M"})
            std::cout << "  QN-102  " << s << "     " << sizeCol(1, s, "sqty").toInt() << "          "
                      << mnfCol(1, s, "sqty").toInt() << "         " << mnfCol(2, s, "sqty").toInt() << "         "
                      << num("select sum(sqty) from tbl_kesto_voyage_d where seq = 1 and psiz = :x1", {s}) << "\n";
        std::cout << "  QN      size  round-date  rounds(eq)  manifest  q1t4qty  shpd  diff\n";
        ClientDataSet ds;
        // The query returns one row for size S with three rounds side by side: fields 1 to 3 hold
        // the first round's date, quantity and manifest number, fields 4 to 6 the second's. For
        // the third round, field 9 is the notice code instead of the manifest number.
        ds.OpenWith("select l.psiz, l.ted1, l.eq1, l.bcn1, l.ted2, l.eq2, l.bcn2, l.ted3, l.eq3, l.ekesto3 "
                    "from tbl_lwo l where l.pline = 'TL02' and l.seq = 1 and l.did = 1");
        // The loop walks the three rounds inside that one row, not the rows, so there is no move
        // to a next record. The Eof test only guards against an empty result.
        for (int n = 0; n < 3 && !ds.Eof(); ++n) {
            const QString who = n == 2 ? ds.Fields(9)->AsString() + QStringLiteral(" (other)")
                                       : QStringLiteral("K-A/") + ds.Fields(3 + 3 * n)->AsString();
            // The third round names another notice, so it gets manifest 0, which prints zeros
            // instead of reading a manifest's figures.
            const int m = n == 2 ? 0 : ds.Fields(3 + 3 * n)->AsString().toInt();
            std::cout << "  QN-102  S     " << ds.Fields(1 + 3 * n)->AsString().toStdString() << "  "
                      << ds.Fields(2 + 3 * n)->AsString().toStdString() << "          " << who.toStdString() << "  "
                      << (m ? mnfCol(m, "S", "q1t4qty").toInt() : 0) << "       "
                      << (m ? mnfCol(m, "S", "shpd").toInt() : 0) << "    " << (m ? mnfCol(m, "S", "diff").toInt() : 0)
                      << "\n";
        }
    };
    // The cut to 60 has to come before manifest 2 takes the line, because manifest 2 receives what
    // manifest 1 leaves over.
    run("update tbl_kesto_voyage_d set sqty = 60 where seq = 1 and seq1 = 1 and psiz = 'S'");
    round(QStringLiteral("TL02"), 1, 1, 30, QStringLiteral("2026-12-08"), QStringLiteral("K-A"), QStringLiteral("1"));
    round(QStringLiteral("TL02"), 1, 2, 25, QStringLiteral("2026-12-09"), QStringLiteral("K-A"), QStringLiteral("2"));
    // This round also carries manifest number 1 but under notice code K-B. It must not count for
    // K-A, which shows that the match needs both the code and the number.
    round(QStringLiteral("TL02"), 1, 3, 5, QStringLiteral("2026-12-09"), QStringLiteral("K-B"), QStringLiteral("1"));
    newVoyage(1, 1);
    // Puts the line on manifest 2 with the remainder of each size: S 100 - 60 = 40 and M 40 - 40 =
    // 0. Its round figures are right at once, because the rounds are already entered.
    run("execute procedure sp_kesto_voyage_addrwo(1, 1, 2)");
    // Manifest 1 got its line before the rounds were entered, so it needs a refresh to count them.
    run("execute procedure sp_kesto_voyage_referesh(1, 1, 1)");
    sums("after the split");
    struct Row { int seq1; const char* psiz; int sqty, q1t4, shpd, diff, osqty; };
    // The rule behind the rows is diff = shpd - sqty and osqty = sqty - shpd. For S on manifest 1
    // that is 30 - 60 = -30 and 60 - 30 = 30. Only the QN in slot 1 has rounds, so q1t4 equals
    // shpd.
    const Row rows[] = {
        {1, "S", 60, 30, 30, -30, 30},
        {2, "S", 40, 25, 25, -15, 15},
        {1, "M", 40, 0, 0, -40, 40},
        {2, "M", 0, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(r.seq1).arg(QLatin1String(r.psiz)).toStdString());
        EXPECT_EQ(mnfCol(r.seq1, r.psiz, "sqty").toInt(), r.sqty);
        EXPECT_EQ(mnfCol(r.seq1, r.psiz, "q1t4qty").toInt(), r.q1t4);
        EXPECT_EQ(mnfCol(r.seq1, r.psiz, "shpd").toInt(), r.shpd);
        EXPECT_EQ(mnfCol(r.seq1, r.psiz, "diff").toInt(), r.diff);
        EXPECT_EQ(mnfCol(r.seq1, r.psiz, "osqty").toInt(), r.osqty);
    }
    // Nothing lost, nothing counted twice: per size the manifests carry the
    // notice quantity; the rounds naming the notice are the manifests' shipped sum.
    for (const char* s : {"S", "M"})
        EXPECT_EQ(num("select sum(sqty) from tbl_kesto_voyage_d where seq = 1 and psiz = :x1", {s}),
                  sizeCol(1, s, "sqty").toInt())
            << s;
    // The notice's own shipped figure is rebuilt here; the manifests were already up to date, and
    // the next check compares the two sides.
    generate(1);
    EXPECT_EQ(num("select sum(shpd) from tbl_kesto_voyage_d where seq = 1"), sizeCol(1, "S", "shpd").toInt());
    // 30 + 25 = 55; the 5 pieces naming K-B stay out.
    EXPECT_EQ(sizeCol(1, "S", "shpd").toInt(), 55);
    // Slots without a QN stay empty; the other slots' QNs have no rounds.
    EXPECT_TRUE(mnfCol(1, "S", "q4t4qty").isNull());
    EXPECT_EQ(mnfCol(1, "S", "q2t4qty").toInt(), 0);
    // Re-runs change nothing.
    const QString before = snapshot();
    run("execute procedure sp_kesto_voyage_referesh(1, 1, 1)");
    run("execute procedure sp_kesto_voyage_referesh(1, 1, 2)");
    run("execute procedure sp_kesto_voyage_addrwo(1, 1, 2)");
    newVoyage(1, 0);
    EXPECT_EQ(snapshot(), before);
}

// A new manifest's slot figures: each slot counts its own QN's rounds of the
// size that name notice and manifest; a slot whose QN number finds no QN
// counts 0, an empty slot stays empty.
TEST_F(VoyageProcsTest, NewManifestSlotFiguresByKindOfSlot)
{
    // Finds the slot that holds a QN line, so the test does not depend on the order in which the
    // notice filled its slots. Returns 0 when none of the 25 slots has it. The slot number goes
    // into the SQL text because a column name cannot be a bound parameter.
    auto slotOf = [&](const char* line) {
        for (int k = 1; k <= 25; ++k)
            if (value(QStringLiteral("select q%1line from tbl_kesto_h where seq = 1").arg(k)).toString() ==
                QLatin1String(line))
                return k;
        return 0;
    };
    const int k101 = slotOf("TL01"), k102 = slotOf("TL02"), k103 = slotOf("TL03");
    // A slot of 0 would build column names that do not fit any slot, so the test stops here
    // instead of going on.
    ASSERT_TRUE(k101 && k102 && k103);
    // Only the QN number changes; the slot still names line TL03, which gets a round of 11 below.
    // Those 11 must not be counted, since the number no longer leads to a QN.
    run(QStringLiteral("update tbl_kesto_h set qn%1 = 'QN-999' where seq = 1").arg(k103));
    round(QStringLiteral("TL02"), 1, 1, 30, QStringLiteral("2026-12-08"), QStringLiteral("K-A"), QStringLiteral("1"));
    // Names manifest 2, so these 7 stay out of manifest 1's figures.
    round(QStringLiteral("TL02"), 1, 2, 7, QStringLiteral("2026-12-09"), QStringLiteral("K-A"), QStringLiteral("2"));
    round(QStringLiteral("TL02"), 2, 1, 4, QStringLiteral("2026-12-08"), QStringLiteral("K-A"), QStringLiteral("1"));
    round(QStringLiteral("TL01"), 1, 1, 9, QStringLiteral("2026-12-08"), QStringLiteral("K-A"), QStringLiteral("1"));
    round(QStringLiteral("TL03"), 1, 1, 11, QStringLiteral("2026-12-08"), QStringLiteral("K-A"), QStringLiteral("1"));
    // The manifest is made after the rounds, so the figures come from its creation and no refresh
    // is involved.
    newVoyage(1, 0);
    struct Row { const char* psiz; int q102, q101, q103, shpd, diff, osqty; };
    // S ships 30 + 9 + 0 = 39 of 100, giving diff -61 and osqty 61. M ships 4 of 40, giving -36
    // and 36. shpd thus adds up the slots.
    const Row rows[] = {
        {"S", 30, 9, 0, 39, -61, 61},
        {"M", 4, 0, 0, 4, -36, 36},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.psiz);
        EXPECT_EQ(mnfCol(1, r.psiz, QStringLiteral("q%1t4qty").arg(k102)).toInt(), r.q102);
        EXPECT_EQ(mnfCol(1, r.psiz, QStringLiteral("q%1t4qty").arg(k101)).toInt(), r.q101);
        const QVariant none = mnfCol(1, r.psiz, QStringLiteral("q%1t4qty").arg(k103));
        // The null check is needed because toInt() turns a null into 0, so the number alone could
        // not tell an unknown QN from an empty slot.
        EXPECT_FALSE(none.isNull());
        EXPECT_EQ(none.toInt(), r.q103);
        EXPECT_TRUE(mnfCol(1, r.psiz, "q4t4qty").isNull());
        EXPECT_EQ(mnfCol(1, r.psiz, "shpd").toInt(), r.shpd);
        EXPECT_EQ(mnfCol(1, r.psiz, "diff").toInt(), r.diff);
        EXPECT_EQ(mnfCol(1, r.psiz, "osqty").toInt(), r.osqty);
    }
    EXPECT_EQ(num("select sqty from tbl_kesto_voyage_rwo where seq = 1 and seq1 = 1 and dseq = 1"), 140);
}

// A refresh treats the two kinds of figures differently: the manifest's own size quantity stays as
// typed, while the slot columns are copied again from the notice.
TEST_F(VoyageProcsTest, RefreshKeepsTheManifestQuantityAndTakesTheNoticeSlots)
{
    newVoyage(1, 0);
    run("update tbl_kesto_voyage_d set sqty = 70 where seq = 1 and seq1 = 1 and psiz = 'S'");
    // The new ledger quantity travels in two steps: generate(1) brings it into the notice, then
    // the refresh copies it from there to the manifest's slot.
    ledger(QStringLiteral("TL02"), 1, {{"pqty", 120}});
    generate(1);
    run("execute procedure sp_kesto_voyage_referesh(1, 1, 1)");
    EXPECT_EQ(mnfCol(1, "S", "sqty").toInt(), 70);
    EXPECT_EQ(mnfCol(1, "S", "q1qty").toInt(), 120);
    // The line total is summed again from the kept sizes, 70 + 40 = 110, and not taken from the
    // notice's 140.
    EXPECT_EQ(num("select sqty from tbl_kesto_voyage_rwo where seq = 1 and seq1 = 1 and dseq = 1"), 110);
}

TEST_F(VoyageProcsTest, DeleteLineAndBlankManifestKeepTheOtherNumbers)
{
    newVoyage(1, 0);
    newVoyage(1, 1);
    newVoyage(1, 2);
    // Manifest 2 gets both a line and packing lines, so the removal below has something to clear
    // in each of the four tables.
    run("execute procedure sp_kesto_voyage_addrwo(1, 1, 2)");
    run("execute procedure sp_kesto_updpack(1, 2)");
    // A manifest with a line is not deleted.
    run("execute procedure sp_kesto_dltmorevoyage_seq(1, 2)");
    EXPECT_EQ(num("select count(*) from tbl_kesto_voyage_m where seq = 1 and seq1 = 2"), 1);
    // The manifest number is the second argument here, but the last one in sp_kesto_voyage_addrwo.
    // Removing the line also takes its size lines, slot heads and packing lines.
    run("execute procedure sp_kesto_voyage_delrwo(1, 2, 1)");
    struct Count { const char* table; int want; };
    for (const Count& c : {Count{"tbl_kesto_voyage_rwo", 0}, Count{"tbl_kesto_voyage_d", 0},
                           Count{"tbl_kesto_voyage_h", 0}, Count{"tbl_kesto_pack", 0}}) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(num(QStringLiteral("select count(*) from %1 where seq = 1 and seq1 = 2").arg(QLatin1String(c.table))),
                  c.want);
    }
    run("execute procedure sp_kesto_dltmorevoyage_seq(1, 2)");
    EXPECT_EQ(num("select count(*) from tbl_kesto_voyage_m where seq = 1 and seq1 = 2"), 0);
    // Manifest 3 keeps its number after 2 is gone; the gap is not closed. The inner select sorts
    // because list() itself promises no order.
    EXPECT_EQ(value("select list(seq1, ',') from (select seq1 from tbl_kesto_voyage_m where seq = 1 order by seq1)")
                  .toString(),
              QStringLiteral("1,3"));
    // Manifest 1 still has both its size lines, so the removal touched manifest 2 only.
    EXPECT_EQ(num("select count(*) from tbl_kesto_voyage_d where seq = 1 and seq1 = 1"), 2);
}

TEST_F(VoyageProcsTest, VersionsRecordTheSizeQuantities)
{
    newVoyage(1, 0);
    const QDateTime t(QDate(2026, 12, 15), QTime(10, 0));
    // The last argument is the version the manifest has now; the call moves it on by one, here
    // from 0 to 1, and records the size quantities under the new number.
    run("execute procedure sp_kesto_updversion_01(:x1, 1, 1, '0')", {t});
    run("update tbl_kesto_voyage_d set sqty = 55 where seq = 1 and seq1 = 1 and psiz = 'S'");
    run("execute procedure sp_kesto_updversion_01(:x1, 1, 1, '1')", {t.addSecs(60)});
    run("update tbl_kesto_voyage_d set sqty = 50 where seq = 1 and seq1 = 1 and psiz = 'S'");
    // Without a version argument the number stays at 2, and the record for 2 is written over: S
    // was 55 when version 2 was made and reads 50 afterwards.
    run("execute procedure sp_kesto_updversion(:x1, 1, 1)", {t.addSecs(120)});
    EXPECT_EQ(value("select ver from tbl_kesto_voyage_m where seq = 1 and seq1 = 1").toString(), QStringLiteral("2"));
    struct Row { const char* ver; const char* psiz; int sqty; };
    // Version 1 still shows S 100, so later changes to the size lines do not reach an earlier
    // version's record.
    for (const Row& r : {Row{"1", "S", 100}, Row{"1", "M", 40}, Row{"2", "S", 50}, Row{"2", "M", 40}}) {
        SCOPED_TRACE(r.ver);
        EXPECT_EQ(num("select sqty from tbl_kesto_voyage_ver where seq = 1 and seq1 = 1 and ver = :x1 and psiz = :x2",
                      {QString::fromLatin1(r.ver), QString::fromLatin1(r.psiz)}),
                  r.sqty);
    }
    // A version that is no number starts again from 1.
    run("execute procedure sp_kesto_updversion_01(:x1, 1, 1, 'x')", {t.addSecs(180)});
    EXPECT_EQ(value("select ver from tbl_kesto_voyage_m where seq = 1 and seq1 = 1").toString(), QStringLiteral("1"));
}

TEST_F(VoyageProcsTest, PackingLinesFollowTheSizeLinesAndKeepTypedCartons)
{
    // The PO and order quantity are set on the notice line before the manifest is made from it.
    run("update tbl_kesto_rwo set custpo = 'PO-1', qty = 500 where seq = 1 and dseq = 1");
    newVoyage(1, 0);
    round(QStringLiteral("TL02"), 1, 1, 30, QStringLiteral("2026-12-08"), QStringLiteral("K-A"), QStringLiteral("1"));
    // An earlier notice of the plant shipped 12 of the RWO colour.
    run("update tbl_kesto_m set exfty = '2026-12-01' where seq = 2");
    round(QStringLiteral("TL03"), 2, 1, 12, QStringLiteral("2026-12-02"), QStringLiteral("K-B"), QStringLiteral("1"));
    run("execute procedure sp_kesto_voyage_referesh(1, 1, 1)");
    // Writes one row per size of the notice. With two sizes, the packing line must show 2 * 2 = 4
    // for spqty and 2 * 3 = 6 for writeoff.
    run("insert into tbl_kesto_writeoff (seq, j_no, j2_job, ordline, rwo, acol, did, spqty, writeoff) "
        "select seq, j_no, j2_job, ordline, rwo, acol, did, 2, 3 from tbl_kesto_d where seq = 1");
    run("execute procedure sp_kesto_updpack(1, 1)");
    struct Col { const char* col; QVariant want; };
    // Worked figures: bal = 500 ordered - 12 shipped earlier - 30 shipped now = 458, and diff = 30
    // - 140 = -110. The spqty and writeoff figures do not enter into bal.
    const Col cols[] = {{"dseq", 1},     {"custpo", "PO-1"}, {"voyn", "1"},     {"qty", 500},   {"poqty", 500},
                        {"sqty", 140},   {"t4qty", 30},      {"shpqty", 12},    {"spqty", 4},   {"writeoff", 6},
                        {"bal", 458},    {"diff", -110},     {"cstyle", "ST-1"}};
    for (const Col& c : cols) {
        SCOPED_TRACE(c.col);
        EXPECT_EQ(value(QStringLiteral("select %1 from tbl_kesto_pack where seq = 1 and seq1 = 1").arg(c.col)).toString(),
                  c.want.toString());
    }
    // dp is diff as a percentage of the manifest quantity, about -78.57, so it is compared with a
    // tolerance.
    EXPECT_NEAR(value("select dp from tbl_kesto_pack where seq = 1 and seq1 = 1").toDouble(), -110 * 100.0 / 140, 1e-9);
    // Typed cartons stay through a re-run; a re-run changes nothing.
    run("update tbl_kesto_pack set box = 2.5, pkm = 'SOLID' where seq = 1 and seq1 = 1 and dseq = 1");
    const QString before = snapshot();
    run("execute procedure sp_kesto_updpack(1, 1)");
    EXPECT_EQ(snapshot(), before);
    EXPECT_DOUBLE_EQ(value("select box from tbl_kesto_pack where seq = 1 and seq1 = 1").toDouble(), 2.5);
    // The line's PO changes: the typed old pair stays, the new pair is numbered next;
    // an untyped vanished pair goes.
    run("update tbl_kesto_rwo set custpo = 'PO-2' where seq = 1 and dseq = 1");
    run("execute procedure sp_kesto_voyage_referesh(1, 1, 1)");
    run("execute procedure sp_kesto_updpack(1, 1)");
    EXPECT_EQ(value("select list(dseq || ':' || custpo, ' ') from (select dseq, custpo from tbl_kesto_pack "
                    "where seq = 1 and seq1 = 1 order by dseq)")
                  .toString(),
              QStringLiteral("1:PO-1 2:PO-2"));
    run("update tbl_kesto_rwo set custpo = 'PO-3' where seq = 1 and dseq = 1");
    run("execute procedure sp_kesto_voyage_referesh(1, 1, 1)");
    run("execute procedure sp_kesto_updpack(1, 1)");
    // PO-2 had no typed cartons and goes, yet PO-3 gets number 3: the number of the line that just
    // vanished is not used again.
    EXPECT_EQ(value("select list(dseq || ':' || custpo, ' ') from (select dseq, custpo from tbl_kesto_pack "
                    "where seq = 1 and seq1 = 1 order by dseq)")
                  .toString(),
              QStringLiteral("1:PO-1 3:PO-3"));
}

TEST_F(VoyageProcsTest, PoSplitGivesEachPoItsPackingLine)
{
    // PO-B is inserted first on purpose; the split must number the POs by their name and not by
    // the order of insertion.
    run("insert into tbl_erpsopo (sopno, ordline, j_no, pono) values ('SO1', 1, 'CUS1P1', 'PO-B')");
    run("insert into tbl_erpsopo (sopno, ordline, j_no, pono) values ('SO1', 1, 'CUS1P1', 'PO-A')");
    run("execute procedure sp_kesto_splitcustpo(1, 1)");
    struct Row { int pseq; const char* po; const char* psiz; int sqty; };
    // On the first run the first PO takes the full quantity of each size and the other PO gets
    // rows with 0, ready for typing.
    for (const Row& r : {Row{1, "PO-A", "S", 100}, Row{1, "PO-A", "M", 40}, Row{2, "PO-B", "S", 0},
                         Row{2, "PO-B", "M", 0}}) {
        SCOPED_TRACE(r.pseq);
        EXPECT_EQ(num("select sqty from tbl_kesto_custpoqty where seq = 1 and dseq = 1 and pseq = :x1 and psize = :x2 "
                      "and custpo = :x3",
                      {r.pseq, QString::fromLatin1(r.psiz), QString::fromLatin1(r.po)}),
                  r.sqty);
    }
    // Typed split quantities stay through a re-run.
    run("update tbl_kesto_custpoqty set sqty = 30 where seq = 1 and dseq = 1 and pseq = 2 and psize = 'S'");
    // The two typed values still add up to the size's 100, which the sum below relies on.
    run("update tbl_kesto_custpoqty set sqty = 70 where seq = 1 and dseq = 1 and pseq = 1 and psize = 'S'");
    run("execute procedure sp_kesto_splitcustpo(1, 1)");
    // Two POs times two sizes make four rows, so the re-run added no duplicates.
    EXPECT_EQ(num("select count(*) from tbl_kesto_custpoqty where seq = 1"), 4);
    EXPECT_EQ(num("select sum(sqty) from tbl_kesto_custpoqty where seq = 1 and psize = 'S'"), 100);
    newVoyage(1, 0);
    run("execute procedure sp_kesto_updpack(1, 1)");
    // PO-A gets 70 of S and 40 of M = 110, PO-B 30 of S and 0 of M = 30. The packing line thus
    // follows the typed split.
    EXPECT_EQ(value("select list(custpo || '=' || sqty, ' ') from (select custpo, sqty from tbl_kesto_pack "
                    "where seq = 1 and seq1 = 1 order by dseq)")
                  .toString(),
              QStringLiteral("PO-A=110 PO-B=30"));
}

// Must show: a line split over two POs and shipped on two manifests. Each
// manifest's packing lines share that manifest's own sizes as the notice's
// split shares each size (rounded down, the rest to the first PO), so per
// manifest the POs add up to its size lines and over the manifests to the
// notice: nothing counted twice.
TEST_F(VoyageProcsTest, PoSplitOnTwoManifestsSharesEachManifestsOwnSizes)
{
    run("insert into tbl_erpsopo (sopno, ordline, j_no, pono) values ('SO1', 1, 'CUS1P1', 'PO-A')");
    run("insert into tbl_erpsopo (sopno, ordline, j_no, pono) values ('SO1', 1, 'CUS1P1', 'PO-B')");
    run("execute procedure sp_kesto_splitcustpo(1, 1)");
    // The notice's split: S 67/33 (ex-factory 40/15), M 25/15 (ex-factory 0/0).
    struct Split { const char* po; const char* psiz; int sqty, qty; };
    for (const Split& r : {Split{"PO-A", "S", 67, 40}, Split{"PO-B", "S", 33, 15}, Split{"PO-A", "M", 25, 0},
                           Split{"PO-B", "M", 15, 0}})
        run("update tbl_kesto_custpoqty set sqty = :x1, qty = :x2 where seq = 1 and dseq = 1 and custpo = :x3 "
            "and psize = :x4",
            {r.sqty, r.qty, QString::fromLatin1(r.po), QString::fromLatin1(r.psiz)});
    newVoyage(1, 0);
    // Cut to 60 before manifest 2 takes the line, so that manifest 2 carries the remaining 40.
    run("update tbl_kesto_voyage_d set sqty = 60 where seq = 1 and seq1 = 1 and psiz = 'S'");
    round(QStringLiteral("TL02"), 1, 1, 30, QStringLiteral("2026-12-08"), QStringLiteral("K-A"), QStringLiteral("1"));
    round(QStringLiteral("TL02"), 1, 2, 25, QStringLiteral("2026-12-09"), QStringLiteral("K-A"), QStringLiteral("2"));
    newVoyage(1, 1);
    run("execute procedure sp_kesto_voyage_addrwo(1, 1, 2)");
    // Manifest 1 must count its 30 shipped pieces before packing runs, or its packing lines would
    // have nothing shipped to share.
    run("execute procedure sp_kesto_voyage_referesh(1, 1, 1)");
    run("execute procedure sp_kesto_updpack(1, 1)");
    run("execute procedure sp_kesto_updpack(1, 2)");
    // Reads one column of a PO's packing line; the column name goes into the SQL text, the values
    // are bound.
    auto pack = [&](int seq1, const char* po, const char* col) {
        return num(QStringLiteral("select %1 from tbl_kesto_pack where seq = 1 and seq1 = :x1 and custpo = :x2").arg(
                       QLatin1String(col)),
                   {seq1, QString::fromLatin1(po)});
    };
    // Sums a column over the manifest's size lines, the figure its POs together must reach.
    auto sizes = [&](int seq1, const char* col) {
        return num(QStringLiteral("select sum(%1) from tbl_kesto_voyage_d where seq = 1 and seq1 = :x1").arg(
                       QLatin1String(col)),
                   {seq1});
    };
    std::cout << "  manifest  PO    sqty  t4qty   | size lines: sqty  shpd\n";
    for (int m : {1, 2})
        for (const char* po : {"PO-A", "PO-B"})
            std::cout << "  " << m << "         " << po << "  " << pack(m, po, "sqty") << "    " << pack(m, po, "t4qty")
                      << "      |             " << sizes(m, "sqty") << "   " << sizes(m, "shpd") << "\n";
    std::cout << "  both      PO-A  " << pack(1, "PO-A", "sqty") + pack(2, "PO-A", "sqty") << "    PO-B "
              << pack(1, "PO-B", "sqty") + pack(2, "PO-B", "sqty") << "  notice sqty "
              << num("select sum(sqty) from tbl_kesto_d where seq = 1") << "\n";
    // Manifest 1: S 60 (PO-B 60*33/100 = 19), M 40 (PO-B 15); shipped S 30 (PO-B 30*15/55 = 8).
    // Manifest 2: S 40 (PO-B 13), M 0; shipped S 25 (PO-B 6).
    struct Row { int seq1; const char* po; int sqty, t4qty; };
    // PO-A takes the rest after rounding: on manifest 1, 60 - 19 = 41 of S and 40 - 15 = 25 of M
    // make 66, and 30 - 8 = 22 shipped. Over both manifests PO-A has 93 and PO-B 47, against 92
    // and 48 in the split: rounding per manifest can move a piece between POs, but the total stays
    // 140.
    for (const Row& r : {Row{1, "PO-A", 66, 22}, Row{1, "PO-B", 34, 8}, Row{2, "PO-A", 27, 19}, Row{2, "PO-B", 13, 6}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(r.seq1).arg(QLatin1String(r.po)).toStdString());
        EXPECT_EQ(pack(r.seq1, r.po, "sqty"), r.sqty);
        EXPECT_EQ(pack(r.seq1, r.po, "t4qty"), r.t4qty);
    }
    for (int m : {1, 2}) {
        SCOPED_TRACE(m);
        EXPECT_EQ(pack(m, "PO-A", "sqty") + pack(m, "PO-B", "sqty"), sizes(m, "sqty"));
        EXPECT_EQ(pack(m, "PO-A", "t4qty") + pack(m, "PO-B", "t4qty"), sizes(m, "shpd"));
        // Order, AQL, earlier-shipped and write-off figures go on the first PO only.
        EXPECT_EQ(pack(m, "PO-B", "qty"), 0);
    }
    EXPECT_EQ(num("select sum(sqty) from tbl_kesto_pack where seq = 1"), num("select sum(sqty) from tbl_kesto_d where seq = 1"));
    EXPECT_EQ(num("select sum(t4qty) from tbl_kesto_pack where seq = 1"), 55);
    // A re-run changes nothing.
    const QString before = snapshot();
    run("execute procedure sp_kesto_updpack(1, 1)");
    run("execute procedure sp_kesto_updpack(1, 2)");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(VoyageProcsTest, CheckListsReportLinesMissingFromTheOrderBookAndCompareNoticeAndManifests)
{
    newVoyage(1, 0);
    run("update tbl_kesto_voyage_d set sqty = 60 where seq = 1 and seq1 = 1 and psiz = 'S'");
    round(QStringLiteral("TL02"), 1, 1, 30, QStringLiteral("2026-12-08"), QStringLiteral("K-A"), QStringLiteral("1"));
    run("execute procedure sp_kesto_voyage_referesh(1, 1, 1)");
    // The time stamp marks the rows of one check run; the checks below read only the rows carrying
    // it.
    const QDateTime tm(QDate(2026, 12, 15), QTime(9, 0));
    run("execute procedure sp_kesto_genwithoutrwo(:x1, 1)", {tm});
    // With -1 in place of a manifest number, the check still covers manifest 1.
    run("execute procedure sp_kesto_voyage_genwithoutrwo(:x1, 1, -1)", {tm});
    EXPECT_EQ(num("select count(*) from tbl_kesto_withoutrwo where tm = :x1 and rwo = 'R1'", {tm}), 1);
    EXPECT_EQ(num("select count(*) from tbl_kesto_voyage_withoutrwo where tm = :x1 and seq1 = 1", {tm}), 1);
    // The order book now has the line's job, RWO and colour, so neither list may report it any
    // more.
    run("insert into tbl_cap_erprwo (j_no, j2_job, rwo, acol, qty) values ('CUS1P1', 'W1', 'R1', '01', 500)");
    // Running again under the same time stamp must also remove the rows of the first run,
    // otherwise the counts would stay at 1.
    run("execute procedure sp_kesto_genwithoutrwo(:x1, 1)", {tm});
    run("execute procedure sp_kesto_voyage_genwithoutrwo(:x1, 1, -1)", {tm});
    EXPECT_EQ(num("select count(*) from tbl_kesto_withoutrwo where tm = :x1", {tm}), 0);
    EXPECT_EQ(num("select count(*) from tbl_kesto_voyage_withoutrwo where tm = :x1", {tm}), 0);
    generate(1);
    run("execute procedure sp_kesto_cmpkestomnf(1)");
    // The notice carries 140, while the manifest has 60 + 40 = 100 after the cut, with 30 shipped.
    // The notice's ex-factory figure is 0 here, so both pairs are expected to differ.
    EXPECT_EQ(value("select kesto || '/' || mnf || '/' || kestoex || '/' || mnfex from tbl_kesto_tmp_kestomnf "
                    "where seq = 1")
                  .toString(),
              QStringLiteral("140/100/0/30"));
}

} // namespace voyageprocs_tests
