// The rules of a line day: one table of cases run through the client routine
// and through the server procedure, and the week arithmetic on both sides.
#include "tests/linecalendar/linecal_fixture.h"

#include "masterdata/linecalendar/linedayrules.h"

#include <QSqlError>

using linecal::RuleSet;

namespace {

// One row of the case table. A case lists just the inputs it sets; the others reach the server as
// null. Likewise only the outputs named in want are checked, so a column left out is not covered
// by that case.
struct RuleCase {
    const char* name;
    RuleSet rs;
    QVariantMap in;
    QVariantMap want;   // an invalid value: null expected
};

QVariant nul() { return QVariant(); }

// The expected values are worked by hand. In "default row", csect is 10 + 10 + 1 + 0 = 21 and ocu
// is 21 * 100 / 25 - 100 = -16. An optimum that is missing or 0 gives ocu 0, but diff1 is null in
// the first case and 8 - 0 = 8 in the second. In "default codes" the negative h2 stays out of flag
// yet counts in lsect, 1.5 + 3 - 1 = 3.5, and ttl is 20 - 3.5 - 1 - 0.5 = 15.
const std::vector<RuleCase>& ruleCases()
{
    // In "current losses", def_ky is 8 + 8 + 4 less the 2 of def_td, so 18, and the percentages
    // are taken of it: arr_cu from 19.5 - 18 = 1.5, and ocu from 1.5 + 2 = 3.5. In "current
    // without default sections" def_ky falls to 2 - 2 = 0, and the percentages must be 0 where a
    // division would fail.
    static const std::vector<RuleCase> cases = {
        {"default row", RuleSet::Default,
         {{"sectt", 10}, {"sectt1", 10}, {"sectc", 1}, {"osect", 0}, {"ottl", 25}, {"workero", 20}},
         {{"secto", 21}, {"csect", 21}, {"ttl", 21}, {"ocu", -16}, {"dcu", 100}, {"workert", 5}, {"diff1", -4},
          {"diff2", 1}, {"flag", ""}, {"lsect", 0}}},
        {"default without optimum", RuleSet::Default,
         {{"sectt", 8}, {"sectt1", 8}, {"sectc", 4}, {"osect", 2}},
         {{"csect", 22}, {"ocu", 0}, {"diff1", nul()}, {"diff2", nul()}, {"workert", 0}, {"dcu", 100}}},
        {"default optimum typed 0", RuleSet::Default,
         {{"sectt", 8}, {"ottl", 0}},
         {{"csect", 8}, {"ocu", 0}, {"diff1", 8}}},
        {"default codes", RuleSet::Default,
         {{"sectt", 10}, {"sectt1", 10}, {"a2", 1.5}, {"c2", 3}, {"h2", -1}, {"zsect", 1}, {"esect", 0.5}},
         {{"flag", "2A(1.5),2C(3.0)"}, {"lsect", 3.5}, {"ttl", 15}}},
        {"default empty day", RuleSet::Default, {},
         {{"secto", 0}, {"csect", 0}, {"ocu", 0}, {"dcu", 0}, {"ttl", 0}, {"flag", ""}}},
        {"current special meeting", RuleSet::Current,
         {{"sectt", 10}, {"sectt1", 10}, {"sectc", 1}, {"osect", 1}, {"cur_kh3", 2}},
         {{"flag", "2e(2.0)"}, {"cur_khe", "3.1c(2.0)"}, {"lsect", 2}, {"cur_td", 0}, {"ttl", 20},
          {"def_ky", 21}, {"arr_tg", 20}}},
        {"current losses", RuleSet::Current,
         {{"sectt", 8}, {"sectt1", 8}, {"sectc", 4}, {"a2", 1}, {"g2", 0.5}, {"e2", 1}, {"zsect", 1}, {"def_kh1", 1},
          {"def_cl", 1}, {"arr_kh2", 2}, {"arr_2h", 1}, {"arr_cst", 3}, {"arr_m2", 0.5}},
         {{"def_ky", 18}, {"arr_ky", 19.5}, {"csect", 20.5}, {"lsect", 1.5}, {"cur_td", 2}, {"ttl", 16.5},
          {"def_td", 2}, {"arr_td", 2}, {"flag", "2a(1.0),2f(0.5)"}, {"cur_khe", "3.1a(1.0),3.2a(1.0)"},
          {"arr_khe", "3.1b(2.0),3.4a(0.5)"}, {"def_khe", "3.1a(1.0),3.3a(1.0)"}, {"arr_2he", ""},
          {"arr_cu", 1.5 * 100 / 18}, {"dcu", 2.0 * 100 / 18}, {"ocu", 3.5 * 100 / 18}}},
        {"current without default sections", RuleSet::Current,
         {{"sectt", 2}, {"def_kh1", 2}, {"a2", 1}, {"e2", 1}},
         {{"def_ky", 0}, {"arr_cu", 0}, {"dcu", 0}, {"ocu", 0}}},
        {"standard day", RuleSet::ServerDay,
         {{"sectt", 8}, {"sectt1", 8}, {"sectc", 4}},
         {{"arr_ky", 20}, {"csect", 20}, {"secto", 20}, {"ttl", 20}, {"workert", 0}}},
        {"planned meeting", RuleSet::ServerDay,
         {{"sectt", 8}, {"sectt1", 8}, {"sectc", 4}, {"osect", 2}, {"arr_kh1", 1}, {"workero", 20}, {"ottl", 24}},
         {{"arr_ky", 19}, {"csect", 22}, {"workert", 10}, {"diff1", -2}, {"diff2", 2}, {"arr_khe", "3.1a(1.0)"}}},
        {"rest day", RuleSet::ServerDay, {},
         {{"arr_ky", 0}, {"csect", 0}, {"ocu", 0}}},
    };
    return cases;
}

} // namespace

