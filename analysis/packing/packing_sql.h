/*
 * Keeps the packing statements as named constants whose values are bound to the placeholders :x1,
 * :x2 and so on. A form fetches one by name through sql() and passes the values in the order of
 * those numbers, while analysisSqlTexts takes the whole array. Sheets (opt01) and their lines
 * (opt02) share seq, and the plan has a table of its own.
 */
#pragma once
// SQL texts of the packing forms: basic operations, packing sheets and their
// dialogs (Tfrmpackopt), and the day plan (Tfrmpackplan).
#include "platform/data/sqltext.h"

namespace packing_sql {
// A sheet and its lines are deleted by separate texts, so removing both takes both calls with the
// same seq. lineNext looks at the lines of all sheets: with sheet 3 up to dseq 10 and sheet 4 up
// to 25 it gives 25 for either. The style lists drop null and empty cstyle through cstyle>''.
// planInsert fills 23 columns from 22 values, because tplant is the fixed 'SL' between :x18 and
// :x19; a new column must keep both lists in step.
inline constexpr SqlText texts[] = {
    // basic operations
    {"basicOps", "select * from tbl_kesto_pack_opt"},
    {"basicNext", "select max(dseq) as q from tbl_kesto_pack_opt"},
    {"basicDelete", "delete from tbl_kesto_pack_opt where dseq=:x1"},
    // packing sheets and their lines
    {"sheetNone", "select * from tbl_kesto_pack_opt01 where seq=-1"},
    {"sheet", "select * from tbl_kesto_pack_opt01 where seq=:x1"},
    {"sheetNext", "select max(seq) as q from tbl_kesto_pack_opt01"},
    {"sheetDelete", "delete from tbl_kesto_pack_opt01 where seq=:x1"},
    {"sheetLinesDelete", "delete from tbl_kesto_pack_opt02 where seq=:x1"},
    {"lines", "select * from tbl_kesto_pack_opt02 where seq=:x1 order by dseq"},
    {"lineNext", "select max(dseq) as q from tbl_kesto_pack_opt02"},
    {"lineDelete", "delete from tbl_kesto_pack_opt02 where seq=:x1 and dseq=:x2"},
    // style finder: the board's styles by the maker's number or the customer's
    {"stylesByArtno", "select distinct artno,cstyle from tblshedule where cstyle>'' order by artno,cstyle"},
    {"stylesByCstyle", "select distinct artno,cstyle from tblshedule where cstyle>'' order by cstyle,artno"},
    {"sheetOfStyle", "select seq from tbl_kesto_pack_opt01 where cstyle=:x1 order by seq"},
    {"sheetInsert", "insert into tbl_kesto_pack_opt01(seq,artno,cstyle) values(:x1,:x2,:x3)"},
    // style copy
    {"otherSheets", "select * from tbl_kesto_pack_opt01 where seq<>:x1 order by seq"},
    {"sheetCopy", "execute procedure sp_pack_opt_copy :x1,:x2"},
    // packing plan
    {"notices",
     "select * from tbl_kesto_m a,tbl_kesto_rwo b where a.seq=b.seq and a.tplant='SL' and f_year(a.exfty)=:x1 "
     "and a.wk=:x2 order by a.kesto,b.j_no,b.j2_job,b.acol,b.rwo"},
    {"planOfGroup", "select * from tbl_packing_plan where zb=:x1 and dt=:x2 order by seq"},
    {"planOfDay", "select * from tbl_packing_plan where dt=:x1 order by seq"},
    {"planNext", "select max(seq) as q1 from tbl_packing_plan"},
    {"lineFigures", "select * from sp_pack_plan_figures(:x1,:x2,:x3,:x4)"},
    {"planInsert",
     "insert into tbl_packing_plan(seq,kesto,exfty,j_no,j2_job,cstyle,acol,rwo,qty,sqty,zb,dt,ip1_smv,ip2_smv,"
     "cp1_smv,cp2_smv,t3_smv,t2_smv,tplant,t2_a,ip2_a,cp2_a,t3_a) values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,"
     ":x11,:x12,:x13,:x14,:x15,:x16,:x17,:x18,'SL',:x19,:x20,:x21,:x22)"},
    {"planMassAdd", "execute procedure sp_packplan_massadd(:x1,:x2,:x3,:x4)"},
    {"planDelete", "delete from tbl_packing_plan where seq=:x1"},
    {"planDeleteDay", "delete from tbl_packing_plan where zb=:x1 and dt=:x2"},
};
// Being consteval, it resolves the name while compiling, so the name must be a constant. A caller
// that chooses between two texts at run time therefore calls sql() once for each, as
// Tfrmselstyle::load does.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace packing_sql
