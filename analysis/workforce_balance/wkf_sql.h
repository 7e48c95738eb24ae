/*
 * Holds the dashboard's SQL as a table of named texts, which sql() looks up by name. An entry with
 * %1 carries its plant and workshop filter beside the text, and the filter's parameters are
 * numbered after the text's own: the one-day queries take :x1, then :x2 and :x3 for the filter,
 * while the range queries take :x1 and :x2, then :x3 and :x4. Most figures are averages weighted
 * by asect, csect or their sum, so a change to a weight has to be made in the select list and in
 * the where clause together.
 */
#pragma once
// SQL texts of the workforce and machine balance dashboard (Tfrmwkf). The
// plant and workshop filters (%1) are bound: " and tplant=:xn and tshop=:xm".
#include "platform/data/sqltext.h"

namespace wkf_sql {
// A weighted average is sum(value*weight)/sum(weight): rows with gsdtrs 30 and 40 and asect+csect
// 8 and 2 give (240+80)/10 = 32, where a plain mean gives 35. The where clauses drop rows whose
// weight is zero or null, which keeps the divisor above 0. In averages, eff1 and eff2 weigh by
// asect alone, which that filter does not cover, so nullif turns a zero sum into a null result. A
// null value adds nothing to the numerator while its weight still counts. machineCst reads rows
// with asect 0, which machineTotals leaves out, and does not average them, so a line can return
// several rows.
inline constexpr SqlText texts[] = {
    {"base", "select * from tbl_qnwf"},
    {"workshops", "select distinct tshop from tblline where tshop is not null"},
    {"weekFrom", "select min(date1) as dt1 from week52 where tplant>'' and tshop>'' and line>'' and f_year(date1)=:x1 and wkno=:x2"},
    {"weekTo", "select max(date1) as dt2 from week52 where tplant>'' and tshop>'' and line>'' and f_year(date1)=:x1 and wkno=:x2"},
    {"monthTo", "select max(date1) as dt2 from week52 where tplant>'' and tshop>'' and line>'' and f_year(date1)=:x1 and f_month(date1)=:x2"},
    // a day with an unconfirmed ledger row of the loaded plant and workshop
    {"unconfirmed", "select cfm from line_shjs where flag='0' and dt1=:x1 and (flag6 is not null) and cfm=0%1",
     SqlText::Db::Scheduling, " and tplant=:x2 and tshop=:x3"},
    {"generate", "execute procedure sp_gen_wkforce(:x1,:x2,:x3,:x4)"},
    {"rows", "select * from tbl_qnwf where dt1>=:x1 and dt1<=:x2%1", SqlText::Db::Scheduling, " and tplant=:x3 and tshop=:x4"},
    // F1: line totals of the day
    {"lineTotals",
     "select distinct pline,sum(gsdtrs*(asect+csect))/sum(asect+csect) as gsdtrs,sum(cwfttl*(asect+csect))/sum(asect+csect) as cwfttl,"
     "sum(cwfdiff*(asect+csect))/sum(asect+csect) as cwfdiff,sum(bwf*(asect+csect))/sum(asect+csect) as bwf,"
     "sum(bwfs*(asect+csect))/sum(asect+csect) as bwfs,sum(bwfn*(asect+csect))/sum(asect+csect) as bwfn,"
     "sum(bwfa*(asect+csect))/sum(asect+csect) as bwfa,sum(bwfttl*(asect+csect))/sum(asect+csect) as bwfttl,"
     "sum(cwfttlc*(asect+csect))/sum(asect+csect) as cwfttlc,sum(cwfdiffc*(asect+csect))/sum(asect+csect) as cwfdiffc,"
     "sum(mwfttlc*(asect+csect))/sum(asect+csect) as mwfttlc,sum(mwft*(asect+csect))/sum(asect+csect) as mwfttl "
     "from tbl_qnwf where dt1=:x1 and asect+csect>0 %1 group by pline", SqlText::Db::Scheduling, " and tplant=:x2 and tshop=:x3"},
    // F2: machine line totals of the range
    {"machineTotals",
     "select distinct pline,sum(gsdm*asect)/sum(asect) as gsdm,sum(gsdmttl*asect)/sum(asect) as gsdmttl from tbl_qnwf "
     "where dt1>=:x1 and dt1<=:x2 and asect>0%1 group by pline", SqlText::Db::Scheduling, " and tplant=:x3 and tshop=:x4"},
    {"machineCst", "select distinct pline,gsdm,gsdmttl from tbl_qnwf where dt1>=:x1 and dt1<=:x2 and asect=0 and csect>0%1",
     SqlText::Db::Scheduling, " and tplant=:x3 and tshop=:x4"},
    // F3: weighted averages of the range (eff1, eff2 by asect)
    {"averages", "select sum(gsdtrs*(asect+csect))/sum(asect+csect) as gsdtrs,sum(gsdbn*(asect+csect))/sum(asect+csect) as gsdbn,sum(gsdttl*(asect+csect))/sum(asect+csect) as gsdttl,sum(cwfttl*(asect+csect))/sum(asect+csect) as cwfttl,sum(cwfdiff*(asect+csect))/sum(asect+csect) as cwfdiff,sum(cwfttlc*(asect+csect))/sum(asect+csect) as cwfttlc,sum(cwfdiffc*(asect+csect))/sum(asect+csect) as cwfdiffc,sum(bwf*(asect+csect))/sum(asect+csect) as bwf,sum(bwfn*(asect+csect))/sum(asect+csect) as bwfn,sum(bwfs*(asect+csect))/sum(asect+csect) as bwfs,sum(bwfa*(asect+csect))/sum(asect+csect) as bwfa,sum(bwfttl*(asect+csect))/sum(asect+csect) as bwfttl,sum(bwfac*(asect+csect))/sum(asect+csect) as bwfac,sum(bwfa1*(asect+csect))/sum(asect+csect) as bwfa1,sum(mwft*(asect+csect))/sum(asect+csect) as mwft,sum(mwfttlc*(asect+csect))/sum(asect+csect) as mwfttlc,sum(mwflb*(asect+csect))/sum(asect+csect) as mwflb,sum(mwfs*(asect+csect))/sum(asect+csect) as mwfs,sum(mwfa*(asect+csect))/sum(asect+csect) as mwfa,sum(mwfac*(asect+csect))/sum(asect+csect) as mwfac,sum(mwfbn*(asect+csect))/sum(asect+csect) as mwfbn,sum(lbwf1*(asect+csect))/sum(asect+csect) as lbwf1,sum(lbwf2*(asect+csect))/sum(asect+csect) as lbwf2,sum(gsdm*(asect+csect))/sum(asect+csect) as gsdm,sum(gsdmttl*(asect+csect))/sum(asect+csect) as gsdmttl,sum(gsdmdiff*(asect+csect))/sum(asect+csect) as gsdmdiff,sum(gsdmbn*(asect+csect))/sum(asect+csect) as gsdmbn,sum(ulb*(asect+csect))/sum(asect+csect) as ulb,sum(ulbac*(asect+csect))/sum(asect+csect) as ulbac,sum(eff1*(asect))/nullif(sum(asect),0) as eff1,sum(eff2*(asect))/nullif(sum(asect),0) as eff2 from tbl_qnwf where dt1>=:x1 and dt1<=:x2 and (asect+csect)>0%1",
     SqlText::Db::Scheduling, " and tplant=:x3 and tshop=:x4"},
    // F4: mobile line totals of the range
    {"mobileTotals",
     "select distinct pline,sum(mwflb*(asect+csect))/sum(asect+csect) as mwf1,sum(mwft*(asect+csect))/sum(asect+csect) as mwf4 "
     "from tbl_qnwf where dt1>=:x1 and dt1<=:x2 and (asect+csect)>0 and mwfttl>0%1 group by pline",
     SqlText::Db::Scheduling, " and tplant=:x3 and tshop=:x4"},
    // F5: CsT efficiency
    {"cstAverage", "select sum(dbxl*csect)/sum(csect) as avg5 from tbl_qnwf where dt1>=:x1 and dt1<=:x2 and csect>0%1",
     SqlText::Db::Scheduling, " and tplant=:x3 and tshop=:x4"},
};
// Being consteval, the lookup is part of the compilation: the name must be a constant such as
// "rows", and no search is left at run time. The reference points into texts, which lasts as long
// as the program. Callers reach an entry by its name, so renaming one means changing them too.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace wkf_sql
