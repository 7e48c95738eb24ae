// Past performance of acted notices: the grade ladder shared by the client and
// the database, the marks and weighted letters, the four-decimal figures of the
// logistic information, the work tables of a hand-worked run, the budget slots,
// and the hub's reports read back from their PDF files.
#include "tests/common/pdftext.h"
#include "tests/common/xlsxreader.h"
#include "tests/delivery/kestofixture.h"

#include "app/session/session.h"
#include "delivery/dashboard/kestograde.h"
#include "delivery/deliveryforms.h"
#include "delivery/kesto/kestotools.h"
#include "delivery/pastperf/Tfrmexportshpadv.h"
#include "delivery/pastperf/Tfrmkestopast.h"
#include "delivery/pastperf/Tfrmkestopast2.h"
#include "delivery/pastperf/Tfrmloginfo.h"
#include "delivery/pastperf/pastperf_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/currency.h"
#include "platform/format/formatting.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/forms.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/messages.h"
#include "platform/report/report.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QDateTime>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>

namespace pastperf_tests {
using namespace kestotest;

// ---- grades, marks, letters ---------------------------------------------------

struct GradeCase {
    // The sign of diff is the direction, short or over, and qty is the notice quantity. The letter
    // follows from the size of diff against qty, so the table mixes both signs: 5 on 500 and -10
    // on 1000 are both 1 % and both give A.
    double diff, qty;
    const char* grade;
};
// One case table for the client helper and the database function.
const GradeCase kGradeCases[] = {
    {-2, 200, "A"}, {-3, 200, "B"}, {11, 200, "U"},  {5, 500, "A"},    {-6, 500, "B"},   {25, 500, "F"}, {26, 500, "U"},
    {-10, 1000, "A"}, {-11, 1000, "B"}, {50, 1000, "F"}, {51, 1000, "U"}, {-30, 1000, "C"}, {40, 1000, "D"},
    {0, 0, ""},     {7, -5, ""},
};

class PastGradeTest : public KestoTest {};

// Runs every row of the table through the C++ helper and through the SQL function. A step changed
// on one side alone therefore fails here, with the diff and quantity named in the trace.
TEST_F(PastGradeTest, ClientHelperAndDatabaseFunctionShareTheLadder)
{
    // The rows sit on the edges of the ladder. Exactly 1 % is still A (-10 on 1000) while 1.1 % is
    // B (-11), and exactly 5 % is still F (25 on 500) while 5.2 % is U (26). A quantity of zero or
    // below has no percentage and gives an empty grade.
    for (const GradeCase& c : kGradeCases) {
        SCOPED_TRACE(QStringLiteral("%1 on %2").arg(c.diff).arg(c.qty).toStdString());
        EXPECT_EQ(kestograde::pastGrade(c.diff, c.qty), QLatin1String(c.grade));
        // Trimmed so that blank padding in the database's answer doesn't count as a difference,
        // and so that a blank result equals the empty grade of the last two cases.
        EXPECT_EQ(value("select f_kesto_grade(:x1, :x2) from rdb$database", {c.diff, c.qty}).toString().trimmed(),
                  QLatin1String(c.grade));
    }
    // X is not a letter of the ladder. It is included so that both sides also have to agree on the
    // mark of an unknown letter.
    for (const char* g : {"A", "B", "C", "D", "F", "U", "X"})
        EXPECT_EQ(value("select f_kesto_mark(:x1) from rdb$database", {QString::fromLatin1(g)}).toInt(),
                  kestograde::gradeMark(QString::fromLatin1(g)))
            << g;
}

TEST(PastGradeLetters, WeightedAndAverageLetters)
{
    using L = QList<kestograde::GradeCount>;
    // A GradeCount is a letter and how many notices have it. Its optional third value is false for
    // a null grade, which is kept apart from an empty one because the two weigh differently in the
    // average.
    struct Case {
        L counts;
        const char* letter;
    } cases[] = {
        {L{{"A", 2}, {"U", 1}}, "D"},                     // (4 + 4 - 4) / 3 = 1.33
        {L{{"A", 1}, {"B", 1}}, "A"},                     // 3.5
        {L{{"A", 4}, {"", 1}}, ""},                       // an empty grade lifts the marks by 1000
        {L{{"A", 2}, {"", 2, false}}, "C"},               // a null grade counts, adds nothing: 8 / 4
        {L{}, ""},
    };
    // The letter comes from the sum of mark times count, divided by the number of notices. With
    // one empty grade beside four A the average is (16 + 1000) / 5 = 203.2, far above the marks,
    // and so no letter is given.
    for (const Case& c : cases)
        EXPECT_EQ(kestograde::weightedLetter(c.counts), QLatin1String(c.letter));
    // Rounds and score of the overall grading.
    EXPECT_EQ(kestograde::averageLetter(34.0 / 10), QStringLiteral("B"));
    // -2.0 / 4 is -0.5, the lowest average tested that still gives F. Together with the -0.6 below
    // it pins the edge between F and U.
    EXPECT_EQ(kestograde::averageLetter(-2.0 / 4), QStringLiteral("F"));
    EXPECT_EQ(kestograde::averageLetter(-0.6), QStringLiteral("U"));
    EXPECT_EQ(kestograde::averageLetter(0), QStringLiteral("F"));   // no rounds
    // Ex-factory grade by lower bounds only.
    EXPECT_EQ(kestograde::exftyGrade(110), QStringLiteral("A"));
    // The argument is a percentage of the notice quantity. Shipping over it costs nothing, as the
    // 110 above still gives A, unlike pastGrade, where 5.5 % over is already U.
    EXPECT_EQ(kestograde::exftyGrade(98.5), QStringLiteral("B"));
    EXPECT_EQ(kestograde::exftyGrade(94.99), QStringLiteral("U"));
}

TEST(PastCurrency, FourDecimalStepsTiesToEven)
{
    // CBM 1.23456 on 7 pieces: 1234.56 / 7 = 176.3657, x 1,000,000 / 6,000 = 29394.2833.
    const Currency step = Currency::product(1.23456, 1000) / 7;
    // units() counts ten-thousandths, so 176.3657 is 1763657. The CBM is multiplied by 1000 before
    // it becomes a Currency, because 1.23456 itself has five decimals and would be rounded to
    // 1.2346.
    EXPECT_EQ(step.units(), 1763657);
    // The rounding after the division by 7 is visible in the result. Carried through unrounded,
    // 1234.56 / 7 x 1,000,000 / 6,000 is 29394.2857 and would print 29394.29. Keep the order of
    // the steps and the rounding between them, since the logistic information report expects the
    // same 29394.28.
    EXPECT_EQ(FormatFloat(QStringLiteral("#0.00"), (step * 1000000 / 6000).toDouble()), QStringLiteral("29394.28"));
    // A detail row's xcbm 1.2: 200.00.
    EXPECT_EQ(FormatFloat(QStringLiteral("#0.00"), (Currency::product(1.2, 1000000) / 6000).toDouble()),
              QStringLiteral("200.00"));
    // Ties go to the even ten-thousandth.
    EXPECT_EQ(Currency::fromUnits(5) / 2, Currency::fromUnits(2));
    // Half of 5 units is 2.5 and goes down to 2, half of 7 is 3.5 and goes up to 4. Both are
    // needed: rounding halves up would fail the first, and cutting off would fail this one.
    EXPECT_EQ(Currency::fromUnits(7) / 2, Currency::fromUnits(4));
    // Conversion from double follows the same tie rule: 0.00005 is half a unit and goes to 0,
    // 0.00015 is one and a half and goes to 2.
    EXPECT_EQ(Currency::fromDouble(0.00005).units(), 0);
    EXPECT_EQ(Currency::fromDouble(0.00015).units(), 2);
}

// ---- the hand-worked run ----------------------------------------------------------
//
//   notice  plant status exfty       wk  cust  sqty (S+M)  rounds naming it            write-off             post_c
//   K-A     SL    6      2026-12-10  50  TM    120+50=170  TL02 S 100, TL01 S 15,      sp 1 wo 2 lst 3        5
//                                                           TL03 M 50 = 165             h 4 swing 5
//   K-B     SL    6      2026-12-03  49  ZZ    100         TL02 S 40                   hold 10                0
//   K-C     KB    6      2026-12-10  50  KB    0           none                        none                   0
class PastRunTest : public KestoTest {
protected:
    // Builds the run in the table above. The notices come first, as the statements after them
    // address them by seq (1 is K-A, 2 is K-B, 3 is K-C). Then come the typed quantities, the
    // ledger rounds, the write-offs and the postponed shipment, and the time stamp last.
    void SetUp() override
    {
        KestoTest::SetUp();
        for (const char* t : {"tbl_kesto_past", "tbl_kesto_custgrd", "tbl_kesto_diff01", "tbl_kesto_diff02"})
            run(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        threeQns();
        run("update tbl_kesto_m set status = '6', exfty = '2026-12-10', wk = 50, customer = 'TM' where seq = 1");
        run("update tbl_kesto_m set status = '6', exfty = '2026-12-03', wk = 49, customer = 'ZZ' where seq = 2");
        run("update tbl_kesto_m set status = '6', exfty = '2026-12-10', wk = 50, customer = 'KB' where seq = 3");
        // The typed sizes make the notice quantities: 120 + 50 = 170 for K-A and 100 for K-B.
        // Notice 3 is given no sizes here, which leaves K-C as the case of a notice quantity of
        // zero.
        generate(1);
        typed(1, "S", 120);
        typed(1, "M", 50);
        generate(2);
        typed(2, "S", 100);
        // One ledger entry splits its rounds between two notices, 100 to K-A and 40 to K-B. K-A is
        // also named by the two entries below, so its 165 is reached only by summing over several
        // ledgers and both sizes.
        ledger(QStringLiteral("TL02"), 1, {{"eq1", 100}, {"ekesto1", "K-A"}, {"eq2", 40}, {"ekesto2", "K-B"}});
        ledger(QStringLiteral("TL01"), 1, {{"eq1", 15}, {"ekesto1", "K-A"}});
        ledger(QStringLiteral("TL03"), 2, {{"eq1", 50}, {"ekesto1", "K-A"}});
        // The five write-off figures of K-A are 1 to 5, all different, so that two columns mixed
        // up in the procedure change a result that the tests compare.
        run("insert into tbl_kesto_writeoff (seq, j_no, j2_job, ordline, rwo, acol, did, psiz, spqty, writeoff, lstqty, "
            "hqty, swing, tplant) values (1, 'CUS1P1', 'W1', 1, 'R1', '01', 1, 'S', 1, 2, 3, 4, 5, 'SL')");
        run("insert into tbl_kesto_writeoff (seq, j_no, j2_job, ordline, rwo, acol, did, psiz, hqty, tplant) "
            "values (2, 'CUS1P1', 'W1', 1, 'R1', '01', 1, 'S', 10, 'SL')");
        // The cust_qty of 5 is the postponed quantity that comes back as post_c. The plain run
        // shows it beside the notice quantity, while the pastN run deducts it.
        run("insert into tbl_kesto_voyage_m (seq, seq1, kesto, voyn, tplant, shpm, exfty, cust_qty) "
            "values (1, 1, 'K-A', 'M1', 'SL', 'AIR PP', '2026-12-10', 5)");
        // The work tables are keyed by this stamp. It is taken once per test, so repeated runs
        // inside a test write under the same key and every query below reads back by it.
        tm = QDateTime::currentDateTime();
    }
    // Runs the form's call of that procedure.
    void pastRun(const SqlText& call, const QString& plant, int y1, int p1, int y2, int p2)
    {
        // Year and period alternate, start before end, and the stamp goes last. Whether p1 and p2
        // are weeks or months depends on the procedure called, not on this helper.
        run(call, {plant, y1, p1, y2, p2, tm});
    }
    // Reads one column of one notice from the rows of the current stamp. The column name is put
    // into the text because SQL can't bind identifiers, so pass literals; the notice and the stamp
    // are bound.
    QVariant past(const QString& kesto, const char* col)
    {
        return value(QStringLiteral("select %1 from tbl_kesto_past where tm = :x1 and kesto = :x2").arg(QLatin1String(col)),
                     {tm, kesto});
    }
    // Counts rows of the current stamp, so rows that other runs left in the table under another
    // stamp don't disturb the figure.
    int count(const char* table) { return num(QStringLiteral("select count(*) from %1 where tm = :x1").arg(QLatin1String(table)), {tm}); }
    // Set at the end of SetUp and read by pastRun, past and count. A test that changes it between
    // a run and a check looks at other rows.
    QDateTime tm;
};

TEST_F(PastRunTest, OneRowPerActedNoticeWithItsFigures)
{
    // K-C is ex-factory in week 50 too but belongs to plant KB, so two rows are expected and not
    // three.
    pastRun(pastperf_sql::sql("past"), QStringLiteral("SL"), 2026, 49, 2026, 50);
    EXPECT_EQ(count("tbl_kesto_past"), 2);
    struct Want {
        const char* col;
        // a is the figure expected for K-A and b the one for K-B.
        QVariant a, b;
    } wants[] = {
        {"sqty", 170, 100},  {"t4qty", 165, 40}, {"diff", -5, -60}, {"spqty", 1, 0},    {"writeoff", 2, 0},
        {"lstqty", 3, 0},    {"hqty", 4, 10},    {"swing", 5, 0},   {"post_c", 5, 0},   {"ttl", -15, -10},
        {"grd", "C", "U"},   {"cust", "TM", "ZZ"}, {"wk", 50, 49},  {"yr", 2026, 2026}, {"tplant", "SL", "SL"},
    };
    // Figures and letters are compared as text so that one table serves both. The derived ones:
    // diff is t4qty - sqty, 165 - 170 = -5 and 40 - 100 = -60. ttl is the negative sum of the five
    // write-off figures, -(1 + 2 + 3 + 4 + 5) = -15 and -10. The grades follow from 5 / 170 = 2.94
    // %, C, and 60 / 100 = 60 %, U.
    for (const Want& w : wants) {
        SCOPED_TRACE(w.col);
        EXPECT_EQ(past(QStringLiteral("K-A"), w.col).toString().trimmed(), w.a.toString());
        EXPECT_EQ(past(QStringLiteral("K-B"), w.col).toString().trimmed(), w.b.toString());
    }
    // A re-run under the same stamp replaces the rows.
    pastRun(pastperf_sql::sql("past"), QStringLiteral("SL"), 2026, 50, 2026, 50);
    // The second run covers week 50 alone. K-B of week 49 has to disappear; if old rows were kept,
    // the count would be at least 2.
    EXPECT_EQ(count("tbl_kesto_past"), 1);
}

TEST_F(PastRunTest, ScopeOfPlantsPeriodsAndVariants)
{
    const SqlText& weeks = pastperf_sql::sql("past");
    const SqlText& cn = pastperf_sql::sql("pastCn");
    const SqlText& month = pastperf_sql::sql("pastM");
    // The customer-by-customer, discrepancy and grading runs share the scope.
    const SqlText& custCn = pastperf_sql::sql("pastNCn");
    const SqlText& diffsMonth = pastperf_sql::sql("past2M");
    const SqlText& gradesCust = pastperf_sql::sql("pastGrdN");
    const SqlText& gradesMonth = pastperf_sql::sql("pastGrdM");
    struct Case {
        const SqlText& call;
        const char* plant;
        int y1, p1, y2, p2;
        // Number of notices expected under the stamp: SL has two, KB one, and an empty plant takes
        // all three. Both SL notices leave the factory in December, so month 11 gives 0 and month
        // 12 gives 2.
        int rows;
    } cases[] = {
        {weeks, "SL+KB", 2026, 1, 2026, 53, 3}, {weeks, "KB", 2026, 50, 2026, 50, 1},
        {weeks, "", 2026, 1, 2026, 53, 3},      {cn, "CN", 2026, 1, 2026, 53, 2},
        {weeks, "SL", 2027, 1, 2027, 53, 0},    {month, "SL", 2026, 11, 2026, 11, 0},
        {month, "SL", 2026, 12, 2026, 12, 2},   {custCn, "CN", 2026, 1, 2026, 53, 2},
        {diffsMonth, "SL", 2026, 11, 2026, 11, 0}, {diffsMonth, "SL", 2026, 12, 2026, 12, 2},
        {gradesCust, "KB", 2026, 50, 2026, 50, 1}, {gradesMonth, "SL", 2026, 12, 2026, 12, 2},
    };
    // All cases run under one stamp, so each count also proves that the run before it was cleared.
    // The order matters at the end: the wk check after the loop reads the rows of the last case,
    // which therefore has to be a month run. There K-B has 12 where a week run would give 49.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call.str().toStdString() + " " + c.plant);
        pastRun(c.call, QLatin1String(c.plant), c.y1, c.p1, c.y2, c.p2);
        EXPECT_EQ(count("tbl_kesto_past"), c.rows);
    }
    // The month variant numbers its rows by month.
    EXPECT_EQ(past(QStringLiteral("K-B"), "wk").toInt(), 12);
    // A notice not acted is left out.
    run("update tbl_kesto_m set status = '5' where seq = 2");
    // With K-B set back to status 5, K-A is the one SL notice left in the whole year.
    pastRun(pastperf_sql::sql("past"), QStringLiteral("SL"), 2026, 1, 2026, 53);
    EXPECT_EQ(count("tbl_kesto_past"), 1);
}

TEST_F(PastRunTest, PostponedQuantityLowersTheNoticeQuantity)
{
    // pastN takes the postponed 5 pieces off K-A: 170 - 5 = 165, which equals the 165 shipped, so
    // the diff is 0 and the grade rises from C to A. K-B has nothing postponed and keeps its 100.
    pastRun(pastperf_sql::sql("pastN"), QStringLiteral("SL"), 2026, 49, 2026, 50);
    EXPECT_EQ(past(QStringLiteral("K-A"), "sqty").toInt(), 165);
    EXPECT_EQ(past(QStringLiteral("K-A"), "diff").toInt(), 0);
    EXPECT_EQ(past(QStringLiteral("K-A"), "grd").toString(), QStringLiteral("A"));
    EXPECT_EQ(past(QStringLiteral("K-B"), "sqty").toInt(), 100);
    // The two sums come from procedures that are selected from directly. They need no stamp and no
    // earlier run, and take the customer as the last parameter.
    auto eqty = [this](const char* proc, const QString& cust) {
        return QPair<int, int>(
            value(QStringLiteral("select eqty from %1('SL', 2026, 49, 2026, 50, :x1)").arg(QLatin1String(proc)), {cust}).toInt(),
            value(QStringLiteral("select sqty from %1('SL', 2026, 49, 2026, 50, :x1)").arg(QLatin1String(proc)), {cust}).toInt());
    };
    // A null customer gives the sums over both customers: 165 + 40 = 205 shipped on 170 + 100 =
    // 270. The _n variant below deducts the postponed 5 and has 265 as the notice quantity, with
    // the same 205 shipped.
    EXPECT_EQ(eqty("sp_kesto_past_eqty", QString()), (QPair<int, int>(205, 270)));
    EXPECT_EQ(eqty("sp_kesto_past_eqty", QStringLiteral("TM")), (QPair<int, int>(165, 170)));
    EXPECT_EQ(eqty("sp_kesto_past_eqty_n", QString()), (QPair<int, int>(205, 265)));
}

TEST_F(PastRunTest, GradesDifferencesAndDetails)
{
    pastRun(pastperf_sql::sql("pastGrd"), QStringLiteral("SL"), 2026, 49, 2026, 50);
    // There is one row per customer and letter, holding rounds, mark and score. One C is 1 round
    // with mark 2 and score 2; the one U of ZZ scores -4. The overall grading adds these up.
    EXPECT_EQ(value("select oround || '/' || omark || '/' || oscore from tbl_kesto_custgrd where tm = :x1 and ocust = 'TM' "
                    "and ogrd = 'C'",
                    {tm})
                  .toString(),
              QStringLiteral("1/2/2"));
    EXPECT_EQ(value("select oscore from tbl_kesto_custgrd where tm = :x1 and ocust = 'ZZ' and ogrd = 'U'", {tm}).toInt(), -4);

    pastRun(pastperf_sql::sql("past2"), QStringLiteral("SL"), 2026, 49, 2026, 50);
    // diff01 holds the customers as column headings, c01 TM and c02 ZZ. The unused c03 stays null
    // and is shown as a dash here, since a null would make the whole concatenated text null.
    EXPECT_EQ(value("select c01 || '/' || c02 || '/' || coalesce(c03, '-') from tbl_kesto_diff01 where tm = :x1", {tm}).toString(),
              QStringLiteral("TM/ZZ/-"));
    // In diff02 the first two digits of a column are the customer's place in diff01 and the last
    // two the figure: 01 is the diff, 02 the ttl. Week 49 has K-B alone, so d0201 is -60, d0202 is
    // -10, and the column of TM is null, read as 0.
    EXPECT_EQ(value("select coalesce(d0101, 0) || '/' || d0201 || '/' || d0202 from tbl_kesto_diff02 where tm = :x1 and wk = 49",
                    {tm})
                  .toString(),
              QStringLiteral("0/-60/-10"));
    EXPECT_EQ(value("select d0101 || '/' || d0102 from tbl_kesto_diff02 where tm = :x1 and wk = 50", {tm}).toString(),
              QStringLiteral("-5/-15"));

    const QStringList lines =
        value("select list(t, '|') from (select kesto || ' ' || ptyp || ' ' || qty as t from "
              "sp_v_kesto_details('SL', 2026, 49, 2026, 50) order by kesto, ptyp)")
            .toString()
            .split(QLatin1Char('|'));
    // The expected order is that of the inner query, by notice and then by type name. Figures of
    // zero give no line, so K-B has its hold of 10 and nothing else.
    EXPECT_EQ(lines, (QStringList{"K-A Defect 2", "K-A Delay Shipment 5", "K-A Hold 4", "K-A Lost 3", "K-A Sample 1",
                                  "K-B Hold 10"}));
}

TEST_F(PastRunTest, BudgetSlotOfEveryYear)
{
    // Existing budgets are removed first, so that the row inserted below is the one that can
    // answer.
    run("delete from cust_logistic_budget");
    run("insert into cust_logistic_budget (tplant, cust, prod, defshpm, budge, budge1, budge2, budge3, b0, b1, b2, b3) "
        "values ('SL', 'CUS1', 'B', 'OCEAN', 1.0, 1.1, 1.2, 1.3, 0.01, 0.02, 0.03, 0.04)");
    struct Case {
        int year;
        double budget, extra;
    } cases[] = {{2027, 1.3, 0.04}, {2029, 1.1, 0.02}, {2034, 1.2, 0.03}, {2019, 1.3, 0.04}, {2032, 1.0, 0.01}, {2012, 1.0, 0.01}};
    // The four slots are reused in a cycle, and the slot is the remainder of the year divided by
    // 4: 2027 gives 3 and so budge3 and b3, 2029 gives 1, 2034 gives 2, 2032 and 2012 give 0.
    // Budget and extra have to come from the same slot, so both are checked for each year.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_NEAR(value("select budget from sp_kesto_past_budget('SL', 'CUS1', 'B', :x1)", {c.year}).toDouble(), c.budget, 1e-9);
        EXPECT_NEAR(value("select extra from sp_kesto_past_budget('SL', 'CUS1', 'B', :x1)", {c.year}).toDouble(), c.extra, 1e-9);
    }
}

