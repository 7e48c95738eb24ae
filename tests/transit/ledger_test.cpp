// The ledger's size lines made on the server, the row save of a posted size
// row (what it writes and never writes) and two users saving the same row.
#include "tests/transit/lwofixture.h"

#include "transit/lwo/lwowrite.h"

namespace ledger_tests {
using namespace lwotest;

class LedgerTest : public LwoTest {};

TEST_F(LedgerTest, SizeLinesShareTheQnQuantityByLargestRemainderAndKeepEntriesOnTheNextRun)
{
    run("execute procedure sp_tbllwo('TL01', 1)");
    struct Want {
        int did;
        const char* psiz;
        int qty, pqty;
    };
    const Want want[] = {{1, "S", 300, 100}, {2, "M", 500, 166}, {3, "L", 200, 67}};
    for (const Want& w : want) {
        const QVariantMap r = row(w.did);
        EXPECT_EQ(r.value("psiz").toString(), w.psiz) << w.did;
        EXPECT_EQ(r.value("qty").toInt(), w.qty) << w.did;
        EXPECT_EQ(r.value("pqty").toInt(), w.pqty) << w.did;
        EXPECT_EQ(r.value("j2_job").toString(), "W1");
    }
    EXPECT_EQ(value("select cfmd from tbl_lwo_dt where pline = 'TL01' and seq = 1").toInt(), 0);

    // Entries stay; only the RWO quantity is refreshed; a new size line joins.
    run("update tbl_lwo set tq1 = 40, tqty = 40, pqty = 90 where pline = 'TL01' and seq = 1 and did = 1");
    run("update tbl_rwo_size set qty = 310 where j_no = 'CUS1P1' and did = 1");
    run("insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty) "
        "values ('CUS1P1', 'SO1', 1, 'W1', 'R1', '01', 4, 'B', '36', 50)");
    run("execute procedure sp_tbllwo('TL01', 1)");
    const QVariantMap r1 = row(1);
    EXPECT_EQ(r1.value("tq1").toInt(), 40);
    EXPECT_EQ(r1.value("pqty").toInt(), 90);
    EXPECT_EQ(r1.value("qty").toInt(), 310);
    EXPECT_EQ(row(4).value("psiz").toString(), "36B");
    EXPECT_EQ(value("select count(*) from tbl_lwo where pline = 'TL01' and seq = 1").toInt(), 4);
}

TEST_F(LedgerTest, QnWithoutSizeLinesGetsOneRowOfItsWholeQuantity)
{
    addQn("TL01", 2, 480, "CUS1P1", "W2", "R9");
    run("execute procedure sp_tbllwo('TL01', 2)");
    run("execute procedure sp_tbllwo('TL01', 2)");
    EXPECT_EQ(value("select count(*) from tbl_lwo where pline = 'TL01' and seq = 2").toInt(), 1);
    const QVariantMap r = row(1, "TL01", 2);
    EXPECT_EQ(r.value("qty").toInt(), 480);
    EXPECT_EQ(r.value("pqty").toInt(), 480);
    EXPECT_EQ(r.value("psiz").toString(), "");
}

TEST_F(LedgerTest, DeductionRowsOnePerSizeLineWithNoDeductionsAndKeptOnTheNextRun)
{
    run("execute procedure sp_tbllwo('TL01', 1)");
    run("execute procedure sp_tbllwo_sample('TL01', 1)");
    EXPECT_EQ(value("select count(*) from tbl_lwo_sample where pline = 'TL01' and seq = 1").toInt(), 3);
    EXPECT_EQ(value("select t1_wr + t1_ls + t2_sp + t3_ls from tbl_lwo_sample where pline = 'TL01' and did = 2").toInt(), 0);
    run("update tbl_lwo_sample set t1_wr = 5 where pline = 'TL01' and did = 2");
    run("update tbl_lwo set pqty = 170 where pline = 'TL01' and did = 2");
    run("execute procedure sp_tbllwo_sample('TL01', 1)");
    EXPECT_EQ(value("select t1_wr from tbl_lwo_sample where pline = 'TL01' and did = 2").toInt(), 5);
    EXPECT_EQ(value("select pqty from tbl_lwo_sample where pline = 'TL01' and did = 2").toInt(), 170);
}

// The row save: every quantity and flag it carries, an empty one as 0; the
// columns it never writes keep what the server holds, but sewn less T2
// (tsdiff), which the server keeps with the T2 total in the save itself.
TEST_F(LedgerTest, RowSaveWritesTheEditedRowOnlyAndNeverItsDatesOrServerColumns)
{
    makeLine("PS01", "KB", "3A");   // free of flow checks: any value stands
    addQn("PS01", 1, 333);
    run("execute procedure sp_tbllwo('PS01', 1)");
    // Values only others write, and rounds the edit empties.
    run("update tbl_lwo set tdt1 = '2026-12-01', tqn = 7, b_qty = 8, aq_qty = 9, tsqty = 10, tsdiff = 11, "
        "padiff = 12, cmpb = 1, cmp_aq = 1, cmps = 1, ipd1 = '2026-12-02', iga_p = 'ip', ekesto1 = 'K1', ttq3 = 4 "
        "where pline = 'PS01'");
    Tfrmlwo* f = open("PS01", 1);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Query1->RecordCount(), 3);
    struct Case {
        const char* field;
        QVariant value;
        const char* column;   // what the server then holds
        QVariant stored;
    };
    const Case cases[] = {
        {"ttq3", QVariant(), "ttq3", 0},              // an empty round is written as 0
        {"tq1", -5, "tq1", -5},                       // the minus sign stays
        {"tq1", -5, "tqty", -5},
        {"aq01", 7, "aq01", 7},                       // AQL round 4
        {"aq003", 3, "aq003", 3},                     // round 9
        {"aq10", 2, "taql", 12},                      // round 10 and the AQL total
        {"fq11", 6, "fq11", 6},                       // carton packed round 11
        {"cmp", QVariant(), "cmp", 0},                // an empty flag is 0
        {"cmpaql", true, "cmpaql", 1},
        {"pq2", 4, "tpqty", 4},                       // T2; sewn less T2 follows on the server (below)
    };
    f->Query1->First();   // did 1
    for (const Case& c : cases)
        ASSERT_TRUE(set(f, c.field, c.value)) << c.field;
    f->Query1->Post();
    EXPECT_EQ(f->lastSave(), SaveOutcome::Updated);
    const QVariantMap r = row(1, "PS01");
    for (const Case& c : cases)
        EXPECT_EQ(r.value(c.column), c.stored) << c.column;
    const std::pair<const char*, QVariant> kept[] = {
        {"tdt1", QDate(2026, 12, 1)}, {"tqn", 7},  {"b_qty", 8},  {"aq_qty", 9},  {"tsqty", 10},
        {"tsdiff", 10 - 4},           {"padiff", 12}, {"cmpb", 1}, {"cmp_aq", 1}, {"cmps", 1},
        {"ipd1", QDate(2026, 12, 2)}, {"iga_p", "ip"}, {"ekesto1", "K1"}};
    for (const auto& [col, v] : kept) {
        if (v.typeId() == QMetaType::QDate)
            EXPECT_EQ(r.value(col).toDate(), v.toDate()) << col;
        else
            EXPECT_EQ(r.value(col).toString(), v.toString()) << col;
    }
    // The other size lines are untouched.
    EXPECT_EQ(row(2, "PS01").value("ttq3").toInt(), 4);
    EXPECT_TRUE(row(2, "PS01").value("tq1").isNull());
}

