#pragma once
// SQL texts of the board's side lists (locked QNs, capacity gap, planned
// headcount).
#include "platform/data/sqltext.h"

namespace sideforms_sql {
inline constexpr SqlText texts[] = {
    {"lockQn", "execute procedure sp_merovan_lockqn(:x1,:x2)"},
    {"lockQnRows", "select * from tbl_lockqn where tm=:x1 order by seq"},
    {"simWs", "execute procedure sp_merovan_simws(:x1,:x2,:x3,:x4)"},
    {"simWsRows", "select * from tbl_simws where tm=:x1 order by seq"},
    {"headcount", "select * from sp_qn_alrs1(:x1,:x2,'',:x3)"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace sideforms_sql
