/*
 * Keeps the SQL as a table of named texts that forms fetch through sql() and run with a list of
 * values. The values are given in the order of :x1, :x2 and so on, so renumbering a statement
 * means changing its callers too. The statements centre on the team rows, their daily output rows
 * and the core-tech day rows.
 */
#pragma once
// SQL texts of the front-phase team schedules (Tfrmotherqn), their daily
// output (Tfrmotherqn_detail) and the core-tech forms (Tfrmcoretech,
// Tfrmcoretechschedule, Tfrmcoretech_reports). %1: optional conditions,
// bound (SqlCriteria).
#include "platform/data/sqltext.h"

namespace frontphase_sql {
// Entries with %1 also carry a sample of the optional conditions, whose parameters number on from
// the fixed ones: wsList uses :x1 and :x2, so its options start at :x3. In wsOutput they need the
// prefix a., because two tables are joined. That join leaves out a QN with no output rows; with
// scqty 500 and day rows of 200 and 150 it gives output 350 and unfinished 150. The x1 and x2 of
// ctEffTotal are the arguments of CoreTechEffTotal, and x1 is null when no row matches.
inline constexpr SqlText texts[] = {
    // team schedules
    {"clearWs", "execute procedure sp_clearshedule_ws"},
    {"genWs", "execute procedure sp_genqn4pp_fews(:x1,:x2)"},
    {"wsList", "select * from tblshedule_ws where tplant=:x1 and ws=:x2%1", SqlText::Db::Scheduling,
     " and j_no like :x3 and ws_ksrq>=:x4"},
    {"wsOutput",
     "select distinct a.ws,a.ws_ksrq,a.ws_aksrq,a.ws_wcrq,a.ws_awcrq,a.pline,a.j_no,a.j2_job,a.cwo,a.acol,a.rwo,a.fccs,"
     "a.cstyle,a.qty,a.scqty,sum(b.qty) as output,a.scqty-sum(b.qty) as unfinished,a.cfksrq,a.cfwcrq "
     "from tblshedule_ws a,tblshedule_ws_detail b where a.pline=b.pline and a.seq=b.seq and a.ws=b.ws "
     "and a.tplant=:x1 and a.ws=:x2%1 group by a.ws,a.ws_ksrq,a.ws_aksrq,a.ws_wcrq,a.ws_awcrq,a.pline,a.j_no,a.j2_job,"
     "a.cwo,a.acol,a.rwo,a.fccs,a.cstyle,a.qty,a.scqty,a.cfksrq,a.cfwcrq",
     SqlText::Db::Scheduling, " and a.j_no like :x3 and a.cfksrq<=:x4"},
    {"wsDeleteAll", "delete from tblshedule_ws"},
    // daily output of a team QN
    {"detail", "select * from tblshedule_ws_detail where ws=:x1 and pline=:x2 and seq=:x3"},
    {"detailNext", "select max(dseq) as x1 from tblshedule_ws_detail"},
    {"detailDelete", "delete from tblshedule_ws_detail where ws=:x1 and pline=:x2 and seq=:x3 and dseq=:x4"},
    // core tech
    {"ctDay", "select * from tbl_coretech_d where dt=:x1"},
    {"ctNewDay", "execute procedure sp_gen_coretech_d_newdt(:x1)"},
    {"ctCopy", "execute procedure sp_gen_coretech_d_copy(:x1,:x2,:x3,:x4)"},
    {"ctNames", "select distinct xm from tbl_coretech_d where xm is not null"},
    {"ctCandidates",
     "select * from tblshedule where tplant='SL' and yzh=0 and iecls1 in ('2','5') and cfksrq>=:x1%1 "
     "order by cfksrq,pline,seq",
     SqlText::Db::Scheduling, " and tshop=:x2 and pline=:x3"},
    {"ctScheduled",
     "select distinct pline,seq,cline,dt,j_no,j2_job,acol,rwo,fccs,cstyle,qty,exfty from tbl_coretech_d where dt=:x1"},
    {"ctSchedule", "execute procedure sp_gen_coretech_d_new(:x1,:x2,:x3)"},
    {"ctHasOutput", "select pline from tbl_coretech_d where pline=:x1 and seq=:x2 and sjcl>0"},
    {"ctTakeOut", "delete from tbl_coretech_d where pline=:x1 and seq=:x2"},
    {"ctDetail", "select * from tbl_coretech_d where bal>0 and ((sjcl>0) or (csect>0))%1", SqlText::Db::Scheduling,
     " and xm=:x1 and dt>=:x2"},
    {"ctEffTotal", "select sum(sjcl) as x1,sum(xc) as x2 from tbl_coretech_d where bal>0%1", SqlText::Db::Scheduling,
     " and cstyle=:x1 and dt<=:x2"},
    {"ctSummary",
     "select distinct xm,sum(sjcl) as sjcl,sum(je) as je from tbl_coretech_d where bal>0 and ((sjcl>0) or (csect>0))%1 "
     "group by xm order by xm",
     SqlText::Db::Scheduling, " and j_no like :x1"},
};
// Being consteval, the lookup runs while compiling, so the name must be a constant and cannot be
// put together at run time.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace frontphase_sql
