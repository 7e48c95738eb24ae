#pragma once
// SQL texts of the Customer Profile family: the profile form, its side
// windows and its cycle-time prints.
#include "platform/data/sqltext.h"

namespace customer_sql {
inline constexpr SqlText texts[] = {
    // Tfrmcustomer: cycle times
    {"exftyList", "select * from cust_exfty where %1%2", SqlText::Db::Scheduling,
     "act=1| and cust=:x1 and tplant=:x2 and grp=:x3 and pgrp=:x4 and fcust=:x5"},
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
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace customer_sql
