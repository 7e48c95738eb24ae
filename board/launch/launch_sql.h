#pragma once
// SQL texts of the board's platform report launches.
#include "platform/data/sqltext.h"

namespace launch_sql {
inline constexpr SqlText texts[] = {
    {"clearSheduleWs", "execute procedure sp_clearshedule_ws"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace launch_sql
