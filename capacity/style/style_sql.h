/*
 * Keeps the statements of these forms as one compile-time table and hands them out by name through
 * sql. Callers fill %1 and %2 with arg and give the values for :x1, :x2 and so on, in that order,
 * when they open the dataset. The CWO entries are joined from the macros of cwo_sql.h, so a kind's
 * list and count share one date condition and cannot drift apart. The footer macro serves two
 * entries and is undefined at the end, so it does not reach files that include this one; the CWO
 * macros stay defined.
 */
#pragma once
// SQL texts of the style-level projection. %1 is the style table or its
// summary, %2 the scope condition of the selected tree node ("", " and
// grp=:x3" or " and cust=:x3"); plant, year and node text are bound.
#include "capacity/style/cwo_sql.h"
#include "platform/data/sqltext.h"

// The footer sums: the customer and style counts, then x1..x39, then s01..s26.
#define STYLE_FOOTER_SUMS \
    "count(distinct cust) as x0,count(distinct cstyle) as x00,sum(tq) as x1,sum(tw) as x2,sum(tsah) as x3" \
    ",sum(q01) as x4,sum(tw01) as x5,sum(tsah01) as x6,sum(q02) as x7,sum(tw02) as x8,sum(tsah02) as x9,s" \
    "um(q03) as x10,sum(tw03) as x11,sum(tsah03) as x12,sum(q04) as x13,sum(tw04) as x14,sum(tsah04) as x" \
    "15,sum(q05) as x16,sum(tw05) as x17,sum(tsah05) as x18,sum(q06) as x19,sum(tw06) as x20,sum(tsah06) " \
    "as x21,sum(q07) as x22,sum(tw07) as x23,sum(tsah07) as x24,sum(q08) as x25,sum(tw08) as x26,sum(tsah" \
    "08) as x27,sum(q09) as x28,sum(tw09) as x29,sum(tsah09) as x30,sum(q10) as x31,sum(tw10) as x32,sum(" \
    "tsah10) as x33,sum(q11) as x34,sum(tw11) as x35,sum(tsah11) as x36,sum(q12) as x37,sum(tw12) as x38," \
    "sum(tsah12) as x39,sum(ttl01) as s01,sum(ttl02) as s02,sum(ref0101) as s03,sum(ref0102) as s04,sum(r" \
    "ef0201) as s05,sum(ref0202) as s06,sum(ref0301) as s07,sum(ref0302) as s08,sum(ref0401) as s09,sum(r" \
    "ef0402) as s10,sum(ref0501) as s11,sum(ref0502) as s12,sum(ref0601) as s13,sum(ref0602) as s14,sum(r" \
    "ef0701) as s15,sum(ref0702) as s16,sum(ref0801) as s17,sum(ref0802) as s18,sum(ref0901) as s19,sum(r" \
    "ef0902) as s20,sum(ref1001) as s21,sum(ref1002) as s22,sum(ref1101) as s23,sum(ref1102) as s24,sum(r" \
    "ef1201) as s25,sum(ref1202) as s26"

