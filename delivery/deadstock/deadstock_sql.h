#pragma once
// SQL texts of the dead-stock form; %1 is one of the six approval columns.
#include "platform/data/sqltext.h"

namespace deadstock_sql {
inline constexpr SqlText texts[] = {
    {"stamped", "select %1 from tbl_kesto_writeoff where seq=:x1 and %1>''", SqlText::Db::Scheduling, "pmccfm"},
    {"stamp", "update tbl_kesto_writeoff set %1=:x1 where seq=:x2 and (%1 is null or %1='')", SqlText::Db::Scheduling,
     "pmccfm"},
    {"stampedBy", "select %1 from tbl_kesto_writeoff where seq=:x1 and %1>'' and %1<>:x2", SqlText::Db::Scheduling,
     "qacfm"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace deadstock_sql
