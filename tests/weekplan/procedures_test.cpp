// The weekly plan's procedures on the hand-worked week: the work-table rows of
// a run, the RWO total and the rows that explain RWO minus week quantity.
#include "tests/weekplan/weekfixture.h"

#include "platform/data/writedescription.h"

#include <QDateTime>

#include <cmath>
#include <map>

using namespace weekfixture;

namespace {

// Each test gets a fresh fixture object, so the hand-worked week is built again before every test.
// A test may therefore change QNs with plain SQL, as the last two do, and work its expected
// figures out from the week plus its own changes.
class WeekPlanProcedures : public DbTest {
protected:
    // The base set-up comes first, as the week's rows are added to the database it prepares.
    void SetUp() override
    {
        DbTest::SetUp();
        makeWeek();
    }
    // line/seq -> row of the run
    std::map<QString, QVariantMap> rows(const QDateTime& tm)
    {
        // Keys sort as text, so iterating gives the lines in alphabetical order, and expected
        // lists must be written in that order. Two rows with the same line and seq1 would collapse
        // into one entry: size() counts distinct keys, not table rows.
        std::map<QString, QVariantMap> out;
        ClientDataSet q;
        q.OpenWith("select * from tbl_sewingcontrolsheet where tm = :x1", {tm});
        for (q.First(); !q.Eof(); q.Next()) {
            const QVariantMap r = RowOf(q);
            out[r.value("line").toString() + "/" + r.value("seq1").toString()] = r;
        }
        return out;
    }
};

// Brings a cell to the text used in the expected lists: null as "-", a date without its year, a
// double rounded to two decimals without trailing zeros (33.333 gives "33.33", 82.50 gives
// "82.5").
QString fmt(const QVariant& v)
{
    // Null is tested before the type, because a null double still has the type Double and would
    // otherwise print as "0", the same as a real zero.
    if (v.isNull()) return QStringLiteral("-");
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString("MM-dd");
    if (v.typeId() == QMetaType::Double) return QString::number(std::round(v.toDouble() * 100) / 100);
    return v.toString();
}

TEST_F(WeekPlanProcedures, RunRowsCarryTheHandWorkedFigures)
{
    // The stamp identifies the run, and its rows are found by equality on tm, so the 123
    // milliseconds must survive storing and binding unchanged.
    const QDateTime tm(QDate(2026, 12, 1), QTime(10, 0, 0, 123));
    RunSql("execute procedure sp_qnsupplement_new1_fty(:x1, :x2, :x3, :x4)", {kFirst, kLast, tm, "TS"});
    const auto r = rows(tm);
    ASSERT_EQ(r.size(), 3u);   // D sews in another week
    // The order here is the order of the values in each list below. A name that is not a column
    // also reads as "-", so a misspelt one would pass unnoticed wherever "-" is expected.
    const char* const cols[] = {"ws", "flag6", "cfm", "eline", "pqty", "lastqty", "currqty", "nextqty", "defqty", "defsah",
                                "aqty", "asah", "dqty", "dsah", "dsp", "dqp", "zsect", "fwdt", "t3dt", "ttlsect"};
    // WB1/1 worked through: defqty 20 + 40 = 60, aqty 66, so dqty is 66 - 60 = 6; at 0.4 SAH a
    // piece that gives 24, 26.4 and 2.4. WA1/2 falls short instead: 70 - 100 = -30 pieces, or -24
    // SAH at 0.8.
    const std::map<QString, QStringList> want = {
        {"WA1/1", {"3A", "B", "Y", "EWA1", "150", "15", "150", "0", "165", "82.5", "165", "82.5", "0", "0", "0", "0", "150",
                   "02-20", "03-06", "9"}},
        {"WA1/2", {"3A", "K", "N", "EWA1", "0", "0", "100", "0", "100", "80", "70", "56", "-30", "-24", "-30", "-30", "50",
                   "-", "03-07", "1"}},
        {"WB1/1", {"3B", "U", "Y", "EWB1", "40", "20", "40", "120", "60", "24", "66", "26.4", "6", "2.4", "10", "10", "80",
                   "-", "-", "11"}},
    };
    for (const auto& [key, values] : want) {
        SCOPED_TRACE(key.toStdString());
        // Stops before r.at(), which throws on a missing key.
        ASSERT_EQ(r.count(key), 1u);
        QStringList got;
        for (const char* c : cols) got << fmt(r.at(key).value(QString::fromLatin1(c)));
        EXPECT_EQ(got, values);
    }
    // The six groups of QN A: style row for CT and BD, none for SS and PP.
    const char* const groups[] = {"ct_sah", "bd_sah", "ss_sah", "pp_sah", "sp_sah", "ct_op", "bd_op", "ss_op", "a_op",
                                  "sp_op", "ct_sect", "bd_sect", "a_sect", "sp_sect", "sah_p1", "sah_p2", "op_p1",
                                  "sect_p1", "ct_wf", "bd_wf", "ss_wf", "a_wf", "sp_wf", "a_mc", "sp_mc", "a_dt1",
                                  "ct_dt1", "pp_dt1", "sp_dt1", "ct_dt2", "sp_dt2", "ct_dt01", "ct_dt02", "lwdt",
                                  "dtdiff1", "dtdiff2"};
    // The shares set CT and BD against the whole: op_p1 is (25 + 25) / (25 + 25 + 25 + 20) =
    // 52.63, sect_p1 is (12 + 12) / (12 + 12 + 12 + 15) = 47.06. sah_p1 and sah_p2 add up to 100.
    const QStringList wantA = {"0.2", "0.1", "0", "0", "0.1", "25", "25", "0", "25", "20", "12", "12", "12", "15",
                               "33.33", "66.67", "52.63", "47.06", "10", "5", "-", "20", "4", "18", "3", "02-25",
                               "02-23", "02-23", "02-26", "02-24", "03-05", "02-23", "02-24", "02-26", "-6", "2"};
    QStringList gotA;
    for (const char* c : groups) gotA << fmt(r.at("WA1/1").value(QString::fromLatin1(c)));
    EXPECT_EQ(gotA, wantA);

    // The same stamp again replaces the run.
    RunSql("execute procedure sp_qnsupplement_new1_fty(:x1, :x2, :x3, :x4)", {kFirst, kLast, tm, "TS"});
    // Counted in the table rather than through rows(), whose map would hide a doubled run: 6 rows
    // would still give 3 keys.
    EXPECT_EQ(SqlValue("select count(*) from tbl_sewingcontrolsheet where tm = :x1", {tm}).toInt(), 3);
}

// Which QNs a run takes, by plant text and workshop variant.
TEST_F(WeekPlanProcedures, PlantTextsAndTheScVariantChooseTheQns)
{
    RunSql("insert into tblline (pline, tplant, tshop, lactive) values ('WS1', 'GG', 'SC', 1)");
    addQn("WS1", 1, "SC", "WOS", "RS", "S1", "04", "STS", "B1", 50, 50, 0.5, day(3, 3), day(3, 4), "1", 10);
    // The QN gets the plant of its line, GG, so the TS run must leave it out and the GX run must
    // find it.
    RunSql("update tblshedule set tplant = 'GG' where pline = 'WS1'");
    struct Case {
        const char* call;
        QVariant plant;
        QStringList lines;   // lines of the run among ours
    };
    const Case cases[] = {
        {"sp_qnsupplement_new1_fty(:x1, :x2, :x3, :x4)", "TS", {"WA1/1", "WA1/2", "WB1/1"}},
        {"sp_qnsupplement_new1_fty(:x1, :x2, :x3, :x4)", "GX", {"WS1/1"}},          // group expanded
        {"sp_qnsupplement_new1_fty(:x1, :x2, :x3, :x4)", "ALL", {"WA1/1", "WA1/2", "WB1/1", "WS1/1"}},
        {"sp_qnsupplement_new1_tt(:x1, :x2, :x3)", {}, {"WS1/1"}},                   // lines of workshop SC
        {"sp_qnsupplement_new1(:x1, :x2, :x3)", {}, {"WA1/1", "WA1/2", "WB1/1", "WS1/1"}},
    };
    // Gives each run its own millisecond, 11:00:00.001 onwards, so no case reads the rows of an
    // earlier one.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call + std::string(" ") + c.plant.toString().toStdString());
        const QDateTime tm(QDate(2026, 12, 1), QTime(11, 0, 0, ++n));
        QVariantList args = {kFirst, kLast, tm};
        // A case written with {} holds an invalid QVariant and adds no argument; the count must
        // match the placeholders of its call, three or four.
        if (c.plant.isValid()) args << c.plant;
        RunSql(QStringLiteral("execute procedure ") + c.call, args);
        QStringList got;
        // Runs not limited to one plant may also take lines from outside this test, so only the
        // hand-made ones are compared.
        for (const auto& [k, row] : rows(tm))
            if (k.startsWith("WA1") || k.startsWith("WB1") || k.startsWith("WS1")) got << k;
        EXPECT_EQ(got, c.lines);
    }
    // A reversed period leaves no rows.
    const QDateTime tm(QDate(2026, 12, 1), QTime(12, 0));
    RunSql("execute procedure sp_qnsupplement_new1_fty(:x1, :x2, :x3, :x4)", {kLast, kFirst, tm, "TS"});
    EXPECT_EQ(rows(tm).size(), 0u);
}

