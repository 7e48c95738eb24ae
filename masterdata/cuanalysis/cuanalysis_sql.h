/*
 * Statement texts are kept in one table and picked by name, so callers write sql("bars") and no
 * SQL of their own. Apart from the two pick lists and the procedure call, each statement filters
 * on tm, so the same tm value ties the reads together.
 */
#pragma once
// SQL texts of the capacity utilisation analysis: its option dialog, the
// hidden chart form and its report.
#include "platform/data/sqltext.h"

namespace cuanalysis_sql {
// "bars" and "lines" split wk52_tmpchart by seq: -1 goes to "lines", anything higher to "bars".
// "totals" takes the rows with the highest seq of their tm.
inline constexpr SqlText texts[] = {
    {"workshops", "select distinct tshop from tblline where lactive=1 and tshop is not null"},
    {"customers", "select distinct substr(j_no,1,4) as cust from tblshedule where yzh=0"},
    {"build", "execute procedure sp_gen_wk52chart_new(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11,:x12,:x13)"},
    {"totals", "select * from wk52_tmp_02 a where tm=:x1 and seq=(select max(seq) from wk52_tmp_02 b where a.tm=b.tm)"},
    {"dcuRange", "select min(dcu) as x5,max(dcu) as x6 from wk52_tmpchart where tm=:x1"},
    {"cuRange", "select min(cu) as x1,max(cu) as x2 from wk52_tmp_03 where tm=:x1"},
    {"bars", "select * from wk52_tmpchart where tm=:x1 and seq>-1 and tshop<>:x2 order by seq,tshop"},
    {"lines", "select * from wk52_tmpchart where tm=:x1 and seq=-1"},
    {"losses", "select * from wk52_tmp_05 where tm=:x1 order by seq"},
    {"rows", "select * from wk52_tmp_02 where tm=:x1 order by seq"},
    {"kinds", "select * from wk52_tmp_03 where tm=:x1 and tshop<>:x2 order by seq,typ desc"},
    {"periods", "select distinct yno,wkno from wk52_tmpchart where tm=:x1 order by yno,wkno"},
};
// Being consteval, it takes only names known at compile time.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace cuanalysis_sql
