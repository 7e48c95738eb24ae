/*
 * Holds the note editor's statements under short names. The four ledger updates take the same five
 * values in the same order and differ only in the flag and quantity columns they set.
 */
#pragma once
// SQL texts of the stage quantity note editor.
#include "platform/data/sqltext.h"

namespace notes_sql {
inline constexpr SqlText texts[] = {
    {"sewn", "select tsqty from tbl_lwo where pline=:x1 and seq=:x2 and did=:x3"},
    {"entryDate", "select max(%1) as dt from tbl_lwo_ip where pline=:x1 and seq=:x2 and styp=:x3",
     SqlText::Db::Scheduling, "adt1"},
    {"saveDate", "update tbl_lwo_ip set %1=:x1 where pline=:x2 and seq=:x3 and styp=:x4", SqlText::Db::Scheduling,
     "adt1"},
    {"ledgerBN", "update tbl_lwo set cmpb=:x1,b_qty=:x2 where pline=:x3 and seq=:x4 and did=:x5"},
    {"ledgerPF", "update tbl_lwo set cmpt1b=:x1,t1b=:x2 where pline=:x3 and seq=:x4 and did=:x5"},
    {"ledgerAQ", "update tbl_lwo set cmp_aq=:x1,aq_qty=:x2 where pline=:x3 and seq=:x4 and did=:x5"},
    {"ledgerSP", "update tbl_lwo set cmpip=:x1,tip=:x2 where pline=:x3 and seq=:x4 and did=:x5"},
};
// Being consteval, the lookup by name runs while compiling, so the name must be a constant.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace notes_sql
