#pragma once
// SQL texts of the classic weekly reports: the runs of the work tables and
// the band queries of the group plan, the group performance and the plant plan.
#include "platform/data/sqltext.h"

namespace classicrpt_sql {
inline constexpr SqlText texts[] = {
    // Runs
    {"runGrpPlan", "execute procedure sp_gengrpplan(:x1,:x2,:x3,:x4,:x5,:x6,:x7)"},
    {"runGrpPer", "execute procedure sp_gengrpper(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"runPlantPlan", "execute procedure sp_genplantplan(:x1,:x2,:x3,:x4,:x5)"},
    // Main datasets; filters bound after x1
    {"mainGrpPlan",
     "select distinct dt,tplant,grp,cust,f6,ny,wk,sum(qty1) as qty1,sum(qty01) as qty01,sum(qty3) as qty3,"
     "sum(qty2) as qty2,avg(ct) as ct,sum(qty) as qty,sum(sah) as sah,avg(lbu) as lbu,avg(lbu1) as lbu1,"
     "avg(lbu2) as lbu2,sum(qty2) as qty2,avg(ct1) as ct1,count(*) as tline from tmp_grpplan where dt=:x1%1 "
     "group by dt,tplant,grp,cust,f6,ny,wk order by tplant,grp,cust,ny,f6,wk",
     SqlText::Db::Scheduling, " and grp=:x2"},
    // The week's date range (rule B3); filters bound after x1
    {"rangeGrpPlan", "select min(yqlcrq) as s1,max(yqlcrq) as s2 from tmp_grpplan where dt=:x1%1", SqlText::Db::Scheduling,
     " and wk=:x2"},
    {"rangeGrpPer", "select min(pd8) as s1,max(pd8) as s2 from tmp_grpper where dt=:x1%1", SqlText::Db::Scheduling,
     " and wk=:x2"},
    {"rangePlantPlan", "select min(yqlcrq) as s1,max(yqlcrq) as s2 from tmp_plantplan where dt=:x1%1",
     SqlText::Db::Scheduling, " and wk=:x2"},
    // The month's status rows (rule B6); filters bound after x1
    {"statusGrpPlan", "select flag,sum(qty) as q1,sum(sah) as s1 from grpplan_tmp_x where dt=:x1%1 group by flag",
     SqlText::Db::Scheduling, " and flag=:x2"},
    {"statusGrpPer", "select flag,sum(qty) as q1,sum(sah) as s1 from tmp_grpper where dt=:x1%1 group by flag",
     SqlText::Db::Scheduling, " and flag=:x2"},
    {"statusPlantPlan", "select flag,sum(qty) as q1,sum(sah) as s1 from plant_tmp_x where dt=:x1%1 group by flag",
     SqlText::Db::Scheduling, " and flag=:x2"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace classicrpt_sql
