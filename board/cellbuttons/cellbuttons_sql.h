/*
 * Holds the SQL as one compile-time table of name and text pairs and hands out single entries
 * through sql(). Statements that filter by pline and seq take them as :x1 and :x2, and further
 * values follow from :x3. The dialog presets only read tbl_schstatus, while the row texts write
 * tblshedule. The pick-list statements use seq alone as their key, in :x1, with one matching set
 * of six per table.
 */
#pragma once
// SQL texts of the board's cell buttons, the sewing-flow dialog, the bulk
// sample breakdown and the two pick lists.
#include "platform/data/sqltext.h"

namespace cellbuttons_sql {
// The row texts keep the key at :x1 and :x2 although it stands last in the SQL, so values are
// numbered key first, then :x3 and, where there is one, :x4. Start texts set 's' and finish texts
// 'x', but not in parallel columns: rowBFinish overwrites the 's' in b_flag31, rowPfFinish sets
// both flag31p and flag32p, and rowEFinish sets flag32e and leaves flag31e alone. rowPfFinish,
// rowBFinish and rowEStart have no :x4.
inline constexpr SqlText texts[] = {
    // Presets of the dynamic-process dialogs.
    {"alActive", "select dt1,sect1,dt2,sect2 from tbl_schstatus where pline=:x1 and seq=:x2"},
    {"alHalt", "select dt3,sect3,sta3 from tbl_schstatus where pline=:x1 and seq=:x2"},
    {"alComplete", "select dt4,sect4 from tbl_schstatus where pline=:x1 and seq=:x2"},
    {"eStart", "select esta1,edt1,esect1 from tbl_schstatus where pline=:x1 and seq=:x2"},
    {"eFinish", "select esta2,edt2,esect2 from tbl_schstatus where pline=:x1 and seq=:x2"},
    {"pfStart", "select pfsta1,pfdt1,pfsect1 from tbl_schstatus where pline=:x1 and seq=:x2"},
    {"pfFinish", "select pfsta2,pfdt2,pfsect2 from tbl_schstatus where pline=:x1 and seq=:x2"},
    {"bStart", "select bsta1,bdt1,bsect1 from tbl_schstatus where pline=:x1 and seq=:x2"},
    {"bFinish", "select bsta2,bdt2,bsect2 from tbl_schstatus where pline=:x1 and seq=:x2"},

    // "Submit" of the sewing-flow dialog: the status row, then the board row.
    {"rowPfStart", "update tblshedule set flag31p='s',f_ksrq=:x3,f_ksjs=:x4 where pline=:x1 and seq=:x2"},
    {"rowPfFinish", "update tblshedule set flag31p='x',flag32p='x',f_wcrq=:x3 where pline=:x1 and seq=:x2"},
    {"rowBStart", "update tblshedule set b_flag31='s',b_ksrq=:x3,b_ksjs=:x4 where pline=:x1 and seq=:x2"},
    {"rowBFinish", "update tblshedule set b_flag31='x',b_wcrq=:x3 where pline=:x1 and seq=:x2"},
    {"rowEStart", "update tblshedule set flag31e='s',e_aksrq=:x3 where pline=:x1 and seq=:x2"},
    {"rowEFinish", "update tblshedule set flag32e='x',e_awcrq=:x3,e_awcjs=:x4 where pline=:x1 and seq=:x2"},
    {"qnRow", "select * from tblshedule where pline=:x1 and seq=:x2"},

    // View buttons.
    {"ledger1", "execute procedure SP_DIVIDEDSHJS(:X1,:X2,:x3)"},
    {"ledger2", "execute procedure SP_updlineshjs_001(:X1,:X2)"},
    {"ledger3", "execute procedure SP_updlineshjslst(:X1,:X2)"},
    {"ledgerRows", "select * from line_shjs where pline=:x1 and seq=:x2 AND FLAG='0'"},
    {"genSample", "execute procedure sp_merovan_gensample(:x1,:x2)"},
    {"styleChart", "select cstyle from tbl_stylechart where cstyle=:x1"},
    {"addStyleChart", "insert into tbl_stylechart(cstyle,artno) values(:x1,:x2)"},
    {"colChart", "select acol from tbl_colchart where acol=:x1"},
    {"addColChart", "insert into tbl_colchart(acol) values(:x1)"},
    {"rwoStart", "select * from tbl_rwofdt where j_no=:x1 and j2_job=:x2 and rwo=:x3 and acol=:x4"},

    // The pick lists.
    {"stgList", "select * from tbl_items_stg"},
    {"stgMax", "select max(seq) as seq1 from tbl_items_stg"},
    {"stgRow", "select seq from tbl_items_stg where seq=:x1"},
    {"stgInsert", "insert into tbl_items_stg(seq,stg_cde,stg_desc,stg_desc_e) values(:x1,:x2,:x3,:x4)"},
    {"stgUpdate", "update tbl_items_stg set stg_cde=:x2,stg_desc=:x3,stg_desc_e=:x4 where seq=:x1"},
    {"stgDelete", "delete from tbl_items_stg where seq=:x1"},
    {"rsnList", "select * from tbl_st3_reason"},
    {"rsnMax", "select max(seq) as seq1 from tbl_st3_reason"},
    {"rsnRow", "select seq from tbl_st3_reason where seq=:x1"},
    {"rsnInsert", "insert into tbl_st3_reason(seq,rcde,rdesc,rdesc_e) values(:x1,:x2,:x3,:x4)"},
    {"rsnUpdate", "update tbl_st3_reason set rcde=:x2,rdesc=:x3,rdesc_e=:x4 where seq=:x1"},
    {"rsnDelete", "delete from tbl_st3_reason where seq=:x1"},

    // The bulk sample breakdown.
    {"samplesPP", "select * from tblshedule_sample where pline=:x1 and seq=:x2 and s_swo like 'PP%'"},
    {"samplesSEW",
     "select * from tblshedule_sample where pline=:x1 and seq=:x2 and ((s_swo like 'PW%') or (s_swo like 'DW%'))"},
};
// Being consteval, the lookup runs while compiling, so a name built at run time can't be passed.
// The result refers into texts, which lives as long as the program, so PickListKind can keep it as
// a reference.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace cellbuttons_sql
