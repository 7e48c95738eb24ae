/*
 * Keeps the family's SQL in one compile-time table, so forms and rules ask for a text by name
 * instead of writing it in place. A caller takes an entry through sql(), fills any %1 and %2 with
 * condition text, and passes the values separately for the :x parameters. Stored procedures are
 * listed beside the selects and take their arguments in the same way.
 */
#pragma once
// SQL texts of the Customer Profile family: the profile form, its side
// windows and its cycle-time prints.
#include "platform/data/sqltext.h"

namespace customer_sql {
// An entry is a name and a text, with a database and a sample of the inserted text where the text
// has % places. In exftyList the sample's bar separates the two places: "act=1" stands for %1 and
// the bound conditions for %2. Values follow the :x numbers, so reordering conditions in a text
// means reordering the values at its callers. sizeKeyMax filters on the same seven columns that
// join the two tables in sizeRatioLines; a change to that row key concerns both.
inline constexpr SqlText texts[] = {
    // Tfrmcustomer: cycle times
    {"exftyList", "select * from cust_exfty where %1%2", SqlText::Db::Scheduling,
     "act=1| and cust=:x1 and tplant=:x2 and grp=:x3 and pgrp=:x4 and fcust=:x5"},
    {"exftyActive", "select * from cust_exfty where act=1"},
    {"exftyAll", "select * from cust_exfty"},
    {"exftyMaxSeq", "select max(seq) as seq1 from cust_exfty"},
    {"exftyRow", "select * from cust_exfty where seq=:x1"},
    {"customerCopy", "execute procedure sp_customercopy(:x1,:x2)"},
    {"activeCustomers", "select distinct cust from cust_exfty where act=1"},
    {"projectCodes", "select distinct pgrp from cust_exfty"},
    {"customerNames", "select distinct fcust from cust_exfty"},
    // Tfrmcustomer: size ratios and contacts
    {"sizeRatios", "select * from cust_sku order by cust,ptyp,lst2,pcol,fits,sizs"},
    {"sizeRatiosOf", "select * from cust_sku where cust=:x1"},
    {"contacts", "select * from cust_detail"},
    {"contactMaxSeq", "select max(seq) as q from cust_detail"},
    // Total cycle-time print: the remarks of the listed customers
    {"remarks", "select distinct a.grp as team,b.* from cust_exfty a,cust_marks b where a.cust=b.cust%1",
     SqlText::Db::Scheduling, " and a.act=1 and a.cust=:x1 and a.tplant=:x2 and a.grp=:x3 and a.pgrp=:x4"},
    // Label size ratio print (Tfrmcustprint)
    {"printCustomers", "select distinct cust from cust_exfty where cust not in ('ANFF1','SALL1')"},
    {"sizeRatioRun", "execute procedure sp_gencustsku_style_fty(:x1,:x2,:x3,:x4,:x5)"},
    {"sizeCaptions", "execute procedure sp_printcust01(:x1,2)"},
    {"sizeSku", "execute procedure sp_tempprjbd(:x1,:x2,:x3,:x4)"},
    {"custCountry", "select distinct addr from cust_exfty where cust=:x1"},
    {"sizeRatioLines", "select * from cust_sku001 a,cust_sku02 b where a.cust=b.cust and a.ptyp=b.ptyp and a.lst2=b.lst2 "
                       "and a.flag6=b.flag6 and a.lst2d=b.lst2d and a.seq=b.seq and a.blk=b.blk "
                       "order by a.cust,a.ptyp,a.lst2,a.lst2d,a.flag6,a.seq,a.blk,b.fits"},
    {"sizeKeyMax", "select max(q01) as x1,max(q02) as x2,max(q03) as x3,max(q04) as x4,max(q05) as x5,max(q06) as x6,"
                   "max(q07) as x7,max(q08) as x8,max(q09) as x9,max(q10) as x10,max(q11) as x11,max(q12) as x12,"
                   "max(q21) as x21 from cust_sku02 where cust=:x1 and ptyp=:x2 and lst2=:x3 and flag6=:x4 and lst2d=:x5 "
                   "and seq=:x6 and blk=:x7"},
    // Tfrmcust_qtyratio
    {"qtyRatios", "select * from cust_exfty_qtyratio where tplant=:x1 and cust=:x2"},
    {"qtyRatioMaxSeq", "select max(seq) as seq1 from cust_exfty_qtyratio"},
    // Tfrmcust_matindex
    {"getMatIndex", "execute procedure sp_get_matindex(:x1,:x2)"},
    {"matIndexes", "select * from cust_mat_index where tplant=:x1 and cust=:x2"},
    // Tfrmcust_budge
    {"getCustBudge", "execute procedure sp_get_custbudge(:x1,:x2)"},
    {"budgetYears", "select * from cust_logistic_budge"},
    {"budgets", "select * from cust_logistic_budget where tplant=:x1 and cust=:x2"},
    // Tfrmprojeff_cust
    {"projEffs", "select * from cust_projeff where tplant=:x1%1", SqlText::Db::Scheduling, " and cusn40=:x2"},
    // Tfrmshv_cust
    {"shvList", "select * from cust_exfty_shv where cust=:x1 and lst2=:x2 and tplant=:x3 and lst2d=:x4"},
    {"shvMaxSeq", "select max(seq) as q1 from cust_exfty_shv"},
};
// Being consteval, this takes only a name known at compile time, such as a literal; a name
// computed at run time does not compile. The lookup therefore costs nothing when the program runs,
// and the returned reference is to static data and may be kept.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace customer_sql
