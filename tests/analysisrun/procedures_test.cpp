// The analysis procedures on the case table: weighted efficiencies, DCU and
// PE, factory months, on-hold weeks, re-runs under one stamp.
#include "tests/analysisrun/analysisrun_fixture.h"

using namespace anarun;

class AnalysisProcedures : public AnalysisRunTest {
protected:
    void SetUp() override
    {
        AnalysisRunTest::SetUp();
        caseRows();
        tm = QDateTime::currentDateTime();
        tm.setTime(QTime(tm.time().hour(), tm.time().minute(), tm.time().second(), 123));
    }
    // Runs a procedure under the stamp with the given arguments after it.
    void run(const char* proc, const QVariantList& args) { runStamped(tm, proc, args); }
    QStringList rowsOfRun(const char* sql) { return tableRows(QString::fromLatin1(sql), tm); }
    QDateTime tm;
};

// def, act, diff per workshop: ZA1 weighted by csect + ceot (85, 85.5, 0.5);
// ZA2 without its removed row (100, 90, -10); nothing of the rows that must not count.
TEST_F(AnalysisProcedures, LineEffByWorkshopWeighsLiveRows)
{
    run("sp_analysis_temp1_1", {kFirst, kLast, QStringLiteral("ZZ")});
    EXPECT_EQ(rowsOfRun("select seq, cust, typ, eff, def, act, diff from analysis_tmp1 where tm = :tm order by seq, typ"),
              (QStringList{"1|ZA1|Default Eff%|85|85|85.5|0.5", "1|ZA1|Opt Perf Eff%|85.5|85|85.5|0.5",
                           "2|ZA2|Default Eff%|100|100|90|-10", "2|ZA2|Opt Perf Eff%|90|100|90|-10"}));
    // "KBT" reads as KB and the groups expand: none of them holds ZZ rows
    run("sp_analysis_temp1_1", {kFirst, kLast, QStringLiteral("KBT")});
    EXPECT_TRUE(rowsOfRun("select cust from analysis_tmp1 where tm = :tm and cust starting with 'Z'").isEmpty());
}

// A workshop: its lines are the labels.
TEST_F(AnalysisProcedures, LineEffByLineOfWorkshop)
{
    run("sp_analysis_temp1_1_ws", {kFirst, kLast, QStringLiteral("ZA2")});
    EXPECT_EQ(rowsOfRun("select seq, cust, typ, eff, diff from analysis_tmp1 where tm = :tm order by seq, typ"),
              (QStringList{"1|TZA21|Default Eff%|100|-10", "1|TZA21|Opt Perf Eff%|90|-10"}));
}

// Customers: the largest weight first, a tie by code.
TEST_F(AnalysisProcedures, LineEffByCustomerOrdersByWeight)
{
    RunSql(QStringLiteral("update line_shjs set j_no = 'ZAA9-002' where pline = 'TZA21'"));
    day(QStringLiteral("TZA21"), QStringLiteral("ZA2"), 7, kFirst.addDays(4),
        {{"j_no", QStringLiteral("ZDD1-001")}, {"eff1", 70}, {"eff2", 77}, {"csect", 30}});
    run("sp_analysis_temp1_2", {kFirst, kLast, QStringLiteral("ZZ")});
    EXPECT_EQ(rowsOfRun("select seq, cust, def, act, diff from analysis_tmp1 where tm = :tm and typ = 'Opt Perf Eff%' order by seq"),
              (QStringList{"1|ZDD1|70|77|7", "2|ZAA9|100|90|-10", "3|ZCU1|85|85.5|0.5"}));
}

