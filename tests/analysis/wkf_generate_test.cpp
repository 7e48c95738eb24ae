// sp_gen_wkforce: the line balance of every live ledger day of the scope.
#include "tests/analysis/wkf_fixture.h"

namespace wkftest {
namespace {

using Gen = WkfTest;

// Line W01 and dseq 1 are fixed by `check`, so a case names just the QN, the column and the
// figure.
struct Expect {
    int seq;
    const char* col;
    double value;
};

// Goes on after a mismatch, so one run lists every wrong figure with its QN and column.
void check(const std::vector<Expect>& cases)
{
    for (const Expect& e : cases)
        EXPECT_NEAR(WkfTest::stored(QStringLiteral("W01"), e.seq, 1, QString::fromLatin1(e.col)).toDouble(), e.value, 1e-9)
            << "QN " << e.seq << " " << e.col;
}

TEST_F(Gen, TwoQnsOfOneLineDay)
{
    twoQns();
    generate();
    // Plant YY is counted too: its ledger day is seeded, but a run for ZZ must not store it.
    EXPECT_EQ(SqlValue("select count(*) from tbl_qnwf where tplant in ('ZZ', 'YY')").toInt(), 2);
    EXPECT_EQ(SqlValue("select list(pline || '/' || seq || '/' || dseq, ' ') from (select * from tbl_qnwf where tplant = 'ZZ' order by seq)").toString(),
              "W01/1/1 W01/2/1");
    // For QN 1, asect is 12 - 1.5 = 10.5 and p1 adds the hours of the whole line-day, 12 + 8 = 20.
    // bwfn is 18 - 1 = 17, cwfttl 17 + 2 = 19, cwfdiff 19 - 20 - 2 = -3, and ulb 17 x 80 / 20 =
    // 68. gsdmdiff is gsdmttl less gsdm: 19 - 20 = -1 for QN 1 and 11 - 10 = 1 for QN 2. A counted
    // extra row would add its 50 hours to p1.
    check({
        {1, "sect", 12}, {1, "msect", 12}, {1, "asect", 10.5}, {1, "csect", 0}, {1, "tsect", 20}, {1, "p1", 20},
        {1, "gsdtrs", 20}, {1, "gsdttl", 20}, {1, "bwf", 18}, {1, "bwfs", -1}, {1, "bwfn", 17}, {1, "bwfttl", 17},
        {1, "cwfttl", 19}, {1, "cwfdiff", -3}, {1, "wfdiff", -3}, {1, "ulb", 68}, {1, "ulbac", 0}, {1, "lbwf1", -5},
        {1, "lbwf2", 0}, {1, "mwft", 2}, {1, "mwfttl", 2}, {1, "gsdm", 20}, {1, "gsdmttl", 19}, {1, "gsdmdiff", -1},
        {1, "lendb", 1}, {1, "lb", 1}, {1, "eff1", 80}, {1, "eff2", 75}, {1, "cwfttlc", 0}, {1, "bwfa1", 0},
        {2, "sect", 8}, {2, "asect", 0}, {2, "csect", 2}, {2, "tsect", 20}, {2, "p1", 20}, {2, "cwfttl", 12},
        {2, "ulb", 90}, {2, "ulbac", 108}, {2, "lbwf1", 20}, {2, "lbwf2", -10}, {2, "bwfa1", 10}, {2, "mwfttlc", 1},
        {2, "cwfttlc", 11}, {2, "cwfdiffc", 1}, {2, "gsdmttl", 11}, {2, "gsdmdiff", 1}, {2, "dbxl", 80},
    });
    EXPECT_EQ(stored("W01", 1, 1, "qno").toString(), "R1");
    EXPECT_EQ(stored("W01", 1, 1, "lflag").toString(), "P3");
    EXPECT_EQ(stored("W01", 1, 1, "cstyle").toString(), "ST1");
}

TEST_F(Gen, LineBalancingFromItsDay)
{
    twoQns();
    // The seeding gives W02 a line and a QN but no ledger day and no calendar row; this adds the
    // ledger day alone, so W02 gets a stored row with tsect 0.
    day("W02", 1, 1, kDay, {{"psect", 10}, {"lstr", 10}});
    generate();
    EXPECT_EQ(stored("W01", 1, 1, "lb").toInt(), 1);   // active since 30 days
    EXPECT_EQ(stored("W02", 1, 1, "lb").toInt(), 0);   // active only from tomorrow
    // The same loans seen from the other side: W02 takes one in and lends two, 1 - 2 = -1.
    EXPECT_EQ(stored("W02", 1, 1, "lendb").toInt(), -1);
    EXPECT_EQ(stored("W02", 1, 1, "tsect").toDouble(), 0.0);   // no calendar day
}

TEST_F(Gen, ReRunKeepsEntriesAndWritesOnlyChangedRows)
{
    twoQns();
    generate();
    // bwfa is a user's entry and cstyle a text that first came from the ledger; the re-run must
    // keep both and still recompute what depends on bwfa.
    RunSql("update tbl_qnwf set bwfa = 1, cstyle = 'MINE' where pline = 'W01' and seq = 1 and dseq = 1");
    // Read after the update, so the growth checked below is the work of the re-run and not of the
    // update.
    const int v1 = stored("W01", 1, 1, "upd_no").toInt();
    const int v2 = stored("W01", 2, 1, "upd_no").toInt();
    generate();
    // One absent lowers bwfttl to 17 - 1 = 16, and the rest follows: cwfttl 16 + 2 = 18, cwfdiff
    // 18 - 20 - 2 = -4, ulb 16 x 80 / 20 = 64, gsdmdiff 18 - 20 = -2.
    check({{1, "bwfa", 1}, {1, "bwfttl", 16}, {1, "cwfttl", 18}, {1, "cwfdiff", -4}, {1, "ulb", 64}, {1, "lbwf1", 0},
           {1, "gsdmttl", 18}, {1, "gsdmdiff", -2}});
    EXPECT_EQ(stored("W01", 1, 1, "cstyle").toString(), "MINE");
    EXPECT_GT(stored("W01", 1, 1, "upd_no").toInt(), v1);
    EXPECT_EQ(stored("W01", 2, 1, "upd_no").toInt(), v2);   // nothing of QN 2 changed
    // The row now agrees with its inputs, so one more run must leave its version alone. A needless
    // write would make the dashboard refuse a save of that row.
    const int again = stored("W01", 1, 1, "upd_no").toInt();
    generate();
    EXPECT_EQ(stored("W01", 1, 1, "upd_no").toInt(), again);
}

// A re-run with nothing changed writes nothing; a change of any input, by
// another transaction or by the re-run's own, is followed.
TEST_F(Gen, ReRunFollowsEveryInput)
{
    twoQns();
    generate();
    // Two changes and two runs inside one transaction. A check that told changes apart by
    // transaction alone would take the second for already seen and leave bwf at 14.
    const QString same = QStringLiteral("execute block as begin "
                                        "update line_shjs set awf = 14 where pline = 'W01' and seq = 1 and dseq = 1; "
                                        "execute procedure sp_gen_wkforce('ZZ', '', '2027-10-05', '2027-10-05'); "
                                        "update line_shjs set awf = 15 where pline = 'W01' and seq = 1 and dseq = 1; "
                                        "execute procedure sp_gen_wkforce('ZZ', '', '2027-10-05', '2027-10-05'); end");
    struct Change {
        const char* what;
        QString sql;
        int seq;
        const char* col;
        double value;
    };
    // The cases run in this order on the same data and build on each other. p1 goes from 20 to 25
    // with the new day of 5 hours, then to 32 with the 7 hours of the YY row, since p1 sums the
    // line-day across plants. asect is 12 - 3 = 9 and returns to 12 once the calendar row is gone;
    // tsect is 20 + 5 + 5 = 30. A case put in between must fit the figures around it.
    const std::vector<Change> changes = {
        {"ledger figure", "update line_shjs set awf = 16 where pline = 'W01' and seq = 1 and dseq = 1", 1, "bwf", 16},
        {"on-hold hours", "update qn_calendar set a2 = 3 where pline = 'W01' and seq = 1", 1, "asect", 9},
        {"line day", "update week52 set sectt = 20 where line = 'W01'", 1, "tsect", 30},
        {"QN machines", "update tblshedule set trs = 30 where pline = 'W01' and seq = 1", 1, "gsdm", 30},
        {"line switch", "update tblline set lbact = 0 where pline = 'W01'", 1, "lb", 0},
        {"loan gone", "delete from tblswfid_loan where seq = 900002", 1, "lendb", 0},
        {"new ledger day", "insert into line_shjs (pline, seq, dseq, dt1, flag, flag6, tplant, tshop, psect) "
                           "values ('W01', 3, 1, '2027-10-05', '0', 'B', 'ZZ', 'ZW1', 5)", 1, "p1", 25},
        {"another plant's row on the line-day", "insert into line_shjs (pline, seq, dseq, dt1, flag, flag6, tplant, tshop, psect) "
                                                "values ('W01', 4, 1, '2027-10-05', '0', 'B', 'YY', 'ZW1', 7)", 1, "p1", 32},
        {"calendar row gone", "delete from qn_calendar where pline = 'W01'", 1, "asect", 12},
        {"stored row gone", "delete from tbl_qnwf where pline = 'W01' and seq = 2", 2, "sect", 8},
        {"own transaction", same, 1, "bwf", 15},
    };
    for (const Change& c : changes) {
        RunSql(c.sql);
        // The figure before the run must differ from the expected one; otherwise the case would
        // pass even if the run did nothing. A deleted row gives an invalid value, which counts as
        // different.
        const QVariant pending = stored("W01", c.seq, 1, c.col);
        // This case runs the procedure within its own statement, so the new figure may be there
        // already.
        if (c.sql != same) {
            EXPECT_FALSE(pending.isValid() && pending.toDouble() == c.value) << c.what;
        }
        generate();
        EXPECT_NEAR(stored("W01", c.seq, 1, c.col).toDouble(), c.value, 1e-9) << c.what;
    }
    // After the last change has been followed, a further run must again write nothing.
    const int v = stored("W01", 1, 1, "upd_no").toInt();
    generate();
    EXPECT_EQ(stored("W01", 1, 1, "upd_no").toInt(), v);
}

// A first run over a scope without stored rows records the scope as a later
// full run over the same rows reads it, so that a re-run can stop early.
TEST_F(Gen, FirstRunRecordsTheScopeAsAFullRunReadsIt)
{
    twoQns();
    // The run record is kept per plant and workshop; the empty ws is the run over all workshops.
    const QString fp = QStringLiteral("select fp from tbl_qnwf_run where pl = 'ZZ' and ws = ''");
    generate();
    const QString first = SqlValue(fp).toString();
    EXPECT_TRUE(first.startsWith(QStringLiteral("2:0:"))) << qPrintable(first);
    // Without its record the next run cannot stop early and reads the scope in full, this time
    // with stored rows present. Its fp must equal the one recorded when there were none.
    RunSql(QStringLiteral("delete from tbl_qnwf_run"));
    generate();
    EXPECT_EQ(SqlValue(fp).toString(), first);
}

TEST_F(Gen, GoneDayIsDeletedOtherScopesStay)
{
    twoQns();
    generate();
    generate("YY");
    EXPECT_EQ(SqlValue("select count(*) from tbl_qnwf where tplant = 'YY'").toInt(), 1);
    RunSql("update line_shjs set flag = '1' where pline = 'W01' and seq = 2 and dseq = 1");
    // W09 loses its live day too, but the run below covers ZZ only. Its stored row stays until YY
    // itself is run.
    RunSql("update line_shjs set flag = '1' where pline = 'W09'");
    generate();
    EXPECT_FALSE(stored("W01", 2, 1, "seq").isValid());
    EXPECT_TRUE(stored("W01", 1, 1, "seq").isValid());
    // p1 of the remaining QN drops from 20 to 12, as the 8 hours of the removed day no longer
    // count.
    EXPECT_EQ(stored("W01", 1, 1, "p1").toDouble(), 12.0);
    EXPECT_EQ(SqlValue("select count(*) from tbl_qnwf where tplant = 'YY'").toInt(), 1);   // not in the scope
}

// A ledger day moved to another workshop, then to another plant, leaves the
// old scope: the old scope's run takes the stored row out (it takes the
// ledger's identity, its entries stay with it), the new scope's run holds it;
// the other row's figures stay as they were.
TEST_F(Gen, ADayMovedToAnotherWorkshopOrPlantLeavesTheOldScope)
{
    twoQns();
    generate(QStringLiteral("ZZ"), QStringLiteral("ZW1"));
    // An entry on the row that will move; it must still be there after each move.
    RunSql("update tbl_qnwf set gsdbn = 5 where pline = 'W01' and seq = 2");
    const QString other = QStringLiteral("select * from tbl_qnwf where pline = 'W01' and seq = 1 and dseq = 1");
    // Takes all columns, the version included, so even a rewrite with equal figures that raised
    // upd_no would show.
    const QStringList before = rowsOf(sched(), other);
    struct Case {
        const char* what;
        const char* moved;   // the ledger day's new identity
        const char* oldPlant;
        const char* oldShop;
        const char* newPlant;
        const char* newShop;
    } const cases[] = {
        {"another workshop", "tshop = 'ZW2'", "ZZ", "ZW1", "ZZ", "ZW2"},
        {"another plant", "tplant = 'YY'", "ZZ", "ZW2", "YY", "ZW2"},
    };
    // Lists the rows by the plant and workshop stored in tbl_qnwf, not by those of the ledger, and
    // so shows which scope holds a row.
    auto scopeRows = [](const char* plant, const char* shop) {
        return SqlValue("select list(pline || '/' || seq, ' ') from (select pline, seq from tbl_qnwf where tplant = :x1 "
                        "and tshop = :x2 and dt1 = :x3 order by pline, seq)",
                        {QString::fromLatin1(plant), QString::fromLatin1(shop), kDay})
            .toString();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunSql(QStringLiteral("update line_shjs set %1 where pline = 'W01' and seq = 2 and dseq = 1").arg(QLatin1String(c.moved)));
        // The old scope runs first, as it is the run that finds a stored row whose ledger day has
        // left. The new scope's run must then take over that row, entry and all, and not add a
        // second one.
        generate(QString::fromLatin1(c.oldPlant), QString::fromLatin1(c.oldShop));
        EXPECT_FALSE(scopeRows(c.oldPlant, c.oldShop).contains(QStringLiteral("W01/2")));
        generate(QString::fromLatin1(c.newPlant), QString::fromLatin1(c.newShop));
        EXPECT_EQ(scopeRows(c.newPlant, c.newShop), QStringLiteral("W01/2"));
        EXPECT_EQ(stored("W01", 2, 1, "gsdbn").toDouble(), 5.0);
        EXPECT_EQ(SqlValue("select count(*) from tbl_qnwf where pline = 'W01' and seq = 2").toInt(), 1);
        // The hours of the moved day still count in p1 of QN 1, because the day stays on the same
        // line and date.
        EXPECT_EQ(rowsOf(sched(), other), before);
    }
    EXPECT_EQ(scopeRows("ZZ", "ZW1"), QStringLiteral("W01/1"));
}

// The entries of a stored row stay with it: the new rows met after it, on
// its line and on the next line, start from the ledger and 0.
TEST_F(Gen, NewRowsAfterAStoredRowStartFromTheLedger)
{
    twoQns();
    // mwfa 4 is given in the ledger, so the new W02 row must show 4, neither the 7 entered on W01
    // nor 0.
    day("W02", 1, 1, kDay, {{"psect", 10}, {"lstr", 10}, {"mwfa", 4}});
    generate();
    RunSql("update tbl_qnwf set gsdbn = 5, bwfa = 3, bwfac = 2, BNUSED = 1, mwfa = 7, cstyle = 'MINE' "
           "where pline = 'W01' and seq = 1");
    // Leaves the first row stored, with its entries, and makes the ones after it new. Values
    // carried over from one row to the next would then surface in them.
    RunSql("delete from tbl_qnwf where (pline = 'W01' and seq = 2) or pline = 'W02'");
    generate();
    struct Case {
        const char* pline;
        int seq;
        const char* col;
        QVariant value;
    };
    // Text and number columns share this table, so they are compared as strings.
    const std::vector<Case> cases = {
        {"W01", 1, "gsdbn", 5}, {"W01", 1, "bwfa", 3}, {"W01", 1, "mwfa", 7}, {"W01", 1, "cstyle", "MINE"},
        {"W01", 2, "gsdbn", 0}, {"W01", 2, "bwfa", 0}, {"W01", 2, "bwfac", 0}, {"W01", 2, "BNUSED", 0},
        {"W01", 2, "mwfa", 0}, {"W01", 2, "cstyle", "ST2"}, {"W01", 2, "gsdttl", 10},
        {"W02", 1, "gsdbn", 0}, {"W02", 1, "bwfa", 0}, {"W02", 1, "mwfa", 4}, {"W02", 1, "cstyle", "ST1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stored(c.pline, c.seq, 1, c.col).toString(), c.value.toString()) << c.pline << " " << c.seq << " " << c.col;
}

TEST_F(Gen, WithoutDefaultWorkforceTheRatiosAreZero)
{
    line("W01", "ZZ", 0, QVariant());
    qn("W01", 1, 8);
    // No lstr is given, so the default workforce is 0 and the ratios that divide by it are written
    // as 0. The sums still work: cwfttl is 5 + 3 = 8.
    day("W01", 1, 1, kDay, {{"psect", 8}, {"csect_sp", 8}, {"ceot", 1}, {"awf", 5}, {"alrs", 5}, {"mwfa", 3}, {"eff1", 80}});
    generate("ZZ", "ZW1");
    check({{1, "cwfttl", 8}, {1, "ulb", 0}, {1, "ulbac", 0}, {1, "lbwf1", 0}, {1, "lbwf2", 0}, {1, "gsdmttl", 8},
           {1, "cwfdiffc", 5}});
    generate("ZZ", "OTHER");   // another workshop: nothing of ZW1 is touched
    EXPECT_TRUE(stored("W01", 1, 1, "seq").isValid());
}

} // namespace
} // namespace wkftest
