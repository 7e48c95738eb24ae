#pragma once
// SQL texts of the transit view of an RWO and its dated entries.
#include "platform/data/sqltext.h"

namespace rwotrans_sql {
inline constexpr SqlText texts[] = {
    {"prepare", "execute procedure sp_rtrs2(:x1,:x2,:x3,:x4,:x5)"},
    {"rows", "select * from tbl_rtrs2 where tplant=:x1 and j_no=:x2 and j2_job=:x3 and rwo=:x4 and ttype=:x5"},
    // Entry %1's header (%1 is the entry number 1 to 10).
    {"entryHeader",
     "select max(dt%1) as dt,max(kesto%1) as ekesto,max(bcn%1) as bcn,max(tm%1) as etm from tbl_rtrs2 "
     "where j_no=:x1 and j2_job=:x2 and rwo=:x3 and tplant=:x4 and ttype=:x5",
     SqlText::Db::Scheduling, "4"},
    {"saveHeader",
     "update tbl_rtrs2 set dt%1=:x1,kesto%1=:x4,bcn%1=:x5,tm%1=:x6 where j_no=:x7 and j2_job=:x8 and rwo=:x9 "
     "and tplant=:x10 and ttype=:x11",
     SqlText::Db::Scheduling, "4"},
    {"split", "execute procedure sp_rtrs_split(:x1,:x2,:x3,:x4,:x5,:x6)"},
    // Entry %2 of every size row as the QNs hold it (%1 the ledger's round
    // column of the type: fq, eq or iq).
    {"entryFromQns",
     "update tbl_rtrs2 r set q%2=(select coalesce(sum(w.%1%2),0) from tbl_lwo w join tblshedule s on "
     "s.pline=w.pline and s.seq=w.seq where s.tplant=r.tplant and w.j_no=r.j_no and w.j2_job=r.j2_job and "
     "w.rwo=r.rwo and w.acol=r.acol and w.psiz=r.psiz) where tplant=:x1 and j_no=:x2 and j2_job=:x3 and rwo=:x4 "
     "and ttype=:x5",
     SqlText::Db::Scheduling, "fq|4"},
    {"saveRow",
     "update tbl_rtrs2 set tfqty=:x1,q1=:x2,q2=:x3,q3=:x4,q4=:x5,q5=:x6,q6=:x7,q7=:x8,q8=:x9,q9=:x10,q10=:x11,"
     "cmpf=:x12 where tplant=:x13 and j_no=:x14 and j2_job=:x15 and rwo=:x16 and acol=:x17 and ttype=:x18 "
     "and did=:x19 and psiz=:x20"},
    {"notices", "select distinct a.kesto from tbl_kesto_m a,tbl_kesto_rwo b where a.seq=b.seq and b.j_no=:x1 "
                "and b.j2_job=:x2 and b.rwo=:x3 and a.tplant=:x4"},
    {"manifests", "select distinct a.voyn from tbl_kesto_voyage_m a,tbl_kesto_voyage_rwo b where a.seq=b.seq "
                  "and a.seq1=b.seq1 and a.kesto=:x1 and b.j_no=:x2 and b.j2_job=:x3 and b.rwo=:x4 and a.tplant=:x5"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace rwotrans_sql
