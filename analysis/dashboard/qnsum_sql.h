/*
 * Holds the SQL of the dashboard and its report under short names that sql() resolves at compile
 * time. A text's own parameters count up from :x1, so criteria must start at the first free
 * number: 3 after a pair of dates, 4 in styleEff and styleRanges, which bind the customer code
 * before the dates. In slotUsed, %1 is a slot number instead of a condition. The joined texts
 * footLinkage and styleRanges need criteria whose columns carry a table alias, a or b.
 */
#pragma once
// SQL texts of the workshop delivery dashboard (Tfrmqnsum) and its two MM
// pages. %1 (and %2) take the criteria conditions of the selection, their
// values bound as parameters after the text's own.
#include "platform/data/sqltext.h"

namespace qnsum_sql {
// An entry holds a name and a text; those with placeholders add a database and a fitting filling,
// in which '|' parts the %1 text from the %2 text, as in "rows". The efficiency figures are
// averages weighted by hours: 2 hours at 50 and 6 hours at 70 give (100+420)/8 = 65, where a plain
// mean gives 60. Their conditions csect>0 or csect+ceot>0 keep the divisor above zero. When no row
// matches, such a select still returns one row, holding nulls, which the report prints as zero.
inline constexpr SqlText texts[] = {
    // the runs
    {"unconfirmed", "select cfm from line_shjs where flag='0' and dt1>=:x1 and dt1<=:x2 and (flag6 is not null) and cfm=0%1",
     SqlText::Db::Scheduling, " and tplant=:x3"},
    {"genDay", "execute procedure sp_kesto_deldashboard(:x1,:x2,:x3,:x4)"},
    {"genRun", "execute procedure sp_kesto_deldashboard_1(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8)"},
    {"kestoByLine", "select * from tbl_kesto_deldashboard where tm=:x1 order by pline,seq"},
    {"kestoByProject", "select * from tbl_kesto_deldashboard where tm=:x1 order by j_no,cstyle,j2_job,rwo,pline,seq"},
    {"shopDay", "select * from line_shjs where tplant=:x1 and tshop=:x2 and dt1=:x3 and flag='0' order by pline,seq"},
    {"rows", "select * from line_shjs where dt1>=:x1 and dt1<=:x2 and flag='0'%1%2", SqlText::Db::Scheduling,
     " and tshop=:x3| order by tplant,pline,seq"},
    {"styleRows",
     "select distinct substr(j_no,1,4) as j_no,flag6,cstyle,sum(diff) as qty from line_shjs where dt1>=:x1 and dt1<=:x2 "
     "and flag='0'%1 group by j_no,flag6,cstyle order by j_no,flag6,cstyle",
     SqlText::Db::Scheduling, " and tshop=:x3"},
    // a QN (once per QN)
    {"qnConfirmed", "select cfmd from tbl_lwo_dt where pline=:x1 and seq=:x2"},
    {"qnTotals", "select sum(tqty) as q2,sum(pqty) as q3 from tbl_lwo where pline=:x1 and seq=:x2"},
    {"qnRow",
     "select scqty,acol,flag5,qrxc,rqxc,tzlcrq,tz_w,yqlcrq,yq_w,cfksrq,cfwcrq from tblshedule where pline=:x1 and seq=:x2"},
    // a row
    {"rowEff",
     "select sum(sjrs1*csect)/sum(csect) as s1,sum(sjrs2*csect)/sum(csect) as s2,sum(sjrs*csect)/sum(csect) as s3,"
     "sum(sjyc*csect)/sum(csect) as s4,sum(eff1*csect)/sum(csect) as s5,sum(eff2*csect)/sum(csect) as s6,"
     "sum(lstr*csect)/sum(csect) as s7,sum(trs*csect)/sum(csect) as s8 from line_shjs where pline=:x1 and seq=:x2 "
     "and flag='0' and csect>0 and dt1=:x3"},
    {"rowQn", "select flag3,cfwcrq,cfwcjs,plan_date,cplan from tblshedule where pline=:x1 and seq=:x2"},
    {"rowPastDiff", "select sum(psect-csect) as st from line_shjs where pline=:x1 and seq=:x2 and csect>=0 and psect>0"},
    {"nextGa", "execute procedure sp_gennextga(:x1,:x2,:x3)"},
    {"nextGaRow", "select * from tbl_zoda_gai where pline=:x1 and seq=:x2 and tm=:x3"},
    // the factory footer
    {"footCounts",
     "select count(distinct cstyle) as c1,count(distinct pline) as p1,count(distinct j_no) as p2,count(*) as s4,"
     "count(distinct acol) as s5 from line_shjs where flag='0' and dt1>=:x1 and dt1<=:x2 and (flag6 is not null)%1",
     SqlText::Db::Scheduling, " and tshop=:x3"},
    {"footAverages",
     "select sum(eff1*(csect+ceot))/sum(csect+ceot) as s1,sum(eff2*(csect+ceot))/sum(csect+ceot) as s2 from line_shjs "
     "where flag='0' and dt1>=:x1 and dt1<=:x2 and (flag6 is not null) and csect+ceot>0%1",
     SqlText::Db::Scheduling, " and tshop=:x3"},
    {"footLinkage",
     "select sum(a.ltc_d) as ltc_d1 from tblshedule a,line_shjs b where a.pline=b.pline and a.seq=b.seq and b.flag='0' "
     "and b.dt1>=:x1 and b.dt1<=:x2 and ((a.ltc_ksrq>=b.dt1 and a.ltc_ksrq<=b.dt1) or (a.ltc_ksrq<b.dt1 and "
     "a.cfwcrq=b.dt1))%1",
     SqlText::Db::Scheduling, " and b.tshop=:x3"},
    {"footActual",
     "select sum(eff2*csect)/sum(csect) as s1,sum(csect) as s2 from line_shjs where dt1>=:x1 and dt1<=:x2 and csect>0 "
     "and flag='0'%1",
     SqlText::Db::Scheduling, " and tshop=:x3"},
    {"footOnHold", "select sum(eot-csect) as s2 from line_shjs where dt1>=:x1 and dt1<=:x2 and flag='0'%1",
     SqlText::Db::Scheduling, " and tshop=:x3"},
    {"footDefault",
     "select distinct line,sum(csect) as csect from week52 where date1>=:x1 and date1<=:x2 and tplant>'' and tshop>''%1 "
     "group by line",
     SqlText::Db::Scheduling, " and tshop=:x3"},
    {"footPhase",
     "select sum(floor(lflag1)*(ceot+csect))/sum(ceot+csect) as s1 from line_shjs where flag='0' and dt1>=:x1 and "
     "dt1<=:x2 and (flag6 is not null) and (ceot+csect)>0%1",
     SqlText::Db::Scheduling, " and tshop=:x3"},
    {"footRemarks", "select distinct tshop,cast(remarks as varchar(8000)) as remarks from tbl_wksremarks where dt1>=:x1 and dt1<=:x2%1 order by tshop",
     SqlText::Db::Scheduling, " and tshop=:x3"},
    // the Kesto block: whether any row of the run uses slot %1
    {"slotUsed", "select kesto%1 from tbl_kesto_deldashboard where tm=:x1 and kesto%1>''", SqlText::Db::Scheduling, "5"},
    // the customer style block
    {"styleEff",
     "select sum(eff1*(csect+ceot))/sum(csect+ceot) as s5,sum(eff2*(csect+ceot))/sum(csect+ceot) as s6 from line_shjs "
     "where substr(j_no,1,4)=:x1 and dt1>=:x2 and flag='0' and csect+ceot>0 and dt1<=:x3%1",
     SqlText::Db::Scheduling, " and tshop=:x4"},
    {"styleRanges",
     "select min(a.rqxc) as a1,max(a.rqxc) as a2,min(a.qrxc) as a3,max(a.qrxc) as a4,min(a.tzlcrq) as a5,"
     "max(a.tzlcrq) as a6,min(a.yqlcrq) as a7,max(a.yqlcrq) as a8 from tblshedule a,line_shjs b where a.pline=b.pline "
     "and a.seq=b.seq and substr(a.j_no,1,4)=:x1 and b.dt1>=:x2 and b.dt1<=:x3 and b.flag='0'%1",
     SqlText::Db::Scheduling, " and a.tshop=:x4"},
    {"styleSumEff",
     "select sum(eff1*(csect+ceot))/sum(csect+ceot) as s1,sum(eff2*(csect+ceot))/sum(csect+ceot) as s2 from line_shjs "
     "where flag='0' and dt1>=:x1 and dt1<=:x2 and (flag6 is not null) and csect+ceot>0%1",
     SqlText::Db::Scheduling, " and tshop=:x3"},
    {"styleSumCounts",
     "select count(distinct cstyle) as c1,count(distinct j_no) as p2 from line_shjs where flag='0' and dt1>=:x1 and "
     "dt1<=:x2 and (flag6 is not null)%1",
     SqlText::Db::Scheduling, " and tshop=:x3"},
};
// Being consteval, this needs a name that is a constant at compile time; a name built at run time
// does not compile. The result refers into the constexpr table above and so stays valid for the
// whole program. Callers take str() for a text without placeholders and arg() for one with them.
// When a text gains or loses a parameter of its own, the value lists and the criteria start number
// at its call sites must change with it.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace qnsum_sql
