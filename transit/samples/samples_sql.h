/*
 * Holds the SQL texts of the samples family in one compile-time table, which sql searches by name.
 * Values are bound as :x1, :x2 and so on. A column name cannot be bound, so texts that work on a
 * varying column carry %1 or %2 for it.
 */
#pragma once
// SQL texts of the QN deductions, the sample entries and the sample check.
#include "platform/data/sqltext.h"

namespace samples_sql {
// noticeKey reads plant 'SC' as 'SL', so a line of plant SC finds its notice under SL.
// viewByFilters ends in "where 0=0" so that further conditions can each be added with "and".
// checkInsert files its rows under a tm value, and checkRows reads back the rows of one tm.
inline constexpr SqlText texts[] = {
    {"rows", "select * from tbl_lwo_sample where pline=:x1 and seq=:x2"},
    {"notices", "select distinct a.kesto from tbl_kesto_m a,tbl_kesto_rwo b where a.seq=b.seq and b.j_no=:x1 "
                "and b.j2_job=:x2 and b.rwo=:x3 and b.acol=:x4 and a.status<>'6'"},
    {"entryNotice", "select max(%1) as s1 from tbl_lwo_sample where pline=:x1 and seq=:x2", SqlText::Db::Scheduling,
     "s_kesto1"},
    {"saveNotice", "update tbl_lwo_sample set %1=:x1 where pline=:x2 and seq=:x3", SqlText::Db::Scheduling, "t1_kesto1"},
    {"saveNoticeDate", "update tbl_lwo_sample set %1=:x1,%2=:x2 where pline=:x3 and seq=:x4", SqlText::Db::Scheduling,
     "s_kesto1|s_dt1"},
    {"noticeKey", "select a.tplant,a.seq from tbl_kesto_m a,tblline b where a.tplant=case when (b.tplant='SC') "
                  "then 'SL' else b.tplant end and a.kesto=:x1 and b.pline=:x2"},
    {"linePlant", "select tplant from tblline where pline=:x1"},
    {"viewByFilters", "select distinct projectno,workorderno,customerstyleno,colorcode,rwo,"
                      "rtrim(custsize)+rtrim(custcup) as sizecup,sampleqty from [quorin.rwo1]..view_woc_rwo where 0=0",
     SqlText::Db::Maker},
    {"viewByRwo", "select distinct projectno,workorderno,customerstyleno,colorcode,rwo,"
                  "rtrim(custsize)+rtrim(custcup) as sizecup,sampleqty from [quorin.rwo1]..view_woc_rwo "
                  "where workorderno=:x1 and colorcode=:x2 and rwo=:x3 and sampleqty>0",
     SqlText::Db::Maker},
    {"checkInsert", "insert into tbl_rwo_sample(tm,j_no,j2_job,cstyle,acol,rwo,psiz,sample) "
                    "values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8)"},
    {"updSample", "execute procedure sp_rwo_updsample(:x1)"},
    {"checkRows", "select * from tbl_rwo_sample where tm=:x1 order by j_no,j2_job,acol,psiz"},
};
// Being consteval, it takes only names known at compile time; a name built at run time does not
// compile.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace samples_sql
