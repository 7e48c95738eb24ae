#pragma once
// SQL texts of the level-off by week, its proceed dialog and tracking rows.
// %1 of the row and footer texts is the scope condition ("", " and grp=:x4"
// or " and cust=:x4"); plant x1, year x2, month x3 and node text x4 are bound.
#include "platform/data/sqltext.h"

// The level-off rows are left out of the footers.
#define LEVELOFF_FOOTER_SUMS \
    "sum(wttl) as x0,sum(w1) as x1,sum(w2) as x2,sum(w3) as x3,sum(w4) as x4,sum(w5) as x5,sum(w6) as x6 " \
    "from tbl_cap_oa_proj_leveloff where sdesc not in ('4) Level off Sale Proj','5) Level off SP') " \
    "and tplant=:x1 and yr=:x2 and m1=:x3"

namespace leveloff_sql {
inline constexpr SqlText texts[] = {
    // Tfrmnewcap_leveloff
    {"generate", "execute procedure sp_cap_gen_leveloff_wk(:x1,:x2,:x3)"},
    {"rows", "select * from tbl_cap_oa_proj_leveloff where tplant=:x1 and yr=:x2 and m1=:x3%1",
     SqlText::Db::Scheduling, " and grp=:x4"},
    {"footerByCode", "select distinct flag6," LEVELOFF_FOOTER_SUMS "%1 group by flag6", SqlText::Db::Scheduling,
     " and cust=:x4"},
    {"footerTotal", "select " LEVELOFF_FOOTER_SUMS "%1", SqlText::Db::Scheduling, " and grp=:x4"},
    // tracking rows
    {"deleteFirst", "delete from tbl_cap_oa_proj_detail_woff where tplant=:x1 and yr=:x2 and m1=:x3 and cust=:x4 "
                    "and flag6=:x5 and seq=1"},
    {"insertRow", "insert into tbl_cap_oa_proj_detail_woff(tplant,yr,m1,cust,flag6,seq,dt,act) "
                  "values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8)"},
    {"trackingRows", "select * from tbl_cap_oa_proj_detail_woff where tplant=:x1 and yr=:x2 and m1=:x3 and cust=:x4 "
                     "and flag6=:x5"},
    {"maxRow", "select max(seq) as q from tbl_cap_oa_proj_detail_woff where tplant=:x1 and yr=:x2 and m1=:x3 "
               "and cust=:x4 and flag6=:x5"},
    {"rowSums", "select sum(woff) as x1,sum(wf1) as x2,sum(wf2) as x3,sum(wf3) as x4,sum(wf4) as x5,sum(wf5) as x6,"
                "sum(wf6) as x7 from tbl_cap_oa_proj_detail_woff where tplant=:x1 and yr=:x2 and m1=:x3 "
                "and cust=:x4 and flag6=:x5"},
    {"setProjection", "update tbl_cap_oa_proj set woff=:x6,wf1=:x7,wf2=:x8,wf3=:x9,wf4=:x10,wf5=:x11,wf6=:x12 "
                      "where tplant=:x1 and yr=:x2 and m1=:x3 and cust=:x4 and flag6=:x5"},
    // Tfrmnewcap_leveloff_adj: %1 is woff or wf1 .. wf6
    {"adjValues", "select wf1,wf2,wf3,wf4,wf5,wf6,woff from tbl_cap_oa_proj where tplant=:x1 and yr=:x2 and cust=:x3 "
                  "and m1=:x4 and flag6=:x5"},
    {"adjSet", "update tbl_cap_oa_proj set %1=:x1 where tplant=:x2 and yr=:x3 and cust=:x4 and m1=:x5 and flag6=:x6",
     SqlText::Db::Scheduling, "wf3"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace leveloff_sql
