#pragma once
// SQL texts of the dWF deploy board (the maker database, through the ADO link).
#include "platform/data/sqltext.h"

namespace deployboard_sql {
inline constexpr SqlText texts[] = {
    {"makeDay", "exec quorindb..sp_merovan_wfdeploy0 :x1,:x2", SqlText::Db::Maker},
    {"board", "select * from quorindb..tbl_merovan_wfdeploy1 where fty=:x1 and dt=:x2", SqlText::Db::Maker},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace deployboard_sql
