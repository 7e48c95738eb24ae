/*
 * Keeps the SQL of the SAH prints in one table and hands it out by name. Callers pass the result
 * of sql() to OpenWith or ExecuteWith with a list of values, the first for x1, the second for x2
 * and so on. The entries work in sequence: an "execute procedure" entry prepares the work tables,
 * then the select entries read lines, summaries and averages from them. A changed parameter order
 * or column alias must therefore be matched in the calling forms and reports.
 */
#pragma once
// SQL texts of the style SAH family: the style list, the production-people,
// sales-people and change-tracking reports, and the profile's style report.
#include "platform/data/sqltext.h"

namespace sah_sql {
// Averages are weighted by quantity: sah0 of 2 for qty1 100 and 4 for qty1 300 give (200 + 1200) /
// 400 = 3.5. Some columns are weighted by qty1, others by qty2. The aliases x1 to x24 belong to
// their statement: x17 is eff0 by qty2 in wave but pgsd by qty1 in salesWave. Both read the whole
// work table without a filter, so they describe its present contents. trackingStyle and
// trackingOlderStyle leave out rows whose qty2 is not above zero, whereas the run totals keep
// them, so style sums need not add up to the run's.
inline constexpr SqlText texts[] = {
    // Tfrmcuststyleshv: the style list
    {"styleList", "select * from temp_prjbd_rpt1_style where cust=:x1"},
    {"styleMaxSeq", "select max(seq) as seq from temp_prjbd_rpt1_style"},
    {"styleRow", "select seq from temp_prjbd_rpt1_style where seq=:x1"},
    {"qnCstyle", "select cstyle from tblshedule where artno=:x1"},
    {"styleDeleteAll", "delete from temp_prjbd_rpt1_style where cust=:x1"},
    {"listedPlants", "select cust from temp_prjbd_style1 where tplant=:x1 and cust=:x2"},
    // Runs that fill the work tables (first date, last date, factory, customer)
    {"runListed", "execute procedure SP_GENTEMPPRJBD_RPT_STYLE_SPE_GSD(:x1,:x2,:x3,:x4)"},
    {"runAll", "execute procedure SP_GENTEMPPRJBD_RPT_STYLE(:x1,:x2,:x3,:x4)"},
    {"runSalesListed", "execute procedure SP_GENTEMPPRJBD_RPT_STYLE_1_SPE_GSD(:x1,:x2,:x3,:x4)"},
    {"runSalesAll", "execute procedure SP_GENTEMPPRJBD_RPT_STYLE_BYCUST(:x1,:x2,:x3,:x4)"},
    // Customer before factory in this one.
    {"runSku", "execute procedure sp_tempprjbd_style(:x1,:x2,:x3,:x4)"},
    {"skuSummary", "select * from tbl_tempprjbd_clr order by flag,seq"},
    // Summaries
    {"byBrand", "select * from SP_GENTEMPPRJBD_RPT_2(:x1,:x2,:x3,:x4) order by cust,flag6,lst2,lst2d"},
    {"profileByBrand", "select * from SP_GENTEMPPRJBD_RPT_2(:x1,:x2,:x3,:x4)"},
    {"byCust", "select * from SP_GENTEMPPRJBD_RPT_4(:x1,:x2,:x3,:x4)"},
    {"byCode", "select * from SP_GENTEMPPRJBD_RPT_3(:x1,:x2,:x3,:x4)"},
    {"byCat", "select * from SP_GENTEMPPRJBD_RPT_1(:x1,:x2,:x3,:x4)"},
    {"salesByBrand", "select * from SP_GENTEMPPRJBD_RPT_2_1(:x1,:x2,:x3,:x4) order by cust,flag6,lst2,lst2d"},
    {"salesByCust", "select * from SP_GENTEMPPRJBD_RPT_4_1(:x1,:x2,:x3,:x4)"},
    {"salesByCode", "select * from SP_GENTEMPPRJBD_RPT_3_1(:x1,:x2,:x3,:x4)"},
    {"salesByCat", "select * from SP_GENTEMPPRJBD_RPT_1_1(:x1,:x2,:x3,:x4)"},
    {"salesByCat01", "select * from SP_GENTEMPPRJBD_RPT_1_01(:x1,:x2,:x3,:x4)"},
    {"salesLines", "select * from SP_GENTEMPPRJBD_RPT_0_1(:x1,:x2,:x3,:x4)"},
    // Style lines of the customer and factory ("All" without one)
    {"styleLines", "select * from TEMP_PRJBD_RPT1 where cust=:x1 and tplant=:x2 order by cust,pstl52,ptyp,lst2,lst2d,flag6"},
    {"profileLines", "select * from TEMP_PRJBD_RPT1 where cust=:x1 and tplant=:x2 order by cust,ptyp,lst2,flag6"},
    // Key size of a line
    {"keySizeStyle", "select * from sp_tempprj_shv_style(:x1,:x2,:x3,:x4,:x5,:x6,:x7)"},
    {"keySize", "select * from sp_tempprj_shv(:x1,:x2,:x3,:x4,:x5,:x6)"},
    // The weighted-average line over the work table (a zero quantity sum
    // gives an empty average rather than a division error)
    {"wave", "select sum(sah0*qty1)/nullif(sum(qty1),0) as x1,sum(lb3wf*qty1)/nullif(sum(qty1),0) as x2,sum(lbu*qty1)/nullif(sum(qty1),0) as x3,"
             "sum(sah1*qty1)/nullif(sum(qty1),0) as x4,sum(sah4*qty1)/nullif(sum(qty1),0) as x5,sum(lb4wf*qty1)/nullif(sum(qty1),0) as x6,"
             "sum(lflag*qty1)/nullif(sum(qty1),0) as x7,sum(lb4shv*qty2)/nullif(sum(qty2),0) as x8,sum(sah2*qty1)/nullif(sum(qty1),0) as x9,"
             "sum(lb5wf*qty1)/nullif(sum(qty1),0) as x10,sum(lb5shv*qty2)/nullif(sum(qty2),0) as x11,sum(sah3*qty1)/nullif(sum(qty1),0) as x12,"
             "sum(lb6wf*qty1)/nullif(sum(qty1),0) as x13,sum(lb6shv*qty2)/nullif(sum(qty2),0) as x14,sum(eff2*qty2)/nullif(sum(qty2),0) as x15,"
             "sum(eff4*qty2)/nullif(sum(qty2),0) as x16,sum(eff0*qty2)/nullif(sum(qty2),0) as x17,sum(eff1*qty2)/nullif(sum(qty2),0) as x18,"
             "sum(lb65*qty1)/nullif(sum(qty1),0) as x19,sum(lb43*qty1)/nullif(sum(qty1),0) as x20,sum(lb53*qty1)/nullif(sum(qty1),0) as x21,"
             "sum(eff3*qty2)/nullif(sum(qty2),0) as x22,sum(diff*qty1)/nullif(sum(qty1),0) as x23,sum(gsd*qty1)/nullif(sum(qty1),0) as x24 "
             "from temp_prjbd_rpt1"},
    {"salesWave", "select sum(sah0*qty1)/nullif(sum(qty1),0) as x1,sum(lb3wf*qty1)/nullif(sum(qty1),0) as x2,sum(lbu*qty1)/nullif(sum(qty1),0) as x3,"
                  "sum(sah1*qty1)/nullif(sum(qty1),0) as x4,sum(sah4*qty1)/nullif(sum(qty1),0) as x5,sum((lb4wf-lb3wf)*qty1)/nullif(sum(qty1),0) as x6,"
                  "sum(lflag*qty1)/nullif(sum(qty1),0) as x7,sum(lb4shv*qty2)/nullif(sum(qty2),0) as x8,sum(sah2*qty1)/nullif(sum(qty1),0) as x9,"
                  "sum(lb5wf*qty1)/nullif(sum(qty1),0) as x10,sum(lb5shv*qty2)/nullif(sum(qty2),0) as x11,sum(sah3*qty1)/nullif(sum(qty1),0) as x12,"
                  "sum(lb6wf*qty1)/nullif(sum(qty1),0) as x13,sum(lb6shv*qty2)/nullif(sum(qty2),0) as x14,sum(eff2*qty2)/nullif(sum(qty2),0) as x15,"
                  "sum(eff4*qty2)/nullif(sum(qty2),0) as x16,sum(pgsd*qty1)/nullif(sum(qty1),0) as x17,sum(eff1*qty2)/nullif(sum(qty2),0) as x18,"
                  "sum(lb65*qty1)/nullif(sum(qty1),0) as x19,sum(lb43*qty1)/nullif(sum(qty1),0) as x20,sum(lb53*qty1)/nullif(sum(qty1),0) as x21,"
                  "sum(eff3*qty2)/nullif(sum(qty2),0) as x22,sum(diff*qty1)/nullif(sum(qty1),0) as x23,sum(gsd*qty1)/nullif(sum(qty1),0) as x24 "
                  "from temp_prjbd_rpt1"},
    // Every customer's sales figures (first date, last date, plant)
    {"runSalesSummary", "execute procedure SP_GENTEMPPRJBD_RPT_STYLE_SUMMARY(:x1,:x2,:x3)"},
    {"salesSummaryByCode", "select * from SP_GENTEMPPRJBD_RPT_3_1_SUMMARY_1(:x1,:x2,:x3)"},
    {"salesSummaryTotal", "select * from SP_GENTEMPPRJBD_RPT_3_1_SUMMARY_2(:x1,:x2,:x3)"},
    {"salesSummaryLines", "select * from SP_GENTEMPPRJBD_RPT_3_1_SUMMARY(:x1,:x2,:x3)"},
    // Change tracking
    {"runTracking", "Execute PROCEDURE SP_GEN_TEMPPRJBDTRACKING_GSD(:x1,:x2,:x3,:x4,:x5)"},
    {"trackingRows", "select * from temp_prjbd_tracking where tm=:x1 order by seq,cls2,cls1,brand"},
    {"trackingOlder", "select * from temp_prjbd_tracking where tm=:x1 and fdt3 is not null"},
    {"trackingStyle",
     "select sum(gsd*qty1)/nullif(sum(qty1),0) as gsd,sum(lb1*qty1)/nullif(sum(qty1),0) as lb1,sum(lb3*qty1)/nullif(sum(qty1),0) as lb3,"
     "sum(lb6*qty2)/nullif(sum(qty2),0) as lb6,sum(eff*qty2)/nullif(sum(qty2),0) as eff,sum(qty1) as x1,sum(qty2) as x2,"
     "sum(fqty11+fqty21) as x3,sum(fqty12+fqty22) as x4,sum(fgsd1*qty1)/nullif(sum(qty1),0) as x5,"
     "sum(flb11*qty1)/nullif(sum(qty1),0) as x6,sum(flb31*qty1)/nullif(sum(qty1),0) as x7,sum(flb61*qty2)/nullif(sum(qty2),0) as x8,"
     "sum(feff1*qty2)/nullif(sum(qty2),0) as x9,sum(fgsd2*qty1)/nullif(sum(qty1),0) as x10,sum(flb12*qty1)/nullif(sum(qty1),0) as x11,"
     "sum(flb32*qty1)/nullif(sum(qty1),0) as x12,sum(flb62*qty2)/nullif(sum(qty2),0) as x13,sum(feff2*qty2)/nullif(sum(qty2),0) as x14,"
     "sum(wf*qty1)/nullif(sum(qty1),0) as x15 from temp_prjbd_tracking where tm=:x1 and seq=:x2 and qty2>0"},
    {"trackingRun",
     "select sum(gsd*qty1)/nullif(sum(qty1),0) as gsd,sum(lb1*qty1)/nullif(sum(qty1),0) as lb1,sum(lb3*qty1)/nullif(sum(qty1),0) as lb3,"
     "sum(lb6*qty2)/nullif(sum(qty2),0) as lb6,sum(eff*qty2)/nullif(sum(qty2),0) as eff,sum(qty1) as x1,sum(qty2) as x2,"
     "sum(fqty11+fqty21) as x3,sum(fqty12+fqty22) as x4 from temp_prjbd_tracking where tm=:x1"},
    {"trackingOlderStyle",
     "select sum(gsd*qty1)/nullif(sum(qty1),0) as gsd,sum(lb1*qty1)/nullif(sum(qty1),0) as lb1,sum(lb3*qty1)/nullif(sum(qty1),0) as lb3,"
     "sum(lb6*qty2)/nullif(sum(qty2),0) as lb6,sum(eff*qty2)/nullif(sum(qty2),0) as eff,sum(fgsd3*qty1)/nullif(sum(qty1),0) as x5,"
     "sum(flb13*qty1)/nullif(sum(qty1),0) as x6,sum(flb33*qty1)/nullif(sum(qty1),0) as x7,sum(flb63*qty2)/nullif(sum(qty2),0) as x8,"
     "sum(feff3*qty2)/nullif(sum(qty2),0) as x9,sum(wf*qty1)/nullif(sum(qty1),0) as x10 from temp_prjbd_tracking where tm=:x1 and seq=:x2 "
     "and qty2>0"},
    {"trackingOlderRun",
     "select sum(gsd*qty1)/nullif(sum(qty1),0) as gsd,sum(lb1*qty1)/nullif(sum(qty1),0) as lb1,sum(lb3*qty1)/nullif(sum(qty1),0) as lb3,"
     "sum(lb6*qty2)/nullif(sum(qty2),0) as lb6,sum(eff*qty2)/nullif(sum(qty2),0) as eff from temp_prjbd_tracking where tm=:x1"},
};
// Evaluated by the compiler, so the name must be a constant; a name held in a variable does not
// compile. A choice at run time is made between two finished calls, as SalesPeoplev311Click does
// with runSalesListed and runSalesAll. The returned reference points into the table above, which
// exists for the whole run of the program, so callers may keep it.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace sah_sql
