/*
 * Holds the SQL of the summary as a table of named texts that is searched while compiling. Callers
 * fetch a text with sql() and hand it to the report's lookups, which put a work table in place of
 * %1 where the text has that marker and bind the values in the order x1, x2 and so on. The column
 * names are a contract with the readers: single values come back as x1, month figures as m1 to m12
 * or x1 to x12, and the year's sum as ttl.
 */
#pragma once
// SQL texts of the customer sales order summary: the builds of the options
// (x1 run stamp, x2 year, x3 option code, x4 division) and the reads of a run.
// %1 is the work table read (tbl_cap_custqty, or tbl_cap_custqty_lvl for the
// stock-in level-off; tbl_cap_custqty_1 / _vs for the plant months); the
// plant is bound, with "%" for every plant of the run.
#include "platform/data/sqltext.h"

namespace custsum_sql {

// Keeps the names m1 to m12 for the sums, so a reader can treat a grouped result like a plain row.
// The string pieces join at compile time, so a text using the macro needs its own comma before and
// after it.
#define CUSTSUM_MONTHS                                                                                              \
    "sum(m1) as m1,sum(m2) as m2,sum(m3) as m3,sum(m4) as m4,sum(m5) as m5,sum(m6) as m6,sum(m7) as m7,sum(m8) as " \
    "m8,sum(m9) as m9,sum(m10) as m10,sum(m11) as m11,sum(m12) as m12"
// The same sums under the names x1 to x12, for results that are read with the prefix x.
#define CUSTSUM_MX \
    "sum(m1) as x1,sum(m2) as x2,sum(m3) as x3,sum(m4) as x4,sum(m5) as x5,sum(m6) as x6,sum(m7) as x7,sum(m8) as x8," \
    "sum(m9) as x9,sum(m10) as x10,sum(m11) as x11,sum(m12) as x12"
// Builds the sums for columns numbered with two digits, where a goes before the number and b after
// it. With "q" and an empty b, the first item is sum(q01) as x1 and the last is sum(q12) as x12.
#define CUSTSUM_X(a, b)                                                                                               \
    "sum(" a "01" b ") as x1,sum(" a "02" b ") as x2,sum(" a "03" b ") as x3,sum(" a "04" b ") as x4,sum(" a "05" b \
    ") as x5,sum(" a "06" b ") as x6,sum(" a "07" b ") as x7,sum(" a "08" b ") as x8,sum(" a "09" b                 \
    ") as x9,sum(" a "10" b ") as x10,sum(" a "11" b ") as x11,sum(" a "12" b ") as x12"

// The texts that carry %1 name this table in their last field; the reads themselves put in the
// table that the report is set to or the one given in the call.
inline constexpr const char* kTable = "tbl_cap_custqty";

// Most plant filters use like, so "%" selects every plant, but custTotal and divTotal compare with
// = and need a real plant. The order by of the row texts has to fit the report's groups, which
// break when neighbouring rows differ. In projFw and projAll, m1 is the month number of the row
// and x1 its amount, and coalesce counts a null week as zero, since one null would make the whole
// addition null. A literal percent sign, as in '1)%', stays untouched because it does not form %1.
inline constexpr SqlText texts[] = {
    {"build1", "execute procedure sp_cap_gencustqty_1(:x1,:x2,:x3)"},
    {"build2", "execute procedure sp_cap_gencustqty_2(:x1,:x2,:x3)"},
    {"build3", "execute procedure sp_cap_gencustqty_3(:x1,:x2,:x3)"},
    {"build4", "execute procedure sp_cap_gencustqty_4(:x1,:x2,:x3)"},
    {"build5", "execute procedure sp_cap_gencustqty_5(:x1,:x2,:x3)"},
    {"build6", "execute procedure sp_cap_gencustqty_6(:x1,:x2,:x3)"},
    {"build7", "execute procedure sp_cap_gencustqty_7(:x1,:x2,:x3)"},
    {"build8", "execute procedure sp_cap_gencustqty_8(:x1,:x2,:x3)"},
    {"build9", "execute procedure sp_cap_gencustqty_9(:x1,:x2,:x3)"},
    {"build10", "execute procedure sp_cap_gencustqty_10(:x1,:x2,:x3)"},
    {"build11", "execute procedure sp_cap_gencustqty_11(:x1,:x2,:x3)"},
    {"build12", "execute procedure sp_cap_gencustqty_12_lvl(:x1,:x2,:x3)"},
    {"buildValue", "execute procedure sp_cap_gencustvalue_4(:x1,:x2,:x3)"},
    {"buildFw", "execute procedure sp_cap_gencustqty_fw(:x1,:x2,:x3)"},
    {"buildDivision", "execute procedure sp_cap_gencustqty_new(:x1,:x2,:x3,:x4)"},

    // the rows of a run: main list and plant list (all rows, or ttl above 0)
    {"rows", "select * from %1 where tm=:x1 and tplant like :x2 order by grp,cust1,tplant,flag6s",
     SqlText::Db::Scheduling, kTable},
    {"rowsPositive", "select * from tbl_cap_custqty where tm=:x1 and ttl>0 and tplant like :x2 order by grp,cust1,tplant,flag6s"},
    {"plants",
     "select distinct tplant,flag6,flag6s," CUSTSUM_MONTHS ",sum(ttl) as ttl from %1 where tm=:x1 and tplant like :x2 "
     "group by tplant,flag6,flag6s order by tplant desc,flag6s",
     SqlText::Db::Scheduling, kTable},
    {"plantsPositive",
     "select distinct tplant,flag6,flag6s," CUSTSUM_MONTHS ",sum(ttl) as ttl from tbl_cap_custqty where tm=:x1 and ttl>0 "
     "and tplant like :x2 group by tplant,flag6,flag6s order by tplant desc,flag6s"},

    // totals of a run
    {"plantTotal", "select sum(ttl) as x1 from %1 where tm=:x1 and tplant like :x2", SqlText::Db::Scheduling, kTable},
    {"custTotal", "select sum(ttl) as x1 from %1 where tm=:x1 and cust=:x2 and tplant=:x3", SqlText::Db::Scheduling, kTable},
    {"divTotal", "select sum(ttl) as x1 from %1 where tm=:x1 and grp=:x2 and tplant=:x3", SqlText::Db::Scheduling, kTable},
    {"divMonths",
     "select distinct grp," CUSTSUM_MONTHS ",sum(ttl) as ttl from %1 where tm=:x1 and tplant like :x2 group by grp order by grp",
     SqlText::Db::Scheduling, kTable},
    {"plantMonths", "select " CUSTSUM_MONTHS ",sum(ttl) as ttl from %1 where tm=:x1 and tplant like :x2",
     SqlText::Db::Scheduling, kTable},
    {"plantShares", "select tplant,sum(ttl) as ttl from %1 where tm=:x1 group by tplant", SqlText::Db::Scheduling, kTable},
    {"rwoMonths",
     "select distinct grp," CUSTSUM_MX " from tbl_cap_custqty_rwo where tm=:x1 and tplant like :x2 group by grp order by grp"},

    // the projection and its outstanding
    {"projFw",
     "select distinct m1,sum(coalesce(w1,0)+coalesce(w2,0)+coalesce(w3,0)+coalesce(w4,0)+coalesce(w5,0)+coalesce(w6,0)) "
     "as x1 from tbl_cap_oa_proj where yr=:x1 and sel=1 and tplant like :x2 group by m1 order by m1"},
    {"projAll",
     "select distinct m1,sum(coalesce(w1,0)+coalesce(w2,0)+coalesce(w3,0)+coalesce(w4,0)+coalesce(w5,0)+coalesce(w6,0)"
     "+coalesce(w0,0)+coalesce(w7,0)) as x1 from tbl_cap_oa_proj where yr=:x1 and sel=1 and tplant like :x2 group by m1 order by m1"},
    {"outstandingA",
     "select distinct grp," CUSTSUM_X("q", "") " from tbl_cap_oa_style_new_sum where yr=:x1 and tplant like :x2 "
     "and cstyle like '1)%' group by grp"},
    {"outstandingB",
     "select distinct grp,sum(tw01+tsah01) as x1,sum(tw02+tsah02) as x2,sum(tw03+tsah03) as x3,sum(tw04+tsah04) as x4,sum(tw05+tsah05) as x5,sum(tw06+tsah06) as x6,"
     "sum(tw07+tsah07) as x7,sum(tw08+tsah08) as x8,sum(tw09+tsah09) as x9,sum(tw10+tsah10) as x10,sum(tw11+tsah11) as x11,sum(tw12+tsah12) as x12 "
     "from tbl_cap_oa_style_new_sum where yr=:x1 and tplant like :x2 and cstyle like '1)%' group by grp"},
    {"outstandingValue",
     "select distinct grp," CUSTSUM_MX " from tbl_cap_custqty1 where tm=:x1 and tplant like :x2 "
     "and cstyle like '1)%' group by grp"},

    // the CWOs of the report year that go to an earlier or a later year
    {"cwoPrevious",
     "select sum(qty) as x1 from tbl_cap_erprwo where dtyr=:x1 and ((t3dt<>at3dt and at3yr<:x2) or "
     "(t3dt=at3dt and bt3yr<:x3)) and tplant like :x4"},
    {"cwoFuture",
     "select sum(qty) as x1 from tbl_cap_erprwo where dtyr=:x1 and ((t3dt<>at3dt and at3yr>:x2) or "
     "(t3dt=at3dt and bt3yr>:x3)) and tplant like :x4"},

    // level-off bookings of a division and of the plant
    {"booking", "select * from sp_cap_getlvloffbybooking(:x1,:x2,:x3,:x4)"},
    {"bookingSum", "select * from sp_cap_getlvloffbybooking_sum(:x1,:x2,:x3)"},
};

#undef CUSTSUM_MONTHS
#undef CUSTSUM_X
#undef CUSTSUM_MX

// Runs while compiling, so the name must be a constant and no search is left for run time. A name
// put together at run time does not compile.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }

} // namespace custsum_sql
