#pragma once
// SQL texts of the past-performance forms. The customer filters of the old
// texts are bound parameters here.
#include "platform/data/sqltext.h"

namespace pastperf_sql {

inline constexpr const char* kRight = "select r56 from tbluser where usr=:x1";
inline constexpr const char* kCustsSop = "select distinct f_left(j_no,4) as cust from tbl_erpsop where ddt>='2012-01-01'";
inline constexpr const char* kCustsKesto =
    "select distinct f_right(kesto,2) as cust from tbl_kesto_m where exfty>='2012-01-01'";
inline constexpr const char* kCustSums =
    "select distinct tplant,cust,sum(sqty) as sqty,sum(t4qty) as t4qty,sum(diff) as diff,sum(spqty) as spqty,"
    "sum(writeoff) as writeoff,sum(lstqty) as lstqty,sum(hqty) as hqty,sum(swing) as swing,sum(ttl) as ttl,"
    "sum(post_c) as post_c from tbl_kesto_past where tm=:x1 ";
inline constexpr const char* kCustSumsTail = "group by tplant,cust order by tplant,cust";
inline constexpr const char* kPastRows = "select * from tbl_kesto_past where tm=:x1 ";
inline constexpr const char* kGradeCounts =
    "select distinct grd,count(*) as cnt from tbl_kesto_past where tm=:x1 and cust=:x2 and seq is not null group by grd";
inline constexpr const char* kPlantGradeCounts =
    "select distinct grd,count(*) as cnt from tbl_kesto_past where tm=:x1 and seq is not null group by grd";
inline constexpr const char* kDiffRows = "select * from tbl_kesto_diff02 where tm=:x1 order by yr,wk";
inline constexpr const char* kDiffTitles = "select * from tbl_kesto_diff01 where tm=:x1";
inline constexpr const char* kGradeRows = "select * from tbl_kesto_custgrd where tm=:x1";
inline constexpr const char* kCustRounds =
    "select sum(oround) as x1,sum(oscore) as x2 from tbl_kesto_custgrd where tm=:x1 and ocust=:x2";
inline constexpr const char* kAllRounds = "select sum(oround) as x1,sum(oscore) as x2 from tbl_kesto_custgrd where tm=:x1";
inline constexpr const char* kEqty = "select * from sp_kesto_past_eqty(:x1,:x2,:x3,:x4,:x5,:x6)";
inline constexpr const char* kEqtyN = "select * from sp_kesto_past_eqty_n(:x1,:x2,:x3,:x4,:x5,:x6)";
inline constexpr const char* kDetails =
    "select * from sp_v_kesto_details(:x1,:x2,:x3,:x4,:x5) order by tplant,ptyp,kesto,j_no,cstyle,acol,psiz";
inline constexpr const char* kCostRows =
    "select * from tbl_kesto_logisticcost_tmp0 where tm=:x1 order by tplant,cust,flag60";
inline constexpr const char* kCostCustRows =
    "select * from tbl_kesto_logisticcost_tmp0 where tm=:x1 and cust=:x2 order by tplant,cust,flag60";
inline constexpr const char* kBudget =
    "select defshpm,budge,budge1,budge2,budge3,b0,b1,b2,b3 from cust_logistic_budget where tplant=:x1 and "
    "substr(cust,1,4)=:x2 and prod=:x3";
inline constexpr const char* kRegionDefault =
    "select distinct tm,cust,flag60,cust1 from tbl_kesto_logisticcost_tmp2 where tm=:x1 and shpm=dshpm order by "
    "cust1,cust,flag60";
inline constexpr const char* kRegionChanged =
    "select distinct tm,cust,flag60,shpm,cust1 from tbl_kesto_logisticcost_tmp2 where tm=:x1 and shpm<>dshpm order by "
    "cust1,cust,flag60";
inline constexpr const char* kRegionAverage =
    "select sum(fobcost)/nullif(sum(t4qty),0) as x1,sum(t4qty) as x2 from tbl_kesto_logisticcost_tmp2 where tm=:x1 and "
    "cust=:x2 and flag60=:x3 and %1 and tplant in ('SL','GG','CL','RX')";
inline constexpr const char* kRegionPlants =
    "select distinct tplant,sum(fobcost)/nullif(sum(t4qty),0) as x1 from tbl_kesto_logisticcost_tmp2 where tm=:x1 and "
    "cust=:x2 and flag60=:x3 and %1 and tplant %2 group by tplant";

// The complete statements, for the test that prepares every text.
inline constexpr SqlText texts[] = {
    {"right", kRight},
    {"custsSop", kCustsSop},
    {"custsKesto", kCustsKesto},
    {"gradeCounts", kGradeCounts},
    {"plantGradeCounts", kPlantGradeCounts},
    {"diffRows", kDiffRows},
    {"diffTitles", kDiffTitles},
    {"custRounds", kCustRounds},
    {"allRounds", kAllRounds},
    {"eqty", kEqty},
    {"eqtyN", kEqtyN},
    {"details", kDetails},
    {"costRows", kCostRows},
    {"costCustRows", kCostCustRows},
    {"budget", kBudget},
    {"regionDefault", kRegionDefault},
    {"regionChanged", kRegionChanged},
    {"regionAverage", kRegionAverage, SqlText::Db::Scheduling, "shpm=dshpm"},
    {"regionPlants", kRegionPlants, SqlText::Db::Scheduling, "shpm<>dshpm|not in ('SL')"},
    {"past", "execute procedure sp_kesto_past(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"pastCn", "execute procedure sp_kesto_past_cn(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"pastN", "execute procedure sp_kesto_past_n(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"pastNCn", "execute procedure sp_kesto_past_n_cn(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"pastM", "execute procedure sp_kesto_past_m(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"past2", "execute procedure sp_kesto_past_2(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"past2M", "execute procedure sp_kesto_past_2_m(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"pastGrd", "execute procedure sp_kesto_past_grd(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"pastGrdN", "execute procedure sp_kesto_past_grd_n(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"pastGrdM", "execute procedure sp_kesto_past_grd_m(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"airSummary", "execute procedure sp_kesto_genairsummary_1(:x1,:x2,:x3,:x4,:x5,:x6,:x7)"},
    {"airSummaryM", "execute procedure sp_kesto_genairsummary_1_m(:x1,:x2,:x3,:x4,:x5,:x6,:x7)"},
    {"logisticCostRegion", "execute procedure sp_kesto_genlogistic_cost_region(:x1,:x2,:x3,:x4,:x5)"},
    {"logisticCostRegion1", "execute procedure sp_kesto_genlogistic_cost_region1(:x1,:x2,:x3,:x4,:x5)"},
    {"logisticCostAll", "execute procedure sp_kesto_genlogistic_cost_all_new(:x1,:x2,:x3,:x4,:x5,:x6,:x7)"},
    {"logInfoAll", "execute procedure sp_kesto_genloginfo_all(:x1,:x2,:x3,:x4,:x5,:x6,:x7)"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }

} // namespace pastperf_sql
