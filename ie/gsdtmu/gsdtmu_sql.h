#pragma once
// SQL texts of the GSD TMU ratios (Tfrmgsdtmu) and its style list (Tfrmartno).
#include "platform/data/sqltext.h"

namespace gsdtmu_sql {
inline constexpr SqlText texts[] = {
    {"customers", "select distinct cust from ie_cactmu1"},
    {"types", "select distinct ptyp from ie_cactmu1"},
    {"brands", "select distinct lst2 from ie_cactmu1 where cust=:x1"},
    {"defaultRatios", "select * from ie_cactmu2 where cust=:x1 and ptyp=:x2 and lst2=:x3"},
    {"presentRatios", "select * from ie_cactmuf where cust=:x1 and ptyp=:x2%1", SqlText::Db::Scheduling, " and artno=:x3"},
    {"sizeRow", "select * from ie_cactmu1 where cust=:x1 and ptyp=:x2 and lst2=:x3"},
    {"presentSizeRow", "select * from ie_cactmu1 where cust=:x1 and ptyp=:x2"},
    {"styles", "select * from ie_cactmuf0"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace gsdtmu_sql
