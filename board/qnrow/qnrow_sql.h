#pragma once
// SQL texts of a QN row: the server functions of its rules, the IE-class
// look-up, the line procedure and the work-process pass of its write-back, and
// the re-scheduling of a line.
#include "platform/data/sqltext.h"

namespace qnrow_sql {
inline constexpr SqlText texts[] = {
    {"finish", "select * from prd_wcrq_1(:x1,:x2,:x3,:x4,:x5,:x6,:x7)"},
    {"sections", "select * from sp_qn_sections(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11,:x12,:x13,:x14)"},
    {"phaseEff", "select * from sp_jsdxl(:x1,:x2,:x3)"},
    {"phaseEffSim", "select * from sp_jsdxl_sim(:x1,:x2,:x3)"},
    // %1: the front-phase machines ("bd_mc+ct_mc" for a class "n+", else "ct_mc")
    {"ieClass",
     "select lstrs,a_mc as trs,tmu,flag2,tbu,suf_a,suf_b,suf_c,sp,sp_wf,mantbl,a_sah,ct as pfsah,ct_wf as pfrs_a,a_wf,"
     "ct_opt as pfopt,a_opt,sp_opt,dta,bd_opt+ct_opt+a_opt+sp_opt as topt,%1 as pfyc,sp_mc,bd_mc+ct_mc+a_mc+sp_mc as tyc,bzl "
     "from ppc_zygx where cstyle=:x1 and cls=:x2 and cls1=:x3",
     SqlText::Db::Scheduling, "ct_mc"},
    {"linePlc", "execute procedure sp_upd_lineplc(:x1,:x2,:x3)"},
    {"workProcess", "exec [quorin.talvex.wp].dbo.gettalvex :x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11,:x12",
     SqlText::Db::Maker},
    {"workProcessWithSection",
     "exec [quorin.talvex.wp].dbo.gettalvex :x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11,:x12,:x13", SqlText::Db::Maker},
    {"calcSchedule", "execute procedure sp_calcschedule(:x1,:x2)"},
    {"calcLtc", "execute procedure sp_calcltc(:x1,:x2,:x3)"},
    {"reload", "select * from tblshedule where pline=:x1 and seq=:x2"},
    {"version", "select upd_no from tblshedule where pline=:x1 and seq=:x2"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace qnrow_sql
