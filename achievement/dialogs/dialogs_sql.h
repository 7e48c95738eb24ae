/*
 * Holds the SQL of the ledger dialogs as one compile-time table, looked up by a short name through
 * sql(). The texts cover reading and logging sewn quantities, generating and reading the
 * loss-section rows, and splitting a day's sections; several run stored procedures that prepare
 * rows for a select listed near them.
 */
#pragma once
// SQL texts of the ledger dialogs: sewn quantities, loss sections and the
// split of a line day's sections.
#include "platform/data/sqltext.h"

namespace dialogs_sql {
// Callers pass their values as a list in the order of :x1, :x2 and so on, so renumbering a text
// means changing its callers. splitSave, for example, takes the three new values first and the
// row's keys after them. The key columns differ by table: week52 uses line and date1, while the
// ledger and calendar tables use pline and dt1.
inline constexpr SqlText texts[] = {
    // sewn quantities
    {"genSew", "execute procedure sp_lwo_gensew(:x1,:x2)"},
    {"sewDay", "select dseq from sp_lwo_calc_sewdt_new(:x1,:x2,:x3,:x4)"},
    {"sewRows", "select * from tbl_lwo_sew where pline=:x1 and seq=:x2"},
    {"sewRowsSp", "select * from tbl_lwo_sew_sp where pline=:x1 and seq=:x2"},
    {"sewSample",
     "select s_wr+s_ls as x1 from tbl_lwo_sample where pline=:x1 and seq=:x2 and j2_job=:x3 and rwo=:x4 and acol=:x5 "
     "and psiz=:x6"},
    {"sewLogMax", "select max(dseq) as x1 from tbl_lwo_sew_log"},
    {"sewLogInsert", "insert into tbl_lwo_sew_log(pline,seq,dseq,styp,userlog) values(:x1,:x2,:x3,:x4,:x5)"},
    {"sewLog", "select distinct dseq,userlog from tbl_lwo_sew_log where pline=:x1 and seq=:x2 and coalesce(styp,'')=coalesce(cast(:x3 as varchar(5)),'') "
               "order by dseq"},
    {"lineQuantityLog",
     "insert into tbl_lineaqty(pline,seq,aqty_usr,tm,reasons,dt1) values(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"sewCaptions", "select * from tbl_ver_engchn where f_mod='GAI' and f_frm='QNSEW' order by f_lbl_grd,f_xh"},
    {"ledgerDay", "select * from line_shjs where pline=:x1 and seq=:x2 and dt1=:x3 and flag='0'"},
    // loss sections
    {"genQnCalendar", "execute procedure sp_genqncalendar(:x1,:x2,:x3)"},
    {"qnFlag3", "select flag3 from tblshedule where pline=:x1 and seq=:x2"},
    {"qnCalendarRow", "select * from qn_calendar where pline=:x1 and seq=:x2 and dt1=:x3"},
    {"genLineCalendar", "execute procedure sp_genqncalendar_line(:x1,:x2)"},
    {"lineQnCount",
     "select count(*) as cnt from line_shjs where pline=:x1 and dt1=:x2 and mpsect_sp>0 and flag='0'"},
    {"lineCalendarRows", "select * from qn_calendar where pline=:x1 and dt1=:x2"},
    // the split of a line day
    {"splitPrepare", "execute procedure sp_merovan_lineshjs_qnf(:x1,:x2)"},
    {"splitRows", "select * from line_shjs_tmpjs where pline=:x1 and dt1=:x2"},
    {"splitTotal", "select ttl from week52 where line=:x1 and date1=:x2"},
    {"splitSave", "update line_shjs_tmpjs set fsect=:x1,tsect=:x2,qsect=:x3 where pline=:x4 and seq=:x5 and dt1=:x6"},
    {"splitCompute", "execute procedure sp_merovan_lineshjs_qnf1(:x1,:x2,:x3)"},
    {"ttlcshLedger", "select * from line_shjs where pline=:x1 and seq=:x2 AND FLAG='0'"},
    {"ttlcshTargets", "select def_tg,arr_ky,ttl from week52 where line=:x1 and date1=:x2"},
    {"ttlcshDay", "select * from week52 where line=:x1 and date1=:x2"},
};
// Being consteval, it accepts just names known at compile time; a name put together at run time
// does not compile.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace dialogs_sql
