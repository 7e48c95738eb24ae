/*
 * Holds the report queries as a table of named select texts, looked up by sql(). A caller opens a
 * dataset with the text and a list of values for :x1, :x2 and so on; a marker used twice in one
 * text stands for the same value. Results are read by alias, so the aliases are part of the
 * contract with the callers: s1 to s6 come from rwoCounts and s7 from rwoQns, and transitCounts
 * skips f4 because transitQnCount delivers it. Queries on the tmp tables also filter by tm, which
 * separates one set of working rows from another.
 */
#pragma once
// SQL texts of the plan and WIP reports and the manifest transit-flow details.
#include "platform/data/sqltext.h"

namespace reports_sql {
// In the totals queries the source columns run in steps of three: q01 adds q1qty, q4qty, q7qty up
// to q16qty, q11 starts at q2qty and q21 at q3qty. The last digit picks the item: 1 plain, 2 p, 3
// t1, 4 t2, 6 t3, 7 aq, 8 t4; there is no 5. Coalesce keeps one null slot from making the row's
// whole sum null, but with no matching rows each total is null. noticeTotals takes tm before seq,
// the reverse of styleBefore. The literals break inside words, so nothing may be inserted at the
// joins.
inline constexpr SqlText texts[] = {
    // the QN heading row of an RWO colour
    {"heading", "select * from tbl_kesto_h where seq=:x1 and j_no=:x2 and j2_job=:x3 and rwo=:x4 and acol=:x5"},
    {"moreQns", "select qn2,qn3 from tbl_kesto_h where seq=:x1 and j_no=:x2 and j2_job=:x3 and rwo=:x4 and acol=:x5"},
    {"styleBefore",
     "select cstyle from tbl_kesto_d_tmp where seq=:x1 and tm=:x2 and ((j_no<:x3) or (j_no=:x3 and j2_job<:x4) or "
     "(j_no=:x3 and j2_job=:x4 and rwo<:x5)) and cstyle=:x6"},
    {"rwoCounts",
     "select count(distinct j_no) as s1,count(distinct j2_job) as s2,count(distinct cstyle) as s3,"
     "count(distinct acol) as s4,count(distinct custpo) as s5,count(*) as s6 from tbl_kesto_rwo where seq=:x1"},
    {"rwoQns",
     "select count(*) as s7 from tblshedule a,tbl_kesto_rwo b where a.j_no=b.j_no and a.j2_job=b.j2_job and "
     "a.rwo=b.rwo and a.acol=b.acol and b.seq=:x1"},
    // plan and WIP by WO
    {"rwoInfo", "select distinct bcn,castl,cname,custpo from tbl_kesto_rwo where seq=:x1 and j_no=:x2 and j2_job=:x3 and acol=:x4"},
    {"woStyleBefore",
     "select cstyle from tbl_kesto_r_tmp_sum where seq=:x1 and tm=:x2 and ((j_no<:x3) or (j_no=:x3 and j2_job<:x4) or "
     "(j_no=:x3 and j2_job=:x4 and acol<:x5)) and cstyle=:x6"},
    {"woRwos", "select * from tbl_kesto_r_tmp1 where seq=:x1 and tm=:x2 and j_no=:x3 and j2_job=:x4"},
    // manifest transit-flow details
    {"transitManifest", "select * from tbl_kesto_voyage_m where seq=:x1 and seq1=:x2"},
    {"transitBooking", "select truck,indt,intm,ondt,vess,lport,rair,dest from tbl_kesto_voyage_m where seq=:x1 and seq1=:x2"},
    {"transitActed", "select actdt,acttm from tbl_kesto_voyage_m where seq=:x1 and seq1=:x2"},
    {"transitCounts",
     "select count(distinct j_no) as f1,count(distinct j2_job) as f2,count(distinct j2_job||cwo||rwo) as f3,"
     "count(distinct custpo) as f5,count(distinct cstyle) as f6,count(distinct acol) as f7,count(distinct cname) as f8 "
     "from tbl_kesto_newtransitflow where tm=:x1"},
    {"transitQnCount", "select count(distinct tqn) as f4 from tbl_kesto_newtransitflow_qn where tm=:x1"},
    {"transitLineCounts",
     "select count(distinct pline) as f01,count(distinct acol) as f02,count(distinct tqn) as f03,"
     "count(distinct cstyle) as f04 from tbl_kesto_newtransitflow_qn where tm=:x1"},
    // the 21 slot-column totals: q<column - 1><item>
    {"noticeTotals",
     "select sum(coalesce(q1qty,0)+coalesce(q4qty,0)+coalesce(q7qty,0)+coalesce(q10qty,0)+coalesce(q13qty,"
     "0)+coalesce(q16qty,0)) as q01,sum(coalesce(q1t1qty,0)+coalesce(q4t1qty,0)+coalesce(q7t1qty,0)+coales"
     "ce(q10t1qty,0)+coalesce(q13t1qty,0)+coalesce(q16t1qty,0)) as q03,sum(coalesce(q1t2qty,0)+coalesce(q4"
     "t2qty,0)+coalesce(q7t2qty,0)+coalesce(q10t2qty,0)+coalesce(q13t2qty,0)+coalesce(q16t2qty,0)) as q04,"
     "sum(coalesce(q1t3qty,0)+coalesce(q4t3qty,0)+coalesce(q7t3qty,0)+coalesce(q10t3qty,0)+coalesce(q13t3q"
     "ty,0)+coalesce(q16t3qty,0)) as q06,sum(coalesce(q1aqqty,0)+coalesce(q4aqqty,0)+coalesce(q7aqqty,0)+c"
     "oalesce(q10aqqty,0)+coalesce(q13aqqty,0)+coalesce(q16aqqty,0)) as q07,sum(coalesce(q1t4qty,0)+coales"
     "ce(q4t4qty,0)+coalesce(q7t4qty,0)+coalesce(q10t4qty,0)+coalesce(q13t4qty,0)+coalesce(q16t4qty,0)) as"
     " q08,sum(coalesce(q2qty,0)+coalesce(q5qty,0)+coalesce(q8qty,0)+coalesce(q11qty,0)+coalesce(q14qty,0)"
     "+coalesce(q17qty,0)) as q11,sum(coalesce(q2t1qty,0)+coalesce(q5t1qty,0)+coalesce(q8t1qty,0)+coalesce"
     "(q11t1qty,0)+coalesce(q14t1qty,0)+coalesce(q17t1qty,0)) as q13,sum(coalesce(q2t2qty,0)+coalesce(q5t2"
     "qty,0)+coalesce(q8t2qty,0)+coalesce(q11t2qty,0)+coalesce(q14t2qty,0)+coalesce(q17t2qty,0)) as q14,su"
     "m(coalesce(q2t3qty,0)+coalesce(q5t3qty,0)+coalesce(q8t3qty,0)+coalesce(q11t3qty,0)+coalesce(q14t3qty"
     ",0)+coalesce(q17t3qty,0)) as q16,sum(coalesce(q2aqqty,0)+coalesce(q5aqqty,0)+coalesce(q8aqqty,0)+coa"
     "lesce(q11aqqty,0)+coalesce(q14aqqty,0)+coalesce(q17aqqty,0)) as q17,sum(coalesce(q2t4qty,0)+coalesce"
     "(q5t4qty,0)+coalesce(q8t4qty,0)+coalesce(q11t4qty,0)+coalesce(q14t4qty,0)+coalesce(q17t4qty,0)) as q"
     "18,sum(coalesce(q3qty,0)+coalesce(q6qty,0)+coalesce(q9qty,0)+coalesce(q12qty,0)+coalesce(q15qty,0)+c"
     "oalesce(q18qty,0)) as q21,sum(coalesce(q3t1qty,0)+coalesce(q6t1qty,0)+coalesce(q9t1qty,0)+coalesce(q"
     "12t1qty,0)+coalesce(q15t1qty,0)+coalesce(q18t1qty,0)) as q23,sum(coalesce(q3t2qty,0)+coalesce(q6t2qt"
     "y,0)+coalesce(q9t2qty,0)+coalesce(q12t2qty,0)+coalesce(q15t2qty,0)+coalesce(q18t2qty,0)) as q24,sum("
     "coalesce(q3t3qty,0)+coalesce(q6t3qty,0)+coalesce(q9t3qty,0)+coalesce(q12t3qty,0)+coalesce(q15t3qty,0"
     ")+coalesce(q18t3qty,0)) as q26,sum(coalesce(q3aqqty,0)+coalesce(q6aqqty,0)+coalesce(q9aqqty,0)+coale"
     "sce(q12aqqty,0)+coalesce(q15aqqty,0)+coalesce(q18aqqty,0)) as q27,sum(coalesce(q3t4qty,0)+coalesce(q"
     "6t4qty,0)+coalesce(q9t4qty,0)+coalesce(q12t4qty,0)+coalesce(q15t4qty,0)+coalesce(q18t4qty,0)) as q28"
     ",sum(coalesce(q1pqty,0)+coalesce(q4pqty,0)+coalesce(q7pqty,0)+coalesce(q10pqty,0)+coalesce(q13pqty,0"
     ")+coalesce(q16pqty,0)) as q02,sum(coalesce(q2pqty,0)+coalesce(q5pqty,0)+coalesce(q8pqty,0)+coalesce("
     "q11pqty,0)+coalesce(q14pqty,0)+coalesce(q17pqty,0)) as q12,sum(coalesce(q3pqty,0)+coalesce(q6pqty,0)"
     "+coalesce(q9pqty,0)+coalesce(q12pqty,0)+coalesce(q15pqty,0)+coalesce(q18pqty,0)) as q22 from tbl_kes"
     "to_d_tmp where tm=:x1 and seq=:x2"},
    {"sizeTotals",
     "select sum(coalesce(q1qty,0)+coalesce(q4qty,0)+coalesce(q7qty,0)+coalesce(q10qty,0)+coalesce(q13qty,"
     "0)+coalesce(q16qty,0)) as q01,sum(coalesce(q1t1qty,0)+coalesce(q4t1qty,0)+coalesce(q7t1qty,0)+coales"
     "ce(q10t1qty,0)+coalesce(q13t1qty,0)+coalesce(q16t1qty,0)) as q03,sum(coalesce(q1t2qty,0)+coalesce(q4"
     "t2qty,0)+coalesce(q7t2qty,0)+coalesce(q10t2qty,0)+coalesce(q13t2qty,0)+coalesce(q16t2qty,0)) as q04,"
     "sum(coalesce(q1t3qty,0)+coalesce(q4t3qty,0)+coalesce(q7t3qty,0)+coalesce(q10t3qty,0)+coalesce(q13t3q"
     "ty,0)+coalesce(q16t3qty,0)) as q06,sum(coalesce(q1aqqty,0)+coalesce(q4aqqty,0)+coalesce(q7aqqty,0)+c"
     "oalesce(q10aqqty,0)+coalesce(q13aqqty,0)+coalesce(q16aqqty,0)) as q07,sum(coalesce(q1t4qty,0)+coales"
     "ce(q4t4qty,0)+coalesce(q7t4qty,0)+coalesce(q10t4qty,0)+coalesce(q13t4qty,0)+coalesce(q16t4qty,0)) as"
     " q08,sum(coalesce(q2qty,0)+coalesce(q5qty,0)+coalesce(q8qty,0)+coalesce(q11qty,0)+coalesce(q14qty,0)"
     "+coalesce(q17qty,0)) as q11,sum(coalesce(q2t1qty,0)+coalesce(q5t1qty,0)+coalesce(q8t1qty,0)+coalesce"
     "(q11t1qty,0)+coalesce(q14t1qty,0)+coalesce(q17t1qty,0)) as q13,sum(coalesce(q2t2qty,0)+coalesce(q5t2"
     "qty,0)+coalesce(q8t2qty,0)+coalesce(q11t2qty,0)+coalesce(q14t2qty,0)+coalesce(q17t2qty,0)) as q14,su"
     "m(coalesce(q2t3qty,0)+coalesce(q5t3qty,0)+coalesce(q8t3qty,0)+coalesce(q11t3qty,0)+coalesce(q14t3qty"
     ",0)+coalesce(q17t3qty,0)) as q16,sum(coalesce(q2aqqty,0)+coalesce(q5aqqty,0)+coalesce(q8aqqty,0)+coa"
     "lesce(q11aqqty,0)+coalesce(q14aqqty,0)+coalesce(q17aqqty,0)) as q17,sum(coalesce(q2t4qty,0)+coalesce"
     "(q5t4qty,0)+coalesce(q8t4qty,0)+coalesce(q11t4qty,0)+coalesce(q14t4qty,0)+coalesce(q17t4qty,0)) as q"
     "18,sum(coalesce(q3qty,0)+coalesce(q6qty,0)+coalesce(q9qty,0)+coalesce(q12qty,0)+coalesce(q15qty,0)+c"
     "oalesce(q18qty,0)) as q21,sum(coalesce(q3t1qty,0)+coalesce(q6t1qty,0)+coalesce(q9t1qty,0)+coalesce(q"
     "12t1qty,0)+coalesce(q15t1qty,0)+coalesce(q18t1qty,0)) as q23,sum(coalesce(q3t2qty,0)+coalesce(q6t2qt"
     "y,0)+coalesce(q9t2qty,0)+coalesce(q12t2qty,0)+coalesce(q15t2qty,0)+coalesce(q18t2qty,0)) as q24,sum("
     "coalesce(q3t3qty,0)+coalesce(q6t3qty,0)+coalesce(q9t3qty,0)+coalesce(q12t3qty,0)+coalesce(q15t3qty,0"
     ")+coalesce(q18t3qty,0)) as q26,sum(coalesce(q3aqqty,0)+coalesce(q6aqqty,0)+coalesce(q9aqqty,0)+coale"
     "sce(q12aqqty,0)+coalesce(q15aqqty,0)+coalesce(q18aqqty,0)) as q27,sum(coalesce(q3t4qty,0)+coalesce(q"
     "6t4qty,0)+coalesce(q9t4qty,0)+coalesce(q12t4qty,0)+coalesce(q15t4qty,0)+coalesce(q18t4qty,0)) as q28"
     ",sum(coalesce(q1pqty,0)+coalesce(q4pqty,0)+coalesce(q7pqty,0)+coalesce(q10pqty,0)+coalesce(q13pqty,0"
     ")+coalesce(q16pqty,0)) as q02,sum(coalesce(q2pqty,0)+coalesce(q5pqty,0)+coalesce(q8pqty,0)+coalesce("
     "q11pqty,0)+coalesce(q14pqty,0)+coalesce(q17pqty,0)) as q12,sum(coalesce(q3pqty,0)+coalesce(q6pqty,0)"
     "+coalesce(q9pqty,0)+coalesce(q12pqty,0)+coalesce(q15pqty,0)+coalesce(q18pqty,0)) as q22 from tbl_kes"
     "to_d where seq=:x1"},
};
// Being consteval, the lookup runs during compilation, so the name has to be a constant and cannot
// be put together at run time. Only the name takes part in it: the number and order of the values
// must be matched by hand to the markers of the chosen text, for example five for heading and two
// for transitManifest. For styleBefore the values x3 to x5 form a position compared part by part:
// after j_no 10, j2_job 2, rwo 3, a row 10, 2, 1 counts as earlier and 10, 3, 1 does not.
// woStyleBefore does the same with acol as the last part.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace reports_sql
