#pragma once
// SQL texts of the factory simulation sheet: the view loads of a plant or a
// region, the refresh after weekly edits, the month headings, the reference
// rows of the coloured elements, the last version and the actions. Plants,
// region keys, option names, years and months are bound.
#include "platform/data/sqltext.h"

namespace simulation_sql {

// Elements the four views leave out.
#define SIM_VIEW_OUT "(3,19,10,20,25,36,37,80,23,64,67,68,65,162,170,171,172)"
// Elements the last version leaves out.
#define SIM_LAST_OUT "(3,19,10,20,25,36,37,80,23,64,67,68)"

inline constexpr SqlText texts[] = {
    // View loads
    {"sp_cap_balsum_new_new", "execute procedure sp_cap_balsum_new_new(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"sp_cap_balsum_new_new_GX", "execute procedure sp_cap_balsum_new_new_GX(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"sp_cap_balsum_new_new_GD", "execute procedure sp_cap_balsum_new_new_GD(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"sp_cap_balsum_new_new8", "execute procedure sp_cap_balsum_new_new8(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"sp_cap_balsum_new_new_GX8", "execute procedure sp_cap_balsum_new_new_GX8(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"sp_cap_balsum_new_new_GD8", "execute procedure sp_cap_balsum_new_new_GD8(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"regionSheet", "select * from tbl_cap_ftyelements_slfj where yr=:x1 and tplant=:x2 and seq=:x3 and seq1 not in "
                    SIM_VIEW_OUT " order by seq2,seq1,grp2"},
    {"compute", "execute procedure sp_cap_updftyelements_new(:x1,:x2,:x3,:x4)"},
    {"period", "execute procedure sp_cap_updftyelementttl_period_new(:x1,:x2,:x3,:x4,:x5)"},
    {"factorySheet", "select * from tbl_cap_ftyelements where seq=:x1 and (seq1 not in " SIM_VIEW_OUT
                     ") and tplant=:x2 and yr=:x3"},
    // Refresh after weekly edits, the selection routine, the option list
    {"optionSeq", "select seq from tbl_cap_ftyelements where sdesc=:x1 and tplant=:x2 and yr=:x3"},
    {"refreshAll", "select * from tbl_cap_ftyelements where (seq1 not in (3,19)) and tplant=:x1 and yr=:x2"},
    {"refreshAllNot2", "select * from tbl_cap_ftyelements where (seq1 not in (3,19)) and tplant=:x1 and yr=:x2 "
                       "and seq<>2"},
    {"refreshOption", "select * from tbl_cap_ftyelements where (seq1 not in (3,19)) and tplant=:x1 and yr=:x2 "
                      "and seq=:x3"},
    {"refreshOptionNot2", "select * from tbl_cap_ftyelements where (seq1 not in (3,19)) and tplant=:x1 and yr=:x2 "
                          "and seq=:x3 and seq<>2"},
    {"regionYear", "select * from tbl_cap_ftyelements_slfj where yr=:x1 and tplant=:x2 order by seq2,seq1"},
    {"factory999", "select * from tbl_cap_ftyelements where seq=999 and (seq1 not in (3,19)) and tplant=:x1 "
                   "and yr=:x2"},
    {"optionList", "select distinct sdesc from tbl_cap_ftyelements where seq>1 and seq1<20 and tplant=:x1 and yr=:x2"},
    {"optionListNot2", "select distinct sdesc from tbl_cap_ftyelements where seq>1 and seq1<20 and tplant=:x1 "
                       "and yr=:x2 and seq<>2"},
    // Month headings
    {"optcAll", "select * from tbl_cap_optc_new where tplant=:x1 and yr=:x2"},
    {"optcBal1", "select * from tbl_cap_optc_new where tplant=:x1 and yr=:x2 and current_bal=1"},
    {"optcBal2", "select * from tbl_cap_optc_new where tplant=:x1 and yr=:x2 and bal2=1"},
    {"optcBal3", "select * from tbl_cap_optc_new where tplant=:x1 and yr=:x2 and bal3=1"},
    {"optcPlain", "select * from tbl_cap_optc where tplant=:x1 and yr=:x2"},
    {"status", "select * from tbl_cap_sb where tplant=:x1 and yr=:x2"},
    {"calendarDes", "select des from tplant_wk52_des where tplant=:x1 and optc=:x2"},
    // Reference rows of the coloured elements, read once per load
    {"refRegion", "select seq1,ttl,ttl1,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12 from tbl_cap_ftyelements_slfj "
                  "where yr=:x1 and tplant=:x2 and seq=:x3 and seq1 in (7,34,35,75)"},
    {"refFactory", "select seq1,ttl,ttl1,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12 from tbl_cap_ftyelements "
                   "where yr=:x1 and tplant=:x2 and seq=:x3 and seq1 in (7,34,35,75)"},
    // Last version
    {"saveLast", "execute procedure sp_cap_savelastver(:x1,:x2,:x3,:x4)"},
    {"lastRegion", "select * from tbl_cap_ftyelements_slfj where tplant=:x1 and seq=-1 and (seq1 not in "
                   SIM_LAST_OUT ") and yr=:x2"},
    {"lastFactory", "select * from tbl_cap_ftyelements where tplant=:x1 and seq=-1 and (seq1 not in "
                    SIM_LAST_OUT ") and yr=:x2"},
    {"lastSaved", "select * from tbl_cap_lastversion where tplant=:x1 and yr=:x2 and seq=-1 order by tm desc"},
    // Actions
    {"maxOption", "select max(seq) as q from tbl_cap_ftyelements where seq<999 and tplant=:x1 and yr=:x2"},
};

#undef SIM_VIEW_OUT
#undef SIM_LAST_OUT

consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }

} // namespace simulation_sql
