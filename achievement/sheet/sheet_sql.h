/*
 * Keeps the ledger sheet's statements in one table of name and text pairs and hands them out by
 * name through sql(). Callers give the text to OpenWith when rows come back and to ExecuteWith
 * when it runs an update, a delete or a procedure, together with a list of values in the order x1,
 * x2 and so on. The line_shjs statements are keyed by pline and seq, with dseq added where a
 * single day is meant. Several reads exist twice, once on csect and aqty and once on csect_sp and
 * aqty_sp, and the printing code picks one by the form's mode.
 */
#pragma once
// SQL texts of the QN ledger sheet: its loading, footers, Save and keys.
#include "platform/data/sqltext.h"

namespace sheet_sql {
// The W/Ave figures are weighted by each day's sections: 8 sections at 90 and 2 at 50 give 820 /
// 10 = 82, not 70. The filter csect>0 or csect_sp>0 keeps the divisor above zero. When no day
// passes it, the aggregate still returns one row, filled with nulls, so a reader must test for
// null as well as for an empty result. pastGross uses csect>=0 instead, which lets in a day of
// zero sections but drops a null one. The tracking reads divide dseq into 101-110, 201-210 and
// 301-320, and flow1 and flow2 divide xh after 6.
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
    // print
    {"cfmd", "select cfmd from tbl_lwo_dt where pline=:x1 and seq=:x2"},
    {"lwoTotals", "select sum(tqty) as q2,sum(pqty) as q3 from tbl_lwo where pline=:x1 and seq=:x2"},
    {"qnFigures",
     "select scqty,acol,flag5,qrxc,rqxc,tzlcrq,tz_w,yqlcrq,yq_w,cfwcrq,cfksrq,flag3 from tblshedule "
     "where pline=:x1 and seq=:x2"},
    {"projected", "select * from sp_gai_projected_1(:x1,:x2,:x3)"},
    {"printAverages915",
     "select sum(sjrs1*csect)/sum(csect) as s1,sum(sjrs2*csect)/sum(csect) as s2,sum(sjrs*csect)/sum(csect) as s3,"
     "sum(sjyc*csect)/sum(csect) as s4,sum(eff1*csect)/sum(csect) as s5,sum(eff2*csect)/sum(csect) as s6,"
     "sum(lstr*csect)/sum(csect) as s7,sum(trs*csect)/sum(csect) as s8,sum((sjrs-lstr)*csect)/sum(csect) as s9,"
     "sum((sjyc-trs)*csect)/sum(csect) as s10,sum(shjs) as s11,sum(psect) as s12,sum(pqty) as s13,"
     "sum(eff2_sp*csect)/sum(csect) as s16 from line_shjs where pline=:x1 and seq=:x2 and flag='0' and csect>0"},
    {"printAverages850",
     "select sum(sjrs1*csect_sp)/sum(csect_sp) as s1,sum(sjrs2*csect_sp)/sum(csect_sp) as s2,"
     "sum(sjrs*csect_sp)/sum(csect_sp) as s3,sum(sjyc*csect_sp)/sum(csect_sp) as s4,"
     "sum(eff1*csect_sp)/sum(csect_sp) as s5,sum(eff2*csect_sp)/sum(csect_sp) as s6,"
     "sum(lstr*csect_sp)/sum(csect_sp) as s7,sum(trs*csect_sp)/sum(csect_sp) as s8,"
     "sum((sjrs-lstr)*csect_sp)/sum(csect_sp) as s9,sum((sjyc-trs)*csect_sp)/sum(csect_sp) as s10,"
     "sum(shjs) as s11,sum(d_sect_sp) as s12,sum(pqty) as s13,sum(eff2_sp*csect_sp)/sum(csect_sp) as s16 "
     "from line_shjs where pline=:x1 and seq=:x2 and flag='0' and csect_sp>0"},
    {"notesProject", "select distinct dt,rm from tbl_notepad where j_no=:x1 and rwo is null order by dt"},
    {"notesRwo",
     "select distinct dt,rm from tbl_notepad where j_no=:x1 and j2_job=:x2 and rwo=:x3 and pline is null order by dt"},
    {"notesQn", "select distinct dt,rm from tbl_notepad where pline=:x1 and pseq=:x2 order by dt"},
    {"notesGai", "select distinct dt1,marks from line_shjs where pline=:x1 and seq=:x2 and marks>'' and flag='0'"},
    {"notesStart",
     "select distinct updt,rson from tbl_rwofdt where j_no=:x1 and j2_job=:x2 and rwo=:x3 and rson>''"},
    {"printChase915",
     "select sum(dbxl*csect)/sum(csect) as s1,sum(dbxl_sp*csect)/sum(csect) as s11 from line_shjs "
     "where pline=:x1 and seq=:x2 and flag='0' and csect>0"},
    {"printChase850",
     "select sum(dbxl*csect_sp)/sum(csect_sp) as s1,sum(dbxl_sp*csect_sp)/sum(csect_sp) as s11 from line_shjs "
     "where pline=:x1 and seq=:x2 and flag='0' and csect_sp>0"},
    {"flag3", "select flag3 from tblshedule where pline=:x1 and seq=:x2"},
    {"endOutput",
     "select sum(pqty) as q1,sum(aqty) as q2 from line_shjs where pline=:x1 and seq=:x2 and flag='0' "
     "and (csect>0 or aqty>0 or aqty1>0)"},
    {"asAt", "select min(dt1) as m1,max(dt1) as m2 from line_shjs where csect>0 and pline=:x1 and seq=:x2 and flag='0'"},
    {"asAt850",
     "select min(dt1) as m1,max(dt1) as m2 from line_shjs where csect_sp>0 and pline=:x1 and seq=:x2 and flag='0'"},
    {"lastDefault", "select max(date1) as m3 from line_shjs where pline=:x1 and seq=:x2 and flag='0'"},
    {"lastDefaultEnd", "select ksjs1 from line_shjs where pline=:x1 and seq=:x2 and flag='0' and date1=:x3"},
    // live rows only
    {"pastGross",
     "select sum(psect) as s1,sum(csect) as s2 from line_shjs where pline=:x1 and seq=:x2 and csect>=0 and psect>0 "
     "and flag='0'"},
    {"pastGross850",
     "select sum(psect) as s1,sum(csect_sp) as s2 from line_shjs where pline=:x1 and seq=:x2 and csect_sp>=0 "
     "and psect>0 and flag='0'"},
    {"nextGa", "execute procedure sp_gennextga(:x1,:x2,:x3)"},
    {"zodaGai", "select * from tbl_zoda_gai where pline=:x1 and seq=:x2 and tm=:x3"},
    {"outputDiffs",
     "select sum(pqty) as s1,sum(aqty) as s2,sum(diff) as s3 from line_shjs where pline=:x1 and seq=:x2 "
     "and (pqty>0 or aqty>0 or aqty1>0) and flag='0' and csect is not null"},
    {"outputDiffs850",
     "select sum(pqty) as s1,sum(aqty_sp) as s2,sum(diff_sp) as s3 from line_shjs where pline=:x1 and seq=:x2 "
     "and (pqty>0 or aqty_sp>0 or aqty1_sp>0) and flag='0' and csect_sp is not null"},
    // QN tracking
    {"flag4", "select flag4 from tblshedule where pline=:x1 and seq=:x2"},
    {"calcDates", "execute procedure sp_lwo_calc_dt_01(:x1,:x2,:x3,:x4)"},
    {"calcSewn", "execute procedure sp_lwo_calc_sewdt(:x1,:x2,:x3)"},
    {"pickedWindow",
     "select min(dt) as dt1,max(dt) as dt2 from tbl_lwo_tmp_dt where pline=:x1 and seq=:x2 and tm=:x3 "
     "and dseq>=101 and dseq<=110 and tp='1' and dt>:x4"},
    {"t1Window",
     "select min(dt) as dt1,max(dt) as dt2 from tbl_lwo_tmp_dt where pline=:x1 and seq=:x2 and tm=:x3 "
     "and dseq>=201 and dseq<=210 and tp='1' and dt>:x4"},
    {"sewnWindow", "select min(dt) as dt1,max(dt) as dt2 from tbl_lwo_sewdt where pline=:x1 and seq=:x2 and tm=:x3"},
    {"t2Window",
     "select min(dt) as dt1,max(dt) as dt2 from tbl_lwo_tmp_dt where pline=:x1 and seq=:x2 and tm=:x3 "
     "and dseq>=301 and dseq<=320 and tp='2' and dt>:x4"},
    {"pickedOpen", "select cmp from tbl_lwo where pline=:x1 and seq=:x2 and pqty>0 and cmp=0"},
    {"t1Open", "select cmp1 from tbl_lwo where pline=:x1 and seq=:x2 and pqty>0 and cmp1=0"},
    {"trackEvent", "execute procedure sp_updqntrack(:x1,:x2,:x3,:x4,:x5)"},
    {"flow1", "select * from tbl_qntrack where tm=:x1 and pline=:x2 and seq=:x3 and xh<=6 order by dt,xh"},
    {"flow2", "select * from tbl_qntrack where tm=:x1 and pline=:x2 and seq=:x3 and xh>6 and xh<=12 order by dt,xh"},
};
// Being consteval, the lookup runs while compiling, so the name must be a constant and costs
// nothing at run time. A name chosen at run time will not compile. Code that depends on the mode
// therefore writes both calls, as in spe_ ? sql("asAt850") : sql("asAt"), and selects between the
// two references. The result refers to an element of the table, which has static storage, so the
// reference stays valid for the whole run and callers need not copy it.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace sheet_sql
