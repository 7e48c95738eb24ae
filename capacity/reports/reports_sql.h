#pragma once
// SQL texts of the capacity-planning report hub, the factory elements
// analysis and the action-log print (maker database).
#include "platform/data/sqltext.h"

namespace cpreports_sql {
using Db = SqlText::Db;
inline constexpr SqlText texts[] = {
    {"elementsRun", "execute procedure sp_cap_genftyelements_new(:x1,:x2,:x3,:x4)"},
    {"weekCount", "select count(distinct wkno) as s1 from week52 where date1>=:x1 and date1<=:x2 and line='T001U'"},
    // The plants' rows; the comparison rows (with a rank among plants) are the other report's.
    {"elementRows", "select * from tbl_cap_fty_elements where tm=:x1 and rk3 is null order by tplant,grp,cust,flag6"},
    {"elementRowsOfPlant", "select * from tbl_cap_fty_elements where tm=:x1 and rk3 is null and tplant=:x2 "
                           "order by tplant,grp,cust,flag6"},
    {"comparisonRows", "select * from tbl_cap_fty_elements where tm=:x1 and rk3 is not null order by grp,cust,flag6,tplant"},
    {"comparisonRowsOfPlant", "select * from tbl_cap_fty_elements where tm=:x1 and rk3 is not null and tplant=:x2 "
                              "order by grp,cust,flag6,tplant"},
    // SAH-weighted averages of a plant per product code; a code without SAH gives nulls.
    {"weightedAverages",
     "select distinct flag6,sum(line*sah) as s1,sum(wf1*sah)/nullif(sum(sah),0) as s2,sum(wf*sah)/nullif(sum(sah),0) as s3,"
     "sum(bwf*sah)/nullif(sum(sah),0) as s4,sum(gsd*sah)/nullif(sum(sah),0) as s5,sum(eff1*sah)/nullif(sum(sah),0) as s6,"
     "sum(peff*sah)/nullif(sum(sah),0) as s7,sum(gai*sah)/nullif(sum(sah),0) as s8 from tbl_cap_fty_elements "
     "where tm=:x1 and tplant=:x2 group by flag6"},
    // The option the planning-against-actual comparison takes.
    {"executionOption", "select min(seq) as q from tbl_cap_ftyelements where sdesc='Execution'"},
    {"markUrgent", "update quorindb..tbl_cp_mailhead set ug=case when act_external=1 then cast('Yes' as varchar(3)) "
                   "else cast('No' as varchar(3)) end where act_cmp=0", Db::Maker},
    // Every follow-up of every open item, the item's columns first.
    {"openFollowUps", "select a.seq,a.act_log,a.act_item,a.act_subject,a.act_region,a.act_external,a.act_start,"
                      "a.act_cmpdt,a.act_cmp,a.act_issue,a.ug,b.seq1,b.act_date,b.act_cnt,b.act_issue as act_issue_1,"
                      "b.act_marks from quorindb..tbl_cp_mailhead a,quorindb..tbl_cp_mailcont b "
                      "where a.seq=b.seq and a.act_cmp=0 order by a.seq,b.seq1", Db::Maker},
    {"reasonTexts", "select a.act_item,b.desc_en,isnull(b.desc_cn,'') as desc_c from quorindb..tbl_cp_mailhead a,"
                    "quorindb..tbl_cp_mailreason b where a.act_item=b.cde and a.seq=:x1", Db::Maker},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace cpreports_sql
