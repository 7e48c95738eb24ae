/*
 * Looks up the transit sheet's SQL by a short name at compile time, so callers pass a constant
 * name and never build query text themselves.
 */
#pragma once
// SQL texts of the departmental transit sheet.
#include "platform/data/sqltext.h"

namespace transitsheet_sql {
// In sizes and qnCount the aliases p and p1 are what a reader must ask for; with no matching rows
// the sum comes back null while the counts are 0.
inline constexpr SqlText texts[] = {
    {"layout", "execute procedure sp_kesto_t3aqlexfty(:x1,:x2,:x3,:x4)"},
    {"lines", "select * from tbl_kesto_t3aqlexfty where tm=:x1 and disp=1 order by c_seq"},
    {"merge", "execute procedure sp_kesto_t3aqlexfty_cb0(:x1,:x2,:x3)"},
    {"renumber", "execute procedure sp_kesto_t3aqlexfty_cb(:x1,:x2)"},
    {"qns", "select * from tbl_kesto_t3aqlexfty_qn where tm=:x1 order by c_seq"},
    {"sizes", "select count(distinct psiz) as p,sum(c_qty) as p1 from tbl_kesto_t3aqlexfty1 where tm=:x1"},
    {"qnCount", "select count(distinct pline) as p,count(distinct qn) as p1 from tbl_kesto_t3aqlexfty_qn where tm=:x1"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace transitsheet_sql
