#pragma once
// SQL texts of the efficiency and on-hold analysis charts.
#include "platform/data/sqltext.h"

namespace anachart_sql {
inline constexpr SqlText texts[] = {
    // Line Eff% by Ws
    {"leffWs", "execute procedure sp_analysis_temp1_1(:x1,:x2,:x3,:x4)"},
    {"leffWsLines", "execute procedure sp_analysis_temp1_1_ws(:x1,:x2,:x3,:x4)"},
    {"leffRows", "select * from analysis_tmp1 where tm=:x1 order by seq"},
    {"leffGrid", "select distinct cust,def,act,diff from analysis_tmp1 where tm=:x1"},
    // Line Eff% by Customers
    {"leffCust", "execute procedure sp_analysis_temp1_2(:x1,:x2,:x3,:x4)"},
    {"leffCustRows", "select * from analysis_tmp1 where tm=:x1 order by seq,typ"},
    {"leffCustGrid", "select distinct seq,cust,def,act,diff from analysis_tmp1 where tm=:x1 order by seq"},
    // Opt Perf Eff, CU and PE by Ws
    {"prodWs", "execute procedure sp_analysis_temp3(:x1,:x2,:x3,:x4)"},
    {"prodWsLines", "execute procedure sp_analysis_temp3_ws0(:x1,:x2,:x3,:x4)"},
    {"prodRows", "select * from analysis_tmp3 where tm=:x1 order by seq"},
    {"prodGrid", "select distinct seq,ws,typ,eff from analysis_tmp3 where tm=:x1 order by seq"},
    // Productivity Eff% by Factory
    {"prodFty", "execute procedure sp_analysis_temp3_fty(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"prodFtyRows", "select * from analysis_tmp3_fty where tm=:x1 order by seq"},
    // Production Eff% by Ws
    {"prodcWs", "execute procedure sp_analysis_temp3_ws(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"prodcWsLines", "execute procedure sp_analysis_temp3_ws_ws(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"prodcRows", "select * from analysis_tmp3_ws_01 where tm=:x1 order by yr,mn"},
    {"prodcHeads", "select distinct ws from analysis_tmp3_ws where tm=:x1 order by ws"},
    // On-hold Time Analysis (by Ws)
    {"onhold", "execute procedure sp_analysis_temp2(:x1,:x2,:x3,:x4)"},
    {"onholdLines", "execute procedure sp_analysis_temp2_ws(:x1,:x2,:x3,:x4)"},
    {"onholdRows", "select * from analysis_tmp2 where tm=:x1 order by seq,flag"},
    {"onholdGrid", "select distinct seq,ws,sum(onhold) as s1,csect from analysis_tmp2 where tm=:x1 group by seq,ws,csect order by seq"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace anachart_sql
