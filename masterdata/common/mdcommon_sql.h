#pragma once
// SQL texts of the master data helpers that paste a table name: every table
// their callers pass is a filling here (the callers' names are checked
// against them at compile time, md::SeqTable and mdp::ProfileOne).
#include "platform/data/sqltext.h"

namespace mdcommon_sql {
inline constexpr SqlText texts[] = {
    // A row deleted by its seq: the table.
    {"deleteBySeq", "delete from %1 where seq=:x1", SqlText::Db::Scheduling,
     "temp_prjbd_rpt1_style\ncust_exfty\ncust_detail\ncust_exfty_shv\ncust_exfty_qtyratio\ntblswfid\ntblswf_log1\n"
     "tblswf_log2"},
    // A profile's current row for its print: the table and its key.
    {"profileOne", "select * from %1 where %2=:x1", SqlText::Db::Scheduling, "tblwks|tshop\ntblplant|tplant"},
};

consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace mdcommon_sql
