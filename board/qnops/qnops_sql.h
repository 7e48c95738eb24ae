/*
 * Keeps the SQL as named constants that callers fetch through sql(). The parameters are numbered
 * :x1, :x2 and so on, and callers pass their values as a list in that order, so renumbering a text
 * means changing its callers too.
 */
#pragma once
// SQL texts of the QN operations: the split and SQN split windows, the size
// breakdowns, the workshop process dialog and the halt note.
#include "platform/data/sqltext.h"

namespace qnops_sql {
// The patterns on flag3 tell two endings apart: '[0-9]+s' matches "2s" but not "2sl", '[0-9]+sl'
// matches "2sl" but not "2s", and '[0-9]+sl?' matches both. "is distinct from" leaves out rows
// that already hold the new value. In activeCount the %s is a placeholder to be filled in before
// the text runs, while the % after it is the wildcard of like. The sums return one row even when
// nothing matches, with null in it, so a reader must allow for null. In finishQn :x2 feeds both
// cfwcjs and ckjs.
inline constexpr SqlText texts[] = {
    {"lineList", "select distinct pline from tblline where ((lactive=1) or (sim_line=1))"},
    {"activeLines", "select distinct pline from tblline where lactive=1"},
    {"transferQn", "execute procedure sp_merovan_transferqn(:x1,:x2,:x3,:x4)"},
    {"partQn", "execute procedure sp_merovan_partqn(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"returnQn", "execute procedure sp_merovan_returnqn(:x1,:x2,:x3)"},
    {"sqnQn", "execute procedure sp_merovan_sqnqn(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9)"},
    {"genTmp", "execute procedure sp_genlwo_tmp(:x1,:x2,:x3)"},
    {"genHalt", "execute procedure sp_genlwo_halt(:x1,:x2,:x3)"},
    {"tmpRows", "select * from tbl_lwo_tmp where pline=:x1 and seq=:x2 and dt=:x3 order by did"},
    {"haltRows", "select * from tbl_lwo_halt where pline=:x1 and seq=:x2 and dt=:x3 order by did"},
    {"tmpTotal", "select sum(mqty) as q1,sum(mqty1) as q2 from tbl_lwo_tmp where dt=:x1 and pline=:x2 and seq=:x3"},
    {"haltTotal", "select sum(mqty) as q1 from tbl_lwo_halt where dt=:x1 and pline=:x2 and seq=:x3"},
    {"sewn", "select sum(diff) as q1 from line_shjs where pline=:x1 and seq=:x2 and flag='0'"},
    {"waitingLine",
     "select count(*) as cnt from tbl_sop where j_no=:x1 and j2_job=:x2 and acol=:x3 and rid=:x4 and flag1='0'"},
    {"updFccs", "execute procedure sp_updfccs_rwo_new(:x1,:x2,:x3,:x4)"},
    {"qnQty", "select scqty from tblshedule where pline=:x1 and seq=:x2"},
    {"qnRow", "select * from tblshedule where pline=:x1 and seq=:x2"},
    {"plantOfLine", "select tplant from tblline where pline=:x1"},
    {"haltNote", "select * from tbl_qnhalt_notepad where pline=:x1 and seq=:x2"},
    {"haltStage", "select sta3 from tbl_schstatus where pline=:x1 and seq=:x2"},
    {"cutOff", "update tbl_schstatus set sta4='x',dt4=:x1,sect4=:x2 where pline=:x3 and seq=:x4"},
    {"activeCount", "select count(*) as cnt from tblshedule where pline=:x1 and seq=:x2 and flag3 like '%s%' and yzh=0"},
    {"startQn", "update tblshedule set flag3=:x1,cfksrq=:x2,cfksjs=:x3 where pline=:x4 and seq=:x5"},
    {"renumberActive",
     "update tblshedule set flag31a=:x1,flag3=:x2 where pline=:x3 and yzh=0 and flag3 similar to '[0-9]+s' "
     "and flag3 is distinct from :x2"},
    {"renumberLast",
     "update tblshedule set flag31a=:x1,flag3=:x2 where pline=:x3 and yzh=0 and flag3 similar to '[0-9]+sl' "
     "and flag3 is distinct from :x2"},
    {"activeLineCount", "select count(*) as cnt from tblshedule where pline=:x1 and yzh=0 and flag3 similar to '[0-9]+sl?'"},
    {"stamp", "execute procedure sp_save_stime_1(:x1,:x2,:x3,:x4)"},
    {"handOver",
     "select tplant,pline,j_no,j2_job,rwo,fccs,acol,flag3,seq,tshop,cfksrq,cfwcrq from tblshedule "
     "where pline=:x1 and seq=:x2"},
    {"startOf", "select cfksrq,cfksjs,scqty from tblshedule where pline=:x1 and seq=:x2"},
    {"outputSp",
     "select sum(diff_sp) as qty2 from line_shjs where flag='0' and pline=:x1 and seq=:x2 and diff_sp>=1.0"},
    {"output", "select sum(diff) as qty2 from line_shjs where flag='0' and pline=:x1 and seq=:x2 and diff>=1.0"},
    {"openSizesSp", "select distinct cmps from tbl_lwo_sew_sp where pline=:x1 and seq=:x2 and cmps=0 and pqty>0"},
    {"openSizes", "select distinct cmps from tbl_lwo_sew where pline=:x1 and seq=:x2 and cmps=0 and pqty>0"},
    {"finishStage", "update tbl_schstatus set sta4='x',dt4=:x1,sect4=:x2 where pline=:x3 and seq=:x4"},
    {"finishQn",
     "update tblshedule set flag31a='s',flag32a='x',flag3='x',cfwcrq=:x1,cfwcjs=:x2,ckjs=:x2 where pline=:x3 "
     "and seq=:x4"},
};
// Being consteval, the lookup takes place while compiling and needs a name known at that time; a
// name built at run time does not compile. The reference points into texts, which lives as long as
// the program, so a caller may keep it.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace qnops_sql