// The demo as it ships: twenty acted SL and GG notices over ten weeks, their
// ex-factory from the rounds naming them, two air requests.
class PastDemoTest : public UiDbTest {};

TEST_F(PastDemoTest, ActedNoticesGradedAndTwoAirRequests)
{
    const QDateTime tm = QDateTime::currentDateTime();
    // Eighty days back covers the ten weeks of the demo with some days to spare. The run takes
    // whole months and may cross a year end, which is why both years are passed.
    const QDate from = QDate::currentDate().addDays(-80), to = QDate::currentDate();
    RunSql("execute procedure sp_kesto_past_m('SL+GG', :x1, :x2, :x3, :x4, :x5)",
           {from.year(), from.month(), to.year(), to.month(), tm});
    EXPECT_EQ(SqlValue("select count(*) from tbl_kesto_past where tm = :x1 and kesto starting with 'PP-'", {tm}).toInt(), 20);
    EXPECT_EQ(SqlValue("select count(distinct cust) from tbl_kesto_past where tm = :x1 and kesto starting with 'PP-'", {tm}).toInt(), 4);
    // Counts the demo notices that have shipped pieces and a real letter. Equality with the full
    // 20 shows that none came out with an empty grade or without rounds.
    EXPECT_EQ(SqlValue("select count(*) from tbl_kesto_past where tm = :x1 and kesto starting with 'PP-' and t4qty > 0 "
                       "and grd in ('A', 'B', 'C', 'D', 'F', 'U')",
                       {tm})
                  .toInt(),
              20);
    EXPECT_GT(SqlValue("select sum(hqty) from tbl_kesto_past where tm = :x1", {tm}).toInt(), 0);
    EXPECT_GT(SqlValue("select sum(post_c) from tbl_kesto_past where tm = :x1", {tm}).toInt(), 0);
    RunSql("execute procedure sp_kesto_genairsummary_1_m(:x1, 'SL+GG', :x2, :x3, :x4, :x5, '')",
           {tm, from.year(), from.month(), to.year(), to.month()});
    // Here the procedure takes the stamp as its first parameter, while the past procedures take it
    // last. The requests are counted by distinct afrno because one request may have several rows.
    EXPECT_EQ(SqlValue("select count(distinct afrno) from tbl_kesto_airsummary where tm = :x1", {tm}).toInt(), 2);
}

