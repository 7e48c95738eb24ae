/*
 * Holds each statement under a short name, looked up at compile time through sql(). The carton
 * line texts build on one another: prepareLines runs the procedure for one packing line, lines
 * reads its rows, lineTotals sums their cartons and CBM, and packTotals writes those sums into
 * tbl_kesto_pack.
 */
#pragma once
// SQL texts of the carton master, the carton lines of a packing line and the
// vendor and inspection bookings of a manifest.
#include "platform/data/sqltext.h"

namespace cartons_sql {
// The x numbers belong to each text alone: seq is :x1 in lineTotals but :x3 in packTotals, after
// the two sums. The max and sum texts return one row holding null when no row matches.
inline constexpr SqlText texts[] = {
    {"bookingRows", "select * from tbl_kesto_pack where seq=:x1 order by seq,seq1,fqcdt,j_no,j2_job,acol"},
    {"types", "select * from tbl_kesto_cbm"},
    {"maxType", "select max(seq) as q from tbl_kesto_cbm"},
    {"deleteType", "delete from tbl_kesto_cbm where seq=:x1"},
    {"prepareLines", "execute procedure sp_kesto_updpackdtl(:x1,:x2,:x3)"},
    {"lines", "select * from tbl_kesto_pack_dtl where seq=:x1 and seq1=:x2 and dseq=:x3"},
    {"maxLine", "select max(seq0) as q from tbl_kesto_pack_dtl"},
    {"deleteLine", "delete from tbl_kesto_pack_dtl where seq0=:x1"},
    {"lineTotals", "select sum(tbox) as x1,sum(tcbm1) as x2 from tbl_kesto_pack_dtl where seq=:x1 and seq1=:x2 "
                   "and dseq=:x3"},
    {"packTotals", "update tbl_kesto_pack set box=:x1,cbm=:x2 where seq=:x3 and seq1=:x4 and dseq=:x5"},
    {"packLines", "select * from tbl_kesto_pack where seq=:x1 and seq1=:x2"},
    {"inland", "select inland from tbl_kesto_inlandcost where tplant=:x1"},
    {"allPkgs", "update tbl_kesto_pack set box=0.01 where seq=:x1 and seq1=:x2 and t4qty>0 and box=0"},
    {"unit", "select cm1 from tbl_kesto_cbm where cbm='A' and cust=:x1"},
    {"printLines", "select * from tbl_kesto_pack_dtl where seq=:x1 and seq1=:x2 and dseq=:x3 and tbox>0 order by cbm"},
    {"manifestNumber", "select voyn from tbl_kesto_voyage_m where seq=:x1 and seq1=:x2"},
    {"noticeBooking", "select * from tbl_kesto_pack where seq=:x1 order by seq,seq1,fqcdt,j_no,j2_job,acol"},
};
// Being consteval, it accepts only names known at compile time, not a string built at run time.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace cartons_sql
