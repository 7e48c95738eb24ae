#pragma once
// SQL texts of the IE group and class form (Tfrmieclass).
#include "platform/data/sqltext.h"

namespace ieclass_sql {
inline constexpr SqlText texts[] = {
    {"byColour", "select distinct cls,acol as psiz from ppc_zygx_clr where cstyle=:x1"},
    {"bySize", "select distinct cls,psiz from ppc_zygx_sz where cstyle=:x1"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace ieclass_sql