class LineDayRulesTest : public LineCalTest {
protected:
    // The server's outputs for a case.
    QVariantMap server(const RuleCase& c)
    {
        // One placeholder more than there are inputs, as the rule set's number goes first.
        QStringList marks;
        for (int i = 0; i <= linecal::inputs().size(); ++i)
            marks << "?";
        QSqlQuery q(sched());
        EXPECT_TRUE(q.prepare("select * from sp_week52_rules(" + marks.join(',') + ")")) << q.lastError().text().toStdString();
        // The enum's numeric value is the procedure's argument, so renumbering RuleSet would
        // select other rules on the server.
        q.addBindValue(int(c.rs));
        // Values are bound by position: the order of linecal::inputs() must match the procedure's
        // parameters. An absent input is bound as a null of type double, not as 0.
        for (const QString& n : linecal::inputs())
            q.addBindValue(c.in.contains(n) ? QVariant(c.in.value(n).toDouble()) : QVariant(QMetaType::fromType<double>()));
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        QVariantMap m;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                m.insert(q.record().fieldName(i).toLower(), q.value(i));
        return m;
    }

    // Walks the expected columns, not the ones received. The side, case and column go into each
    // message, since a single test runs the whole table.
    static void expectOutputs(const char* side, const RuleCase& c, const QVariantMap& got)
    {
        for (auto it = c.want.cbegin(); it != c.want.cend(); ++it) {
            const QVariant g = got.value(it.key());
            const std::string where = std::string(side) + " / " + c.name + " / " + it.key().toStdString();
            // A wanted null is not met by 0; the two mean different things for diff1.
            if (!it.value().isValid()) {
                EXPECT_TRUE(!g.isValid() || g.isNull()) << where << " = " << g.toString().toStdString();
            } else if (it.value().typeId() == QMetaType::QString || it.value().typeId() == QMetaType::Char) {
                EXPECT_EQ(g.toString(), it.value().toString()) << where;
            } else {
                ASSERT_TRUE(g.isValid() && !g.isNull()) << where;
                EXPECT_NEAR(g.toDouble(), it.value().toDouble(), 1e-9) << where;
            }
        }
    }
};

TEST_F(LineDayRulesTest, CaseTableThroughClientAndServer)
{
    for (const RuleCase& c : ruleCases()) {
        expectOutputs("client", c, linecal::recompute(c.rs, c.in));
        expectOutputs("server", c, server(c));
    }
}

// Every column either side derives agrees on a mixed row, for each rule set.
// Every input holds its own non-zero value, so an input a side forgets shows.
TEST_F(LineDayRulesTest, BothSidesDeriveTheSameColumns)
{
    // Multiples of 0.25 are exact in binary, so the inputs themselves bring in no rounding
    // differences.
    QVariantMap in;
    int k = 1;
    for (const QString& n : linecal::inputs())
        in.insert(n, 0.25 * k++);
    in["sectt"] = 9;
    in["sectt1"] = 7.5;
    for (RuleSet rs : {RuleSet::Default, RuleSet::Current, RuleSet::ServerDay}) {
        const QVariantMap client = linecal::recompute(rs, in);
        // The client's result serves as the expectation here, so the test shows agreement and not
        // correctness; the hand-worked table covers that.
        RuleCase c{"mixed", rs, in, client};
        expectOutputs("server", c, server(c));
        // Size and names together pin the client to the derived list. A column it left out would
        // otherwise be missing from the expectation too and go unnoticed on the server.
        EXPECT_EQ(client.size(), linecal::derived(rs).size());
        for (const QString& n : linecal::derived(rs))
            EXPECT_TRUE(client.contains(n)) << n.toStdString();
    }
}

