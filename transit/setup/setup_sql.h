/*
 * Holds the SQL texts in one compile-time table, each under a short name that sql() looks up.
 * Values come in as :x1, :x2 and so on.
 */
#pragma once
// SQL texts of the glossary and the AQL flow setup.
#include "platform/data/sqltext.h"

namespace setup_sql {
// glossaryInsert and glossaryUpdate number their six values alike, with seq as :x6, so one value
// list fits both. On an empty table glossaryLast returns one row whose q1 is null.
inline constexpr SqlText texts[] = {
    // glossary
    {"glossary", "select * from tbl_glossary"},
    {"glossaryLast", "select max(seq) as q1 from tbl_glossary"},
    {"glossaryInsert", "insert into tbl_glossary(gcd,gename,gcname,gtname,galp,seq) values(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"glossaryUpdate", "update tbl_glossary set gcd=:x1,gename=:x2,gcname=:x3,gtname=:x4,galp=:x5 where seq=:x6"},
    {"glossaryDelete", "delete from tbl_glossary where seq=:x1"},
    {"glossaryPrint", "select * from tbl_glossary order by galp,gcd"},
    // AQL flow setup
    {"aqlCustomers", "select distinct substring(j_no from 1 for 4) as cust from tblshedule where yzh=0"},
    {"aqlRows", "select * from tbl_aqlflow_cust"},
    {"aqlRowsOf", "select * from tbl_aqlflow_cust where j_no=:x1"},
    {"aqlFlow", "select * from tbl_aqlflow where flowd=:x1"},
    {"aqlSave", "update tbl_aqlflow_cust set ftype=:x1,flow1=:x2,flow2=:x3,flow3=:x4,flowd=:x5,tflow=:x6 "
                "where j_no=:x7 and seq=:x8"},
};
// consteval makes the look-up run while compiling, so name must be a constant.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace setup_sql
