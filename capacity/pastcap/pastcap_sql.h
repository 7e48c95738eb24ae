#pragma once
// SQL texts of the past-performance forms. The plant of the old texts is a
// bound parameter here; the workforce averages read no division by a zero SAH.
#include "platform/data/sqltext.h"

#include <vector>

namespace pastcap_sql {

inline constexpr SqlText texts[] = {
    {"firstDate", "select min(dt1) as dt1 from view_cust_flag6_sah where tplant=:x1"},
    {"selectedPeriod", "select stdt,m1 from tbl_cap_date where tplant=:x1 and sel=1"},
    {"figuresAll", "select * from sp_cap_saheff_new(:x1,:x3,:x4) order by flag6"},
    {"figuresNot", "select * from sp_cap_saheff_new_not(:x1,:x3,:x4) order by flag6"},
    {"figuresCst", "select * from sp_cap_saheff_new_cst(:x1,:x3,:x4) order by flag6"},
    {"cstSums",
     "select sum(cst) as x1,sum(sah) as x2 from view_cust_flag6_sah_02 where tplant=:x1 and dt1>=:x2 and dt1<=:x3"},
    {"workforce",
     "select sum(sah*lstr)/nullif(sum(sah),0) as x1,sum(sjrs*sah)/nullif(sum(sah),0) as x2 from view_cust_flag6_sah_01 "
     "where tplant=:x1 and dt1<=:x2 and dt1>=:x3"},
    {"clearSelected", "update tbl_cap_date set sel=0 where tplant=:x1"},
    {"recordNew", "execute procedure sp_cap_updpastrecord(:x1)"},
    {"recordAgain", "execute procedure sp_cap_updpastrecord_01(:x1)"},
};

consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }

} // namespace pastcap_sql

// The texts of the family, for the prepare-all check.
std::vector<SqlFamily> pastcapSqlTexts();
