/*
 * Keeps the SQL of the dispatch report in one constant table, from which the print handlers fetch
 * a statement by name.
 */
#pragma once
// SQL texts of the dispatch print (Tfrmkestorpt7).
#include "platform/data/sqltext.h"

namespace dispatch_sql {
// The handlers pass values as a list in the order :x1, :x2, :x3, so renumbering parameters means
// changing the calls too. Column aliases such as s1 are read by name there.
inline constexpr SqlText texts[] = {
    {"manifestRow", "select * from tbl_kesto_voyage_m where seq=:x1 and seq1=:x2"},
    {"booking", "select count(distinct cstyle) as s1,count(distinct cname) as s2,count(distinct j_no) as s3,count(distinct j2_job) "
     "as s4,count(distinct custpo) as s5,sum(box) as s6,sum(wght) as s7,sum(cbm) as s8,sum(diff) as s9,sum(sqty) as s10 "
     "from tbl_kesto_pack where seq=:x1 and seq1=:x2"},
    {"counts", "select count(distinct cstyle) as s1,count(distinct cname) as s2,count(distinct j_no) as s3,count(distinct j2_job) "
     "as s4,count(distinct custpo) as s5 from tbl_kesto_pack where seq=:x1 and seq1=:x2"},
    {"poShipped", "select distinct j_no,j2_job,poqty,shpqty from tbl_kesto_pack where seq=:x1 and seq1=:x2"},
    {"summaryRow",
     "select swing,qty,spqty+writeoff+lstqty as s1 from tbl_kesto_wksum where seq=:x1 and seq1=:x2 and tm=:x3"},
    {"notActed", "select seq from tbl_kesto_wksum where tm=:x1 and stt<>'Kesto acted'"},
    {"shippedQty", "select sum(sqty) from tbl_kesto_pack where seq=:x1 and seq1=:x2"},
};
// Being consteval, the lookup runs at compile time, so the name has to be a constant.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace dispatch_sql
