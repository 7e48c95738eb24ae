/*
 * Holds the SQL of the two forms as a compile-time table of names and texts, which sql() searches
 * by name.
 */
#pragma once
// SQL texts of the end-phase workshops' weekly GAI and its efficiency set-up.
#include "platform/data/sqltext.h"

namespace ewsgai_sql {
// Callers pass values as a list in the order of :x1, :x2 and so on; "detail", for example, takes
// {tm, ws}.
inline constexpr SqlText texts[] = {
    // TfrmEWsGAI
    {"run", "execute procedure sp_merovan_915proj_fty_new(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"days", "select * from tbl_e915_prj1 where tm=:x1"},
    {"rows", "select * from tbl_e915_prj2 where tm=:x1 order by fty,ws,prj_seq,pline"},
    {"detail", "select * from tbl_e915_wkprj2 where tm=:x1 and ws=:x2"},
    // TfrmEWs_eff
    {"effAll", "select * from tbl_e915_eff"},
    {"effMaxSeq", "select max(seq) as q from tbl_e915_eff"},
    {"effRow", "select * from tbl_e915_eff where seq=:x1"},
    {"effInsert", "insert into tbl_e915_eff(seq,fty,eff,sdt,edt) values(:x1,:x2,:x3,:x4,:x5)"},
    {"effDelete", "delete from tbl_e915_eff where seq=:x1"},
};
// Being consteval, it takes constant names only and leaves no search for run time.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace ewsgai_sql
