#pragma once
// SQL texts of the setup on four key elements, its weekly breakdown and the
// budget hub. Plant, year and option are bound; the week and month values are
// written through the sheets' write descriptions (balancingforms.h).
#include "platform/data/sqltext.h"

#include <vector>

namespace balancing_sql {

inline constexpr SqlText texts[] = {
    // Tfrmnewcap_simfty
    {"sheet", "select * from tbl_cap_ftyelements where seq=1 and (seq1 not in (3,10,19,20)) and tplant=:x1 and yr=:x2"},
    {"combined",
     "select distinct seq,seq1,seq2,sdesc,sdesc1,sum(ref1) as ref1,sum(ref2) as ref2,sum(ttl) as ttl,sum(ttl1) as ttl1,"
     "sum(m1) as m1,sum(m2) as m2,sum(m3) as m3,sum(m4) as m4,sum(m5) as m5,sum(m6) as m6,sum(m7) as m7,sum(m8) as m8,"
     "sum(m9) as m9,sum(m10) as m10,sum(m11) as m11,sum(m12) as m12 from tbl_cap_ftyelements where yr=:x1 and "
     "tplant in ('SL','FJ') and seq=1 and seq1 in (4,7,9,18,21,22,23,24,28,32,33,34,35,62,63,64,65,66) "
     "group by seq,seq1,seq2,sdesc,sdesc1 order by seq2,seq1"},
    {"period", "execute procedure sp_cap_updftyelementttl_period_new(:x1,:x2,1,:x3,:x4)"},
    {"compute", "execute procedure sp_cap_updftyelements_new(:x1,:x2,:x3,:x4)"},
    {"genWeeks", "execute procedure sp_cap_gen_simftywk(:x1,:x2,:x3,:x4)"},
    {"optionNames", "select distinct sdesc from tbl_cap_ftyelements where tplant=:x1 and yr=:x2"},
    {"maxOption", "select max(seq) as q from tbl_cap_ftyelements where tplant=:x1 and yr=:x2"},
    // Tfrmnewcap_simfty_wk
    {"weekRows", "select * from tbl_cap_ftyelements_wk where (seq1 not in (3,10,19,20)) and tplant=:x1 and yr=:x2 "
                 "and seq=:x3 and m1=:x4"},
};

consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }

} // namespace balancing_sql
