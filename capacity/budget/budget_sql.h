/*
 * Keeps the statements of the budget screens and the report in one table, found by name through
 * sql(). The node queries hold a %1 that the caller fills with the ver condition or with nothing.
 * The report's selects all filter on tm, the stamp given to valueRun, and mostly pick their
 * section of the report by qt.
 */
#pragma once
// SQL texts of the sales budget and its amendments (Tfrmnewcap_salesbudget,
// Tfrmnewcap_salesinterim, Tfrmnewcap_interimnotepad) and of the quantity,
// value, working hours and dWF report (Tfrmnewcap_salesvalue).
#include "platform/data/sqltext.h"

namespace budget_sql {
// Values are given in the order of the parameter numbers, not of their place in the text: in
// rowsGroup and rowsProject :x4 stands before :x3, yet the caller passes kind, factory, year,
// group. The version therefore comes as x5 there and as x4 in rowsAll, which has no group.
inline constexpr SqlText texts[] = {
    {"genBudget", "execute procedure sp_cap_genoabudget(:x1,:x2)"},
    {"genInterim", "execute procedure sp_cap_genoainterim(:x1,:x2)"},
    {"newVersion", "execute procedure sp_cap_genoainterim_newver(:x1,:x2)"},
    {"latest", "select max(ver) as x1,max(dt) as x2 from tbl_cap_oa_budget_notepad where bi='I' and tplant=:x1 and yr=:x2"},
    {"groups", "select distinct grp as cust from cust_exfty where tplant=:x1 and act=1"},
    {"projects", "select distinct pgrp as cust from cust_exfty where tplant=:x1 and act=1 and grp=:x2"},
    // The node's rows: bi, factory, year, then the project or division group,
    // and for an amendment its number.
    {"rowsAll", "select * from tbl_cap_oa_budget where bi=:x1 and tplant=:x2 and yr=:x3%1", SqlText::Db::Scheduling,
     " and ver=:x4\n"},
    {"rowsGroup", "select * from tbl_cap_oa_budget where bi=:x1 and tplant=:x2 and grp=:x4 and yr=:x3%1",
     SqlText::Db::Scheduling, " and ver=:x5\n"},
    {"rowsProject", "select * from tbl_cap_oa_budget where bi=:x1 and tplant=:x2 and cust=:x4 and yr=:x3%1",
     SqlText::Db::Scheduling, " and ver=:x5\n"},
    {"maxAmendment", "select max(ver) as x1 from tbl_cap_oa_budget where bi='I' and tplant=:x1 and yr=:x2"},
    {"note", "select * from tbl_cap_oa_budget_notepad where bi='I' and tplant=:x1 and yr=:x2 and ver=:x3"},
    // Tfrmnewcap_salesvalue
    {"valueRun", "execute procedure sp_cap_genoavaluesah(:x1,:x2,:x3)"},
    {"valueHalf", "select * from tbl_cap_oa_valuesah where tm=:x1 and qt in ('6','7') order by qt,seq,seq1,grp"},
    {"valueYear", "select * from tbl_cap_oa_valuesah where tm=:x1 and qt='8' order by qt,seq,seq1,grp"},
    {"valueQuarters", "select * from tbl_cap_oa_valuesah where tm=:x1 and qt<='4' order by qt,seq,seq1,grp"},
    {"valueStyle", "select q1,q2,q3 from tbl_cap_oa_valuesah where tm=:x1 and qt=:x2 and seq=3 and seq1=1"},
    {"valueCm",
     "select distinct seq,seq1,q1,q2,q3,tu1,tu2,tu3 from tbl_cap_oa_valuesah where tm=:x1 and qt=19 order by seq,seq1"},
    {"valueCmYear", "select tq,tu from tbl_cap_oa_valuesah where tm=:x1 and qt=19 and seq=1 and seq1=1"},
    {"valueSummary", "select * from tbl_cap_oa_valuesah3 where tm=:x1 order by qt,seq"},
};

// consteval makes the lookup happen during compilation, so the name has to be a constant such as a
// literal; a name put together at run time does not compile.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace budget_sql