// ---- the hub and its reports -----------------------------------------------------

class PastReportTest : public PastRunTest {
protected:
    // The data of the run is built first, then reports are sent to PDF files in the test's own
    // folder. The list of files and the messages are shared static state, so both are cleared;
    // tests count files from zero.
    void SetUp() override
    {
        PastRunTest::SetUp();
        registerDeliveryForms();
        Report::setRedirectFolder(pdfDir.path());
        Report::clearRedirectedFiles();
        MessageService::clear();
        run("update tbluser set r56 = 1 where usr = 'ADMIN'");
    }
    // The forms are closed and their deferred deletes carried out before the base class takes down
    // the data they work on. The redirection is reset because the folder disappears with the test
    // object.
    void TearDown() override
    {
        UiTestUtil::closeAllForms();
        settle();
        Report::setRedirectFolder(QString());
        PastRunTest::TearDown();
    }
    // Deferred deletes are sent explicitly, since processEvents alone doesn't carry them out when
    // no event loop is running. Three passes are made because handling one event can post another.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
        }
    }
    // The enabled check is needed because Qt ignores click() on a disabled button without any
    // sign. A failed ASSERT leaves this helper but not the calling test, which goes on with its
    // next line.
    static void click(QWidget* form, const char* name)
    {
        QPushButton* b = formCtl<QPushButton>(form, name);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isEnabled()) << name;
        b->click();
        settle();
    }
    // The hub as the notice form opens it, set to a plant, customer and weeks.
    Tfrmkestopast* hub(const QString& plant, const QString& cust, int y1 = 2026, int p1 = 49, int y2 = 2026, int p2 = 50)
    {
        // The form pointer is read after settling, once pending events of the opening are done.
        // Null is returned if no form came up, so callers assert on the result before using it.
        OpenKestoPast(false);
        settle();
        Tfrmkestopast* f = frmkestopast.get();
        if (!f)
            return nullptr;
        // The combo boxes are filled as typed text, so a value needn't be in the list. The spin
        // boxes go in the order start year, start period, end year, end period.
        f->ComboBox1->setEditText(plant);
        f->ComboBox2->setEditText(cust);
        f->SpinEdit1->setValue(y1);
        f->SpinEdit2->setValue(p1);
        f->SpinEdit3->setValue(y2);
        f->SpinEdit4->setValue(p2);
        return f;
    }
    // The options dialog with its formats and grading basis, previewed.
    void options(bool f1, const QString& basis, bool f2, bool overall, bool exclude = false)
    {
        // Two buttons of the same name are involved: BitBtn1 of the hub opens the options dialog,
        // and BitBtn1 of the dialog starts the preview. The reports are printed by the time this
        // returns.
        click(frmkestopast.get(), "BitBtn1");
        Tfrmkestopast2* o = frmkestopast2.get();
        ASSERT_NE(o, nullptr);
        o->xh1->setChecked(f1);
        o->xh2->setChecked(f2);
        o->xh4->setChecked(overall);
        o->CheckBox1->setChecked(exclude);
        // The basis is looked up by its text; one that isn't in the list gives index -1 and so
        // selects nothing.
        o->xh3->setItemIndex(o->xh3->Items().indexOf(basis));
        click(o, "BitBtn1");
    }
    // 7 pieces with 1.23456 CBM in one carton shipped by air from SL for TM,
    // with the rates of the plant and customer and the budget of product B.
    void logisticsPeriod()
    {
        run("insert into tbl_kesto_pack (seq, seq1, dseq, voyn, j_no, j2_job, custpo, cstyle, t4qty, box, wght, cbm, pkm, "
            "shpm) values (1, 1, 1, 'M1', 'CUS1P1', 'W1', 'PO1', 'ST-1', 7, 1, 2.5, 1.23456, 'SSF1', 'AIR PP')");
        // A carton by air costs lcost 1 + acost 9 = 10, which is 10 / 7 = 1.43 a piece. The budget
        // below for 2026 is slot 2, 1.2 + 0.03 = 1.23. The other slots hold different amounts, so
        // a wrong slot changes the printed figures.
        run("insert into tbl_kesto_logisticcost (tplant, cust, curr, lcost, acost, bcost, yr) values ('SL', 'TM', 'HKD', 1, 9, 4, 2026)");
        run("delete from cust_logistic_budget");
        run("insert into cust_logistic_budget (tplant, cust, prod, defshpm, budge, budge1, budge2, budge3, b0, b1, b2, b3) "
            "values ('SL', 'CUS1', 'B', 'AIR PP', 1.0, 1.1, 1.2, 2.0, 0.01, 0.02, 0.03, 0.5)");
        run("update tbl_sop set flag6 = 'B' where j_no = 'CUS1P1'");
    }
    // back counts from the newest file: 0 is the last report printed, 1 the one before it. With
    // too few files the text is empty, so the caller's checks fail instead of reading outside the
    // list.
    QString pdf(int back = 0)
    {
        const QStringList files = Report::redirectedFiles();
        if (files.size() <= back)
            return QString();
        return pdftext::text(files.at(files.size() - 1 - back));
    }
    QTemporaryDir pdfDir;
};

