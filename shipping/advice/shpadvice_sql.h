/*
 * Holds the statements the shipping advice runs, each under a short name that sql() resolves while
 * compiling. A caller binds its values to :x1, :x2 and so on by position, and fills %1 or %2 with
 * further SQL text where an entry has them. Header and lines are separate tables tied by tplant
 * and shpno, so work on a whole advice takes a pair of statements, such as renameHeader with
 * renameLines or dropLines with dropHeader. Running one of a pair leaves lines without a header or
 * a header without its lines.
 */
#pragma once
// SQL texts of the shipping advice: the manifest selection, the advice and its
// lines, the enquiry and the exit pass.
#include "platform/data/sqltext.h"

namespace shpadvice_sql {
// Shorthand for entries that must name their database to reach the fourth field, which spells out
// the text meant for %1, with a | before the text for %2. In exportLines that text ends in a space
// because "order by" follows %1 directly.
constexpr auto S = SqlText::Db::Scheduling;
inline constexpr SqlText texts[] = {
    // manifest selection
    {"manifests",
     "select distinct seq,seq1,tplant,kesto,voyn,exfty,wk,stt,cust from tbl_kesto_voyage_m where wk=:x1%1 order by %2",
     S, " and tplant=:x2 and f_year(exfty)=:x3|wk,cust,exfty,tplant,seq1"},
    {"maxSeq", "select max(seq) as q from tbl_kesto_shpadvice1 where tplant=:x1 and yr=:x2 and wk=:x3"},
    {"genLines", "execute procedure sp_kesto_genshpadvice(:x1,:x2,:x3,:x4)"},
    // the advice
    {"lines", "select * from tbl_kesto_shpadvice2 where tplant=:x1 and shpno=:x2"},
    {"header", "select * from tbl_kesto_shpadvice1 where tplant=:x1 and shpno=:x2"},
    {"headerWeek", "select tplant,yr,wk from tbl_kesto_shpadvice1 where tplant=:x1 and shpno=:x2"},
    {"confirmRate",
     "update tbl_kesto_shpadvice2 set exrate=:x1,tprc=t4qty*uprc55*:x2 where tplant=:x3 and shpno=:x4"},
    {"deleteLine", "delete from tbl_kesto_shpadvice2 where tplant=:x1 and shpno=:x2 and sseq=:x3"},
    {"closeGap", "update tbl_kesto_shpadvice2 set sseq=sseq-1 where tplant=:x1 and shpno=:x2 and sseq>=:x3"},
    {"renumber", "execute procedure sp_kesto_updshpadvice2_sseq(:x1,:x2)"},
    {"notifyWeek", "select distinct shpno,wk from tbl_kesto_shpadvice1 where tplant=:x1 and shpno=:x2"},
    // prints and exports
    {"mergeColours", "execute procedure sp_kesto_shpadvice2_clr(:x1,:x2)"},
    {"mergedLines", "select * from tbl_kesto_shpadvice2_tmp where tplant=:x1 and shpno=:x2 order by tplant,shpno,sseq"},
    {"printHeader", "select exfty,car_text from tbl_kesto_shpadvice1 where tplant=:x1 and shpno=:x2"},
    {"lineRates", "select sseq,curt40,exrate from tbl_kesto_shpadvice2 where tplant=:x1 and shpno=:x2"},
    {"signer", "select signed from tbl_kesto_shpadvice1 where tplant=:x1 and shpno=:x2"},
    {"exportLines",
     "select distinct a.tplant as \"Factory\",a.shpno as \"Shipping Advice #\",a.sseq as \"Item #\",a.inv as "
     "\"Invoice #\",a.kesto as \"Kesto #\",a.voyn as \"Manifest #\",a.sopno as \"SO #\",a.cust as \"Cust Code\","
     "a.j_no as \"Project #\",a.j2_job as \"WO #\",a.cstyle as \"Cust Style\",a.acol as \"Clr Code\",a.cat as "
     "\"Cat #\",a.flag6 as \"Prod Code\",a.sqty as \"Kesto Qty\",a.t4qty as \"Actual Shipped Qty\",a.exfty as "
     "\"Kesto plan Ex-fty date\",b.exfty as \"Actual Ex-fty date\",a.ondt as \"Actual Transit date\",a.curn40 as "
     "\"Currency\",a.uprc55 as \"Unit Price\",a.uprc as \"Unit Price (HKD)\",a.tprc as \"Total Value (HKD)\","
     "a.box as \"# of Carton\",a.shpm as \"Ship Mode\",a.cbm as \"Volume (CBM)\" from tbl_kesto_shpadvice2 a,"
     "tbl_kesto_shpadvice1 b where a.tplant=b.tplant and a.shpno=b.shpno and a.tplant=:x1 %1order by 1,2,3",
     S, "and a.shpno=:x2 "},
    {"exportMerged",
     "select distinct tplant as \"Factory\",shpno as \"Shipping Advice #\",sseq as \"Item #\",inv as \"Invoice #\","
     "kesto as \"Kesto #\",voyn as \"Manifest #\",sopno as \"SO #\",cust as \"Cust Code\",j_no as \"Project #\","
     "j2_job as \"WO #\",cstyle as \"Cust Style\",cat as \"Category\",sqty as \"Kesto Qty\",t4qty as "
     "\"Actual Shipped Qty\",exfty as \"Kesto plan Ex-fty date\",curn40 as \"Currency\",uprc as \"Unit Price\","
     "tprc as \"Total Value (HKD)\",box as \"# of Carton\",shpm as \"Ship Mode\",cbm as \"Volume (CBM)\" from "
     "tbl_kesto_shpadvice2_clr where tplant=:x1 and shpno=:x2 order by 1,2,3"},
    {"preYs", "exec quorindb..sp_preshpadvice_ys :x1,:x2", SqlText::Db::Maker},
    {"preYsSum", "exec quorindb..sp_preshpadvice_ys_sum :x1,:x2", SqlText::Db::Maker},
    {"preLines", "exec quorindb..sp_preshpadvice :x1,:x2", SqlText::Db::Maker},
    // contract data
    {"lineJobs", "select distinct j2_job from tbl_kesto_shpadvice2 where tplant=:x1 and shpno=:x2"},
    {"contractOf",
     "select a.hscontractno,b.seqno,isnull(b.unitpx,0) as unitpx from [quorin.mr]..hscontractheader a,"
     "[quorin.mr]..hscontractdetail b where a.hscontractid=b.hscontractid and b.seqno is not null and b.workno=:x1",
     SqlText::Db::Maker},
    {"contractKg",
     "update tbl_kesto_shpadvice2 set contractno=:x1,con_seq=:x2,unitpx=:x3,ttlpx=wght*:x4 where wunit='KG' and "
     "tplant=:x5 and shpno=:x6 and j2_job=:x7"},
    {"contractPcShipped",
     "update tbl_kesto_shpadvice2 set contractno=:x1,con_seq=:x2,unitpx=:x3,ttlpx=t4qty*:x4 where wunit='PC' and "
     "t4qty>0 and tplant=:x5 and shpno=:x6 and j2_job=:x7"},
    {"contractPcNotice",
     "update tbl_kesto_shpadvice2 set contractno=:x1,con_seq=:x2,unitpx=:x3,ttlpx=sqty*:x4 where wunit='PC' and "
     "((t4qty is null) or (t4qty=0)) and tplant=:x5 and shpno=:x6 and j2_job=:x7"},
    // the enquiry
    {"advices", "select * from tbl_kesto_shpadvice1 where yr=:x1 and wk=:x2%1", S, " and tplant=:x3"},
    {"refresh", "execute procedure sp_kesto_updshpadvice(:x1,:x2)"},
    {"customsFigures", "execute procedure sp_kesto_updshpadvice_ttlpx_new(:x1,:x2)"},
    {"numberUsed", "select count(*) from tbl_kesto_shpadvice1 where tplant=:x1 and shpno=:x2"},
    {"renameHeader", "update tbl_kesto_shpadvice1 set shpno=:x1 where tplant=:x2 and shpno=:x3"},
    {"renameLines", "update tbl_kesto_shpadvice2 set shpno=:x1 where tplant=:x2 and shpno=:x3"},
    {"dropLines", "delete from tbl_kesto_shpadvice2 where tplant=:x1 and shpno=:x2"},
    {"dropHeader", "delete from tbl_kesto_shpadvice1 where tplant=:x1 and shpno=:x2"},
    // exit passes
    {"passOf", "select * from tbl_kesto_exit where ex_shpno=:x1"},
    {"lastPass", "select max(ex_no) as s3 from tbl_kesto_exit"},
    {"passes", "select * from tbl_kesto_exit"},
    {"r58", "select r58 from tbluser where usr=:x1"},
};
// Evaluated at compile time, so the name has to be a constant there and a name put together at run
// time does not compile. The result refers to an object with static lifetime, so a caller may keep
// the reference. maxSeq and lastPass give one row holding null when nothing matches, which is the
// case for the first advice of a week.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace shpadvice_sql
