#pragma once
// SQL texts of the QN ledger sheet's opener.
#include "platform/data/sqltext.h"

namespace ledgersheet_sql {
inline constexpr SqlText texts[] = {
    // the live ledger rows of a line's QN
    {"liveRows", "select * from line_shjs where pline=:x1 and seq=:x2 AND FLAG='0'"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace ledgersheet_sql