TEST_F(PastReportTest, GradeReportByCustomerSumsWithWeightedGrades)
{
    Tfrmkestopast* f = hub(QStringLiteral("SL"), QStringLiteral("ALL CUSTS"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Label4->text(), QStringLiteral("Week"));
    // With the basis Both every total carries two letters, the one from the average mark and the
    // one from the summed quantities, as in "C / C".
    options(true, QStringLiteral("Both"), false, false);
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QString t = pdf();
    EXPECT_TRUE(t.contains(QStringLiteral("Kesto Past Performance Analysis Report"))) << t.toStdString();
    // Gaps between cells are matched with \s+, since the width of the space in the extracted text
    // depends on the layout.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Factory\\s+SL"))));
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Week From\\s+2026-49\\s+To\\s+2026-50"))));
    // Customers: TM one notice graded C (2.94 %), ZZ one graded U; the plant's
    // marks 2 - 4 over 2 notices = -1: U, its sums -65 on 270: U.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("TM\\s+C\\s*/\\s*C\\s+170\\s+165")))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("ZZ\\s+U\\s*/\\s*U\\s+100\\s+40"))));
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Grand Total\\s+U\\s*/\\s*U\\s+270\\s+205"))));
    // Percentages of the notice quantity: ex-fty 205 / 270, hold 14 / 270; delay 14 + 5 - 5.
    EXPECT_TRUE(t.contains(QStringLiteral("75.93%")));
    EXPECT_TRUE(t.contains(QStringLiteral("5.19%")));
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Actual Delay by Quorin:\\s+14"))));
}

TEST_F(PastReportTest, NoticeQuantityOfZeroPrintsNaAndNoWeightedLetter)
{
    Tfrmkestopast* f = hub(QStringLiteral("KB"), QStringLiteral("ALL CUSTS"));
    ASSERT_NE(f, nullptr);
    options(true, QStringLiteral("Both"), false, false);
    const QString t = pdf();
    EXPECT_TRUE(t.contains(QStringLiteral("na"))) << t.toStdString();
    // The empty grade of K-C lifts the marks: " / " without a letter.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Grand Total\\s+/\\s+0\\s+0"))));
}

TEST_F(PastReportTest, CustomerByCustomerReport)
{
    Tfrmkestopast* f = hub(QStringLiteral("SL"), QStringLiteral("CUST BY CUST"));
    ASSERT_NE(f, nullptr);
    // The basis Kesto Qty prints one letter where Both prints a pair, so the totals below read "C
    // 170 165" without a slash.
    options(true, QStringLiteral("Kesto Qty"), false, false);
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QString t = pdf();
    // One customer a page: TM graded C, then ZZ graded U; ledgers and remarks per customer.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Report\\s+-\\s+TM")))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Report\\s+-\\s+ZZ"))));
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Week From\\s+2026-49\\s+To\\s+2026-50"))));
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Grand Total\\s+C\\s+170\\s+165"))));
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Grand Total\\s+U\\s+100\\s+40"))));
    // The ledger heading appears once for each of the two customers.
    EXPECT_EQ(t.count(QStringLiteral("Hold Qty - Stock Ledger 1")), 2);
    EXPECT_TRUE(t.contains(QStringLiteral("97.06%")));   // 165 of 170

    // A notice without quantity: its empty stored grade adds 0 here, a = 0 gives F; "na" percentages.
    f->ComboBox1->setEditText(QStringLiteral("KB"));
    // The report is started straight from the hub with the plant changed, without passing the
    // options dialog again. pdf() then reads the newer file.
    f->pastreport1();
    const QString k = pdf();
    EXPECT_TRUE(k.contains(QRegularExpression(QStringLiteral("Grand Total\\s+F\\s+0\\s+0")))) << k.toStdString();
    EXPECT_TRUE(k.contains(QStringLiteral("na")));
}

TEST_F(PastReportTest, OverallGradingAndDiffReports)
{
    Tfrmkestopast* f = hub(QStringLiteral("SL"), QStringLiteral("ALL CUSTS"));
    ASSERT_NE(f, nullptr);
    // The answer is queued before the preview is started, because the whole run takes place inside
    // the click.
    MessageService::pushAnswer(mrOk);
    options(false, QStringLiteral("Both"), true, true);
    // The two files are read by their order: the discrepancy report is printed first and is
    // pdf(1), the overall grading is last and is pdf().
    ASSERT_EQ(Report::redirectedFiles().size(), 2);
    const QString diff = pdf(1);
    EXPECT_TRUE(diff.contains(QStringLiteral("Tracking Diff1 Vs Diff2 Discrepancy")));
    EXPECT_TRUE(diff.contains(QRegularExpression(QStringLiteral("TM\\s+ZZ"))));
    // The week 50 line shows the diff -5 and the ttl -15 of TM, the same figures that the run puts
    // into d0101 and d0102.
    EXPECT_TRUE(diff.contains(QRegularExpression(QStringLiteral("50\\s+-5\\s+-15"))));
    const QString marks = pdf();
    EXPECT_TRUE(marks.contains(QStringLiteral("Overall Grading Marks of Kesto")));
    EXPECT_TRUE(marks.contains(QStringLiteral("TTL # of Round = 2")));
    // C scores 2 and U scores -4, together -2 over 2 rounds. The average of -1 is below -0.5 and
    // gives the U of the factory in the next check.
    EXPECT_TRUE(marks.contains(QStringLiteral("TTL Score = -2")));
    EXPECT_TRUE(marks.contains(QStringLiteral("Overall Grading Marks by fty : U")));
    EXPECT_TRUE(marks.contains(QRegularExpression(QStringLiteral("Total Ex-fty Qty\\s+205\\s+Grade: U \\(75.93%\\)"))))
        << marks.toStdString();
    EXPECT_TRUE(marks.contains(QStringLiteral("Overall Grading Marks : C")));
}

TEST_F(PastReportTest, WriteoffSummaryInTwoColumns)
{
    Tfrmkestopast* f = hub(QStringLiteral("SL"), QStringLiteral("ALL CUSTS"));
    ASSERT_NE(f, nullptr);
    click(f, "BitBtn4");
    const QString t = pdf();
    EXPECT_TRUE(t.contains(QStringLiteral("Summary of Writeoff & Hold Quantity for Kesto")));
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Week from 2026-49\\s+to 2026-50"))));
    EXPECT_EQ(t.count(QStringLiteral("Cust Style")), 2);
    // The hold of both notices, 4 of K-A and 10 of K-B.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Hold\\s+Total: -\\s+14"))));
}

// Air freight: manifest M1 by air, net 1,000.00 (100 kg x 12.00 - 200.00),
// customer 300.00, factory 500.00, supplier 100.00.
TEST_F(PastReportTest, AirFreightLossSharesAndGroupClaim)
{
    // The second manifest gives a shipment ahead of its date. Its weight, rate and charges are 0,
    // so the money figures of M1 stay as they are.
    run("insert into tbl_kesto_voyage_m (seq, seq1, kesto, voyn, tplant, shpm, exfty) "
        "values (1, 2, 'K-A', 'M2', 'SL', 'AIR PP', '2026-12-10')");
    run("insert into tbl_kesto_shmchgreason (seq, seq1, kesto, manifest, reasontype, rcode, rdesc, afrno, debit_no, "
        "factory_actcost, supplier_actcost, buyer_actcost, sl02, fj02, kb02) values (1, 1, 'K-A', 'M1', 1, 'R01', "
        "'Late fabric', 'AR-1', 'DN-1', 500, 100, 300, 10, 20, 30)");
    run("insert into tbl_kesto_shmchgreason (seq, seq1, kesto, manifest, reasontype, rcode, rdesc, afrno) "
        "values (1, 2, 'K-A', 'M2', 1, 'R01', 'Late fabric', 'AR-2')");
    run("insert into tbl_kesto_airdtl (seq, seq1, cstyle, j_no, j2_job, acol, t4qty, vwght1, airrate, bcharge, ocharge) "
        "values (1, 1, 'ST-1', 'CUS1P1', 'W1', '01', 165, 100, 12, 200, 0)");
    run("insert into tbl_kesto_airdtl (seq, seq1, cstyle, j_no, j2_job, acol, t4qty, vwght1, airrate, bcharge, ocharge) "
        "values (1, 2, 'ST-1', 'CUS1P1', 'W1', '01', 10, 0, 0, 0, 0)");
    run("insert into tbl_kesto_pack (seq, seq1, dseq, j_no, cstyle, ondt) values (1, 1, 1, 'CUS1P1', 'ST-1', '2026-12-13')");
    run("insert into tbl_kesto_pack (seq, seq1, dseq, j_no, cstyle, ondt) values (1, 2, 1, 'CUS1P1', 'ST-1', '2026-12-08')");
    run("insert into tbl_erpsop (sopno, ordline, j_no, artno, ddt) values ('SOX', 1, 'CUS1P1', 'A1', '2026-12-10')");
    run("insert into tbl_erpcstyle (sopno, ordline, cstyle) values ('SOX', 1, 'ST-1')");

    Tfrmkestopast* f = hub(QStringLiteral("SL"), QStringLiteral("ALL CUSTS"));
    ASSERT_NE(f, nullptr);
    click(f, "BitBtn3");
    QString t = pdf();
    EXPECT_TRUE(t.contains(QStringLiteral("Summary of Air-freight Prepaid"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("HK\\$\\s+100.00\\s+Air Freight Loss in Quorin - HK"))));
    // The percentages are shares of what the customer doesn't pay, 1,000 - 300 = 700: factory 500
    // / 700 = 71.43, supplier 100 / 700 = 14.29, and the remaining loss of 1,000 - 300 - 500 - 100
    // = 100 again 14.29.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("71.43\\s+14.29\\s+14.29"))));
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("\\(SL: 10.00\\s+GG: 20.00\\s+RX: 30.00\\)"))));
    // The last figure is ondt minus ddt in days: the 13th against the 10th is 3.0 late, and the
    // 8th in the next check is -2.0, early.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("26-12-10\\s+26-12-13\\s+3.0"))));
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("26-12-10\\s+26-12-08\\s+-2.0"))));

    // The group run: what neither the supplier nor the customer bears.
    f->ComboBox1->setEditText(QString());
    click(f, "BitBtn3");
    t = pdf();
    EXPECT_TRUE(t.contains(QStringLiteral("Quorin Group")));
    // An empty plant gives the group run. The claim is 1,000 - 100 of the supplier - 300 of the
    // customer = 600, so the factory's 500 is part of it.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("300.00\\s+HK\\$\\s+600.00"))));
}

