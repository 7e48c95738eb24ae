/*
 * Maps short names to the calls that write a run's summary rows and the selects that read data for
 * printing.
 */
#pragma once
// SQL texts of the team- and factory-dependent comparison prints.
#include "platform/data/sqltext.h"

namespace compsum_sql {

// In the execute texts x1 is the run stamp; teamSummary alone puts the factory before year and
// period.
inline constexpr SqlText texts[] = {
    {"teamSummary", "execute procedure sp_cap_oaftytmp_sum(:x1,:x2,:x3,:x4,:x5)"},
    {"factoryWeeks", "execute procedure sp_cap_oaftytmp_f(:x1,:x2,:x3,:x4)"},
    {"factoryMonths", "execute procedure sp_cap_oaftytmp_f_m(:x1,:x2,:x3,:x4)"},
    {"factoryRwoMonths", "execute procedure sp_cap_oaftytmp_f_rwo_m(:x1,:x2,:x3,:x4)"},
    {"rows", "select * from tbl_cap_oafty_tmp02_s where tm=:x1 and seq not in (13,16) order by wk,seq"},
    {"overload", "select * from SP_CAP_OAFTY_SUM01(:x1,:x2)"},
};

consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }

} // namespace compsum_sql
