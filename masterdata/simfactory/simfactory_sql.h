/*
 * Keeps the SQL of the simulated factory and its version form as named constants, looked up
 * through sql. The texts fill, read, confirm and delete the lines of a run, and many of them
 * filter on the run stamp tm.
 */
#pragma once
// SQL texts of the simulated factory and its versions.
#include "platform/data/sqltext.h"

namespace simfactory_sql {
// Parameters are named from x1 up, and their meaning depends on the text: x1 is the stamp in
// simLines but a year in lastWeek.
inline constexpr SqlText texts[] = {
    {"productGroups", "select distinct pgrp from cust_exfty where pgrp>''"},
    {"genTempLines", "execute procedure sp_gentmpline(:x1,:x2)"},
    {"tempLines", "select * from tblline_tmp where tm=:x1"},
    {"selectedTempLines", "select count(*) as cnt from tblline_tmp where tm=:x1 and sel=1"},
    {"tempLineCount", "select count(*) as cnt from tblline_tmp where tm=:x1"},
    {"lastWeek", "select max(wkno) as i1 from week52 where f_year(date1)=:x1"},
    {"addSimLines", "execute PROCEDURE SP_ADDSIMLINE_01(:x1,:x2,:x3,:x4)"},
    {"simLines", "select * from tbl_simline where tm=:x1"},
    {"deleteSimLines", "delete from tbl_simline where tm=:x1"},
    {"addSimLine", "execute procedure SP_ADDSIMLINE1(:x1,:x2,:x3,:x4,:x5)"},
    {"confirmSimLines", "update tbl_simline set cfm=1,ver=1 where tm=:x1"},
    {"genSimLines1", "execute procedure sp_gensimline1(:x1)"},
    {"simLines1", "select * from tbl_simline1 where tm=:x1"},
    {"otherVersions", "select distinct tm,cfm,ver from tbl_simline where tm<>:x1"},
    // Tfrmsimversion
    {"versionSettings",
     "select distinct tplant,pgrp,flag6,refdt1,refdt2,min(yr1) as yr1,min(wk1) as wk1,max(yr2) as yr2,"
     "max(wk2) as wk2,xh1,xh2 from tbl_simline where tm=:x1 group by tplant,pgrp,flag6,refdt1,refdt2,xh1,xh2"},
};
// Being consteval, the lookup runs at compile time, so name must be a constant and nothing is
// searched at run time.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace simfactory_sql
