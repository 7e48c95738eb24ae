#pragma once
// SQL texts of the monthly projection setting, the final production balancing
// and the progress statuses by customer. Factory, year, division and project
// code are bound; %1 of the balancing rows is the scope condition of the
// selected tree node (" and grp=:x3" or " and cust=:x3").
#include "platform/data/sqltext.h"

// The 24 month sums interleaved by month (m1, s1, m2 ...) and in two runs (m1..m12, s1..s12).
#define NOSTYLE_SUMS_BY_MONTH \
    "sum(m1) as m1,sum(s1) as s1,sum(m2) as m2,sum(s2) as s2,sum(m3) as m3,sum(s3) as s3,sum(m4) as m4,su" \
    "m(s4) as s4,sum(m5) as m5,sum(s5) as s5,sum(m6) as m6,sum(s6) as s6,sum(m7) as m7,sum(s7) as s7,sum(" \
    "m8) as m8,sum(s8) as s8,sum(m9) as m9,sum(s9) as s9,sum(m10) as m10,sum(s10) as s10,sum(m11) as m11," \
    "sum(s11) as s11,sum(m12) as m12,sum(s12) as s12"
#define NOSTYLE_SUMS \
    "sum(m1) as m1,sum(m2) as m2,sum(m3) as m3,sum(m4) as m4,sum(m5) as m5,sum(m6) as m6,sum(m7) as m7,su" \
    "m(m8) as m8,sum(m9) as m9,sum(m10) as m10,sum(m11) as m11,sum(m12) as m12,sum(s1) as s1,sum(s2) as s" \
    "2,sum(s3) as s3,sum(s4) as s4,sum(s5) as s5,sum(s6) as s6,sum(s7) as s7,sum(s8) as s8,sum(s9) as s9," \
    "sum(s10) as s10,sum(s11) as s11,sum(s12) as s12"

namespace nostyle_sql {
inline constexpr SqlText texts[] = {
    // Tfrmnewcap_nostyle
    {"projection", "select * from tbl_cap_oa_proj_all where tplant=:x1 and yr=:x2"},
    {"genFtyAll", "execute procedure sp_cap_gen_ftyall(:x1,:x2)"},
    {"capacity", "select * from tbl_cap_fty_all where tplant=:x1 and yr=:x2"},
    {"capacityChina",
     "select distinct flag6," NOSTYLE_SUMS_BY_MONTH
     ",sum(tq) as tq,sum(ts) as ts,sum(tq1) as tq1,sum(ts1) as ts1 from tbl_cap_fty_all where tplant in ('SL','FJ') "
     "and yr=:x2 group by flag6"},
    {"projectionSums", "select " NOSTYLE_SUMS " from tbl_cap_oa_proj_all where tplant=:x1 and yr=:x2"},
    {"projectionSumsChina", "select " NOSTYLE_SUMS " from tbl_cap_oa_proj_all where tplant in ('SL','FJ') and yr=:x2"},
    {"capacitySums", "select " NOSTYLE_SUMS " from tbl_cap_fty_all where tplant=:x1 and yr=:x2"},
    {"capacitySumsChina", "select " NOSTYLE_SUMS " from tbl_cap_fty_all where tplant in ('SL','FJ') and yr=:x2"},
    {"genNostyleWk", "execute procedure sp_cap_gen_nostyle_wk(:x1,:x2,:x3)"},
    // Tfrmnewcap_salesbal
    {"at3", "execute procedure sp_cap_updoaproj_at3(:x1,:x2)"},
    {"balancingRows", "select * from tbl_cap_oa_proj_at3 where tplant=:x1 and yr=:x2%1 order by grp,cust,flag6",
     SqlText::Db::Scheduling, " and cust=:x3"},
    {"scopeCodes", "select distinct pgrp as cust from cust_exfty where tplant=:x1 and act=1  and grp=:x2 and exfwk>''"},
    {"projectCodes", "select distinct pgrp from cust_exfty where tplant=:x1 and act=1 and exfwk>''"},
    {"projectCodesOfDivision",
     "select distinct pgrp from cust_exfty where tplant=:x1 and act=1 and exfwk>'' and grp=:x2"},
    // Tfrmnewcap_custstatus
    {"customers", "select distinct pgrp from cust_exfty where tplant=:x1 and act=1"},
    // Every weekly style row of the customer takes its status's selection.
    {"copyStatuses",
     "update tbl_cap_oa_style_new_wk1 a set sel=(select sel from tbl_cap_custstatus b where a.tplant=b.tplant and "
     "a.cust=b.cust and a.seq1=b.seq1) where tplant=:x1 and cust=:x2 and exists (select seq1 from tbl_cap_custstatus b "
     "where a.tplant=b.tplant and a.cust=b.cust and a.seq1=b.seq1)"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace nostyle_sql

#undef NOSTYLE_SUMS_BY_MONTH
#undef NOSTYLE_SUMS
