// The QN-level daily ledger (SP_DIVIDEDSHJS, SP_updlineshjs_001,
// SP_updlineshjslst) and the bulk-sample rows of a QN (sp_merovan_gensample)
// on the test week's line.
#include "tests/board/qnfixture.h"

namespace ledger_tests {
using namespace qntest;

// Helpers that work on line TQN2, QN 1. makeQnE() sets up the line and the QN and schedules it,
// ledger() derives the daily rows from that schedule, and days() or snapshot() reads them back. A
// test that changes the QN's start must call schedule() again before ledger().
class LedgerTest : public QnTest {
protected:
    // QN E of the scheduling cases: 800 pieces at 20 a section, start phase 2
    // (80 %), locked Monday section 0 on a line with a learning curve.
    void makeQnE()
    {
        makeLine("TQN2", true);
        addQn("TQN2", 1, 800, 100, mar(1), 0, true, "STY1", "!2");
        // Replaces the 100 % given to addQn by the efficiency of phase 2. At 80 % the QN makes 16
        // pieces a section, so 800 pieces take 50 sections: 20 on Monday, 20 on Tuesday, none on
        // the Wednesday holiday and 10 on Thursday.
        const double y = value("select o_ysjhl from sp_jsdxl('TQN2', 1, '2')").toDouble();
        run("update tblshedule set ysjhl = :x1 where pline = 'TQN2' and seq = 1", {y});
        schedule();
    }
    static void schedule() { run("execute procedure sp_calcschedule('2027-03-01', 'TQN2')"); }
    static void ledger()
    {
        // The stamp is new on each call, yet the second-run test compares every column, so an
        // unchanged row must come out the same whatever the stamp. The last of the three
        // procedures is also called alone, in the running-sums test, after the rows were edited by
        // hand.
        run("execute procedure SP_DIVIDEDSHJS('TQN2', 1, :x1)", {QDateTime::currentDateTime()});
        run("execute procedure SP_updlineshjs_001('TQN2', 1)");
        run("execute procedure SP_updlineshjslst('TQN2', 1)");
    }
    struct Day {
        QDate dt1;
        QString flag;
        // lflag1 is the phase plus the part of it already used when the day begins. Phase 2 of the
        // curve is 60 sections long, so after Monday's 20 sections Tuesday reads 2 + 20/60.
        double psect, eff1, pqty, lflag1;
        int dseq;
    };
    // Reads dropped rows too. Sorting by flag first puts the live rows ("0") before the dropped
    // ones ("1"), each group in date order.
    static std::vector<Day> days()
    {
        ClientDataSet q;
        q.OpenWith("select dt1, flag, psect, eff1, pqty, lflag1, dseq from line_shjs where pline = 'TQN2' and seq = 1 "
                   "order by flag, dt1");
        std::vector<Day> out;
        for (q.First(); !q.Eof(); q.Next())
            out.push_back({q.Fields(0)->AsDateTime().date(), q.Fields(1)->AsString(), q.Fields(2)->AsFloat(),
                           q.Fields(3)->AsFloat(), q.Fields(4)->AsFloat(), q.Fields(5)->AsFloat(), q.Fields(6)->AsInteger()});
        return out;
    }
    // Every column of the QN's ledger rows, for "a second run changes nothing".
    static QList<QVariantMap> snapshot(const QString& table, const QString& order)
    {
        // Two snapshots are compared by position, so the order column must give the rows the same
        // sequence both times.
        ClientDataSet q;
        q.OpenWith("select * from " + table + " where pline = 'TQN2' and seq = 1 order by " + order);
        QList<QVariantMap> out;
        for (q.First(); !q.Eof(); q.Next()) out << RowOf(q);
        return out;
    }
};

TEST_F(LedgerTest, QnEIsDividedIntoItsSewingDaysWithThePlanOfItsPhase)
{
    makeQnE();
    // The expected rows below rest on this finish, so a wrong schedule ends the test here instead
    // of showing up as wrong ledger days.
    ASSERT_EQ(qn("TQN2", 1).value("cfwcrq").toDate(), mar(4));
    ledger();
    // Wednesday 3 March has no sections and gets no row, and dseq runs on without a gap. The
    // pieces are sections x 16: 20 x 16 = 320, and 10 x 16 = 160.
    const std::vector<Day> expect = {
        {mar(1), "0", 20, 80, 320, 2.0, 1},
        {mar(2), "0", 20, 80, 320, 2.0 + 20.0 / 60, 2},
        {mar(4), "0", 10, 80, 160, 2.0 + 40.0 / 60, 3},
    };
    const std::vector<Day> got = days();
    // Fatal on purpose of the loop below, which indexes both lists by the same position.
    ASSERT_EQ(got.size(), expect.size());
    double sum = 0;
    for (size_t i = 0; i < expect.size(); ++i) {
        SCOPED_TRACE(expect[i].dt1.toString().toStdString());
        EXPECT_EQ(got[i].dt1, expect[i].dt1);
        EXPECT_EQ(got[i].flag, expect[i].flag);
        EXPECT_NEAR(got[i].psect, expect[i].psect, 1e-9);
        EXPECT_NEAR(got[i].eff1, expect[i].eff1, 1e-9);
        EXPECT_NEAR(got[i].pqty, expect[i].pqty, 1e-9);
        EXPECT_NEAR(got[i].lflag1, expect[i].lflag1, 1e-9);
        EXPECT_EQ(got[i].dseq, expect[i].dseq);
        sum += got[i].pqty;
    }
    EXPECT_NEAR(sum, qn("TQN2", 1).value("scqty").toDouble(), 1e-9);
    // The start and finish marks, the QN's identity and the shares of the line day.
    EXPECT_EQ(value("select lst1 from line_shjs where pline = 'TQN2' and seq = 1 and dt1 = :x1", {mar(4)}).toString(), "z");
    // The QN takes 10 of Thursday's 20 sections, so its share of the line day is 50 %.
    EXPECT_NEAR(value("select gsl1 from line_shjs where pline = 'TQN2' and seq = 1 and dt1 = :x1", {mar(4)}).toDouble(), 50,
                1e-9);
    EXPECT_EQ(value("select cstyle from line_shjs where pline = 'TQN2' and seq = 1 and dseq = 1").toString(), "STY1");

    // A second run changes nothing.
    const QList<QVariantMap> before = snapshot("line_shjs", "dseq");
    ledger();
    EXPECT_EQ(snapshot("line_shjs", "dseq"), before);
}

// A QN that starts and finishes on one day gets that day's row, with both marks.
TEST_F(LedgerTest, AQnOfOneDayGetsItsDay)
{
    makeLine("TQN2", true);
    addQn("TQN2", 1, 100, 100, mar(2), 5, true);
    // The finish is written by hand and schedule() is not called, so the ledger has to take the
    // span from the stored start and finish: section 5 to section 12 of the same day.
    run("update tblshedule set cfwcrq = :x1, cfwcjs = 12 where pline = 'TQN2' and seq = 1", {mar(2)});
    ledger();
    const std::vector<Day> got = days();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].dt1, mar(2));
    EXPECT_EQ(got[0].flag, "0");
    EXPECT_NEAR(got[0].psect, 7, 1e-9);   // sections 5 to 12
    // In SQL a null part makes the whole concatenation null, so this one comparison also proves
    // that all three columns are filled.
    EXPECT_EQ(value("select ksjs || '/' || ksjs1 || '/' || lst1 from line_shjs where pline = 'TQN2' and seq = 1")
                  .toString(), "5.000000000000000/12.00000000000000/z");
}

