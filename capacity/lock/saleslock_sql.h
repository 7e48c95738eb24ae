#pragma once
// SQL texts of the monthly sales lock shared by the final balancing and the
// style-level view. %1 is the month's two digits (01 .. 12).
#include "platform/data/sqltext.h"

namespace saleslock_sql {
inline constexpr SqlText texts[] = {
    {"slock", "select slock from tbluser where usr=:x1"},
    {"flag", "select lck%1 as lck from tbl_cap_oa_lock where tplant=:x1 and yr=:x2 and cust=:x3",
     SqlText::Db::Scheduling, "01"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace saleslock_sql
