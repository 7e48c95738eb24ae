/*
 * Keeps the SQL of both progress forms in one constant table, looked up by name at compile time.
 * Callers pass their values in the order of the numbered parameters, and texts containing %1 are
 * completed with a condition first. Entries marked Maker run on the fully released form's separate
 * connection.
 */
#pragma once
// SQL texts of production progress (Tfrmprdprogress) and the fully released
// items (Tfrmfullyreleased).
#include "platform/data/sqltext.h"

namespace progress_sql {
// In "detail" the date is at3dt when present, otherwise t3dt, and the same expression must stay in
// the select list and both period bounds. With exdt on 10 May and that date on 7 May, duedays is
// 3. The max over '-' and 'Y' lets a single row with a nonzero yzh mark the whole group as
// shipped. Conditions put in for %1 must number on from the fixed parameters: x3 in "detail", x2
// in the two footer counts.
inline constexpr SqlText texts[] = {
    // Tfrmprdprogress
    {"runCn", "execute procedure sp_merovan_t3progress_cn_ws(:x1,:x2,:x3)"},
    {"runGx", "execute procedure sp_merovan_t3progress_gx_ws(:x1,:x2,:x3)"},
    {"runFactory", "execute procedure sp_merovan_t3progress_ws(:x0,:x1,:x2,:x3)"},
    {"rows", "select * from t3_temp where tm=:x1 order by ttl_seq,fty,ws,t3seq,flag60,cust"},
    // The month's flow per QN; %1 is the factory condition.
    {"detail",
     "select distinct fty,flag60,cust,pline,j_no,j2_job,cstyle,acol,exdt,fccs,"
     "case when at3dt is not null then at3dt else t3dt end as t3_date,"
     "case when at3dt is not null then 'Y' else 'N' end as t3_adj,"
     "exdt-case when at3dt is not null then at3dt else t3dt end as duedays,"
     "max(case when yzh=0 then '-' else 'Y' end) as shipped,sum(qn_qty) as lwo_qty,sum(pk_qty) as pk_qty,"
     "sum(q_850) as q_850,sum(q_915) as q_915,sum(q_t2) as q_t2,sum(q_t3) as q_t3 from v_merovan_prdflow_cust_new a"
     " where case when at3dt is not null then at3dt else t3dt end>=:x1"
     " and case when at3dt is not null then at3dt else t3dt end<:x2%1"
     " group by fty,cust,flag60,cstyle,pline,j_no,j2_job,acol,at3dt,t3dt,exdt,fccs"
     " order by fty,pline,flag60,cust,j_no,j2_job,acol",
     SqlText::Db::Scheduling, " and fty=:x3"},
    // Tfrmfullyreleased
    {"frRun", "execute procedure sp_merovan_fullyreleased(:x1,:x2,:x3,:x4,:x5,:x6,:x7)"},
    {"frRows", "select * from tbl_merovan_fullyreleased where tm=:x1 order by fty,j_no,artno"},
    // %1: the grid's filter, its values bound after the stamp.
    {"frCounts",
     "select count(distinct j_no) as c1,count(distinct artno) as c2 from tbl_merovan_fullyreleased where tm=:x1%1",
     SqlText::Db::Scheduling, " and (fty = :x2)"},
    {"frDates",
     "select count(distinct fullyreleased) as c1 from tbl_merovan_fullyreleased where tm=:x1 and fullyreleased is "
     "not null%1",
     SqlText::Db::Scheduling, " and (fty = :x2)"},
    {"frRecord", "execute procedure sp_merovan_updfullyreleased :x1,:x2,:x3"},
    {"frMakerDelete", "delete from quorindb..tbl_proj_fullreleased where projectno=:x1 and styleno=:x2",
     SqlText::Db::Maker},
    {"frMakerInsert",
     "insert into quorindb..tbl_proj_fullreleased(projectno,styleno,released_dt) values(:x1,:x2,:x3)",
     SqlText::Db::Maker},
};
// Being consteval, it needs a name known at compile time; a name built at run time does not
// compile.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace progress_sql