TEST_F(PastReportTest, RegionalComparisonAgainstSl)
{
    Tfrmkestopast* f = hub(QStringLiteral("SL+GG"), QStringLiteral("ALL CUSTS"), 2027, 1, 2027, 53);
    ASSERT_NE(f, nullptr);
    run("delete from cust_logistic_budget");
    run("insert into cust_logistic_budget (tplant, cust, prod, defshpm, budge, budge1, budge2, budge3, b0, b1, b2, b3) "
        "values ('SL', 'CUS1', 'B', 'OCEAN', 1.0, 1.1, 1.2, 1.3, 0.01, 0.02, 0.03, 0.04)");
    // The work rows are written here by hand instead of by a run. The form's stamp has to be set
    // before them, because they are stored under it.
    f->pasttm = QDateTime::currentDateTime();
    // fobcost is for the whole 100 pieces: 120 / 100 = 1.20 for SL and 105 / 100 = 1.05 for GG.
    // The weighted average is 225 / 200 = 1.125, and 1.30 - 1.125 = 0.175 prints as 0.18.
    for (const auto& [plant, cost] : {std::pair{"SL", 120.0}, std::pair{"GG", 105.0}})
        run("insert into tbl_kesto_logisticcost_tmp2 (tm, tplant, cust, kesto, seq, j_no, j2_job, t4qty, box, shpm, "
            "fobcost, dshpm, flag60, cust1) values (:x1, :x2, 'TM', 'K-A', 1, 'CUS1P1', 'W1', 100, 10, 'OCEAN', :x3, "
            "'OCEAN', 'B', 'CUS1')",
            {f->pasttm, QString::fromLatin1(plant), cost});
    f->printcomparisonreport(QStringLiteral("0"));
    const QString t = pdf();
    EXPECT_TRUE(t.contains(QStringLiteral("Default Transit Mode / China & Off-shore figure"))) << t.toStdString();
    // 2027 takes the fourth slot: budge3 1.30; SL 1.20, GG 1.05 (0.15), W/A 1.125, diff 0.175.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("OCEAN\\s+1.30\\s+1.20\\s+-\\s+1.05 \\(0.15\\)\\s+-\\s+1.13\\s+0.18"))));
    // No changed modes: the second page set prints nothing.
    const int before = Report::redirectedFiles().size();
    // Both rows went by their default mode, shpm and dshpm being OCEAN, so there is nothing to
    // list and the file count stays the same.
    f->printcomparisonreport(QStringLiteral("1"));
    EXPECT_EQ(Report::redirectedFiles().size(), before);
}

