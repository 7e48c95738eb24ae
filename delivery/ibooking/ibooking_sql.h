/*
 * Keeps the select statements of the booking forms as named entries for the scheduling database,
 * each limited to one notice through :x1, and hands one out by name.
 */
#pragma once
// SQL texts of the customers' inspection-booking forms.
#include "platform/data/sqltext.h"

namespace ibooking_sql {
// lardAir also takes rows whose shpm is null, so a row without a ship mode counts as air; lardBoat
// takes BOAT rows only.
inline constexpr SqlText texts[] = {
    {"notice", "select kesto,tplant,exfty,wk from tbl_kesto_m where seq=:x1", SqlText::Db::Scheduling},
    {"warnSheet", "select * from tbl_kesto_ibwarn where seq=:x1 order by seq,dseq", SqlText::Db::Scheduling},
    {"cmyrSheet", "select * from tbl_kesto_ibcmyr where seq=:x1 order by seq,dseq", SqlText::Db::Scheduling},
    {"lardSheet", "select * from tbl_kesto_iblard where seq=:x1 order by seq,dseq", SqlText::Db::Scheduling},
    {"etamSheet", "select * from tbl_kesto_ibetam where seq=:x1 order by seq,j_no,j2_job,acol", SqlText::Db::Scheduling},
    {"tamaSheet", "select * from tbl_kesto_ibtama where seq=:x1 order by seq,j_no,custpo,cstyle,acol",
     SqlText::Db::Scheduling},
    {"lardAir", "select * from tbl_kesto_iblard where seq=:x1 and ((shpm='AIR') or (shpm is null))",
     SqlText::Db::Scheduling},
    {"lardBoat", "select * from tbl_kesto_iblard where seq=:x1 and shpm='BOAT'", SqlText::Db::Scheduling},
};
// Being consteval, this needs a name known while compiling; a name built at run time does not
// compile.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace ibooking_sql
