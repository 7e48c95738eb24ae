// The chart procedures of Line's Time Eff%: units, periods, the four figures
// and the target row of line_shjs_eff0, the period columns of line_shjs_eff01,
// the 850 twins, the project variant, the week and month labels; the new
// styles of a period.
#include "tests/gai/lineeff_fixture.h"

#include "achievement/lineeff/lineeff_sql.h"
#include "platform/data/clientdataset.h"

#include <QDateTime>
#include <cmath>

namespace lineeff_procedure_tests {
using namespace lineefftest;

class LineEffProcTest : public LineEffTest {
protected:
    void SetUp() override
    {
        LineEffTest::SetUp();
        line("TZ51", "SL", "ZW1");
        line("TZ52", "SL", "ZW1");
        line("TZ61", "SL", "ZW2");
        // (c, o, r, eff1, eff2, chase output, output); the 850 twins carry other figures;
        // chase output on a day without CsT sections counts for no CsT eff
        day("TZ51", 1, d1, 10, 2, 10, 80, 70, 15, 85);
        day("TZ51", 2, d2, 10, 0, 10, 80, 90, 10, 90);
        day("TZ52", 1, d1, 20, 0, 5, 90, 100, 0, 100);
        // rows that must not count: a removed row, another workshop, a day after the period
        day("TZ52", 2, d1, 50, 0, 5, 10, 10, 0, 500, "1");
        day("TZ61", 1, d1, 50, 0, 5, 10, 10, 0, 500);
        day("TZ51", 3, d2.addDays(1), 50, 0, 5, 10, 10, 0, 500);
        calendarDay("TZ51", d1, 10);
        calendarDay("TZ51", d2, 10);
        calendarDay("TZ52", d1, 10);
    }
    void day(const QString& pline, int dseq, const QDate& d, double c, double o, double r, double eff1, double eff2,
             double chase, double q, const char* flag = "0")
    {
        row(pline, dseq, dseq, d,
            {{"flag", flag}, {"csect", c}, {"ceot", o}, {"xjs", r}, {"eff1", eff1}, {"eff2", eff2}, {"aqty1", chase},
             {"diff", q}, {"csect_sp", c * 2}, {"ceot_sp", o}, {"alxjs", r}, {"eff2_sp", eff2 / 2},
             {"aqty1_sp", chase}, {"diff_sp", q}, {"j_no", pline == "TZ52" ? "PRJ2001" : "PRJ1001"}});
    }
    // Runs a chart procedure for workshop ZW1 from d1 to d2.
    void runChart(const SqlText& text, int kind, const QString& cust = QString())
    {
        ClientDataSet q(nullptr);
        q.ExecuteWith(text, {tm, QString(), QStringLiteral("ZW1"), cust, QString(), d1, d2, kind, QString()});
    }
    // seq -> "unit label eff1 eff2 dbxl eff" of the run
    QStringList units()
    {
        ClientDataSet q(nullptr);
        q.OpenWith(lineeff_sql::sql("chartUnits"), {tm});
        QStringList out;
        auto n = [](const Field* f) { return f->IsNull() ? QStringLiteral("-") : QString::number(std::round(f->AsFloat() * 100) / 100); };
        for (q.First(); !q.Eof(); q.Next())
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                       .arg(q.FieldByName("seq")->AsInteger())
                       .arg(q.FieldByName("tshop")->AsString(), q.FieldByName("dt1")->AsString(), n(q.FieldByName("eff1")),
                            n(q.FieldByName("eff2")), n(q.FieldByName("dbxl")), n(q.FieldByName("eff")));
        out.sort();
        return out;
    }
    QString tableRow(int seq, const QStringList& cols)
    {
        ClientDataSet q(nullptr);
        q.OpenWith(lineeff_sql::sql("chartTable"), {tm});
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName("seq")->AsInteger() == seq) {
                QStringList v{q.FieldByName("tshop")->AsString()};
                for (const QString& c : cols) {
                    const Field* f = q.FieldByName(c);
                    v << (f->IsNull() ? QStringLiteral("-") : QString::number(std::round(f->AsFloat() * 100) / 100));
                }
                return v.join(' ');
            }
        return QString();
    }
    const QDate d1{2026, 3, 3}, d2{2026, 3, 4};
    const QDateTime tm{QDate(2026, 3, 5), QTime(10, 11, 12)};
};

TEST_F(LineEffProcTest, EndPhaseChartRowsByLineAndDay)
{
    runChart(lineeff_sql::sql("chartFlag6"), 1);
    EXPECT_EQ(units(), (QStringList{"1 TZ51 2026-03-03 80 70 75 70.83", "101 TZ51 2026-03-04 80 90 0 90",
                                    "2 TZ52 2026-03-03 90 100 0 100"}));
    ClientDataSet t(nullptr);
    t.OpenWith(lineeff_sql::sql("chartTarget"), {tm});
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName("tshop")->AsString(), "Target");
    for (const char* f : {"eff1", "eff2", "dbxl", "eff"}) EXPECT_EQ(t.FieldByName(f)->AsFloat(), 85.0) << f;
    EXPECT_EQ(tableRow(1, {"d01", "e01", "c01", "t01", "d02", "e02", "c02", "t02", "d03"}), "TZ51 80 70 75 70.83 80 90 0 90 -");
    EXPECT_EQ(tableRow(2, {"d01", "e01", "c01", "t01", "d02"}), "TZ52 90 100 0 100 -");
    ClientDataSet l(nullptr);
    l.OpenWith(lineeff_sql::sql("chartLabels"), {tm});
    QStringList labels;
    for (l.First(); !l.Eof(); l.Next()) labels << l.FieldByName("dt1")->AsString();
    EXPECT_EQ(labels, (QStringList{"2026-03-03", "2026-03-04"}));
}

