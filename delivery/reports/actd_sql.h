/*
 * Supplies the parameterised select texts behind the manifest's figures, kept in one constant
 * table and fetched by name through sql(). The placeholders :x1, :x2 and so on are filled from the
 * value list a caller hands over with the text, so that list has to follow the numbering. Queries
 * on the tbl_kesto_voyage tables take seq and seq1 first and then narrow by work order, RWO or
 * colour as far as they name them; shipped and stageSums put tm in front. Column aliases bind as
 * well: print handlers build names such as q08 from a cell code, and a renamed alias would read as
 * empty.
 */
#pragma once
// SQL texts of the manifest acted-performance report by RWO.
#include "platform/data/sqltext.h"

namespace actd_sql {
// In the three slot sums the last digit of an alias is the cell code: 1 qty, 2 pqty, 3 t1qty, 4
// t2qty, 5 pkqty, 6 t3qty, 7 aqqty, 8 t4qty. woSums and matrixSums keep odd and even slots apart,
// stageSums adds them: with qty 10, 20, 30 and 40 in slots 1 to 4 and zeros elsewhere, the first
// two give q01 = 40 and q11 = 60, the last gives q01 = 100. A NULL in one addend makes the sum of
// that line NULL and sum() then skips the line, so unused slots need zeros.
inline constexpr SqlText texts[] = {
    {"voyageHead", "select exfty,ver from tbl_kesto_voyage_m where seq=:x1 and seq1=:x2"},
    {"voyageRow", "select * from tbl_kesto_voyage_m where seq=:x1 and seq1=:x2"},
    // the manifest's RWO line of a size line (the RWO is not part of the key)
    {"rwoLine", "select cname,custpo from tbl_kesto_voyage_rwo where seq=:x1 and seq1=:x2 and j_no=:x3 and j2_job=:x4 and acol=:x5"},
    {"rwoCounts",
     "select count(distinct j_no) as s1,count(distinct j2_job) as s2,count(distinct cstyle) as s3,"
     "count(distinct acol) as s4,count(distinct custpo) as s5,count(*) as s6 from tbl_kesto_voyage_rwo where seq=:x1 and seq1=:x2"},
    {"rwoQns",
     "select count(*) as s7 from tblshedule a,tbl_kesto_voyage_rwo b where a.j_no=b.j_no and a.j2_job=b.j2_job and "
     "a.rwo=b.rwo and a.acol=b.acol and b.seq=:x1 and b.seq1=:x2"},
    {"packCounts",
     "select count(distinct cstyle) as s1,count(distinct acol) as s2,count(distinct j_no) as s3,count(distinct j2_job) as s4,"
     "count(distinct custpo) as s5,sum(box) as s6,sum(wght) as s7,sum(cbm) as s8,sum(diff) as s9,sum(sqty) as s10,"
     "count(*) as s11 from tbl_kesto_pack where seq=:x1 and seq1=:x2"},
    {"packTotals", "select distinct j_no,j2_job,poqty,shpqty,spqty,writeoff,bal from tbl_kesto_pack where seq=:x1 and seq1=:x2"},
    {"writeoffLine",
     "select sum(hqty) as d1,sum(swing) as d2 from tbl_kesto_writeoff where seq=:x1 and j_no=:x2 and j2_job=:x3 and rwo=:x4 "
     "and acol=:x5"},
    // held and swung of the manifest's RWO colours
    {"holdSwing",
     "select sum(a.hqty) as d1,sum(a.swing) as d2 from tbl_kesto_writeoff a,tbl_kesto_voyage_rwo b where a.seq=b.seq and "
     "a.j_no=b.j_no and a.j2_job=b.j2_job and a.rwo=b.rwo and a.acol=b.acol and b.seq=:x1 and b.seq1=:x2"},
    {"heading",
     "select * from tbl_kesto_voyage_h where seq=:x1 and seq1=:x2 and j_no=:x3 and j2_job=:x4 and rwo=:x5 and acol=:x6"},
    {"woHeading", "select * from tbl_kesto_voyage_h where seq=:x1 and seq1=:x2 and j_no=:x3 and j2_job=:x4"},
    {"shipped",
     "select * from tbl_kesto_shpqty_rwo where tm=:x1 and seq=:x2 and seq1=:x3 and j_no=:x4 and j2_job=:x5 and rwo=:x6 "
     "and acol=:x7 and did=:x8 and psiz=:x9"},
    // the stage sums of the main listing: q0<cell code> over slots 1 to 18
    {"stageSums",
     "select sum(q1qty+q3qty+q5qty+q7qty+q9qty+q11qty+q13qty+q15qty+q17qty+q2qty+q4qty+q6qty+q8qty+q10qty+"
     "q12qty+q14qty+q16qty+q18qty) as q01,sum(q1pqty+q3pqty+q5pqty+q7pqty+q9pqty+q11pqty+q13pqty+q15pqty+q"
     "17pqty+q2pqty+q4pqty+q6pqty+q8pqty+q10pqty+q12pqty+q14pqty+q16pqty+q18pqty) as q02,sum(q1t1qty+q3t1q"
     "ty+q5t1qty+q7t1qty+q9t1qty+q11t1qty+q13t1qty+q15t1qty+q17t1qty+q2t1qty+q4t1qty+q6t1qty+q8t1qty+q10t1"
     "qty+q12t1qty+q14t1qty+q16t1qty+q18t1qty) as q03,sum(q1t2qty+q3t2qty+q5t2qty+q7t2qty+q9t2qty+q11t2qty"
     "+q13t2qty+q15t2qty+q17t2qty+q2t2qty+q4t2qty+q6t2qty+q8t2qty+q10t2qty+q12t2qty+q14t2qty+q16t2qty+q18t"
     "2qty) as q04,sum(q1pkqty+q3pkqty+q5pkqty+q7pkqty+q9pkqty+q11pkqty+q13pkqty+q15pkqty+q17pkqty+q2pkqty"
     "+q4pkqty+q6pkqty+q8pkqty+q10pkqty+q12pkqty+q14pkqty+q16pkqty+q18pkqty) as q05,sum(q1t3qty+q3t3qty+q5"
     "t3qty+q7t3qty+q9t3qty+q11t3qty+q13t3qty+q15t3qty+q17t3qty+q2t3qty+q4t3qty+q6t3qty+q8t3qty+q10t3qty+q"
     "12t3qty+q14t3qty+q16t3qty+q18t3qty) as q06,sum(q1aqqty+q3aqqty+q5aqqty+q7aqqty+q9aqqty+q11aqqty+q13a"
     "qqty+q15aqqty+q17aqqty+q2aqqty+q4aqqty+q6aqqty+q8aqqty+q10aqqty+q12aqqty+q14aqqty+q16aqqty+q18aqqty)"
     " as q07,sum(q1t4qty+q3t4qty+q5t4qty+q7t4qty+q9t4qty+q11t4qty+q13t4qty+q15t4qty+q17t4qty+q2t4qty+q4t4"
     "qty+q6t4qty+q8t4qty+q10t4qty+q12t4qty+q14t4qty+q16t4qty+q18t4qty) as q08 from tbl_kesto_d_tmp where "
     "tm=:x1 and seq=:x2 and seq1=:x3"},
    // odd slots q0<cell code>, even slots q1<cell code>
    {"woSums",
     "select sum(q1qty+q3qty+q5qty+q7qty+q9qty+q11qty+q13qty+q15qty+q17qty) as q01,sum(q1pqty+q3pqty+q5pqt"
     "y+q7pqty+q9pqty+q11pqty+q13pqty+q15pqty+q17pqty) as q02,sum(q1t1qty+q3t1qty+q5t1qty+q7t1qty+q9t1qty+"
     "q11t1qty+q13t1qty+q15t1qty+q17t1qty) as q03,sum(q1t2qty+q3t2qty+q5t2qty+q7t2qty+q9t2qty+q11t2qty+q13"
     "t2qty+q15t2qty+q17t2qty) as q04,sum(q1pkqty+q3pkqty+q5pkqty+q7pkqty+q9pkqty+q11pkqty+q13pkqty+q15pkq"
     "ty+q17pkqty) as q05,sum(q1t3qty+q3t3qty+q5t3qty+q7t3qty+q9t3qty+q11t3qty+q13t3qty+q15t3qty+q17t3qty)"
     " as q06,sum(q1aqqty+q3aqqty+q5aqqty+q7aqqty+q9aqqty+q11aqqty+q13aqqty+q15aqqty+q17aqqty) as q07,sum("
     "q1t4qty+q3t4qty+q5t4qty+q7t4qty+q9t4qty+q11t4qty+q13t4qty+q15t4qty+q17t4qty) as q08,sum(q2qty+q4qty+"
     "q6qty+q8qty+q10qty+q12qty+q14qty+q16qty+q18qty) as q11,sum(q2pqty+q4pqty+q6pqty+q8pqty+q10pqty+q12pq"
     "ty+q14pqty+q16pqty+q18pqty) as q12,sum(q2t1qty+q4t1qty+q6t1qty+q8t1qty+q10t1qty+q12t1qty+q14t1qty+q1"
     "6t1qty+q18t1qty) as q13,sum(q2t2qty+q4t2qty+q6t2qty+q8t2qty+q10t2qty+q12t2qty+q14t2qty+q16t2qty+q18t"
     "2qty) as q14,sum(q2pkqty+q4pkqty+q6pkqty+q8pkqty+q10pkqty+q12pkqty+q14pkqty+q16pkqty+q18pkqty) as q1"
     "5,sum(q2t3qty+q4t3qty+q6t3qty+q8t3qty+q10t3qty+q12t3qty+q14t3qty+q16t3qty+q18t3qty) as q16,sum(q2aqq"
     "ty+q4aqqty+q6aqqty+q8aqqty+q10aqqty+q12aqqty+q14aqqty+q16aqqty+q18aqqty) as q17,sum(q2t4qty+q4t4qty+"
     "q6t4qty+q8t4qty+q10t4qty+q12t4qty+q14t4qty+q16t4qty+q18t4qty) as q18 from tbl_kesto_voyage_d where s"
     "eq=:x1 and seq1=:x2 and j_no=:x3 and j2_job=:x4"},
    {"matrixSums",
     "select sum(q1qty+q3qty+q5qty+q7qty+q9qty+q11qty+q13qty+q15qty+q17qty) as q01,sum(q1pqty+q3pqty+q5pqt"
     "y+q7pqty+q9pqty+q11pqty+q13pqty+q15pqty+q17pqty) as q02,sum(q1t1qty+q3t1qty+q5t1qty+q7t1qty+q9t1qty+"
     "q11t1qty+q13t1qty+q15t1qty+q17t1qty) as q03,sum(q1t2qty+q3t2qty+q5t2qty+q7t2qty+q9t2qty+q11t2qty+q13"
     "t2qty+q15t2qty+q17t2qty) as q04,sum(q1pkqty+q3pkqty+q5pkqty+q7pkqty+q9pkqty+q11pkqty+q13pkqty+q15pkq"
     "ty+q17pkqty) as q05,sum(q1t3qty+q3t3qty+q5t3qty+q7t3qty+q9t3qty+q11t3qty+q13t3qty+q15t3qty+q17t3qty)"
     " as q06,sum(q1aqqty+q3aqqty+q5aqqty+q7aqqty+q9aqqty+q11aqqty+q13aqqty+q15aqqty+q17aqqty) as q07,sum("
     "q1t4qty+q3t4qty+q5t4qty+q7t4qty+q9t4qty+q11t4qty+q13t4qty+q15t4qty+q17t4qty) as q08,sum(q2qty+q4qty+"
     "q6qty+q8qty+q10qty+q12qty+q14qty+q16qty+q18qty) as q11,sum(q2pqty+q4pqty+q6pqty+q8pqty+q10pqty+q12pq"
     "ty+q14pqty+q16pqty+q18pqty) as q12,sum(q2t1qty+q4t1qty+q6t1qty+q8t1qty+q10t1qty+q12t1qty+q14t1qty+q1"
     "6t1qty+q18t1qty) as q13,sum(q2t2qty+q4t2qty+q6t2qty+q8t2qty+q10t2qty+q12t2qty+q14t2qty+q16t2qty+q18t"
     "2qty) as q14,sum(q2pkqty+q4pkqty+q6pkqty+q8pkqty+q10pkqty+q12pkqty+q14pkqty+q16pkqty+q18pkqty) as q1"
     "5,sum(q2t3qty+q4t3qty+q6t3qty+q8t3qty+q10t3qty+q12t3qty+q14t3qty+q16t3qty+q18t3qty) as q16,sum(q2aqq"
     "ty+q4aqqty+q6aqqty+q8aqqty+q10aqqty+q12aqqty+q14aqqty+q16aqqty+q18aqqty) as q17,sum(q2t4qty+q4t4qty+"
     "q6t4qty+q8t4qty+q10t4qty+q12t4qty+q14t4qty+q16t4qty+q18t4qty) as q18 from tbl_kesto_voyage_d where s"
     "eq=:x1 and seq1=:x2"},
};
// consteval forces the lookup into the build: the name has to be a constant expression, so a text
// cannot be picked by a name put together at run time. The result is a reference, which the
// language accepts from such a call only if it refers to an object with static storage, as the
// elements of the inline table are; callers may therefore hold it for the life of the program.
// Renaming an entry means changing its callers too, for example sql("voyageRow") in the manifest
// heading and sql("woSums") in the work-order footer.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace actd_sql
