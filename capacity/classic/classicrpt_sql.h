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
    {"mainGrpPer",
     "select distinct dt,tplant,grp,cust,f6,ny,wk,qty1,avg(ct) as ct,sum(qty) as qty,sum(sah) as sah,avg(lbu) as lbu,"
     "avg(lbu1) as lbu1,avg(lbu2) as lbu2,sum(qty2) as qty2,avg(ct1) as ct1,count(*) as tline from tmp_grpper "
     "where dt=:x1%1 group by dt,tplant,grp,cust,f6,ny,wk,qty1 order by tplant,grp,cust,ny,f6,wk",
     SqlText::Db::Scheduling, " and grp=:x2"},
    // Cycle times averaged like the group plan's
    {"mainPlantPlan",
     "select dt,tplant,cgrp,f6,ny,wk,sum(qty1) as qty1,sum(qty3) as qty3,sum(qty5) as qty5,avg(ct) as ct,"
     "sum(qty) as qty,sum(qty01) as qty01,sum(sah) as sah,avg(lbu) as lbu,avg(lbu1) as lbu1,avg(lbu2) as lbu2,"
     "sum(qty2) as qty2,avg(ct1) as ct1,count(*) as tline from tmp_plantplan a where dt=:x1%1 "
     "group by dt,tplant,cgrp,f6,ny,wk order by tplant,cgrp,ny,f6,wk",
     SqlText::Db::Scheduling, " and tplant=:x2"},
    // The plant plan's sums over every category of a plant's product and
    // month, month, or category (no category: '')
    {"sumsPlantProduct",
     "select sum(qty3) as qty3,sum(qty1) as qty1,sum(qty01) as qty01,sum(qty2) as qty2,sum(qty5) as qty5,"
     "sum(qty) as qty,sum(sah) as sah from tmp_plantplan where dt=:x1 and tplant=:x2 and f6=:x3 and ny=:x4"},
    {"sumsPlantMonth",
     "select sum(qty3) as qty3,sum(qty1) as qty1,sum(qty01) as qty01,sum(qty2) as qty2,sum(qty5) as qty5,"
     "sum(qty) as qty,sum(sah) as sah from tmp_plantplan where dt=:x1 and tplant=:x2 and ny=:x3"},
    {"sumsPlantCategory",
     "select sum(qty3) as qty3,sum(qty1) as qty1,sum(qty01) as qty01,sum(qty2) as qty2,sum(qty5) as qty5,"
     "sum(qty) as qty,sum(sah) as sah from tmp_plantplan where dt=:x1 and tplant=:x2 and coalesce(cgrp,'')=:x3"},
    // The plant's month totals per product
    {"monthsPlantPlan",
     "select distinct tplant,ny,f6,sum(qty) as qty,sum(qty1) as qty1,sum(qty01) as qty01,sum(qty2) as qty2,"
     "sum(qty3) as qty3,sum(qty5) as qty5,sum(sah) as sah from tmp_plantplan where dt=:x1 and tplant=:x2 "
     "group by tplant,ny,f6 order by ny,f6"},
    // The customer styles and lines of a month on the board (rule B7): the
    // month compared as text without a leading zero
    {"countsGrpPer",
     "select count(distinct cstyle) as cnt1,count(distinct pline) as cnt2 from tblshedule where tplant=:x1 "
     "and grp=:x2 and substr(j_no,1,4)=:x3 and cast(f_year(pd8) as varchar(4))=:x4 "
     "and cast(f_month(pd8) as varchar(2))=:x5"},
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
