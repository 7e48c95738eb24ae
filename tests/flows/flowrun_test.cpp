// The flow runs on the server: date columns, quantities per stage, SEQ numbers,
// totals and differences of a hand-built QN; the entry-date slots; clearing.
#include "tests/flows/flowsfixture.h"

#include "platform/data/runstamp.h"

using namespace flowstest;

namespace {

// Runs the flow procedures on rounds typed in by hand and compares the stored run, column by
// column, with figures worked out beforehand. The tests start from the rounds that enterRounds
// writes on TL01/1 (picked on 03-02 and 03-05, T1 on 03-05 and 03-09), and some add later stages
// on top. A run is kept under its stamp tm: one row in tbl_trans_dt with dates and round numbers,
// and one row per size in tbl_trans_qty. The checks find it again by the same stamp.
class FlowRunTest : public FlowsTest {
protected:
    void SetUp() override
    {
        FlowsTest::SetUp();
        enterRounds();
    }
    // Reads one size of TL01/1 by stamp, flow and did. No row gives an empty map; since a missing
    // key converts to 0, callers assert that the map is not empty first, or every expected 0 would
    // pass.
    QVariantMap runRow(const QDateTime& tm, const QString& typ, int did)
    {
        ClientDataSet q;
        q.OpenWith("select * from tbl_trans_qty where pline='TL01' and seq=1 and tm=:x1 and typ=:x2 and did=:x3",
                   {tm, typ, did});
        return q.IsEmpty() ? QVariantMap() : RowOf(q);
    }
};

TEST_F(FlowRunTest, Flow1RunHasDateColumnsQuantitiesTotalsAndSeqNumbers)
{
    const QDateTime tm(QDate(2026, 3, 10), QTime(10, 0, 0, 123));
    run("execute procedure sp_calc_trans('TL01', 1, '1', :x1)", {tm});

    ClientDataSet h;
    h.OpenWith("select * from tbl_trans_dt where tm=:x1 and pline='TL01' and seq=1", {tm});
    ASSERT_FALSE(h.IsEmpty());
    EXPECT_EQ(h.FieldByName("typ")->AsString(), "1");
    EXPECT_EQ(h.FieldByName("dt01")->AsDateTime().date(), day(2));
    EXPECT_EQ(h.FieldByName("dt02")->AsDateTime().date(), day(5));
    EXPECT_EQ(h.FieldByName("dt03")->AsDateTime().date(), day(9));
    EXPECT_TRUE(h.FieldByName("dt04")->IsNull());
    // 03-05 is both picked round 2 and T1 round 1, hence 2/1: picked round first, T1 round second.
    EXPECT_EQ(h.FieldByName("ct02")->AsString(), "2/1");

    struct Case { int did; QVariantList tq, ttq; int pqty, tqty, ttqty, diff, diff1, cmp; };
    // diff is pqty less tqty and diff1 is tqty less ttqty. Size S: 100 - 100 = 0 and 100 - 95 = 5;
    // size M: 167 - 70 = 97 and 70 - 20 = 50. Size L has no rounds, so its whole 66 stays in diff.
    const Case cases[] = {
        {1, {60, 40, 0}, {0, 50, 45}, 100, 100, 95, 0, 5, 1},
        {2, {0, 70, 0}, {0, 20, 0}, 167, 70, 20, 97, 50, 0},
        {3, {0, 0, 0}, {0, 0, 0}, 66, 0, 0, 66, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.did);
        const QVariantMap r = runRow(tm, "1", c.did);
        ASSERT_FALSE(r.isEmpty());
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(r.value(QStringLiteral("tq%1").arg(k + 1, 2, 10, QLatin1Char('0'))).toInt(), c.tq[k].toInt()) << k;
            EXPECT_EQ(r.value(QStringLiteral("ttq%1").arg(k + 1, 2, 10, QLatin1Char('0'))).toInt(), c.ttq[k].toInt()) << k;
        }
        EXPECT_EQ(r.value("pqty").toInt(), c.pqty);
        EXPECT_EQ(r.value("tqty").toInt(), c.tqty);
        EXPECT_EQ(r.value("ttqty").toInt(), c.ttqty);
        EXPECT_EQ(r.value("diff").toInt(), c.diff);
        EXPECT_EQ(r.value("diff1").toInt(), c.diff1);
        EXPECT_EQ(r.value("cmp").toInt(), c.cmp);
    }

