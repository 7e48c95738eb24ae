/*
 * Holds the statements as name and text pairs in a compile-time table and finds them by name while
 * compiling, so the lookup costs nothing at run time.
 */
#pragma once
// SQL texts of the GAI remarks forms (Tfrmgai_notepad_chn, Tfrmganote).
#include "platform/data/sqltext.h"

namespace remarks_sql {
// The reads bind their values in the order of the where clause, but both dayMarks updates take the
// remarks text as :x1, which moves line, seq and day to :x2 to :x4.
inline constexpr SqlText texts[] = {
    {"checklist850", "select * from line_shjs_remarks1_sp where pline=:x1 and seq=:x2 and dt1=:x3"},
    {"checklist915", "select * from line_shjs_remarks1 where pline=:x1 and seq=:x2 and dt1=:x3"},
    {"causes", "select * from line_shjs_remarks_new1 where pline=:x1 and seq=:x2 and dt1=:x3 and spe=:x4"},
    {"tickedCauses", "select * from line_shjs_remarks_new1 where pline=:x1 and seq=:x2 and dt1=:x3 and spe=:x4 and "
                     "chk=1 order by yy_seq"},
    {"workers", "select alrs from line_shjs where pline=:x1 and seq=:x2 and dt1=:x3 and flag='0'"},
    {"sections", "select csect_sp,csect from line_shjs where pline=:x1 and seq=:x2 and dt1=:x3 and flag='0'"},
    {"cuLoss", "select def_tg,arr_ky,ttl from week52 where line=:x1 and date1=:x2"},
    {"liveRow", "select dseq from line_shjs where pline=:x1 and seq=:x2 and dt1=:x3 and flag='0'"},
    {"ledgerRow", "select * from line_shjs where pline=:x1 and seq=:x2 and dseq=:x3"},
    {"dayMarks850", "update line_shjs set marks_sp=:x1 where pline=:x2 and seq=:x3 and dt1=:x4"},
    {"dayMarks915", "update line_shjs set marks=:x1 where pline=:x2 and seq=:x3 and dt1=:x4"},
};
// The name has to be a compile-time constant, so a choice by mode needs two calls.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace remarks_sql
