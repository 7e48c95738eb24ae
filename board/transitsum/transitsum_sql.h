#pragma once
// SQL texts of the transit summaries and WIP prints: the procedures that fill their work tables and the reads of them.
#include "platform/data/sqltext.h"

namespace transitsum_sql {
inline constexpr SqlText texts[] = {
    {"updPrj1", "execute procedure sp_upd_prj1(:x1,:x2,:x3,:x4,:x5)"},
    {"scLwotp", "execute procedure sp_sc_lwotp(:x1,:x2,:x3,:x4)"},
    {"t2t3Cl", "execute procedure sp_t2t3_CL(:x1,:x2,:x3,:x4,:x5)"},
    {"lwoUpdSew", "execute procedure sp_tbllwo_updsew"},
    {"lwoPeriod", "execute procedure sp_tbllwo_period(:x1)"},
    {"updLwoSew", "execute procedure sp_updlwo_sew"},
    {"wipCutSewn", "execute procedure sp_wipcutsewnqty(:x1,:x2)"},
    {"t2t3", "execute procedure sp_t2t3(:x1,:x2,:x3,:x4,:x5)"},
    {"t2Exfty", "execute procedure sp_t2exfty_new(:x1,:x2,:x3)"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace transitsum_sql
