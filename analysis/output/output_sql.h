/*
 * Keeps the SQL texts of the output, on-hold and weekly or monthly reports in one table, each
 * under a name. Forms fetch a text through sql and give it, with its values, to a query or to a
 * run. Parameters are numbered from :x1 upwards, and callers list their values in that order.
 * Result columns are read by name, for example typ, t1, wk and dt, so renaming one here means
 * changing the forms as well.
 */
#pragma once
// SQL texts of the output and on-hold reports.
#include "platform/data/sqltext.h"

namespace output_sql {
// In the daily statements %1 marks where a filter goes; the lines after it are the variants for
// factory and workshop, factory alone and workshop alone. The workshop alone uses :x3, since :x4
// is needed only when both are bound. Their qty is an average weighted by section hours: outputs
// of 100 over 2 hours and 40 over 1 hour give (200 + 40) / 3 = 80. sectWeekFirst and its three
// companions take the dates from the rows of KB, whichever factory is chosen.
inline constexpr SqlText texts[] = {
    // Total Output (year on year)
    {"ttlRun", "execute procedure sp_analysis_temp5(:x1,:x2,:x3,:x4)"},
    {"ttlRows", "select * from analysis_tmp5 where tm=:x1 order by seq"},
    {"ttlFirstYear", "select distinct typ,sum(act) as t1 from analysis_tmp5 where tm=:x1 and seq<25 group by typ order by typ desc"},
    {"ttlSecondYear", "select distinct typ,sum(act) as t1 from analysis_tmp5 where tm=:x1 and seq>=25 group by typ order by typ desc"},
    {"ttlSmv", "select * from sp_analysis_temp5_smv(:x1,:x2,:x3)"},
    // Output Vs SMV
    {"smvYear", "select * from sp_analysis_temp4_smv(:x1,:x2)"},
    // Total Output Vs Sect Hr
    {"sectCustGroups", "select distinct j_no from tbl_cap_custgrp"},
    {"sectProjectGroups", "select distinct pgrp from cust_exfty where act=1"},
    {"sectRun", "execute procedure sp_analysis_temp4_new(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11,:x12,:x13,:x14,:x15,:x16)"},
    {"sectRows", "select * from analysis_tmp4 where tm=:x1 order by seq"},
    {"sectWeeks", "select wk from v_weekofyear where yrwk>=:x1 and yrwk<=:x2 order by yrwk"},
    {"sectMonths", "select mn as wk from v_monthofyear where yrmn>=:x1 and yrmn<=:x2 order by yrmn"},
    {"sectWeekFirst", "select min(date1) as dt from week52 where tplant='KB' and f_year(date1)=:x1 and wkno=:x2"},
    {"sectWeekLast", "select max(date1) as dt from week52 where tplant='KB' and f_year(date1)=:x1 and wkno=:x2"},
    {"sectMonthFirst", "select min(date1) as dt from week52 where tplant='KB' and f_year(date1)=:x1 and f_month(date1)=:x2"},
    {"sectMonthLast", "select max(date1) as dt from week52 where tplant='KB' and f_year(date1)=:x1 and f_month(date1)=:x2"},
    {"sectTotals", "select * from sp_analysis_temp4_smv_2(:x1,:x2,:x3,:x4,:x5)"},
    // Daily Output by Line; %1: the factory and workshop filters, bound
    {"dailyRows",
     "select distinct curr_date,sum(not_sect) as sect,sum(not_output*not_sect)/sum(not_sect) as qty from view_dailyoutput_line "
     "where curr_date>=:x1 and curr_date<=:x2%1 group by curr_date order by curr_date",
     SqlText::Db::Scheduling, " and factory=:x3 and workshop=:x4\n and factory=:x3\n and workshop=:x3\n"},
    {"dailyAverage",
     "select distinct sum(not_output*not_sect)/sum(not_sect) as qty from view_dailyoutput_line where curr_date>=:x1 and curr_date<=:x2%1",
     SqlText::Db::Scheduling, " and factory=:x3 and workshop=:x4\n and factory=:x3\n and workshop=:x3\n"},
    // On-hold Time Analysis Report
    {"onholdCustomers", "select distinct pgrp from cust_exfty where act=1"},
    {"onholdRun", "execute procedure sp_onhold(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11)"},
    {"onholdRunCust", "execute procedure sp_onhold_cust(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11,:x12)"},
    {"onholdRows",
     "select distinct tplant,tshop,line,yr,mm,dd,sum(csect) as csect,sum(lsect) as lsect,sum(a2) as a2,sum(b2) as b2,sum(c2) as c2,"
     "sum(d2) as d2,sum(e2) as e2,sum(f2) as f2,sum(g2) as g2,sum(h2) as h2 from tmp_onholdtime where tm=:x1 "
     "group by tplant,tshop,line,yr,mm,dd order by tplant,tshop,line,yr,mm,dd"},
    // Weekly and Monthly Reports
    {"wmOnhold",
     "select distinct tplant,sum(a2) as a2,sum(b2) as b2,sum(c2) as c2,sum(d2) as d2,sum(e2) as e2,sum(f2) as f2,sum(g2) as g2,"
     "sum(h2) as h2,sum(a2+b2+c2+d2+e2+f2+g2+h2) as ttl from week52 where tplant is not null and date1>=:x1 and date1<=:x2 "
     "group by tplant"},
    {"wmTotals", "select sum(diff) as t1,sum(sect) as sect1 from view_output where dt1>=:x1 and dt1<=:x2"},
    {"wmProjects",
     "select distinct j_no,sum(diff) as t1,sum(sect) as sect1 from view_output where dt1>=:x1 and dt1<=:x2 group by j_no order by t1 desc"},
    {"wmShops", "select distinct tplant,tshop from view_output where tshop<='KB2Z' and dt1>=:x1 and dt1<=:x2 order by tplant,tshop"},
    {"wmShopMonths",
     "select distinct yr,mn,sum(diff) as q from view_output where tplant=:x3 and tshop=:x4 and dt1>=:x1 and dt1<=:x2 "
     "group by yr,mn order by yr,mn"},
    {"wmPlantMonths",
     "select distinct yr,mn,sum(diff) as q from view_output where tplant=:x3 and tshop<='KB2Z' and dt1>=:x1 and dt1<=:x2 "
     "group by yr,mn order by yr,mn"},
};
// consteval makes the compiler do the lookup, so the name must be a constant; a caller that
// chooses at run time picks between two sql calls, not between two names. The reference points
// into texts, which lives for the whole program.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace output_sql