TEST_F(PastReportTest, ShippingAdviceExportReadBack)
{
    run("insert into tbl_kesto_shpadvice1 (tplant, shpno, exfty, yr, wk, seq) values ('SL', 'S1', '2026-12-10', 2026, 50, 1)");
    // The two advice rows differ in sseq alone. The export has to fold them into one line and not
    // add them up: I2 below is 165, not 330.
    for (int i = 1; i <= 2; ++i)
        run("insert into tbl_kesto_shpadvice2 (tplant, shpno, sseq, kesto, inv, sopno, j_no, j2_job, acol, t4qty, hsname, "
            "curn40, uprc55, tprc) values ('SL', 'S1', :x1, 'K-A', 'INV1', 'SO1', 'CUS1P1', 'W1', '01', 165, 'Bra', 'HKD', "
            "10.5, 1732.5)",
            {i});
    Tfrmkestopast* f = hub(QStringLiteral("SL"), QStringLiteral("ALL CUSTS"));
    ASSERT_NE(f, nullptr);
    click(f, "BitBtn2");
    Tfrmexportshpadv* e = frmexportshpadv.get();
    ASSERT_NE(e, nullptr);
    // The export form takes over the plant that was set on the hub.
    EXPECT_EQ(e->ComboBox1->currentText(), QStringLiteral("SL"));
    e->DateEdit1->setDate2(QDate(2026, 12, 1));
    // The range ends on the ex-factory day itself, so the check also shows that the end date is
    // included.
    e->DateEdit2->setDate2(QDate(2026, 12, 10));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("advice.xlsx"));
    // The file name is queued before the click that asks for it.
    MessageService::pushText(path);
    click(e, "BitBtn1");
    XlsxReadBack x;
    ASSERT_TRUE(x.load(path));
    EXPECT_EQ(x.text(QStringLiteral("A1")), QStringLiteral("Kesto Ref #"));
    EXPECT_EQ(x.text(QStringLiteral("M1")), QStringLiteral("Total Value (HKD)"));
    EXPECT_EQ(x.text(QStringLiteral("A2")), QStringLiteral("K-A"));
    EXPECT_EQ(x.text(QStringLiteral("I2")), QStringLiteral("165"));
    EXPECT_EQ(x.maxRow(), 2);   // the three QNs of W1 / 01 give one line
    // A factory without advice in the range writes nothing.
    e->ComboBox1->setEditText(QStringLiteral("KB"));
    const int boxes = MessageService::count();
    click(e, "BitBtn1");
    EXPECT_EQ(MessageService::count(), boxes);
}

