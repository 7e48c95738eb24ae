/*
 * Keeps the SQL of the postbox prints in one table of name and text, looked up while compiling.
 */
#pragma once
// SQL texts of the postbox marks, pay slips and workshop slips.
#include "platform/data/sqltext.h"

namespace postbox_sql {
// The tm stamp selects one cut's rows: slipRows and sizeCount both take it as :x1. Only ieOps
// names a database, Maker.
inline constexpr SqlText texts[] = {
    {"boxes", "select * from sp_printfjticket(:x1,:x2,:x3) order by bundle"},
    {"sampleBoxes", "select * from sp_printfjticket_smpl(:x1,:x2,:x3) order by bundle"},
    {"cut", "execute procedure sp_printfjticket_cut(:x1,:x2,:x3,:x4)"},
    {"slipRows", "select distinct tm,pline,j_no,j2_job||'-'||cwo||'-'||rwo||'-'||fccs as qn,cstyle,scqty,acol,psiz,"
                 "custpo,b_seq,b_qty,b_box,qty,b_box1 from tbl_gxtkt where tm=:x1 order by b_seq"},
    {"sizeCount", "select count(distinct psiz) as p from tbl_gxtkt where tm=:x1"},
    {"ieOps", "exec zavaruviz.dbo.sp_getfjieboo_new1 :x1,:x2,:x3", SqlText::Db::Maker},
    {"genSample", "execute procedure sp_merovan_gensample(:x1,:x2)"},
};
// Being consteval, it takes only names known at compile time.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace postbox_sql
