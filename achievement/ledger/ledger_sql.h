/*
 * Keeps the statements under short names with numbered parameters, so callers bind values by
 * position and a change of order here must be matched at each call.
 */
#pragma once
// SQL texts of the ledger rows: the reads and writes of one ledger entry and its QN.
#include "platform/data/sqltext.h"

namespace ledger_sql {
// noteSectChange adds a log row only if the stored csect_sp differs from :x6, with null counted as
// 0: stored 3 and new 4 logs, null and 0 does not. It must run before the row's update, or it
// compares the new value with itself.
inline constexpr SqlText texts[] = {
    {"qnTotalsBoard", "execute procedure sp_ledger_qn_totals(:x1,:x2,0)"},
    {"qnBehind", "execute procedure sp_ledger_qn_behind(:x1,:x2,0)"},
    {"qnRow", "select * from tblshedule where pline=:x1 and seq=:x2"},
    {"entryUpdate", "select upd_no from line_shjs where pline=:x1 and seq=:x2 and dseq=:x3"},
    {"entryRow", "select * from line_shjs where pline=:x1 and seq=:x2 and dseq=:x3"},
    {"qnTotals", "execute procedure sp_ledger_qn_totals(:x1,:x2,:x3)"},
    {"qnFigures", "select * from sp_ledger_qn_figures(:x1,:x2,0)"},
    {"noteSectChange", "insert into tbl_lineaqty(pline,seq,aqty_usr,tm,reasons,dt1) "
     "select cast(:x1 as varchar(10)),cast(:x2 as integer),cast(:x3 as varchar(20)),"
     "cast(:x4 as timestamp),'Sects',cast(:x5 as date) from rdb$database "
     "where coalesce((select first 1 csect_sp from line_shjs "
     "where pline=:x1 and seq=:x2 and dt1=:x5),0)<>:x6"},
    {"signWorkshopRemarks", "update tbl_wksremarks set usr1=:x1 where dt1=:x2 and tshop=:x3 "
     "and coalesce(usr1,'')=''"},
    {"addWorkshopRemarks", "insert into tbl_wksremarks(dt1,tplant,tshop,usr1) values(:x1,:x2,:x3,:x4)"},
    {"workshopRemarks", "select * from tbl_wksremarks where dt1=:x1 and tshop=:x2"},
    {"qnSewnSp", "select sum(tsqty) as q2 from tbl_lwo_sew_sp where pline=:x1 and seq=:x2"},
    {"qnProgress", "select cfksjs,cfwcrq,cfwcjs,scqty from tblshedule where pline=:x1 and seq=:x2"},
    {"dayTarget", "select arr_ky as ttl from week52 where line=:x1 and date1=:x2"},
};
// Looked up while compiling, so the name must be a constant there.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace ledger_sql
