#pragma once
// SQL texts of the all-customer SAH summaries: the "SAH" print of the Customer
// Profile and the "SAH + GAI%" print of Tfrmshvplusgai.
#include "platform/data/sqltext.h"

namespace sahsummary_sql {

#define SAHSUMMARY_WAVE                                                                                               \
    "sum(sah0*qty2)/nullif(sum(qty2),0) as s0,sum(sah1*qty2)/nullif(sum(qty2),0) as s1,"                            \
    "sum(sah2*qty2)/nullif(sum(qty2),0) as s2,sum(sah3*qty2)/nullif(sum(qty2),0) as s3,"                            \
    "sum(sah4*qty2)/nullif(sum(qty2),0) as s4,sum(eff3*qty2)/nullif(sum(qty2),0) as e3,"                            \
    "sum(pqty) as x1,sum(aqty) as x2,sum(tqty) as x3 "
#define SAHSUMMARY_CONSOLIDATED                                                                                       \
    "from temp_prjbd_summary a where exists (select cust from temp_prjbd_summary b where tplant='All' "               \
    "and a.cust=b.cust and a.flag6=b.flag6)"

inline constexpr SqlText texts[] = {
    // Runs (first date, last date, plant)
    {"run", "Execute PROCEDURE SP_GENTEMPPRJBD_SUMMARY(:x1,:x2,:x3)"},
    {"runRanks", "Execute PROCEDURE SP_GENTEMPPRJBD_SUMMARY_RK(:x1,:x2,:x3)"},
    // The listing (plant rows) and the consolidated rows, all plants or one
    {"rows", "select * from temp_prjbd_summary where tplant<>'All' order by flag6,cusn40,tplant desc"},
    {"rowsPlant", "select * from temp_prjbd_summary where tplant<>'All' and tplant=:x1 order by flag6,cusn40,tplant desc"},
    {"consolidated", "select * " SAHSUMMARY_CONSOLIDATED " order by flag6,cusn40,tplant desc"},
    {"consolidatedPlant", "select * " SAHSUMMARY_CONSOLIDATED " and tplant=:x1 order by flag6,cusn40,tplant desc"},
    {"consolidatedTotals", "select sum(qty1) as q1,sum(qty2) as q2 " SAHSUMMARY_CONSOLIDATED},
    // Weighted averages of a product code (a zero sewn total gives nulls)
    {"codeFooter", "select " SAHSUMMARY_WAVE "from temp_prjbd_summary where flag6=:x1"},
    {"codeFooterPlant", "select " SAHSUMMARY_WAVE "from temp_prjbd_summary where flag6=:x1 and tplant=:x2"},
    {"codeFooterAll", "select sum(qty1) as q1,sum(qty2) as q2," SAHSUMMARY_WAVE
                      "from temp_prjbd_summary where flag6=:x1 and tplant='All'"},
    // The label grid of the consolidated page
    {"gaiByCode", "select tplant,flag60,sum(pqty) as x1,sum(aqty) as x2,sum(diff) as x3 from v_ga_percent "
                  "where dt>=:x1 and dt<=:x2 and cust not in ('ESSE') group by tplant,flag60"},
    {"gaiByPlant", "select tplant,sum(pqty) as x1,sum(aqty) as x2,sum(diff) as x3 from v_ga_percent "
                   "where dt>=:x1 and dt<=:x2 and cust not in ('ESSE') group by tplant"},
    {"shvByCode", "select tplant,flag6,sum(qty1) as q1,sum(qty2) as q2,sum(q1p) as p1,sum(q2p) as p2," SAHSUMMARY_WAVE
                  "from temp_prjbd_summary where tplant<>'All' group by tplant,flag6"},
    {"shvByPlant", "select tplant,sum(qty1) as q1,sum(qty2) as q2,sum(q1p) as p1,sum(q2p) as p2," SAHSUMMARY_WAVE
                   "from temp_prjbd_summary where tplant<>'All' group by tplant"},
};

#undef SAHSUMMARY_WAVE
#undef SAHSUMMARY_CONSOLIDATED

consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace sahsummary_sql