    // SEQ numbers of each date column: the picked and the T1 round of that day.
    struct Seq { int k, cnt, cnt1; };
    // Column 3 has T1 round 2 alone, so its picked number is 0. Column 4 has no date and still
    // returns a row, with zeros.
    for (const Seq& s : {Seq{1, 1, 0}, Seq{2, 2, 1}, Seq{3, 0, 2}, Seq{4, 0, 0}}) {
        ClientDataSet q;
        q.OpenWith("select * from SP_CALC_TRANS_SEQ_1(:x1,:x2)", {tm, s.k});
        ASSERT_FALSE(q.IsEmpty());
        EXPECT_EQ(q.FieldByName("o_cnt")->AsInteger(), s.cnt) << s.k;
        EXPECT_EQ(q.FieldByName("o_cnt1")->AsInteger(), s.cnt1) << s.k;
    }

    // A second run under the same stamp replaces the first.
    run("execute procedure sp_calc_trans('TL01', 1, '1', :x1)", {tm});
    // Three size rows and one header row; a run that only added would leave 6 and 2.
    EXPECT_EQ(value("select count(*) from tbl_trans_qty where tm=:x1", {tm}).toInt(), 3);
    EXPECT_EQ(value("select count(*) from tbl_trans_dt where tm=:x1", {tm}).toInt(), 1);
}

TEST_F(FlowRunTest, Flow2ThreeStageRunIsPositional)
{
    // Size S (T1 95): sewn 40 on 03-10 and 20 on 03-12, AQL 45 on 03-12, T2 50
    // on 03-13; every difference its own value.
    run("insert into line_shjs (pline, seq, dseq, flag, dt1) values ('TL01', 1, 1, '0', :x1)", {day(10)});
    run("insert into line_shjs (pline, seq, dseq, flag, dt1) values ('TL01', 1, 2, '0', :x1)", {day(12)});
    // Sewn pieces of a round are aq plus cq: 30 + 10 = 40 in round 1. The number in the column
    // name matches dseq, so aq2 belongs to 03-12.
    run("insert into tbl_lwo_sew (pline, seq, did, aq1, cq1, aq2) values ('TL01', 1, 1, 30, 10, 20)");
    // aq1 here is the AQL quantity of tbl_lwo, not the sewn aq1 of tbl_lwo_sew. The flags change
    // names in the run: cmps comes back as cmp, cmpaql as cmp2, and the cmp2 set here, for T2, as
    // cmp1.
    setRow(1, {{"tsqty", 60}, {"cmps", 1}, {"aq1", 45}, {"adt1", day(12)}, {"taql", 45}, {"cmpaql", 0},
               {"pq1", 50}, {"pdt1", day(13)}, {"tpqty", 50}, {"cmp2", 1}});
    const QDateTime tm(QDate(2026, 3, 20), QTime(9, 30));
    run("execute procedure sp_calc_trans_aql('TL01', 1, '2', :x1)", {tm});
    const QVariantMap r = runRow(tm, "2", 1);
    ASSERT_FALSE(r.isEmpty());
    // tq, q and ttq hold the first, middle and last stage. diff is 95 - 60 = 35, diff2 is sewn
    // less AQL, 60 - 45 = 15, and diff1 is sewn less T2, 60 - 50 = 10; AQL less T2 would be -5.
    const std::pair<const char*, int> expected[] = {
        {"tq01", 40},  {"tq02", 20}, {"tq03", 0},  {"q01", 0},     {"q02", 45},   {"q03", 0},
        {"ttq01", 0},  {"ttq02", 0}, {"ttq03", 50}, {"pqty", 95},  {"tqty", 60},  {"tq", 45},
        {"ttqty", 50}, {"diff", 35}, {"diff2", 15}, {"diff1", 10}, {"cmp", 1},    {"cmp2", 0},
        {"cmp1", 1}};
    for (const auto& [column, v] : expected)
        EXPECT_EQ(r.value(QString::fromLatin1(column)).toInt(), v) << column;
    ClientDataSet h;
    h.OpenWith("select * from tbl_trans_dt where tm=:x1", {tm});
    ASSERT_FALSE(h.IsEmpty());
    EXPECT_EQ(h.FieldByName("dt01")->AsDateTime().date(), day(10));
    EXPECT_EQ(h.FieldByName("dt03")->AsDateTime().date(), day(13));
    EXPECT_EQ(h.FieldByName("ct01")->AsString(), "1/0/0");
    EXPECT_EQ(h.FieldByName("ct02")->AsString(), "2/1/0");
    EXPECT_EQ(h.FieldByName("ct03")->AsString(), "0/0/1");
    EXPECT_TRUE(h.FieldByName("dt04")->IsNull());
}

