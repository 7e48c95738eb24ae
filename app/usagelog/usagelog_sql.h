#pragma once
// SQL texts of the usage log.
#include "platform/data/sqltext.h"

namespace usagelog_sql {
inline constexpr SqlText texts[] = {
    {"nextSession", "select max(seq) as q1 from tbl_logging"},
    {"signOn", "select seq from sp_logging_signon(:x1,:x2)"},
    {"authorityStart", "insert into [Sys.Authority].dbo.sysuseinfo(menuid,userid,starttime) values(:x1,:x2,:x3)",
     SqlText::Db::Maker},
    {"lastLine", "select max(dseq) as q1 from tbl_logging where seq=:x1"},
    {"start", "execute procedure sp_logging_start(:x1,:x2,:x3)"},
    {"end", "update tbl_logging set enddt=:x1 where seq=:x2 and dseq=:x3"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace usagelog_sql