namespace style_sql {
// Goes into %1 of CWO_WHERE, straight after :x3, so it needs its leading blank and "and": the text
// becomes "=:x3 and cstyle=:x4 and ddt>=:x5". Left empty, the statement covers every style of the
// customer code and product class. The date conditions start at :x5 either way, so their numbers
// hold with or without it.
inline constexpr char kCwoOneStyle[] = " and cstyle=:x4";
// An entry is its name and statement and, where the text has %n marks, the database and one fill
// for each mark, split by "|". The T3 kind needs t3dt equal to at3dt and the aT3 kind needs them
// different, so a line is never in both. Kinds 4 and 5 are two views of one shift: a line with ddt
// 10 March and at3dt 25 February is in cwoList4 for March and in cwoList5 for February. The footer
// entries leave out the two level-off row types, so these do not add to the sums.
inline constexpr SqlText texts[] = {
    // Tfrmnewcap_style
    {"refPeriod", "select * from tbl_cap_date where sel=1 and tplant='SL'"},
    {"divisions", "select distinct grp as cust from cust_exfty where tplant=:x1 and act=1"},
    {"divisionCodes", "select distinct pgrp as cust from cust_exfty where tplant=:x1 and act=1  and grp=:x2"},
    {"projectCodes", "select distinct pgrp as cust from cust_exfty where act=1 and pgrp<>'DIZ'"},
    {"projectCodesOfDivision", "select distinct pgrp as cust from cust_exfty where act=1 and pgrp<>'DIZ' and grp=:x1"},
    {"divisionOfCode", "select distinct grp from cust_exfty where act=1 and pgrp=:x1"},
    {"updoastyleos", "execute procedure sp_cap_updoastyleos(:x1,:x2)"},
    {"updstyleSum", "execute procedure sp_cap_updstyle_sum(:x1,:x2)"},
    {"updoastyleosPeriod", "execute procedure sp_cap_updoastyleos_period(:x1,:x2)"},
    {"updstyleSumPeriod", "execute procedure sp_cap_updstyle_sum_period(:x1,:x2)"},
    // Both in one statement: the summary takes the style rebuild's work rows.
    {"updoastyleosSum", "execute block (x1 varchar(20) = :x1, x2 integer = :x2) as begin "
                        "execute procedure sp_cap_updoastyleos(x1, x2); execute procedure sp_cap_updstyle_sum(x1, x2); end"},
    {"updoastyleosSumPeriod",
     "execute block (x1 varchar(20) = :x1, x2 integer = :x2) as begin execute procedure "
     "sp_cap_updoastyleos_period(x1, x2); execute procedure sp_cap_updstyle_sum_period(x1, x2); end"},
    {"rows", "select * from %1 where tplant=:x1 and yr=:x2%2", SqlText::Db::Scheduling,
     "tbl_cap_oa_style_new| and cust=:x3"},
    // Month m's lock flag (%1 = lck01 .. lck12) of the unlocked rows in scope.
    {"unlocked", "select %1 from tbl_cap_oa_lock where tplant=:x1 and yr=:x2 and %1=0%2", SqlText::Db::Scheduling,
     "lck03| and grp=:x3"},
    {"weekRanges", "select distinct m1,min(wkno) as x1,max(wkno) as x2 from tbl_cap_wkno_new where yr=:x1 and wkno>0 "
                   "group by m1 order by m1"},
    {"footerByCode",
     "select distinct flag6," STYLE_FOOTER_SUMS
     " from %1 where cstyle not in ('4) Level off Sale Proj','5) Level off SP') and tplant=:x1 and yr=:x2%2"
     " group by flag6",
     SqlText::Db::Scheduling, "tbl_cap_oa_style_new_sum| and grp=:x3"},
    {"footerTotal",
     "select " STYLE_FOOTER_SUMS
     " from %1 where cstyle not in ('4) Level off Sale Proj','5) Level off SP') and tplant=:x1 and yr=:x2%2",
     SqlText::Db::Scheduling, "tbl_cap_oa_style_new| and cust=:x3"},
    // Tfrmnewcap_style: the CWO drill-downs, list and count per kind
    {"cwoList1", "select * " CWO_WHERE CWO_K1 " order by ddt,j_no,j2_job,acol,rwo", SqlText::Db::Scheduling, " and cstyle=:x4"},
    {"cwoList2", "select * " CWO_WHERE CWO_K2 " order by bt3dt,j_no,j2_job,acol,rwo", SqlText::Db::Scheduling, " and cstyle=:x4"},
    {"cwoList3", "select * " CWO_WHERE CWO_K3 " order by at3dt,j_no,j2_job,acol,rwo", SqlText::Db::Scheduling, " and cstyle=:x4"},
    {"cwoList4", "select * " CWO_WHERE CWO_K4 " order by ddt,j_no,j2_job,acol,rwo", SqlText::Db::Scheduling, " and cstyle=:x4"},
    {"cwoList5", "select * " CWO_WHERE CWO_K5 " order by ddt,j_no,j2_job,acol,rwo", SqlText::Db::Scheduling, " and cstyle=:x4"},
    {"cwoCount1", CWO_COUNT CWO_K1, SqlText::Db::Scheduling, " and cstyle=:x4"},
    {"cwoCount2", CWO_COUNT CWO_K2, SqlText::Db::Scheduling, " and cstyle=:x4"},
    {"cwoCount3", CWO_COUNT CWO_K3, SqlText::Db::Scheduling, " and cstyle=:x4"},
    {"cwoCount4", CWO_COUNT CWO_K4, SqlText::Db::Scheduling, " and cstyle=:x4"},
    {"cwoCount5", CWO_COUNT CWO_K5, SqlText::Db::Scheduling, " and cstyle=:x4"},
    // the style rows' commands
    {"maxSeq", "select max(seq) as q from tbl_cap_oa_style_new"},
    {"deleteStyle1", "delete from tbl_cap_oa_style_new1 where seq=:x1"},
    {"deleteStyle2", "delete from tbl_cap_oa_style_new2 where seq=:x1"},
    {"deleteStyle", "delete from tbl_cap_oa_style_new where seq=:x1"},
    // the summary export: %1 the select list, %2 the scope condition
    {"exportRows", "select %1 from tbl_cap_oa_style_new_sum where tplant=:x1 and yr=:x2%2 order by grp,cust,flag6,cstyle",
     SqlText::Db::Scheduling, "grp as Div,cust| and cust=:x3"},
    {"levelOffRows", "execute procedure sp_cap_gen_leveloff_wk(:x1,:x2,:x3)"},
    // Tfrmnewcap_style_wk
    {"weekTitles", "select wkno,flag,dt1 as x1,dt2 as x2 from tbl_cap_wkno_new where yr=:x1 and m1=:x2 and wkno>0 order by wkno"},
    {"weekRange", "select min(wkno) as x1,max(wkno) as x2 from tbl_cap_wkno_new where yr=:x1 and m1=:x2 and wkno>0"},
    {"cycleTime", "select dtct from tbl_cap_custdt where tplant=:x1 and pgrp=:x2"},
    // Tfrmnewcap_wcust: %1 the row filter
    {"cycleTimeRows", "select * from cust_exfty where %1", SqlText::Db::Scheduling, "act=1 and pgrp=:x1"},
};
// Being consteval, it is settled while compiling: the name must be a constant, and one picked at
// run time does not compile. It returns a reference into texts, not a copy, so callers may keep
// it, as the kind table in cwodrill.cpp does. When an entry is renamed, its callers must be
// changed with it.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace style_sql

#undef STYLE_FOOTER_SUMS