// Two users edit the same size row: the second save is refused and reloaded,
// the first value stays on the server.
TEST_F(LedgerTest, SecondUserSavingTheSameSizeRowIsRefusedAndTheFirstValueStays)
{
    Tfrmlwo* first = open();
    ASSERT_TRUE(first);
    std::unique_ptr<Tfrmlwo> second(new Tfrmlwo(nullptr));
    second->loadLedger("TL01", 1);
    Notices notices;

    first->Query1->First();
    second->Query1->First();
    ASSERT_TRUE(set(first, "pqty", 120));
    first->Query1->Post();
    EXPECT_EQ(first->lastSave(), SaveOutcome::Updated);

    ASSERT_TRUE(set(second.get(), "pqty", 90));
    second->Query1->Post();
    EXPECT_EQ(second->lastSave(), SaveOutcome::Changed);
    EXPECT_EQ(notices.texts.value(0), LwoChangedText());
    EXPECT_EQ(row(1).value("pqty").toInt(), 120);
    EXPECT_EQ(second->Query1->FieldByName("pqty")->AsInteger(), 120);   // reloaded

    // The first user's next save of the row passes (it holds the new version);
    // another size row of the second user still saves.
    ASSERT_TRUE(set(first, "pqty", 121));
    first->Query1->Post();
    EXPECT_EQ(first->lastSave(), SaveOutcome::Updated);
    second->Query1->Next();
    ASSERT_TRUE(set(second.get(), "pqty", 160));
    second->Query1->Post();
    EXPECT_EQ(second->lastSave(), SaveOutcome::Updated);
    EXPECT_EQ(row(1).value("pqty").toInt(), 121);
    EXPECT_EQ(row(2).value("pqty").toInt(), 160);
}

} // namespace ledger_tests
