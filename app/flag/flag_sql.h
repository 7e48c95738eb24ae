#pragma once
// SQL texts of the flag explanation's openers.
#include "platform/data/sqltext.h"

namespace flag_sql {
inline constexpr SqlText texts[] = {
    {"marks", "select * from flag_marks where fseq=:x1", SqlText::Db::Scheduling, {}, "flag_marks"},
    {"memo", "select * from flag_memo where fseq=:x1", SqlText::Db::Scheduling, {}, "flag_memo"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace flag_sql
