#pragma once
// SQL texts of the capacity-planning hub and its launchers.
#include "platform/data/sqltext.h"

namespace caphub_sql {
inline constexpr SqlText texts[] = {
    // The selected reference period of past performance of SL.
    {"pastPeriod", "select stdt,m1 from tbl_cap_date where sel=1 and tplant='SL'"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace caphub_sql
