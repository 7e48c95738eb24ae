/*
 * Keeps the SQL of the dashboard, the notice selection, the manifest detail and the eight-week
 * report in one table, looked up by name through sql(). Much of it works on tables of prepared
 * rows: a procedure such as the one in "fillRun", "detailFill" or "daduzFill" is executed first,
 * and selects then pick the rows by a stamp in tmc or tm. Reading before the fill, or with another
 * stamp, would not find the rows of that run. The remaining texts read or update notices and their
 * details directly, mostly by seq or by week and year.
 */
#pragma once
// SQL texts of the weekly dashboard and the notice selection.
#include "platform/data/sqltext.h"

namespace dashboard_sql {
inline constexpr SqlText texts[] = {
    {"status", "select status from tbl_kesto_m where seq=:x1"},
    {"marks", "select * from sp_kesto_wkconfirm_new(:x1,:x2)"},
    {"lineLookups",
     "select w.seq,w.seq1,m.status,c.pkf,c.t1f,c.t2f,c.t3f,c.aqf,c.exf from (select distinct seq,seq1 from "
     "tbl_kesto_wksum where tmc=:x1) w left join tbl_kesto_m m on m.seq=w.seq left join "
     "sp_kesto_wkconfirm_new(w.seq,w.seq1) c on 1=1"},
    {"notActed", "select seq from tbl_kesto_wksum where tmc=:x1 and stt<>'Kesto acted'"},
    {"counts",
     "select count(distinct a.seq) as s0,count(distinct a.j_no) as s1,count(distinct a.j2_job) as s2,"
     "count(distinct a.cstyle) as s3,count(distinct a.acol) as s4,count(distinct a.custpo) as s5,count(*) as s6 "
     "from tbl_kesto_rwo a,tbl_kesto_m b,tbl_kesto_wksum c where a.seq=b.seq and a.seq=c.seq and c.tmc=:x1"},
    {"qns",
     "select distinct a.pline,a.seq from tblshedule a,tbl_kesto_rwo b,tbl_kesto_wksum c where b.seq=c.seq and "
     "a.j2_job=b.j2_job and a.rwo=b.rwo and a.acol=b.acol and c.tmc=:x1"},
    {"factoryNotes",
     "select distinct a.kesto,a.marks from tbl_kesto_m a,tbl_kesto_wksum b where a.seq=b.seq and b.tmc=:x1 and "
     "a.marks>'' order by a.kesto"},
    {"officeNotes",
     "select distinct a.kesto,a.marks1 from tbl_kesto_m a,tbl_kesto_wksum b where a.seq=b.seq and b.tmc=:x1 and "
     "a.marks1>'' order by a.kesto"},
    // the notice selection
    {"week", "select * from tbl_kesto_m where wk=:x1 and f_year(exfty)=:x2 %1 order by kesto", SqlText::Db::Scheduling,
     "and tplant='SL'"},
    {"plantWeek", "select * from tbl_kesto_m where tplant=:x1 and wk=:x2 and f_year(exfty)=:x3 order by wk,cust,exfty,tplant"},
    {"weekSeqs", "select distinct seq from tbl_kesto_m where wk=:x1 and f_year(exfty)=:x2 %1", SqlText::Db::Scheduling,
     "and tplant='SL'"},
    {"fillRun", "execute procedure sp_kesto_wksum_run(:x1,:x2,:x3,null,:x4)"},
    {"runDates", "select min(exfty) as d1,max(exfty) as d2 from tbl_kesto_wksum where tmc=:x1"},
    {"runRows", "select * from tbl_kesto_wksum where tmc=:x1 %1order by wk,cust,tplant,kesto,seq1,memo1,exfty",
     SqlText::Db::Scheduling, "and f_month(exfty)=1 "},
    {"noticeRows", "select * from tbl_kesto_wksum where tmc=:x1 order by wk,cust,tplant,seq1,memo1,exfty"},
    {"updRwoSqty", "execute procedure sp_kesto_updrwosqty(:x1)"},
    {"logisticsPack", "select * from tbl_kesto_pack where seq=:x1"},
    {"deadStockAmt", "update tbl_kesto_writeoff set amt=writeoff*upx where seq=:x1 and writeoff>0"},
    {"deadStockUser", "select * from tbluser where usr=:x1"},
    {"deadStockRows", "select * from tbl_kesto_writeoff where seq=:x1 and writeoff>0"},
    // manifest detail
    {"detailFill", "execute procedure sp_kesto_updvoyagetmp(:x1,:x2,:x3,:x4)"},
    {"detailFillMinus", "execute procedure sp_kesto_updvoyagetmp_minusshp(:x1,:x2,:x3,:x4)"},
    {"detailRows",
     "select distinct tm,seq,seq1,tplant,kesto,voyn,j_no,j2_job,cstyle,rwo,acol,sum(qty) as qty,sum(sqty) as sqty,"
     "sum(pqty) as pqty,sum(t1qty) as t1qty,sum(sqtysl+sqtygg) as sqtysl,sum(sqtysc) as sqtysc,sum(tsqty) as tsqty,"
     "sum(t2qtysl) as t2qtysl,sum(t2qtygg) as t2qtygg,sum(t2qtysc) as t2qtysc,sum(tt2qty) as tt2qty,sum(t3qty) as t3qty,"
     "sum(aqqty) as aqqty,sum(t4qty) as t4qty,custpo,bdc,sum(shpqty) as shpqty,sum(spqty) as spqty,sum(lstqty) as lstqty,"
     "sum(writeoff) as writeoff,sum(bal) as bal,sum(diff) as diff,exfty,extm from tbl_kesto_voyage_tmp where tm=:x1 %1"
     "group by tm,seq,seq1,tplant,kesto,voyn,j_no,j2_job,cstyle,rwo,acol,custpo,bdc,exfty,extm "
     "order by seq,seq1,j_no,j2_job,rwo",
     SqlText::Db::Scheduling, "and j_no like 'CRTE%' "},
    {"detailSheetRows",
     "select distinct tm,seq,seq1,tplant,kesto,voyn,j_no,j2_job,cstyle,rwo,acol,shpm,sum(qty) as qty,sum(sqty) as sqty,"
     "sum(pqty) as pqty,sum(t1qty) as t1qty,sum(sqtysl+sqtygg) as sqtysl,sum(sqtysc) as sqtysc,sum(tsqty) as tsqty,"
     "sum(t2qtysl) as t2qtysl,sum(t2qtygg) as t2qtygg,sum(t2qtysc) as t2qtysc,sum(tt2qty) as tt2qty,sum(t3qty) as t3qty,"
     "sum(aqqty) as aqqty,sum(t4qty) as t4qty,custpo,bdc,sum(shpqty) as shpqty,sum(spqty) as spqty,sum(lstqty) as lstqty,"
     "sum(writeoff) as writeoff,sum(bal) as bal,sum(diff) as diff,exfty,extm,fqcdt,pt2dt from tbl_kesto_voyage_tmp "
     "where tm=:x1 %1group by tm,seq,seq1,tplant,kesto,voyn,j_no,j2_job,cstyle,rwo,acol,shpm,custpo,bdc,exfty,extm,"
     "fqcdt,pt2dt order by seq,seq1,j_no,j2_job,rwo",
     SqlText::Db::Scheduling, "and j_no not like 'CRTE%' and j_no not like 'RERA%' "},
    // DADUZ over eight weeks
    {"daduzFill", "execute procedure sp_kesto_cartereport(:x1,:x2)"},
    {"daduzRows", "select * from tbl_kesto_ctrpt where tm=:x1 order by seq,seq1"},
    {"daduzRows1", "select * from tbl_kesto_ctrpt1 where tm=:x1 order by seq,seq1"},
    {"daduzOpen", "select * from tbl_kesto_ctrpt3 where tm=:x1 order by seq"},
    {"detailDates", "select min(exfty) as x1,max(exfty) as x2 from tbl_kesto_voyage_tmp where tm=:x1"},
    // The year, group and plant conditions.
    {"weeks", "select * from tbl_kesto_m where wk>=:x1 and wk<=:x2%1 order by wk,cust,exfty,tplant", SqlText::Db::Scheduling,
     " and f_year(exfty)=:x3"},
};
// The look-up is done entirely while compiling, so the name has to be a constant such as a
// literal; a name put together at run time does not compile. Renaming an entry therefore means
// changing its callers too. The result refers to an object with static lifetime, so callers may
// keep the reference without copying the text.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace dashboard_sql