// Opt perf, DCU (sum ttl x 100 / sum N of the days) and PE = act x DCU / 100.
TEST_F(AnalysisProcedures, OptPerfDcuAndPe)
{
    run("sp_analysis_temp3", {kFirst, kLast, QStringLiteral("ZZ")});
    EXPECT_EQ(rowsOfRun("select seq, ws, typ, cast(eff as numeric(18, 4)) from analysis_tmp3 where tm = :tm order by seq, typ"),
              (QStringList{"1|ZA1|DCU %|97.5", "1|ZA1|On-std Eff%|85.5", "1|ZA1|Prod. Eff%|83.3625",
                           "2|ZA2|DCU %|87.5", "2|ZA2|On-std Eff%|90", "2|ZA2|Prod. Eff%|78.75"}));
    // by line: the line's own days
    run("sp_analysis_temp3_ws0", {kFirst, kLast, QStringLiteral("ZA1")});
    const QStringList lines = rowsOfRun("select ws, typ, cast(eff as numeric(18, 4)) from analysis_tmp3 where tm = :tm order by seq, typ");
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.mid(0, 3), (QStringList{"TZA11|DCU %|97.5", "TZA11|On-std Eff%|85.5", "TZA11|Prod. Eff%|83.3625"}));
}

// A factory month: all ZZ rows of March (act 87.75, DCU 8,100 / 88 = 92.045,
// PE 80.77); over February to April only March has rows, as month 2.
TEST_F(AnalysisProcedures, FactoryMonth)
{
    run("sp_analysis_temp3_fty", {2027, 3, 2027, 3, QStringLiteral("ZZ")});
    EXPECT_EQ(rowsOfRun("select seq, fty, mn, cast(pe as numeric(18, 4)) from analysis_tmp3_fty where tm = :tm"),
              (QStringList{"101|ZZ|2027-03|80.7699"}));
    run("sp_analysis_temp3_fty", {2027, 2, 2027, 4, QStringLiteral("ZZ")});
    EXPECT_EQ(rowsOfRun("select seq, fty, mn from analysis_tmp3_fty where tm = :tm order by seq"),
              (QStringList{"201|ZZ|2027-03", "301|ZZ|2027-04"}));
    EXPECT_EQ(SqlValue(QStringLiteral("select cast(pe as numeric(18, 2)) from analysis_tmp3_fty where tm = :x1 and seq = 301"), {tm})
                  .toDouble(),
              0.0);   // April: one ledger row, no line days
    // a month out of 1..12 leaves no rows
    run("sp_analysis_temp3_fty", {2027, 13, 2027, 4, QStringLiteral("ZZ")});
    EXPECT_TRUE(rowsOfRun("select seq from analysis_tmp3_fty where tm = :tm").isEmpty());
}

// Months by label: the labels ascending, one row per month, null without rows.
TEST_F(AnalysisProcedures, MonthsByWorkshop)
{
    run("sp_analysis_temp3_ws", {2027, 2, 2027, 4, QStringLiteral("ZZ")});
    EXPECT_EQ(rowsOfRun("select ws from analysis_tmp3_ws where tm = :tm order by ws"), (QStringList{"ZA1", "ZA2"}));
    EXPECT_EQ(rowsOfRun("select yr, mn, cast(pe1 as numeric(18, 4)), cast(pe2 as numeric(18, 4)), pe3, pe11 "
                        "from analysis_tmp3_ws_01 where tm = :tm order by yr, mn"),
              (QStringList{"2027|2||||", "2027|3|83.3625|78.75||", "2027|4|0|||"}));
}

// On-hold: per label and ISO week (ISO week-year), csect = sum N of the range.
TEST_F(AnalysisProcedures, OnHoldByIsoWeek)
{
    run("sp_analysis_temp2", {kFirst, kLast, QStringLiteral("ZZ")});
    EXPECT_EQ(rowsOfRun("select seq, ws, flag, onhold, csect from analysis_tmp2 where tm = :tm order by seq, flag"),
              (QStringList{"1|ZA1|2027-W09|3|40", "2|ZA2|2027-W09|0|48"}));
    // 1 January 2027 lies in ISO week 53 of 2026
    calendar(QStringLiteral("TZA11"), QStringLiteral("ZA1"), QDate(2027, 1, 1), 10, 10, 0, 18, {{"h2", 2}});
    run("sp_analysis_temp2_ws", {QDate(2027, 1, 1), kLast, QStringLiteral("ZA1")});
    EXPECT_EQ(rowsOfRun("select seq, ws, flag, onhold, csect from analysis_tmp2 where tm = :tm order by seq, flag"),
              (QStringList{"1|TZA11|2026-W53|2|60", "1|TZA11|2027-W09|3|60"}));
}

