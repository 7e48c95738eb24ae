#pragma once
// SQL texts of the GAI form's report forms and companions.
#include "platform/data/sqltext.h"

namespace gaiprint_sql {
inline constexpr SqlText texts[] = {
    // line efficiency of one QN, weighted by its sections
    {"qnEff", "select sum(eff1*csect)/sum(csect) as s5,sum(eff2*csect)/sum(csect) as s6 from line_shjs "
              "where pline=:x1 and seq=:x2 and flag='0' and csect>0"},
    // the PDF batch's workshop and day pairs
    {"batchPairs", "select distinct tshop,dt1 from line_shjs where tplant=:x1 and flag='0' and dt1>=:x2 and dt1<=:x3"},
    {"batchPairsOfShop", "select distinct tshop,dt1 from line_shjs where tplant=:x1 and tshop=:x2 and flag='0' "
                         "and dt1>=:x3 and dt1<=:x4"},
    // the next-day plan's look-ups: once per line, QN or QN day of a print
    {"lineBalanced", "select lbact from tblline where pline=:x1"},
    {"earlierEff", "select sum(eff1*csect)/sum(csect) as e1,sum(eff2*csect)/sum(csect) as e2 from line_shjs "
                   "where pline=:x1 and seq=:x2 and dt1<:x3 and flag='0'"},
    {"transitConfirmed", "select cfmd from tbl_lwo_dt where pline=:x1 and seq=:x2"},
    {"transitQuantities", "select sum(pqty) as q1,sum(tqty) as q2 from tbl_lwo where pline=:x1 and seq=:x2"},
    // the plan's summary under its run stamp (x1) from the rows' date (x2)
    {"planCounts", "select count(distinct cstyle) as c1,count(distinct pline) as p1,count(distinct j_no) as p2,"
                   "count(*) as s4,count(distinct acol) as s5 from line_shjs_zoda where flag='0' and tm=:x1 and dt1>=:x2"},
    {"planDefaultEff", "select sum(eff1*psect)/sum(psect) as s1,sum(dbxl*psect)/sum(psect) as s2 from line_shjs_zoda "
                       "where flag='0' and tm=:x1 and dt1>=:x2"},
    {"planPastEff", "select sum(eff2*psect)/sum(psect) as s3 from line_shjs_zoda where flag='0' and tm=:x1 and dt1>=:x2 "
                    "and psect>0 and (lst='' or lst is null)"},
    // QNs with a linkage time on the day (x1..x3; plant and workshop conditions appended, bound)
    {"linkageQns", "select distinct pline,seq from tblshedule where ltc_ksrq=:x1%1 union select distinct pline,max(seq) "
                   "as seq from tblshedule b where ((cfwcrq=:x2) or (ltc_ksrq=:x3))%2 and (ltc_ksrq is not null) "
                   "group by pline",
     SqlText::Db::Scheduling, " and tplant='SL'| and tplant='SL'"},
    {"linkageOf", "select a.ltc_d,a.cfwcrq,a.cfwcjs,a.ltc_ksrq,a.ltc_ksjs,a.flag3,b.lst1 from tblshedule a,line_shjs b "
                  "where a.pline=b.pline and a.seq=b.seq and a.pline=:x1 and a.seq=:x2 and b.flag='0' and b.dt1=:x3 "
                  "and ((a.ltc_ksrq=b.dt1) or (a.ltc_ksrq<b.dt1 and a.cfwcrq=b.dt1))"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace gaiprint_sql
