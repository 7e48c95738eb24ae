#pragma once
// SQL texts of the transit flow summary and its two holders. %1 takes the
// typed conditions, each bound as a parameter (" and rwo=:x2" ...).
#include "platform/data/sqltext.h"

namespace trsummary_sql {

#define TRS_SUMS                                                                                                        \
    "sum(pqty) as pqty,max(plan_date) as plan_date,min(cfksrq) as cfksrq,max(cfwcrq) as cfwcrq,avg(xc3) as xc3,"      \
    "avg(yszq) as yszq,sum(tip) as tip,sum(tqty) as tqty,sum(ttqty) as ttqty,sum(tsqty) as tsqty,sum(tpqty) as tpqty," \
    "sum(tfqty) as tfqty,sum(teqty) as teqty,sum(t1b) as t1b,sum(taql) as taql,sum(tiqty) as tiqty,"                   \
    "max(yqlcrq) as yqlcrq"

inline constexpr SqlText texts[] = {
    {"gen", "execute procedure sp_gen_tmptransit(:x1,:x2,:x3)"},
    {"genSku", "execute procedure sp_gen_tmptransit_1(:x1,:x2,:x3)"},
    // RWO layout: the run's rows one by one.
    {"rwoRows", "select * from tbl_tmp_transit where tm=:x1%1 order by rwo,acol,fccs", {}, " and rwo=:x2"},
    // Both size-level layouts, one row per RWO, QN and size (with the QN's line).
    {"skuRows",
     "select tm,tplant,j_no,j2_job,cstyle,rwo,fccs,psiz,acol,max(pline) as pline," TRS_SUMS
     " from tbl_tmp_transit where tm=:x1%1 group by tm,tplant,j_no,j2_job,cstyle,rwo,fccs,psiz,acol "
     "order by acol,rwo,fccs,psiz",
     {}, " and j2_job=:x2"},
    // WO layout, one row per RWO and colour.
    {"woRows",
     "select tm,tplant,j_no,j2_job,cstyle,rwo,acol," TRS_SUMS
     ",sum(diff1) as diff1,sum(diff2) as diff2,sum(diff3) as diff3,sum(diff4) as diff4,sum(diff5) as diff5,"
     "sum(diff6) as diff6 from tbl_tmp_transit where tm=:x1%1 group by tm,tplant,j_no,j2_job,cstyle,rwo,acol "
     "order by rwo",
     {}, " and acol=:x2"},
    // WO supplement: each stage less the one before it (Cut: less the QN quantity).
    {"supplementRows",
     "select tm,tplant,j_no,j2_job,cstyle,rwo,acol," TRS_SUMS
     ",sum(tip-pqty) as diff0,sum(tqty-pqty) as diff1,sum(ttqty-tqty) as diff2,sum(ttqty-ttqty) as diff3,"
     "sum(ttqty-ttqty) as diff4,sum(t1b-t1b) as diff5,sum(taql-t1b) as diff6,sum(taql-taql) as diff7,"
     "sum(tsqty-ttqty) as diff8,sum(tpqty-tsqty) as diff9,sum(tpqty-tpqty) as diff10,sum(tfqty-tpqty) as diff11,"
     "sum(tfqty-tfqty) as diff12,sum(teqty-tfqty) as diff13,sum(teqty-teqty) as diff14,sum(tiqty-teqty) as diff15 "
     "from tbl_tmp_transit where tm=:x1%1 group by tm,tplant,j_no,j2_job,cstyle,rwo,acol order by rwo",
     {}, " and acol=:x2"},
    {"woTotal", "select sum(pqty) as q1,sum(tiqty-pqty) as q2 from tbl_tmp_transit where tm=:x1 and j2_job=:x2%1", {},
     " and acol=:x3"},
    // Project layout: the WOs of the project run.
    {"projectRows", "select * from tbl_tmp_transit_1 where tm=:x1 and j_no=:x2 order by j2_job"},
    {"projectTotal", "select sum(pqty) as q1 from tbl_tmp_transit where tm=:x1 and j_no=:x2%1", {}, " and acol=:x3"},
    // Ticks: a stage is complete when no row of the run (or of the RWO and size) has its flag at 0.
    {"runFlags", "select min(cmp) as cmp,min(cmp1) as cmp1,min(cmps) as cmps,min(cmp2) as cmp2,min(cmp3) as cmp3,"
                 "min(cmp4) as cmp4,min(cmpi) as cmpi from tbl_tmp_transit where tm=:x1"},
    {"sizeFlags", "select rwo,psiz,min(cmp) as cmp,min(cmp1) as cmp1,min(cmps) as cmps,min(cmp2) as cmp2,"
                  "min(cmp3) as cmp3,min(cmp4) as cmp4,min(cmpi) as cmpi from tbl_tmp_transit where tm=:x1 "
                  "group by rwo,psiz"},
};

#undef TRS_SUMS

consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace trsummary_sql
