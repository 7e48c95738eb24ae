#pragma once
// SQL texts of the simulation prints: the balancing sheet of the shown option
// or the last version by element groups, the level row, the summary lines, the
// aT3 supplement, and the data-change and CP-against-actual sheets of a plant
// or region key. Plants, keys, options, groups, years and months are bound.
#include "platform/data/sqltext.h"

namespace simprint_sql {

// Elements the current print leaves out; the last version prints 65.
#define SP_CUR_OUT "(3,19,10,20,25,36,37,23,64,67,68,65)"
#define SP_LAST_OUT "(3,19,10,20,25,36,37,23,64,67,68)"
// Elements whose print flag the current print sets.
#define SP_PG_ELEMENTS "(4,8,9,80,7,88,89,90,115,118,120,125)"
// Group filter: x (0: all groups) and up to three group titles.
#define SP_GROUPS(x, a, b, c) " and (" x "=0 or substr(grp,1,7) in (" a "," b "," c "))"
#define SP_TITLES(x, a, b, c) " and (" x "=0 or grp in (" a "," b "," c "))"

inline constexpr SqlText texts[] = {
    // Current print: the print flags and the rows of the option
    {"pgRegion", "update tbl_cap_ftyelements_slfj set pg=:x1 where yr=:x2 and seq=:x3 and tplant=:x4 and seq1 in "
                 SP_PG_ELEMENTS},
    {"pgFactory", "update tbl_cap_ftyelements set pg=:x1 where seq=:x2 and tplant=:x3 and yr=:x4 and seq1 in "
                  SP_PG_ELEMENTS},
    {"currentRegion", "select * from tbl_cap_ftyelements_slfj where yr=:x1 and seq=:x2 and tplant=:x3 and seq1 not in "
                      SP_CUR_OUT SP_GROUPS(":x4", ":x5", ":x6", ":x7")
                      " and (:x8=0 or seq1 in (4,8,9,80,7,18,100,21,22,23,160,161,162,163,84,85,99,179,180,181,87,88,"
                      "89,90,115,118,120,125,150,151,190,191,230)) order by seq2,seq1,grp2"},
    {"currentFactory", "select * from tbl_cap_ftyelements where seq=:x1 and (seq1 not in " SP_CUR_OUT
                       ") and tplant=:x2 and yr=:x3" SP_GROUPS(":x4", ":x5", ":x6", ":x7")
                       " and (:x8=0 or seq1 in (4,80,7,18,21,22,23,24,84,85,99,75,34,35,87,100,89,90,115,118,120,"
                       "125,150,151,230)) order by seq2,seq1,grp2"},
    // Last version
    {"lastVersionRegion", "select * from tbl_cap_ftyelements_slfj where seq=-1 and tplant=:x1 and yr=:x2 and seq1 not in "
                          SP_LAST_OUT SP_TITLES(":x3", ":x4", ":x5", ":x6") " order by seq2,seq1,grp2"},
    {"lastVersionFactory", "select * from tbl_cap_ftyelements where seq=-1 and (seq1 not in " SP_LAST_OUT
                           ") and tplant=:x1 and yr=:x2" SP_TITLES(":x3", ":x4", ":x5", ":x6") " order by seq2,seq1,grp2"},
    // The level row (87) of a printed sheet
    {"levelRegion", "select m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,ttl,ttl1 from tbl_cap_ftyelements_slfj "
                    "where yr=:x1 and seq=:x2 and seq1=87 and tplant=:x3"},
    {"levelFactory", "select m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,ttl,ttl1 from tbl_cap_ftyelements "
                     "where tplant=:x1 and yr=:x2 and seq=:x3 and seq1=87"},
    // Summary: an element row of the printed option (71 aT3, 85 RWO)
    {"summaryRegion", "select * from tbl_cap_ftyelements_slfj where yr=:x1 and seq=:x2 and seq1=:x3 and tplant=:x4"},
    {"summaryFactory", "select * from tbl_cap_ftyelements where seq=:x1 and seq1=:x2 and tplant=:x3 and yr=:x4"},
    // Supplement sheet
    {"supplement", "select cust,wk1,wk2,wk3,wk4,wk5,wk1+wk2+wk3+wk4+wk5 as wk from sp_cap_splitat3_customer(:x1,:x2,:x3)"},
    // Data change and CP against actual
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

#undef SP_CUR_OUT
#undef SP_LAST_OUT
#undef SP_PG_ELEMENTS
#undef SP_GROUPS
#undef SP_TITLES

consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }

} // namespace simprint_sql
