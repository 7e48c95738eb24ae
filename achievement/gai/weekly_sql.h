/*
 * Keeps the weekly GAI statements in one compile-time table, where a caller picks a statement by
 * its name through sql(). The markers :x1, :x2 and so on stand for values supplied at run time, so
 * changing their number or meaning in a text also means changing its callers.
 */
#pragma once
// SQL texts of the weekly end-phase GAI grid, the 915 remarks forms, the GAI
// action log and its cause list.
#include "platform/data/sqltext.h"

namespace weekly_sql {
// Names are the lookup keys and must stay unique. The max queries return one row even when nothing
// matches, with null in it, so a caller has to allow for null before adding one. maxDseq looks at
// the whole table, maxAseq at one cause only. earlierFollowUps returns the nearest entry first:
// for a_seq 4 that is 3, 2, 1.
inline constexpr SqlText texts[] = {
    // TfrmEWSGAI_Detail
    {"detailDays", "select max(d1_dt) as d1,max(d2_dt) as d2,max(d3_dt) as d3,max(d4_dt) as d4,max(d5_dt) as d5,"
                   "max(d6_dt) as d6,max(d7_dt) as d7,max(d1_ds) as d1_d,max(d1_as) as d1_a,max(d2_as) as d2_a,"
                   "max(d3_as) as d3_a,max(d4_as) as d4_a,max(d5_as) as d5_a,max(d6_as) as d6_a,max(d7_as) as d7_a "
                   "from tbl_e915_wkprj2 where tm=:x1 and ws=:x2"},
    {"weekRemarks", "execute procedure sp_merovan_e915gai_notepad(:x1,:x2,:x3,:x4)"},
    // Tfrm_915GAI_notepad, Tfrmews_notepad, the cause list
    {"weekCauses", "select * from tbl_e915_remarks1 where pline=:x1 and seq=:x2 and sdt1=:x3 and sdt2=:x4"},
    {"weekTicked", "select * from tbl_e915_remarks1 where pline=:x1 and seq=:x2 and sdt1=:x3 and sdt2=:x4 and chk=1"},
    {"weekSender", "update tbl_e915_remarks1 set usr=:x1 where pline=:x2 and seq=:x3 and sdt1=:x4 and sdt2=:x5"},
    {"openCauses", "select dt1,fl_zb,yy_zb,fl,fl_e,yy_desc,yy_desc_e,yy_desc_t,oth from tbl_e915_remarks1 where "
                   "pline=:x1 and seq=:x2 and sdt1=:x3 and sdt2=:x4 and chk=1 and cmp1=0 order by fl_zb,yy_zb"},
    // TfrmGAI_Actionlog
    {"dayCauses", "select * from line_shjs_remarks_new1 where pline=:x1 and seq=:x2 and dt1=:x3 and spe='SPE'"},
    {"qnTicked850", "select * from line_shjs_remarks_new1 where pline=:x1 and seq=:x2 and chk=1 and spe='SPE'"},
    {"qnTicked915", "select * from tbl_e915_remarks1 where pline=:x1 and seq=:x2 and chk=1"},
    {"followUps", "select * from tbl_gaiactionlog_detail where pline=:x1 and seq=:x2 and dt1=:x3 and rseq=:x4 and "
                  "typ=:x5"},
    {"maxDseq", "select max(dseq) as dq from tbl_gaiactionlog_detail"},
    {"maxAseq", "select max(a_seq) as aq from tbl_gaiactionlog_detail where pline=:x1 and seq=:x2 and dt1=:x3 and "
                "rseq=:x4 and typ=:x5"},
    {"followUpFound", "select dseq from tbl_gaiactionlog_detail where dseq=:x1"},
    {"deleteFollowUp", "execute procedure sp_gaiactionlog_deldetail(:x1,:x2,:x3,:x4)"},
    {"earlierFollowUps", "select * from tbl_gaiactionlog_detail where pline=:x1 and seq=:x2 and dt1=:x3 and typ=:x4 "
                         "and rseq=:x5 and a_seq<:x6 order by a_seq desc"},
    // TfrmGAI_Reasons
    {"dayClass", "select * from line_shjs_remarks1_sp where pline=:x1 and seq=:x2 and dt1=:x3"},
};
// Being consteval, it accepts only names known at compile time; a name built at run time does not
// compile.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace weekly_sql