TEST_F(LineEffProcTest, AssemblyLineReadsTheTwinsButDefaultStays)
{
    runChart(lineeff_sql::sql("chartFlag6Sp"), 1);
    // c doubled: W(eff1) unchanged, eff2 halved; CsT 15 x 100 / (2 x 10); overall 85 x 100 / (22 x 10)
    EXPECT_EQ(units(), (QStringList{"1 TZ51 2026-03-03 80 35 75 38.64", "101 TZ51 2026-03-04 80 45 0 45",
                                    "2 TZ52 2026-03-03 90 50 0 50"}));
}

TEST_F(LineEffProcTest, ProjectVariantMatchesAPrefixAndTotalsOutput)
{
    runChart(lineeff_sql::sql("chartJno"), 1, QStringLiteral("PRJ1"));
    EXPECT_EQ(units(), (QStringList{"1 TZ51 2026-03-03 80 70 75 70.83", "101 TZ51 2026-03-04 80 90 0 90"}));
    EXPECT_EQ(tableRow(1, {"c01", "c02"}), "TZ51 85 90");
    // the plain variant takes the customer as the first four characters
    runChart(lineeff_sql::sql("chartFlag6"), 1, QStringLiteral("PRJ1001"));
    EXPECT_TRUE(units().isEmpty());
    runChart(lineeff_sql::sql("chartJnoSp"), 1, QStringLiteral("PRJ2"));
    EXPECT_EQ(units(), (QStringList{"1 TZ52 2026-03-03 90 50 0 50"}));
}

TEST_F(LineEffProcTest, WeekAndMonthLabelsAndTheRunStamp)
{
    runChart(lineeff_sql::sql("chartFlag6"), 2);
    EXPECT_EQ(units(), (QStringList{"1 TZ51 2026-10 80 80 75 79.55", "2 TZ52 2026-10 90 100 0 100"}));
    runChart(lineeff_sql::sql("chartFlag6"), 3);
    EXPECT_EQ(units(), (QStringList{"1 TZ51 2026-03 80 80 75 79.55", "2 TZ52 2026-03 90 100 0 100"}));
    // each run replaces its own stamp's rows only
    EXPECT_EQ(value("select count(*) from line_shjs_eff0 where tm = :x1", {tm}).toInt(), 3);
}

TEST_F(LineEffProcTest, WeeksGoByTheirFirstDayAndUnitsByCode)
{
    // week 9 holds only TZ52 and sorts after "2026-10" as text: it is still period 1
    const QDate early(2026, 2, 24);
    day("TZ52", 4, early, 20, 0, 5, 90, 100, 0, 100);
    calendarDay("TZ52", early, 9);
    ClientDataSet q(nullptr);
    q.ExecuteWith(lineeff_sql::sql("chartFlag6"), {tm, QString(), QStringLiteral("ZW1"), QString(), QString(), early, d2, 2, QString()});
    EXPECT_EQ(units(), (QStringList{"101 TZ51 2026-10 80 80 75 79.55", "102 TZ52 2026-10 90 100 0 100",
                                    "2 TZ52 2026-9 90 100 0 100"}));
    EXPECT_EQ(tableRow(1, {"d01", "d02"}), "TZ51 - 80");
    EXPECT_EQ(tableRow(2, {"d01", "d02"}), "TZ52 90 90");
    ClientDataSet t(nullptr);
    t.OpenWith(lineeff_sql::sql("chartTarget"), {tm});
    EXPECT_EQ(t.FieldByName("dt1")->AsString(), "2026-9");
    ClientDataSet l(nullptr);
    l.OpenWith(lineeff_sql::sql("chartLabels"), {tm});
    QStringList labels;
    for (l.First(); !l.Eof(); l.Next()) labels << l.FieldByName("dt1")->AsString();
    EXPECT_EQ(labels, (QStringList{"2026-9", "2026-10"}));
}

TEST_F(LineEffProcTest, NewStylesOfThePeriod)
{
    // STY1 ran before the period (a repeat); NEW1 and NEW2 are new; a removed row is no style
    line("TZ71", "SL", "ZW7");
    row("TZ71", 1, 1, d1.addDays(-10), {{"cstyle", "STY1"}});
    row("TZ71", 2, 1, d1, {{"cstyle", "NEW1"}});
    row("TZ71", 3, 1, d2, {{"cstyle", "NEW2"}});
    row("TZ71", 4, 1, d2, {{"cstyle", "GONE"}, {"flag", "1"}});
    ClientDataSet q(nullptr);
    q.ExecuteWith(lineeff_sql::sql("newStyles"), {tm, d1, d2});
    SqlCriteria c(2);
    c.add(QStringLiteral("tshop="), QStringLiteral("ZW7"));
    row("TZ71", 5, 1, d2, {{"cstyle", "STY1"}});
    q.ExecuteWith(lineeff_sql::sql("newStyles"), {tm, d1, d2});
    q.OpenWith(lineeff_sql::sql("newStyleCount").arg(c.text()), QVariantList{tm} + c.values());
    EXPECT_EQ(q.FieldByName("c1")->AsInteger(), 2);
    EXPECT_EQ(value("select count(*) from temp_newcstyle where tm = :x1 and tshop = 'ZW7'", {tm}).toInt(), 3);
}

} // namespace lineeff_procedure_tests
