/*
 * Keeps the statements that fill the summary band in one table, each under a name, and sql() picks
 * one from it while compiling. Most of them take the report day as both ends of the range :x1 to
 * :x2, so the plant and workshop binds start at :x3 there. The averages use section hours as
 * weight, and their where clauses drop rows of weight 0 before anything is divided. The two day
 * averages share a head and a tail as macros, which are undefined at the end so that they stay
 * local to the table.
 */
#pragma once
// SQL texts of the LB day reports (Tfrmwkf1, Tfrmwkf2, Tfrmwkf01, Tfrmwkf02).
// x1 and x2 are the report day; the plant and workshop filter (%1, %2) is
// bound: " and tplant=:xn and tshop=:xm", each only when chosen.
#include "platform/data/sqltext.h"

// The weighted averages of the day: the three items of a member (%1) stand
// between the head and the tail.
#define LBDAY_AVG_HEAD                                                                                                    \
    "select distinct sum(gsdtrs*(asect+csect))/sum(asect+csect) as lwf1,sum(gsdbn*(asect+csect))/sum(asect+csect) as lwf2," \
    "sum(gsdttl*(asect+csect))/sum(asect+csect) as lwf3,sum(bwf*(asect+csect))/sum(asect+csect) as swf1,"                 \
    "sum(bwfs*(asect+csect))/sum(asect+csect) as swf2,sum(bwfa*(asect+csect))/sum(asect+csect) as swf3,"                  \
    "sum(bwfttl*(asect+csect))/sum(asect+csect) as swf4,sum(bwfa1*(asect+csect))/sum(asect+csect) as swf5,"               \
    "sum(mwflb*(asect+csect))/sum(asect+csect) as mwf1,sum(mwfa*(asect+csect))/sum(asect+csect) as mwf2,"                 \
    "sum(mwfbn*(asect+csect))/sum(asect+csect) as mwf3,sum(mwfttl*(asect+csect))/sum(asect+csect) as mwf4,"               \
    "sum(lbwf1*(asect+csect))/sum(asect+csect) as avg1,sum(lbwf2*(asect+csect))/sum(asect+csect) as avg2,"                \
    "sum(eff1*(asect))/nullif(sum(asect),0) as avg3,sum(eff2*(asect))/nullif(sum(asect),0) as avg4,"                      \
    "sum(dbxl*(asect+csect))/sum(asect+csect) as avg5,sum(bwfn*(asect+csect))/sum(asect+csect) as swf6,"                  \
    "sum(mwfs*(asect+csect))/sum(asect+csect) as mwf5,"
// The tail opens with a comma because the three middle items end without one, while the head
// already ends with its own. It also closes the statement, so the day range and the filter stand
// here once for both variants. The limit on asect+csect keeps that divisor above 0, but avg3 and
// avg4 in the head weigh by asect alone, which can sum to 0 on a day of CsT-only rows; nullif then
// gives null instead of a division error. With no matching row the aggregates still return one
// row, of nulls, so a reader must test for null and not only for an empty result.
#define LBDAY_AVG_TAIL                                                                                                    \
    ",sum(gsdm*(asect+csect))/sum(asect+csect) as mc1,sum(gsdmbn*(asect+csect))/sum(asect+csect) as mc2,"                 \
    "sum(gsdmttl*(asect+csect))/sum(asect+csect) as mc3,sum(bwfac*(asect+csect))/sum(asect+csect) as swf7,"               \
    "sum(mwfac*(asect+csect))/sum(asect+csect) as mwf6,sum(ulbac*(asect+csect))/sum(asect+csect) as avg7,"                \
    "sum(gsdmdiff*(asect+csect))/sum(asect+csect) as mc4,sum(cwfttlc*(asect+csect))/sum(asect+csect) as cf3,"             \
    "sum(cwfdiffc*(asect+csect))/sum(asect+csect) as cf4,sum(mwfttlc*(asect+csect))/sum(asect+csect) as mf7 "             \
    "from tbl_qnwf where dt1>=:x1 and dt1<=:x2 and (asect+csect)>0%1"

