#pragma once
// SQL texts of the MM module: its customer list.
#include "platform/data/sqltext.h"

namespace mmmodule_sql {
inline constexpr SqlText texts[] = {
    {"customers", "select distinct substr(j_no,1,4) as cust from tbl_erpsop"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace mmmodule_sql