// Logistic information of the period: 7 pieces with 1.23456 CBM on one line;
// the cost against budget with the rates of the plant and customer.
TEST_F(PastReportTest, LogisticsInfoAndCostAgainstBudget)
{
    logisticsPeriod();
    Tfrmkestopast* f = hub(QStringLiteral("SL"), QStringLiteral("TM"), 2026, 49, 2026, 50);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->BitBtn9->isVisible());
    click(f, "BitBtn9");
    Tfrmloginfo* li = frmloginfo.get();
    ASSERT_NE(li, nullptr);
    // The rate list of the form shows the whole table and isn't limited to the period or customer
    // of the hub.
    EXPECT_EQ(li->Query1->RecordCount(), num("select count(*) from tbl_kesto_logisticcost"));
    click(li, "BitBtn1");
    QString t = pdf();
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("- TM \\(Dispatch plan\\)\\s+- ALL")))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("29394.28")));
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("\\(from 2026 week49\\s+to 2026 week50\\)"))));
    // 10.00 per carton by air (local 1 + air 9) on one carton of 7 pieces: 1.43 per piece;
    // budget of 2026 (slot 2) 1.20 + 0.03 against it.
    click(li, "BitBtn2");
    t = pdf();
    EXPECT_TRUE(t.contains(QStringLiteral("Customer Code (CUS1)"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("10.00")));
    EXPECT_TRUE(t.contains(QStringLiteral("1.43")));
    // The budget and its extra are printed apart, 1.20 and 0.03, but compared together: 1.23 -
    // 1.43 = -0.20. A negative figure means that the shipment cost more than budgeted.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("B\\s+FOB\\s+AIR PP\\s+HKD 1.20\\s+HKD 0.03\\s+HKD -0.20\\s+HKD -0.20"))));
}

