/*
 * Keeps the SQL texts of several efficiency reports in one compile-time table and finds them by
 * name. Callers pass the found text with a list of values, the first for :x1, the second for :x2
 * and so on. A run starts with a procedure that receives a stamp, and the row selects then pick
 * that run's rows by comparing tm with the same stamp, so the procedure has to come first. The
 * stamp's position varies: it is :x1 in the tbl_gapercent selects, :x3 in compare and :x5 in
 * plantEff and styleEff.
 */
#pragma once
// SQL texts of the GAI % and opt perf analysis, the same-style line
// comparison, the productivity efficiency charts, the factory performance
// matrix and the PLC tracking selection. Typed filters (%1) are bound.
#include "platform/data/sqltext.h"

namespace gapercent_sql {
// Several filters compare text, not numbers: with letters sorting after digits, tplant>'9' takes
// SL but not 5, and pline between '1' and '99' takes 12 but not T3. The workshop list is repeated
// in shopRows and, negated, in four other texts, so a new workshop belongs in all five. In
// pe_tmp_03, seq=-1 marks the target and higher values the groups; peBounds reads both, so the
// axis limits allow for the target. The plantEff averages are weighted by diff: 80 with diff 1 and
// 90 with diff 3 give 350 / 4 = 87.5.
inline constexpr SqlText texts[] = {
    // GAI % and opt perf: x1 stamp, x2/x3 period, x4 factory, x5 workshop, x6 line,
    // x7 project #, x8 product code, x9 range #, x10 finished only
    {"lines", "select distinct pline from tblline where lactive=1%1", SqlText::Db::Scheduling, " and tplant=:x1"},
    {"summary", "execute procedure sp_upd_tblgapercent_1(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8)"},
    {"summaryFty", "execute procedure sp_upd_gapercent_fty(:x1,:x2)"},
    {"gai0", "execute procedure sp_upd_tblgapercent_0(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8)"},
    {"gaiNew1", "execute procedure sp_upd_tblgapercent_new_1(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10)"},
    {"gaiNew2", "execute procedure sp_upd_tblgapercent_new_2(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10)"},
    {"gaiNew10", "execute procedure sp_upd_tblgapercent_new_10(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9)"},
    {"gaiNew20", "execute procedure sp_upd_tblgapercent_new_20(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9)"},
    {"effNew", "execute procedure sp_upd_tblgapercent_new_eff(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10)"},
    {"effNew1", "execute procedure sp_upd_tblgapercent_new_eff_1(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9)"},
    {"ranks", "execute procedure sp_upd_gapercent(:x1)"},
    {"sumProducts", "select * from tbl_gapercent where tm=:x1 and (tshop is null) and (pline is null) and cust='- -' "
                    "and flag60<>'B+K+U' order by flag60,cust,tplant desc"},
    {"sumFactories", "select * from tbl_gapercent where tm=:x1 and (tshop is null) and (pline is null) and cust='- -' "
                     "and flag60='B+K+U' order by flag60,cust,tplant desc"},
    {"sumCustomers", "select * from tbl_gapercent where tm=:x1 and (tshop is null) and (pline is null) and cust<>'- -' "
                     "order by flag60,cust,tplant desc"},
    {"shopRows", "select * from tbl_gapercent where tm=:x1 and tshop in ('3A','3B','3D','3G','4A','4B','4C','4D','KB1A',"
                 "'KB1B','KB1C','KB1D','KB1E','1H') and (pline>='1' and pline<='99') order by cust,flag60,tplant desc,tshop"},
    {"factoryRows", "select * from tbl_gapercent where tm=:x1 and tshop not in ('3A','3B','3D','3G','4A','4B','4C','4D',"
                    "'KB1A','KB1B','KB1C','KB1D','KB1E','1H') and tplant>'9' and (pline>='1' and pline<='99') "
                    "order by cust,flag60,tplant desc"},
    {"productRows", "select * from tbl_gapercent where tm=:x1 and tshop not in ('3A','3B','3D','3G','4A','4B','4C','4D',"
                    "'KB1A','KB1B','KB1C','KB1D','KB1E','1H') and (tplant>='1' and tplant<='9')"},
    {"effProductRows", "select * from tbl_gapercent where tm=:x1 and tshop not in ('3A','3B','3D','3G','4A','4B','4C',"
                       "'4D','KB1A','KB1B','KB1C','KB1D','KB1E','1H') and flag60>'9' and (tplant>='1' and tplant<='9') "
                       "order by cust,flag60"},
    {"effTotalRows", "select * from tbl_gapercent where tm=:x1 and tshop not in ('3A','3B','3D','3G','4A','4B','4C','4D',"
                     "'KB1A','KB1B','KB1C','KB1D','KB1E','1H') and (flag60>='1' and flag60<='9')"},
    {"lineRows", "select * from tbl_gapercent where tm=:x1 and tshop>'' and pline>'T' "
                 "order by cust,flag60,tplant desc,tshop,pline"},

    // same styles against the factory group: x1/x2 period, x3 stamp, x4 customer group, x5 style
    {"custGroups", "select distinct pgrp from cust_exfty where act=1"},
    {"styles", "select distinct cstyle from slkbfjcstyle_tlist"},
    {"custStyles", "select distinct cstyle from slkbfjcstyle_tlist where cust=:x1"},
    {"compare", "execute procedure sp_lineopt_comparison(:x1,:x2,:x3)"},
    {"compare1", "execute procedure sp_lineopt_comparison_1(:x1,:x2,:x3,:x4,:x5)"},
    {"compareRows", "select * from v_slkbfj where tm=:x1 order by cust,cstyle,tplant desc,pline"},
    {"plantEff", "select sum(eff1*diff)/sum(diff) as x1,sum(eff2*diff)/sum(diff) as x2 from v_slkbfj where flag6=:x1 "
                 "and cust=:x2 and cstyle=:x3 and tplant=:x4 and tm=:x5"},
    {"styleEff", "select tplant,sum(eff1*diff)/sum(diff) as x1,sum(eff2*diff)/sum(diff) as x2 from v_slkbfj "
                 "where flag6=:x1 and cust=:x2 and cstyle=:x3 and tm=:x5 group by tplant"},

    // productivity efficiency: x1 stamp, x2 factory, x3 workshop, x4/x5 period, x6 kind
    {"activeShops", "select distinct tshop from tblline where lactive=1 and tshop is not null"},
    {"openCustomers", "select distinct substr(j_no,1,4) as cust from tblshedule where yzh=0"},
    {"pechart", "execute procedure sp_gen_pechart_new(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"peBounds", "select min(pe) as x1,max(pe) as x2 from pe_tmp_03 where tm=:x1"},
    {"peLines", "select * from pe_tmp_03 where tm=:x1 and seq>-1 and tshop<>:x2 order by seq,tshop"},
    {"peShops", "select * from pe_tmp_03 where tm=:x1 and seq>-1 and substr(tshop,1,3)<>:x2 order by seq,tshop"},
    {"peGroups", "select * from pe_tmp_03 where tm=:x1 and seq>-1 order by seq,tshop"},
    {"peTarget", "select * from pe_tmp_03 where tm=:x1 and seq=-1"},
    {"peTable", "select * from pe_tmp_04 where tm=:x1 and seq>-1 order by seq,tshop"},
    {"peLabels", "select distinct dt1,min(seq) as sq from pe_tmp_03 where tm=:x1 group by dt1 order by sq,dt1"},

    // factory performance: x1 stamp, x2/x3 range, x4 customer, x5 workshop
    {"lineShops", "select distinct tshop from tblline where tshop>'' and pline>''"},
    {"effcupe", "execute procedure sp_effcupe(:x1,:x2,:x3,:x4,:x5)"},
    {"factoryPerformance", "execute procedure SP_FACTORY_PERFORMANCE(:x1,:x2,:x3,:x4,:x5)"},
    {"matrixRows", "select * from tmp_factory_performance where tm=:x1 order by tplant,seq"},
    {"shopMatrixRows", "select * from tmp_effcupe where tm=:x1 order by seq"},

    // PLC setup change tracking
    {"allCustGroups", "select distinct pgrp from cust_exfty"},
    {"plantShops", "select distinct tshop from tblline where lactive=1 and tplant=:x1 and tshop>='3A' and tshop<='KB2'"},
};
// Being consteval, this runs while compiling, so the name must be a constant and a lookup that
// fails stops the build instead of a report. A name chosen at run time cannot be passed; code that
// has to choose, as printRun does between effNew and effNew1, writes a separate call for each
// name. The result refers to an entry of texts, which lives as long as the program, so callers may
// hold on to it.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace gapercent_sql