// Week 1 is the one holding 1 January, however short, and each Sunday opens the next. 1 January
// 2022 is a Saturday, so 2 January is already week 2. These are not ISO weeks, so
// QDate::weekNumber() can't stand in for calcweekno.
TEST_F(LineDayRulesTest, SundayWeeksAndDaysOfTheYear)
{
    struct W { QDate d; int week; };
    const W weeks[] = {
        {{2023, 1, 1}, 1}, {{2023, 1, 7}, 1}, {{2023, 1, 8}, 2}, {{2023, 12, 31}, 53},
        {{2022, 1, 1}, 1}, {{2022, 1, 2}, 2}, {{2024, 1, 1}, 1}, {{2021, 1, 1}, 1}, {{2027, 1, 1}, 1},
        {{2000, 12, 31}, 54},   // a leap year beginning on a Saturday
    };
    for (const W& w : weeks) {
        EXPECT_EQ(linecal::calcweekno(w.d), w.week) << w.d.toString().toStdString();
        // the server's week of a day without a factory calendar
        QSqlQuery q(sched());
        q.prepare("execute procedure sp_week52_stdday('NONE',1,?,0,0,0,0)");
        q.addBindValue(w.d);
        ASSERT_TRUE(q.exec() && q.next()) << q.lastError().text().toStdString();
        // The week is read by position and must stay the procedure's first output.
        EXPECT_EQ(q.value(0).toInt(), w.week) << "server " << w.d.toString().toStdString();
    }
    // 31 + 28 + 1 = 60, and one more in a leap year. 2000 is one, being divisible by 400; 1900 is
    // not.
    EXPECT_EQ(linecal::calcdayno(2023, 3, 1), 60);
    EXPECT_EQ(linecal::calcdayno(2024, 3, 1), 61);
    EXPECT_EQ(linecal::calcdayno(2000, 3, 1), 61);
    EXPECT_EQ(linecal::calcdayno(1900, 3, 1), 60);
    EXPECT_EQ(linecal::calcdayno(2023, 12, 31), 365);
}

// A row in edit is recomputed in place; the columns the dataset lacks are skipped.
TEST_F(LineDayRulesTest, RecomputesTheRowOfADataSet)
{
    ClientDataSet ds;
    ds.OpenWith("select date1,line,sectt,sectt1,sectc,osect,a2,c2,ottl,workero,secto,csect,ttl,lsect,flag,ocu,dcu,"
                "workert,diff1,diff2 from week52 where line='T001U' order by date1 rows 1");
    ASSERT_FALSE(ds.IsEmpty());
    ds.Edit();
    ds.FieldByName("sectt")->setAsFloat(10);
    ds.FieldByName("sectt1")->setAsFloat(10);
    ds.FieldByName("sectc")->setAsFloat(1);
    ds.FieldByName("osect")->setAsFloat(0);
    ds.FieldByName("a2")->setAsFloat(1.5);
    ds.FieldByName("c2")->setAsFloat(3);
    // Cleared and not set to 0, because only a null optimum leaves diff1 null.
    ds.FieldByName("ottl")->Clear();
    ds.FieldByName("workero")->setAsFloat(20);
    linecal::recomputeRow(RuleSet::Default, ds);
    EXPECT_EQ(ds.FieldByName("flag")->AsString(), "2A(1.5),2C(3.0)");
    // 10 + 10 + 1 + 0 = 21, less the losses 1.5 + 3.
    EXPECT_DOUBLE_EQ(ds.FieldByName("ttl")->AsFloat(), 16.5);
    EXPECT_DOUBLE_EQ(ds.FieldByName("ocu")->AsFloat(), 0);
    EXPECT_TRUE(ds.FieldByName("diff1")->IsNull());
    EXPECT_DOUBLE_EQ(ds.FieldByName("workert")->AsFloat(), 5);
    // Drops the edit, so the row is not posted.
    ds.Cancel();
}
