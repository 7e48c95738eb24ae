/*
 * Keeps the SQL for lending a worker to another line and closing the loan, as named texts that
 * sql() finds during compilation.
 */
#pragma once
// SQL texts of the lend / borrow form of stationed workers.
#include "platform/data/sqltext.h"

namespace loan_sql {
inline constexpr SqlText texts[] = {
    {"lines", "select distinct pline from tblline where tplant>'' and tshop>'' and pline>''"},
    {"atHome", "select * from tblswfid where pline=:x1 and lend=0"},
    {"lent", "select * from tblswfid_loan where cpline=:x1 and ret=0"},
    {"setLend", "update tblswfid set lend=:x1 where pline=:x2 and swfid=:x3"},
    {"maxLoan", "select max(seq) as q1 from tblswfid_loan"},
    {"newLoan", "insert into tblswfid_loan(seq,swfid,opline,cpline,date1,ret) values(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"closeLoan", "update tblswfid_loan set ret=1 where seq=:x1"},
};
// Being consteval, this needs a name known while compiling; one built at run time is rejected.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace loan_sql
