/*
 * Keeps the SQL of the planning board in one constexpr table and hands out entries by name at
 * compile time. An entry holds a name, a statement with numbered parameters such as :x1 and, where
 * needed, the database it runs on and conditions for its %1 or %2 places. Callers bind values in
 * the order of those numbers, so renumbering a statement means changing its callers too.
 * Statements marked Db::Maker use SQL Server forms such as exec, isnull and bracketed names, while
 * procedures elsewhere in the table are called with execute procedure, so an entry cannot simply
 * be moved to the other database.
 */
#pragma once
// SQL texts of the planning board (Tworksheet1): its loads, list fills,
// procedure calls and footer counts.
#include "platform/data/sqltext.h"

namespace worksheet_sql {
// What fills %1 follows the last condition directly and so starts with " and "; load and
// distinctCounts have no condition of their own and carry 1=1 for it to follow. waitingPacking has
// two places, hence two conditions parted by a bar. setLb4 and setRad4 find rows by plant, line,
// job, rwo, colour and fccs, which the candidate lists select as distinct, so one update can
// change several rows; only setRad4 also asks for yzh=0. cancelAlStart clears both the dt1 and the
// dt2 group, while the other cancel entries clear a single group and leave the status row in
// place.
inline constexpr SqlText texts[] = {
    {"load", "select * from tblshedule where 1=1%1", SqlText::Db::Scheduling, " and j_no=:x1"},
    {"loadFinished", "select * from tblshedule where yzh=1%1", SqlText::Db::Scheduling, " and j_no=:x1"},
    {"waitingPacking",
     "select * from tblshedule a where yzh=0%1 and not exists (select j2_job from tbl_kesto_rwo b "
     "where a.j2_job=b.j2_job and a.rwo=b.rwo and a.acol=b.acol)%2",
     SqlText::Db::Scheduling, " and j_no=:x1| and jhrs=:x2"},
    {"distinctCounts",
     "select count(distinct j_no) as c1,count(distinct j2_job) as c2,count(distinct cstyle) as c3,"
     "count(distinct pline) as c4,count(distinct acol) as c5 from tblshedule where 1=1%1",
     SqlText::Db::Scheduling, " and j_no=:x1"},
    {"lineOpen", "select * from tblshedule where pline=:x1 and yzh=0"},
    {"openOfCriteria", "select * from tblshedule where yzh=0%1", SqlText::Db::Scheduling, " and tplant=:x1"},
    {"qnRow", "select * from tblshedule where pline=:x1 and seq=:x2"},
    {"cancelPfStart", "update tbl_schstatus set pfdt1=null,pfsect1=0,pfsta1='' where pline=:x1 and seq=:x2"},
    {"cancelPfFinish", "update tbl_schstatus set pfdt2=null,pfsect2=0,pfsta2='' where pline=:x1 and seq=:x2"},
    {"cancelAlStart",
     "update tbl_schstatus set dt1=null,sect1=0,sta1='',dt2=null,sect2=0,sta2='' where pline=:x1 and seq=:x2"},
    {"cancelAlFinish", "update tbl_schstatus set dt4=null,sect4=0,sta4='' where pline=:x1 and seq=:x2"},
    {"cancelEStart", "update tbl_schstatus set edt1=null,esect1=0,esta1='' where pline=:x1 and seq=:x2"},
    {"cancelEFinish", "update tbl_schstatus set edt2=null,esect2=0,esta2='' where pline=:x1 and seq=:x2"},
    {"deleteStartMark", "delete from tblshedule_stime where pline=:x1 and seq=:x2"},
    {"markerRight", "select r18 from tbluser where upper(usr)=:x1"},
    {"fixDaySeq", "execute procedure sp_merovan_fixqndseq(:x1,:x2)"},
    {"deleteGai", "delete from line_shjs where pline=:x1 and seq=:x2"},
    {"startMark", "select usr,stime from tblshedule_stime where pline=:x1 and seq=:x2"},
    {"moveQn", "execute procedure calc_seq(:x1,:x2,:x3)"},
    {"filter", "select * from tblshedule where yzh=0%1", SqlText::Db::Scheduling, " and j_no=:x1"},
    {"filterAliased", "select * from tblshedule a where yzh=0%1", SqlText::Db::Scheduling, " and j_no=:x1"},
    {"lbCandidates",
     "select distinct tplant,pline,j_no,j2_job,rwo,acol,fccs from tblshedule where yzh=0 and cfksrq<=:x1 /*and (jjl=0)*/"},
    {"radCandidates",
     "select distinct tplant,pline,j_no,j2_job,rwo,acol,fccs from tblshedule where yzh=0 and cfksrq<=:x1 and "
     "((ttlrs_a1=0) or (ttlyc_a1=0))"},
    {"balance",
     "select workertotal,machinetotal,balance_lb4 from [quorin.talvex.wp]..vw_balanceinfo where factory=:x1 and "
     "linecode=:x2 and j2_job=:x3 and rwo=:x4 and qn=:x5 and bcolor=:x6",
     SqlText::Db::Maker},
    {"setLb4",
     "update tblshedule set jjl=:x1 where tplant=:x2 and pline=:x3 and j2_job=:x4 and rwo=:x5 and acol=:x6 and fccs=:x7"},
    {"setRad4",
     "update tblshedule set sjrs_a=:x1,sjyc_a=:x2,jjl=:x3 where tplant=:x4 and pline=:x5 and j2_job=:x6 and rwo=:x7 "
     "and acol=:x8 and fccs=:x9 and yzh=0"},
    {"reupdSclh", "execute procedure sp_merovan_reupd_sclh"},
    {"updSewn", "execute procedure sp_merovan_updsewn"},
    {"updIeClass", "execute procedure sp_updiecls_cls1"},
    {"updIeRelated", "execute procedure sp_updierelated"},
    {"updLedgerIe", "execute procedure sp_updline_shjs_ie(:x1,:x2)"},
    {"clearExfty", "delete from tbl_exfty"},
    {"copExfty", "exec quorindb..sp_getcopdata_exfty", SqlText::Db::Maker},
    {"addExfty", "insert into tbl_exfty (j2_job,rwo,acol,exdt) values (:x1,:x2,:x3,:x4)"},
    {"updExfty", "execute procedure sp_merovan_updexfty"},
    {"sizeClasses", "select distinct cls,psiz from ppc_zygx_sz where cstyle=:x1"},
    {"clearSamples", "delete from tbl_rwo_sample_new"},
    {"clearRwoQty", "delete from tbl_rwo_qty"},
    {"woSamples", "exec quorindb..sp_getwosampleqty", SqlText::Db::Maker},
    {"addSample",
     "insert into tbl_rwo_sample_new(j2_job,acol,psiz,s_order,c_order,s_type,s_ws,s_qty,s_ddt,s_add,s_fun,j_no) "
     "values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11,:x12)"},
    {"rwoQty",
     "select projectno,workorderno,colorcode,sum(bulkqty+isnull(originalsampleqty,0)) as qty from "
     "[quorin.rwo1]..view_woc_rwo where deliverydate>='2019-05-01' and workorderno like 'W%' "
     "group by projectno,workorderno,colorcode",
     SqlText::Db::Maker},
    {"addRwoQty", "insert into tbl_rwo_qty(j2_job,acol,qty,j_no) values(:x1,:x2,:x3,:x4)"},
    {"updSamples", "execute procedure sp_merovan_updsmpl"},
    {"calcFlag4", "execute procedure sp_calcflag4_fty(:x1,:x2,:x3)"},
    {"updPb", "execute procedure sp_talvex_updpb"},
    {"multQnsEnd", "execute procedure sp_multqns_enddt(:x1)"},
    {"projectRwoColours", "select distinct j_no,j2_job,rwo,acol from tblshedule where j_no=:x1"},
    {"updFccs", "execute procedure sp_updfccs_rwo_new(:x1,:x2,:x3,:x4)"},
    {"lineOfPlant", "select distinct tplant,tshop from tblline where pline=:x1"},
    {"lineList", "select distinct pline from tblline where pline is not null and ((lactive=1) or (sim_line=1))%1",
     SqlText::Db::Scheduling, " and tplant=:x1"},
    {"workshopList", "select distinct tshop from tblline where tshop is not null and ((lactive=1) or (sim_line=1))%1",
     SqlText::Db::Scheduling, " and tplant=:x1"},
    {"productCodes", "select distinct flag6 from tblshedule where yzh=0 and flag6>''"},
    {"impactCodes", "select distinct dbzs from tblshedule where yzh=0 and dbzs>''"},
    {"deleteQn", "execute procedure sp_dltqn(:x1,:x2)"},
    {"lbProcesses", "select distinct flag2 from tblshedule where flag2>'' and yzh=0"},
};
// Being consteval, the lookup runs in the compiler and costs nothing at run time, but the name
// must be a constant expression: a name built or read at run time does not compile. Code that
// picks a statement while running has to choose between separate calls, each with its own literal.
// The result refers to an element of the static table, so it stays valid for the whole program and
// may be kept by reference. Renaming an entry means changing the literal in each call that uses
// it.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace worksheet_sql
