// The WO summary: one WO's sizes by colour with a block per RWO (QN sums of
// its slots), and the page of the notice form that shows one WO per page.
#include "tests/delivery/kestoform.h"

namespace kestosummary_tests {
using namespace kestotest;

class KestoSummary : public KestoFormTest {
protected:
    void SetUp() override
    {
        KestoFormTest::SetUp();
        threeQns();
        // R2: one QN (TL04, S 40); R3: no QN, its own size line S 25.
        run("insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty) "
            "values ('CUS1P1', 'SO1', 1, 'W1', 'R2', '01', 11, '', 'S', 40)");
        run("insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty) "
            "values ('CUS1P1', 'SO1', 1, 'W1', 'R3', '01', 21, '', 'S', 25)");
        addQn(QStringLiteral("TL04"), QStringLiteral("QN-104"), QStringLiteral("2026-12-05"), QStringLiteral("R2"));
        ledger(QStringLiteral("TL04"), 11, {{"pqty", 40}, {"ttqty", 30}, {"teqty", 10}});
        ledger(QStringLiteral("TL02"), 1, {{"ttqty", 90}, {"teqty", 60}});
        ledger(QStringLiteral("TL03"), 1, {{"ttqty", 5}});
        line(1, 2, QStringLiteral("R3"));
        line(1, 3, QStringLiteral("R2"));
        generate(1, 1);
        typed(1, "S", 120);
    }
};

TEST_F(KestoSummary, BlocksPerRwoInRwoOrderWithTheirSlotSums)
{
    const QDateTime tm(QDate(2026, 12, 15), QTime(8, 0));
    run("execute procedure sp_kesto_summary(:x1, 1, 'CUS1P1', 'W1')", {tm});
    EXPECT_EQ(value("select r1 || ',' || r2 || ',' || r3 || ',' || coalesce(r4, '-') from tbl_kesto_r_tmp1 "
                    "where tm = :x1 and seq = 1", {tm}).toString(),
              QStringLiteral("R1,R2,R3,-"));
    struct Row { const char* psiz; const char* want; };
    // qty sqty | R1 qty pqty t1 t4 | R2 qty pqty t1 t4 | R3 qty
    const Row rows[] = {
        {"S", "365 120 | 300 120 95 60 | 40 0 30 10 | 0"},
        {"M", "200 0 | 200 0 0 0 | - - - - | -"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.psiz);
        EXPECT_EQ(value("select qty || ' ' || sqty || ' | ' || r1qty || ' ' || r1pqty || ' ' || r1t1qty || ' ' || r1t4qty "
                        "|| ' | ' || coalesce(r2qty, '-') || ' ' || coalesce(r2pqty, '-') || ' ' || coalesce(r2t1qty, '-') "
                        "|| ' ' || coalesce(r2t4qty, '-') || ' | ' || coalesce(r3qty, '-') "
                        "from tbl_kesto_r_tmp where tm = :x1 and seq = 1 and psiz = :x2", {tm, r.psiz}).toString(),
                  QString::fromLatin1(r.want));
    }
    // The same stamp again: the rows are replaced, not added.
    run("execute procedure sp_kesto_summary(:x1, 1, 'CUS1P1', 'W1')", {tm});
    EXPECT_EQ(num("select count(*) from tbl_kesto_r_tmp where tm = :x1", {tm}), 2);
    EXPECT_EQ(num("select count(*) from tbl_kesto_r_tmp1 where tm = :x1", {tm}), 1);
}

TEST_F(KestoSummary, PageShowsTheWosBlocksTitledByRwo)
{
    signOnWith({"r52"});
    open();
    enter(QStringLiteral("SL"), QStringLiteral("K-A"));
    page(1);
    auto* pages = ctl<QTabWidget>("PageControl2");
    EXPECT_TRUE(pages->isTabVisible(0));
    EXPECT_FALSE(pages->isTabVisible(1));
    EXPECT_EQ(pages->tabText(0), QStringLiteral("CUS1P1 - W1"));
    DataGrid* g = f->woGrid(0);
    EXPECT_EQ(g->columnCount(), 76);
    EXPECT_EQ(g->column(6).title(), QStringLiteral("R1|QN Qty"));
    EXPECT_EQ(g->column(13).title(), QStringLiteral("R2|QN Qty"));
    EXPECT_EQ(g->column(26).title(), QStringLiteral("R3|Ex-fty Qty"));
    int shown = 0;
    for (int c = 6; c < 76; ++c)
        shown += g->column(c).visible() ? 1 : 0;
    EXPECT_EQ(shown, 21);
    EXPECT_EQ(f->Query5->RecordCount(), 2);
}

TEST_F(KestoSummary, FortyOneWosGiveFortyPagesInProjectAndWoOrder)
{
    run("delete from tbl_kesto_rwo where seq = 2");
    for (int i = 1; i <= 41; ++i)
        run("insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol) values (2, :x1, :x2, :x3, 'R1', '01')",
            {i, i == 41 ? QStringLiteral("AB - CD") : QStringLiteral("CUS1P1"), QStringLiteral("X%1").arg(i, 2, 10, QLatin1Char('0'))});
    signOnWith({"r52"});
    open();
    enter(QStringLiteral("SL"), QStringLiteral("K-B"));
    page(1);
    auto* pages = ctl<QTabWidget>("PageControl2");
    int shown = 0;
    for (int i = 0; i < pages->count(); ++i)
        shown += pages->isTabVisible(i) ? 1 : 0;
    EXPECT_EQ(shown, 40);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("AB - CD - X41"));   // a project holding " - " keeps its WO
    EXPECT_EQ(f->woPages().first(), (QPair<QString, QString>{"AB - CD", "X41"}));
    EXPECT_EQ(pages->tabText(39), QStringLiteral("CUS1P1 - X39"));
    // Another WO's page runs the summary for that WO under the same stamp.
    pages->setCurrentIndex(39);
    UiTestUtil::flushEvents();
    EXPECT_EQ(f->woGrid(39)->column(6).title(), QStringLiteral("R1|QN Qty"));
    EXPECT_EQ(num("select count(*) from tbl_kesto_r_tmp1 where seq = 2"), 2);
}

} // namespace kestosummary_tests
