/*
 * Keeps the SQL of several forms in one constant table and hands out a text by its short name.
 * Callers pass the name to sql(), assign or open the result on a data set, and bind the values as
 * x0, x1 and so on. The texts are of two sorts: procedures that are executed for their effect, and
 * selects that return rows, some of them from selectable procedures that take arguments like a
 * table function. A change to a column alias here also has to be made where forms and reports read
 * that field.
 */
#pragma once
// SQL texts of the labour's time efficiency forms (by day and by month, the
// notepad and the analysis print), the sewers' working hours and the output
// and FAE SAH by customer.
#include "platform/data/sqltext.h"

namespace timeeff_sql {
// Ratios are built from sums, so large rows weigh more: in the fae texts, 10 pieces at 0.5 and 30
// at 0.7 give (5+21)/40 = 0.65, not the plain mean 0.6. footAverages uses nullif, so a total
// quantity of 0 yields NULL instead of a division error; footTmeff and footTmeff1 instead drop the
// rows without hours before dividing. Day texts test dt1 at both ends of the range, while months
// and regionAverages test dt1 against the start and dt2 against the end, so a row that reaches
// past the end date is left out.
inline constexpr SqlText texts[] = {
    // Tfrmtimeeff_new
    {"genDays", "execute procedure sp_gentmeff_new(:x1,:x2,:x3)"},
    {"days", "select * from tbl_tmeff_new a where tplant=:x1 and dt1>=:x2 and dt1<=:x3"},
    {"footAverages",
     "select sum(tsah)/nullif(sum(tqty),0) as sah,avg(eff) as eff,avg(cu) as cu,avg(diff) as diff,avg(pe1) as pe1,avg(pe2) as pe2,"
     "avg(pediff) as pediff,avg(lb3wf) as lb3wf,avg(lb6wf) as lb6wf from tbl_tmeff_new where tplant=:x1 and dt1>=:x2 and dt1<=:x3"},
    {"footTmeff", "select sum(tsah)/sum(shrs) as tmeff from tbl_tmeff_new where tplant=:x1 and dt1>=:x2 and dt1<=:x3 and shrs>0"},
    {"footTmeff1",
     "select sum(tsah)/sum(shrs1) as tmeff1 from tbl_tmeff_new where tplant=:x1 and dt1>=:x2 and dt1<=:x3 and shrs1>0"},
    // the analysis print
    {"printRows",
     "select distinct tm,yr,mn,sum(sah_sl) as sah_sl,sum(sah_fj) as sah_fj,sum(sah_gg) as sah_gg,"
     "sum(sah_rx) as sah_rx,sum(qty_sl) as qty_sl,sum(qty_fj) as qty_fj,sum(qty_gg) as qty_gg,sum(qty_rx) as qty_rx,"
     "sum(tqty) as tqty,sum(shrs_sl) as shrs_sl,sum(shrs_fj) as shrs_fj,sum(shrs_gg) as shrs_gg,"
     "sum(shrs_rx) as shrs_rx,sum(tshrs) as tshrs,sum(tsah_sl) as tsah_sl,sum(tsah_fj) as tsah_fj,"
     "sum(tsah_gg) as tsah_gg,sum(tsah_rx) as tsah_rx,sum(tsah) as tsah,sum(tmeff_sl) as tmeff_sl,"
     "sum(tmeff_fj) as tmeff_fj,sum(tmeff_gg) as tmeff_gg,sum(tmeff_rx) as tmeff_rx,sum(eff_sl) as eff_sl,"
     "sum(eff_fj) as eff_fj,sum(eff_gg) as eff_gg,sum(eff_rx) as eff_rx,sum(cu_sl) as cu_sl,sum(cu_fj) as cu_fj,"
     "sum(cu_gg) as cu_gg,sum(cu_rx) as cu_rx,sum(diff_sl) as diff_sl,sum(diff_fj) as diff_fj,"
     "sum(diff_gg) as diff_gg,sum(diff_rx) as diff_rx,sum(csect_sl) as csect_sl,sum(csect_fj) as csect_fj,"
     "sum(csect_gg) as csect_gg,sum(csect_rx) as csect_rx,sum(tcsect) as tcsect,sum(ceot_sl) as ceot_sl,"
     "sum(ceot_fj) as ceot_fj,sum(ceot_gg) as ceot_gg,sum(ceot_rx) as ceot_rx,sum(tceot) as tceot,"
     "sum(xjs_sl) as xjs_sl,sum(xjs_fj) as xjs_fj,sum(xjs_gg) as xjs_gg,sum(xjs_rx) as xjs_rx,sum(lb3_sl) as lb3_sl,"
     "sum(lb3_fj) as lb3_fj,sum(lb3_gg) as lb3_gg,sum(lb3_rx) as lb3_rx,sum(lb6_sl) as lb6_sl,sum(lb6_fj) as lb6_fj,"
     "sum(lb6_gg) as lb6_gg,sum(lb6_rx) as lb6_rx,sum(pe_sl) as pe_sl,sum(pe_fj) as pe_fj,sum(pe_gg) as pe_gg,"
     "sum(pe_rx) as pe_rx,sum(lbdiff_sl) as lbdiff_sl,sum(lbdiff_fj) as lbdiff_fj,sum(lbdiff_gg) as lbdiff_gg,"
     "sum(lbdiff_rx) as lbdiff_rx from sp_tmeffprint(:x1,:x2,:x3) group by tm,yr,mn"},
    {"regionAverages",
     "select avg(sah) as x1,avg(tmeff) as x2,avg(eff) as x3,avg(cu) as x4,avg(diff) as x5 from tbl_tmeff where dt1>=:x1 and dt2<=:x2"},
    {"notepadText", "select remarks from tbl_tmeff_notepad"},
    {"lastMonth", "select tplant,tmeff from tbl_tmeff where yr=:x1 and mn=:x2"},
    // Tfrmtimeeff_notepad
    {"notepad", "select * from  tbl_tmeff_notepad"},
    {"notepadSave", "execute procedure sp_update_tmeff_notepad(:x1)"},
    // Tfrmtimeeff
    {"genMonth", "execute procedure sp_gentmeff(:x1,:x2,:x3)"},
    {"months", "select * from tbl_tmeff a where tplant=:x1 and dt1>=:x2 and dt2<=:x3"},
    // Tfrmsewerwkhrs
    {"genSewing", "execute procedure sp_updsewing_wkhrs(:x1,:x2,:x3)"},
    {"sewingDays", "select * from tbl_sewing_hrs where tplant=:x1 and dt1>=:x2 and dt1<=:x3"},
    {"sewingTotals",
     "select max(dt1) as dt,sum(ondutyhrs) as x1,sum(prdhrs) as x2 from tbl_sewing_hrs where tplant=:x1 and dt1>=:x2 and dt1<=:x3 "
     "and ondutyhrs>0 and prdhrs>0"},
    {"sewingMonth",
     "select sum(ondutyhrs) as x1,sum(prdhrs) as x2 from tbl_sewing_hrs where tplant=:x1 and dt1>=:x2 and dt1<=:x3 and ondutyhrs>0 "
     "and prdhrs>0 and yr=:x4 and mn=:x5"},
    // Tfrmoutput_faesah
    {"faeFactoryProduct",
     "select distinct cust,prod,'' as cstyle,sum(fae_gsd*act_output) as ttlsah,sum(act_output) as output,"
     "sum(fae_gsd*act_output)/sum(act_output) as sah,sum(psah*act_output) as tpsah,sum(fsah*act_output) as tfsah,"
     "sum(asah*act_output) as tasah,sum(esah*act_output) as tesah from sp_gentmeff_customer(:x0,:x1,:x2) group by cust,prod"},
    {"faeFactoryWo",
     "select distinct cust,prod,prjno,WO,line,cstyle,sum(fae_gsd*act_output) as ttlsah,sum(act_output) as output,"
     "sum(fae_gsd*act_output)/sum(act_output) as sah from sp_gentmeff_customer(:x0,:x1,:x2) group by cust,prod,prjno,wo,line,cstyle"},
    {"faeOutProduct",
     "select distinct cust,prod,'' as cstyle,sum(fae_gsd*act_output) as ttlsah,sum(act_output) as output,"
     "sum(fae_gsd*act_output)/sum(act_output) as sah from sp_gentmeff_customer_out(:x0,:x1,:x2) group by cust,prod"},
    {"faeOutWo",
     "select distinct cust,prod,prjno,WO,line,cstyle,sum(fae_gsd*act_output) as ttlsah,sum(act_output) as output,"
     "sum(fae_gsd*act_output)/sum(act_output) as sah from sp_gentmeff_customer_out(:x0,:x1,:x2) group by cust,prod,prjno,wo,line,cstyle"},
};
// Being consteval, the lookup runs while compiling and costs nothing at run time. The name
// therefore has to be a constant such as a literal; one put together at run time does not compile.
// The result is a reference to static data, so callers may keep it and have nothing to free.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace timeeff_sql
