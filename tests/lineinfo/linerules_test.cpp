// Derived values of a line and the statements that write it, as tables of cases.
#include "masterdata/lineinfo/linerules.h"
#include "platform/data/clientdataset.h"
#include "platform/data/writedescription.h"
#include "platform/format/formatting.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

using namespace lineinfo;

namespace {

QVariantList lrtList(std::initializer_list<QVariant> v) { return QVariantList(v); }
const QVariant N;   // null

// learn and leff are parallel lists of ten, where index 0 is phase 1: learn holds the weight and
// leff the percentage of the same phase.
struct PhaseCase {
    const char* name;
    QVariantList learn, leff;
    double laeff;
};

} // namespace

// The result is the sum of learn times leff divided by the sum of learn. A null takes the default
// of its phase, while a typed 0 stays 0.
TEST(LineRules, WeightedPhasePerformance)
{
    // With everything null, phases 1 to 4 give 28600 over 330, phase 5 adds 88 x 90, and phases 6
    // to 10 add 110 x 100 each: 91520 over 968. A sum of hours of 0 or less returns 0, so -10
    // hours at 60 does not come out as 60.
    const PhaseCase cases[] = {
        {"four phases", lrtList({44, 88, 88, 110, 0, 0, 0, 0, 0, 0}), lrtList({60, 80, 90, 100, 0, 0, 0, 0, 0, 0}), 28600.0 / 330},
        {"every value cleared takes the defaults", lrtList({N, N, N, N, N, N, N, N, N, N}),
         lrtList({N, N, N, N, N, N, N, N, N, N}), 91520.0 / 968},
        {"phase 5 defaults to 88 and 90", lrtList({0, 0, 0, 0, N, 0, 0, 0, 0, 0}), lrtList({0, 0, 0, 0, N, 0, 0, 0, 0, 0}), 90},
        {"all section hours 0", lrtList({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), lrtList({60, 80, 90, 100, 1, 1, 1, 1, 1, 1}), 0},
        {"negative sum", lrtList({-10, 0, 0, 0, 0, 0, 0, 0, 0, 0}), lrtList({60, 80, 90, 100, 1, 1, 1, 1, 1, 1}), 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(weightedPhaseEff(c.learn, c.leff), c.laeff, 1e-9) << c.name;
    EXPECT_EQ(FormatFloat(QStringLiteral("#0.00"), weightedPhaseEff(cases[0].learn, cases[0].leff)), QStringLiteral("86.67"));
    EXPECT_EQ(FormatFloat(QStringLiteral("#0.00"), weightedPhaseEff(cases[1].learn, cases[1].leff)), QStringLiteral("94.55"));
}

// Only wf5 and wf6 are rounded, each before it is added, and nulls count as 0. In the last case 10
// + 2 + 1 = 13 and 9 + 2 + 0 = 11, so gy is -2.
TEST(LineRules, DirectWorkforceTotals)
{
    struct Case {
        QVariant wf1, wf2, wf3, wf4, wf5, wf6;
        int workert, workero, gy;
    } const cases[] = {
        {20, 5, 22, 5, 2.5, 3.5, 27, 31, 4},      // halves to even: 2.5 -> 2, 3.5 -> 4
        {20, 5, N, N, N, N, 25, 0, -25},           // the new-line defaults
        {N, N, N, N, N, N, 0, 0, 0},
        {10, 2, 9, 2, 0.6, 0.4, 13, 11, -2},
    };
    for (const auto& c : cases) {
        const DirectWorkforce r = directWorkforce(c.wf1, c.wf2, c.wf3, c.wf4, c.wf5, c.wf6);
        EXPECT_EQ(r.workert, c.workert);
        EXPECT_EQ(r.workero, c.workero);
        EXPECT_EQ(r.gy, c.gy);
    }
}

// The second and third arguments count for, the first and fourth against, and null is 0: 2 + 1.5 -
// 1 - 1 = 1.5.
TEST(LineRules, LeaderAndQualityDifference)
{
    EXPECT_DOUBLE_EQ(leaderQualityDiff(1, 1, N, 1), -1.0);
    EXPECT_DOUBLE_EQ(leaderQualityDiff(N, N, N, N), 0.0);
    EXPECT_DOUBLE_EQ(leaderQualityDiff(1, 2, 1.5, 1), 1.5);
}

// A row holding only its key gets a default for every column written. These are fixed values, not
// derived ones: laeff is 80, although the default phases would average 86.67.
TEST(LineRules, UpdateTextOfABareLine)
{
    QVariantMap row{{"pline", "T900A"}};
    const QString sql = lineUpdateText(row);
    EXPECT_TRUE(sql.startsWith("update tblline set tplant=' ',ldesc=' ',ldesc1=' ',ttype=' ',ttype1=' ',ldate=null,lactive=1,fale=0,thead=' ',lxdate=null,workero=25,workert=25,workeri=' ',sectt=0,secto=0,sectox=0,ysjhl=100,gy=0,fyl=1,teff=100,tshop=' ',learn1=44,learn2=88,learn3=88,learn4=110,lefft=100,leff1=60,leff2=80,leff3=90,leff4=100,laeff=80,sbsj='',learn5=0,learn6=0,leff5=0,leff6=0,sj1='00:00:00',"))
        << sql.toStdString();
    EXPECT_TRUE(sql.contains("sj10='00:00:00',sftc='',shf='',lbdt=null,lbact=0,shpmgr='',line_seq='',wf1=0,")) << sql.toStdString();
    EXPECT_TRUE(sql.contains("wf29=0,sectt1=0,rfids=0,rfidd=null,rfidp='0',grd='',o1=0,b1=0,r1=0,stb=100,adpt=100,pcust1='',c1r=0,c1p=0,"));
    EXPECT_TRUE(sql.endsWith("learn7=0,learn8=0,leff7=0,leff8=0,learn9=0,learn10=0,leff9=0,leff10=0 where pline='T900A'")) << sql.toStdString();
    // Columns the form does not own must stay out of the text, or each save would overwrite them
    // with defaults.
    EXPECT_FALSE(sql.contains("need_mp"));
    EXPECT_FALSE(sql.contains("wf41"));
}

TEST(LineRules, UpdateTextCarriesValuesAndQuotes)
{
    // Values present in the row win over the defaults, including lactive 0 where the default is 1.
    // fyl is the exception.
    QVariantMap row{{"pline", "T9'1A"}, {"thead", "O'Neil"}, {"ldate", QDate(2025, 3, 4)}, {"lactive", 0},
                    {"fyl", 3.0}, {"ysjhl", 92.5}, {"wf5", 2.5}, {"wf1", 21}, {"sj2", QTime(7, 30, 0)},
                    {"lxdate", QDate(1899, 12, 30)}, {"pcust5", "A;B"}, {"c5p", -1.5}};
    const QString sql = lineUpdateText(row);
    // Quotes are doubled in values and in the key of the where clause alike, which keeps the text
    // one valid statement.
    EXPECT_TRUE(sql.contains("thead='O''Neil',")) << sql.toStdString();
    EXPECT_TRUE(sql.contains("ldate='2025-03-04',lactive=0,"));
    EXPECT_TRUE(sql.contains("lxdate=null,"));          // the zero date is an empty date
    EXPECT_TRUE(sql.contains(",fyl=1,"));               // always 1
    EXPECT_TRUE(sql.contains("ysjhl=92.5,"));
    EXPECT_TRUE(sql.contains("wf1=21,"));
    EXPECT_TRUE(sql.contains("wf5=2.5,"));
    EXPECT_TRUE(sql.contains("sj2='07:30:00',"));
    EXPECT_TRUE(sql.contains("pcust5='A;B',c5r=0,c5p=-1.5,"));
    EXPECT_TRUE(sql.endsWith(" where pline='T9''1A'"));
}

TEST(LineRules, InsertOfABareLine)
{
    const BoundStatement st = lineInsertStatement(QVariantMap{{"pline", "T900A"}, {"fyl", 7}});
    struct P { QVariant value; WriteType type = WriteType::Text; };
    QHash<QString, P> p;
    // names, values and types run in parallel, so one index describes one parameter; the hash
    // makes them available by name.
    for (int i = 0; i < st.names.size(); ++i)
        p.insert(st.names[i], {st.values[i], st.types[size_t(i)]});
    // every parameter of the text is bound once
    static const QRegularExpression re(QStringLiteral(":([a-z0-9_]+)"));
    int n = 0;
    for (auto it = re.globalMatch(st.sql); it.hasNext(); ++n)
        EXPECT_TRUE(p.contains(it.next().captured(1)));
    // A different count would mean a bound value the text never uses, or a placeholder used twice.
    EXPECT_EQ(n, st.names.size());
    EXPECT_EQ(p["tplant"].value.toString(), " ");
    EXPECT_EQ(p["sbsj"].value.toString(), " ");
    EXPECT_EQ(p["sftc"].value.toString(), "");
    EXPECT_EQ(p["x2"].value.toString(), "");        // shpmgr
    EXPECT_EQ(p["rfidp"].value.toString(), "0");
    EXPECT_EQ(p["lactive"].value.toInt(), 1);
    EXPECT_EQ(p["fyl"].value.toDouble(), 1.0);
    EXPECT_EQ(p["learn4"].value.toInt(), 110);
    EXPECT_EQ(p["le10"].value.toDouble(), 0.0);
    EXPECT_EQ(p["stb"].value.toDouble(), 100.0);
    EXPECT_TRUE(p["ldate"].value.isNull());
    // A null date keeps its date type, so it is not bound as text.
    EXPECT_EQ(p["ldate"].type, WriteType::Date);
    // An unset time is stored as midnight, in line with the '00:00:00' of the update text.
    EXPECT_EQ(p["sj1"].value.toTime(), QTime(0, 0, 0));
    EXPECT_TRUE(st.sql.contains("line_seq"));   // the insert stores what was typed
}

TEST(LineRules, GsdWorkforceTotalsAndUpdate)
{
    QVariantMap row{{"seq", 4}, {"a01", 30}, {"a03", 2}};
    const GsdWorkforceTotals t = gsdWorkforceTotals(row);
    EXPECT_EQ(t.attl, 32);
    EXPECT_EQ(t.t01, 30);
    EXPECT_EQ(t.t03, 2);
    EXPECT_EQ(t.ttl, 32);
    EXPECT_EQ(t.pttl, 0);
    // The totals go back into the row before the text is built. Those left out, such as pttl and
    // t02, are written as 0.
    row["attl"] = t.attl;
    row["t01"] = t.t01;
    row["t03"] = t.t03;
    row["ttl"] = t.ttl;
    EXPECT_EQ(gsdWorkforceUpdateText(row),
              "update tbl_line_wf set p01=0,p02=0,p03=0,p04=0,pttl=0,f01=0,f02=0,f03=0,f04=0,fttl=0,"
              "a01=30,a02=0,a03=2,a04=0,attl=32,e01=0,e02=0,e03=0,e04=0,ettl=0,t01=30,t02=0,t03=2,t04=0,ttl=32 where seq=4");
}
