/*
 * Holds the SQL of the past-performance reports, partly as constants and partly as a table of
 * named statements reached through sql(). Values are bound as :x1, :x2 and so on, while %1 and %2
 * mark places where a piece of SQL text is put in before the statement is prepared; the table
 * carries sample pieces for those. Many statements select the rows of one tm value. Averages
 * divide a summed cost by a summed quantity or carton count, and nullif turns a zero divisor into
 * a null result instead of a division error.
 */
#pragma once
// SQL texts of the past-performance forms. The customer filters of the old
// texts are bound parameters here.
#include "platform/data/sqltext.h"

namespace pastperf_sql {

// A user without a row gives an empty result, which is a different case from a row whose r56 is
// null.
inline constexpr const char* kRight = "select r56 from tbluser where usr=:x1";
// The code is taken from j_no with length 4, whereas kCustsKesto takes it from the end of kesto
// with length 2. The two lists therefore hold different kinds of code and cannot stand in for each
// other.
inline constexpr const char* kCustsSop = "select distinct f_left(j_no,4) as cust from tbl_erpsop where ddt>='2012-01-01'";
// Rows with a null exfty drop out, since a comparison with null is not true; the same holds for
// ddt in kCustsSop.
inline constexpr const char* kCustsKesto =
    "select distinct f_right(kesto,2) as cust from tbl_kesto_m where exfty>='2012-01-01'";
// Not a complete statement: tplant and cust stand beside sums, so kCustSumsTail has to follow. A
// further condition can go between the two. The space at the end matters, because without it the
// tail would join the parameter name and read as :x1group.
inline constexpr const char* kCustSums =
    "select distinct tplant,cust,sum(sqty) as sqty,sum(t4qty) as t4qty,sum(diff) as diff,sum(spqty) as spqty,"
    "sum(writeoff) as writeoff,sum(lstqty) as lstqty,sum(hqty) as hqty,sum(swing) as swing,sum(ttl) as ttl,"
    "sum(post_c) as post_c from tbl_kesto_past where tm=:x1 ";
// Starts without a space, so whatever is put before it must end with one. The sort order matches
// the grouping and brings the customers of one plant together.
inline constexpr const char* kCustSumsTail = "group by tplant,cust order by tplant,cust";
// Runs as it stands, but the space at the end leaves room for a further condition or an order by.
// Without an order by the row order is undefined.
inline constexpr const char* kPastRows = "select * from tbl_kesto_past where tm=:x1 ";
// A grade that has no rows is absent from the result instead of being counted as 0. The table
// entry custGrades is the same count without the test on seq, so its numbers can be higher.
inline constexpr const char* kGradeCounts =
    "select distinct grd,count(*) as cnt from tbl_kesto_past where tm=:x1 and cust=:x2 and seq is not null group by grd";
// The same count over the customers together. It needs the same seq condition as kGradeCounts,
// otherwise the customers' counts would no longer add up to the plant's.
inline constexpr const char* kPlantGradeCounts =
    "select distinct grd,count(*) as cnt from tbl_kesto_past where tm=:x1 and seq is not null group by grd";
// Year goes before week so that a period crossing the year end stays in order: week 52 of one year
// comes before week 1 of the next.
inline constexpr const char* kDiffRows = "select * from tbl_kesto_diff02 where tm=:x1 order by yr,wk";
// Read with the same tm as kDiffRows, so that the titles and the rows belong to the same set.
inline constexpr const char* kDiffTitles = "select * from tbl_kesto_diff01 where tm=:x1";
// There is no order by, so a reader must look up the row it needs and not count on a position.
inline constexpr const char* kGradeRows = "select * from tbl_kesto_custgrd where tm=:x1";
// A sum without group by returns one row even when nothing matches; x1 and x2 are then null. Test
// the values for null, because the result itself is not empty.
inline constexpr const char* kCustRounds =
    "select sum(oround) as x1,sum(oscore) as x2 from tbl_kesto_custgrd where tm=:x1 and ocust=:x2";
// As kCustRounds without the customer condition, including the single row of nulls when tm has no
// rows.
inline constexpr const char* kAllRounds = "select sum(oround) as x1,sum(oscore) as x2 from tbl_kesto_custgrd where tm=:x1";
// A stored procedure read like a table. Its arguments go by position, so :x1 to :x6 must be bound
// in the procedure's own order.
inline constexpr const char* kEqty = "select * from sp_kesto_past_eqty(:x1,:x2,:x3,:x4,:x5,:x6)";
// Takes the same number of parameters as kEqty, so a caller can choose between the two texts and
// keep one list of bindings.
inline constexpr const char* kEqtyN = "select * from sp_kesto_past_eqty_n(:x1,:x2,:x3,:x4,:x5,:x6)";
// The sort keeps rows that differ only in psiz next to each other, then colours within a style,
// styles within a project and so on outwards. Code that breaks on a leading part of this list
// depends on the order.
inline constexpr const char* kDetails =
    "select * from sp_v_kesto_details(:x1,:x2,:x3,:x4,:x5) order by tplant,ptyp,kesto,j_no,cstyle,acol,psiz";
// Sorted by plant, customer and product, so that a reader can detect each change of plant or
// customer by comparing a row with the one before it.
inline constexpr const char* kCostRows =
    "select * from tbl_kesto_logisticcost_tmp0 where tm=:x1 order by tplant,cust,flag60";
// One customer's share of kCostRows with the same columns and order, so both results can be read
// by the same code.
inline constexpr const char* kCostCustRows =
    "select * from tbl_kesto_logisticcost_tmp0 where tm=:x1 and cust=:x2 order by tplant,cust,flag60";
// The customer is matched on the first four characters of cust, so :x2 must be a four-character
// code; a longer one finds nothing. Several cust values may share these four characters, and then
// more than one row comes back.
inline constexpr const char* kBudget =
    "select defshpm,budge,budge1,budge2,budge3,b0,b1,b2,b3 from cust_logistic_budget where tplant=:x1 and "
    "substr(cust,1,4)=:x2 and prod=:x3";
// Combinations shipped by their default mode. Together with kRegionChanged it splits the rows by
// comparing shpm with dshpm; a row where either is null satisfies neither test and appears in
// neither list.
inline constexpr const char* kRegionDefault =
    "select distinct tm,cust,flag60,cust1 from tbl_kesto_logisticcost_tmp2 where tm=:x1 and shpm=dshpm order by "
    "cust1,cust,flag60";
// shpm is selected here as well, so a customer and product shipped by two modes other than the
// default gives two rows, one for each mode.
inline constexpr const char* kRegionChanged =
    "select distinct tm,cust,flag60,shpm,cust1 from tbl_kesto_logisticcost_tmp2 where tm=:x1 and shpm<>dshpm order by "
    "cust1,cust,flag60";
// %1 takes a whole condition, such as the shpm=dshpm given in the table. The average is weighted
// by quantity: costs of 300 and 100 on 100 pieces each give 400/200 = 2. With no matching rows or
// a zero quantity x1 is null, and one row is still returned.
inline constexpr const char* kRegionAverage =
    "select sum(fobcost)/nullif(sum(t4qty),0) as x1,sum(t4qty) as x2 from tbl_kesto_logisticcost_tmp2 where tm=:x1 and "
    "cust=:x2 and flag60=:x3 and %1 and tplant in ('SL','GG','CL','RX')";
// %1 takes the ship mode condition as in kRegionAverage. %2 follows the word tplant and takes the
// rest of that test, for example not in ('SL'). The result has one row per plant, and a plant
// without matching rows is absent.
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
    {"departure", "select ondt from tbl_kesto_pack where seq=:x1 and seq1=:x2"},
    {"soDateOfColour", "select min(a.ddt) as ondt from tbl_erpsop a,tbl_erpcstyle b where a.sopno=b.sopno "
     "and a.ordline=b.ordline and a.j_no=:x1 and b.cstyle=:x2"},
    {"soDateOfStyle", "select min(ddt) as ondt from tbl_erpsop where j_no=:x1 and artno=:x2"},
    {"airClaimOfManifest", "select factory_actcost,supplier_actcost,buyer_actcost,sl02,kb02,fj02 from "
     "tbl_kesto_airsummary where tm=:x1 and seq=:x2 and seq1=:x3"},
    {"airClaims", "select distinct seq,seq1,factory_actcost,supplier_actcost,buyer_actcost,sl02,fj02,kb02 from tbl_kesto_airsummary "
     "where tm=:x1"},
    {"exportAdvice", "select distinct a.kesto as \"Kesto Ref #\",b.exfty as \"Ex-fty Date\",a.inv as \"Quorin Invoice Nr.\",a.sopno as "
     "\"SO #\",a.j_no as \"Project #\",a.j2_job as \"WO #\",c.artno as \"Quorin Style\",a.acol as \"Clr Code\",a.t4qty as "
     "\"Shipped Qty\",a.hsname as \"Name of Product\",a.curn40 as \"Currency\",a.uprc55 as \"Unit Price\",a.tprc as "
     "\"Total Value (HKD)\" from tbl_kesto_shpadvice2 a,tbl_kesto_shpadvice1 b,tblshedule c where a.tplant=b.tplant and "
     "a.shpno=b.shpno and a.j2_job=c.j2_job and a.acol=c.acol and a.tplant=:x3 and b.exfty>=:x1 and b.exfty<=:x2"},
    {"custGrades", "select distinct grd,count(*) as cnt from tbl_kesto_past where tm=:x1 and cust=:x2 group by grd"},
    {"firstExfty", "select min(exfty) as d1 from tbl_kesto_m where f_year(exfty)=:x1 and wk>=:x2 and tplant=:x3"},
    {"lastExfty", "select max(exfty) as d1 from tbl_kesto_m where f_year(exfty)=:x1 and wk<=:x2 and tplant=:x3"},
    {"releasedWriteoff", "select sum(a.hqty) as r1 from tbl_kesto_writeoff a,tbl_kesto_m b where a.seq=b.seq "
     "and b.tplant=:x3 and b.exfty>=:x1 and b.exfty<=:x2 and a.h_ysw=1"},
    // The customer's condition ("and cust=:x2 ") or nothing.
    {"airByMonth",
     "select distinct tm,mth,cust,sum(ttlcost) as ttlcost,sum(bcost) as bcost from tbl_kesto_airsummary where tm=:x1 %1"
     "group by tm,mth,cust order by mth,cust",
     SqlText::Db::Scheduling, "and cust=:x2 "},
    {"airByCust",
     "select distinct tm,cust,sum(ttlcost) as ttlcost,sum(bcost) as bcost from tbl_kesto_airsummary where tm=:x1 %1"
     "group by tm,cust order by cust",
     SqlText::Db::Scheduling, "and cust=:x2 "},
    {"airByReason",
     "select distinct tm,rcode,sum(ttlcost) as ttlcost,sum(bcost) as bcost from tbl_kesto_airsummary where tm=:x1 %1"
     "group by tm,rcode order by rcode",
     SqlText::Db::Scheduling, "and cust=:x2 "},
    {"airReasons", "select distinct rcode,rdesc from tbl_kesto_airsummary where tm=:x1 %1order by rcode",
     SqlText::Db::Scheduling, "and cust=:x2 "},
    {"airRows", "select * from tbl_kesto_airsummary where tm=:x1 %1order by cust,kesto,seq,afrno,seq1,cstyle,j_no",
     SqlText::Db::Scheduling, "and cust=:x2 "},
    {"logisticCost", "select * from tbl_kesto_logisticcost"},
    {"logInfoRows", "select * from tbl_kesto_log_info where tm=:x1 order by kesto,seq1,j_no,custpo"},
    {"logInfoRowsOfPacking",
     "select * from tbl_kesto_log_info where tm=:x1 and pkm=:x2 order by kesto,seq1,j_no,custpo"},
    {"logisticBudget", "select prod,defshpm,budge,b0,budge+b0 as tbudget,budge1,b1,budge1+b1 as tbudget1,budge2,b2,"
     "budge2+b2 as tbudget2,budge3,b3,budge3+b3 as tbudget3 from cust_logistic_budget where "
     "tplant=:x1 and substr(cust,1,4)=:x2 order by prod"},
    {"logCostRows", "select * from sp_kesto_genlogistic_cost(:x1,:x2,:x3,:x4,:x5,:x6,:x7)"},
    // The packing condition (" and pkm=:x11") or nothing.
    {"logSumByCategory", "select distinct flag6,sum(t4qty) as t4qty,sum(box) as box,sum(wght) as wght,sum(cbm) as cbm,pkm "
     "from tbl_kesto_log_info_sum where tm=:x10%1 group by flag6,pkm order by flag6,pkm desc", SqlText::Db::Scheduling,
     " and pkm=:x11"},
    {"logSumByBrandCategory", "select distinct sdiv35,flag6,sum(t4qty) as t4qty,sum(box) as box,sum(wght) as wght,sum(cbm) as cbm,"
     "pkm from tbl_kesto_log_info_sum where tm=:x10%1 group by sdiv35,flag6,pkm order by sdiv35,flag6,pkm desc",
     SqlText::Db::Scheduling, " and pkm=:x11"},
    {"logSumByProduct", "select distinct flag60,sum(t4qty) as t4qty,sum(box) as box,sum(wght) as wght,sum(cbm) as cbm,pkm "
     "from tbl_kesto_log_info_sum where tm=:x10%1 group by flag60,pkm order by flag60,pkm desc", SqlText::Db::Scheduling,
     " and pkm=:x11"},
    {"logSumByBrandProduct", "select distinct sdiv35,flag60,sum(t4qty) as t4qty,sum(box) as box,sum(wght) as wght,sum(cbm) as cbm,"
     "pkm from tbl_kesto_log_info_sum where tm=:x10%1 group by sdiv35,flag60,pkm order by sdiv35,flag60,pkm desc",
     SqlText::Db::Scheduling, " and pkm=:x11"},
    // The grouping column.
    {"logCostGrouped",
     "select distinct %1 as flag6,shpm,pkm,curr,sum(acost*box)/nullif(sum(box),0) as acost,sum(bcost*box)/nullif(sum(box),0) as bcost,"
     "sum(ocost*box)/nullif(sum(box),0) as ocost,sum(t4qty) as t4qty,sum(box) as box,sum(wght) as wght,sum(cbm) as cbm,"
     "sum(acost1*t4qty)/nullif(sum(t4qty),0) as acost1,sum(bcost1*t4qty)/nullif(sum(t4qty),0) as bcost1,"
     "sum(ocost1*t4qty)/nullif(sum(t4qty),0) as ocost1 from sp_kesto_genlogistic_cost(:x1,:x2,:x3,:x4,:x5,:x6,:x7) group by %1,shpm,pkm,curr",
     SqlText::Db::Scheduling, "flag6"},
    {"logCostTotals",
     "select sum(acost*box)/nullif(sum(box),0) as acost,sum(bcost*box)/nullif(sum(box),0) as bcost,sum(ocost*box)/nullif(sum(box),0) as ocost,"
     "sum(t4qty) as t4qty,sum(box) as box,sum(acost1*t4qty)/nullif(sum(t4qty),0) as acost1,"
     "sum(bcost1*t4qty)/nullif(sum(t4qty),0) as bcost1,sum(ocost1*t4qty)/nullif(sum(t4qty),0) as ocost1 from sp_kesto_genlogistic_cost(:x1,:x2,:x3,:x4,:x5,:x6,:x7)"},
    {"logCostOfProductAir",
     "select sum(acost*box)/nullif(sum(box),0) as acost,sum(bcost*box)/nullif(sum(box),0) as bcost,sum(t4qty) as t4qty,"
     "sum(box) as box,sum(acost1*t4qty)/nullif(sum(t4qty),0) as acost1,sum(bcost1*t4qty)/nullif(sum(t4qty),0) as bcost1,"
     "sum(ocost1*t4qty)/nullif(sum(t4qty),0) as ocost1,sum(acost2*t4qty)/nullif(sum(t4qty),0) as acost2,"
     "sum(bcost2*t4qty)/nullif(sum(t4qty),0) as bcost2,sum(tcost)/nullif(sum(t4qty),0) as tcost from sp_kesto_genlogistic_cost(:x1,:x2,:x3,:x4,:x5,:x6,:x7) where flag60=:x8 and acost>0"},
    {"logCostOfProductSea",
     "select sum(acost*box)/nullif(sum(box),0) as acost,sum(bcost*box)/nullif(sum(box),0) as bcost,sum(t4qty) as t4qty,"
     "sum(box) as box,sum(acost1*t4qty)/nullif(sum(t4qty),0) as acost1,sum(bcost1*t4qty)/nullif(sum(t4qty),0) as bcost1,"
     "sum(ocost1*t4qty)/nullif(sum(t4qty),0) as ocost1,sum(acost2*t4qty)/nullif(sum(t4qty),0) as acost2,"
     "sum(bcost2*t4qty)/nullif(sum(t4qty),0) as bcost2,sum(tcost)/nullif(sum(t4qty),0) as tcost from sp_kesto_genlogistic_cost(:x1,:x2,:x3,:x4,:x5,:x6,:x7) where flag60=:x8 and bcost>0"},
    {"logCostPerPiece", "select sum(tcost)/nullif(sum(t4qty),0) as tcost from sp_kesto_genlogistic_cost(:x1,:x2,:x3,:x4,:x5,:x6,:x7) where flag60=:x8"},
};
// Being consteval, the lookup runs while compiling, so the name has to be a constant such as
// sql("budget"); a name put together at run time does not compile. The reference returned points
// into the static table and stays valid for the whole run.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }

} // namespace pastperf_sql
