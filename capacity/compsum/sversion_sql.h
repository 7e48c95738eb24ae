#pragma once
// SQL texts of the simple version: the run, its rows and its column titles.
#include "platform/data/sqltext.h"

namespace sversion_sql {

inline constexpr SqlText texts[] = {
    {"generate", "execute procedure sp_cap_gensversion(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"rows", "select * from tbl_cap_sversion2 where tm=:x1 order by seq,seq1"},
    {"months", "select * from tbl_cap_sversion where tm=:x1 and seq=1"},
    {"quarters", "select * from tbl_cap_sversion where tm=:x1 and seq=2"},
};

consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }

} // namespace sversion_sql
