// The day pair that builds a day's ledger over a scope of lines, as the GAI
// form runs it: the line by day of the worked case (QN A Mon 0 to Tue 10,
// QN B Tue 10 to Thu 15), a second run that writes nothing, a dropped day
// kept only with output, and the scope of plant, workshop and line texts.
#include "tests/ledger/ledgerfixture.h"

namespace ledger_daypair_tests {
using namespace ledgertest;

const QString kL = QStringLiteral("TL1");

// Each test starts from two QNs that meet on Tuesday at section 10, with every later write to
// line_shjs counted by a trigger.
class DayPairTest : public LedgerTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first: it creates line TL1, which the QNs below are placed
        // on.
        LedgerTest::SetUp();
        addQn(kL, 1, 600, 100);
        addQn(kL, 2, 500, 100);
        span(1, mar(1), 0, mar(2), 10);
        span(2, mar(2), 10, mar(4), 15);
        // every write to the ledger is counted
        exec("create table t_ledger_writes (n integer)");
        // The trigger fires once per row, even for an update that leaves the values unchanged, so
        // a needless rewrite also shows up in the count.
        exec("create trigger t_ledger_writes_tr for line_shjs after insert or update or delete as "
             "begin insert into t_ledger_writes values (1); end");
    }
    // Moves a QN's start and finish (day and section within the day) in the plan only; the ledger
    // follows at the next regenerate.
    static void span(int seq, const QDate& ks, double kj, const QDate& ws, double wj)
    {
        run("update tblshedule set cfksrq = :x1, cfksjs = :x2, cfwcrq = :x3, cfwcjs = :x4, yzh = 0 "
            "where pline = 'TL1' and seq = :x5",
            {ks, kj, ws, wj, seq});
    }
    static void regenerate(const QDate& d, const QString& plant = "SL", const QString& ws = "", const QString& line = "")
    {
        run("execute procedure sp_merovan_regenerategai_new(:x1, :x2, :x3, :x4)", {plant, ws, line, d});
    }
    // The count only grows during a test, so compare two readings instead of expecting a fixed
    // number.
    static int writes() { return value("select count(*) from t_ledger_writes").toInt(); }
};

TEST_F(DayPairTest, TuesdayOfTheWorkedCaseAndASecondRunThatWritesNothing)
{
    // One run for Tuesday also builds B's Thursday row, which is checked below before any Thursday
    // run.
    regenerate(mar(2));
    struct Row {
        int seq;
        const char* qnseq1;
        double psect, gsl1;
    };
    // Tuesday has 20 sections: A finishes at 10 and B starts there, so each gets 10.
    for (const Row& r : {Row{1, "1", 10, 50}, Row{2, "2", 10, 50}}) {
        SCOPED_TRACE(r.seq);
        ClientDataSet q;
        q.OpenWith("select * from line_shjs where pline = 'TL1' and seq = :x1 and dt1 = :x2 and flag = '0'",
                   {r.seq, mar(2)});
        ASSERT_EQ(q.RecordCount(), 1);
        EXPECT_EQ(q.FieldByName("QNSEQ1")->AsString(), r.qnseq1);
        EXPECT_NEAR(q.FieldByName("psect")->AsFloat(), r.psect, 1e-9);
        EXPECT_NEAR(q.FieldByName("gsl1")->AsFloat(), r.gsl1, 1e-9);
        EXPECT_NEAR(q.FieldByName("GSL1_SP")->AsFloat(), r.gsl1, 1e-9);
    }
    // QN B's days: Tue 10, Thu 15 (Wednesday has no sections)
    EXPECT_EQ(value("select count(*) from line_shjs where pline = 'TL1' and seq = 2 and flag = '0'").toInt(), 2);
    // B finishes at 15 on Thursday, so that day holds sections 0 to 15.
    EXPECT_NEAR(value("select psect from line_shjs where pline = 'TL1' and seq = 2 and dt1 = :x1", {mar(4)}).toDouble(), 15,
                1e-9);
    // Without this check, a trigger that never fired would let the comparison below pass as 0 = 0.
    const int first = writes();
    EXPECT_GT(first, 0);
    regenerate(mar(2));
    EXPECT_EQ(writes(), first) << "a second run wrote rows";
    regenerate(mar(4), "CN", "3A", "TL1");
    // The first run in this scope may still write, so the baseline is read after it.
    const int afterThu = writes();
    regenerate(mar(4), "CN", "3A", "TL1");
    EXPECT_EQ(writes(), afterThu);
}

TEST_F(DayPairTest, ADroppedDayKeepsItsRowOnlyWithOutput)
{
    regenerate(mar(2));
    ASSERT_EQ(value("select count(*) from line_shjs where pline = 'TL1' and seq = 2 and dt1 = :x1", {mar(4)}).toInt(), 1);
    struct Case {
        // A typed null stands for no output; 120 is real output.
        QVariant aqtySp;
        const char* flag;
    };
    for (const Case& c : {Case{QVariant(QMetaType(QMetaType::Double)), "1"}, Case{120.0, "0"}}) {
        // Restores the Thursday finish, because the previous case left B ending on Tuesday.
        span(2, mar(2), 10, mar(4), 15);
        regenerate(mar(2));
        // Flag is forced back to '0', so a '1' found later can only come from the last regenerate.
        run("update line_shjs set aqty_sp = :x1, flag = '0' where pline = 'TL1' and seq = 2 and dt1 = :x2", {c.aqtySp, mar(4)});
        span(2, mar(2), 10, mar(2), 20);   // B now finishes on Tuesday
        regenerate(mar(2));
        EXPECT_EQ(value("select flag from line_shjs where pline = 'TL1' and seq = 2 and dt1 = :x1", {mar(4)}).toString(),
                  c.flag);
    }
}

TEST_F(DayPairTest, TheScopeOfPlantWorkshopAndLineTexts)
{
    // The first three texts describe the row, x1 to x3 the requested scope, and in is the expected
    // result.
    struct Scope {
        const char *tplant, *tshop, *line, *x1, *x2, *x3;
        int in;
    };
    // Plant texts can cover other plants: CN takes SL, while GX takes RX but not SL. Workshops are
    // a semicolon list matched whole, so 3A1 does not take 3A; lines ignore case.
    const Scope cases[] = {
        {"SL", "3A", "TL1", "", "", "", 1},        {"SL", "3A", "TL1", "CN", "", "", 1},
        {"RX", "3A", "TL1", "GX", "", "", 1},      {"SL", "3A", "TL1", "GX", "", "", 0},
        {"SL", "3A", "TL1", "GD", "", "", 1},      {"KB", "3A", "TL1", "KBT", "", "", 1},
        {"SL", "3A", "TL1", "SL", "3B;3A", "", 1}, {"SL", "3A", "TL1", "SL", "3A1", "", 0},
        {"SL", "3A", "TL1", "", "", "TL2", 0},     {"SL", "3A", "TL1", "", "", "tl1", 1},
    };
    for (const Scope& s : cases)
        EXPECT_EQ(value("select f_ledger_scope(:x1, :x2, :x3, :x4, :x5, :x6) from rdb$database",
                        {s.tplant, s.tshop, s.line, s.x1, s.x2, s.x3})
                      .toInt(),
                  s.in)
            << s.tplant << " " << s.x1 << " " << s.x2 << " " << s.x3;
}

} // namespace ledger_daypair_tests
