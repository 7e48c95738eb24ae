/*
 * Keeps the SQL for factory-wide figures over a date range as a compile-time table, from which
 * sql() picks a text by name. The averages are weighted by asect, so a line counts in proportion
 * to its net hours: 10 at 8 hours and 20 at 2 hours give (80 + 40) / 10 = 12, not 15. Filtering on
 * asect>0 keeps that divisor above zero. If no row matches, the aggregates still return one row,
 * with null averages. Result columns are read by alias, so names such as lwf1 must agree with the
 * label tables of the reports.
 */
#pragma once
// SQL texts of the factory LB summaries (Tfrmwkfsum1, Tfrmwkfsum2) and the
// work force/machine dashboards (Tfrmfwf1, Tfrmfwf2). x1 and x2 are the range;
// the group filter (%1) is bound: " and tplant=:x3 and tshop=:x4" or
// " and pline=:x3", the ledger side of the linkage as " and b.tplant=:x3 …".
#include "platform/data/sqltext.h"

namespace fwf_sql {
// The leading space matters, because the filter is put straight after a parameter such as :x2, and
// without it the parameter name would run into the word "and". It also starts with "and", so each
// text must already have a where clause. Numbering goes on from the x1 and x2 of the range.
inline constexpr const char* kSample = " and tplant=:x3 and tshop=:x4";
// avg5 has two meanings: in the averages it is dbxl, in the negative statements the mean shortage,
// so their results must be kept apart. The negative ones divide by the hours of short rows only:
// -2 and +3 at 8 hours each give -2. averagesWf weights dbxl by asect alone, the other two by
// csect+asect: 60 with asect 8 and csect 2, and 100 with 8 and 0, give 80 against 77.8. In linkage
// the outer brackets around the "or" make the appended filter apply to both cases. A null asect
// matches neither asect=0 nor asect>0.
inline constexpr SqlText texts[] = {
    // the dashboards' own rows
    {"rowsByLine", "select * from tbl_qnwf where dt1>=:x1 and dt1<=:x2 and tshop>''%1 order by pline,tshop,tplant",
     SqlText::Db::Scheduling, kSample},
    {"rowsByPlant", "select * from tbl_qnwf where dt1>=:x1 and dt1<=:x2 and tshop>''%1 order by tplant,tshop",
     SqlText::Db::Scheduling, " and tplant=:x3"},
    // machines of the lines without net hours (the others' and the counts,
    // lines, efficiency and hours are the LB day reports' statements)
    {"idleMachines", "select distinct pline,gsdm,gsdmttl from tbl_qnwf where dt1>=:x1 and dt1<=:x2 and asect=0%1",
     SqlText::Db::Scheduling, kSample},
    // F5: linkage time
    {"linkage",
     "select sum(a.ltc_d) as ltc_d1 from tblshedule a,line_shjs b where a.pline=b.pline and a.seq=b.seq and b.flag='0' "
     "and b.dt1>=:x1 and b.dt1<=:x2 and ((a.ltc_ksrq>=b.dt1 and a.ltc_ksrq<=b.dt1) or (a.ltc_ksrq<b.dt1 and a.cfwcrq=b.dt1))%1",
     SqlText::Db::Scheduling, " and b.tplant=:x3 and b.tshop=:x4"},
    // F6: weighted averages, on standard, opt perf, and the dashboards'
    {"averagesStd",
     "select distinct sum(gsdtrs*(asect))/sum(asect) as lwf1,sum(gsdbn*(asect))/sum(asect) as lwf2,count(distinct pline) as tp,"
     "sum(gsdttl*(asect))/sum(asect) as lwf3,sum(bwf*(asect))/sum(asect) as swf1,sum(bwfs*(asect))/sum(asect) as swf2,"
     "sum(bwfa*(asect))/sum(asect) as swf3,sum(bwfttl*(asect))/sum(asect) as swf4,sum(bwfa1*(asect))/sum(asect) as swf5,"
     "sum(mwflb*(asect))/sum(asect) as mwf1,sum(mwfa*(asect))/sum(asect) as mwf2,sum(mwfbn*(asect))/sum(asect) as mwf3,"
     "sum(mwfttl*(asect))/sum(asect) as mwf4,sum(lbwf1*(asect))/sum(asect) as avg1,sum(lbwf2*(asect))/sum(asect) as avg2,"
     "sum(eff1*(asect))/sum(asect) as avg3,sum(eff2*(asect))/sum(asect) as avg4,sum(dbxl*(csect+asect))/sum(csect+asect) as avg5,"
     "sum(bwfn*(asect))/sum(asect) as swf6,sum(mwfs*(asect))/sum(asect) as mwf5,sum(cwfttl*(asect))/sum(asect) as cwf1,"
     "sum(cwfdiff*(asect))/sum(asect) as cwf2,sum(ulb*(asect))/sum(asect) as avg6,sum(gsdm*(asect))/sum(asect) as mc1,"
     "sum(gsdmbn*(asect))/sum(asect) as mc2,sum(gsdmttl*(asect))/sum(asect) as mc3,sum(bwfac*(asect))/sum(asect) as swf7,"
     "sum(mwfac*(asect))/sum(asect) as mwf6,sum(ulbac*(asect))/sum(asect) as avg7,sum(gsdmdiff*(asect))/sum(asect) as mc4 "
     "from tbl_qnwf where dt1>=:x1 and dt1<=:x2 and asect>0%1",
     SqlText::Db::Scheduling, kSample},
    {"averagesOpt",
     "select distinct sum(gsdtrs*(asect))/sum(asect) as lwf1,sum(gsdbn*(asect))/sum(asect) as lwf2,sum(gsdttl*(asect))/sum(asect) as lwf3,"
     "sum(bwf*(asect))/sum(asect) as swf1,sum(bwfs*(asect))/sum(asect) as swf2,sum(bwfa*(asect))/sum(asect) as swf3,"
     "sum(bwfttl*(asect))/sum(asect) as swf4,sum(bwfa1*(asect))/sum(asect) as swf5,sum(mwflb*(asect))/sum(asect) as mwf1,"
     "sum(mwfa*(asect))/sum(asect) as mwf2,sum(mwfbn*(asect))/sum(asect) as mwf3,sum(mwfttl*(asect))/sum(asect) as mwf4,"
     "sum(lbwf1*(asect))/sum(asect) as avg1,sum(lbwf2*(asect))/sum(asect) as avg2,sum(eff1*(asect))/sum(asect) as avg3,"
     "sum(eff2*(asect))/sum(asect) as avg4,sum(dbxl*(csect+asect))/sum(csect+asect) as avg5,sum(bwfn*(asect))/sum(asect) as swf6,"
     "sum(mwfs*(asect))/sum(asect) as mwf5,sum((cwfttl+bwfa)*(asect))/sum(asect) as cwf1,"
     "sum((cwfdiff+bwfa)*(asect))/sum(asect) as cwf2,sum(ulb*(asect))/sum(asect) as avg6,sum(gsdm*(asect))/sum(asect) as mc1,"
     "sum(gsdmbn*(asect))/sum(asect) as mc2,sum(gsdmttl*(asect))/sum(asect) as mc3,sum(bwfac*(asect))/sum(asect) as swf7,"
     "sum(mwfac*(asect))/sum(asect) as mwf6,sum(ulbac*(asect))/sum(asect) as avg7,sum(gsdmdiff*(asect))/sum(asect) as mc4 "
     "from tbl_qnwf where dt1>=:x1 and dt1<=:x2 and asect>0%1",
     SqlText::Db::Scheduling, kSample},
    {"averagesWf",
     "select distinct sum(gsdtrs*(asect))/sum(asect) as lwf1,sum(gsdbn*(asect))/sum(asect) as lwf2,sum(gsdttl*(asect))/sum(asect) as lwf3,"
     "sum(bwf*(asect))/sum(asect) as swf1,sum(bwfs*(asect))/sum(asect) as swf2,sum(bwfa*(asect))/sum(asect) as swf3,"
     "sum(bwfttl*(asect))/sum(asect) as swf4,sum(bwfa1*(asect))/sum(asect) as swf5,sum(mwflb*(asect))/sum(asect) as mwf1,"
     "sum(mwfa*(asect))/sum(asect) as mwf2,sum(mwfbn*(asect))/sum(asect) as mwf3,sum(mwfttl*(asect))/sum(asect) as mwf4,"
     "sum(lbwf1*(asect))/sum(asect) as avg1,sum(lbwf2*(asect))/sum(asect) as avg2,sum(eff1*(asect))/sum(asect) as avg3,"
     "sum(eff2*(asect))/sum(asect) as avg4,sum(dbxl*(asect))/sum(asect) as avg5,sum(bwfn*(asect))/sum(asect) as swf6,"
     "sum(mwfs*(asect))/sum(asect) as mwf5,sum(cwfttl*(asect))/sum(asect) as cwf1,sum(cwfdiff*(asect))/sum(asect) as cwf2,"
     "sum(ulb*(asect))/sum(asect) as avg6,sum(gsdm*(asect))/sum(asect) as mc1,sum(gsdmbn*(asect))/sum(asect) as mc2,"
     "sum(gsdmttl*(asect))/sum(asect) as mc3,sum(bwfac*(asect))/sum(asect) as swf7,sum(mwfac*(asect))/sum(asect) as mwf6,"
     "sum(ulbac*(asect))/sum(asect) as avg7,sum(gsdmdiff*(asect))/sum(asect) as mc4 from tbl_qnwf where dt1>=:x1 and dt1<=:x2 and asect>0%1",
     SqlText::Db::Scheduling, kSample},
    // net shortage averages, on standard and opt perf
    {"negativeStd",
     "select distinct sum(cwfdiff*(asect))/sum(asect) as avg5 from tbl_qnwf where dt1>=:x1 and dt1<=:x2 and asect>0 and cwfdiff<0%1",
     SqlText::Db::Scheduling, kSample},
    {"negativeOpt",
     "select distinct sum((cwfdiff+bwfa)*(asect))/sum(asect) as avg5 from tbl_qnwf where dt1>=:x1 and dt1<=:x2 and asect>0 "
     "and cwfdiff+bwfa<0%1",
     SqlText::Db::Scheduling, kSample},
    // default section hours, once per line and day
    {"defaultHours", "select distinct pline,tsect,dt1 from tbl_qnwf where dt1>=:x1 and dt1<=:x2%1", SqlText::Db::Scheduling, kSample},
};
// Being consteval, the lookup runs entirely at compile time, so the name has to be a constant. The
// result refers to an entry of texts, which has static storage, and callers may therefore keep its
// address, as the kMember tables do. Since texts is inline, all files that include this header
// share the same entries.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace fwf_sql
