/*
 * Holds the queries that list orders whose dates fall in different months on the sales order side
 * and on the WO or RWO side. The wo and rwo texts look for such mismatches from both directions.
 * The split texts give, for one date range, the order lines without split rows, the split rows
 * themselves and the RWO rows, and the at3 texts sum RWO quantities whose aT3 month differs from
 * their T3 month. Callers fetch a text by name through sql() and bind the values; customers
 * differs from the rest in taking the factory as x1.
 */
#pragma once
// SQL texts of the check of SO issue against WO and RWO confirmation. Dates
// x1..x8 (first and last day of the month, alternating); the customer goes
// as x9 and the factory as x10, bound.
#include "platform/data/sqltext.h"

namespace sochk_sql {

// The SO side of wo and rwo is tested on exfty, not on the ddt shown as SO Del. With June in all
// date pairs, a WO dated 28 June with SO exfty 2 July comes from the first half of the union, one
// dated 3 July with SO exfty 30 June from the second; a null in either date drops the row. In
// these two x9 is a four-character project prefix, elsewhere it is compared with c.cust. at3Out
// selects by T3 and negates the quantity, at3In selects by aT3 and keeps its sign, so moves out
// and in can be added up.
inline constexpr SqlText texts[] = {
    {"customers", "select distinct pgrp from cust_exfty where tplant=:x1 and act=1"},
    {"wo",
     "select b.customer \"Cust\",a.sopno \"SOP #\",b.j_no \"Project #\",a.ordline \"SO Line\",a.j2_job \"WO #\","
     "a.qty \"WO Qty\",a.ddt \"WO Ex-fty\",b.ddt \"SO Del\" from tbl_erpwo a,tbl_erpsop b where a.sopno=b.sopno and "
     "a.ordline=b.ordline and a.acol=b.acol and substr(b.j_no,1,4)=:x9 and b.tplant=:x10 and a.ddt>=:x1 and "
     "a.ddt<=:x2 and ((b.exfty<:x3) or (b.exfty>:x4)) "
     "union "
     "select b.customer \"Cust\",a.sopno \"SOP #\",b.j_no \"Project #\",a.ordline \"SO Line\",a.j2_job \"WO #\","
     "a.qty \"WO Qty\",a.ddt \"WO Ex-fty\",b.ddt \"SO Del\" from tbl_erpwo a,tbl_erpsop b where a.sopno=b.sopno and "
     "a.ordline=b.ordline and a.acol=b.acol and substr(b.j_no,1,4)=:x9 and b.tplant=:x10 and b.exfty>=:x5 and "
     "b.exfty<=:x6 and ((a.ddt<:x7) or (a.ddt>:x8))"},
    {"rwo",
     "select b.customer \"Cust\",a.sopno \"SOP #\",a.j_no \"Project #\",a.ordline \"SO Line\",a.j2_job \"WO #\","
     "a.acol \"Clr Code\",a.rwo \"RWO #\",b.qty \"SO Qty\",a.qty \"RWO Qty\",a.exfty \"RWO Ex-fty\",b.ddt \"SO Del\" "
     "from tbl_erprwo a,tbl_erpsop b where a.sopno=b.sopno and a.ordline=b.ordline and a.acol=b.acol and "
     "substr(b.j_no,1,4)=:x9 and b.tplant=:x10 and a.exfty>=:x1 and a.exfty<=:x2 and ((b.exfty<:x3) or (b.exfty>:x4)) "
     "union "
     "select b.customer \"Cust\",a.sopno \"SOP #\",a.j_no \"Project #\",a.ordline \"SO Line\",a.j2_job \"WO #\","
     "a.acol \"Clr Code\",a.rwo \"RWO #\",b.qty \"SO Qty\",a.qty \"RWO Qty\",a.exfty \"RWO Ex-fty\",b.ddt \"SO Del\" "
     "from tbl_erprwo a,tbl_erpsop b where a.sopno=b.sopno and a.ordline=b.ordline and a.acol=b.acol and "
     "substr(b.j_no,1,4)=:x9 and b.tplant=:x10 and b.exfty>=:x5 and b.exfty<=:x6 and ((a.exfty<:x7) or (a.exfty>:x8))"},
    {"splitOpen",
     "select distinct a.customer \"Cust\",a.sopno \"SOP #\",a.j_no \"Project #\",a.ordline \"SO Line\",a.acol \"Clr Code\","
     "a.ddt \"SO Del\",a.qty \"SO Qty\" from tbl_erpsop a,tbl_erpstylecat b,tbl_cap_custgrp c where a.artno=b.artno and "
     "substr(a.j_no,1,4)=c.j_no and c.cust=:x9 and not exists (select acol from tbl_erpsop_rwo d where a.sopno=d.sopno "
     "and a.ordline=d.ordline and a.acol=d.acol) and a.exfty>=:x1 and a.exfty<=:x2 and a.tplant=:x10"},
    {"splitLines",
     "select distinct a.customer \"Cust\",a.sopno \"SOP #\",a.j_no \"Project #\",a.ordline \"SO Line\",a.acol \"Clr Code\","
     "d.ddt \"RWO Ex-fty\",d.qty \"Split Qty\" from tbl_erpsop a,tbl_erpstylecat b,tbl_cap_custgrp c,tbl_erpsop_rwo d "
     "where a.artno=b.artno and substr(a.j_no,1,4)=c.j_no and c.cust=:x9 and a.sopno=d.sopno and a.ordline=d.ordline "
     "and a.acol=d.acol and d.ddt>=:x1 and d.ddt<=:x2 and a.tplant=:x10"},
    {"splitRwo",
     "select distinct d.customer \"Cust\",a.sopno \"SOP #\",a.j_no \"Project #\",a.ordline \"SO Line\",a.acol \"Clr Code\","
     "a.exfty \"RWO Ex-fty\",a.qty \"RWO Qty\" from tbl_erprwo a,tbl_erpstylecat b,tbl_cap_custgrp c,tbl_erpsop d "
     "where d.artno=b.artno and substr(a.j_no,1,4)=c.j_no and c.cust=:x9 and a.sopno=d.sopno and a.ordline=d.ordline "
     "and a.acol=d.acol and a.exfty>=:x1 and a.exfty<=:x2 and d.tplant=:x10"},
    {"at3Out",
     "select c.cust \"Cust\",a.sopno \"SOP #\",a.j_no \"Project #\",a.j2_job \"WO #\",a.t3 \"T3 date\",a.at3 \"aT3 date\","
     "sum(a.qty*(-1)) \"Quantity\" from tbl_erprwo a,tbl_erpstylecat b,tbl_cap_custgrp c,tbl_erpsop d where "
     "d.artno=b.artno and substr(d.j_no,1,4)=c.j_no and a.sopno=d.sopno and a.ordline=d.ordline and a.acol=d.acol and "
     "f_month(a.at3)<>f_month(a.t3) and a.t3>=:x1 and a.t3<=:x2 and d.tplant=:x10 "
     "group by c.cust,a.sopno,a.j_no,a.j2_job,a.t3,a.at3 order by c.cust,a.j_no,a.j2_job,a.t3"},
    {"at3OutCust",
     "select c.cust \"Cust\",a.sopno \"SOP #\",a.j_no \"Project #\",a.j2_job \"WO #\",a.t3 \"T3 date\",a.at3 \"aT3 date\","
     "sum(a.qty*(-1)) \"Quantity\" from tbl_erprwo a,tbl_erpstylecat b,tbl_cap_custgrp c,tbl_erpsop d where "
     "d.artno=b.artno and substr(d.j_no,1,4)=c.j_no and a.sopno=d.sopno and a.ordline=d.ordline and a.acol=d.acol and "
     "f_month(a.at3)<>f_month(a.t3) and a.t3>=:x1 and a.t3<=:x2 and c.cust=:x9 and d.tplant=:x10 "
     "group by c.cust,a.sopno,a.j_no,a.j2_job,a.t3,a.at3 order by c.cust,a.j_no,a.j2_job,a.t3"},
    {"at3In",
     "select c.cust \"Cust\",a.sopno \"SOP #\",a.j_no \"Project #\",a.j2_job \"WO #\",a.t3 \"T3 date\",a.at3 \"aT3 date\","
     "sum(a.qty) \"Quantity\" from tbl_erprwo a,tbl_erpstylecat b,tbl_cap_custgrp c,tbl_erpsop d where "
     "d.artno=b.artno and substr(d.j_no,1,4)=c.j_no and a.sopno=d.sopno and a.ordline=d.ordline and a.acol=d.acol and "
     "f_month(a.at3)<>f_month(a.t3) and a.at3>=:x1 and a.at3<=:x2 and d.tplant=:x10 "
     "group by c.cust,a.sopno,a.j_no,a.j2_job,a.t3,a.at3 order by c.cust,a.j_no,a.j2_job,a.t3"},
    {"at3InCust",
     "select c.cust \"Cust\",a.sopno \"SOP #\",a.j_no \"Project #\",a.j2_job \"WO #\",a.t3 \"T3 date\",a.at3 \"aT3 date\","
     "sum(a.qty) \"Quantity\" from tbl_erprwo a,tbl_erpstylecat b,tbl_cap_custgrp c,tbl_erpsop d where "
     "d.artno=b.artno and substr(d.j_no,1,4)=c.j_no and a.sopno=d.sopno and a.ordline=d.ordline and a.acol=d.acol and "
     "f_month(a.at3)<>f_month(a.t3) and a.at3>=:x1 and a.at3<=:x2 and c.cust=:x9 and d.tplant=:x10 "
     "group by c.cust,a.sopno,a.j_no,a.j2_job,a.t3,a.at3 order by c.cust,a.j_no,a.j2_job,a.t3"},
};

// The lookup runs during compilation, so the name must be a constant expression. A choice made at
// run time therefore has to pick between two sql() calls, for example at3Out and at3OutCust, which
// differ only in the condition c.cust=:x9. The reference points into the inline array, which
// exists once in the program and lasts until it ends, so callers may keep it.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }

} // namespace sochk_sql
