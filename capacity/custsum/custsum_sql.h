#pragma once
// SQL texts of the customer sales order summary: the builds of the options
// (x1 run stamp, x2 year, x3 option code, x4 division).
#include "platform/data/sqltext.h"

namespace custsum_sql {

inline constexpr SqlText texts[] = {
    {"build1", "execute procedure sp_cap_gencustqty_1(:x1,:x2,:x3)"},
    {"build2", "execute procedure sp_cap_gencustqty_2(:x1,:x2,:x3)"},
    {"build3", "execute procedure sp_cap_gencustqty_3(:x1,:x2,:x3)"},
    {"build4", "execute procedure sp_cap_gencustqty_4(:x1,:x2,:x3)"},
    {"build5", "execute procedure sp_cap_gencustqty_5(:x1,:x2,:x3)"},
    {"build6", "execute procedure sp_cap_gencustqty_6(:x1,:x2,:x3)"},
    {"build7", "execute procedure sp_cap_gencustqty_7(:x1,:x2,:x3)"},
    {"build9", "execute procedure sp_cap_gencustqty_9(:x1,:x2,:x3)"},
    {"build11", "execute procedure sp_cap_gencustqty_11(:x1,:x2,:x3)"},
    {"buildFw", "execute procedure sp_cap_gencustqty_fw(:x1,:x2,:x3)"},
    {"buildDivision", "execute procedure sp_cap_gencustqty_new(:x1,:x2,:x3,:x4)"},
};

} // namespace custsum_sql
