#pragma once
// SQL texts of the QN ledger sheet: its loading, footers, Save and keys.
#include "platform/data/sqltext.h"

namespace sheet_sql {
inline constexpr SqlText texts[] = {
    {"rows", "select * from line_shjs where pline=:x1 and seq=:x2 AND FLAG='0'"},
    {"rdt1", "select rdt1 from tbluser where usr=:x1"},
    // W/Ave footers when shown
    {"averages850",
     "select sum(sjrs1*csect_sp)/sum(csect_sp) as s1,sum(sjrs2*csect_sp)/sum(csect_sp) as s2,"
     "sum(sjrs*csect_sp)/sum(csect_sp) as s3,sum(sjyc*csect_sp)/sum(csect_sp) as s4,"
     "sum(eff1*csect_sp)/sum(csect_sp) as s5,sum(eff2*csect_sp)/sum(csect_sp) as s6,"
     "sum(peff*csect_sp)/sum(csect_sp) as s7,sum(eff2_sp*csect_sp)/sum(csect_sp) as s8 from line_shjs "
     "where pline=:x1 and seq=:x2 and flag='0' and csect_sp>0"},
    {"averages915",
     "select sum(sjrs1*csect)/sum(csect) as s1,sum(sjrs2*csect)/sum(csect) as s2,sum(sjrs*csect)/sum(csect) as s3,"
     "sum(sjyc*csect)/sum(csect) as s4,sum(eff1*csect)/sum(csect) as s5,sum(eff2*csect)/sum(csect) as s6,"
     "sum(peff*csect)/sum(csect) as s7,sum(eff2_sp*csect)/sum(csect) as s8 from line_shjs "
     "where pline=:x1 and seq=:x2 and flag='0' and csect>0"},
    {"chase850",
     "select sum(dbxl*csect_sp)/sum(csect_sp) as s1,sum(dbxl_sp*csect_sp)/sum(csect_sp) as s2 from line_shjs "
     "where pline=:x1 and seq=:x2 and flag='0' and csect_sp>0 and dbxl_sp>0"},
    {"chase915",
     "select sum(dbxl*csect)/sum(csect) as s1,sum(dbxl_sp*csect)/sum(csect) as s2 from line_shjs "
     "where pline=:x1 and seq=:x2 and flag='0' and csect>0 and dbxl>0"},
    // W/Ave footers after a row save
    {"savedAverages",
     "select sum(alrs*csect_sp)/sum(csect_sp) as s1,sum(sjrs2*csect_sp)/sum(csect_sp) as s2,"
     "sum((alrs+sjrs3+dszj_rs)*csect_sp)/sum(csect_sp) as s3,sum(sjyc*csect_sp)/sum(csect_sp) as s4,"
     "sum(eff1*csect_sp)/sum(csect_sp) as s5,sum(eff2*csect_sp)/sum(csect_sp) as s6,"
     "sum(peff*csect_sp)/sum(csect_sp) as s7,sum(eff2_sp*csect_sp)/sum(csect_sp) as s8 from line_shjs "
     "where pline=:x1 and seq=:x2 and flag='0' and csect_sp>0"},
    {"savedChase",
     "select sum(dbxl*csect)/sum(csect) as s1,sum(dbxl_sp*csect)/sum(csect) as s2 from line_shjs "
     "where pline=:x1 and seq=:x2 and flag='0' and csect>0 and dbxl>0"},
    // Save: the QN's behind sections from the procedure's own total
    {"behind", "select * from sp_talvex_updsclh_qn1(:x1,:x2)"},
    {"writeBehind",
     "update tblshedule set sclh_bs=:x1,sclh_lh=:x2,sclh_xl=:x3,sclh_bb=:x4,sclh_yb=:x5,sclh_wb=:x6 "
     "where pline=:x7 and seq=:x8"},
    // keys
    {"moveAdvanced",
     "update line_shjs set zktd=zktd+:x1,qyjs=qyjs+:x2 where pline=:x3 and seq=:x4 and dseq=:x5 and qyjs<0"},
    {"moveBehind",
     "update line_shjs set zktd=zktd+:x1,sclhjs=sclhjs+:x2 where pline=:x3 and seq=:x4 and dseq=:x5 and sclhjs>0"},
    {"dayOutput", "select aqty_sp,diff_sp,aqty,diff from line_shjs where pline=:x1 and seq=:x2 and dseq=:x3"},
    {"deleteDay", "delete from line_shjs where pline=:x1 and seq=:x2 and dseq=:x3"},
    {"deleteFlag1", "delete from line_shjs where pline=:x1 and seq=:x2 and flag='1'"},
    {"fixDays", "execute procedure sp_merovan_fixqndseq(:x1,:x2)"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace sheet_sql