namespace lbday_sql {
// Entries without a filter, such as daySections, linkage and mobilePool, stop after their text;
// the others add the database and the filter as it reads with plant and workshop both chosen,
// numbered on from the statement's own binds. linkageQns has two filters, parted by |, as each
// half of the union needs its own binds. An average is sum(value*weight)/sum(weight): two rows of
// a line with gsdtrs 20 and 30 and asect+csect 8 and 2 give (160+60)/10 = 22. lineMachines divides
// by asect and so must skip rows where it is 0; cstMachines brings those in, unweighted.
inline constexpr SqlText texts[] = {
    // Step 1: the day's counts of the ledger
    {"counts",
     "select count(distinct cstyle) as c1,count(distinct pline) as p1,count(distinct j_no) as p2,count(*) as s4,"
     "count(distinct acol) as s5 from line_shjs where flag='0' and dt1>=:x1 and dt1<=:x2 and (flag6 is not null)%1",
     SqlText::Db::Scheduling, " and tplant=:x3 and tshop=:x4"},
    // Step 2: per-line workforce, weighted by asect+csect
    {"lineWorkforce",
     "select distinct pline,sum(gsdtrs*(asect+csect))/sum(asect+csect) as gsdtrs,sum(cwfttl*(asect+csect))/sum(asect+csect) as cwfttl,"
     "sum(cwfdiff*(asect+csect))/sum(asect+csect) as cwfdiff,sum(bwf*(asect+csect))/sum(asect+csect) as bwf,"
     "sum(bwfs*(asect+csect))/sum(asect+csect) as bwfs,sum(bwfn*(asect+csect))/sum(asect+csect) as bwfn,"
     "sum(bwfa*(asect+csect))/sum(asect+csect) as bwfa,sum(bwfttl*(asect+csect))/sum(asect+csect) as bwfttl,"
     "sum(mwflb*(asect+csect))/sum(asect+csect) as mwflb,sum(mwfttl*(asect+csect))/sum(asect+csect) as mwfttl,"
     "sum(cwfttlc*(asect+csect))/sum(asect+csect) as cwfttlc,sum(cwfdiffc*(asect+csect))/sum(asect+csect) as cwfdiffc,"
     "sum(mwfttlc*(asect+csect))/sum(asect+csect) as mwfttlc from tbl_qnwf where dt1>=:x1 and dt1<=:x2 and asect+csect>0%1 group by pline",
     SqlText::Db::Scheduling, " and tplant=:x3 and tshop=:x4"},
    // Step 3: per-line machines, (a) weighted by asect, (b) the CsT-only rows
    {"lineMachines",
     "select distinct pline,sum(gsdm*(asect))/sum(asect) as gsdm,sum(gsdmttl*(asect))/sum(asect) as gsdmttl from tbl_qnwf "
     "where dt1>=:x1 and dt1<=:x2 and asect>0%1 group by pline",
     SqlText::Db::Scheduling, " and tplant=:x3 and tshop=:x4"},
    {"cstMachines", "select distinct pline,gsdm,gsdmttl from tbl_qnwf where dt1>=:x1 and dt1<=:x2 and asect=0 and csect>0%1",
     SqlText::Db::Scheduling, " and tplant=:x3 and tshop=:x4"},
    // Step 4: group section hours
    {"groupHours", "select distinct pline,p1 from tbl_qnwf where dt1>=:x1 and dt1<=:x2%1", SqlText::Db::Scheduling,
     " and tplant=:x3 and tshop=:x4"},
    // Step 6: linkage time of the day
    {"daySections", "select csect from week52 where line=:x1 and date1=:x2"},
    {"linkageQns",
     "select distinct pline,seq from tblshedule where ltc_ksrq=:x1%1 union select distinct pline,max(seq) as seq from tblshedule b "
     "where ((cfwcrq=:x2) or (ltc_ksrq=:x3)) and cfwcjs<:x4%2 and (ltc_ksrq is not null) group by pline",
     SqlText::Db::Scheduling, " and tplant=:x5 and tshop=:x6| and tplant=:x7 and tshop=:x8"},
    {"linkage",
     "select a.ltc_d,a.cfwcrq,a.cfwcjs,a.ltc_ksrq,a.ltc_ksjs,a.flag3,b.lst1 from tblshedule a,line_shjs b "
     "where a.pline=b.pline and a.seq=b.seq and a.pline=:x1 and a.seq=:x2 and b.flag='0' and b.dt1=:x3 "
     "and ((a.ltc_ksrq=b.dt1) or (a.ltc_ksrq<b.dt1 and a.cfwcrq=b.dt1))"},
    // Step 7: the weighted averages, on-standard (the D5 change; a row without
    // a default workforce counts 0) and opt perf (bwfa counted in, the stored ulb)
    {"averagesStd",
     LBDAY_AVG_HEAD
     "sum(cwfttl*(asect+csect))/sum(asect+csect) as cwf1,sum(cwfdiff*(asect+csect))/sum(asect+csect) as cwf2,"
     "sum(case when gsdtrs>0 then (1.0-(gsdtrs-(bwf+bwfs+mwflb+mwfs))/gsdtrs)*eff1 else 0 end*(asect+csect))/sum(asect+csect) as avg6"
     LBDAY_AVG_TAIL,
     SqlText::Db::Scheduling, " and tplant=:x3 and tshop=:x4"},
    {"averagesOpt",
     LBDAY_AVG_HEAD
     "sum((cwfttl+bwfa)*(asect+csect))/sum(asect+csect) as cwf1,sum((cwfdiff+bwfa)*(asect+csect))/sum(asect+csect) as cwf2,"
     "sum(ulb*(asect+csect))/sum(asect+csect) as avg6"
     LBDAY_AVG_TAIL,
     SqlText::Db::Scheduling, " and tplant=:x3 and tshop=:x4"},
    // machine shortage average
    {"shortageAverage",
     "select distinct sum(gsdmdiff*(asect+csect))/sum(asect+csect) as mc4 from tbl_qnwf where dt1>=:x1 and dt1<=:x2 "
     "and (asect+csect)>0 and gsdmdiff<0%1",
     SqlText::Db::Scheduling, " and tplant=:x3 and tshop=:x4"},
    // Step 9: CsT efficiency
    {"cstEfficiency", "select distinct sum(dbxl*csect)/sum(csect) as avg5 from tbl_qnwf where dt1>=:x1 and dt1<=:x2 and csect>0%1",
     SqlText::Db::Scheduling, " and tplant=:x3 and tshop=:x4"},
    // Step 10: efficiency inputs
    {"efficiency", "select sum(eff2*asect)/sum(asect) as s1,sum(asect) as s2 from tbl_qnwf where dt1>=:x1 and dt1<=:x2 and asect>0%1",
     SqlText::Db::Scheduling, " and tplant=:x3 and tshop=:x4"},
    // Step 11: the negative workforce difference, plain and with bwfa counted in
    {"negativeStd",
     "select distinct sum(cwfdiff*(asect+csect))/sum(asect+csect) as avg5 from tbl_qnwf where dt1>=:x1 and dt1<=:x2 "
     "and asect+csect>0 and cwfdiff<0%1",
     SqlText::Db::Scheduling, " and tplant=:x3 and tshop=:x4"},
    {"negativeOpt",
     "select distinct sum((cwfdiff+bwfa)*(asect+csect))/sum(asect+csect) as avg5 from tbl_qnwf where dt1>=:x1 and dt1<=:x2 "
     "and asect+csect>0 and cwfdiff+bwfa<0%1",
     SqlText::Db::Scheduling, " and tplant=:x3 and tshop=:x4"},
    // Step 12: on-hold hours
    {"onHold", "select sum(msect-asect) as s2 from tbl_qnwf where dt1>=:x1 and dt1<=:x2%1", SqlText::Db::Scheduling,
     " and tplant=:x3 and tshop=:x4"},
    // Step 13: default hours
    {"defaultHours", "select distinct pline,tsect from tbl_qnwf where dt1>=:x1 and dt1<=:x2%1", SqlText::Db::Scheduling,
     " and tplant=:x3 and tshop=:x4"},
    // Step 16: the plant's mobile workforce pool
    {"mobilePool", "select count(*) as cnt from tblswfid where tplant=:x1 and smf='2'"},
};
// Being consteval, this needs a name known at compile time and costs no search at run time. To
// choose a statement while running, choose between results of sql(), not between strings. The
// reference points into the table, which lives as long as the program, so its address can be kept:
// the summary loops over two such addresses for the machine totals, and a member names its
// averages and its negative difference by pointer in the same way. A renamed entry must be renamed
// at its callers too.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace lbday_sql

#undef LBDAY_AVG_HEAD
#undef LBDAY_AVG_TAIL
