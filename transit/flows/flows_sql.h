/*
 * Keeps the SQL of the flow and exchange features in one compile-time table, from which callers
 * fetch a text by name and supply the values for :x1 onwards. The run entries share a key of line,
 * sequence, stamp and, for most, flow type; the stamp in tm keeps one run's rows apart from
 * another's. runRows and runHeaderTyp read a run and its dates, while the breakdown entries read
 * the tables ending in _01, which calcTransDtl has to fill first.
 */
#pragma once
// SQL texts of the flow runs and sheets of the QN summary, its transit
// summary and the SKU exchange.
#include "platform/data/sqltext.h"

namespace flows_sql {
// The order of values differs between entries: runRows takes line, sequence, stamp, type, but
// runHeaderTyp takes the stamp first. In runTotals the aliases are close: q10 sums tq10 while q010
// sums ttq10, and it covers positions 01 to 13 of type 1 only. The openCmp entries return rows
// still at 0, so no row means none is open; openCmp4 tests teqty where the others test pqty.
// exchangeOthers drops a row only if line and sequence both match: with own 5 and 2, row 5 and 3
// stays.
inline constexpr SqlText texts[] = {
    // SKU exchange
    {"exchangeOwn", "select a.fccs,b.* from tblshedule a,tbl_lwo b where a.pline=b.pline and a.seq=b.seq "
                    "and b.pline=:x1 and b.seq=:x2"},
    {"exchangeOthers", "select a.fccs,b.* from tblshedule a,tbl_lwo b where a.pline=b.pline and a.seq=b.seq "
                       "and b.j_no=:x1 and b.j2_job=:x2 and b.acol=:x3 and ((b.pline<>:x4) or (b.seq<>:x5)) "
                       "and b.rwo=:x6 and b.did is not null"},
    {"exchange", "execute procedure sp_skuexchange_01(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8)"},
    {"qn", "select * from tblshedule where pline=:x1 and seq=:x2"},
    {"noteOfOpening", "select seq from tbl_exchangenotepad where tm=:x1 and usr=:x2"},
    {"noteLast", "select max(seq) as q1 from tbl_exchangenotepad"},
    {"noteNew", "insert into tbl_exchangenotepad(seq,tm,usr) values(:x1,:x2,:x3)"},
    {"note", "select * from tbl_exchangenotepad where seq=:x1"},
    {"noteSave", "update tbl_exchangenotepad set marks=:x1 where seq=:x2"},
    // flow runs
    {"calcTrans", "execute procedure sp_calc_trans(:x1,:x2,:x3,:x4)"},
    {"calcTransAql", "execute procedure sp_calc_trans_aql(:x1,:x2,:x3,:x4)"},
    {"calcTransAqlT4", "execute procedure sp_calc_trans_aql_t4(:x1,:x2,:x3,:x4)"},
    {"runRows", "select * from tbl_trans_qty where pline=:x1 and seq=:x2 and tm=:x3 and typ=:x4 order by did"},
    {"runHeader", "select * from tbl_trans_dt where tm=:x1 and pline=:x2 and seq=:x3"},
    {"runHeaderTyp", "select * from tbl_trans_dt where tm=:x1 and pline=:x2 and seq=:x3 and typ=:x4"},
    {"calcTransDtl", "execute procedure sp_calc_trans_dtl(:x1,:x2,:x3,:x4,:x5)"},
    {"breakdownRows", "select * from tbl_trans_qty_01 where pline=:x1 and seq=:x2 and typ=:x3 and tm=:x4"},
    {"breakdownHeader", "select * from tbl_trans_dt_01 where tm=:x1 and pline=:x2 and seq=:x3 and typ=:x4"},
    {"runSeq", "select * from SP_CALC_TRANS_SEQ_1(:x1,:x2)"},
    {"runSeq2", "select * from SP_CALC_TRANS_SEQ_2(:x1,:x2,:x3,:x4)"},
    {"runSeq3", "select * from SP_CALC_TRANS_SEQ_3(:x1,:x2,:x3,:x4)"},
    {"runSeq4", "select * from SP_CALC_TRANS_SEQ_4(:x1,:x2,:x3,:x4)"},
    {"runSeq2Aql", "select * from SP_CALC_TRANS_SEQ_2AQL(:x1,:x2,:x3,:x4)"},
    {"packKind", "select iga_p from tbl_lwo where pline=:x1 and seq=:x2 and iga_p>''"},
    {"flag4", "select flag4 from tblshedule where pline=:x1 and seq=:x2"},
    {"custCycle", "select min(yszq) as yszq from cust_exfty where tplant=:x1 and pgrp=:x2"},
    {"runTotals",
     "select sum(tq01) as q1,sum(tq02) as q2,sum(tq03) as q3,sum(tq04) as q4,sum(tq05) as q5,sum(tq06) as q6,"
     "sum(tq07) as q7,sum(tq08) as q8,sum(tq09) as q9,sum(tq10) as q10,sum(tq11) as q11,sum(tq12) as q12,"
     "sum(tq13) as q13,sum(ttq01) as q01,sum(ttq02) as q02,sum(ttq03) as q03,sum(ttq04) as q04,sum(ttq05) as q05,"
     "sum(ttq06) as q06,sum(ttq07) as q07,sum(ttq08) as q08,sum(ttq09) as q09,sum(ttq10) as q010,"
     "sum(ttq11) as q011,sum(ttq12) as q012,sum(ttq13) as q013 from tbl_trans_qty where pline=:x1 and seq=:x2 "
     "and tm=:x3 and typ='1'"},
    // flow periods
    {"calcDt", "execute procedure sp_lwo_calc_dt_01(:x1,:x2,:x3,:x4)"},
    {"period", "select min(dt) as dt1,max(dt) as dt2 from tbl_lwo_tmp_dt where pline=:x1 and seq=:x2 and tm=:x3 "
               "and dseq>=:x5 and dseq<=:x6 and tp=:x7 and dt>:x4"},
    {"sewPeriod", "select min(dt) as dt1,max(dt) as dt2 from tbl_lwo_sewdt where pline=:x1 and seq=:x2 and tm=:x3"},
    {"openCmp", "select cmp from tbl_lwo where pline=:x1 and seq=:x2 and pqty>0 and cmp=0"},
    {"openCmp1", "select cmp1 from tbl_lwo where pline=:x1 and seq=:x2 and pqty>0 and cmp1=0"},
    {"openCmp2", "select cmp2 from tbl_lwo where pline=:x1 and seq=:x2 and pqty>0 and cmp2=0"},
    {"openCmp3", "select cmp3 from tbl_lwo where pline=:x1 and seq=:x2 and pqty>0 and cmp3=0"},
    {"openCmp4", "select cmp4 from tbl_lwo where pline=:x1 and seq=:x2 and teqty>0 and cmp4=0"},
    {"notes", "select * from tbl_lwo_dt where pline=:x1 and seq=:x2"},
    // transit summary
    {"summaryRows", "select * from tbl_lwo where pline=:x1 and seq=:x2 and pqty>0 order by pline,seq,did"},
    {"ledger", "select * from tbl_lwo where pline=:x1 and seq=:x2"},
};
// Being consteval, it resolves the name during compilation, so the argument must be a constant; a
// name put together at run time doesn't compile. The reference points to static data and stays
// valid for the whole program.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace flows_sql