// A workshop code of two plants: plant QA's QZ1 counts QA's line days only
// (QA: opt perf 90, ttl 18 of N 20, on-hold 1; QB beside it: ttl 5 of 20,
// on-hold 4): DCU 90, PE 81 (not 57.5 / 51.75), on-hold 1 over 20 (5 %, not 25 %).
TEST_F(AnalysisProcedures, PlantsStayApartOnASharedWorkshopCode)
{
    const QString qz1 = QStringLiteral("QZ1");
    day(QStringLiteral("TQZ11"), qz1, 1, kFirst, {{"tplant", QStringLiteral("QA")}, {"eff1", 90}, {"eff2", 90}, {"csect", 20}});
    day(QStringLiteral("TQZ21"), qz1, 1, kFirst, {{"tplant", QStringLiteral("QB")}, {"eff1", 50}, {"eff2", 50}, {"csect", 20}});
    calendar(QStringLiteral("TQZ11"), qz1, kFirst, 10, 10, 0, 18, {{"tplant", QStringLiteral("QA")}, {"a2", 1}});
    calendar(QStringLiteral("TQZ21"), qz1, kFirst, 10, 10, 0, 5, {{"tplant", QStringLiteral("QB")}, {"a2", 4}});
    run("sp_analysis_temp3", {kFirst, kLast, QStringLiteral("QA")});
    EXPECT_EQ(rowsOfRun("select seq, ws, typ, cast(eff as numeric(18, 2)) from analysis_tmp3 where tm = :tm order by seq, typ"),
              (QStringList{"1|QZ1|DCU %|90", "1|QZ1|On-std Eff%|90", "1|QZ1|Prod. Eff%|81"}));
    run("sp_analysis_temp3_ws", {2027, 3, 2027, 3, QStringLiteral("QA")});
    EXPECT_EQ(rowsOfRun("select ws from analysis_tmp3_ws where tm = :tm"), QStringList{"QZ1"});
    EXPECT_EQ(rowsOfRun("select mn, cast(pe1 as numeric(18, 2)) from analysis_tmp3_ws_01 where tm = :tm"), QStringList{"3|81"});
    run("sp_analysis_temp2", {kFirst, kLast, QStringLiteral("QA")});
    EXPECT_EQ(rowsOfRun("select seq, ws, flag, onhold, csect from analysis_tmp2 where tm = :tm"),
              QStringList{"1|QZ1|2027-W09|1|20"});
}

// The same stamp twice: the rows are not doubled; rows older than seven days
// go, a recent run's rows stay.
TEST_F(AnalysisProcedures, RerunReplacesItsRows)
{
    const QDateTime old = tm.addDays(-8), recent = tm.addSecs(-60);
    for (const QDateTime& t : {old, recent}) {
        RunSql(QStringLiteral("insert into analysis_tmp1 (tm, seq, cust) values (:x1, 1, 'OLD')"), {t});
        RunSql(QStringLiteral("insert into analysis_tmp2 (tm, seq, ws) values (:x1, 1, 'OLD')"), {t});
    }
    for (int i = 0; i < 2; ++i) {
        run("sp_analysis_temp1_1", {kFirst, kLast, QStringLiteral("ZZ")});
        run("sp_analysis_temp2", {kFirst, kLast, QStringLiteral("ZZ")});
    }
    EXPECT_EQ(rowsOfRun("select count(*) from analysis_tmp1 where tm = :tm"), QStringList{"4"});
    EXPECT_EQ(rowsOfRun("select count(*) from analysis_tmp2 where tm = :tm"), QStringList{"2"});
    for (const char* table : {"analysis_tmp1", "analysis_tmp2"}) {
        EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from %1 where tm = :x1").arg(QLatin1String(table)), {old}).toInt(), 0) << table;
        EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from %1 where tm = :x1").arg(QLatin1String(table)), {recent}).toInt(), 1)
            << table;
    }
    // a first day after the last leaves no rows
    run("sp_analysis_temp3", {kLast, kFirst, QStringLiteral("ZZ")});
    EXPECT_TRUE(rowsOfRun("select seq from analysis_tmp3 where tm = :tm").isEmpty());
}
