/*
 * Holds the report's queries in one table, looked up by short name. Most select by run stamp in
 * :x1, but "weeks" binds a year there, "projSah" a plant, and "start" binds nothing.
 */
#pragma once
// SQL texts of the planning-against-actual SAH report. The projection SAH of
// the summary reads the form's plant ("ALL": every plant) and year, bound.
#include "platform/data/sqltext.h"

namespace newformat_sql {

// The twelve-column sums turn null if one month is null. "projLines" averages seven columns, m101
// to m701, and the 7.00 keeps the division from dropping decimals.
inline constexpr SqlText texts[] = {
    {"generate", "execute procedure sp_cap_gen_newformat_new(:x1,:x2,:x3,:x4)"},
    {"sum1", "select * from tbl_cap_newformat_sum1 where tm=:x1 order by seq,seq1"},
    {"rows", "select * from tbl_cap_newformat where tm=:x1 order by seq,seq1,seq2"},
    {"weeks", "select distinct m1,min(wkno) as w1,max(wkno) as w2 from tbl_cap_wkno_new where yr=:x1 and wkno>0 group by m1"},
    {"start", "select * from tbl_cap_date where sel=1"},
    {"qtySah",
     "select seq2,m101+m201+m301+m401+m501+m601+m701+m801+m901+m1001+m1101+m1201 as x1 from tbl_cap_newformat "
     "where tm=:x1 and seq=5 and seq2 in (1,2,3,4)"},
    {"lines", "select seq2,m101 as x1 from tbl_cap_newformat where tm=:x1 and seq=3 and seq2 in (6,7)"},
    {"projQty",
     "select seq,m101+m201+m301+m401+m501+m601+m701+m801+m901+m1001+m1101+m1201 as x1 from tbl_cap_newformat "
     "where tm=:x1 and seq2=999 and seq in (6,7)"},
    {"projLines",
     "select seq2,(m101+m201+m301+m401+m501+m601+m701)/7.00 as x1 from tbl_cap_newformat where tm=:x1 and seq=3 "
     "and seq2 in (1,2)"},
    {"projSah",
     "select distinct flag6,sum(sah*(w1+w2+w3+w4+w5+w6)) as x1 from tbl_cap_oa_proj where (:x1='ALL' or tplant=:x1) "
     "and yr=:x2 group by flag6"},
};

// Being consteval, the lookup runs during compilation, so the name has to be a constant.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }

} // namespace newformat_sql
