#pragma once
// SQL texts of the capacity-planning openers.
#include "platform/data/sqltext.h"

namespace capacityopen_sql {
inline constexpr SqlText texts[] = {
    // the plus on-duty WF of a head-count record
    {"plusOnDutyRows", "select * from tbl_cap_wf_detail where tplant=:x1 and dt=:x2 and typ1=:x3", SqlText::Db::Scheduling,
     {}, "tbl_cap_wf_detail"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace capacityopen_sql
