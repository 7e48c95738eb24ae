#pragma once
// SQL texts of the QN date-change logs and their reason windows.
#include "platform/data/sqltext.h"

namespace datelogs_sql {
inline constexpr SqlText texts[] = {
    {"exftyRows", "select * from tblmem where pline=:pline and seq=:seq"},
    {"startRows", "select * from tblmem1 where pline=:pline and seq=:seq"},
    {"exftyLog", "select * from tblmem order by pline,j_no,j2_job,artno,acol,seq"},
    {"startLog", "select * from tblmem1 order by pline,j_no,j2_job,artno,acol"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace datelogs_sql
