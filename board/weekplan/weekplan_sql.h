/*
 * Keeps the statements in one compile-time table under short names, and callers fetch an entry
 * through sql() and run it on a data set. Values travel as bound parameters :x1, :x2 and so on, in
 * the order in which the caller lists them, while the markers %1, %2 are replaced by pieces of SQL
 * text before the statement is opened. Such a piece has to be complete SQL, with its strings
 * already quoted and, where it extends a condition, with its own leading " and ".
 */
#pragma once
// SQL texts of the weekly sewing plan and control sheet.
#include "platform/data/sqltext.h"

namespace weekplan_sql {
// Result columns named x1, x2 and so on are read by position in places, so their order is part of
// the contract. In an entry with markers, the last text holds one piece per marker, parted by |:
// noteUpdate has four markers and four pieces.
inline constexpr SqlText texts[] = {
    {"weekOf", "select wkno from tplant_wk52 where tplant='SL' and opt_c=1 and date1=:x1"},
    {"yearWeekOf", "select f_year(date1) as x1,wkno from tplant_wk52 where tplant='SL' and opt_c=1 and date1=:x1"},
    {"noteShow", "select notepad from qn_notepad_week where fty=:x1 and yr=:x2 and wkno=:x3"},
    {"noteFind", "select fty from qn_notepad_week where fty=%1 and yr=:x1 and wkno=:x2", SqlText::Db::Scheduling,
     "'SL'"},
    {"noteInsert", "insert into qn_notepad_week(fty,yr,wkno,start_date,end_date,notepad) "
                   "values(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"noteUpdate", "update qn_notepad_week set notepad=%1 where fty=%2 and yr=%3 and wkno=%4",
     SqlText::Db::Scheduling, "'a'|'SL'|2026|10"},
    {"fillFty", "execute procedure sp_qnsupplement_new1_fty(:x1,:x2,:x3,:x4)"},
    {"fillTt", "execute procedure sp_qnsupplement_new1_tt(:x1,:x2,:x3)"},
    {"fill", "execute procedure sp_qnsupplement_new1(:x1,:x2,:x3)"},
    {"listTt", "select * from sp_sewingplanningcontrolsheet4_tt(:x1,:x2,:x3) order by wc,j_no,j2_job,cwo,rwo,fccs"},
    {"list", "select * from sp_sewingplanningcontrolsheet4(:x1,:x2,:x3) order by wc,j_no,j2_job,cwo,rwo,fccs"},
    {"listGroups", "select distinct wc,rn,sum(scqty) as x1 from sp_sewingplanningcontrolsheet4(:x1,:x2,:x3) "
                   "group by wc,rn order by wc"},
    {"rows", "select a.*,b.*,a.j2_job||'-'||a.cwo||'-'||a.rwo||'-'||a.fccs as qn from tblshedule a,"
             "tbl_sewingcontrolsheet b where b.tm=:x1 and a.pline=b.line and a.seq=b.seq1%1",
     SqlText::Db::Scheduling, " order by a.tshop,a.pline,a.seq"},
    {"counts", "select count(distinct pline) as x1,count(distinct j_no) as x2,count(distinct cstyle) as x3,"
               "count(distinct acol) as x4,count(*) as x5 from tblshedule where %1 and cfksrq<=:x1 and cfwcrq>=:x2%2",
     SqlText::Db::Scheduling, "tplant='SL'| and substr(pline,1,2)<>'TT'"},
    {"countBefore", "select count(*) as x1 from tblshedule where %1 and cfksrq<:x1 and cfwcrq>=:x2%2",
     SqlText::Db::Scheduling, "tplant='SL'| and substr(pline,1,2)<>'TT'"},
    {"countStarting", "select count(*) as x1 from tblshedule where %1 and cfksrq>=:x1 and cfksrq<=:x2%2",
     SqlText::Db::Scheduling, "tplant='SL'| and substr(pline,1,2)<>'TT'"},
    {"rwoTotal", "select sum(qty) as x1 from sp_sewingplanningcontrolsheet1(:x1,:x2,:x3)"},
    {"classSums", "select sum(pqty) as x1,sum(lastqty) as x2,sum(lastqty+currqty) as x3,sum(nextqty) as x4,"
                  "sum(defsah) as x5,sum(defqty) as x6,sum(asah) as x7,sum(aqty) as x8 from tbl_sewingcontrolsheet "
                  "where tm=:x1 and flag6 in (%1) and %2",
     SqlText::Db::Scheduling, "'B','U'|ws='3A'"},
};
// Being consteval, the lookup is done while compiling, so the name has to be a constant. The
// reference stays valid because the table has static storage.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace weekplan_sql
