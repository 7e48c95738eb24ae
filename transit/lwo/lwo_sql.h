/*
 * Keeps SQL statements in one compile-time table and hands them out by name through sql(). Callers
 * pass the values for :x1, :x2 and so on as a list in that order, so renumbering a statement's
 * parameters means changing its callers too.
 */
#pragma once
// SQL texts of the QN summary (Tfrmlwo) and its notepad (Tfrmnote_lwo).
#include "platform/data/sqltext.h"

namespace lwo_sql {
// Parameter order differs between statements: reads take pline and seq first, but updates that set
// a value take it first, so setMark has pline at :x2. The notes update takes six memos, with
// t4memo before t2memo, and then the keys at :x7 and :x8. In the sample texts one null addend
// makes x1 null, and the two sum queries return a single null when no row matches.
inline constexpr SqlText texts[] = {
    {"ledger", "select * from tbl_lwo where pline=:x1 and seq=:x2"},
    {"makeLedger", "execute procedure sp_tbllwo(:x1,:x2)"},
    {"makeSamples", "execute procedure sp_tbllwo_sample(:x1,:x2)"},
    {"samples", "select * from tbl_lwo_sample where pline=:x1 and seq=:x2"},
    {"calcFlag4", "execute procedure sp_calcflag4_1(:x1,:x2)"},
    {"removeAll", "delete from tbl_lwo where pline=:x1 and seq=:x2"},
    // lines
    {"linePlant", "select tplant from tblline where pline=:x1"},
    {"lineShop2", "select tplant,substr(tshop,1,2) as ws from tblline where pline=:x1"},
    {"lineShop", "select tplant,tshop from tblline where pline=:x1"},
    // sample, write-off and loss sums of a size line
    {"sampleT1", "select t1_wr+t1_ls as x1 from tbl_lwo_sample where pline=:x1 and seq=:x2 and j2_job=:x3 and rwo=:x4 "
                 "and acol=:x5 and psiz=:x6"},
    {"sampleT2", "select s_sp+tst_sp+t2_sp+t2_wr+t2_ls as x1 from tbl_lwo_sample where pline=:x1 and seq=:x2 "
                 "and j2_job=:x3 and rwo=:x4 and acol=:x5 and psiz=:x6"},
    {"sampleT3", "select t3_sp+t3_wr+t3_ls as x1 from tbl_lwo_sample where pline=:x1 and seq=:x2 and j2_job=:x3 "
                 "and rwo=:x4 and acol=:x5 and psiz=:x6"},
    // the QN's mark row
    {"markRow", "select seq from tbl_lwo_dt where pline=:x1 and seq=:x2"},
    {"newMarkRow", "insert into tbl_lwo_dt(pline,seq) values(:x1,:x2)"},
    {"confirmed", "select cfmd from tbl_lwo_dt where pline=:x1 and seq=:x2"},
    {"markRowAll", "select * from tbl_lwo_dt where pline=:x1 and seq=:x2"},
    // confirmations
    {"setMark", "update tbl_lwo_dt set cfmd=:x1 where pline=:x2 and seq=:x3"},
    {"pickedSum", "select sum(tqty) as x1 from tbl_lwo where pline=:x1 and seq=:x2"},
    {"plannedSum", "select sum(pqty) as scqty from tbl_lwo where pline=:x1 and seq=:x2"},
    {"setQnQty", "update tblshedule set scqty=:x1 where pline=:x2 and seq=:x3"},
    {"qnFigures", "execute procedure sp_qn_figures(:x1,:x2)"},
    {"confirmQty", "update tbl_lwo set tqn=tqty where pline=:x1 and seq=:x2"},
    {"cancelQty", "update tbl_lwo set tqn=null where pline=:x1 and seq=:x2"},
    // notepads
    {"notes", "update tbl_lwo_dt set remarks=:x1,pmemo=:x2,t4memo=:x3,t2memo=:x4,smemo=:x5,aqlmemo=:x6 "
              "where pline=:x7 and seq=:x8"},
};
// Being consteval, the lookup runs while compiling, so the name must be a constant. The reference
// points into the table above and stays valid for the whole run.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace lwo_sql
