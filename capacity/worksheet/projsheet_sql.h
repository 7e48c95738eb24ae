/*
 * Holds the SQL of the worksheet and its dialogs as one constant table of named texts, which
 * callers reach through sql(). A caller hands over its values in the order of the parameter
 * numbers, not of their place in the text: for refCustomer it passes start date, end date,
 * customer and the first letter of flag6, though :x3 stands first. A text with %1 in its column
 * names must first get a number through arg, such as the month for rollup or the slot for the aT3
 * texts. Results are read by column alias, so an alias is a contract with the reading code.
 */
#pragma once
// SQL texts of the weekly sales-projection worksheet, its tracking entries,
// aT3 and reference dialogs, footers and weekly ratio print.
#include "platform/data/sqltext.h"

namespace projsheet_sql {
// Aliases are not uniform: entrySums returns the month total as x1 and the weeks as x2 to x7,
// while the footers return the weeks as x1 to x6, then wttl as x7 and mttl as x8. The rollup text
// with month 3 writes m3 and s3; at3Set with slot 2 writes a02, ay02, am02 and aw02. rollupSums
// weighs pieces by SAH plus its percentage: 100 pieces at sah0 0.5 and sahp 10 give 55. One null
// week makes that row's whole sum null, so sum() skips it. The reference averages need
// csect+ceot>0, which keeps their divisor above 0.
inline constexpr SqlText texts[] = {
    // Tfrmnewcap_nostyle_wk: tree, week titles, reference period
    {"groups", "select distinct grp as cust from cust_exfty where tplant=:x1 and act=1 and grp>''"},
    {"codes", "select distinct pgrp as cust from cust_exfty where tplant=:x1 and act=1 and pgrp<>'DIZ' and grp=:x2 "
              "and pgrp>''"},
    {"weeks", "select wkno,flag,dt1 as x1,dt2 as x2 from tbl_cap_wkno_new where yr=:x1 and m1=:x2 and wkno>0 "
              "order by wkno"},
    {"weekRange", "select min(wkno) as x1,max(wkno) as x2 from tbl_cap_wkno_new where yr=:x1 and m1=:x2 and wkno>0"},
    {"refPeriod", "select * from tbl_cap_date where sel=1 and tplant=:x1"},
    // rows by tree node, all or the selected ones
    {"rowsAll", "select * from tbl_cap_oa_proj where tplant=:x1 and yr=:x2 and m1=:x3"},
    {"rowsAllSel", "select * from tbl_cap_oa_proj where tplant=:x1 and yr=:x2 and m1=:x3 and sel=1"},
    {"rowsGroup", "select * from tbl_cap_oa_proj where tplant=:x1 and grp=:x2 and yr=:x3 and m1=:x4"},
    {"rowsGroupSel", "select * from tbl_cap_oa_proj where tplant=:x1 and grp=:x2 and yr=:x3 and m1=:x4 and sel=1"},
    {"rowsCode", "select * from tbl_cap_oa_proj where tplant=:x1 and cust=:x2 and yr=:x3 and m1=:x4"},
    {"rowsCodeSel", "select * from tbl_cap_oa_proj where tplant=:x1 and cust=:x2 and yr=:x3 and m1=:x4 and sel=1"},
    {"row", "select * from tbl_cap_oa_proj where tplant=:x1 and yr=:x2 and m1=:x3 and cust=:x4 and flag6=:x5"},
    // the month roll-up of a saved row
    {"rollupSums", "select sum(w1+w2+w3+w4+w5+w6) as x1,sum((w1+w2+w3+w4+w5+w6)*(sah0*(100.00+sahp)/100.00)) as x2 "
                   "from tbl_cap_oa_proj where tplant=:x1 and yr=:x2 and m1=:x3 and flag6=:x4"},
    {"rollup", "update tbl_cap_oa_proj_all set m%1=:x1,s%1=:x2 where tplant=:x3 and yr=:x4 and flag6=:x5",
     SqlText::Db::Scheduling, "3"},
    // tracking entries
    {"deleteFirst", "delete from tbl_cap_oa_proj_detail where tplant=:x1 and yr=:x2 and m1=:x3 and cust=:x4 "
                    "and flag6=:x5 and seq=1"},
    {"insertEntry", "insert into tbl_cap_oa_proj_detail(tplant,yr,m1,cust,flag6,seq,dt,act) "
                    "values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8)"},
    {"entries", "select * from tbl_cap_oa_proj_detail where tplant=:x1 and yr=:x2 and m1=:x3 and cust=:x4 and flag6=:x5"},
    {"detailWeeks", "select wkno,flag,dt1 as x1,dt2 as x2,m1 from tbl_cap_wkno_new where yr=:x1 and m1=:x2 and wkno>0 "
                    "order by wkno"},
    {"maxEntry", "select max(seq) as q from tbl_cap_oa_proj_detail where tplant=:x1 and yr=:x2 and m1=:x3 and cust=:x4 "
                 "and flag6=:x5"},
    {"entrySums", "select sum(mttl) as x1,sum(w1) as x2,sum(w2) as x3,sum(w3) as x4,sum(w4) as x5,sum(w5) as x6,"
                  "sum(w6) as x7 from tbl_cap_oa_proj_detail where tplant=:x1 and yr=:x2 and m1=:x3 and cust=:x4 "
                  "and flag6=:x5"},
    // footers: by product code (all, a group), sub-totals (all, a group, a project code)
    {"footerFlags", "select distinct flag6,sum(w1) as x1,sum(w2) as x2,sum(w3) as x3,sum(w4) as x4,sum(w5) as x5,"
                    "sum(w6) as x6,sum(wttl) as x7,sum(mttl) as x8 from tbl_cap_oa_proj where tplant=:x1 and yr=:x2 "
                    "and m1=:x3 group by flag6"},
    {"footerFlagsGroup", "select distinct flag6,sum(w1) as x1,sum(w2) as x2,sum(w3) as x3,sum(w4) as x4,sum(w5) as x5,"
                         "sum(w6) as x6,sum(wttl) as x7,sum(mttl) as x8 from tbl_cap_oa_proj where tplant=:x1 "
                         "and yr=:x2 and m1=:x3 and grp=:x4 group by flag6"},
    {"footerTotal", "select distinct sum(w1) as x1,sum(w2) as x2,sum(w3) as x3,sum(w4) as x4,sum(w5) as x5,"
                    "sum(w6) as x6,sum(wttl) as x7,sum(mttl) as x8 from tbl_cap_oa_proj where tplant=:x1 and yr=:x2 "
                    "and m1=:x3"},
    {"footerGroup", "select distinct sum(w1) as x1,sum(w2) as x2,sum(w3) as x3,sum(w4) as x4,sum(w5) as x5,"
                    "sum(w6) as x6,sum(wttl) as x7,sum(mttl) as x8 from tbl_cap_oa_proj where tplant=:x1 and yr=:x2 "
                    "and m1=:x3 and grp=:x4"},
    {"footerCode", "select distinct sum(w1) as x1,sum(w2) as x2,sum(w3) as x3,sum(w4) as x4,sum(w5) as x5,"
                   "sum(w6) as x6,sum(wttl) as x7,sum(mttl) as x8 from tbl_cap_oa_proj where tplant=:x1 and yr=:x2 "
                   "and m1=:x3 and cust=:x4"},
    // "Capacity Planning - Ratio by Week"
    {"printWeeks", "select wkno from tbl_cap_wkno where yr=:x1 and m1=:x2 order by wkno"},
    {"printCapacity", "select distinct a.wkno,sum(b.csect) as x1 from tbl_cap_wkno a,week52 b where a.yr=f_year(b.date1) "
                      "and a.wkno=b.wkno and b.tplant='SL' and a.yr=:x1 and a.m1=:x2 group by a.wkno order by a.wkno"},
    {"printProjection", "select sum(w1) as x1,sum(w2) as x2,sum(w3) as x3,sum(w4) as x4,sum(w5) as x5,sum(wttl) as x7 "
                        "from tbl_cap_oa_proj where tplant=:x1 and yr=:x2 and m1=:x3"},
    // Tfrmnewcap_style_adj
    {"at3Slot", "select a0%1 as at3,ay0%1 as at3yr,am0%1 as at3mn,aw0%1 as at3wk from tbl_cap_oa_proj where tplant=:x1 "
                "and yr=:x2 and cust=:x3 and m1=:x4 and flag6=:x5",
     SqlText::Db::Scheduling, "1"},
    {"at3Weeks", "select distinct wkno from tbl_cap_wkno_new where yr=:x1 and m1=:x2 and wkno>0"},
    {"at3Set", "update tbl_cap_oa_proj set a0%1=:x1,ay0%1=:x2,am0%1=:x3,aw0%1=:x4 where tplant=:x5 and yr=:x6 "
               "and cust=:x7 and m1=:x8 and flag6=:x9",
     SqlText::Db::Scheduling, "1"},
    {"at3Clear", "update tbl_cap_oa_proj set a0%1=0,ay0%1=null,am0%1=null,aw0%1=null where tplant=:x1 and yr=:x2 "
                 "and cust=:x3 and m1=:x4 and flag6=:x5",
     SqlText::Db::Scheduling, "1"},
    {"writeOff", "update tbl_cap_oa_proj set writeoff=:x1 where tplant=:x2 and yr=:x3 and cust=:x4 and m1=:x5 "
                 "and flag6=:x6"},
    // Tfrmnewcap_ref: SAH 0 for a ledger row without pieces
    {"refStyle", "select sum(iif(xjs>0,0.5*lstr/xjs,0)*(csect+ceot))/sum(csect+ceot) as sah,"
                 "sum(eff2*(csect+ceot))/sum(csect+ceot) as eff from line_shjs where cstyle=:x3 and dt1>=:x1 "
                 "and dt1<=:x2 and (csect+ceot>0) and flag='0'"},
    {"refCustomer", "select sum(iif(xjs>0,0.5*lstr/xjs,0)*(csect+ceot))/sum(csect+ceot) as sah,"
                    "sum(eff2*(csect+ceot))/sum(csect+ceot) as eff from line_shjs where substr(j_no,1,4)=:x3 "
                    "and substr(flag6,1,1)=:x4 and dt1>=:x1 and dt1<=:x2 and (csect+ceot>0) and flag='0'"},
};
// Being consteval, the lookup runs during compilation, so the name must be a constant there: code
// that picks between rowsAll and rowsGroup has to spell out both names and cannot join one from
// parts at run time. The result refers to an element of texts, which lives as long as the program,
// so the reference may be kept. Filling in %1 comes afterwards, at run time, as in
// sql("rollup").arg(k.m1). When an entry is renamed, the sql() calls that use the old name have to
// change with it.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace projsheet_sql
