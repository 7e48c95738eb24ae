/*
 * Keeps the SQL of the order summaries as named constants, so that calling code picks a statement
 * by name and opens it with a list of values. The report statements work on rows of
 * tbl_tmp_ordsummary that share one tm: a row source such as rangeRows lists the lines to print,
 * and look-ups such as rangeCounts take the values of one line back as parameters. Style look-ups
 * filter the status on onr, colour look-ups on con. Statements that call stored procedures stand
 * in the same table and are picked in the same way.
 */
#pragma once
// SQL texts of the order-out summaries (Tfrmordersummary_01, Tfrmordersummary1),
// the generators, the hub and the overall summary, and the season codes. A
// status set is bound as two letters (:x<n> twice the same letter for a
// single status).
#include "platform/data/sqltext.h"

namespace ordsum_sql {
// Each entry is a name followed by its statement. Parameters are numbered by their place in the
// caller's list, not by where they appear: rangeStyles mentions :x5 and :x6 before :x3, yet takes
// tm, range, code, date and then the two letters. Renumbering one therefore means changing its
// callers. Column aliases are part of the contract as well: rangeRows returns jhrs2 as jhrs1, and
// callers read s1, s2 or s3 by name. Distinct counts skip nulls, and a sum over no rows is null,
// not 0.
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
    // season layouts: the range row also by SO delivery date (x7)
    {"rangeStylesDue",
     "select distinct onr,bku,cstyle,pjc1 from tbl_tmp_ordsummary where tm=:x1 and jhrs2=:x2 and onr in (:x5,:x6) "
     "and fc=:x3 and dcdate=:x4 and duedt=:x7 and cstyle is not null order by cstyle,onr"},
    {"rangeCountsDue",
     "select count(distinct cstyle) as s1,sum(scqty) as s2 from tbl_tmp_ordsummary where tm=:x1 and jhrs2=:x2 "
     "and onr in (:x5,:x6) and fc=:x3 and dcdate=:x4 and duedt=:x7"},
    {"rangeColoursDue",
     "select count(distinct acol) as s2 from tbl_tmp_ordsummary where tm=:x1 and jhrs2=:x2 and con in (:x5,:x6) "
     "and fc=:x3 and dcdate=:x4 and duedt=:x7"},
    {"itemAll", "select count(distinct cstyle) as s1,sum(scqty) as s2 from tbl_tmp_ordsummary where tm=:x1 and jhrs1=:x2"},
    {"runAll", "select count(distinct cstyle) as s1,sum(scqty) as s2,sum(tprc) as s3 from tbl_tmp_ordsummary where tm=:x1"},
    {"runByFc", "select fc,sum(scqty) as s1 from tbl_tmp_ordsummary where tm=:x1 group by fc"},
    {"runByBku", "select bku,sum(scqty) as s1 from tbl_tmp_ordsummary where tm=:x1 group by bku"},
    {"timeTable",
     "select distinct pjc1,sdt,sdt1,sdt2,sdt3,sdt4,sdt5,sdt6,sdt7,sdt8,sdt9 from tbl_tmp_ordsummary_02 "
     "where cust=:x1 and season=:x2"},
    {"actualDates",
     "select dcdate1,count(distinct jhrs) as cnt from tbl_tmp_ordsummary where tm=:x1 and dcdate1 is not null "
     "group by dcdate1 order by dcdate1"},
    {"outCounts",
     "select count(distinct jhrs1) as x1,count(distinct cstyle) as x2 from tbl_ord_prj where jhrs=:x1 and tout=1"},
    // the generators
    {"genSummary", "execute procedure sp_gen_tmpordsummary(:x1,:x2,:x3)"},
    {"genPlant", "execute procedure sp_gen_tmpordsummary_fty(:x1,:x2,:x3,:x4,:x5)"},
    {"genAll", "execute procedure sp_gen_tmpordsummary_all(:x1,:x2,:x3,:x4)"},
    {"genNew", "execute procedure sp_gen_tmpordsummary_new(:x1,:x2,:x3,:x4)"},
    {"genOut", "execute procedure sp_gen_tmpordsummary_out(:x1,:x2,:x3)"},
    {"genStage", "execute procedure sp_gen_tmpordsummary_01(:x1,:x2,:x3)"},
    {"genBase", "execute procedure SP_UPD_ORDSUMMARY_TTL_BASE(:x1,:x2,:x3,:x4)"},
    {"projectionBounds", "select min(season) as s4,min(seq) as s5 from tbl_tmp_ordsummary_01 where jcpo='PJ'"},
    {"labelRows", "select distinct cstyle,flag6,fmarks1 from tbl_tmp_ordsummary where tm=:x1"},
    {"labelUpdate", "update tbl_tmp_ordsummary set jhrs1=:x1,jhrs2=:x2 where tm=:x3 and cstyle=:x4 and flag6=:x5"},
    {"seasonItems",
     "select distinct tm,jhrs1 from tbl_tmp_ordsummary where tm=:x1 union select tm,jhrs1 from tbl_tmp_ordsummary_05 "
     "where tm=:x2"},
    {"seasonStage", "select pjc1,jcpo from tbl_tmp_ordsummary_01 where cust=:x1 and season=:x2"},
    // the hub's per-season report (Tfrmordersummary)
    {"perSeasonLines",
     "select * from tbl_tmp_ordsummary_ttl_base where tplant=:x1 and season=:x2 and tout=0 and tprc>0 order by grp,cust"},
    {"perSeasonOut", "select qty1,qty2,tqty from tbl_tmp_ordsummary_ttl_base where cust=:x1 and season=:x2 and tout=1"},
    // the overall order summary (Tfrmordersummary2)
    {"custDesc", "select * from tbl_cap_custgrp where cust=:x1"},
    {"baseOutAll", "execute procedure sp_updsara_all_out"},
    {"baseOut", "execute procedure sp_upd_ordsummary_base_out(:x1,:x2)"},
    {"genTtl", "execute procedure sp_gen_ordsummary_ttl(:x1,:x2,:x3)"},
    {"ttlBounds",
     "select min(season_new) as s1,max(season_new) as s2 from tbl_tmp_ordsummary_ttl where tm=:x1 and cust=:x2 "
     "and season_new>=:x3 and season_new<=:x4 and tout=0"},
    {"ttlRows",
     "select * from tbl_tmp_ordsummary_ttl where tm=:x1 and cust=:x2 and season_new>=:x3 and season_new<=:x4 "
     "and tout=0 order by season_new"},
    {"ttlOut", "select qty1,qty2,tqty from tbl_tmp_ordsummary_ttl where tm=:x1 and cust=:x2 and season=:x3 and tout=1"},
    // season codes
    {"seasonCodes", "select code,season_new,dsc from sp_season_codes(:x1)"},
    {"seasonLong", "select f_season_new(:x1) as season_new,f_season_dsc(:x1) as dsc from rdb$database"},
};
// Looks the name up at compile time, since a consteval function can run only there. The name must
// therefore be a constant, and one put together at run time does not compile; to choose at run
// time, select between two calls, as in "seven ? sql(a) : sql(b)". The result is a reference to
// static data, so callers may keep it without copying the statement. An entry renamed in the table
// has to be renamed in its calls too.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace ordsum_sql