TEST_F(FlowRunTest, Flow4ThreeStageRunIsPositional)
{
    // Size S: AQL passed 50 on 03-10, ex-factory 30 on 03-10 and 20 on 03-12,
    // invoiced 30 on 03-12, T3 50.
    run("insert into tbl_lwo_ip (pline, seq, did, styp, psiz, aq1, adt1) values ('TL01', 1, 1, 'AQ', 'S', 50, :x1)",
        {day(10)});
    setRow(1, {{"tfqty", 50}, {"aq_qty", 50}, {"eq1", 30}, {"ted1", day(10)}, {"eq2", 20}, {"ted2", day(12)},
               {"teqty", 50}, {"iq1", 30}, {"idt1", day(12)}, {"tiqty", 30}});
    const QDateTime tm(QDate(2026, 3, 20), QTime(9, 0));
    run("execute procedure sp_calc_trans_aql_t4('TL01', 1, '4', :x1)", {tm});
    const QVariantMap r = runRow(tm, "4", 1);
    ASSERT_FALSE(r.isEmpty());
    // The four entries share two dates: 03-10 holds AQL 50 and ex-factory 30, 03-12 holds
    // ex-factory 20 and invoiced 30. diff1 is 50 - 30 = 20.
    const std::pair<const char*, int> expected[] = {
        {"tq01", 50}, {"q01", 30}, {"q02", 20}, {"ttq01", 0}, {"ttq02", 30}, {"tqty", 50}, {"tq", 50},
        {"ttqty", 30}, {"diff", 0},  {"diff2", 0}, {"diff1", 20}};
    for (const auto& [column, v] : expected)
        EXPECT_EQ(r.value(QString::fromLatin1(column)).toInt(), v) << column;
    ClientDataSet h;
    h.OpenWith("select * from tbl_trans_dt where tm=:x1", {tm});
    EXPECT_EQ(h.FieldByName("ct01")->AsString(), "1/1/0");
    EXPECT_EQ(h.FieldByName("ct02")->AsString(), "0/2/1");
    EXPECT_TRUE(h.FieldByName("dt03")->IsNull());
}

