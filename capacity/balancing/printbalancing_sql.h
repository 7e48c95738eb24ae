/*
 * Offers the statements as a compile-time table whose entries are picked by name through sql() and
 * filled through the placeholders :x1, :x2 and so on. The row and option reads share macro
 * fragments joined by literal concatenation, so their variants differ only in the extra condition.
 * The macros end with the table and do not reach the including files.
 */
#pragma once
// SQL texts of the production-balancing print: the run's master row, the print
// and refresh procedures, the report rows by grouping, and the reads of the
// month headings and the summary lines. Every value is bound.
#include "platform/data/sqltext.h"

namespace printbalancing_sql {

// Stops inside the where clause without a trailing space, so an added condition must begin with "
// and". The excluded elements remain in the table and can still be read one at a time through
// "element".
#define PB_ROWS "select * from tbl_cap_ftyelements_printdetail where tm=:x1 and seq1 not in (3,19,10,20,25,36,37,23,64,67,68,65)"
// The report breaks its groups on pg, grp, grp1 and grp2 as the rows arrive, so this order decides
// where group headings appear.
#define PB_ORDER " order by seq2,seq1,grp2"
// Bounds the years only: for 2013-9 to 2014-6 it returns all months of 2013 and 2014, and the
// reader has to pick the slots. The trailing space lets a condition follow directly.
#define PB_OPTIONS "select a.yr,a.m1,a.opt_c from tbl_cap_optc_new a where a.tplant=:x1 and a.yr>=:x2 and a.yr<=:x3 "
#define PB_OPTIONS_ORDER " order by a.yr,a.m1,a.seq"

// The names are lookup keys, so renaming one means changing its callers. "weeks" compares
// yr*100+m1, which turns 2013-9 into 201309 and 2014-6 into 201406, so a period may cross a year
// end.
inline constexpr SqlText texts[] = {
    {"master", "insert into tbl_cap_ftyelements_printmaster(tm,tplant,y1,m1,y2,m2,y3,m3,y4,m4,y5,m5,y6,m6,y7,m7,y8,m8,"
               "y9,m9,y10,m10) values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11,:x12,:x13,:x14,:x15,:x16,:x17,:x18,"
               ":x19,:x20,:x21,:x22)"},
    {"print", "execute procedure sp_cap_printbalancing_new(:x1,:x2,:x3,:x4,:x5,:x6,:x7)"},
    {"printGX8", "execute procedure sp_cap_printbalancing_GX8_new(:x1,:x2,:x3,:x4,:x5,:x6,:x7)"},
    {"printGD8", "execute procedure sp_cap_printbalancing_GD8_new(:x1,:x2,:x3,:x4,:x5,:x6,:x7)"},
    {"print8", "execute procedure sp_cap_printbalancing8_new(:x1,:x2,:x3,:x4,:x5,:x6,:x7)"},
    {"refreshYear", "execute procedure sp_cap_updbalancing_yr(:x1)"},
    {"refreshMonth", "execute procedure sp_cap_updbalancing(:x1,:x2)"},
    {"pageAll", "update tbl_cap_ftyelements_printdetail set pg=0 where tm=:x1"},
    {"pageGuangxi", "update tbl_cap_ftyelements_printdetail set pg=2 where tm=:x1 and seq2>=30 and seq2<97"},
    {"pageReset", "update tbl_cap_ftyelements_printdetail set pg=0 where tm=:x1 and pg='2'"},
    {"rows0", PB_ROWS PB_ORDER},
    {"rows1", PB_ROWS " and grp like 'Group A%'" PB_ORDER},
    {"rows2", PB_ROWS " and grp like 'Group B%'" PB_ORDER},
    {"rows3", PB_ROWS " and ((grp like 'Group A%') or (grp like 'Group B%'))" PB_ORDER},
    {"rows4", PB_ROWS " and ((grp like 'Group C%') or (grp like 'Group D%'))" PB_ORDER},
    {"rows5", PB_ROWS " and ((grp like 'Group B%') or (grp like 'Group C%') or (grp like 'Group D%'))" PB_ORDER},
    {"rows6", PB_ROWS " and ((grp like 'Group A%') or (grp like 'Group B%') or (grp like 'Group C%'))" PB_ORDER},
    {"rows7", PB_ROWS " and seq1 in (4,8,9,80,7,18,100,21,22,160,161,163,84,85,99,170,179,180,181,87,91,115,118,120,"
                      "125,150,151,228,229,1,2,90,69,230)" PB_ORDER},
    {"wrkhrs", "select des from tplant_wk52_des where tplant=:x1 and optc=:x2"},
    {"weeks", "select a.yr,a.m1,min(a.wkno) as x1,max(a.wkno) as x2 from tbl_cap_wkno_new a "
              "where a.yr*100+a.m1>=:x1 and a.yr*100+a.m1<=:x2 group by a.yr,a.m1"},
    {"options", PB_OPTIONS PB_OPTIONS_ORDER},
    {"optionsB1", PB_OPTIONS "and a.current_bal=1" PB_OPTIONS_ORDER},
    {"optionsB2", PB_OPTIONS "and a.bal2=1" PB_OPTIONS_ORDER},
    {"optionsB3", PB_OPTIONS "and a.bal3=1" PB_OPTIONS_ORDER},
    {"status", "select * from tbl_cap_sb where tplant=:x1 and yr>=:x2 and yr<=:x3 order by yr"},
    {"bookings", "select * from sp_cap_getlvloffbybooking_sum(:x1,:x2,:x3)"},
    {"element", "select * from tbl_cap_ftyelements_printdetail where tm=:x1 and seq1=:x2"},
};

#undef PB_ROWS
#undef PB_ORDER
#undef PB_OPTIONS
#undef PB_OPTIONS_ORDER

// Being consteval, it needs a name known at compile time; a name built at run time cannot be
// looked up here.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }

} // namespace printbalancing_sql
