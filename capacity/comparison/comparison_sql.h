/*
 * Keeps the statements of the comparison reports in one compile-time table, looked up by name
 * through sql. A print goes through them in stages: a copySeq text fills the run's sequence, a
 * build text calls the procedure, a label text renames one row kind, and the rows, tracking and
 * columns texts read the run back. Values are bound by position, so a change to the parameters of
 * a text must be matched where it is called.
 */
#pragma once
// SQL texts of the comparison reports. The factory and team filters of the
// sequence copy are bound; the run stamp goes as x1.
#include "platform/data/sqltext.h"

#include <vector>

namespace comparison_sql {

// The row filters differ by print: rows12 leaves out seq 13 and 16, while tracking12 takes 9 to 16
// inclusive, so row 13 appears only in the tracking. In saveSequence x1 is the new number and x2
// to x4 are the key.
inline constexpr SqlText texts[] = {
    {"dates", "select * from tbl_cap_loggdt"},
    {"copySeq",
     "insert into tbl_cap_oafty_custseq_tmp(seq,cust,grp,tplant,tm) select seq,cust,grp,tplant,:x1 from "
     "tbl_cap_oafty_custseq where 0=0"},
    {"copySeqPlant",
     "insert into tbl_cap_oafty_custseq_tmp(seq,cust,grp,tplant,tm) select seq,cust,grp,tplant,:x1 from "
     "tbl_cap_oafty_custseq where 0=0 and tplant=:x2"},
    {"copySeqTeam",
     "insert into tbl_cap_oafty_custseq_tmp(seq,cust,grp,tplant,tm) select seq,cust,grp,tplant,:x1 from "
     "tbl_cap_oafty_custseq where 0=0 and grp=:x2"},
    {"copySeqPlantTeam",
     "insert into tbl_cap_oafty_custseq_tmp(seq,cust,grp,tplant,tm) select seq,cust,grp,tplant,:x1 from "
     "tbl_cap_oafty_custseq where 0=0 and tplant=:x2 and grp=:x3"},
    {"build1W", "execute procedure sp_cap_oaftytmp(:x1,:x2,:x3,:x4,:x5)"},
    {"build1M", "execute procedure sp_cap_oaftytmp_m(:x1,:x2,:x3,:x4,:x5)"},
    {"build2W", "execute procedure sp_cap_oaftytmp_rwo(:x1,:x2,:x3,:x4,:x5)"},
    {"build2M", "execute procedure sp_cap_oaftytmp_rwo_m(:x1,:x2,:x3,:x4,:x5)"},
    {"build3W", "execute procedure sp_cap_oaftytmp_t3(:x1,:x2,:x3,:x4,:x5)"},
    {"build3M", "execute procedure sp_cap_oaftytmp_t3_m(:x1,:x2,:x3,:x4,:x5)"},
    {"label1", "update tbl_cap_oafty_tmp02 set sdsc='3b) WO Ex-fty' where tm=:x1 and seq=15"},
    {"label2", "update tbl_cap_oafty_tmp02 set sdsc='3b) RWO Ex-fty' where tm=:x1 and seq=15"},
    {"label3", "update tbl_cap_oafty_tmp02 set sdsc='3b) Curr T3' where tm=:x1 and seq=18"},
    {"totals", "select * from sp_cap_oafty_ttl(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"rows12", "select * from tbl_cap_oafty_tmp02 where tm=:x1 and seq not in (13,16) order by wk,seq"},
    {"rows3", "select * from tbl_cap_oafty_tmp02 where tm=:x1 and seq not in (16,19) order by wk,nseq"},
    {"tracking12", "select * from tbl_cap_oafty_tmp02 where tm=:x1 and seq>=9 and seq<=16 order by wk,seq"},
    {"tracking3", "select * from tbl_cap_oafty_tmp02 where tm=:x1 and seq>=9 and seq<=19 order by wk,nseq"},
    {"columns", "select * from tbl_cap_oa_tmp01 where tm=:x1"},
    {"defAdd", "select * from sp_cap_def_add(:x1,:x2,:x3,:x4,:x5,:x6) where o_wk=:x7"},
    {"prjAdd", "select * from sp_cap_prj_add(:x1,:x2,:x3,:x4,:x5,:x6) where o_wk=:x7"},
    {"currAdd", "select * from sp_cap_curr_add(:x1,:x2,:x3,:x4,:x5,:x6) where o_wk=:x7"},
    {"sequence", "select * from tbl_cap_oafty_custseq"},
    {"saveSequence", "update tbl_cap_oafty_custseq set seq=:x1 where tplant=:x2 and grp=:x3 and cust=:x4"},
};

// Evaluated by the compiler, so the name must be a constant. The result refers into texts, which
// lives as long as the program, so callers may keep its address.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }

} // namespace comparison_sql

// The texts of the family, for the prepare-all check.
std::vector<SqlFamily> comparisonSqlTexts();