TEST_F(FlowRunTest, StampedTablesLoseTheirStampAndRowsOlderThanAWeek)
{
    const QDateTime old = QDateTime::currentDateTime().addDays(-8);
    const QDateTime recent = QDateTime::currentDateTime().addDays(-2);
    run("execute procedure sp_calc_trans('TL01', 1, '1', :x1)", {old});
    run("execute procedure sp_calc_trans('TL01', 1, '1', :x1)", {recent});
    run("execute procedure sp_lwo_calc_dt_01('TL01', 1, :x1, '1')", {old});
    run("execute procedure sp_lwo_calc_dt_01('TL01', 1, :x1, '1')", {recent});
    const QDateTime now = QDateTime::currentDateTime();
    // These calls come last, when both earlier stamps have been run. Both procedures are called
    // because sp_calc_trans writes the tbl_trans tables and sp_lwo_calc_dt_01 writes
    // tbl_lwo_tmp_dt.
    run("execute procedure sp_calc_trans('TL01', 1, '1', :x1)", {now});
    run("execute procedure sp_lwo_calc_dt_01('TL01', 1, :x1, '1')", {now});
    for (const char* t : {"tbl_trans_qty", "tbl_trans_dt", "tbl_lwo_tmp_dt"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(value(QStringLiteral("select count(*) from %1 where tm=:x1").arg(t), {old}).toInt(), 0);
        EXPECT_GT(value(QStringLiteral("select count(*) from %1 where tm=:x1").arg(t), {recent}).toInt(), 0);
    }
}

// A run of another QN under the same stamp clears only its own rows.
TEST_F(FlowRunTest, ARunClearsOnlyItsOwnQnsRowsOfTheStamp)
{
    addQn(QStringLiteral("TL01"), 2, 100);
    run("execute procedure sp_tbllwo('TL01', 2)");
    const QDateTime tm = NewRunStamp();
    QList<int> done;
    // The third pass repeats QN 1 with QN 2 already stored, so the clearing meets both the run's
    // own old rows and those of another QN.
    for (int seq : {1, 2, 1}) {
        SCOPED_TRACE(seq);
        run("execute procedure sp_calc_trans('TL01', :x1, '1', :x2)", {seq, tm});
        done << seq;
        for (const char* t : {"tbl_trans_qty", "tbl_trans_dt"})
            for (int q : done)
                EXPECT_GT(value(QStringLiteral("select count(*) from %1 where tm=:x1 and pline='TL01' and seq=:x2").arg(t),
                                {tm, q}).toInt(), 0) << t << " of QN " << q;
    }
    // The repeated run must replace its rows: a second set would give twice the number of size
    // lines.
    EXPECT_EQ(value("select count(*) from tbl_trans_qty where tm=:x1 and pline='TL01' and seq=1", {tm}).toInt(),
              value("select count(*) from tbl_lwo where pline='TL01' and seq=1").toInt());
}

TEST_F(FlowRunTest, EntryDateSlotsByKind)
{
    setRow(1, {{"pq1", 10}, {"pdt1", day(12)}, {"fq2", 5}, {"fdt2", day(14)}, {"eq1", 5}, {"ted1", day(15)},
               {"aq1", 5}, {"adt1", day(13)}});
    const QDateTime tm = QDateTime::currentDateTime();
    struct Case { QString kind; int lo, hi; QDate first, last; };
    // Kind 1 fills two slot ranges, 101 to 110 for picked and 201 to 210 for T1, so it is checked
    // twice. Where only one date is entered for a range, first and last are equal.
    const Case cases[] = {
        {"1", 101, 110, day(2), day(5)},  {"1", 201, 210, day(5), day(9)}, {"2", 301, 320, day(12), day(12)},
        {"3", 401, 405, day(14), day(14)}, {"4", 501, 505, day(15), day(15)}, {"5", 601, 606, day(13), day(13)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lo);
        run("execute procedure sp_lwo_calc_dt_01('TL01', 1, :x1, :x2)", {tm, c.kind});
        ClientDataSet q;
        // The last bound drops rows dated 1899-12-30 or earlier, which would otherwise win
        // min(dt).
        q.OpenWith("select min(dt) as dt1,max(dt) as dt2 from tbl_lwo_tmp_dt where pline='TL01' and seq=1 and tm=:x1 "
                   "and dseq>=:x2 and dseq<=:x3 and tp=:x4 and dt>:x5",
                   {tm, c.lo, c.hi, c.kind, QDate(1899, 12, 30)});
        EXPECT_EQ(q.FieldByName("dt1")->AsDateTime().date(), c.first);
        EXPECT_EQ(q.FieldByName("dt2")->AsDateTime().date(), c.last);
    }
}

} // namespace