TEST_F(LedgerTest, ARescheduledQnDropsTheDayItLeftUnlessItCarriesOutput)
{
    // A dropped Monday gets flag 1 and keeps its old 20 sections; a Monday with output stays live
    // but loses its plan. A diff of 0.01 alone doesn't count as output.
    struct Case {
        const char* name;
        const char* output;   // assignment on Monday's row before the re-schedule, or nullptr
        const char* mondayFlag;
        double mondayPsect;
    } cases[] = {
        {"no output", nullptr, "1", 20},
        {"output", "aqty = 300, diff = 300", "0", 0},
        {"the no-output sentinel only", "diff = 0.01", "1", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case inserts the same line and QN again, so whatever the case before it left for
        // TQN2 has to go first.
        run("delete from line_shjs where pline = 'TQN2'");
        run("delete from tblshedule where pline = 'TQN2'");
        run("delete from tblline where pline = 'TQN2'");
        run("delete from week52 where line = 'TQN2'");
        makeQnE();
        ledger();
        // The output can be set only now, because Monday's row is created by the first ledger run.
        if (c.output)
            run(QString("update line_shjs set %1 where pline = 'TQN2' and seq = 1 and dt1 = :x1").arg(c.output), {mar(1)});
        // The QN now starts on Tuesday: Tue, Thu and Fri.
        run("update tblshedule set cfksrq = :x1 where pline = 'TQN2' and seq = 1", {mar(2)});
        schedule();
        // From Tuesday the 50 sections fall as 20 on Tuesday, 20 on Thursday and 10 on Friday, 5
        // March.
        ASSERT_EQ(qn("TQN2", 1).value("cfwcrq").toDate(), mar(5));
        ledger();
        const QVariantMap monday = [] {
            ClientDataSet q;
            q.OpenWith("select flag, psect from line_shjs where pline = 'TQN2' and seq = 1 and dt1 = :x1", {mar(1)});
            return RowOf(q);
        }();
        EXPECT_EQ(monday.value("flag").toString(), c.mondayFlag);
        EXPECT_NEAR(monday.value("psect").toDouble(), c.mondayPsect, 1e-9);
        QStringList live;
        // Monday's row with output is still live but has no sections, so the test on psect keeps
        // it out of the list and all three cases expect the same days.
        for (const Day& d : days())
            if (d.flag == "0" && d.psect > 0) live << d.dt1.toString("ddd") + ":" + QString::number(d.psect);
        EXPECT_EQ(live, (QStringList{"Tue:20", "Thu:20", "Fri:10"}));
        // Live days are numbered in day order from 1.
        EXPECT_EQ(value("select min(dseq) from line_shjs where pline = 'TQN2' and seq = 1 and flag = '0'").toInt(), 1);
    }
}

// A day inside the span whose line day lost its plannable sections (the
// line made inactive that day) leaves the QN like a day outside the span.
TEST_F(LedgerTest, ADayOfTheSpanWithoutSectionsDropsItsRowUnlessItCarriesOutput)
{
    // The second case sets only aqty_sp and diff_sp, which must protect a row just as aqty and
    // diff do.
    struct Case {
        const char* name;
        const char* output;   // assignment on Thursday's row before the day is closed, or nullptr
        const char* thursdayFlag;
    } cases[] = {
        {"no output", nullptr, "1"},
        {"output", "aqty_sp = 200, diff_sp = 200", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run("delete from line_shjs where pline = 'TQN2'");
        run("delete from tblshedule where pline = 'TQN2'");
        run("delete from tblline where pline = 'TQN2'");
        run("delete from week52 where line = 'TQN2'");
        makeQnE();
        ledger();
        // Three rows are live here: Monday, Tuesday and Thursday.
        const int before = value("select count(*) from line_shjs where pline = 'TQN2' and seq = 1 and flag = '0'").toInt();
        if (c.output)
            run(QString("update line_shjs set %1 where pline = 'TQN2' and seq = 1 and dt1 = :x1").arg(c.output), {mar(4)});
        // Only the calendar day is closed. The QN is not scheduled again, so its stored span still
        // ends on Thursday and the ledger alone has to notice that the day has no sections left.
        run("update week52 set lactive = 0 where line = 'TQN2' and date1 = :x1", {mar(4)});
        ledger();
        ClientDataSet q;
        q.OpenWith("select flag, psect from line_shjs where pline = 'TQN2' and seq = 1 and dt1 = :x1", {mar(4)});
        EXPECT_EQ(q.FieldByName("flag")->AsString(), c.thursdayFlag);
        if (c.output) {   // kept without plan
            EXPECT_NEAR(q.FieldByName("psect")->AsFloat(), 0, 1e-9);
        }
        // Without output 3 live rows become 2; with output all 3 remain.
        EXPECT_EQ(value("select count(*) from line_shjs where pline = 'TQN2' and seq = 1 and flag = '0'").toInt(),
                  c.output ? before : before - 1);
    }
}

TEST_F(LedgerTest, RunningSumsAndGaiFollowTheDays)
{
    makeQnE();
    ledger();
    // Days 1 and 2 get different inputs and day 3 gets none, so day 3 shows that the sums carry on
    // while the daily rates return to 0.
    run("update line_shjs set xlbx = 1, ycbx = 2, xlbx_sp = 0.5, aqty = 288 where pline = 'TQN2' and seq = 1 and dseq = 1");
    run("update line_shjs set xlbx = 3, ycbx = 0, aqty1 = 20, ceot = 2 where pline = 'TQN2' and seq = 1 and dseq = 2");
    // With 50 here, the expected mwfbnc is zlj x 100 / 50: 3 gives 6 and 6 gives 12.
    run("update tblshedule set yszjs = 50 where pline = 'TQN2' and seq = 1");
    run("execute procedure SP_updlineshjslst('TQN2', 1)");
    ClientDataSet q;
    q.OpenWith("select xlbx_lj1, xlbx_lj, ycbx_lj, zycbx_lj, xlbx_lj_sp, mwfbnc, dbl, dbxl from line_shjs "
               "where pline = 'TQN2' and seq = 1 and flag = '0' order by dseq");
    struct Row {
        // lj1 is the xlbx total before the day and lj the total including it; ylj sums ycbx, and
        // zlj is lj + ylj. On day 2 that gives 1, 1 + 3 = 4, 2 + 0 = 2 and 4 + 2 = 6.
        double lj1, lj, ylj, zlj, ljsp, mwfbnc, dbl, dbxl;
    } rows[] = {
        {0, 1, 2, 3, 0.5, 6, 90, 0},       // 288 of a goal of 320
        {1, 4, 2, 6, 0.5, 12, 0, 50},      // chase: 20 x 100 / (2 x 20)
        {4, 4, 2, 6, 0.5, 12, 0, 0},
    };
    q.First();
    for (const Row& r : rows) {
        ASSERT_FALSE(q.Eof());
        SCOPED_TRACE(q.RecNo());
        const double got[] = {q.Fields(0)->AsFloat(), q.Fields(1)->AsFloat(), q.Fields(2)->AsFloat(), q.Fields(3)->AsFloat(),
                              q.Fields(4)->AsFloat(), q.Fields(5)->AsFloat(), q.Fields(6)->AsFloat(), q.Fields(7)->AsFloat()};
        // Must list the values in the order of the select and of got, since they are compared by
        // index and a failure reports only that index.
        const double want[] = {r.lj1, r.lj, r.ylj, r.zlj, r.ljsp, r.mwfbnc, r.dbl, r.dbxl};
        for (int i = 0; i < 8; ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << "column " << i;
        q.Next();
    }
}

TEST_F(LedgerTest, AQnWithoutScheduleOrUnknownGetsNoRows)
{
    makeLine("TQN2", true);
    addQn("TQN2", 1, 800, 100);   // not scheduled: no start
    // Clears both dates, so the QN exists but has no span to divide; the call for NOPE covers a QN
    // that doesn't exist at all.
    run("update tblshedule set cfksrq = null, cfwcrq = null where pline = 'TQN2'");
    ledger();
    run("execute procedure SP_DIVIDEDSHJS('NOPE', 1, current_timestamp)");
    EXPECT_EQ(value("select count(*) from line_shjs where pline in ('TQN2', 'NOPE')").toInt(), 0);
}

// Sample requirements belong to a job and colour, not to a QN, so they are shared among the open
// QNs of that job and colour. SetUp() stores the QNs and the requirements; each test then runs the
// generating procedure per QN and reads the result with rows().
class SampleRowsTest : public QnTest {
protected:
    void SetUp() override
    {
        QnTest::SetUp();
        makeLine("TQN2");
        // Two open QNs of WO W9 colour 01 (300 and 100 pieces) and a finished one.
        addQn("TQN2", 1, 300, 100);
        addQn("TQN2", 2, 100, 100);
        addQn("TQN2", 3, 500, 100);
        // Puts all three QNs on the same job and colour. The third is then marked finished, so its
        // 500 pieces must not enter the split, which stays 300 to 100.
        run("update tblshedule set j2_job = 'W9', acol = '01' where pline = 'TQN2'");
        run("update tblshedule set yzh = 1 where pline = 'TQN2' and seq = 3");
        struct Req {
            const char *type, *ws, *psiz;
            int sOrder, cOrder, qty;
        } reqs[] = {{"FIT", "PP1", "34B", 1, 1, 3}, {"SHIP", "3A", "34B", 1, 2, 10}, {"SHIP", "3A", "36B", 2, 2, 5}};
        for (const Req& r : reqs)
            run("insert into tbl_rwo_sample_new (j2_job, acol, psiz, s_order, c_order, s_type, s_ws, s_qty, s_ddt) "
                "values ('W9', '01', :x1, :x2, :x3, :x4, :x5, :x6, :x7)",
                {r.psiz, r.sOrder, r.cOrder, r.type, r.ws, r.qty, mar(10)});
    }
    static QStringList rows(int seq)
    {
        ClientDataSet q;
        // c_order sorts by type and s_order by size within it. A null s_fty reads as empty text,
        // which is why rows without one end in a space in the expected lists.
        q.OpenWith("select s_type, s_ws, psiz, s_qty, s_swo, coalesce(s_fty, '') from tblshedule_sample "
                   "where pline = 'TQN2' and seq = :x1 order by c_order, s_order",
                   {seq});
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList f;
            for (int i = 0; i < q.FieldCount(); ++i) f << q.Fields(i)->AsString();
            out << f.join(' ');
        }
        return out;
    }
};

TEST_F(SampleRowsTest, GeneratedTwiceTheRowsStayAndKeepWhatUsersEntered)
{
    // 3 FIT shared 300:100 -> 2.25 and 0.75: the larger remainder gets the odd piece.
    run("execute procedure sp_merovan_gensample('TQN2', 1)");
    run("execute procedure sp_merovan_gensample('TQN2', 2)");
    // The 10 SHIP pieces of 34B split into 7.5 and 2.5; the remainders are equal and the first QN
    // gets the extra piece, so 8 and 2. The 5 pieces of 36B split into 3.75 and 1.25, so 4 and 1.
    EXPECT_EQ(rows(1), (QStringList{"FIT PP1 34B 2 PPW9 ", "SHIP 3A 34B 8 PWW9 ", "SHIP 3A 36B 4 PWW9 "}));
    EXPECT_EQ(rows(2), (QStringList{"FIT PP1 34B 1 PPW9 ", "SHIP 3A 34B 2 PWW9 ", "SHIP 3A 36B 1 PWW9 "}));
    // The procedure isn't called for QN 3, so this shows that the runs for QNs 1 and 2 write no
    // rows for it.
    EXPECT_EQ(rows(3), QStringList());

    run("update tblshedule_sample set s_fty = 'SL', s_spc = 'Y', s_addt = :x1 where pline = 'TQN2' and seq = 1 "
        "and s_type = 'FIT'",
        {mar(12)});
    // Generating again must update the row in place: deleting and inserting it afresh would lose
    // the three values entered above.
    run("execute procedure sp_merovan_gensample('TQN2', 1)");
    EXPECT_EQ(rows(1), (QStringList{"FIT PP1 34B 2 PPW9 SL", "SHIP 3A 34B 8 PWW9 ", "SHIP 3A 36B 4 PWW9 "}));
    // rows() doesn't read s_addt or s_spc, so they are checked on their own.
    EXPECT_EQ(value("select s_addt from tblshedule_sample where pline = 'TQN2' and seq = 1 and s_type = 'FIT'").toDate(), mar(12));
    EXPECT_EQ(value("select s_spc from tblshedule_sample where pline = 'TQN2' and seq = 1 and s_type = 'FIT'").toString(), "Y");

    // Requirements that left the source: the row with user entries stays, the other goes.
    run("delete from tbl_rwo_sample_new where j2_job = 'W9' and (s_type = 'FIT' or psiz = '36B')");
    run("execute procedure sp_merovan_gensample('TQN2', 1)");
    // The FIT row keeps its quantity of 2 although its requirement is gone, while the 36B row,
    // with nothing entered, is removed.
    EXPECT_EQ(rows(1), (QStringList{"FIT PP1 34B 2 PPW9 SL", "SHIP 3A 34B 8 PWW9 "}));
}

} // namespace ledger_tests
