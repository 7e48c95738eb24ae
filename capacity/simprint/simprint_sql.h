#pragma once
// SQL texts of the simulation prints: the data-change and CP-against-actual
// sheets of a plant or region key. Plants, keys, years and months are bound.
#include "platform/data/sqltext.h"

namespace simprint_sql {

inline constexpr SqlText texts[] = {
    {"lastRegionExists", "select distinct tplant from tbl_cap_ftyelements_slfj where seq=-1 and tplant=:x1 and yr=:x2"},
    {"lastFactoryExists", "select distinct tplant from tbl_cap_ftyelements where seq=-1 and tplant=:x1 and yr=:x2"},
    {"period", "execute procedure sp_cap_updftyelementttl_period_new(:x1,:x2,:x5,:x3,:x4)"},
    {"gendatachange", "execute procedure sp_cap_gendatachange(:x1,:x2)"},
    {"gendatachange_ttl", "execute procedure sp_cap_gendatachange_ttl(:x1,:x2)"},
    {"getactual_fc", "execute procedure sp_cap_getactual_fc(:x1,:x2)"},
    {"getactual_fc_china", "execute procedure sp_cap_getactual_fc_china(:x1,:x2)"},
    {"periodActual", "execute procedure sp_cap_updftyelementttl_period_new_actual(:x1,:x2,:x3,:x4)"},
    {"gendatachange_actual", "execute procedure sp_cap_gendatachange_actual(:x1,:x2)"},
    {"gendatachange_ttl_actual", "execute procedure sp_cap_gendatachange_ttl_actual(:x1,:x2)"},
    {"changeRegion", "select * from tbl_cap_ftyelements_slfj where seq=-999 and seq1 not in "
                     "(3,19,10,20,25,36,37,23,64,67,68,72,39,73,41,74,43,87) and tplant=:x1 and yr=:x2 "
                     "order by seq2,seq1,grp2"},
    {"changeFactory", "select * from tbl_cap_ftyelements where seq=-999 and (seq1 not in "
                      "(3,19,10,20,25,36,37,23,64,67,68)) and tplant=:x1 and yr=:x2 order by seq2,seq1,grp2"},
    {"actualRegion", "select * from tbl_cap_ftyelements_slfj where seq=-998 and seq1 not in "
                     "(3,19,10,20,25,36,37,72,39,73,41,74,43,87) and tplant=:x1 and yr=:x2 order by seq2,seq1,grp2"},
    {"actualFactory", "select * from tbl_cap_ftyelements where seq=-998 and (seq1 not in (3,19,10,20,25,36,37)) "
                      "and tplant=:x1 and yr=:x2 order by seq2,seq1,grp2"},
};

consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }

} // namespace simprint_sql