TEST_F(WeekPlanProcedures, RwoTotalAndTheRowsExplainingTheDifference)
{
    EXPECT_EQ(SqlValue("select sum(qty) from sp_sewingplanningcontrolsheet1('TS', :x1, :x2)", {kFirst, kLast}).toInt(), 850);
    ClientDataSet q;
    // Sorting by rn as text puts "not on QN" before "other weeks", which fixes the order of WOA's
    // two rows.
    q.OpenWith("select wc, qn, qty, scqty, rn from sp_sewingplanningcontrolsheet4('TS', :x1, :x2) order by wc, j2_job, rn",
               {kFirst, kLast});
    QStringList got;
    for (q.First(); !q.Eof(); q.Next())
        got << QStringList{q.Fields(0)->AsString(), q.Fields(1)->AsString(), q.Fields(2)->AsString(),
                           q.Fields(3)->AsString(), q.Fields(4)->AsString()}
                   .join('|');
    // Both WOA rows repeat the RWO quantity of 500, so only scqty may be summed: 100 + 100 + 50 =
    // 250. The week's own share is then 500 - 200 = 300 of WOA and 250 - 50 = 200 of WOC; the
    // remaining 100 of the 850 is fully in the week and gives no row.
    EXPECT_EQ(got, (QStringList{"3A|WOA-RA|500|100|not on QN", "3A|WOA-01-RA-A2|500|100|other weeks",
                                "3B|WOC-RC|250|50|not on QN"}));
    // A QN of other weeks in another workshop: the "not on QN" row keeps the colour's own workshop.
    RunSql("update tblshedule set tshop = '3B' where j2_job = 'WOA' and cwo = '01' and fccs = 'A2'");
    q.Close();
    q.OpenWith("select wc, qn, rn from sp_sewingplanningcontrolsheet4('TS', :x1, :x2) where j2_job = 'WOA' order by rn",
               {kFirst, kLast});
    got.clear();
    for (q.First(); !q.Eof(); q.Next())
        got << q.Fields(0)->AsString() + '|' + q.Fields(1)->AsString() + '|' + q.Fields(2)->AsString();
    // Only the row of the moved QN changes to 3B.
    EXPECT_EQ(got, (QStringList{"3A|WOA-RA|not on QN", "3B|WOA-01-RA-A2|other weeks"}));
    // RWO total - week QNs = the explained rest: 850 - 600 = 250.
    EXPECT_EQ(SqlValue("select sum(scqty) from sp_sewingplanningcontrolsheet4('TS', :x1, :x2)", {kFirst, kLast}).toInt(),
              850 - 600);
    // No SC lines in the plant: the SC list is empty.
    EXPECT_FALSE(SqlValue("select first 1 qn from sp_sewingplanningcontrolsheet4_tt('TS', :x1, :x2)", {kFirst, kLast}).isValid());
}

} // namespace
