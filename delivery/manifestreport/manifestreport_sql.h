/*
 * Holds the report's SELECT texts under short names and resolves a name at compile time. Each text
 * takes seq as :x1, and those about a single manifest also take seq1 as :x2, so callers pass the
 * values in that order.
 */
#pragma once
// SQL texts of the manifest report by RWO and colour.
#include "platform/data/sqltext.h"

namespace manifestreport_sql {
inline constexpr SqlText texts[] = {
    {"exftyVer", "select exfty,ver from tbl_kesto_voyage_m where seq=:x1 and seq1=:x2"},
    {"manifest", "select shpm,cls_dt from tbl_kesto_voyage_m where seq=:x1 and seq1=:x2"},
    {"counts",
     "select count(distinct j_no) as s1,count(distinct j2_job) as s2,count(distinct cstyle) as s3,count(distinct acol) "
     "as s4,count(distinct custpo) as s5,count(*) as s6 from tbl_kesto_voyage_rwo where seq=:x1 and seq1=:x2"},
    {"qns",
     "select count(*) as s7 from tblshedule a,tbl_kesto_voyage_rwo b where a.j_no=b.j_no and a.j2_job=b.j2_job and "
     "a.rwo=b.rwo and a.acol=b.acol and b.seq=:x1 and b.seq1=:x2"},
    {"notepads", "select marks,marks1 from tbl_kesto_m where seq=:x1"},
};
// Being consteval, it accepts only a name known at compile time, not a string built at run time.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace manifestreport_sql
