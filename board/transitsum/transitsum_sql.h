/*
 * Keeps the SQL of the transit forms in one table of named statements, looked up by sql(). Several
 * statements work in pairs: a procedure is executed with a time value, and a select then reads a
 * work table by the same value in tm, as scLwotp and scLwotpRows do. Other statements are
 * templates whose %1, %2 and %3 the forms fill with columns, conditions or an order, while
 * criteria values travel separately as :x parameters.
 */
#pragma once
// SQL texts of the transit summaries and WIP prints: the procedures that fill their work tables and the reads of them.
#include "platform/data/sqltext.h"

namespace transitsum_sql {
// Each entry is a name and its text. Entries with % placeholders also name the scheduling database
// and end with sample fillers, one per placeholder, split by a bar: behindQns has "a.pline,a.seq"
// for %1 and " and a.tplant=:x1" for %2. A filler must fit its surroundings. The 0=0 in
// transitDays lets each condition start with " and", whereas in lwoByPlant %1 follows a comma, so
// its filler begins with the second table and brings its own where.
inline constexpr SqlText texts[] = {
    {"updPrj1", "execute procedure sp_upd_prj1(:x1,:x2,:x3,:x4,:x5)"},
    {"scLwotp", "execute procedure sp_sc_lwotp(:x1,:x2,:x3,:x4)"},
    {"t2t3Cl", "execute procedure sp_t2t3_CL(:x1,:x2,:x3,:x4,:x5)"},
    {"lwoUpdSew", "execute procedure sp_tbllwo_updsew"},
    {"lwoPeriod", "execute procedure sp_tbllwo_period(:x1)"},
    {"updLwoSew", "execute procedure sp_updlwo_sew"},
    {"wipCutSewn", "execute procedure sp_wipcutsewnqty(:x1,:x2)"},
    {"t2t3", "execute procedure sp_t2t3(:x1,:x2,:x3,:x4,:x5)"},
    {"t2Exfty", "execute procedure sp_t2exfty_new(:x1,:x2,:x3)"},
    {"scLwotpRows",
     "select distinct pline as \"Line #\",j_no as \"Project #\",j2_job as \"WO #\",flag6 as \"Prod Code\","
     "cstyle as \"Cust Style\",acol as \"Color Code\",rwo as \"RWO #\",fccs as \"QN #\",scqty as \"QN Qty\","
     "sum(tpqty) as \"TP Qty\",tmu as SAH,sum(tsah) as \"TP SAH\" from tbl_lwo_sc_tmp where tm=:x1 "
     "group by pline,j_no,j2_job,flag6,cstyle,acol,rwo,fccs,scqty,tmu order by pline,j_no,j2_job"},
    // The columns, then the conditions.
    {"behindQns",
     "select distinct %1 from line_shjs a,tblshedule b where a.diff>0.1 and a.flag='0' and a.pline=b.pline and a.seq=b.seq%2"
     " order by a.tshop,a.pline,a.seq",
     SqlText::Db::Scheduling, "a.pline,a.seq| and a.tplant=:x1"},
    {"transitDays",
     "select distinct dt,sum(pi) as pi,sum(t1) as t1,sum(sewn) as sewn,sum(t2) as t2 from tbl_transit_temp where 0=0%1"
     " group by dt",
     SqlText::Db::Scheduling, " and j_no=:x1"},
    // Completed by the order the form chose.
    {"transit", "select * from sp_gettransit(:x1,:x2,:x3) where qty>0"},
    {"t3at3Rows", "select * from tbl_t3at3_qtyamount_1 where tm=:x1 order by cust"},
    {"t2t3ExftyRows", "select distinct j_no,j2_job,sum(t2) as t2,sum(t3) as t3,sum(exfty) as exfty,cstyle,artno "
     "from tbl_t2t3exfty_qtyamount where tm=:x1 and dt1=:x2 and dt2=:x3 "
     "group by j_no,j2_job,cstyle,artno"},
    {"t2Budget", "select * from tbl_t2bd where fty=:x1 and yr=:x2 and mn<=:x3 order by mn"},
    // The criteria (from the QN table on), then the order.
    {"lwoByPlant",
     "select distinct b.tplant,b.tshop,a.pline,substr(a.j_no,1,4) as cust,a.j_no,a.j2_job,a.acol,sum(a.pqty) as pqty,"
     "sum(a.tqty) as tqty,sum(a.ttqty) as ttqty,sum(a.tsqty) as tsqty,sum(a.tpqty) as tpqty,sum(a.tfqty) as tfqty,"
     "sum(a.teqty) as teqty,sum(a.tiqty) as tiqty,sum(a.taql) as taql from tbl_lwo a,%1"
     " group by b.tplant,b.tshop,a.pline,a.j_no,a.j2_job,a.acol%2",
     SqlText::Db::Scheduling, "tblshedule b where a.pline=b.pline and a.seq=b.seq and a.pqty>0| order by b.tplant,a.j_no"},
    // The columns, the criteria, the order.
    {"lwoWithSamples",
     "select distinct %1 from tbl_lwo a left join tbl_lwo_sample c on (a.pline=c.pline and a.seq=c.seq and a.psiz=c.psiz),"
     "%2 group by b.tshop,a.pline,a.j_no,a.j2_job,b.cstyle,a.acol%3",
     SqlText::Db::Scheduling, "b.tshop,a.pline,sum(c.t1_sp)|tblshedule b where a.pline=b.pline and a.seq=b.seq and a.pqty>0| order by b.tshop"},
    {"lwoByRwo",
     "select distinct %1 from tbl_lwo a,%2 group by b.tshop,a.pline,a.j_no,a.j2_job,b.cstyle,a.acol,a.rwo,b.yqlcrq,b.flag6%3",
     SqlText::Db::Scheduling, "b.tshop,a.pline,min(a.seq) as SEQ|tblshedule b where a.pline=b.pline and a.seq=b.seq and a.pqty>0| order by b.tshop,SEQ"},
    // The columns.
    {"shortQty", "select %1 from sp_wip_shortqty(:x1,:x2) order by cust,proj,cstyle,wo,color", SqlText::Db::Scheduling,
     "cust,proj"},
    {"cutSewnRows", "select %1 from wip_cutsewqty where tm=:x1 order by line,projectno,wo,acol", SqlText::Db::Scheduling,
     "fty,line"},
    {"t3Rows", "select %1 from tbl_t3at3_qtyamount where tm=:x1 and ftype='T3' order by cust,j_no,j2_job",
     SqlText::Db::Scheduling, "cust,j_no"},
};
// Being consteval, it takes only names known at compile time; a name put together at run time does
// not compile. The reference returned points into texts and stays valid for the whole run.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace transitsum_sql