// The plant's logistics cost against the budget of the default transit mode,
// for all customers: its three heading lines over the columns, the row and the
// plant's totals.
TEST_F(PastReportTest, PlantLogisticsCostAgainstBudgetForAllCustomers)
{
    logisticsPeriod();
    Tfrmkestopast* f = hub(QStringLiteral("SL"), QStringLiteral("ALL CUSTS"), 2026, 49, 2026, 50);
    ASSERT_NE(f, nullptr);
    // The file list is emptied so that the check after the click proves that this click printed.
    // For all customers the button prints the report at once, while for a single customer it opens
    // the information form.
    Report::clearRedirectedFiles();
    click(f, "BitBtn9");
    ASSERT_FALSE(Report::redirectedFiles().isEmpty());
    const QString t = pdf();
    const char* const lines[] = {
        "Kesto\\s+Prod\\s+Shipped\\s+Carton\\s+Total\\s+CBMs\\s+EA per\\s+Air\\s+Ocean\\s+Extra Inland\\s+Air\\s+Ocean\\s+"
        "Extra Inland\\s+Actual\\s+Incoterm\\s+Default\\s+Budgeted\\s+Diff",
        "Code\\s+Code\\s+Qty\\s+Weight\\s+Carton\\s+/ Carton\\s+/ Carton\\s+/ Carton\\s+/ Piece\\s+/ Piece\\s+/ Piece\\s+"
        "Logistics Cost\\s+Transit\\s+Logistic Cost\\s+\\(Budgeted",
        "\\(kgs\\)\\s+Sub-total\\s+Mode\\s+on Def\\s+vs actual\\)",
        // the row: 10.00 per carton by air on one carton of 7 pieces, 1.43 per piece; budget 1.23
        "TM\\s+B\\s+7\\s*EA\\s+1\\s+2.50\\s+1.23\\s+7.00\\s+10.00\\s+0.00\\s+0.00\\s+1.43\\s+0.00\\s+0.00\\s+"
        "10.00\\s*FOB\\s+AIR PP\\s+1.23\\s+-0.20",
        // the plant's totals: pieces, cartons, weight, volume, cost; budget and diff
        "\\n\\s*7\\s+1\\s+3\\s+1\\s+10.00\\s+1.23\\s+-0.20",
    };
    // The last pattern, the totals, prints weight and volume as whole numbers: 2.50 becomes 3 and
    // 1.23 becomes 1. On a mismatch the pattern and the full text are both shown.
    for (const char* l : lines)
        EXPECT_TRUE(t.contains(QRegularExpression(QString::fromLatin1(l)))) << l << "\n" << t.toStdString();
}

} // namespace pastperf_tests
