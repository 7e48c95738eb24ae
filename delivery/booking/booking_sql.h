/*
 * Holds the statements the booking print runs, each bound to a notice's seq as x1 and a manifest's
 * seq1 as x2.
 */
#pragma once
// SQL texts of the booking print (Tfrmkestorpt11).
#include "platform/data/sqltext.h"

namespace booking_sql {
inline constexpr SqlText texts[] = {
    {"manifest", "select distinct shpm,indt,lport from tbl_kesto_voyage_m where seq=:x1 and seq1=:x2"},
    {"voyageNumber", "select distinct voyn,tplant from tbl_kesto_voyage_m where seq=:x1 and seq1=:x2"},
    {"lines", "select distinct custpo,cstyle,sum(sqty) as q1,sum(box) as q2,sum(wght) as q3,sum(cbm) as q4,dest from "
     "tbl_kesto_pack where seq=:x1 and seq1=:x2 group by custpo,cstyle,dest order by custpo"},
};
// Being consteval, it takes only names known at compile time.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace booking_sql
