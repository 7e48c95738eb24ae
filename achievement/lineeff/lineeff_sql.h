/*
 * Holds the statements of the line efficiency form, its preview, its export and its chart runs as
 * one compile-time table, from which sql() picks an entry by name. The preview and footer texts
 * work on line_shjs over a date range, x1 to x2. A chart run instead goes through a stamp: one of
 * the four chart procedures is executed with it as x1, and the bounds, units, target, table and
 * label queries then select on tm with that stamp. Entries ending in Sp mirror the plain ones on
 * the _sp columns and keep the same result names, so code reading s1 or s2 can use either.
 */
#pragma once
// SQL texts of the line time efficiency form, its preview and its chart runs.
// The typed filters (%1) are bound: " and tplant=:xn and tshop=:xm ...".
#include "platform/data/sqltext.h"

namespace lineeff_sql {
// Each text with %1 also carries a tplant fragment numbered after its fixed parameters: x3 after
// two, x2 in newStyleCount, and prefixed l. in exportRows because of the join. Null csect fails
// the csect>0 and csect+ceot>0 tests, so fixCsect must zero it first for such a row to count
// through its ceot. Wave figures are weighted by csect: 80 over 10 and 60 over 30 give 2600/40 =
// 65. chartBounds has no seq filter, so the target row at seq 10000 widens the bounds too; its x1
// to x8 are result names, not parameters. outputToDate has no start date and sums everything up to
// x3.
inline constexpr SqlText texts[] = {
    {"workshops", "select distinct tshop from tblline where lactive=1 and tshop is not null"},
    {"customers", "select distinct substr(j_no,1,4) as cust from tblshedule where yzh=0"},
    // period bounds from the line calendar
    {"weekFrom", "select min(date1) as dt1 from week52 where tplant>'' and tshop>'' and line>'' and f_year(date1)=:x1 and wkno=:x2"},
    {"weekTo", "select max(date1) as dt2 from week52 where tplant>'' and tshop>'' and line>'' and f_year(date1)=:x1 and wkno=:x2"},
    {"monthTo", "select max(date1) as dt2 from week52 where tplant>'' and tshop>'' and line>'' and f_year(date1)=:x1 and f_month(date1)=:x2"},
    // the preview
    {"fixCsect", "update line_shjs set csect=0 where csect is null and dt1>=:x1 and dt1<=:x2%1", SqlText::Db::Scheduling,
     " and tplant=:x3"},
    {"rows", "select * from line_shjs where flag='0' and dt1>=:x1 and dt1<=:x2%1 order by tplant,tshop,pline,dt1",
     SqlText::Db::Scheduling, " and tplant=:x3"},
    {"lbact", "select lbact from tblline where pline=:x1"},
    {"cfmd", "select cfmd from tbl_lwo_dt where pline=:x1 and seq=:x2"},
    {"lwoQty", "select sum(pqty) as q1,sum(tqty) as q2 from tbl_lwo where pline=:x1 and seq=:x2"},
    {"outputToDate", "select sum(diff) as q3,sum(diff_sp) as q30 from line_shjs where pline=:x1 and seq=:x2 and dt1<=:x3 and flag='0'"},
    {"wave", "select sum(eff1*csect)/sum(csect) as s1,sum(eff2*csect)/sum(csect) as s2 from line_shjs where flag='0' "
             "and dt1>=:x1 and dt1<=:x2 and csect>0%1",
     SqlText::Db::Scheduling, " and tplant=:x3"},
    {"waveSp", "select sum(eff1*csect_sp)/sum(csect_sp) as s1,sum(eff2_sp*csect_sp)/sum(csect_sp) as s2 from line_shjs "
               "where flag='0' and dt1>=:x1 and dt1<=:x2 and csect_sp>0%1",
     SqlText::Db::Scheduling, " and tplant=:x3"},
    // a zero divisor gives an empty figure
    {"sah", "select sum(lstr*0.5*(csect+ceot))/nullif(sum(xjs*(csect+ceot)),0) as s1,"
            "sum((csect+ceot)*0.5*sjrs)/nullif(sum(diff),0) as s2,sum(lstr*(csect+ceot))/sum(csect+ceot) as x01 from line_shjs where flag='0' and dt1>=:x1 and dt1<=:x2 "
            "and csect+ceot>0%1",
     SqlText::Db::Scheduling, " and tplant=:x3"},
    {"sahSp", "select sum(lstr*0.5*(csect_sp+ceot_sp))/nullif(sum(xjs*(csect_sp+ceot_sp)),0) as s1,"
              "sum((csect_sp+ceot_sp)*0.5*sjrs)/nullif(sum(diff_sp),0) as s2,sum(lstr*(csect_sp+ceot_sp))/sum(csect_sp+ceot_sp) as x01 "
              "from line_shjs where flag='0' and dt1>=:x1 and dt1<=:x2 and csect_sp+ceot_sp>0%1",
     SqlText::Db::Scheduling, " and tplant=:x3"},
    {"outputs", "select sum(aqty) as s1,sum(aqty1) as s2,sum(diff) as s3 from line_shjs where flag='0' and dt1>=:x1 "
                "and dt1<=:x2 and diff>=1.0%1",
     SqlText::Db::Scheduling, " and tplant=:x3"},
    {"outputsSp", "select sum(aqty_sp) as s1,sum(aqty1_sp) as s2,sum(diff_sp) as s3 from line_shjs where flag='0' "
                  "and dt1>=:x1 and dt1<=:x2 and diff_sp>=1.0%1",
     SqlText::Db::Scheduling, " and tplant=:x3"},
    // the export: the period's days with output, each with its QN day's lost sections
    {"exportRows", "select l.*,q.a2,q.b2,q.c2,q.d2,q.e2,q.f2,q.g2,q.h2 from line_shjs l left join qn_calendar q "
                   "on q.pline=l.pline and q.seq=l.seq and q.dt1=l.dt1 where l.flag='0' and l.dt1>=:x1 and l.dt1<=:x2 "
                   "and l.diff>0 and l.csect+l.ceot>=0%1 order by l.tplant,l.tshop,l.pline,l.dt1",
     SqlText::Db::Scheduling, " and l.tplant=:x3"},
    // chart runs: x1 stamp, x2 factory, x3 workshop, x4 customer or project, x5 style,
    // x6 start, x7 end, x8 period kind, x9 product code
    {"chartFlag6", "execute procedure sp_gen_effchart_flag6(:x1,:x2,:x3,:x7,:x8,:x4,:x5,:x6,:x9)"},
    {"chartFlag6Sp", "execute procedure sp_gen_effchart_flag6_spe(:x1,:x2,:x3,:x7,:x8,:x4,:x5,:x6,:x9)"},
    {"chartJno", "execute procedure sp_gen_effchart_jno(:x1,:x2,:x3,:x7,:x8,:x4,:x5,:x6,:x9)"},
    {"chartJnoSp", "execute procedure sp_gen_effchart_jno_spe(:x1,:x2,:x3,:x7,:x8,:x4,:x5,:x6,:x9)"},
    {"chartBounds", "select min(eff1) as x1,max(eff1) as x2,min(eff2) as x3,max(eff2) as x4,min(dbxl) as x5,"
                    "max(dbxl) as x6,min(eff) as x7,max(eff) as x8 from line_shjs_eff0 where tm=:x1"},
    {"chartUnits", "select * from line_shjs_eff0 where tm=:x1 and seq<9999"},
    {"chartTarget", "select * from line_shjs_eff0 where tm=:x1 and seq=10000"},
    {"chartTable", "select * from line_shjs_eff01 where tm=:x1 and seq<10000 order by seq,tshop"},
    {"chartLabels", "select distinct dt1,min(seq) as sq from line_shjs_eff0 where tm=:x1 group by dt1 order by sq,dt1"},
    {"shopPlant", "select tplant from tblline where tshop=:x1"},
    // season charts: x3 'C' core, 'F' fashion, 'O' overall; x4 'T' with CsT, else 'C'; x5 '0' seasons, '1' months
    {"seasonRows", "select * from tbl_sall_eff1 where jhrs>=:x1 and jhrs<=:x2 and typ=:x3 and eff>0 and typ1 in (:x4,'D') "
                   "and mn=:x5 and cust=:x6 and tplant=:x7 order by seq"},
    // the chart report's footer
    {"newStyles", "execute procedure sp_get_newstyle(:x1,:x2,:x3)"},
    {"footMain1", "select count(distinct cstyle) as c1,count(distinct pline) as p1,count(distinct j_no) as p2,count(*) as s4,"
                  "count(distinct acol) as s5,sum(diff) as s6,sum(lstr*(csect+ceot))/nullif(sum(csect+ceot),0) as s7,"
                  "sum(sjrs*(csect+ceot))/nullif(sum(csect+ceot),0) as s8,count(distinct tshop) as s9 from line_shjs "
                  "where flag='0' and dt1>=:x1 and dt1<=:x2 and (flag6 is not null) and tshop>''%1",
     SqlText::Db::Scheduling, " and tplant=:x3"},
    {"footMain2", "select count(distinct cstyle) as c1,count(distinct pline) as p1,count(distinct j_no) as p2,count(*) as s4,"
                  "count(distinct acol) as s5,sum(diff) as s6,sum(lstr*(csect+ceot))/nullif(sum(csect+ceot),0) as s7,"
                  "sum(sjrs*(csect+ceot))/nullif(sum(csect+ceot),0) as s8,count(distinct tshop) as s9 from line_shjs "
                  "where flag='0' and dt1>=:x1 and dt1<=:x2 and (flag6 is not null) and tshop>'' and tshop<>'PPW'%1",
     SqlText::Db::Scheduling, " and tplant=:x3"},
    {"footCycle", "select sum(cfwcrq-cfksrq+1)/nullif(count(*),0) as s10 from tblshedule where cfksrq>=:x1 and cfksrq<=:x2%1",
     SqlText::Db::Scheduling, " and tplant=:x3"},
    {"footOutput2", "select sum(diff) as s6 from line_shjs where flag='0' and diff>=1.0 and dt1>=:x1 and dt1<=:x2 "
                    "and (flag6 is not null) and tshop>'' and tshop<>'PPW' and csect+ceot>0%1",
     SqlText::Db::Scheduling, " and tplant=:x3"},
    {"newStyleCount", "select count(distinct cstyle) as c1 from temp_newcstyle where tm=:x1 and rep=0%1",
     SqlText::Db::Scheduling, " and tplant=:x2"},
};
// Being consteval, the lookup is finished during compilation, so the name must be a constant
// there; one put together at run time does not compile. The reference returned points at an object
// with static storage and can be kept for the whole run. Renaming an entry means changing the
// calls that use it, while renaming a result column such as s1 or x01 is not caught here, because
// the texts are plain strings to the compiler. The chart procedures take their arguments in the
// order x1, x2, x3, x7, x8, x4, x5, x6, x9, so bind by number, not by position.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace lineeff_sql
