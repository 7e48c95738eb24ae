#pragma once
// SQL texts of the flag explanation's openers.
#include "platform/data/sqltext.h"

namespace flag_sql {
inline constexpr SqlText texts[] = {
    {"marks", "select * from flag_marks where fseq=:x1"},
    {"memo", "select * from flag_memo where fseq=:x1"},
    // flag 16: one list and memo per customer project code
    {"marksOf", "select * from flag_marks where fseq=:x1 and fname=:x2"},
    {"memoOf", "select * from flag_memo where fseq=:x1 and fname=:x2"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace flag_sql
