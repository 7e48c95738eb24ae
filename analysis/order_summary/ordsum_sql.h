#pragma once
// SQL texts of the order-out summaries (Tfrmordersummary_01, Tfrmordersummary1)
// and the season codes. A status set is bound as two letters (:x<n> twice the
// same letter for a single status).
#include "platform/data/sqltext.h"

namespace ordsum_sql {
inline constexpr SqlText texts[] = {
    // the datasets the caller opens
    {"styleItems",
     "select distinct tm,jhrs1,count(distinct cstyle) as s1,sum(scqty) as s2 from tbl_tmp_ordsummary where tm=:x1 "
     "group by tm,jhrs1 order by jhrs1"},
    {"rangeRows",
     "select distinct tm,xh,jhrs2 as jhrs1,fc,dcdate,duedt,shpm,count(distinct cstyle) as s1,sum(scqty) as s2 "
     "from tbl_tmp_ordsummary where tm=:x1 group by tm,xh,jhrs2,fc,dcdate,duedt,shpm order by tm,xh"},
    {"rangeRowsNoDue",
     "select distinct tm,xh,jhrs2 as jhrs1,fc,dcdate,shpm,count(distinct cstyle) as s1,sum(scqty) as s2 "
     "from tbl_tmp_ordsummary where tm=:x1 group by tm,xh,jhrs2,fc,dcdate,shpm order by tm,xh"},
    {"seasonDsc", "select * from tbl_tmp_ordsummary_03 where cust=:x1 and season=:x2"},
    // range row: x1 tm, x2 range, x3 code, x4 date, x5/x6 the status set
    {"rangeStyles",
     "select distinct onr,bku,cstyle,pjc1 from tbl_tmp_ordsummary where tm=:x1 and jhrs2=:x2 and onr in (:x5,:x6) "
     "and fc=:x3 and dcdate=:x4 and cstyle is not null order by cstyle,onr"},
    {"rangeCounts",
     "select count(distinct cstyle) as s1,sum(scqty) as s2 from tbl_tmp_ordsummary where tm=:x1 and jhrs2=:x2 "
     "and onr in (:x5,:x6) and fc=:x3 and dcdate=:x4"},
    {"rangeColours",
     "select count(distinct acol) as s2 from tbl_tmp_ordsummary where tm=:x1 and jhrs2=:x2 and con in (:x5,:x6) "
     "and fc=:x3 and dcdate=:x4"},
    // style-item row: x1 tm, x2 item, x3/x4 the status set
    {"itemCounts",
     "select count(distinct cstyle) as s1,sum(scqty) as s2 from tbl_tmp_ordsummary where tm=:x1 and jhrs1=:x2 "
     "and onr in (:x3,:x4)"},
    {"itemColours",
     "select count(distinct acol) as s2 from tbl_tmp_ordsummary where tm=:x1 and jhrs1=:x2 and con in (:x3,:x4)"},
    // the whole run: x1 tm, x2/x3 the status set
    {"runCounts",
     "select count(distinct cstyle) as s1,sum(scqty) as s2,count(distinct acol) as s3 from tbl_tmp_ordsummary "
     "where onr in (:x2,:x3) and tm=:x1"},
    {"runColours", "select count(distinct acol) as s3 from tbl_tmp_ordsummary where tm=:x1 and con in (:x2,:x3)"},
    {"runDates", "select count(distinct dcdate) as s3 from tbl_tmp_ordsummary where tm=:x1"},
    {"runRanges", "select count(distinct jhrs2) as s1 from tbl_tmp_ordsummary where tm=:x1"},
    {"runNewRanges",
     "select count(distinct jhrs2) as s1 from tbl_tmp_ordsummary where tm=:x1 and f_right(rtrim(jhrs2),1)<>')'"},
    {"notesByStyle",
     "select distinct jhrs2,bku,cstyle,rvs from tbl_tmp_ordsummary where tm=:x1 and cstyle>'' and rvs>'' "
     "order by cstyle,jhrs2,rvs"},
    {"notesByRange",
     "select distinct jhrs2,rvs,min(cstyle) as cstyle from tbl_tmp_ordsummary where tm=:x1 and rvs>'' "
     "group by jhrs2,rvs order by 3,1,2"},
    // season codes
    {"seasonCodes", "select code,season_new,dsc from sp_season_codes(:x1)"},
    {"seasonLong", "select f_season_new(:x1) as season_new,f_season_dsc(:x1) as dsc from rdb$database"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace ordsum_sql
