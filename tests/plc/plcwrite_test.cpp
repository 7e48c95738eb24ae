// Column round trip of the PLC standard tables, the learning curves, the
// default efficiencies and the profiles' figures (see common/roundtrip.h).
#include "tests/common/roundtrip.h"
#include "tests/common/testdb.h"

#include "masterdata/plc/Tfrmplc_comb.h"
#include "masterdata/plc/learnwrites.h"
#include "masterdata/profiles/profilewrites.h"
#include "platform/data/writedescription.h"

#include <functional>

namespace plcwrite_tests {

struct WriteCase {
    const char* name;
    std::function<const WriteDescription&()> write;
    QVariantMap keys;
    QStringList notInserted, notUpdated;   // left out on purpose
};

class PlcWriteTest : public DbTest {};

} // namespace plcwrite_tests
using namespace plcwrite_tests;

TEST_F(PlcWriteTest, EveryWrittenColumnSurvivesInsertThenUpdate)
{
    const WriteCase cases[] = {
        {"phase standards", &plc01Write, {{"seq", 901}}, {"std"}, {"std"}},
        {"efficiency standards", &plc02Write, {{"seq", 902}}, {}, {}},
        {"line curves", &plc::lineCurveSave, {{"seq", 903}}, {"csah"}, {"csah"}},
        {"factory curves", &plc::plantCurveSave, {{"seq", 904}}, {"grade"}, {}},
        {"default efficiencies", &plc::defaultEfficiencyWrite, {{"seq", 905}}, {"des"}, {"des"}},
        {"factory figures", &mdp::plantFiguresWrite, {{"tplant", "RTF"}}, {"ftymgr"}, {"ftymgr"}},
        {"workshop figures", &mdp::workshopFiguresWrite, {{"tplant", "RTF"}, {"tshop", "RTW"}}, {"shpmgr"}, {"shpmgr"}},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The update goes as text through UpdateTalvex, as the curve forms send it.
        ExpectColumnRoundTrip(c.write(), sched(), c.keys, c.notInserted, c.notUpdated, QuorinService.get());
    }
}

TEST_F(PlcWriteTest, CurveUpdateTextsKeepTheirOrderAndEmptyValues)
{
    // Empty cells: the update text's own values, the insert's own values.
    const QVariantMap row = {{"seq", 7}, {"tplant", "SL"}, {"lr1", 84.5}};
    const WriteDescription& plant = plc::plantCurveSave();
    EXPECT_EQ(plant.updateText(row),
              "update tblplant_learn set tplant='SL',cust='',ptyp='',rank='',sr=0,grade=0,lr1=84.5,lr2=0,lr3=0,lr4=0,"
              "lr5=0,lr6=0,le1=0,le2=0,le3=0,le4=0,le5=0,le6=0,le=0,lr7=0,lr8=0,le7=0,le8=0,rgrp='',egrp='',flr=1,"
              "tlr=10,tr=0,lr9=0,lr10=0,le9=0,edt=null,le10=0 where seq=7");
    const BoundStatement ins = plant.insert(row);
    auto value = [&ins](const char* p) { return ins.values.at(ins.names.indexOf(QLatin1String(p))); };
    EXPECT_EQ(value("x4").toDouble(), 84.0);                        // lr1, a whole number
    EXPECT_EQ(value("x24").toInt(), 1);                             // flr
    EXPECT_EQ(value("x25").toDouble(), 8.0);                        // tlr
    EXPECT_EQ(value("x31").toDate(), QDate::currentDate());         // edt
    EXPECT_EQ(plc::lineCurveSave().updateText({{"seq", 3}, {"pline", "T001A"}, {"pcust", true}}),
              "update tbl_linelearn set pline='T001A',cust='',ptyp='',lr1=0,lr2=0,lr3=0,lr4=0,lr5=0,lr6=0,le1=0,le2=0,"
              "le3=0,le4=0,le5=0,le6=0,lae=0,leff=0,ysjhl=0,lefft=0,pcust=1,pptyp=0,adpt=100,lr7=0,lr8=0,le7=0,le8=0,"
              "lr9=0,lr10=0,le9=0,le10=0 where seq=3");
}
