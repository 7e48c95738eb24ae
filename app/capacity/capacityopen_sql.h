#pragma once
// SQL texts of the capacity-planning openers.
#include "platform/data/sqltext.h"

namespace capacityopen_sql {
inline constexpr SqlText texts[] = {
    // the plus on-duty WF of a head-count record
    {"plusOnDutyRows", "select * from tbl_cap_wf_detail where tplant=:x1 and dt=:x2 and typ1=:x3"},
    // the ending-operation efficiency of a head-count record's factory and day
    {"endOptRows", "select * from tbl_cap_spwf1 where tplant=:x1 and dt=:x2"},
    // the week view of the style-level projection
    {"styleWeekRows", "select * from tbl_cap_oa_style_new_wk1 where seq=:x1 and m1=:x2 and sel=1"},
    // the progress statuses of a plant and customer project code
    {"progressStatuses", "select * from tbl_cap_custstatus where tplant=:x1 and cust=:x2"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace capacityopen_sql
